/*
 * Plays submitted recordings on a fixed set of worker threads fed by a bounded queue under one
 * mutex. Submit wraps the replay in a packaged task and returns its future, or nothing when the
 * queue is full. Each worker takes the oldest task and runs it outside the lock.
 */
#include "server/verify_pool.h"

namespace mv::server {

VerifyPool::VerifyPool(std::size_t threads, std::size_t queue) : queueLength_(queue) {
  // At least one thread, so a zero count still plays submissions.
  for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i)
    threads_.emplace_back([this] { Work(); });
}

VerifyPool::~VerifyPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (std::thread& t : threads_) t.join();
}

std::optional<std::future<Verdict>> VerifyPool::Submit(Replay replay) {
  std::packaged_task<Verdict()> task(
      [replay = std::move(replay)] { return VerifyRecording(replay); });
  std::future<Verdict> verdict = task.get_future();
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= queueLength_) return std::nullopt;
    queue_.push_back(std::move(task));
  }
  ready_.notify_one();
  return verdict;
}

void VerifyPool::Work() {
  for (;;) {
    std::packaged_task<Verdict()> task;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Only stopping wakes a worker to an empty queue, so workers finish every queued task before
      // returning.
      if (queue_.empty()) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();
  }
}

}  // namespace mv::server
