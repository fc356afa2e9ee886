// Reading and checking a tutorial script, chapter labels and the placeholders of its texts.
// [SECTION] records and heads
// [SECTION] checks
// [SECTION] loading
// [SECTION] labels and placeholders
#include "shell/tutorial_script.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "core/cg.h"
#include "engine/texts.h"

LArray<tTutAbschnitt, 0, tutMaxSteps - 1> tutSteps{};
int32_t tutStepCount = 0;
int32_t& tutCurrentStep = cg.gs.tutorialStep;

// [SECTION] records and heads

std::string tutReadRecord(std::string_view bytes, std::size_t& pos, bool* endedByHash) {
  std::string record;
  bool hash = false;
  while (pos < bytes.size()) {
    const char c = bytes[pos++];
    if (c == '#') {
      hash = true;
      break;
    }
    if (c == '|') continue;
    if (c == '/') {
      // The comment runs through the CR, a "#" inside it included.
      while (pos < bytes.size() && bytes[pos++] != '\r') {
      }
      continue;
    }
    record += c;
  }
  if (endedByHash) *endedByHash = hash;
  return record;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A parameter character: 1..9, anything else (a "0" too) is none.
uint8_t headParam(const std::string& head, std::size_t at) {
  return at < head.size() && head[at] >= '1' && head[at] <= '9' ? uint8_t(head[at] - '0') : uint8_t(255);
}

// [SECTION] checks
// Each check answers an empty string for a sound text, else the fault in German.

// A number the runner reads from a text: decimal digits only, without line breaks, small
// enough for an int32.
bool isNumber(std::string_view t) {
  if (t.empty() || t.size() > 9) return false;
  for (char c : t)
    if (!isDigit(c)) return false;
  return true;
}

int32_t numberOf(std::string_view t) {
  int32_t n = 0;
  for (char c : t) n = n * 10 + (c - '0');
  return n;
}

constexpr int32_t maxStackCards = 166;
constexpr int32_t maxStack = 20;

std::string checkCards(std::string_view t) {
  if (t.size() % 3 != 0) return "Kartenangabe unvollst\xE4ndig (drei Ziffern je Karte)";
  if (int32_t(t.size() / 3) > maxStackCards) return "mehr als 166 Karten f\xFCr einen Stapel";
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const std::string_view card = t.substr(i, 3);
    const std::string name = "Karte \"" + std::string(card) + "\"";
    if (!isNumber(card)) return name + " ist keine Zahl";
    const int32_t suit = card[0] - '0', rank = numberOf(card.substr(1));
    if (suit < 1 || suit > 4) return name + ": Farbe nicht 1 bis 4";
    if (rank < 1 || rank > 14) return name + ": Wert nicht 01 bis 14";
  }
  return {};
}

// Two-digit hand slots 1..166.
std::string checkSlots(std::string_view t) {
  if (t.size() % 2 != 0) return "Kartenpl\xE4tze brauchen je zwei Ziffern";
  for (std::size_t i = 0; i < t.size(); i += 2) {
    const std::string_view slot = t.substr(i, 2);
    if (!isNumber(slot)) return "Kartenplatz \"" + std::string(slot) + "\" ist keine Zahl";
    if (numberOf(slot) < 1 || numberOf(slot) > maxStackCards)
      return "Kartenplatz " + std::string(slot) + " nicht 1 bis 166";
  }
  return {};
}

std::string checkStack(std::string_view t) {
  if (!isNumber(t) || numberOf(t) < 1 || numberOf(t) > maxStack)
    return "Stapel \"" + std::string(t) + "\" nicht 1 bis 20";
  return {};
}

std::string checkAction(const std::string& t) {
  if (t.size() == 1 && t[0] >= '1' && t[0] <= '6') return {};
  if (t.empty()) return "Aktion fehlt";
  const std::string_view rest = std::string_view(t).substr(1);
  switch (t[0]) {
    case 'm':
      if (rest.empty()) return "Aktion \"m\" ohne Kartenplatz";
      return checkSlots(rest);
    case 'x': {
      // Slots are read while more than two characters remain; the rest names the pile.
      if (rest.empty()) return "Aktion \"x\" ohne Stapel";
      const std::size_t pileLength = rest.size() % 2 == 0 ? 2 : 1;
      if (std::string fault = checkSlots(rest.substr(0, rest.size() - pileLength)); !fault.empty()) return fault;
      return checkStack(rest.substr(rest.size() - pileLength));
    }
    case 'k':
      if (!isNumber(rest)) return "Aktion \"k\" ohne Kartenwert aus Ziffern";
      return {};
    case 's':
      return checkStack(rest);
    case 'b':
      if (rest.size() != 1 || rest[0] < '1' || rest[0] > '8') return "Aktion \"b\" braucht eine Ziffer 1 bis 8";
      return {};
    default:
      return "unbekannte Aktion \"" + t + "\"";
  }
}

std::string checkWait(const std::string& t) {
  if (!t.empty() && t[0] == 'a') {
    if (t.size() != 2 || !isDigit(t[1])) return "Warten auf einen Spieler: nach \"a\" fehlt die Sitzziffer";
    return {};
  }
  if (!isNumber(t)) return "Wartebedingung \"" + t + "\" ist keine Zahl aus Ziffern";
  return {};
}

// Characters 1..4 and 6..9: the start and the end of the narration's range.
std::string checkClip(std::string_view t) {
  if (t.size() != 9 || !isNumber(t.substr(0, 4)) || !isNumber(t.substr(5, 4)))
    return "Tonabschnitt braucht zwei Zahlen aus je vier Ziffern";
  return {};
}

