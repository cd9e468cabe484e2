// The window enlarged by a whole scale: every game pixel an exact block, zones and tool tips exact
// at every scale, and the scale remembered in a section of its own.
#include <QMenuBar>
#include <QProcess>
#include <QToolTip>

#include "shell/side_windows/best_games_window.h"
#include "shell/start/command_line.h"
#include "shell/window/pixel_scale.h"
#include "shell/window_fixture.h"
#include "support/patience.h"

namespace mv::test {
namespace {

const QSize kPicture(161, 331);

TEST(PixelFitTest, LargestWholeFactorCentredInTheDevicePixels) {
  struct Case {
    QSize logical;
    qreal ratio;
    int factor;
    QPoint offset;
  };
  const Case cases[] = {
      {{161, 331}, 1.0, 1, {0, 0}},     {{322, 662}, 1.0, 2, {0, 0}},
      {{644, 1324}, 1.0, 4, {0, 0}},    {{161, 331}, 2.0, 2, {0, 0}},
      {{483, 993}, 2.0, 6, {0, 0}},     {{322, 662}, 1.5, 3, {0, 0}},
      {{161, 331}, 1.5, 1, {40, 82}},   {{322, 662}, 1.25, 2, {40, 82}},
      {{161, 331}, 1.75, 1, {60, 124}}, {{161, 331}, 0.5, 1, {-40, -83}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.logical.width()) + " at " + std::to_string(c.ratio));
    const PixelFit fit = FitPixels(kPicture, c.logical, c.ratio);
    EXPECT_EQ(fit.factor, c.factor);
    EXPECT_EQ(fit.offset, c.offset);
  }
}

TEST(PixelFitTest, PointsAndRectanglesMapBetweenGameAndLogicalPixels) {
  const PixelFit three = FitPixels(kPicture, kPicture * 3, 1.0);
  EXPECT_EQ(three.GameAt({98.0, 5.0}), QPoint(32, 1));
  EXPECT_EQ(three.GameAt({99.0, 5.0}), QPoint(33, 1));
  EXPECT_EQ(three.GameAt({-0.5, 0.0}), QPoint(-1, 0)) << "left of the picture, never pixel 0";
  EXPECT_EQ(three.LogicalRect({5, 306, 151, 19}), QRect(15, 918, 453, 57));
  EXPECT_EQ(three.GameRect({15, 918, 453, 57}), QRect(5, 306, 151, 19));
  EXPECT_EQ(three.GameRect({16, 919, 1, 1}), QRect(5, 306, 1, 1));

  // 1.25 device pixels to the logical one: blocks of 2 device pixels after a margin of 40.
  const PixelFit odd = FitPixels(kPicture, kPicture * 2, 1.25);
  EXPECT_EQ(odd.GameAt({32.0, 65.6}), QPoint(0, 0));
  EXPECT_EQ(odd.GameAt({31.9, 65.6}), QPoint(-1, 0));
  EXPECT_EQ(odd.GameAt({33.6, 65.6}), QPoint(1, 0));
  for (const QRect& game : {QRect(0, 0, 1, 1), QRect(5, 306, 151, 19), QRect(160, 330, 1, 1)}) {
    const QRect logical = odd.LogicalRect(game);
    EXPECT_TRUE(odd.GameRect(logical).contains(game));
    EXPECT_TRUE(QRectF(logical).contains(odd.LogicalAt(game.topLeft())));
  }
}

class ScaleTest : public WindowTest {
 protected:
  // Device pixels of an image of the view that differ from the game's picture enlarged by the
  // fit's factor, with black around it; the first of them is described in `first`.
  int Mismatches(const QImage& shown, const PixelFit& fit, std::string* first) {
    const QImage picture = window->ClientPicture();
    int bad = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const int dx = x - fit.offset.x(), dy = y - fit.offset.y();
        const bool inside = dx >= 0 && dy >= 0 && dx < 161 * fit.factor && dy < 331 * fit.factor;
        const QRgb want = inside ? picture.pixel(dx / fit.factor, dy / fit.factor) : qRgb(0, 0, 0);
        if ((shown.pixel(x, y) & 0xFFFFFFu) == (want & 0xFFFFFFu)) continue;
        if (bad++ == 0) *first = "at " + std::to_string(x) + "," + std::to_string(y);
      }
    return bad;
  }

