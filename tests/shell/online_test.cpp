// The tables online in the window: against the real server on the loopback, today's game played,
// kept across a restart, submitted, shown and watched to the same end, a game of the ten best sent
// to the table of all time, and today's game asked for during a game; against servers that count
// the requests, hang or answer garbage, nothing is asked while the preference is off and the game
// plays on whatever the server does. The same tests run on the offscreen platform and under Xvfb.
#include "shell/online/online_room.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <sys/prctl.h>

#include <csignal>
#include <functional>
#include <random>
#include <cstring>

#include "game/cells.h"
#include "shell/window/main_window.h"
#include "window_fixture.h"

namespace mv::test {
namespace {

constexpr int kBound = 120000;

// morvandelsik-server on a free port of the loopback, with its state in a folder of its own.
class GameServer {
 public:
  GameServer() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that fails hard leaves no server behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(MORVANDELSIK_SERVER, {"--bind", "127.0.0.1", "--port", "0", "--state",
                                         state_.path(), "--verify-threads", "1"});
    while (!process_.canReadLine() && process_.waitForReadyRead(kBound)) {
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    const qsizetype at = line.indexOf("http://");
    if (at >= 0) url = line.mid(at) + "/";
  }
  ~GameServer() {
    process_.terminate();
    process_.waitForFinished(kBound);
  }
  QString url;

 private:
  QTemporaryDir state_;
  QProcess process_;
};

// A server that counts the connections made to it, and answers each with garbage or not at all.
class OddServer : public QTcpServer {
 public:
  enum Mode { kSilent, kGarbage };
  explicit OddServer(Mode mode) : mode_(mode) {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* s = nextPendingConnection()) {
        ++connections;
        if (mode_ == kGarbage)
          connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 12"
                     "\r\n\r\n{\"date\":[1,");
          });
      }
    });
  }
  QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }
  int connections = 0;

 private:
  Mode mode_;
};

class OnlineTest : public WindowTest {
 protected:
  OnlineRoom& Room() { return *qobject_cast<OnlineRoom*>(window->Online()); }
  OnlineTables& Tables() { return *Room().Tables(); }

  void OpenOnline(const QString& address) {
    // The game's clock moves only with Advance, not with the wall clock while a test waits for the
    // network.
    Open();
    GoOnline(*window);
    ASSERT_TRUE(window->SetOnline(true, address));
    ASSERT_NE(window->Online(), nullptr);
    Room().makeWatchWindow = [this] {
      ShellOptions o = Options();
      o.settingsOut = QString();
      auto* w = new MainWindow(o);
      LoadFixtureSprites(w->game());
      w->game().Load();
      return w;
    };
    window->ShowBestGames();
  }

  void Key(Qt::Key key) {
    QTest::keyPress(window.get(), key);
    Advance(40);
    QTest::keyRelease(window.get(), key);
    Advance(200);
  }

  // Plays whole games, throwing into columns picked at random whenever a throw is taken, until a
  // game ends with points; false when none did.
  bool PlayUntilAGameScores() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> columns(1, kCols);
    for (int n = 0; n < 20; ++n) {
      window->Command(MenuItem::STARTG);
      for (int steps = 0; steps < 20000 && game().Phase() == GamePhase::Playing; ++steps) {
        if (game().Ready != 1 || game().ThrowLock != 0) {
          Advance(50);
          continue;
        }
        const int column = columns(rng);
        for (int step = 0; step < kCols && game().CursorCol != column; ++step)
          Key(game().CursorCol < column ? Qt::Key_Right : Qt::Key_Left);
        Key(Qt::Key_Space);
      }
      Advance(5000);
      if (game().Score > 0) return true;
    }
    return false;
  }

  // The server answers, then the game's clock moves on until `done`.
  bool AdvanceUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(
        [&] {
          Advance(100);
          return done();
        },
        kBound);
  }

  QMessageBox* Question() {
    QMessageBox* box = nullptr;
    const auto asked = [&] { return (box = Tables().window()->findChild<QMessageBox*>()) != nullptr; };
    return QTest::qWaitFor(asked, kBound) ? box : nullptr;
  }
  static void Answer(QMessageBox* box, QMessageBox::ButtonRole role) {
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == role) return b->click();
  }

  // A picture of a window, where MORVANDELSIK_SHOTS names a folder for them.
  static void Picture(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("MORVANDELSIK_SHOTS");
    if (!folder.isEmpty()) window->grab().save(QDir(folder).filePath(name));
  }

  void Submit(const QString& name, const QString& said) {
    Tables().NameEdit()->setText(name);
    Tables().SubmitButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Tables().Status()->text().contains(said); }, kBound))
        << Tables().Status()->text().toStdString();
  }
};

TEST_F(OnlineTest, OffAsksNothingOfAnyServer) {
  OddServer counting(OddServer::kSilent);
  // An address kept from before, with the switch off.
  WriteAll(ConfigIni(), ("[OPTIONS]\r\nONLINE=0\r\nSERVER=" + counting.Url() + "\r\n").toUtf8());
  Open();
  GoOnline(*window);
  EXPECT_EQ(window->Online(), nullptr);
  window->ShowBestGames();
  window->Command(MenuItem::STARTG);
  Advance(2000);
  window->Command(MenuItem::STOPG);
  Advance(5000);
  QCoreApplication::processEvents();
  EXPECT_EQ(counting.connections, 0);
  // The same server is asked as soon as the player turns the tables on.
  ASSERT_TRUE(window->SetOnline(true, counting.Url()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return counting.connections > 0; }, kBound));
  // An address with credentials or another scheme is refused.
  EXPECT_FALSE(window->SetOnline(true, "https://me:secret@example.org/"));
  EXPECT_FALSE(window->SetOnline(true, "file:///etc/passwd"));
}

