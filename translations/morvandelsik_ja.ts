<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>
Exit status:
  0   done
  %1   a file could not be written, or there is no display for the window
  %2   a replay file cannot be read or parsed
  %3  the command line is wrong
</source>
        <translation>
終了ステータス:
  0   完了
  %1   ファイルを書き込めなかった、またはウィンドウを出すディスプレイがない
  %2   リプレイファイルを読めない、または解釈できない
  %3  コマンドラインが正しくない
</translation>
    </message>
    <message>
        <source>A puzzle game of coloured blocks.

Keys:
</source>
        <translation>色のブロックのパズルゲーム。

キー:
</translation>
    </message>
    <message>
        <source>morvandelsik: %1 (morvandelsik --help lists the options)
</source>
        <translation>morvandelsik: %1（オプションの一覧は morvandelsik --help）
</translation>
    </message>
    <message>
        <source>Usage: morvandelsik [options]</source>
        <translation>使い方: morvandelsik [オプション]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>思いがけない引数 &quot;%1&quot; があります</translation>
    </message>
    <message>
        <source>--%1 needs a value</source>
        <translation>--%1 には値が必要です</translation>
    </message>
    <message>
        <source>--scale takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--scale には %1 から %2 までの整数を指定します（&quot;%3&quot; は使えません）</translation>
    </message>
    <message>
        <source>--play, --record and --screenshot go one at a time</source>
        <translation>--play、--record、--screenshot は一度に一つだけです</translation>
    </message>
    <message>
        <source>--fast and --out go with --play</source>
        <translation>--fast と --out は --play と一緒に使います</translation>
    </message>
    <message>
        <source>-platform: no window system called &quot;%1&quot; is installed</source>
        <translation>-platform: &quot;%1&quot; というウィンドウシステムはインストールされていません</translation>
    </message>
    <message>
        <source>Save the window&apos;s picture after start-up as a PNG file and exit.</source>
        <translation>起動後のウィンドウの画像を PNG ファイルに保存して終了します。</translation>
    </message>
    <message>
        <source>Play a replay file back and exit.</source>
        <translation>リプレイファイルを再生して終了します。</translation>
    </message>
    <message>
        <source>With --play: run on a virtual clock as fast as possible, without a window.</source>
        <translation>--play と一緒に: ウィンドウを出さず、仮想の時計でできるだけ速く再生します。</translation>
    </message>
    <message>
        <source>With --play: the folder for the pictures, dumps and settings file the replay writes; without it a replay writes nothing, and one that asks for pictures or dumps is refused.</source>
        <translation>--play と一緒に: リプレイが書き出す画像、ダンプ、設定ファイルのフォルダー。指定しないとリプレイは何も書き出さず、画像やダンプを求めるリプレイは拒否されます。</translation>
    </message>
    <message>
        <source>Play a normal game and write it to a replay file when the window closes.</source>
        <translation>通常どおりゲームを遊び、ウィンドウを閉じたときにリプレイファイルに書き出します。</translation>
    </message>
    <message>
        <source>Enlarge the window N times (1 to 4, at most what the screen holds), for screens with small pixels; remembered for the next start.</source>
        <translation>画素の小さい画面向けに、ウィンドウを N 倍に拡大します（1 から 4 まで、画面に収まる範囲で）。次回の起動でも使われます。</translation>
    </message>
    <message>
        <source>%1 does not exist yet, and a new file or folder cannot be given a name that is not valid UTF-8</source>
        <translation>%1 はまだありません。新しいファイルやフォルダーに UTF-8 として正しくない名前は付けられません</translation>
    </message>
