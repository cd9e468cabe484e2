// The game compiled to WebAssembly, behind plain functions. Every input takes the page's wall
// clock and returns how long the page may sleep before the next wakeup (-1: no timer at all).

export const MenuItem = { STARTG: 0, PAUSEG: 1, STOPG: 2, QUIT: 3, SE: 4, VERSION: 5 };
export const Mouse = { Down: 0, Move: 1, Up: 2 };
export const Phase = { Idle: 0, Playing: 1, Paused: 2, Ending: 3, Ended: 4 };

// Milliseconds of the page's clock, wrapping as the game's clock does.
export function wall() {
  return Math.floor(performance.now()) >>> 0;
}

export async function loadEngine(page) {
  // The module calls back into the page through `page`.
  const m = await globalThis.Morvandelsik({ page });
  const withText = (text, fn) => {
    const bytes = m.lengthBytesUTF8(text) + 1;
    const at = m._malloc(bytes);
    m.stringToUTF8(text, at, bytes);
    try { return fn(at); } finally { m._free(at); }
  };
  // What a replay wrote, by the names of its files.
  const namedOutputs = (names, read) => Object.fromEntries(
    m.UTF8ToString(names()).split("\n").filter(Boolean).map((n) => [n, withText(n, read)]));
  // The picture's pixels where the module keeps them, looked at in place; made again only should
  // the module's memory grow, which moves them.
  let image = null;
  const picture = () => {
    const at = m._mv_frame_pixels();
    if (image?.data.buffer !== m.HEAPU8.buffer || image.data.byteOffset !== at) {
      const width = m._mv_client_width();
      const height = m._mv_client_height();
      image = new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, at, width * height * 4), width, height);
    }
    return image;
  };
  const api = {
    setSoundLength: (sound, ms) => m._mv_set_sound_length(sound, ms >>> 0),
    start: (settings, seed) =>
      withText(settings, (at) => m._mv_start(wall(), at, seed >>> 0)),
    wake: () => m._mv_wake(wall()),
    menu: (item) => m._mv_menu(item, wall()),
    menuState: (item) => m._mv_menu_state(item),
    key: (vk, down) => m._mv_key(vk, down ? 1 : 0, wall()),
    releaseKeys: () => m._mv_release_keys(wall()),
    mouse: (action, x, y) => m._mv_mouse(action, x, y, wall()),
    toolTip: (x, y) => m.UTF8ToString(m._mv_tool_tip(x, y)),
    columnAt: (x, y) => m._mv_column_at(x, y),
    touch: (column, thenThrow) => m._mv_touch(column, thenThrow ? 1 : 0, wall()),
    hiddenKey: () => m._mv_hidden_key(wall()),
    closeVersion: () => m._mv_close_version(wall()),
    versionOpen: () => m._mv_version_open() !== 0,
    close: () => m._mv_close(wall()),
    closed: () => m._mv_closed() !== 0,
    // The settings text with the game's values as they stand now.
    settingsNow: (kept = "") => withText(kept, (at) => m.UTF8ToString(m._mv_settings_now(at))),
    phase: () => m._mv_phase(),
    // The game's area in numbers and the best score, for the page's list of its parts; null while
    // it is what this returned last.
    partsChanged: () => {
      const at = m._mv_parts_changed();
      return at ? m.UTF8ToString(at) : null;
    },
    clickPart: (part) => m._mv_click_part(part, wall()),
    // Whether the help greets the player, and the settings text with that choice put in.
    helpAtStart: (kept) => withText(kept, (at) => m._mv_help_at_start(at) !== 0),
    withHelpAtStart: (kept, on) =>
      withText(kept, (at) => m.UTF8ToString(m._mv_with_help_at_start(at, on ? 1 : 0))),
    width: () => m._mv_client_width(),
    height: () => m._mv_client_height(),
    dump: () => m.UTF8ToString(m._mv_dump()),
    recordDump: (name) => withText(name, (at) => m.UTF8ToString(m._mv_record_dump(at, wall()))),
    recording: () => m.UTF8ToString(m._mv_recording()),
    bestGames: () => m.UTF8ToString(m._mv_best_games()),
    // Returns the error of a text that is no replay, "" once it plays.
    watch: (text) => withText(text, (at) => m.UTF8ToString(m._mv_watch(at, wall()))),
    replayFast: () => m._mv_replay_fast(),
    replayPace: (elapsed) => m._mv_replay_pace(elapsed >>> 0),
    replayDumps: () => namedOutputs(m._mv_replay_dump_names,
      (at) => m.UTF8ToString(m._mv_replay_dump(at))),
    // Each picture as the RGB values of its pixels, row by row.
    replayShots: () => namedOutputs(m._mv_replay_shot_names, (at) => {
      const pixels = m.HEAPU32.subarray(m._mv_replay_shot(at) >> 2).subarray(0, api.width() * api.height());
      return Array.from(pixels).flatMap((p) => [(p >> 16) & 255, (p >> 8) & 255, p & 255]);
    }),
    // The refreshed rectangle and the RGBA pixels of the whole picture, or null.
    frame: () => {
      const r = m._mv_frame() >> 2;
      const [x, y, w, h] = m.HEAP32.subarray(r, r + 4);
      if (w <= 0 || h <= 0) return null;
      return { x, y, w, h, image: picture() };
    },
    // Hands the module a picture's RGBA pixels.
    putPicture: (n, image) => {
      m.HEAPU8.set(image.data, m._mv_scratch(image.data.length));
      m._mv_set_picture(n, image.width, image.height);
    },
  };
  return api;
}
