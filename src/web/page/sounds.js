// The ten sounds through Web Audio, decoded once. Browsers let a page sound only after the player
// has done something on it: the first key or touch unlocks the sound, and a sound asked for before
// is left out silently. How long each sound holds the game is the file's own length, counted as
// the desktop counts it, so that the game's timing never depends on the audio device.

const FILES = ["CLICK", "GAMEOVER", "SET", "SLIDE", "FALL", "FALL2", "COMPLETE", "POWERUP",
  "CHAIN", "BREAK"];
const MIN_RATE = 8000;
const MAX_RATE = 192000;
const MAX_MS = 30000;

// The length in milliseconds of a PCM wave file, 0 for anything that is no sound effect.
export function waveLengthMs(bytes) {
  const view = new DataView(bytes);
  const tag = (at) => String.fromCharCode(...new Uint8Array(bytes, at, 4));
  if (bytes.byteLength < 12 || tag(0) !== "RIFF" || tag(8) !== "WAVE") return 0;
  let format = null;
  for (let at = 12; at + 8 <= bytes.byteLength;) {
    const size = view.getUint32(at + 4, true);
    if (tag(at) === "fmt " && size >= 16) {
      format = { channels: view.getUint16(at + 10, true), rate: view.getUint32(at + 12, true),
        bits: view.getUint16(at + 22, true) };
    } else if (tag(at) === "data" && format) {
      const frameBytes = (format.bits / 8) * format.channels;
      if (!frameBytes || format.rate < MIN_RATE || format.rate > MAX_RATE) return 0;
      const available = Math.min(size, bytes.byteLength - at - 8);
      const ms = Math.floor((Math.floor(available / frameBytes) * 1000) / format.rate);
      return ms <= MAX_MS ? ms : 0;
    }
    at += 8 + size + (size & 1);
  }
  return 0;
}

// An audio context that runs renders silence while no sound plays, and that costs the machine as
// much as drawing the game: it stands suspended once its last sound has ended and the player has
// been quiet this long, and wakes for the next key, touch or sound.
const QUIET_MS = 3000;

export class Sounds {
  constructor() {
    this.buffers = new Array(FILES.length).fill(null);
    this.context = null;
    // Sounds started and not yet ended.
    this.playing = 0;
    // Whether the page put the context to rest (from the moment it asks until it runs again):
    // unlike one the browser holds back, it may be woken by a sound.
    this.resting = false;
    // The last moment the player acted or a sound ended, and the one timer that waits for quiet.
    this.quietSince = 0;
    this.quietTimer = 0;
  }

  // Fetches the files, tells the game their lengths and decodes them without an audio device.
  async load(engine) {
    const decoder = new OfflineAudioContext(1, 1, 44100);
    await Promise.all(FILES.map(async (name, i) => {
      const response = await fetch(`WAVE/${name}.WAV`);
      if (!response.ok) return;
      const bytes = await response.arrayBuffer();
      engine.setSoundLength(i, waveLengthMs(bytes));
      try {
        this.buffers[i] = await decoder.decodeAudioData(bytes);
      } catch {
        this.buffers[i] = null;  // no sound effect: it stays silent, as on the desktop
      }
    }));
  }

  // Called from each of the player's keys and touches.
  unlock() {
    if (!this.context) {
      this.context = new AudioContext();
      this.context.addEventListener("statechange", () => {
        if (this.context.state === "running") this.resting = false;
      });
    }
    this.wake();
    this.restWhenQuiet();
  }

  play(sound) {
    const buffer = this.buffers[sound];
    if (!buffer || !this.context) return;
    // A context the browser has not let run yet stays silent; one the page let rest wakes.
    if (this.context.state !== "running" && !this.resting) return;
    this.wake();
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    source.addEventListener("ended", () => {
      this.playing -= 1;
      this.restWhenQuiet();
    });
    this.playing += 1;
    // On a context still waking, the sound starts whole as soon as it runs.
    source.start();
  }

  // Resumes a context the browser holds until the player acts, or one put to rest, even while
  // it is still going to rest.
  wake() {
    if (this.resting || this.context.state === "suspended") this.context.resume().catch(() => {});
  }

  // Puts the context to rest once nothing has sounded and the player has not acted for QUIET_MS;
  // a key held down or a stream of sounds keeps one timer, however many events come.
  restWhenQuiet() {
    this.quietSince = performance.now();
    if (this.quietTimer === 0) this.waitForQuiet(QUIET_MS);
  }

  waitForQuiet(ms) {
    this.quietTimer = setTimeout(() => {
      this.quietTimer = 0;
      if (this.playing > 0) return;  // the last sound's end waits again
      const left = this.quietSince + QUIET_MS - performance.now();
      if (left > 0) {
        this.waitForQuiet(left);
      } else if (this.context.state === "running") {
        this.resting = true;
        this.context.suspend().catch(() => {});
      }
    }, ms);
  }
}
