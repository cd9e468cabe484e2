// What the game asks of the page around it: the script of the page answers these calls.
#pragma once

namespace mv::page {

void PlaySound(int sound);
void MenuChanged(int item);
// The game asks to be closed (its quit command): the page shows that the game has ended.
void CloseRequested();
// The settings text has changed and is to be kept.
void SaveSettings(const char* text);

}  // namespace mv::page