// A position is a file beside the script: a plain name, never a path out of the folder.
std::string checkPositionName(std::string_view t) {
  for (char c : t)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32)
      return "Stellungsname \"" + std::string(t) + "\" ist kein einfacher Dateiname";
  if (t == "." || t == "..") return "Stellungsname \"" + std::string(t) + "\" ist kein einfacher Dateiname";
  return {};
}

// What a step's text must hold for its kind and parameters (what the runner reads).
std::string checkStep(const tTutAbschnitt& s) {
  switch (s.kind) {
    case 1:
      return checkWait(s.text);
    case 3:
      if (s.param1 == 1 || s.param1 == 3 || s.param1 == 5) return checkCards(s.text);
      if (s.param1 == 7) return checkClip(s.text);
      return {};
    case 5:
      return checkAction(s.text);
    case 7:
      if (s.param1 >= 1 && s.param1 <= 8) return checkCards(s.text);
      if (s.param1 == 255 && !isNumber(s.text)) return "Spielerzahl \"" + s.text + "\" ist keine Zahl aus Ziffern";
      return {};
    case 8:
      if (s.param1 > 8) return "Textplatz fehlt (1 bis 8)";
      return {};
    case 9:
      if (s.param1 == 9) return checkCards(s.text);
      if (s.param1 == 1) return checkPositionName(s.text);
      return {};
    default:
      return {};
  }
}

std::string scriptFault(std::string_view fileName, int32_t step, const std::string& fault) {
  return "Fehler im Lernskript " + std::string(fileName) + ", Schritt " + std::to_string(step) + ": " + fault + ".";
}

}  // namespace

// [SECTION] loading

bool tutLoadScriptBytes(std::string_view fileName, std::string_view bytes, std::string* message) {
  std::vector<tTutAbschnitt> steps;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const int32_t n = int32_t(steps.size());
    bool hash = false;
    std::string head = tutReadRecord(bytes, pos, &hash);
    const std::size_t digit = head.find_first_of("0123456789");
    if (digit == std::string::npos) {
      // Bytes without a digit after the last "#" (a closing line break) end the script.
      if (!hash) break;
      if (message) *message = scriptFault(fileName, n, "Kopf ohne Ziffer f\xFCr die Art des Schritts");
      return false;
    }
    if (n >= tutMaxSteps) {
      if (message) *message = scriptFault(fileName, n, "mehr als 351 Schritte");
      return false;
    }
    head.erase(0, digit);
    tTutAbschnitt step;
    step.kind = uint8_t(head[0] - '0');
    step.param1 = headParam(head, 1);
    step.param2 = headParam(head, 2);
    step.text = tutReadRecord(bytes, pos);
    if (std::string fault = checkStep(step); !fault.empty()) {
      if (message) *message = scriptFault(fileName, n, fault);
      return false;
    }
    steps.push_back(std::move(step));
  }
  for (std::size_t i = 0; i < steps.size(); ++i) tutSteps[int(i)] = std::move(steps[i]);
  tutStepCount = int32_t(steps.size());
  tutCurrentStep = 0;
  return true;
}

bool tutLoadScript(const std::string& fileName, std::string* message) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) {
    if (message) *message = "Das Lernskript " + fileName + " fehlt oder ist nicht lesbar.";
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    if (message) *message = "Das Lernskript " + fileName + " ist nicht lesbar.";
    return false;
  }
  return tutLoadScriptBytes(fileName, bytes, message);
}

// [SECTION] labels and placeholders

int32_t tutFindStep(std::string_view label) {
  for (int32_t i = 1; i < tutStepCount; ++i)
    if (std::string_view(tutSteps[i].text).substr(0, label.size()) == label) return i;
  return 0;
}

std::string tutGetStepText(std::string_view label) {
  const int32_t i = tutFindStep(label);
  if (i == 0) return {};
  const std::string& text = tutSteps[i].text;
  const std::size_t percent = text.find('%');
  if (percent == std::string::npos) return text;
  // The character in front of the "%" (the LF of a CR LF) goes with it.
  return percent < 1 ? std::string() : text.substr(0, percent - 1);
}

namespace {

// The text of %b..%d for the seat: the female forms for voices 1..3, else the male ones
// (a voice outside 1..6 reads as 4).
std::string voiceWord(char code, int32_t seat) {
  if (seat < 1 || seat > 6) return {};
  const bool female = cg.seatVoice[seat] >= 1 && cg.seatVoice[seat] <= 3;
  const char key[] = {'f', '_', char((female ? code : code + 3)), 0};
  return lookupText(key);
}

}  // namespace

std::string tutFormatText(std::string_view text) {
  const bool stepKnown = tutCurrentStep >= 0 && tutCurrentStep < tutMaxSteps;
  const uint8_t p1 = stepKnown ? tutSteps[tutCurrentStep].param1 : uint8_t(255);
  const int32_t seat = p1 != 255 ? p1 : cg.gs.akspieler;
  std::string out(text);
  // The last character is never taken as a "%".
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != '%') continue;
    const char code = out[i + 1];
    std::string result;
    if (code >= '1' && code <= '9')
      result = cg.seatName(code - '0');
    else if (code == 'a')
      result = cg.seatName(seat);
    else if (code == 'b' || code == 'c' || code == 'd')
      result = voiceWord(code, seat);
    else if (code == 'n')
      result = "\r";
    if (result.empty()) continue;
    std::size_t replaced = 2;
    if (code == 'n' && i + 2 < out.size() && out[i + 2] == ' ') replaced = 3;
    out.replace(i, replaced, result);
    i += result.size() - 1;
  }
  return out;
}
