/*
 * Records each call the page would receive into one shared PageCalls, which tests read back and
 * reset by assigning an empty one.
 */
#include "web/native/fake_page.h"

#include "web/page.h"

namespace mv::test {

PageCalls& Page() {
  static PageCalls calls;
  return calls;
}

}  // namespace mv::test

namespace mv::page {

void PlaySound(int sound) {
  test::Page().sounds.push_back(sound);
}
void MenuChanged(int item) {
  test::Page().menus.push_back(item);
}
void CloseRequested() {
  ++test::Page().closeRequests;
}
void SaveSettings() {
  ++test::Page().saves;
}

}  // namespace mv::page