</context>
<context>
    <name>GameAccessible</name>
    <message>
        <source>Best score</source>
        <translation>最高得点</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Show the score of this game</source>
        <translation>このゲームの得点を表示</translation>
    </message>
    <message>
        <source>Show the best score</source>
        <translation>最高得点を表示</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>次のブロック</translation>
    </message>
    <message>
        <source>Well</source>
        <translation>井戸</translation>
    </message>
    <message>
        <source>Power gauge</source>
        <translation>パワーゲージ</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>パワーレベル</translation>
    </message>
    <message>
        <source>Quit Morvandelsik</source>
        <translation>Morvandelsik を終了</translation>
    </message>
    <message>
        <source>Stop the game</source>
        <translation>ゲームを中止</translation>
    </message>
    <message>
        <source>Start a game</source>
        <translation>ゲームを開始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>GameDescription</name>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>pushes its row one cell left</source>
        <translation>その行を左へ1マス押す</translation>
    </message>
    <message>
        <source>pushes its row one cell right</source>
        <translation>その行を右へ1マス押す</translation>
    </message>
    <message>
        <source>pushes its row two cells left</source>
        <translation>その行を左へ2マス押す</translation>
    </message>
    <message>
        <source>pushes its row two cells right</source>
        <translation>その行を右へ2マス押す</translation>
    </message>
    <message>
        <source>No game. Press the green button or Ctrl+N to start.</source>
        <translation>ゲームはありません。緑のボタンか Ctrl+N で開始します。</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>プレイ中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Game over. Press the green button or Ctrl+N to play again.</source>
        <translation>ゲームオーバー。緑のボタンか Ctrl+N でもう一度遊べます。</translation>
    </message>
    <message>
        <source>wildcard, joins any colour</source>
        <translation>ワイルドカード、どの色にもつながる</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>no colour lit</source>
        <translation>点灯している色はありません</translation>
    </message>
    <message>
        <source>In hand: %1. Next: %2.</source>
        <translation>手持ち: %1。次: %2。</translation>
    </message>
    <message>
        <source>Column %1.</source>
        <translation>%1 列目。</translation>
    </message>
    <message>
        <source>Final score %1.</source>
        <translation>最終得点 %1。</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <translation>得点 %1。</translation>
    </message>
    <message>
        <source>Power level %1.</source>
        <translation>パワーレベル %1。</translation>
    </message>
    <message>
        <source>Bomb ready: press B.</source>
        <translation>ボム使用可能: B キー。</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Left, Right</source>
        <translation>←、→</translation>
    </message>
    <message>
        <source>move the cursor</source>
        <translation>カーソルを動かす</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>throw the waiting block</source>
        <translation>待っているブロックを投げる</translation>
    </message>
    <message>
        <source>set off the bomb (needs a power level)</source>
        <translation>ボムを使う（パワーレベルが必要）</translation>
    </message>
    <message>
        <source>P, Pause</source>
        <translation>P、Pause</translation>
    </message>
    <message>
        <source>pause the game, and go on with it</source>
        <translation>ゲームを一時停止し、また再開する</translation>
    </message>
    <message>
        <source>start a game</source>
        <translation>ゲームを開始する</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>終了する</translation>
    </message>
    <message>
        <source>the ten best games</source>
        <translation>ベスト10</translation>
    </message>
    <message>
        <source>preferences: the help at start, symbols on the colours</source>
        <translation>設定：開始時のヘルプ、色の記号</translation>
    </message>
    <message>
        <source>how to play, in a window beside the game</source>
        <translation>遊び方をゲームの横のウィンドウに表示</translation>
    </message>
    <message>
        <source>a larger window, its pixels crisp</source>
        <translation>ウィンドウを大きく（ドットはくっきりのまま）</translation>
    </message>
    <message>
        <source>a smaller window</source>
        <translation>ウィンドウを小さく</translation>
    </message>
    <message>
        <source>the window at its own size</source>
        <translation>ウィンドウを元の大きさに</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>D-pad, stick: move; south: throw; west, east: bomb; Start: pause</source>
        <translation>十字キー、スティック：移動、下ボタン：投げる、左・右ボタン：ボム、Start：一時停止</translation>
    </message>
    <message>
        <source>Red, on the left</source>
        <translation>左の赤</translation>
    </message>
    <message>
        <source>stops the game; without a game it quits the program.</source>
        <translation>ゲームを中止します。ゲームがないときはプログラムを終了します。</translation>
    </message>
    <message>
        <source>Green, in the middle</source>
        <translation>中央の緑</translation>
    </message>
    <message>
        <source>starts a new game; it stays lit while a game runs.</source>
        <translation>新しいゲームを始めます。ゲーム中は点灯したままです。</translation>
    </message>
    <message>
        <source>Yellow, on the right</source>
        <translation>右の黄</translation>
    </message>
    <message>
        <source>pauses the game and goes on with it; it is grey without a game.</source>
        <translation>ゲームを一時停止し、また再開します。ゲームがないときは灰色です。</translation>
    </message>
    <message>
        <source>The crown</source>
        <translation>王冠</translation>
    </message>
    <message>
        <source>under the score switches the display between the score of this game and the best score.</source>
        <translation>得点の下にあり、このゲームの得点と最高得点の表示を切り替えます。</translation>
    </message>
    <message>
        <source>Start: a new game</source>
        <translation>スタート：新しいゲーム</translation>
    </message>
    <message>
        <source>Pause: the game stands still until you choose it again</source>
        <translation>ポーズ：もう一度選ぶまでゲームが止まります</translation>
    </message>
    <message>
        <source>Stop game: end this game now</source>
        <translation>ゲーム中止：このゲームをすぐに終える</translation>
    </message>
    <message>
        <source>Quit Morvandelsik</source>
        <translation>Morvandelsik を終了する</translation>
    </message>
    <message>
        <source>Sound effects: on while the item is checked</source>
        <translation>効果音：チェックが付いている間は鳴ります</translation>
    </message>
    <message>
        <source>Version information</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&lt;b&gt;To start a game, press the green button under the well, Ctrl+N, or ｽﾀｰﾄ in the ｹﾞｰﾑ menu.&lt;/b&gt; F1 opens this window again at any time.</source>
        <translation>&lt;b&gt;ゲームを始めるには、井戸の下の緑のボタン、Ctrl+N、または ｹﾞｰﾑ メニューの ｽﾀｰﾄ を押します。&lt;/b&gt;F1 でいつでもこのウィンドウをまた開けます。</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>Throw the coloured blocks into the well so that four or more of one colour stand in a line: upright, across or on a slant. Such a line vanishes and the blocks above it fall. The waiting block in the Next panel slides to the left and is thrown by itself when it gets there.</source>
        <translation>色のついたブロックを井戸に投げ入れ、同じ色を縦・横・斜めに4つ以上並べましょう。並んだ列は消え、その上のブロックが落ちてきます。Next パネルで待っているブロックは左へ滑っていき、端に着くとひとりでに投げ入れられます。</translation>
    </message>
    <message>
        <source>The game ends when a block is thrown into a full column, or when the top row is full while the power level is 0.</source>
        <translation>満杯の列にブロックを投げ入れたとき、またはパワーレベルが 0 のときに一番上の段が埋まると、ゲームは終わります。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>&lt;b&gt;ｹﾞｰﾑ&lt;/b&gt; (Game, Alt+G)</source>
        <translation>&lt;b&gt;ｹﾞｰﾑ&lt;/b&gt;（Alt+G）</translation>
    </message>
    <message>
        <source>&lt;b&gt;ｵﾌﾟｼｮﾝ&lt;/b&gt; (Options, Alt+O)</source>
        <translation>&lt;b&gt;ｵﾌﾟｼｮﾝ&lt;/b&gt;（Alt+O）</translation>
    </message>
    <message>
        <source>Special blocks</source>
        <translation>特殊なブロック</translation>
    </message>
    <message>
        <source>A block with an arrow pushes the row it lands in one cell to the left or right, twice for a double arrow; blocks pushed out at one side come back at the other. A wildcard joins a line of any colour.</source>
        <translation>矢印のついたブロックは、着いた段を左か右へ1マス押します。二重矢印なら2マスです。端から押し出されたブロックは反対側から戻ってきます。ワイルドカードはどの色の列にも加わります。</translation>
    </message>
    <message>
        <source>Points and chains</source>
        <translation>得点と連鎖</translation>
    </message>
    <message>
        <source>A line of four blocks is worth 4,000 points, five 7,500, six 12,000: (length &amp;minus; 2) &amp;times; 500 &amp;times; length. When the falling blocks complete new lines, they form a chain: the lines of the second link count twice, those of the third three times, and so on.</source>
        <translation>4つ並べると 4,000 点、5つで 7,500 点、6つで 12,000 点です：（長さ &amp;minus; 2）&amp;times; 500 &amp;times; 長さ。落ちてきたブロックが新しい列を作ると連鎖になり、2段目の列は2倍、3段目は3倍というように数えられます。</translation>
    </message>
    <message>
        <source>Power level</source>
        <translation>パワーレベル</translation>
    </message>
    <message>
        <source>Every line lights its colour in the gauge under the well. When all five colours are lit, the power level rises by one, up to 9, and a bonus of 10,000 points is paid (50,000 at level 9). While the level is above 0, every point is multiplied by the level plus one, and a full top row does not end the game.</source>
        <translation>列を消すと、井戸の下のゲージでその色が点灯します。5色すべてが点灯するとパワーレベルが1つ上がり（最大 9）、10,000 点のボーナスが入ります（レベル 9 では 50,000 点）。レベルが 0 より大きい間は、得点がすべて「レベル＋1」倍になり、一番上の段が埋まってもゲームは終わりません。</translation>
    </message>
    <message>
        <source>The bomb</source>
        <translation>ボム</translation>
    </message>
    <message>
        <source>B spends one power level on the bomb. It opens a bonus period of ten seconds, counted down in the power panel, in which three blocks of one colour in a line are enough. Lines made in the bonus period light no colours in the gauge.</source>
        <translation>B でパワーレベルを1つ使ってボムを使います。10秒間のボーナスタイムが始まり（パワーパネルでカウントダウンされます）、その間は同じ色が3つ並べば消えます。ボーナスタイム中に消した列はゲージの色を点灯させません。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the save was called off</source>
        <translation>保存が取り消されました</translation>
    </message>
    <message>
        <source>cannot save the settings: %1 is not a settings file; it is left as it is</source>
        <translation>設定を保存できません: %1 は設定ファイルではありません。そのままにしておきます</translation>
    </message>
    <message>
        <source>cannot save the settings to %1: the file would grow past %2 bytes, more than a settings file may hold; the old file is left as it was</source>
        <translation>設定を %1 に保存できません: ファイルが設定ファイルの上限 %2 バイトを超えてしまいます。元のファイルはそのままです</translation>
    </message>
    <message>
        <source>cannot save the settings to %1: %2; the old file is left as it was</source>
        <translation>設定を %1 に保存できません: %2。元のファイルはそのままです</translation>
    </message>
    <message>
        <source>cannot use the lock file %1; its folder is locked instead</source>
        <translation>ロックファイル %1 を使えません。代わりにそのフォルダーをロックします</translation>
    </message>
    <message>
        <source>cannot write the lock file %1</source>
        <translation>ロックファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>line %1: cannot write %2: %3</source>
        <translation>%1 行目: %2 に書き込めません: %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than a replay can be</source>
        <translation>リプレイとしては大きすぎます</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>cannot read the replay &quot;%1&quot;: %2</source>
        <translation>リプレイ「%1」を読めません: %2</translation>
    </message>
    <message>
        <source>%1:%2: the replay writes %3: name a folder for it with --out DIR</source>
        <translation>%1:%2: リプレイが %3 を書き出します: --out DIR で書き出し先のフォルダーを指定してください</translation>
    </message>
    <message>
        <source>--out %1 holds your own settings file: name another folder</source>
        <translation>--out %1 にはあなたの設定ファイルがあります: 別のフォルダーを指定してください</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作れません</translation>
    </message>
    <message>
        <source>cannot encode the picture</source>
        <translation>画像を PNG にできません</translation>
    </message>
    <message>
        <source>scale %1 does not fit the screen, using %2</source>
        <translation>拡大率 %1 は画面に収まらないため、%2 を使います</translation>
    </message>
    <message>
        <source>cannot open the lock file %1: %2; the settings are not saved in this run</source>
        <translation>ロックファイル %1 を開けません: %2。今回は設定を保存しません</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>記録を保存</translation>
    </message>
    <message>
        <source>The game could not be recorded: %1.</source>
        <translation>ゲームを記録できませんでした: %1。</translation>
    </message>
    <message>
        <source>Save Elsewhere...</source>
        <translation>別の場所に保存...</translation>
    </message>
    <message>
        <source>the sound library %1 cannot be loaded: the game is silent and gamepads are not read; its timing is unchanged</source>
        <translation>サウンドライブラリ %1 を読み込めません: 音は出ず、ゲームパッドも使えません。ゲームの時間の進み方は変わりません</translation>
    </message>
    <message>
        <source>%1 %2 is your own settings file: name another file</source>
        <translation>%1 %2 はあなたの設定ファイルです: 別のファイルを指定してください</translation>
    </message>
    <message>
        <source>cannot record the game into %1: %2</source>
        <translation>ゲームを %1 に記録できません: %2</translation>
    </message>
