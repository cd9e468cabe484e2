// How long a real-time test waits for the condition it needs. The tests run while other work keeps
// every processor busy, so the bound is generous: it only stops a test that would otherwise hang.
#pragma once

namespace mv::test {

constexpr int kPatienceMs = 120000;

}  // namespace mv::test
