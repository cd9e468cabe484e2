#include "web/page.h"

#include <emscripten/emscripten.h>

// Each call reaches the object the page's script hands to the module as `page`.
EM_JS(void, mv_page_play_sound, (int sound), { Module.page.playSound(sound); });
EM_JS(void, mv_page_menu_changed, (int item), { Module.page.menuChanged(item); });
EM_JS(void, mv_page_close_requested, (), { Module.page.closeRequested(); });
EM_JS(void, mv_page_save_settings, (), { Module.page.saveSettings(); });

namespace mv::page {

void PlaySound(int sound) {
  mv_page_play_sound(sound);
}
void MenuChanged(int item) {
  mv_page_menu_changed(item);
}
void CloseRequested() {
  mv_page_close_requested();
}
void SaveSettings() {
  mv_page_save_settings();
}

}  // namespace mv::page
