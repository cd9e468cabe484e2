#include "server/rate_limit.h"

#include <algorithm>
#include <cmath>

namespace mv::server {

namespace {

// Addresses kept before the full buckets are forgotten.
constexpr std::size_t kKeptAddresses = 10000;

}  // namespace

double RateLimit::Filled(const Bucket& b, std::int64_t nowMs) const {
  const double refill = static_cast<double>(nowMs - b.at) * perMinute_ / 60000.0;
  return std::min<double>(perMinute_, b.tokens + std::max(refill, 0.0));
}

bool RateLimit::Take(const std::string& address, std::int64_t nowMs, int& retryAfterS) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= kKeptAddresses) Forget(nowMs);
  const auto [it, isNew] = buckets_.try_emplace(address, Bucket{double(perMinute_), nowMs});
  Bucket& b = it->second;
  b.tokens = Filled(b, nowMs);
  b.at = nowMs;
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return true;
  }
  retryAfterS = std::max(1, static_cast<int>(std::ceil((1 - b.tokens) * 60.0 / perMinute_)));
  return false;
}

// An address whose bucket has filled again is as good as new.
void RateLimit::Forget(std::int64_t nowMs) {
  std::erase_if(buckets_, [&](const auto& entry) { return Filled(entry.second, nowMs) >= perMinute_; });
}

}  // namespace mv::server
