// What a table (kind 15) draws in its cells, for the code that fills it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines a table draws a cell text of column col in when the cell stands on rows of its
// own: each line fits the table as the cell's fitting cuts it (at the last blank that fits).
// At least one line; a word wider than the column stays whole.
std::vector<std::string> tableCellLines(int32_t dialog, int32_t element, int32_t col, std::string_view text);

// Whether a text left in column col shows whole: the cell's fitting cuts none of it.
bool tableCellFits(int32_t dialog, int32_t element, int32_t col, std::string_view text);

// The middle of column col, in units right of the table's left edge, the running game's shift
// of the column included: a centred cell's text is centred there.
float tableColumnMiddle(int32_t dialog, int32_t element, int32_t col);
// The width in units a cell text takes as the table draws it (its glyphs at the table's scale).
float tableCellWidth(int32_t dialog, int32_t element, std::string_view text);
