// Help books: reading the largest shipped book, its chapter list, the layout of its first
// leaf chapter with a search term marked, and one search over it; each the median of 50 runs
// in milliseconds (each should stay under 16 ms, one frame).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/duel.h"
#include "platform/paths.h"
#include "shell/help_books.h"

namespace {

double medianMs(const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < 50; i++) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The largest book the program can ask for.
std::string largestBook() {
  std::string best;
  uintmax_t size = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::string(SKAT_SOURCE_DIR) + "/data/help")) {
    const std::string name = e.path().stem().string();
    if (name == "namecheck" || e.file_size() <= size) continue;
    size = e.file_size();
    best = name;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  checkBenchArgs(argc, argv, "usage: help_books   (no options)\n", {}, {});
  setProgramFolder(SKAT_SOURCE_DIR);
  const std::string name = largestBook();
  THelpContainer book;
  const double load = medianMs([&] { book.loadFile(name); });
  size_t listed = 0;
  const double list = medianMs([&] {
    static const char* const indent[3] = {"      ", "   ", ""};
    std::vector<std::string> rows;
    for (int32_t i = 1; i <= book.count; i++) rows.push_back(indent[book.chapters[i].level] + book.chapters[i].title);
    listed = rows.size();
  });
  // A line of the chapter text holds about 70 characters.
  const auto fits = [](const std::string& line) { return line.size() < 70; };
  size_t lines = 0;
  const double layout = medianMs([&] {
    const THelpChapter& c = book.chapters[std::max(book.firstLeafFrom(1), 1)];
    std::vector<std::string> items = wrapHelpText(c.text, fits);
    int32_t first = 0;
    lines = helpHitMasks(items, "Karte", first).size();
  });
  const double search = medianMs([&] { book.findHits("Karte"); });
  std::printf("book %s: %d chapters, %zu listed, %zu lines in the first chapter, %d results\n", name.c_str(),
              book.count, listed, lines, book.results.count);
  std::printf("load %.3f ms\nlist %.3f ms\nlayout %.3f ms\nsearch %.3f ms\n", load, list, layout, search);
  return 0;
}
