// The statements both stores run, and the logic of the tables over them: the same text for SQLite
// and PostgreSQL, whose numbered parameters ($1, $2, ...) each understands. Only the tables'
// definitions and the connections differ.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "server/store.h"

namespace mv::server {

enum class Statement { Insert, Find, RankAll, RankDay, BoardAll, BoardDay, Recording };
constexpr std::size_t kStatements = 7;

// Ties go to the earlier entry, so that a rank never changes for a later equal score.
inline constexpr std::array<const char*, kStatements> kStatementText = {
    "INSERT INTO games (digest, name, board, day, score, power_peak, length_ms, recording) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (digest) DO NOTHING RETURNING id",
    "SELECT id, name, board, day, score, power_peak, length_ms FROM games WHERE digest = $1",
    "SELECT COUNT(*) + 1 FROM games WHERE board = $1 AND (score > $2 OR (score = $2 AND id < $3))",
    "SELECT COUNT(*) + 1 FROM games WHERE board = $1 AND day = $2 AND "
    "(score > $3 OR (score = $3 AND id < $4))",
    "SELECT id, name, score, power_peak, length_ms, day FROM games WHERE board = $1 "
    "ORDER BY score DESC, id ASC LIMIT 100",
    "SELECT id, name, score, power_peak, length_ms, day FROM games WHERE board = $1 AND day = $2 "
    "ORDER BY score DESC, id ASC LIMIT 100",
    "SELECT recording FROM games WHERE id = $1",
};

// The table and its indexes, given the id column, which each store numbers its own way.
std::string Schema(const char* idColumn);

using SqlValue = std::variant<std::int64_t, std::string>;
// Every column as text, as both stores can give it.
using SqlRow = std::vector<std::string>;

// One transaction on one connection.
class SqlTransaction {
 public:
  virtual ~SqlTransaction() = default;
  virtual std::vector<SqlRow> Run(Statement statement, const std::vector<SqlValue>& params) = 0;
};

// The tables' logic, the same on both stores.
class SqlStore : public Store {
 public:
  std::optional<Entry> Find(const std::string& digest) override;
  Stored Add(const NewEntry& entry) override;
  std::vector<Entry> Board(const std::string& board, const std::string& day) override;
  std::optional<std::string> Recording(std::int64_t id) override;

 protected:
  // Runs the work in a transaction, committed when it returns (durably, when it writes); a
  // failure throws StoreError and rolls it back.
  virtual void Transact(bool write, const std::function<void(SqlTransaction&)>& work) = 0;

 private:
  static std::optional<Entry> Found(SqlTransaction& t, const std::string& digest);
  static std::int64_t Rank(SqlTransaction& t, const std::string& board, const Entry& entry);
};

}  // namespace mv::server
