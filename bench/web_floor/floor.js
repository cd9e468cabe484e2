// The floors of the web edition's drawing: the game's picture at the game's size, refreshed by the
// bands the game refreshed, at the moments it refreshed them, and shown enlarged by whole device
// pixels per game pixel, in each way a browser offers (?way=):
//   scaled     a canvas of the picture's size receives the band; a canvas of the shown size draws
//              it enlarged, smoothing off (the page's way until now)
//   pixelated  one canvas of the picture's size receives the band; the compositor enlarges it,
//              `image-rendering: pixelated`
//   webgl      a texture of the picture's size receives the band as a sub-rectangle; a quad of the
//              shown size draws it, nearest sampling
//   worker     an OffscreenCanvas in a worker receives the band; the compositor enlarges it
// The bench calls start(bands, factor) with bands as [ms from the start, x, y, w, h].
const WIDTH = 161;
const HEIGHT = 331;
const way = new URLSearchParams(location.search).get("way");
const canvas = document.getElementById("picture");

// The pixels of a band: one colour a band, changing every time, so that every put is a change.
function paint(pixels, n, x, y, w, h) {
  const value = 0xff000000 | ((n * 2654435761) & 0xffffff);
  for (let row = y; row < y + h; ++row) pixels.fill(value, row * WIDTH + x, row * WIDTH + x + w);
}

function showAt(factor) {
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = `${(WIDTH * factor) / ratio}px`;
  canvas.style.height = `${(HEIGHT * factor) / ratio}px`;
}

const ways = {
  scaled(factor) {
    const picture = new OffscreenCanvas(WIDTH, HEIGHT);
    const pictureContext = picture.getContext("2d");
    canvas.width = WIDTH * factor;
    canvas.height = HEIGHT * factor;
    showAt(factor);
    const context = canvas.getContext("2d", { alpha: false });
    context.imageSmoothingEnabled = false;
    return (image, x, y, w, h) => {
      pictureContext.putImageData(image, 0, 0, x, y, w, h);
      context.drawImage(picture, x, y, w, h, x * factor, y * factor, w * factor, h * factor);
    };
  },
  pixelated(factor) {
    canvas.width = WIDTH;
    canvas.height = HEIGHT;
    canvas.className = "pixelated";
    showAt(factor);
    const context = canvas.getContext("2d", { alpha: false });
    return (image, x, y, w, h) => context.putImageData(image, 0, 0, x, y, w, h);
  },
  webgl(factor) {
    canvas.width = WIDTH * factor;
    canvas.height = HEIGHT * factor;
    showAt(factor);
    const gl = canvas.getContext("webgl", { alpha: false, antialias: false, preserveDrawingBuffer: false });
    const shader = (type, source) => {
      const s = gl.createShader(type);
      gl.shaderSource(s, source);
      gl.compileShader(s);
      return s;
    };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER,
      "attribute vec2 p; varying vec2 t; " +
      "void main() { t = vec2(p.x * 0.5 + 0.5, 0.5 - p.y * 0.5); gl_Position = vec4(p, 0.0, 1.0); }"));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
      "precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }"));
    gl.linkProgram(program);
    gl.useProgram(program);
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    gl.enableVertexAttribArray(0);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
    gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
    for (const p of [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER]) gl.texParameteri(gl.TEXTURE_2D, p, gl.NEAREST);
    for (const p of [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T]) gl.texParameteri(gl.TEXTURE_2D, p, gl.CLAMP_TO_EDGE);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, WIDTH, HEIGHT, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    gl.viewport(0, 0, canvas.width, canvas.height);
    const bytes = (image) => new Uint8Array(image.data.buffer);
    return (image, x, y, w, h) => {
      const band = bytes(image).subarray(y * WIDTH * 4, (y + h) * WIDTH * 4);
      // Whole rows of the band: WebGL 1 takes no row length.
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, y, WIDTH, h, gl.RGBA, gl.UNSIGNED_BYTE, band);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    };
  },
  worker(factor) {
    canvas.width = WIDTH;
    canvas.height = HEIGHT;
    canvas.className = "pixelated";
    showAt(factor);
    const offscreen = canvas.transferControlToOffscreen();
    const worker = new Worker("floor_worker.js");
    worker.postMessage({ canvas: offscreen }, [offscreen]);
    // Only the band crosses to the worker.
    return (image, x, y, w, h) => {
      const band = new ImageData(w, h);
      for (let row = 0; row < h; ++row) {
        const from = ((y + row) * WIDTH + x) * 4;
        band.data.set(image.data.subarray(from, from + w * 4), row * w * 4);
      }
      worker.postMessage({ band, x, y });
    };
  },
};

window.start = (bands, factor) => {
  const put = ways[way](factor);
  const pixels = new Uint32Array(WIDTH * HEIGHT);
  const image = new ImageData(new Uint8ClampedArray(pixels.buffer), WIDTH, HEIGHT);
  const begin = performance.now();
  let n = 0;
  // One timer to the next band, as the game's page keeps.
  const next = () => {
    const now = performance.now() - begin;
    while (n < bands.length && bands[n][0] <= now) {
      const [, x, y, w, h] = bands[n];
      paint(pixels, n, x, y, w, h);
      put(image, x, y, w, h);
      ++n;
    }
    if (n < bands.length) setTimeout(next, Math.max(0, bands[n][0] - (performance.now() - begin)));
  };
  next();
};
window.ready = true;
