// The page's own texts in the player's language, as the desktop follows its own: Japanese where
// the browser puts it before English, English otherwise. The menus' captions and the game's
// picture are the same in every language.

const TEXTS = {
  en: {
    ended: "Morvandelsik has ended.",
    again: "Play again",
    help: "How to play (F1)",
    helpTitle: "How to play",
    best: "Best games (Ctrl+H)",
    save: "Save this game's recording",
    watch: "Watch a recording",
    bestTitle: "The ten best games",
    rank: "#",
    score: "Score",
    when: "Date and time",
    power: "Power",
    noBest: "No game has scored yet.",
    close: "Close",
    ok: "OK",
    atStart: "Show at start",
    touchKeys: "Touch keys",
    alreadyOpen: "Morvandelsik is already open in another tab or window of this browser.",
    takeOver: "Play here instead",
    newBuild: "A new version of Morvandelsik is ready.",
    loadIt: "Load it",
    pausedUnseen: "The game was paused while this page was out of sight. P goes on with it.",
    cannotStart: "Morvandelsik could not start: ",
    damaged: "The kept settings could not be read; they are kept as \"{0}\" in this browser's " +
      "storage, and the game starts with its defaults.",
    damagedLost: "The kept settings could not be read; the game starts with its defaults.",
    keepsNothing: "This browser keeps no data for this page (private browsing, or its storage is " +
      "full): scores and settings cannot be kept. The game plays as ever.",
    // The game's area, as a screen reader finds it.
    bestScore: "Best score",
    showScore: "Show the score of this game",
    showBest: "Show the best score",
    next: "Next block",
    well: "Well",
    gauge: "Power gauge",
    powerLevel: "Power level",
    quit: "Quit Morvandelsik",
    stop: "Stop the game",
    start: "Start a game",
    pause: "Pause",
    resume: "Resume",
    idle: "No game. Press the green button or Ctrl+N to start.",
    playing: "Playing",
    paused: "Paused",
    over: "Game over. Press the green button or Ctrl+N to play again.",
    colours: ["red", "green", "blue", "yellow", "magenta"],
    pushes: { "-1": "pushes its row one cell left", 1: "pushes its row one cell right",
      "-2": "pushes its row two cells left", 2: "pushes its row two cells right" },
    wild: "wildcard, joins any colour",
    none: "none",
    noColour: "no colour lit",
    lit: "lit: {0}",
    listSeparator: ", ",
    // Today's game and the tables online.
    playToday: "Today's game",
    tables: "Online tables",
    tablesTitle: "The tables online",
    today: "Today",
    allTime: "All time",
    name: "Name",
    yourName: "Your name",
    submit: "Submit",
    noGames: "No game yet.",
    watchRow: "Watch",
    watchGameOf: "Watch the game of {0}, {1} points",
    watchingGameOf: "Watching the game of {0}. P pauses it.",
    stopWatching: "Stop watching",
    todayScored: "Today's game scored {0}. Submit it to today's table?",
    nameNeeded: "Type a name of 1 to {0} characters.",
    sending: "Sending…",
    ranked: "Your game is number {0} of today.",
    askingDay: "Asking for today's game…",
    gamesWaiting: "Games waiting: {0}.",
    endForToday: "End the game in play and start today's game?",
    endAndPlay: "End it and play today's game",
    keepPlaying: "Keep playing",
    serverSilent: "The server does not answer; try again later.",
    serverRefused: "The server refused: {0}",
  },
  ja: {
    ended: "Morvandelsik は終了しました。",
    again: "もう一度遊ぶ",
    help: "遊び方 (F1)",
    helpTitle: "遊び方",
    best: "ベスト10 (Ctrl+H)",
    save: "このゲームの記録を保存",
    watch: "記録を再生",
    bestTitle: "ベスト10",
    rank: "順位",
    score: "得点",
    when: "日時",
    power: "パワー",
    noBest: "まだ得点したゲームはありません。",
    close: "閉じる",
    ok: "OK",
    atStart: "開始時に表示",
    touchKeys: "タッチ操作のキー",
    alreadyOpen: "Morvandelsik はこのブラウザーの別のタブかウィンドウですでに開いています。",
    takeOver: "ここで遊ぶ",
    newBuild: "Morvandelsik の新しいバージョンの準備ができました。",
    loadIt: "読み込む",
    pausedUnseen: "このページが見えない間、ゲームを一時停止しました。P で再開します。",
    cannotStart: "Morvandelsik を開始できませんでした：",
    damaged: "保存された設定を読めませんでした。このブラウザーのストレージに「{0}」として残し、" +
      "ゲームは初期設定で始まります。",
    damagedLost: "保存された設定を読めませんでした。ゲームは初期設定で始まります。",
    keepsNothing: "このブラウザーはこのページのデータを保存しません（プライベートブラウズ、または" +
      "ストレージが満杯）。得点と設定は残せませんが、ゲームはいつも通り遊べます。",
    bestScore: "最高得点",
    showScore: "このゲームの得点を表示",
    showBest: "最高得点を表示",
    next: "次のブロック",
    well: "井戸",
    gauge: "パワーゲージ",
    powerLevel: "パワーレベル",
    quit: "Morvandelsik を終了",
    stop: "ゲームを中止",
    start: "ゲームを開始",
    pause: "一時停止",
    resume: "再開",
    idle: "ゲームはありません。緑のボタンか Ctrl+N で開始します。",
    playing: "プレイ中",
    paused: "一時停止中",
    over: "ゲームオーバー。緑のボタンか Ctrl+N でもう一度遊べます。",
    colours: ["赤", "緑", "青", "黄", "マゼンタ"],
    pushes: { "-1": "その行を左へ1マス押す", 1: "その行を右へ1マス押す",
      "-2": "その行を左へ2マス押す", 2: "その行を右へ2マス押す" },
    wild: "ワイルドカード、どの色にもつながる",
    none: "なし",
    noColour: "点灯している色はありません",
    lit: "点灯：{0}",
    listSeparator: "、",
    playToday: "今日のゲーム",
    tables: "オンラインランキング",
    tablesTitle: "オンラインランキング",
    today: "今日",
    allTime: "歴代",
    name: "名前",
    yourName: "あなたの名前",
    submit: "送信",
    noGames: "まだゲームはありません。",
    watchRow: "再生",
    watchGameOf: "{0} のゲーム（{1} 点）を再生",
    watchingGameOf: "{0} のゲームを再生中。P で一時停止します。",
    stopWatching: "再生をやめる",
    todayScored: "今日のゲームは {0} 点でした。今日のランキングに送信しますか？",
    nameNeeded: "1～{0} 文字の名前を入力してください。",
    sending: "送信中…",
    ranked: "あなたのゲームは今日の {0} 位です。",
    askingDay: "今日のゲームを問い合わせています…",
    gamesWaiting: "送信待ちのゲーム：{0} 件。",
    endForToday: "今のゲームを終えて、今日のゲームを始めますか？",
    endAndPlay: "終えて今日のゲームを遊ぶ",
    keepPlaying: "このまま続ける",
    serverSilent: "サーバーが応答しません。後でもう一度試してください。",
    serverRefused: "サーバーに拒否されました：{0}",
  },
};

// The first of the browser's languages the page speaks; English when it speaks none of them.
export function chooseLanguage(languages) {
  for (const l of languages) {
    const base = l.toLowerCase().split("-")[0];
    if (base in TEXTS) return base;
  }
  return "en";
}

export const LANGUAGE = chooseLanguage(navigator.languages ?? [navigator.language ?? "en"]);

// A text by its name, with {0}, {1} replaced by the arguments.
export function text(name, ...args) {
  const t = TEXTS[LANGUAGE][name];
  return typeof t === "string" ? t.replace(/\{(\d)\}/g, (_, i) => String(args[Number(i)])) : t;
}

// The page in the player's language: its language, the texts of the elements that name one, and
// of the parts written in both languages, only the player's.
export function translatePage() {
  document.documentElement.lang = LANGUAGE;
  for (const el of document.querySelectorAll("[data-text]")) el.textContent = text(el.dataset.text);
  for (const el of document.querySelectorAll("[data-text-label]"))
    el.setAttribute("aria-label", text(el.dataset.textLabel));
  for (const el of document.querySelectorAll("[data-language]"))
    if (el.dataset.language !== LANGUAGE) el.remove();
}
