// The program's side of the tables online: the few requests it makes of a server, over Qt Network,
// each beside the game's loop and given up after kTimeoutMs. An answer that is not what the server
// sends (not JSON, too large, missing a field) counts as no answer; nothing a server says is ever
// joined into a path or a command, and a date or an id goes into a request's path only in the
// form the program checked.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace mv {

struct DailyGame {
  QString date;  // YYYY-MM-DD
  std::uint32_t seed = 0;
  QString token;
};

struct OnlineEntry {
  qint64 rank = 0;
  qint64 id = 0;
  QString name;
  qint64 score = 0;
  qint64 level = 0;
};

struct Submitted {
  qint64 id = 0;
  qint64 score = 0;
  qint64 rank = 0;
};

class OnlineClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTimeoutMs = 10000;
  // Far more than a table of 100 entries or the longest recording a server takes.
  static constexpr qint64 kMaxAnswer = 4 << 20;

  // `address` is one ServerAddress gave.
  OnlineClient(const QString& address, QObject* parent);

  // Each callback runs once, from the event loop: with the answer, or with `error` saying why
  // there is none.
  template <typename T>
  using Answer = std::function<void(const T& answer, const QString& error)>;

  void Daily(Answer<DailyGame> done);
  // Today's table for a date, the table of all time for an empty one.
  void Board(const QString& date, Answer<std::vector<OnlineEntry>> done);
  // `board` is "daily" (with the day's token) or "all".
  void Submit(const QString& name, const QString& board, const QString& token,
              const QByteArray& recording, Answer<Submitted> done);
  void Recording(qint64 id, Answer<QByteArray> done);

  static bool IsDate(const QString& date);

 private:
  QNetworkReply* Get(const QString& path);
  // Runs `read` on the whole body of a 2xx answer, else `failed` with what went wrong.
  void Await(QNetworkReply* reply, std::function<QString(const QByteArray&)> read,
             std::function<void(const QString&)> failed);

  QUrl base_;
  QNetworkAccessManager* network_ = nullptr;
};

}  // namespace mv
