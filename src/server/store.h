// Where the tables live: SQLite in one file for one machine, PostgreSQL for several. Every query is
// a prepared statement, and an entry is committed before the answer that announces it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mv::server {


// A verified game to enter. Nothing of the player is kept but what the table shows.
struct NewEntry {
  std::string digest;  // of the recording: the same recording is one entry
  std::string name;
  std::string board;  // "all" or "daily"
  std::string day;    // the UTC date it was played
  std::int32_t score = 0;
  std::int32_t powerPeak = 0;
  std::int64_t lengthMs = 0;
  std::string recording;
};

// An entry as a table shows it.
struct Entry {
  std::int64_t id = 0;
  std::int64_t rank = 0;
  std::string name;
  std::int32_t score = 0;
  std::int32_t powerPeak = 0;
  std::int64_t lengthMs = 0;
  std::string day;
};

struct Stored {
  Entry entry;
  bool added = false;  // false: the recording was in already
};

// A store that cannot answer: its connection failed or the disk refused the write.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  virtual ~Store() = default;
  // The entry of a recording already entered, with its rank today.
  virtual std::optional<Entry> Find(const std::string& digest) = 0;
  // Enters the game unless its recording is in already; either way, the entry it is. The entry is
  // committed to the disk when this returns.
  virtual Stored Add(const NewEntry& entry) = 0;
  // The best entries of a table: "all", or "daily" with its day.
  virtual std::vector<Entry> Board(const std::string& board, const std::string& day) = 0;
  virtual std::optional<std::string> Recording(std::int64_t id) = 0;
};

// "postgresql://..." (or "postgres://...") opens PostgreSQL; anything else is the SQLite file's
// path. Throws StoreError when the store cannot be opened.
std::unique_ptr<Store> OpenStore(const std::string& database);
std::unique_ptr<Store> OpenSqlite(const std::filesystem::path& file);
std::unique_ptr<Store> OpenPostgres(const std::string& url);

}  // namespace mv::server
