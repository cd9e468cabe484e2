#include "shell/online/online_room.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>
#include <utility>

#include "game/replay_file.h"
#include "shell/files/atomic_save.h"
#include "shell/files/shell_options.h"
#include "shell/side_windows/best_games_window.h"
#include "shell/replay/replay_runner.h"
#include "shell/window/main_window.h"

namespace mv {

namespace {

// A kept game's file: its table's word, the day and the moment it was kept (ms since 1970).
const char* const kDailyWord = "today";
const char* const kAllWord = "best";

qint64 KeptAt(const QString& file) {
  return file.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toLongLong();
}

MainWindow* WatchWindow() {
  ShellOptions options = ShellOptions::ForProgram();
  options.settingsOut = QString();
  options.soundFolders.clear();
  return new MainWindow(options);
}

QString TodayUtc() {
  return QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
}

}  // namespace

void GoOnline(MainWindow& window) {
  window.MakeOnlineWith([&window](const QString& address) {
    const QDir keep =
        QFileInfo(window.IniPath()).absoluteDir().filePath(QStringLiteral("online"));
    auto room = std::make_unique<OnlineRoom>(
        window, address, keep, QString::fromStdString(window.Options().name.value_or("")));
    room->onName = [&window](const QString& name) { window.KeepName(name); };
    QObject::connect(&window, &MainWindow::BestGamesShown, room.get(), &OnlineRoom::Attach);
    if (QWidget* box = window.BestGamesBox()) room->Attach(box);
    return room;
  });
}

OnlineRoom::OnlineRoom(MainWindow& window, const QString& address, QDir keepDir, QString name)
    : window_(window),
      address_(address),
      client_(address, this),
      keepDir_(std::move(keepDir)),
      name_(std::move(name)) {
  Session& session = window_.session();
  session.onGameRecorded = [this](const Replay& replay, int rank) { GameRecorded(replay, rank); };
  session.RecordEveryGame([] { return QRandomGenerator::global()->generate(); });
  // Start comes back at the end of a game's last pass: today's game starts after that pass.
  connect(&window_, &MainWindow::MenuSynced, this, [this](MenuItem item) {
    if (item == MenuItem::STARTG && dayDue_)
      QTimer::singleShot(0, this, &OnlineRoom::StartTodayWhenIdle);
  });
}

// The game in play, unfinished, is recorded no more, and the run's own blocks come back.
OnlineRoom::~OnlineRoom() {
  Session& session = window_.session();
  session.RecordEveryGame(nullptr);
  session.DropOneGame();
  session.onGameRecorded = nullptr;
  delete askToEnd_;
  delete tables_;
  delete runner_;
  delete watched_;
}

void OnlineRoom::Attach(QWidget* box) {
  if (tables_) return;
  tables_ = new OnlineTables(box);
  if (auto* layout = qobject_cast<QVBoxLayout*>(box->layout())) layout->insertWidget(1, tables_);
  connect(tables_, &OnlineTables::PlayToday, this, &OnlineRoom::PlayToday);
  connect(tables_, &OnlineTables::BoardChosen, this, &OnlineRoom::Fill);
  connect(tables_, &OnlineTables::Submit, this, &OnlineRoom::Submit);
  connect(tables_, &OnlineTables::Watch, this, &OnlineRoom::Watch);
  OfferKept();
  Fill();
}

void OnlineRoom::Fail(const QString& error) {
  if (failing_ || !tables_) return;
  failing_ = true;
  tables_->Say(error);
}

void OnlineRoom::Fill() {
  if (!tables_) return;
  const bool today = tables_->Shown() == OnlineTables::kToday;
  const auto show = [this, today](const std::vector<OnlineEntry>& entries, const QString& error) {
    if (!tables_ || (tables_->Shown() == OnlineTables::kToday) != today) return;
    if (!error.isEmpty()) {
      Fail(error);
      return;
    }
    failing_ = false;
    tables_->Fill(entries, own_);
  };
  if (!today) {
    client_.Board({}, show);
    return;
  }
  client_.Daily([this, show](const DailyGame& day, const QString& error) {
    if (!error.isEmpty()) {
      Fail(error);
      return;
    }
    date_ = day.date;
    client_.Board(date_, show);
  });
}

void OnlineRoom::PlayToday() {
  if (BetweenGames(window_.session().View().phase))
    AskForToday();
  else
    AskToEndTheGame();
}

// The game in play ends as Stop ends it, its score taken as any stopped game's, and today's game
// follows its end. The question holds nothing: the game goes on until the player answers.
void OnlineRoom::AskToEndTheGame() {
  if (askToEnd_) return;
  auto* box = new QMessageBox(QMessageBox::Question, QApplication::applicationName(),
                              tr("End the game in play and start today's game?"),
                              QMessageBox::NoButton, tables_ ? tables_->window() : nullptr);
  QPushButton* end = box->addButton(tr("&End it and play today's game"), QMessageBox::AcceptRole);
  box->setDefaultButton(box->addButton(tr("&Keep playing"), QMessageBox::RejectRole));
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QMessageBox::finished, this, [this, box, end] {
    if (box->clickedButton() != end) return;
    Session& session = window_.session();
    if (session.MenuEnabled(MenuItem::STOPG)) window_.Command(MenuItem::STOPG);
    AskForToday();
  });
  askToEnd_ = box;
  box->open();
}

