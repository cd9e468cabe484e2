// The client picture on a canvas of the game's own size, which receives what the game refreshed;
// the browser's compositor shows it enlarged by a whole number of device pixels per game pixel, as
// large as the viewport holds, never smoothed (`image-rendering: pixelated`). Of the ways a browser
// offers for this picture, it costs the least (bench/web_benchmark.mjs measures them).

export class Screen {
  constructor(canvas, width, height) {
    this.canvas = canvas;
    this.width = width;
    this.height = height;
    canvas.width = width;
    canvas.height = height;
    this.context = canvas.getContext("2d", { alpha: false });
    this.factor = 0;
  }

  // Device pixels per game pixel that fit the room left for the picture (in CSS pixels).
  static Factor(width, height, roomWidth, roomHeight, ratio) {
    const fit = Math.min((roomWidth * ratio) / width, (roomHeight * ratio) / height);
    return Math.max(1, Math.floor(fit + 1e-6));
  }

  // False when the picture keeps its size.
  fit(roomWidth, roomHeight) {
    const ratio = window.devicePixelRatio || 1;
    const factor = Screen.Factor(this.width, this.height, roomWidth, roomHeight, ratio);
    if (factor === this.factor && this.ratio === ratio) return false;
    this.factor = factor;
    this.ratio = ratio;
    this.canvas.style.width = `${(this.width * factor) / ratio}px`;
    this.canvas.style.height = `${(this.height * factor) / ratio}px`;
    return true;
  }

  // Puts a refreshed rectangle of the game's picture on the screen.
  put(frame) {
    if (frame) this.context.putImageData(frame.image, 0, 0, frame.x, frame.y, frame.w, frame.h);
  }

  // The game pixel under a point of the page.
  gameAt(clientX, clientY) {
    const r = this.canvas.getBoundingClientRect();
    return {
      x: Math.floor(((clientX - r.left) / r.width) * this.width),
      y: Math.floor(((clientY - r.top) / r.height) * this.height),
    };
  }
}