</context>
<context>
    <name>mv::BestGamesWindow</name>
    <message>
        <source>The ten best games</source>
        <translation>ﾍﾞｽﾄ10</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>ｽｺｱ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>ﾊﾟﾜｰ</translation>
    </message>
</context>
<context>
    <name>mv::HelpWindow</name>
    <message>
        <source>How to play Morvandelsik</source>
        <translation>Morvandelsik の遊び方</translation>
    </message>
    <message>
        <source>&amp;Show at start</source>
        <translation>起動時に表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>設定(&amp;P)…</translation>
    </message>
</context>
<context>
    <name>mv::MainWindow</name>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>ポーズ</translation>
    </message>
    <message>
        <source>Stop the game</source>
        <translation>ゲーム中止</translation>
    </message>
    <message>
        <source>Quit Morvandelsik</source>
        <translation>Morvandelsik の終了</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>About Morvandelsik</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>mv::OnlineClient</name>
    <message>
        <source>The server does not answer.</source>
        <translation>サーバーが応答しません。</translation>
    </message>
    <message>
        <source>The server&apos;s answer cannot be read.</source>
        <translation>サーバーの応答を読めません。</translation>
    </message>
    <message>
        <source>The server refused: %1</source>
        <translation>サーバーに拒否されました：%1</translation>
    </message>
