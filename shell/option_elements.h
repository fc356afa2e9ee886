// The element helpers every game's options dialog is built with: a label, a check box and a
// selector with its items, in the dialog being built.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/dialogs.h"
#include "engine/elements.h"

namespace option_elements {

inline int32_t label(int32_t x, int32_t y, const char* caption) { return addSimpleElement(ekLabel, x, y, caption); }
inline int32_t check(int32_t x, int32_t y, std::string_view caption) {
  return addSimpleElement(ekCheckBox, x, y, caption);
}
inline int32_t selector(int32_t x, int32_t y, int32_t width, std::initializer_list<const char*> items) {
  const int32_t e = addElement(ekSelector, x, y, "HorList2", width, 22, 0.0f, 1.0f);
  for (const char* item : items) addItem(e, item, 0);
  return e;
}

}  // namespace option_elements