void OnlineRoom::AskForToday() {
  if (tables_) tables_->Say(tr("Asking for today's game…"));
  client_.Daily([this](const DailyGame& day, const QString& error) {
    if (!error.isEmpty()) {
      Fail(error);
      return;
    }
    failing_ = false;
    if (tables_) tables_->Say({});
    day_ = day;
    dayDue_ = true;
    StartTodayWhenIdle();
  });
}

// Today's game is a normal game on the day's blocks, which the session records on its own beside
// any recording of the run. It waits through the end of the game stopped for it, but a game the
// player started meanwhile goes on: today's game is then theirs to start again.
void OnlineRoom::StartTodayWhenIdle() {
  Session& session = window_.session();
  const GamePhase phase = session.View().phase;
  if (!dayDue_ || phase == GamePhase::Ending) return;
  dayDue_ = false;
  if (!BetweenGames(phase)) return;
  session.RecordOneGame(day_.seed);
  today_ = true;
  window_.Command(MenuItem::STARTG);
  window_.activateWindow();
  window_.setFocus();
}

bool OnlineRoom::PlayingToday() const {
  return today_ && window_.session().RecordingOneGame();
}

void OnlineRoom::GameRecorded(const Replay& replay, int rank) {
  const bool daily = std::exchange(today_, false);
  if (!daily && rank < 0) return;
  Keep(daily, QByteArray::fromStdString(FormatReplay(replay)), window_.session().View().score);
  window_.ShowBestGames();
  OfferKept();
  if (tables_) tables_->NameEdit()->setFocus();
}

std::vector<OnlineRoom::Kept> OnlineRoom::KeptGames() const {
  std::vector<Kept> kept;
  const QStringList files =
      keepDir_.entryList({QStringLiteral("%1-*.json").arg(kDailyWord),
                          QStringLiteral("%1-*.json").arg(kAllWord)},
                         QDir::Files);
  for (const QString& name : files) {
    QFile file(keepDir_.filePath(name));
    if (file.size() > OnlineClient::kMaxAnswer || !file.open(QIODevice::ReadOnly)) continue;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    Kept k{file.fileName(), name.startsWith(kDailyWord), o["date"].toString(),
           o["token"].toString(), o["recording"].toString().toUtf8(), o["score"].toInteger()};
    // A game of another day is no longer taken: it goes.
    if (k.date != TodayUtc() || k.recording.isEmpty()) {
      QFile::remove(k.file);
      continue;
    }
    kept.push_back(std::move(k));
  }
  std::sort(kept.begin(), kept.end(),
            [](const Kept& a, const Kept& b) { return KeptAt(a.file) < KeptAt(b.file); });
  return kept;
}

