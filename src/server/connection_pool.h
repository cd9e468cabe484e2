// A few connections to a database, each serving one transaction at a time, opened when first
// needed.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace mv::server {

template <typename Connection>
class ConnectionPool {
 public:
  ConnectionPool(std::size_t size, std::function<std::unique_ptr<Connection>()> open)
      : size_(size), open_(std::move(open)) {}

  // Runs the work on a connection of its own, waiting for one while all are busy. A connection
  // the work found broken (it threw `Broken`) is closed, and another opened in its place later.
  template <typename Broken, typename Work>
  void With(Work&& work) {
    std::unique_ptr<Connection> c = Take();
    try {
      work(*c);
    } catch (const Broken&) {
      Drop();
      throw;
    } catch (...) {
      GiveBack(std::move(c));
      throw;
    }
    GiveBack(std::move(c));
  }

 private:
  std::unique_ptr<Connection> Take() {
    std::unique_lock lock(mutex_);
    free_.wait(lock, [this] { return !idle_.empty() || made_ < size_; });
    if (!idle_.empty()) {
      auto c = std::move(idle_.back());
      idle_.pop_back();
      return c;
    }
    ++made_;
    lock.unlock();
    try {
      return open_();
    } catch (...) {
      Drop();
      throw;
    }
  }

  void GiveBack(std::unique_ptr<Connection> c) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(c));
    free_.notify_one();
  }

  void Drop() {
    std::lock_guard lock(mutex_);
    --made_;
    free_.notify_one();
  }

  const std::size_t size_;
  std::function<std::unique_ptr<Connection>()> open_;
  std::mutex mutex_;
  std::condition_variable free_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::size_t made_ = 0;
};

}  // namespace mv::server
