// Reading the options dialogs, and TCG.readLimitChoice.
#include "core/options_reading.h"

#include <cctype>
#include <cstdlib>

#include "core/cg.h"
#include "core/game_dialogs.h"
#include "engine/elements.h"
#include "engine/dialogs.h"

namespace {

bool hasElement(int32_t dialog, int32_t element) {
  // Dialog 0 means there is none, and testing it first keeps dialogOf from being called with it.
  return dialog != 0 && element > 0 && element <= dialogOf(dialog).count;
}

int32_t itemCount(int32_t dialog, int32_t element) {
  // A missing element counts as having no items, so the callers' range checks reject every entry.
  return hasElement(dialog, element) ? elementOf(dialog, element).Stringscount : 0;
}

}  // namespace

int32_t readOptionEntry(int32_t dialog, int32_t element, int32_t presetEntry) {
  if (!hasElement(dialog, element)) return presetEntry;
  const int32_t entry = elementOf(dialog, element).TopIndex;
  return entry >= 1 && entry <= itemCount(dialog, element) ? entry : presetEntry;
}

std::string readOptionItem(int32_t dialog, int32_t element, int32_t presetEntry) {
  const int32_t entry = readOptionEntry(dialog, element, presetEntry);
  // The preset entry comes back from readOptionEntry unchecked, so it is tested here before
  // getItem sees it.
  if (entry < 1 || entry > itemCount(dialog, element)) return std::string();
  return getItem(dialog, element, entry);
}

int32_t optionItemNumber(const std::string& item) {
  // The cast is needed because isdigit is undefined for negative char values, which accented
  // letters can have.
  if (item.empty() || !std::isdigit(static_cast<unsigned char>(item[0]))) return optionNoNumber;
  const size_t blank = item.rfind(' ');
  // "500 Punkte" is cut to "500"; without a blank, rfind gives npos and substr keeps the whole
  // text.
  return std::atoi(item.substr(0, blank).c_str());
}

int32_t optionEntryOfNumber(int32_t dialog, int32_t element, int32_t number) {
  const int32_t n = itemCount(dialog, element);
  for (int32_t i = 1; i <= n; i++)
    if (optionItemNumber(getItem(dialog, element, i)) == number) return i;
  return 0;
}

int32_t readOptionNumber(int32_t dialog, int32_t element, int32_t presetNumber) {
  const int32_t preset = optionEntryOfNumber(dialog, element, presetNumber);
  const int32_t entry = readOptionEntry(dialog, element, preset);
  // Entry 0 arises when neither the selector nor any item supplies one; the preset number itself
  // is then the answer.
  if (entry < 1) return presetNumber;
  return optionItemNumber(getItem(dialog, element, entry));
}

uint8_t readOptionCheck(int32_t dialog, int32_t element) {
  return hasElement(dialog, element) && getElementChecked(dialog, element) != 0 ? 1 : 0;
}

int32_t readDealerEntry(int32_t dialog, int32_t element, int32_t seatCount) {
  const int32_t entry = readOptionEntry(dialog, element, 1);
  // Entry e is seat e - 1: with 3 seats, entry 4 (seat 3) stays and entry 5 becomes 1.
  return entry - 1 > seatCount ? 1 : entry;
}

void writeOptionNumber(int32_t dialog, int32_t element, int32_t number) {
  const int32_t entry = optionEntryOfNumber(dialog, element, number);
  if (entry != 0) setTopIndex(dialog, element, entry);
}

// Only one of the two limits is overwritten, chosen by the check box; the other keeps the caller's
// value, and both do on an early return.
void TCG::readLimitChoice(int32_t& first, int32_t& second, TGameId gameId, int32_t element) {
  if (gameId >= gidNone) return;
  const int32_t d = dlgGameOptions[gameId];
  if (!hasElement(d, element)) return;
  // The frame keeps a limit's check box right before its selector (the selector's controller
  // is the page group once the frame has placed it).
  if (readOptionCheck(d, element - 1) != 0)
    second = 0;
  else
    first = optionNoNumber;
}