</context>
<context>
    <name>mv::OnlineRoom</name>
    <message>
        <source>Asking for today&apos;s game…</source>
        <translation>今日のゲームを問い合わせています…</translation>
    </message>
    <message>
        <source>Today&apos;s game scored %1. Submit it to today&apos;s table?</source>
        <translation>今日のゲームは %1 点でした。今日のランキングに送信しますか？</translation>
    </message>
    <message>
        <source>Type a name of 1 to 20 characters.</source>
        <translation>1～20 文字の名前を入力してください。</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>Your game is number %1 of today.</source>
        <translation>あなたのゲームは今日の %1 位です。</translation>
    </message>
    <message>
        <source>Fetching the game…</source>
        <translation>ゲームを取得しています…</translation>
    </message>
    <message>
        <source>The game cannot be played: line %1: %2</source>
        <translation>このゲームは再生できません：%1 行目：%2</translation>
    </message>
    <message>
        <source>End the game in play and start today&apos;s game?</source>
        <translation>今のゲームを終えて、今日のゲームを始めますか？</translation>
    </message>
    <message>
        <source>&amp;End it and play today&apos;s game</source>
        <translation>終えて今日のゲームを遊ぶ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Keep playing</source>
        <translation>このまま続ける(&amp;K)</translation>
    </message>
    <message>
        <source>Your game of %1 points is among your ten best. Submit it to the table of all time?</source>
        <translation>%1 点のゲームがベスト10に入りました。歴代ランキングに送信しますか？</translation>
    </message>
    <message>
        <source>Games waiting: %1.</source>
        <translation>送信待ちのゲーム：%1 件。</translation>
    </message>
    <message>
        <source>Your game is number %1 of all time.</source>
        <translation>あなたのゲームは歴代の %1 位です。</translation>
    </message>
