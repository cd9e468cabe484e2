/*
 * Asks a game server for the day's game, its tables and stored recordings, and sends finished
 * games to it. Every request is built against `base_` and handed to `Await`, which caps the
 * answer's size, turns HTTP status and network errors into a message, and otherwise gives the body
 * to a request-specific reader. Each reader checks the JSON with `Object`, `Whole` and `Entry`,
 * then calls `done` with the answer. If the check fails, the reader returns text instead, which
 * reaches `done` as the error.
 */
#include "shell/online/online_client.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace mv {

namespace {

QString NoAnswer() {
  return OnlineClient::tr("The server does not answer.");
}

QString Garbled() {
  return OnlineClient::tr("The server's answer cannot be read.");
}

// Only a JSON number with no fraction and no sign passes: 3 and 3.0 pass, while 3.5, -1 and the
// string "3" fail.
bool Whole(const QJsonValue& v) {
  return v.isDouble() && v.toDouble() == static_cast<double>(v.toInteger()) && v.toInteger() >= 0;
}

std::optional<QJsonObject> Object(const QByteArray& body) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
  // An empty body, malformed JSON or a top-level array all count as unreadable.
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  return doc.object();
}

std::optional<OnlineEntry> Entry(const QJsonValue& v) {
  // A value that is not an object becomes an empty object, so each field check then fails.
  const QJsonObject o = v.toObject();
  for (const char* key : {"rank", "id", "score", "power_level"})
    if (!Whole(o[key])) return std::nullopt;
  if (!o["name"].isString()) return std::nullopt;
  return OnlineEntry{o["rank"].toInteger(), o["id"].toInteger(), o["name"].toString(),
                     o["score"].toInteger(), o["power_level"].toInteger()};
}

}  // namespace

OnlineClient::OnlineClient(const QString& address, QObject* parent)
    : QObject(parent), base_(address), network_(new QNetworkAccessManager(this)) {
  network_->setTransferTimeout(kTimeoutMs);
}

bool OnlineClient::IsDate(const QString& date) {
  // Checks only the shape (four, two and two digits); month and day are not range-checked.
  static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  return form.match(date).hasMatch();
}

QNetworkReply* OnlineClient::Get(const QString& path) {
  // Standard URL resolution: a relative path replaces the base's last segment, so the base should
  // end in a slash.
  QNetworkRequest request(base_.resolved(QUrl(path)));
  request.setTransferTimeout(kTimeoutMs);
  return network_->get(request);
}

void OnlineClient::Await(QNetworkReply* reply, std::function<QString(const QByteArray&)> read,
                         std::function<void(const QString&)> failed) {
  // An answer larger than any the server sends is broken off as it arrives.
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    // Aborting closes the reply, and `finished` still fires with an error set.
    if (received > kMaxAnswer) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [reply, read, failed] {
    // Deferred, so the reply stays usable until this handler returns.
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply broken off (a timeout, an answer too large) is closed and has nothing to read.
    const bool readable = reply->isOpen() && reply->bytesAvailable() <= kMaxAnswer;
    const QByteArray body = readable ? reply->readAll() : QByteArray();
    // Checked before `error()`, which is also set on HTTP errors, so the server's own `error` text
    // reaches the player, cut to 200 characters.
    if (status >= 400) {
      const auto refusal = Object(body);
      const QString why = refusal ? (*refusal)["error"].toString() : QString();
      failed(why.isEmpty() ? NoAnswer() : tr("The server refused: %1").arg(why.left(200)));
      return;
    }
    // With no HTTP answer the status attribute reads 0, which lands here.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
      failed(NoAnswer());
      return;
    }
    // Readers call `done` themselves on success and return an empty string; any text they return
    // goes to `failed` instead.
    const QString problem = read(body);
    if (!problem.isEmpty()) failed(problem);
  });
}

void OnlineClient::Daily(Answer<DailyGame> done) {
  Await(
      Get(QStringLiteral("api/daily")),
      [done](const QByteArray& body) {
        const auto o = Object(body);
        if (!o || !IsDate((*o)["date"].toString()) || !Whole((*o)["seed"]) ||
            (*o)["seed"].toInteger() > 0xffffffffLL || !(*o)["token"].isString())
          return Garbled();
        done(DailyGame{(*o)["date"].toString(), static_cast<std::uint32_t>((*o)["seed"].toInteger()),
                       (*o)["token"].toString()},
             {});
        return QString();
      },
      [done](const QString& error) { done({}, error); });
}

void OnlineClient::Board(const QString& date, Answer<std::vector<OnlineEntry>> done) {
  if (!date.isEmpty() && !IsDate(date)) {
    // Here `done` runs at once, before `Board` returns, and no request is made.
    done({}, Garbled());
    return;
  }
  const QString path = date.isEmpty() ? QStringLiteral("api/boards/all")
                                      : QStringLiteral("api/boards/daily/") + date;
  Await(
      Get(path),
      [done](const QByteArray& body) {
        const auto o = Object(body);
        if (!o || !(*o)["entries"].isArray()) return Garbled();
        std::vector<OnlineEntry> entries;
        for (const QJsonValue& v : (*o)["entries"].toArray()) {
          const auto entry = Entry(v);
          // A single malformed entry rejects the whole table.
          if (!entry) return Garbled();
          entries.push_back(*entry);
        }
        done(entries, {});
        return QString();
      },
      [done](const QString& error) { done({}, error); });
}

void OnlineClient::Submit(const QString& name, const QString& board, const QString& token,
                          const QByteArray& recording, Answer<Submitted> done) {
  QJsonObject o{{"name", name}, {"board", board}, {"replay", QString::fromUtf8(recording)}};
  // The recording travels as a JSON string, and the token is sent only when non-empty.
  if (!token.isEmpty()) o["token"] = token;
  QNetworkRequest request(base_.resolved(QUrl(QStringLiteral("api/games"))));
  request.setTransferTimeout(kTimeoutMs);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  Await(
      network_->post(request, QJsonDocument(o).toJson(QJsonDocument::Compact)),
      [done](const QByteArray& body) {
        const auto o = Object(body);
        if (!o || !Whole((*o)["id"]) || !Whole((*o)["rank"]) || !Whole((*o)["score"]))
          return Garbled();
        done(Submitted{(*o)["id"].toInteger(), (*o)["score"].toInteger(), (*o)["rank"].toInteger()},
             {});
        return QString();
      },
      [done](const QString& error) { done({}, error); });
}

void OnlineClient::Recording(qint64 id, Answer<QByteArray> done) {
  Await(
      Get(QStringLiteral("api/games/%1/replay").arg(id)),
      [done](const QByteArray& body) {
        // The body is passed on unparsed; only `Await`'s size cap and status checks apply.
        done(body, {});
        return QString();
      },
      [done](const QString& error) { done({}, error); });
}

}  // namespace mv
