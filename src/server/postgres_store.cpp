// The store of several machines: PostgreSQL, reached through libpqxx, with a few connections kept
// open. Any number of servers may share it: entries are told apart by their recording's digest,
// which the database keeps unique.
#include <pqxx/pqxx>

#include "server/connection_pool.h"
#include "server/store_sql.h"

namespace mv::server {

namespace {

// Made once by whichever server comes first; the others wait for it on this lock.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7240013801);";

// Connections kept open, each serving one transaction at a time.
constexpr std::size_t kConnections = 8;

std::string StatementName(Statement statement) {
  return "s" + std::to_string(static_cast<int>(statement));
}

class PostgresTransaction : public SqlTransaction {
 public:
  explicit PostgresTransaction(pqxx::work& work) : work_(work) {}

  std::vector<SqlRow> Run(Statement statement, const std::vector<SqlValue>& params) override {
    std::vector<std::string> texts;
    for (const SqlValue& v : params)
      texts.push_back(std::holds_alternative<std::int64_t>(v) ? std::to_string(std::get<std::int64_t>(v))
                                                              : std::get<std::string>(v));
    const pqxx::result result =
        work_.exec_prepared(StatementName(statement), pqxx::prepare::make_dynamic_params(texts));
    std::vector<SqlRow> rows;
    for (const auto& r : result) {
      SqlRow& row = rows.emplace_back();
      for (const auto& field : r) row.emplace_back(field.c_str(), field.size());
    }
    return rows;
  }

 private:
  pqxx::work& work_;
};

class PostgresStore : public SqlStore {
 public:
  explicit PostgresStore(const std::string& url)
      : connections_(kConnections, [url] { return Connect(url); }) {
    Transact(true, [](SqlTransaction&) {});  // the first connection makes the tables
  }

 protected:
  void Transact(bool /*write*/, const std::function<void(SqlTransaction&)>& work) override {
    try {
      connections_.With<pqxx::broken_connection>([&](pqxx::connection& c) {
        // Rolled back when it goes out of scope uncommitted; the connection serves on.
        pqxx::work w(c);
        PostgresTransaction t(w);
        work(t);
        w.commit();
      });
    } catch (const StoreError&) {
      throw;
    } catch (const std::exception& e) {
      throw StoreError(std::string("PostgreSQL: ") + e.what());
    }
  }

 private:
  static std::unique_ptr<pqxx::connection> Connect(const std::string& url) {
    try {
      auto c = std::make_unique<pqxx::connection>(url);
      pqxx::work schema(*c);
      schema.exec(kSchemaLock + Schema("id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"));
      schema.commit();
      for (std::size_t n = 0; n < kStatements; ++n)
        c->prepare(StatementName(static_cast<Statement>(n)), kStatementText[n]);
      return c;
    } catch (const std::exception& e) {
      throw StoreError(std::string("PostgreSQL: cannot connect: ") + e.what());
    }
  }

  ConnectionPool<pqxx::connection> connections_;
};

}  // namespace

std::unique_ptr<Store> OpenPostgres(const std::string& url) {
  return std::make_unique<PostgresStore>(url);
}

}  // namespace mv::server
