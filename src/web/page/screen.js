// The client picture on a canvas: a picture of the game's own size receives what the game
// refreshed, and the visible canvas shows it enlarged by a whole number of device pixels per game
// pixel, as large as the viewport holds, never smoothed.

export class Screen {
  constructor(canvas, width, height) {
    this.canvas = canvas;
    this.width = width;
    this.height = height;
    this.picture = new OffscreenCanvas(width, height);
    this.pictureContext = this.picture.getContext("2d");
    this.context = canvas.getContext("2d", { alpha: false });
    this.factor = 0;
  }

  // Device pixels per game pixel that fit the room left for the picture (in CSS pixels).
  static Factor(width, height, roomWidth, roomHeight, ratio) {
    const fit = Math.min((roomWidth * ratio) / width, (roomHeight * ratio) / height);
    return Math.max(1, Math.floor(fit + 1e-6));
  }

  fit(roomWidth, roomHeight) {
    const ratio = window.devicePixelRatio || 1;
    const factor = Screen.Factor(this.width, this.height, roomWidth, roomHeight, ratio);
    if (factor === this.factor && this.ratio === ratio) return;
    this.factor = factor;
    this.ratio = ratio;
    this.canvas.width = this.width * factor;
    this.canvas.height = this.height * factor;
    this.canvas.style.width = `${(this.width * factor) / ratio}px`;
    this.canvas.style.height = `${(this.height * factor) / ratio}px`;
    this.context.imageSmoothingEnabled = false;
    this.show(0, 0, this.width, this.height);
  }

  // Puts a refreshed rectangle of the game's picture on the screen.
  put(frame) {
    if (!frame) return;
    this.pictureContext.putImageData(frame.image, 0, 0, frame.x, frame.y, frame.w, frame.h);
    this.show(frame.x, frame.y, frame.w, frame.h);
  }

  show(x, y, w, h) {
    const f = this.factor;
    this.context.drawImage(this.picture, x, y, w, h, x * f, y * f, w * f, h * f);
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