// A game of the ten best is of the day it ended, as the table of all time dates it.
void OnlineRoom::Keep(bool daily, const QByteArray& recording, qint64 score) {
  std::vector<Kept> kept = KeptGames();
  for (std::size_t i = 0; i + kMaxKept <= kept.size(); ++i) QFile::remove(kept[i].file);
  if (!keepDir_.mkpath(QStringLiteral("."))) return;
  const QString date = daily ? day_.date : TodayUtc();
  QJsonObject o{{"date", date}, {"recording", QString::fromUtf8(recording)}, {"score", score}};
  if (daily) o["token"] = day_.token;
  const QString name = QStringLiteral("%1-%2-%3.json")
                           .arg(daily ? kDailyWord : kAllWord)
                           .arg(date)
                           .arg(QDateTime::currentMSecsSinceEpoch());
  SaveAtomically(keepDir_.filePath(name), QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void OnlineRoom::OfferKept() {
  if (!tables_) return;
  const std::vector<Kept> kept = KeptGames();
  if (kept.empty()) {
    tables_->Withdraw();
    return;
  }
  const Kept& last = kept.back();
  QString what = last.daily ? tr("Today's game scored %1. Submit it to today's table?")
                                  .arg(last.score)
                            : tr("Your game of %1 points is among your ten best. Submit it to "
                                 "the table of all time?")
                                  .arg(last.score);
  if (kept.size() > 1) what += QLatin1Char(' ') + tr("Games waiting: %1.").arg(kept.size());
  tables_->Offer(what, name_);
}

void OnlineRoom::Submit(const QString& name) {
  std::vector<Kept> kept = KeptGames();
  if (kept.empty() || !tables_) return;
  if (name.isEmpty()) {
    tables_->Say(tr("Type a name of 1 to 20 characters."));
    return;
  }
  name_ = name;
  if (onName) onName(name);
  const Kept game = kept.back();
  tables_->Busy(true);
  tables_->Say(tr("Sending…"));
  const QString board = game.daily ? QStringLiteral("daily") : QStringLiteral("all");
  client_.Submit(name, board, game.daily ? game.token : QString(), game.recording,
                 [this, game](const Submitted& entry, const QString& error) {
                   if (!tables_) return;
                   tables_->Busy(false);
                   if (!error.isEmpty()) {
                     tables_->Say(error);
                     return;
                   }
                   QFile::remove(game.file);
                   own_ = entry.id;
                   tables_->Say(game.daily
                                    ? tr("Your game is number %1 of today.").arg(entry.rank)
                                    : tr("Your game is number %1 of all time.").arg(entry.rank));
                   OfferKept();
                   const int shown = game.daily ? OnlineTables::kToday : OnlineTables::kAllTime;
                   // Switching fills the table; the same table is filled again.
                   if (tables_->Switch()->currentIndex() == shown)
                     Fill();
                   else
                     tables_->Switch()->setCurrentIndex(shown);
                 });
}

void OnlineRoom::Watch(qint64 id) {
  tables_->Say(tr("Fetching the game…"));
  client_.Recording(id, [this](const QByteArray& text, const QString& error) {
    if (!error.isEmpty()) {
      Fail(error);
      emit WatchEnded(2);
      return;
    }
    if (tables_) tables_->Say({});
    ShowRecording(text);
  });
}

// The game plays in a window of its own, as --play plays it: the player's keys stay away from it,
// nothing it does is written, and the player's own game goes on beside it.
void OnlineRoom::ShowRecording(const QByteArray& text) {
  std::istringstream in(text.toStdString());
  ReplayError error;
  std::optional<Replay> replay = ParseReplay(in, error);
  if (!replay) {
    if (tables_) tables_->Say(tr("The game cannot be played: line %1: %2")
                                  .arg(error.line)
                                  .arg(QString::fromStdString(error.message)));
    emit WatchEnded(2);
    return;
  }
  // The recording's last line closes its window; watched, the game's end stays in sight until the
  // player closes it.
  if (!replay->events.empty() && replay->events.back().kind == ReplayEvent::Kind::End)
    replay->events.pop_back();
  delete runner_;
  delete watched_;
  auto* window = makeWatchWindow ? makeWatchWindow() : WatchWindow();
  window->setAttribute(Qt::WA_DeleteOnClose);
  watched_ = window;
  auto* runner = new ReplayRunner(*window, std::move(*replay), QString());
  runner_ = runner;
  connect(runner, &ReplayRunner::Finished, this, [this, runner](int status) {
    runner->deleteLater();
    emit WatchEnded(status);
  });
  window->show();
  runner->StartRealTime();
}

}  // namespace mv