TEST_F(OnlineTest, TodaysGameIsKeptSubmittedShownAndWatchedToTheSameEnd) {
  GameServer server;
  ASSERT_FALSE(server.url.isEmpty());
  OpenOnline(server.url);
  QElapsedTimer sinceToken;
  sinceToken.start();
  const std::uint32_t tokenAt = now;
  Tables().PlayTodayButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return game().Phase() == GamePhase::Playing; }, kBound));
  ASSERT_TRUE(Room().PlayingToday());
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
    Key(key);
  window->Command(MenuItem::STOPG);
  Advance(5000);
  ASSERT_FALSE(Room().PlayingToday());
  // The recording began after the token came and closed with the game's ending, before now; a
  // second more stands for the token's request, which may leave after the timer started.
  const std::uint32_t length = now - tokenAt + 1000;
  const std::int64_t score = game().Score;
  i32 board[12][9];
  std::memcpy(board, game().Board, sizeof board);

  // The game waits in the settings' folder: a window opened again offers it.
  window.reset();
  OpenOnline(server.url);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Tables().SubmitButton()->isVisible(); }, kBound));
  // The server takes no game sooner after its token than the game lasts: on the virtual clock it
  // lasted longer than the test took to play it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return sinceToken.elapsed() > length; }, kBound));
  Submit("Ada", "number 1 of today");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Tables().Table()->rowCount() == 1; }, kBound));
  EXPECT_EQ(Tables().Table()->item(0, 1)->text(), "Ada");
  EXPECT_EQ(Tables().Table()->item(0, 2)->text().toLongLong(), score);
  EXPECT_FALSE(Tables().SubmitButton()->isVisible());
  EXPECT_EQ(window->Options().name, "Ada");

  QSignalSpy ended(&Room(), &OnlineRoom::WatchEnded);
  Tables().Table()->selectRow(0);
  Tables().WatchButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, kBound));
  EXPECT_EQ(ended.front().front().toInt(), 0);
  auto* watched = static_cast<MainWindow*>(Room().Watched());
  ASSERT_NE(watched, nullptr);
  EXPECT_EQ(watched->game().Score, score);
  EXPECT_EQ(std::memcmp(watched->game().Board, board, sizeof board), 0);
}

// A game of the player's own that enters the ten best is offered to the table of all time, sent
// only once the player submits it, and found there as the server played it.
TEST_F(OnlineTest, AGameOfTheTenBestGoesToTheTableOfAllTime) {
  GameServer server;
  ASSERT_FALSE(server.url.isEmpty());
  OpenOnline(server.url);
  ASSERT_TRUE(PlayUntilAGameScores());
  const std::int64_t score = game().Score;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Tables().SubmitButton()->isVisible(); }, kBound));
  Picture(Tables().window(), "online-offer-all-time.png");
  Submit("Grace", "number 1 of all time");
  EXPECT_EQ(Tables().Shown(), OnlineTables::kAllTime);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Tables().Table()->rowCount() == 1; }, kBound));
  EXPECT_EQ(Tables().Table()->item(0, 1)->text(), "Grace");
  EXPECT_EQ(Tables().Table()->item(0, 2)->text().toLongLong(), score);
  EXPECT_TRUE(Tables().Table()->item(0, 1)->font().bold()) << "the player's own row stands out";
  EXPECT_FALSE(Tables().SubmitButton()->isVisible());
  Picture(Tables().window(), "online-all-time.png");
}

// Today's game asked for during a game: the game in play goes on unless the player agrees to end
// it; then it ends as Stop ends it, and today's game starts after its end.
TEST_F(OnlineTest, TodaysGameEndsTheGameInPlayOnceThePlayerAgrees) {
  GameServer server;
  ASSERT_FALSE(server.url.isEmpty());
  OpenOnline(server.url);
  window->Command(MenuItem::STARTG);
  Advance(1000);
  Tables().PlayTodayButton()->click();
  QMessageBox* box = Question();
  ASSERT_NE(box, nullptr);
  Picture(box, "online-end-game.png");
  Answer(box, QMessageBox::RejectRole);
  Advance(1000);
  EXPECT_EQ(game().Phase(), GamePhase::Playing);
  EXPECT_FALSE(Room().PlayingToday());

  Tables().PlayTodayButton()->click();
  box = Question();
  ASSERT_NE(box, nullptr);
  Answer(box, QMessageBox::AcceptRole);
  EXPECT_EQ(game().Phase(), GamePhase::Ending);
  ASSERT_TRUE(AdvanceUntil([&] { return Room().PlayingToday(); }));
  EXPECT_EQ(game().Phase(), GamePhase::Playing);
  EXPECT_EQ(game().Score, 0);
}

TEST_F(OnlineTest, AServerThatHangsOrAnswersGarbageLeavesTheGamePlayable) {
  for (const OddServer::Mode mode : {OddServer::kGarbage, OddServer::kSilent}) {
    SCOPED_TRACE(mode == OddServer::kGarbage ? "garbage" : "silent");
    OddServer odd(mode);
    OpenOnline(odd.Url());
    Tables().PlayTodayButton()->click();
    window->Command(MenuItem::STARTG);
    Advance(1000);
    const auto column = game().CursorCol;
    Key(Qt::Key_Left);
    EXPECT_NE(game().CursorCol, column);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Tables().Status()->text().isEmpty() && !Tables().Status()->text().endsWith(QChar(0x2026)); }, kBound));
    EXPECT_EQ(game().Phase(), GamePhase::Playing);
    window->Command(MenuItem::STOPG);
    Advance(5000);
    window.reset();
  }
}

}  // namespace
}  // namespace mv::test