  // The view in the middle of a game, so that every panel has something of its own to show.
  void PlayAWhile() {
    window->Command(MenuItem::STARTG);
    Advance(1500);
  }

  QPoint Enlarged(int panel, int x, int y, int scale) {
    return At(panel, x, y) * scale + QPoint(scale / 2, scale / 2);
  }
  void MoveTo(QPoint logical) { QTest::mouseMove(&window->view(), logical); }
};

TEST_F(ScaleTest, EachGamePixelIsAnExactBlockAndTheWindowGrowsWithIt) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    Open();
    window->SetScale(scale);
    PlayAWhile();
    const int menu = window->menuBar()->height();
    EXPECT_EQ(window->view().geometry(), QRect(QPoint(0, menu), kPicture * scale));
    EXPECT_EQ(window->size(), QSize(161 * scale, menu + 331 * scale));
    EXPECT_EQ(window->ClientPicture().size(), kPicture);

    const QImage shown = window->view().grab().toImage();
    ASSERT_EQ(shown.size(), kPicture * scale);
    std::string first;
    EXPECT_EQ(Mismatches(shown, FitPixels(kPicture, kPicture * scale, 1.0), &first), 0) << first;
  }
}

TEST_F(ScaleTest, FractionalDevicePixelsGetTheLargestWholeBlocksCentredOnBlack) {
  Open();
  PlayAWhile();
  for (int scale : {1, 2}) {
    window->SetScale(scale);
    for (qreal ratio : {1.25, 1.5, 1.75, 2.0}) {
      SCOPED_TRACE("scale " + std::to_string(scale) + " ratio " + std::to_string(ratio));
      const QSize logical = kPicture * scale;
      QImage shown(logical * ratio, QImage::Format_RGB32);
      shown.fill(qRgb(1, 2, 3));
      shown.setDevicePixelRatio(ratio);
      window->view().render(&shown);
      const PixelFit fit = FitPixels(kPicture, logical, ratio);
      EXPECT_EQ(fit.factor, static_cast<int>(scale * ratio));
      std::string first;
      EXPECT_EQ(Mismatches(shown, fit, &first), 0) << first;
    }
  }
}

TEST_F(ScaleTest, ClickAtTheEnlargedStartButtonStartsAGame) {
  Open();
  window->SetScale(2);
  const auto click = [this](QPoint p) {
    QTest::mouseClick(&window->view(), Qt::LeftButton, {}, p);
  };
  click(At(4, 70));  // where the button stands at scale 1: the well at scale 2
  EXPECT_EQ(game().GameOver, 1);
  click(Enlarged(4, 70, 5, 2));
  EXPECT_EQ(game().GameOver, 0);
  EXPECT_EQ(game().InPlay, 1);
}

TEST_F(ScaleTest, ZoneBoundaryOfTheControlBarIsExactAtScaleThree) {
  Open();
  window->SetScale(3);
  MoveTo({0, 0});  // off every panel, so that the first move counts
  const QString quit = QString::fromUtf8("Morvandelsik の終了");
  const QString start = QString::fromUtf8("ｽﾀｰﾄ");
  const int lastOfQuit = (5 + 32) * 3 + 2;  // the last device pixel of x 32
  const int y = (306 + 5) * 3;
  struct Case {
    int x;
    const QString& tip;
  };
  for (const Case& c : {Case{lastOfQuit, quit}, Case{lastOfQuit + 1, start}, Case{lastOfQuit, quit},
                        Case{(5 + 117) * 3 + 2, start}}) {
    SCOPED_TRACE("x " + std::to_string(c.x));
    MoveTo({c.x, y});
    EXPECT_EQ(window->view().PanelToolTip(4), c.tip);
  }

  const QPoint over(lastOfQuit + 1, y);
  QHelpEvent help(QEvent::ToolTip, over, window->view().mapToGlobal(over));
  QApplication::sendEvent(&window->view(), &help);
  EXPECT_EQ(QToolTip::text(), start);
}

