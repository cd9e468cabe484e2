// The sprites and the background, decoded by the browser exactly as they are stored: no colour
// management and no premultiplied alpha, so that every pixel is the one the desktop reads.
import { SPRITES } from "./build_info.js";

const BACKGROUND = -1;

async function contextOf(url) {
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
  return context;
}

export async function loadArtwork(engine) {
  const [sprites, background] = await Promise.all([contextOf("sprites.png"), contextOf("background.png")]);
  for (const [n, top, width, height] of SPRITES)
    engine.putPicture(n, sprites.getImageData(0, top, width, height));
  const { width, height } = background.canvas;
  engine.putPicture(BACKGROUND, background.getImageData(0, 0, width, height));
}
