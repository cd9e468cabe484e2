// The store of one machine: one SQLite file, in write-ahead-log mode so that reads never wait for
// a write, and every commit flushed to the disk before it returns.
#include <sqlite3.h>

#include <mutex>

#include "server/connection_pool.h"

#include "server/store_sql.h"

namespace mv::server {

namespace {

// Readers besides the one writer: enough for the reads of a busy machine, each its own connection.
constexpr std::size_t kReaders = 4;

class Connection : public SqlTransaction {
 public:
  Connection(const std::filesystem::path& file, bool writer) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK)
      Fail("cannot open " + file.string());
    sqlite3_busy_timeout(db_, 10000);
    // A commit is on the disk when it returns, so an acknowledged game survives a crash.
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
    if (writer) Exec(Schema("id INTEGER PRIMARY KEY").c_str());
  }
  ~Connection() override {
    for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Exec(const char* text) {
    if (sqlite3_exec(db_, text, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(text);
  }

  std::vector<SqlRow> Run(Statement statement, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* s = Prepared(statement);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    for (std::size_t i = 0; i < params.size(); ++i) Bind(s, i, params[i]);
    std::vector<SqlRow> rows;
    int step;
    while ((step = sqlite3_step(s)) == SQLITE_ROW) {
      SqlRow& row = rows.emplace_back();
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        row.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, c)));
      }
    }
    if (step != SQLITE_DONE) Fail(kStatementText[static_cast<std::size_t>(statement)]);
    sqlite3_reset(s);
    return rows;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    throw StoreError("SQLite: " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
  }

  sqlite3_stmt* Prepared(Statement statement) {
    const auto n = static_cast<std::size_t>(statement);
    if (!statements_[n] &&
        sqlite3_prepare_v3(db_, kStatementText[n], -1, SQLITE_PREPARE_PERSISTENT, &statements_[n],
                           nullptr) != SQLITE_OK)
      Fail(kStatementText[n]);
    return statements_[n];
  }

  // Parameters are numbered as they are written ($1, $2, ...), whatever order they appear in.
  void Bind(sqlite3_stmt* s, std::size_t i, const SqlValue& value) {
    const int index = sqlite3_bind_parameter_index(s, ("$" + std::to_string(i + 1)).c_str());
    if (index == 0) return;
    const int bound =
        std::holds_alternative<std::int64_t>(value)
            ? sqlite3_bind_int64(s, index, std::get<std::int64_t>(value))
            : sqlite3_bind_text(s, index, std::get<std::string>(value).data(),
                                static_cast<int>(std::get<std::string>(value).size()),
                                SQLITE_TRANSIENT);
    if (bound != SQLITE_OK) Fail("a parameter");
  }

  sqlite3* db_ = nullptr;
  std::array<sqlite3_stmt*, kStatements> statements_{};
};

class SqliteStore : public SqlStore {
 public:
  explicit SqliteStore(const std::filesystem::path& file)
      : writer_(file, true),
        readers_(kReaders, [file] { return std::make_unique<Connection>(file, false); }) {}

 protected:
  void Transact(bool write, const std::function<void(SqlTransaction&)>& work) override {
    if (write) {
      std::lock_guard lock(writing_);
      InTransaction(writer_, "BEGIN IMMEDIATE", work);
      return;
    }
    // A reader that failed is as good as before: SQLite rolled its transaction back.
    readers_.With<std::bad_alloc>([&](Connection& c) { InTransaction(c, "BEGIN", work); });
  }

 private:
  static void InTransaction(Connection& c, const char* begin,
                            const std::function<void(SqlTransaction&)>& work) {
    c.Exec(begin);
    try {
      work(c);
      c.Exec("COMMIT");
    } catch (...) {
      try {
        c.Exec("ROLLBACK");
      } catch (const StoreError&) {
        // SQLite rolled back itself.
      }
      throw;
    }
  }

  std::mutex writing_;
  Connection writer_;
  ConnectionPool<Connection> readers_;
};

}  // namespace

std::unique_ptr<Store> OpenSqlite(const std::filesystem::path& file) {
  return std::make_unique<SqliteStore>(file);
}

}  // namespace mv::server