TEST_F(ScaleTest, ScaleFromTheFileOrChosenAndRememberedInItsOwnSection) {
  const QByteArray defaults = "[STATUS]\nSE=1\n[RECORD]\nHISCORE=0\n";
  struct Case {
    QByteArray file;  // empty: no file
    int chosen;       // 0: none given
    int scale;
    QByteArray written;
  };
  const Case cases[] = {
      {"", 0, 1, defaults},
      {"", 2, 2, defaults + "[VIEW]\nSCALE=2\n"},
      {"[VIEW]\nSCALE=3\n", 0, 3, "[VIEW]\nSCALE=3\n" + defaults},
      {"[VIEW]\nSCALE=3\n", 2, 2, "[VIEW]\nSCALE=2\n" + defaults},
      {"[STATUS]\nSE=0\n[RECORD]\nHISCORE=500\n", 4, 4,
       "[STATUS]\nSE=0\n[RECORD]\nHISCORE=500\n[VIEW]\nSCALE=4\n"},
      // A value the program cannot use gives scale 1 and is left as it stands.
      {"[VIEW]\nSCALE=0\n", 0, 1, "[VIEW]\nSCALE=0\n" + defaults},
      {"[VIEW]\nSCALE=5\n", 0, 1, "[VIEW]\nSCALE=5\n" + defaults},
      {"[VIEW]\nSCALE=x\n", 0, 1, "[VIEW]\nSCALE=x\n" + defaults},
      {"[VIEW]\nSCALE=10\n", 0, 1, "[VIEW]\nSCALE=10\n" + defaults},
      {"[VIEW]\nSCALE=9\n", 3, 3, "[VIEW]\nSCALE=3\n" + defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString() + " chosen " + std::to_string(c.chosen));
    QFile::remove(AppIni());
    if (!c.file.isEmpty()) WriteAll(AppIni(), c.file);
    Open();
    if (c.chosen) window->SetScale(c.chosen);
    EXPECT_EQ(window->view().Scale(), c.scale);
    EXPECT_EQ(window->view().size(), kPicture * c.scale);
    window->close();
    EXPECT_EQ(ReadAll(AppIni()), c.written);
  }
}

// The test screens: a large one on the left, one of 1280 x 960 on its right.
const QRect kLarge(0, 0, 1600, 1500);
const QRect kSmall(1600, 0, 1280, 960);

TEST_F(ScaleTest, ScaleLargerThanTheScreenGivesTheLargestThatFitsAndIsRemembered) {
  WriteAll(AppIni(), "[VIEW]\nLEFT=1700\nTOP=40\n");  // on the small screen
  Open();
  testing::internal::CaptureStderr();
  window->SetScale(3);
  const std::string note = testing::internal::GetCapturedStderr();
  EXPECT_NE(note.find("morvandelsik: scale 3 does not fit the screen, using 2\n"),
            std::string::npos)
      << note;
  EXPECT_EQ(window->view().Scale(), 2);
  EXPECT_TRUE(kSmall.contains(window->frameGeometry())) << window->frameGeometry().y();
  window->close();
  EXPECT_TRUE(ReadAll(AppIni()).startsWith("[VIEW]\nLEFT=1700\nTOP=40\nSCALE=2\n[STATUS]\n"));

  // The file's scale is fitted too, and left as it stands: the player did not choose again.
  WriteAll(AppIni(), "[VIEW]\nSCALE=4\nLEFT=1700\nTOP=40\n");
  Open();
  EXPECT_EQ(window->view().Scale(), 2);
  window->close();
  EXPECT_TRUE(ReadAll(AppIni()).startsWith("[VIEW]\nSCALE=4\n"));

  QFile::remove(AppIni());
  Open();
  window->SetScale(4);
  EXPECT_EQ(window->view().Scale(), 4) << "the large screen holds the largest scale";
  EXPECT_TRUE(kLarge.contains(window->frameGeometry()));
}

