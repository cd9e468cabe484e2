// What the page's script would have been asked, for the web edition's C++ run natively.
#pragma once

#include <vector>

namespace mv::test {

struct PageCalls {
  std::vector<int> sounds;
  std::vector<int> menus;
  int closeRequests = 0;
  int saves = 0;
};

PageCalls& Page();

}  // namespace mv::test
