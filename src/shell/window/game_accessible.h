// What a screen reader finds in the game's area, which the window draws as one picture: the
// score (or the best score while the crown shows it), the crown, the next block, the well, the
// power gauge and level, the three buttons of the control bar by what they do, and the phase of
// the game. The area takes the player's focus; the news of a game (its phase, the score once a
// chain has settled, the power level, the bomb, the block in hand, the cursor's column) is told
// as it comes, in the phase's line.
#pragma once

#include <functional>

class QAccessibleEvent;

namespace mv {

class ClientView;

// Makes the game's area known to Qt's accessibility; once per program.
void InstallGameAccessibility();

// Tells a listening screen reader what changed in the view since it was last told; costs nothing
// while none listens.
void AnnounceChanges(ClientView* view);

// Where the announcements go instead of to the screen reader, whether one listens or not; none
// gives them back to Qt. The offscreen platform of the tests has no screen reader to listen.
void HearAnnouncements(std::function<void(QAccessibleEvent*)> listener);

}  // namespace mv