TEST_F(ScaleTest, ControlKeysRescaleTheRunningWindowInWholePixels) {
  Open();
  PlayAWhile();
  window->ShowBestGames();
  const qreal own = window->menuBar()->font().pointSizeF();
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int scale;
  };
  const Step steps[] = {{Qt::Key_Plus, ctrl, 2},
                        {Qt::Key_Plus, ctrl | Qt::ShiftModifier, 3},  // + over = on the key
                        {Qt::Key_Minus, ctrl | Qt::KeypadModifier, 2},
                        {Qt::Key_0, ctrl, 1},
                        {Qt::Key_Minus, ctrl, 1},
                        {Qt::Key_Equal, ctrl, 2},
                        {Qt::Key_Plus, Qt::AltModifier, 2}};
  for (const Step& step : steps) {
    SCOPED_TRACE(QKeySequence(step.key | step.mods).toString().toStdString());
    QTest::keyClick(window.get(), step.key, step.mods);
    EXPECT_EQ(window->view().Scale(), step.scale);
    EXPECT_TRUE(kLarge.contains(window->frameGeometry()));
    std::string first;
    const QImage shown = window->view().grab().toImage();
    EXPECT_EQ(Mismatches(shown, FitPixels(kPicture, kPicture * step.scale, 1.0), &first), 0)
        << first;
    // The menus and the windows beside the game take the scale too, and stay clear of it.
    EXPECT_DOUBLE_EQ(window->menuBar()->font().pointSizeF(), own * step.scale);
    EXPECT_DOUBLE_EQ(window->gameMenu()->font().pointSizeF(), own * step.scale);
    EXPECT_DOUBLE_EQ(window->BestGamesBox()->font().pointSizeF(), own * step.scale);
    EXPECT_FALSE(window->BestGamesBox()->frameGeometry().intersects(window->frameGeometry()));
  }
  EXPECT_EQ(game().InPlay, 1) << "the game goes on";
  window->close();
  EXPECT_TRUE(ReadAll(AppIni()).endsWith("[VIEW]\nSCALE=2\n"));
}

// A first start, with no scale chosen yet, is as large as half the screen's height allows; it is
// not remembered, and a scale the player chose stays.
TEST_F(ScaleTest, AFirstStartTakesAtMostHalfTheScreensHeight) {
  Open();
  window->ScaleForFirstStart();
  EXPECT_EQ(window->view().Scale(), 2);
  EXPECT_LE(window->frameGeometry().height(), kLarge.height() / 2);
  window->close();
  EXPECT_FALSE(ReadAll(AppIni()).contains("SCALE"));

  WriteAll(AppIni(), "[VIEW]\nSCALE=1\n");
  Open();
  window->ScaleForFirstStart();
  EXPECT_EQ(window->view().Scale(), 1);
}

// The program itself: a wrong scale is refused before any window system is needed.
TEST(ScaleProgramTest, WrongScaleOnTheCommandLineEndsWithTheUsageStatus) {
  QTemporaryDir folder;
  const QString program = folder.filePath("morvandelsik");
  ASSERT_TRUE(QFile::copy(QStringLiteral(MORVANDELSIK_BINARY), program));
  for (const char* value : {"0", "5", "x"}) {
    SCOPED_TRACE(value);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(display);
    run.setProcessEnvironment(env);
    run.start(program, {"--scale", value});
    ASSERT_TRUE(run.waitForFinished(kPatienceMs));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), kStatusUsage);
    EXPECT_EQ(run.readAllStandardError(),
              QByteArray("morvandelsik: --scale takes a whole number from 1 to 4, not \"") + value +
                  "\" (morvandelsik --help lists the options)\n");
  }
  EXPECT_FALSE(QFile::exists(folder.filePath("Morvandelsik.ini")));

  // The screenshot stays the game's own picture, whatever the scale.
  QProcess shot;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  shot.setProcessEnvironment(env);
  shot.start(program, {"--scale", "3", "--screenshot", folder.filePath("start.png")});
  ASSERT_TRUE(shot.waitForFinished(kPatienceMs));
  EXPECT_EQ(shot.exitCode(), 0);
  EXPECT_EQ(QImage(folder.filePath("start.png")).size(), kPicture);
  EXPECT_FALSE(QFile::exists(folder.filePath("Morvandelsik.ini")));
}

}  // namespace
}  // namespace mv::test
