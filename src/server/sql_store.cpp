/*
 * Implements the table logic once, over SqlTransaction, so SQLite and PostgreSQL share every query
 * and differ only in Transact and their connections. Each public method runs its statements inside
 * one Transact call, and only Add asks for a writing one. Every column comes back as text, which
 * Number and Small turn into integers. A found entry gets its rank by counting the entries ahead
 * of it, while a board numbers its rows in the order they arrive.
 */
#include "server/store_sql.h"

namespace mv::server {

namespace {

// Throws std::invalid_argument or std::out_of_range when the text is not an integer in range.
std::int64_t Number(const std::string& text) { return std::stoll(text); }
std::int32_t Small(const std::string& text) { return static_cast<std::int32_t>(std::stol(text)); }

}  // namespace

// The UNIQUE digest is what the insert's ON CONFLICT (digest) depends on; the two indexes match
// how the board and rank statements filter and sort.
std::string Schema(const char* idColumn) {
  return std::string("CREATE TABLE IF NOT EXISTS games (") + idColumn +
         ", digest TEXT NOT NULL UNIQUE, name TEXT NOT NULL, board TEXT NOT NULL,"
         " day TEXT NOT NULL, score INTEGER NOT NULL, power_peak INTEGER NOT NULL,"
         " length_ms BIGINT NOT NULL, recording TEXT NOT NULL);"
         "CREATE INDEX IF NOT EXISTS games_by_score ON games (board, score DESC, id);"
         "CREATE INDEX IF NOT EXISTS games_by_day ON games (board, day, score DESC, id);";
}

std::int64_t SqlStore::Rank(SqlTransaction& t, const std::string& board, const Entry& entry) {
  const auto rows = board == "daily"
                        ? t.Run(Statement::RankDay, {board, entry.day, std::int64_t{entry.score}, entry.id})
                        : t.Run(Statement::RankAll, {board, std::int64_t{entry.score}, entry.id});
  // Example: with scores 50, 40, 40 under ids 1, 2, 3, entry 3 counts id 1 (a higher score) and id
  // 2 (an equal score with a smaller id), so its rank is 3.
  return rows.empty() ? 0 : Number(rows[0][0]);
}

std::optional<Entry> SqlStore::Found(SqlTransaction& t, const std::string& digest) {
  const auto rows = t.Run(Statement::Find, {digest});
  if (rows.empty()) return std::nullopt;
  const SqlRow& r = rows[0];
  // The columns are id, name, board, day, score, power_peak, length_ms in the order Find selects
  // them; the rank is filled in next, using the row's board.
  Entry entry{Number(r[0]), 0, r[1], Small(r[4]), Small(r[5]), Number(r[6]), r[3]};
  entry.rank = Rank(t, r[2], entry);
  return entry;
}

std::optional<Entry> SqlStore::Find(const std::string& digest) {
  std::optional<Entry> entry;
  Transact(false, [&](SqlTransaction& t) { entry = Found(t, digest); });
  return entry;
}

Stored SqlStore::Add(const NewEntry& e) {
  Stored stored;
  Transact(true, [&](SqlTransaction& t) {
    const auto inserted = t.Run(Statement::Insert,
                                {e.digest, e.name, e.board, e.day, std::int64_t{e.score},
                                 std::int64_t{e.powerPeak}, e.lengthMs, e.recording});
    // RETURNING id yields a row only when the insert took place; a conflicting digest yields none,
    // and either way the entry is read back below.
    stored.added = !inserted.empty();
    // Entered meanwhile by another request, or by another server over the same database.
    std::optional<Entry> entry = Found(t, e.digest);
    if (!entry) throw StoreError("an entry just made cannot be found");
    stored.entry = std::move(*entry);
  });
  return stored;
}

std::vector<Entry> SqlStore::Board(const std::string& board, const std::string& day) {
  std::vector<Entry> entries;
  Transact(false, [&](SqlTransaction& t) {
    const auto rows = board == "daily" ? t.Run(Statement::BoardDay, {board, day})
                                       : t.Run(Statement::BoardAll, {board});
    for (const SqlRow& r : rows)
      entries.push_back({Number(r[0]), static_cast<std::int64_t>(entries.size()) + 1, r[1],
                         Small(r[2]), Small(r[3]), Number(r[4]), r[5]});
  });
  return entries;
}

std::optional<std::string> SqlStore::Recording(std::int64_t id) {
  std::optional<std::string> recording;
  Transact(false, [&](SqlTransaction& t) {
    const auto rows = t.Run(Statement::Recording, {id});
    if (!rows.empty()) recording = rows[0][0];
  });
  return recording;
}

std::unique_ptr<Store> OpenStore(const std::string& database) {
  if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
    return OpenPostgres(database);
  return OpenSqlite(database);
}

}  // namespace mv::server
