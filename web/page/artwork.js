// The sprites and the background, decoded by the browser exactly as they are stored: no colour
// management and no premultiplied alpha, so that every pixel is the one the desktop reads.
import { SPRITES } from "./build_info.js";

const BACKGROUND = -1;

async function pixelsOf(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const bitmap = await createImageBitmap(await response.blob(), {
    colorSpaceConversion: "none",
    premultiplyAlpha: "none",
  });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  return context.getImageData(0, 0, canvas.width, canvas.height);
}

export async function loadArtwork(engine) {
  const pictures = SPRITES.map((file) => ({ n: Number(file.match(/\d+/)[0]), url: `sprites/${file}` }));
  pictures.push({ n: BACKGROUND, url: "background.png" });
  const images = await Promise.all(pictures.map((p) => pixelsOf(p.url)));
  pictures.forEach((p, i) => engine.putPicture(p.n, images[i]));
}