</context>
<context>
    <name>mv::OnlineTables</name>
    <message>
        <source>The tables online</source>
        <translation>オンラインランキング</translation>
    </message>
    <message>
        <source>Play &amp;today&apos;s game</source>
        <translation>今日のゲームを遊ぶ(&amp;T)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>歴代</translation>
    </message>
    <message>
        <source>Table online</source>
        <translation>オンラインランキングの表</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>ﾊﾟﾜｰ</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>再生(&amp;W)</translation>
    </message>
    <message>
        <source>Online status</source>
        <translation>オンラインの状態</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>名前(&amp;N)：</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>送信(&amp;S)</translation>
    </message>
</context>
<context>
    <name>mv::PreferencesWindow</name>
    <message>
        <source>Morvandelsik Preferences</source>
        <translation>Morvandelsik の設定</translation>
    </message>
    <message>
        <source>Show the &amp;help at start</source>
        <translation>起動時にヘルプを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Symbols on the block colours</source>
        <translation>ブロックの色に記号を表示(&amp;S)</translation>
    </message>
    <message>
        <source>A disc on red, a triangle on green, a square on blue, a plus on yellow and a cross on magenta: every colour can be told by its shape.</source>
        <translation>赤に丸、緑に三角、青に四角、黄に十字、マゼンタに×印：どの色も形で見分けられます。</translation>
    </message>
    <message>
        <source>&amp;Online tables and today&apos;s game</source>
        <translation>オンラインランキングと今日のゲーム(&amp;O)</translation>
    </message>
    <message>
        <source>Address of the online tables</source>
        <translation>オンラインランキングのアドレス</translation>
    </message>
    <message>
        <source>Nothing is sent while this is off; with it on, a game is sent only when you press Submit.</source>
        <translation>オフの間は何も送信しません。オンでも、ゲームは「送信」を押したときだけ送信します。</translation>
    </message>
    <message>
        <source>The address must begin with http:// or https:// and hold no user name or password.</source>
        <translation>アドレスは http:// か https:// で始め、ユーザー名やパスワードを含めないでください。</translation>
    </message>
</context>
</TS>
