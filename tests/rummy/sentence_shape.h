// What a note on the decision panel must not show, as the user reads it: a start in lower
// case or with a comma or a blank, two blanks in a row, a blank before a comma, a number glued
// to a word ("Meldung30"), an unfilled "%", or "eine"/"1" before the plural "Karten".
#pragma once

#include <cctype>
#include <string>

inline std::string sentenceFault(std::string text) {
  if (!text.empty() && text[0] == '!') text.erase(0, 1);  // the panel's centring mark
  if (text.empty()) return "empty";
  const unsigned char first = static_cast<unsigned char>(text[0]);
  if (std::islower(first) || std::ispunct(first) || std::isspace(first)) return "starts with '" + text.substr(0, 1) + "'";
  if (text.find("  ") != std::string::npos) return "two blanks";
  if (text.find(" ,") != std::string::npos) return "a blank before a comma";
  if (text.find('%') != std::string::npos) return "an unfilled %";
  for (size_t i = 1; i < text.size(); i++) {
    const unsigned char a = static_cast<unsigned char>(text[i - 1]), b = static_cast<unsigned char>(text[i]);
    if ((std::isdigit(a) && std::isalpha(b)) || (std::isalpha(a) && std::isdigit(b))) return "a number glued to a word";
  }
  for (const char* wrong : {"eine Karten", " 1 Karten", "eine Karte legen,"})
    if (text.find(wrong) != std::string::npos) return std::string("\"") + wrong + "\"";
  if (text.rfind("1 Karten", 0) == 0) return "\"1 Karten\"";
  return "";
}
