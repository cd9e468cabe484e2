// The desktop's language: with the Japanese translation the texts the program added are Japanese,
// while the original window's captions read the same in every language.
#include <QHeaderView>
#include <QMenuBar>
#include <QProcess>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <map>

#include "app/text_width.h"
#include "shell/side_windows/best_games_window.h"
#include "shell/side_windows/help_window.h"
#include "shell/window_fixture.h"

namespace mv::test {
namespace {

// One parameter of the window test: the locale to load a translation for, and the texts expected
// for it in the help window's title, in its body, and in the first column header of the best games
// table.
struct Language {
  const char* name;
  QLocale locale;
  const char* helpTitle;
  const char* helpSection;
  const char* firstHeader;
};

class TranslationsTest : public WindowTest, public ::testing::WithParamInterface<Language> {
 protected:
  // The translator is installed before Open(), so the window is built with it. When no file for
  // the locale is found under :/i18n, load() fails and nothing is installed, which is why French
  // expects the English texts.
  void SetUp() override {
    // Only the Japanese translation is shipped: any other language keeps the English sources.
    if (translator_.load(GetParam().locale, "morvandelsik", "_", ":/i18n"))
      QCoreApplication::installTranslator(&translator_);
    Open();
  }
  // Removing it again means the next parameter starts with no translator installed.
  void TearDown() override { QCoreApplication::removeTranslator(&translator_); }

  // Flattens the menu bar in order: each top-level menu's text, then the texts of its actions.
  // Separators give the empty strings seen in the expected list.
  QStringList Captions() const {
    QStringList captions;
    for (QAction* top : window->menuBar()->actions()) {
      captions << top->text();
      for (QAction* a : top->menu()->actions()) captions << a->text();
    }
    return captions;
  }

  QTranslator translator_;
};

TEST_P(TranslationsTest, AddedTextsFollowTheLanguageAndTheCaptionsStay) {
  const Language& language = GetParam();
  // This list is the same for every parameter, so a caption that followed the language would fail
  // the English and French cases.
  EXPECT_EQ(Captions(), QStringList({"ｹﾞｰﾑ(&G)", "ｽﾀｰﾄ(&S)", "ﾎﾟｰｽﾞ(&P)", "ｹﾞｰﾑ中止(&Q)", "",
                                     "Morvandelsik の終了(&X)", "ｵﾌﾟｼｮﾝ(&O)", "効果音(&S)", "",
                                     "ﾊﾞｰｼﾞｮﾝ情報(&A)"}));

  // F1 opens the help window, which Help() then returns.
  QTest::keyClick(window.get(), Qt::Key_F1);
  HelpWindow* help = window->Help();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), QString::fromUtf8(language.helpTitle));
  EXPECT_TRUE(help->findChild<QTextBrowser*>()->toPlainText().contains(
      QString::fromUtf8(language.helpSection)));

  window->ShowBestGames();
  ASSERT_NE(window->BestGamesBox(), nullptr);
  EXPECT_EQ(window->BestGamesBox()->Table()->horizontalHeaderItem(0)->text(),
            QString::fromUtf8(language.firstHeader));
}

// The name generator takes Language::name, so each instance is named after its language.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationsTest,
    ::testing::Values(Language{"English", QLocale(QLocale::English), "How to play Morvandelsik",
                               "The goal", "Rank"},
                      Language{"Japanese", QLocale(QLocale::Japanese, QLocale::Japan),
                               "Morvandelsik の遊び方", "目的", "順位"},
                      Language{"French", QLocale(QLocale::French), "How to play Morvandelsik",
                               "The goal", "Rank"}),
    [](const auto& info) { return std::string(info.param.name); });

// The command line is answered before the application object exists, in the desktop's language too,
// and so are the messages the program prints.
TEST(CommandLineLanguage, HelpAndMistakesFollowTheDesktop) {
  struct Case {
    const char* language;
    QStringList arguments;
    const char* expected;
  };
  // An empty language leaves LANGUAGE unset, so the English text is expected.
  const Case cases[] = {
      {"ja", {"--help"}, "\n  ←、→            カーソルを動かす\n"},
      {"ja", {"--help"}, "終了ステータス"},
      {"ja", {"--fast"}, "--fast と --out は --play と一緒に使います"},
      {"ja", {"--help"}, "リプレイファイルを再生して終了します。"},
      {"ja",
       {"--play", "/nonexistent", "--fast"},
       "リプレイ「/nonexistent」を読めません: ファイルがありません"},
      {"", {"--help"}, "\n  Left, Right     move the cursor\n"},
      {"", {"--fast"}, "--fast and --out go with --play"},
      {"",
       {"--play", "/nonexistent", "--fast"},
       "cannot read the replay \"/nonexistent\": no such file"},
  };
  for (const Case& c : cases) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES are cleared and LANG is fixed to C.UTF-8, so only the
    // case's LANGUAGE chooses the language of the output.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
    env.insert("LANG", "C.UTF-8");
    if (*c.language) env.insert("LANGUAGE", c.language);
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(MORVANDELSIK_BINARY), c.arguments);
    ASSERT_TRUE(run.waitForFinished(60000));
    // Both streams are joined, so the expected text is found whichever one the program wrote it
    // to.
    const QString out = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    EXPECT_TRUE(out.contains(QString::fromUtf8(c.expected))) << c.expected << "\n"
                                                             << out.toStdString();
  }
}

// The C locale is the untranslated texts whatever LANGUAGE lists, as gettext has it; and the help
// in Japanese fits a terminal of 80 columns, its wide characters taking two each.
TEST(CommandLineLanguage, TheCLocaleIsEnglishAndJapaneseFitsTheColumns) {
  struct Case {
    std::map<QString, QString> environment;
    bool english;
  };
  // Per the first three cases, a C locale from LC_ALL or LANG gives English even with LANGUAGE=ja
  // or LANG=ja_JP.UTF-8. Per the last two, Japanese is expected with either ja_JP.UTF-8 or
  // C.UTF-8.
  const Case cases[] = {
      {{{"LC_ALL", "C"}, {"LANGUAGE", "ja"}}, true},
      {{{"LANG", "C"}}, true},
      {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, true},
      {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ja"}}, false},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ja"}}, false},
  };
  for (const Case& c : cases) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANG is removed too, so the case's map is the whole of the locale environment.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    for (const auto& [name, value] : c.environment) env.insert(name, value);
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(MORVANDELSIK_BINARY), {"--help"});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QByteArray out = run.readAllStandardOutput();
    const std::string shown = out.toStdString();
    // "Exit status" appears only in the English help, so it tells which language was chosen.
    EXPECT_EQ(out.contains("Exit status"), c.english) << shown;
    // Every line, English or Japanese, is measured with DisplayWidth, where a wide character
    // counts as two columns, and must fit in 80.
    for (const QByteArray& line : out.split('\n'))
      EXPECT_LE(DisplayWidth(line.toStdString()), 80) << line.toStdString();
  }
}

}  // namespace
}  // namespace mv::test
