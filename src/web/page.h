// What the game asks of the page around it: the script of the page answers these calls.
#pragma once

namespace mv::page {

void PlaySound(int sound);
void MenuChanged(int item);
// The game asks to be closed (its quit command): the page shows that the game has ended.
void CloseRequested();
// A game's end made a new best score or entered the table of best games: the page keeps the
// settings text at once.
void SaveSettings();

}  // namespace mv::page
