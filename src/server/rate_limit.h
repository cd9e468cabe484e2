// How many games one address may submit: a bucket per address that fills at a steady rate, kept in
// memory only and forgotten once full again.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace mv::server {

class RateLimit {
 public:
  // `perMinute` submissions a minute, and as many at once after a quiet minute.
  explicit RateLimit(int perMinute) : perMinute_(perMinute) {}

  // Whether the address may submit at this moment (ms on a steady clock); if so, counts it.
  // Otherwise `retryAfterS` says how many seconds until it may.
  bool Take(const std::string& address, std::int64_t nowMs, int& retryAfterS);

 private:
  struct Bucket {
    double tokens = 0;
    std::int64_t at = 0;
  };
  double Filled(const Bucket& b, std::int64_t nowMs) const;
  void Forget(std::int64_t nowMs);

  const int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace mv::server
