/*
 * Gives SoundPlayer bodies that do nothing: Play neither plays nor waits, every length is 0, and
 * no device is reported.
 */
#include "shell/sound_player.h"

namespace mv {

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;
void SoundPlayer::Load(const std::vector<std::string>&) {}
void SoundPlayer::Play(const std::string&, int) {}
std::uint32_t SoundPlayer::LengthMs(const std::string&) const { return 0; }
bool SoundPlayer::HasDevice() const { return false; }

}  // namespace mv
