// The threads that play submitted recordings: a few, with a short queue in front of them. A
// submission that finds the queue full is turned away at once, so a flood of them never holds the
// threads that answer reads.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/verify.h"

namespace mv::server {

class VerifyPool {
 public:
  VerifyPool(std::size_t threads, std::size_t queue);
  ~VerifyPool();
  VerifyPool(const VerifyPool&) = delete;
  VerifyPool& operator=(const VerifyPool&) = delete;

  // The verdict to come; nothing when every thread is busy and the queue is full.
  std::optional<std::future<Verdict>> Submit(Replay replay);
  // How many recordings may wait or play at once.
  std::size_t Capacity() const { return threads_.size() + queueLength_; }

 private:
  void Work();

  const std::size_t queueLength_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::packaged_task<Verdict()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace mv::server
