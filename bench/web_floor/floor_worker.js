// The worker of the floor page's `worker` way: it puts each band it is sent into its canvas.
let context = null;
self.onmessage = ({ data }) => {
  if (data.canvas) {
    context = data.canvas.getContext("2d", { alpha: false });
    return;
  }
  context.putImageData(data.band, data.x, data.y);
};
