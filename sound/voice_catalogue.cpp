// The voice catalogues: reading codes.txt, checking the samples, picking a text, and the
// sample file of a text.
//
// [SECTION] file names
// [SECTION] reading
// [SECTION] picking
#include "sound/voice_catalogue.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "core/cg.h"
#include "sound/edition.h"
#include "core/game_callbacks.h"
#include "engine/error_log.h"
#include "platform/paths.h"
#include "platform/sound_timing.h"
#include "sound/sound_events.h"

// Turns each voice's codes.txt into lists of texts per sound code, and later draws from those
// lists at random. create() has to run before the first pick, and it sets editionGame before
// reading because readCatalogue asks isSoundCodeOff which codes to silence. Both the check at
// reading time and the lookup for speech go through samplePathIn, which tries up to three
// spellings of a text against the disk. The spelling depends on the running game, so the same text
// can lead to different files in different games.
TSCReader scReader;
TGameId featuredGameChoice = gidSkat;

namespace {

// The error_code overload makes a failed lookup answer false instead of throwing.
bool fileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Codes reserved for some games: silent unless the featured game is one of them (or every
// game, or Blackjack, whose build keeps them all).
struct TReservedCodes {
  int32_t from, to;
  std::initializer_list<TGameId> keptFor;
};
// The ranges include both ends and must not overlap, since isSoundCodeOff decides on the first
// range that holds the code. A code in no range, such as 12 or 30, is never silenced.
const TReservedCodes kReservedCodes[] = {
    {10, 10, {gidMauMau}},
    {11, 11, {gidGinRummy}},
    {14, 19, {gidSkat}},
    {20, 22, {gidMauMau, gidRomme, gidCanasta, gidGinRummy}},
    {23, 26, {gidGoFish}},
    {34, 38, {gidSkat}},
    {39, 41, {gidWar}},
};

// A text that names no sample: one character or none, the question "%?", or a mark "X...".
bool hasNoSample(const std::string& text) { return text.size() <= 1 || text == "%?" || text[0] == 'X'; }

// How a byte of the code page is spelt in a file name.
void appendSpelt(std::string& out, char c) {
  // The cast is needed where char is signed: 0xE9 would otherwise be negative and match no case.
  switch (static_cast<unsigned char>(c)) {
    case 0xE9: out += 'e'; return;                     // é
    case 0xC4: case 0xE4: out += "ae"; return;         // Ä ä
    case 0xD6: case 0xF6: out += "oe"; return;         // Ö ö
    case 0xDC: case 0xFC: out += "ue"; return;         // Ü ü
    case ' ': case '\'': case '-': case '.': case '?': case '/': case '\\': out += '_'; return;
    case '%': case ',': return;
    default: out += c;
  }
}

std::string samplePathIn(std::string& name, const std::string& text, int32_t voice) {
  std::string path;
  for (int rule = 0; rule < 3; rule++) {
    // "Solo!" is tried as "Solo!" first and then as "Solo". If no file exists, name and path keep
    // the last spelling, so a caller who needs to know must test the path again.
    name = soundFileName(text, rule == 1, rule == 2);
    path = voiceFilePath(name, voice);
    if (fileExists(path)) break;
  }
  return path;
}

}  // namespace

// [SECTION] file names

bool isSoundCodeOff(int32_t code) {
  if (editionGame == gidNone || editionGame == gidBlackjack) return false;
  for (const TReservedCodes& r : kReservedCodes) {
    if (code < r.from || code > r.to) continue;
    // With Skat featured, code 16 lies in 14..19 and is kept, while code 24 lies in 23..26, which
    // lists only gidGoFish, and is off.
    for (TGameId g : r.keptFor)
      if (g == editionGame) return false;
    return true;
  }
  return false;
}

std::string soundFileName(const std::string& text, bool dropQuotes, bool gameRules) {
  std::string out;
  const bool blackjack = gameFactsOf(cg.gameId).ruleSoundsKeepMarks;
  for (size_t i = 0; i < text.size(); i++) {
    const char c = text[i];
    if (gameRules && blackjack && c == '\'') continue;
    if (gameRules && !blackjack) {
      if (c == '!') continue;
      // With these game rules "%, gut ?" becomes "gut_": the comma and blank right after "%" go,
      // and so does the final "?" after a blank. The plain spelling gives "_gut__".
      if (c == '?' && i > 0 && i + 1 == text.size() && (text[i - 1] == ' ' || text[i - 1] == '%')) continue;
      if ((c == ' ' || c == ',') && i < 3 && text[0] == '%') continue;
    }
    if (dropQuotes && (c == '!' || c == '"' || c == ',')) continue;
    appendSpelt(out, c);
  }
  return out;
}

std::string voiceFilePath(const std::string& name, int32_t voice) {
  return toLocalPath(programPath("\\data\\sound\\" + std::to_string(voice) + "\\" + name + ".wav"));
}

int32_t seatVoiceOf(int32_t seat) {
  // Such a seat comes back unchanged, so seat 0 or 9 gives a number that pickSample refuses as a
  // voice.
  if (seat < 1 || seat > 8) return seat;
  const int32_t v = cg.seatVoice[seat];
  return v >= 1 && v <= voiceCount ? v : 4;
}

std::string speechFilePath(const std::string& name, int32_t seat) { return voiceFilePath(name, seatVoiceOf(seat)); }

std::string speechSamplePath(std::string& name, const std::string& text, int32_t seat) {
  TSoundCallTimer timer("speechSamplePath");
  return samplePathIn(name, text, seatVoiceOf(seat));
}

std::string nextCodeField(const std::string& text, size_t& pos) {
  // At the end of the text the answer is an empty field, which readCatalogue also takes as the end
  // of a code's list.
  if (pos >= text.size()) {
    pos = text.size();
    return {};
  }
  const size_t at = text.find('#', pos);
  const size_t end = at == std::string::npos ? text.size() : at;
  std::string field = text.substr(pos, end - pos);
  pos = at == std::string::npos ? text.size() : at + 1;
  return field;
}

// [SECTION] reading

void TSCReader::readCatalogue(int32_t voice, const std::string& text) {
  size_t pos = 0;
  int32_t missing = 0;
  std::string firstMissing;
  for (int32_t code = firstSoundCode; code <= lastSoundCode; code++) {
    TCodeTexts& texts = sampleTexts[voice][code];
    texts = {};
    nextCodeField(text, pos);  // the label names the callers; the program does not read it
    int32_t n = 0, skipped = 0;
    // In "a#Ja#Nein##" the label is "a", the texts are "Ja" and "Nein", and the empty field
    // between the last two marks ends the code. A line break after it becomes part of the next
    // code's label.
    while (pos < text.size()) {
      const std::string field = nextCodeField(text, pos);
      if (field.empty()) break;
      // Surplus fields are still consumed, because stopping here would make the next code take one
      // of them for its label.
      if (n == maxSampleTexts) {
        skipped++;
        continue;
      }
      texts[++n] = field.substr(0, sampleTextLength);
      if (isSoundCodeOff(code) || hasNoSample(texts[n])) continue;
      std::string name;
      const std::string path = samplePathIn(name, texts[n], voice);
      // samplePathIn answers a path even when no spelling exists, hence the second test. The count
      // rises only for a missing file, and only the first path is kept for the log line.
      if (!fileExists(path) && missing++ == 0) firstMissing = path;
    }
    if (skipped > 0)
      logErrorLine("Voice " + std::to_string(voice) + ", code " + std::to_string(code) + ": " +
                   std::to_string(skipped) + " texts after the 12th skipped");
    // A silenced code keeps its stored number but counts 0, which lets pickSample still hand out
    // its first text.
    stored[voice][code] = n;
    counts[voice][code] = isSoundCodeOff(code) ? 0 : n;
    lastPicks[voice][code] = 0;
  }
  if (missing > 0)
    logErrorLine("Voice " + std::to_string(voice) + ": " + std::to_string(missing) +
                 " samples missing, first " + firstMissing + "; their texts show without sound");
}

void TSCReader::create() {
  editionGame = featuredGameChoice;
  editionAllGames = 0;
  for (int32_t voice = 1; voice <= voiceCount; voice++) {
    const std::string path = toLocalPath(programPath("\\data\\sound\\" + std::to_string(voice) + "\\codes.txt"));
    // Opening at the end lets tellg give the size before anything is read; seekg(0) then goes back
    // for the lines.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
      logErrorLine("Voice " + std::to_string(voice) + ": no catalogue " + path + "; the voice says nothing");
      // Reading an empty text clears every code of this voice, so nothing from an earlier create()
      // remains.
      readCatalogue(voice, "");
      continue;
    }
    const int64_t size = int64_t(in.tellg());
    if (size > catalogueSizeLimit) {
      logErrorLine("Voice " + std::to_string(voice) + ": catalogue " + path + " of " + std::to_string(size) +
                   " bytes is larger than " + std::to_string(catalogueSizeLimit) + " and refused; the voice says nothing");
      readCatalogue(voice, "");
      continue;
    }
    in.seekg(0);
    // Lines joined, each ending in CR LF whatever the file used.
    std::string text, line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      text += line + "\r\n";
    }
    readCatalogue(voice, text);
  }
}

// [SECTION] picking

void TSCReader::pickSample(int32_t code, int32_t voice, std::string& text) {
  TSoundCallTimer timer("pickSample");
  if (voice < 1 || voice > voiceCount || code < firstSoundCode || code > lastSoundCode) {
    logErrorLine("Error: Ungültiger Sound (" + std::to_string(voice) + "." + std::to_string(code) + ")");
    return;
  }
  const int32_t n = counts[voice][code];
  if (n < 1) {
    // This path draws nothing and leaves lastPicks alone, so the same first text comes back each
    // time.
    text = stored[voice][code] >= 1 ? sampleTexts[voice][code][1] : std::string();
    return;
  }
  int32_t i = soundRandomBelow(n) + 1;
  // A repeat moves on to the next text and wraps at the end: with n = 3 and last pick 3, a draw of
  // 3 becomes 1. A single text has to repeat.
  if (i == lastPicks[voice][code] && n >= 2) i = i % n + 1;
  text = sampleTexts[voice][code][i];
  lastPicks[voice][code] = int8_t(i);
}
