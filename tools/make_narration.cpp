// Speaks a tutorial's narration with espeak-ng into <music folder>/<key>.ogg: one stretch per
// chapter of the script, each the chapter's caption and the first sentence of its opening, in
// the script's order. Every stretch is padded with silence to the same length, so chapter k
// of five fills the per-mille range (k - 1) * 200 to k * 200 that the script's clip steps
// name. Mono 22,050 Hz, encoded by oggenc.
// Usage: make_narration <script> <music folder> <key>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "shell/tutorial_script.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLabels[] = {"I.", "II.", "III.", "IV.", "V."};
constexpr const char* kSpokenLabels[] = {"Erstes Kapitel", "Zweites Kapitel", "Drittes Kapitel", "Viertes Kapitel",
                                         "Fünftes Kapitel"};

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The caption (without its label) and the opening's first sentence, when that sentence
// names nobody by a placeholder.
std::string spokenOpening(const std::string& text, size_t labelLength) {
  const size_t mark = text.find('%');
  std::string caption = text.substr(labelLength, mark == std::string::npos ? std::string::npos : mark - labelLength);
  while (!caption.empty() && (caption.back() == '\r' || caption.back() == '\n' || caption.back() == ' '))
    caption.pop_back();
  while (!caption.empty() && caption.front() == ' ') caption.erase(0, 1);
  std::string words = caption + ".";
  if (mark != std::string::npos && text.compare(mark, 2, "%n") == 0) {
    const std::string body = text.substr(mark + 2);
    const size_t end = body.find_first_of(".:");
    const std::string first = body.substr(0, end == std::string::npos ? body.size() : end + 1);
    if (first.find('%') == std::string::npos) words += " " + first;
  }
  return words;
}

double seconds(const fs::path& wav) {
  const std::string command = "soxi -D " + quoted(wav.string());
  std::FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) return -1;
  double d = -1;
  if (std::fscanf(p, "%lf", &d) != 1) d = -1;
  ::pclose(p);
  return d;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_narration <script> <music folder> <key>\n");
    return 2;
  }
  if (std::system("espeak-ng --version >/dev/null 2>&1 && sox --version >/dev/null 2>&1 && "
                  "oggenc --version >/dev/null 2>&1") != 0) {
    std::fprintf(stderr, "make_narration: espeak-ng, sox or oggenc is not installed; no narration\n");
    return 0;
  }
  std::string message;
  if (!tutLoadScript(argv[1], &message)) {
    std::fprintf(stderr, "make_narration: %s\n", cp1252ToUtf8(message).c_str());
    return 1;
  }
  const fs::path folder = argv[2];
  fs::create_directories(folder);
  const fs::path work = folder / (std::string(argv[3]) + ".narration");
  fs::create_directories(work);
  std::vector<fs::path> parts;
  double longest = 0;
  for (int k = 0; k < 5; k++) {
    const int32_t step = tutFindStep(kLabels[k]);
    if (step <= 0) continue;
    const std::string words = std::string(kSpokenLabels[k]) + ". " +
                              cp1252ToUtf8(spokenOpening(tutSteps[step].text, std::string(kLabels[k]).size()));
    const fs::path wav = work / ("c" + std::to_string(k + 1) + ".wav");
    const std::string command = "espeak-ng -v de -p 45 -s 150 -w " + quoted(wav.string()) + " " + quoted(words);
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "make_narration: espeak-ng could not speak chapter %d\n", k + 1);
      return 1;
    }
    const double d = seconds(wav);
    if (d <= 0) {
      std::fprintf(stderr, "make_narration: chapter %d is empty\n", k + 1);
      return 1;
    }
    if (d > longest) longest = d;
    parts.push_back(wav);
  }
  if (parts.size() != 5) {
    std::fprintf(stderr, "make_narration: the script has %zu of the five chapters\n", parts.size());
    return 1;
  }
  // Each stretch: a little silence, the words, silence to the common length.
  const double length = longest + 1.0;
  std::string joined;
  for (size_t i = 0; i < parts.size(); i++) {
    const fs::path padded = work / ("p" + std::to_string(i + 1) + ".wav");
    const double rest = length - 0.3 - seconds(parts[i]);
    const std::string command = "sox -q " + quoted(parts[i].string()) + " -r 22050 -c 1 " + quoted(padded.string()) +
                                " pad 0.3 " + std::to_string(rest) + " trim 0 " + std::to_string(length);
    if (std::system(command.c_str()) != 0) return 1;
    joined += " " + quoted(padded.string());
  }
  const fs::path all = work / "all.wav";
  const fs::path ogg = folder / (std::string(argv[3]) + ".ogg");
  const std::string command = "sox -q" + joined + " " + quoted(all.string()) + " && oggenc -Q -q 2 -o " +
                              quoted(ogg.string()) + " " + quoted(all.string());
  const bool ok = std::system(command.c_str()) == 0;
  fs::remove_all(work);
  if (!ok) std::fprintf(stderr, "make_narration: the narration could not be encoded\n");
  return ok ? 0 : 1;
}
