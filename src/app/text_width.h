// Text as a terminal shows it: East Asian wide characters take two columns, so a line is wrapped by
// the columns it takes, not by its characters.
#pragma once

#include <string>

namespace mv {

// The columns a character takes: 2 for a wide or full-width one, 0 for a combining mark, 1
// otherwise.
int CharacterWidth(char32_t c);

// The columns a UTF-8 text takes on one line.
int DisplayWidth(const std::string& utf8);

// The UTF-8 text with each of its lines broken into lines of at most `columns` columns. A line is
// broken at a space, which goes, or between two characters where one of them is wide (Japanese
// has no spaces), never before a closing mark such as "、" or "。"; a word longer than a line is
// cut where the line is full.
std::string WrapToWidth(const std::string& utf8, int columns);

// One line of a table broken as WrapToWidth does, its second column going on under itself: what
// follows the first `indent` columns is wrapped within `columns - indent`, and each line after
// the first starts with `indent` spaces.
std::string WrapUnderColumn(const std::string& utf8Line, int indent, int columns);

}  // namespace mv
