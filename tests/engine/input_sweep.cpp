// The readers of outside files fed damaged input with limits on what one input may cost:
// WAV (header, data and conversion to the device's layout), BMP, JPEG, TGA, a voice
// catalogue and the two text tables, each with every prefix of a valid file (a stride
// through the longer ones), single bit flips and random bytes. Every input is read or
// refused in at most 100 ms of the thread's processor time (so a loaded machine does not
// count) with at most 64 MB of memory live at once. A program of its own: it counts the
// memory by replacing the global allocation functions.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bmp_reader.h"
#include "engine/error_log.h"
#include "engine/jpeg_reader.h"
#include "engine/texts.h"
#include "engine/tga_reader.h"
#include "platform/paths.h"
#include "platform/sound.h"
#include "platform/sound_convert.h"
#include "sound/voice_catalogue.h"
#include "sound/wave.h"
#include "tests/engine/picture_fixtures.h"
#include "tests/support/alerts.h"

// [SECTION] counted memory

namespace {
std::atomic<size_t> liveBytes{0}, peakBytes{0};
constexpr size_t kHeader = alignof(std::max_align_t);

void* counted(size_t n) {
  void* p = std::malloc(n + kHeader);
  if (!p) throw std::bad_alloc();
  *static_cast<size_t*>(p) = n;
  const size_t now = liveBytes.fetch_add(n) + n;
  for (size_t peak = peakBytes.load(); now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
  }
  return static_cast<char*>(p) + kHeader;
}
void uncounted(void* q) {
  if (!q) return;
  void* p = static_cast<char*>(q) - kHeader;
  liveBytes.fetch_sub(*static_cast<size_t*>(p));
  std::free(p);
}
}  // namespace

void* operator new(size_t n) { return counted(n); }
void* operator new[](size_t n) { return counted(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return counted(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, size_t) noexcept { uncounted(p); }
void operator delete[](void* p, size_t) noexcept { uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

namespace {

namespace fs = std::filesystem;

// The sanitizers' checks make every read several times slower: their build gets five times
// the time, so that the limit still catches a reader that loops or reads quadratically.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kTimeLimitMs = 500;
#else
constexpr double kTimeLimitMs = 100;
#endif
constexpr size_t kMemoryLimit = 64u << 20;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

using Bytes = std::vector<uint8_t>;

double timedRead(const std::function<void()>& read) {
  const double start = threadCpuMs();
  read();
  return threadCpuMs() - start;
}

// Feeds one input and checks what it cost. A reading over the time limit is taken once more:
// a reader that loops or reads quadratically is over it both times, a stall of a busy machine
// (page faults beside other processes) once only.
void costOf(const std::string& what, const std::function<void()>& read) {
  const size_t before = liveBytes.load();
  peakBytes.store(before);
  double ms = timedRead(read);
  if (ms > kTimeLimitMs) ms = std::min(ms, timedRead(read));
  EXPECT_LE(ms, kTimeLimitMs) << what;
  EXPECT_LE(peakBytes.load() - before, kMemoryLimit) << what;
}

// Every prefix (a stride through long files), single bit flips and random bytes of `good`.
void sweep(const char* name, const Bytes& good, uint32_t seed, const std::function<void(const Bytes&)>& read) {
  ASSERT_FALSE(good.empty()) << name;
  const size_t stride = good.size() <= 2048 ? 1 : good.size() / 512;
  for (size_t n = 0; n <= good.size(); n += (n < 64 ? 1 : stride))
    costOf(std::string(name) + " cut at " + std::to_string(n), [&] { read(Bytes(good.begin(), good.begin() + ptrdiff_t(n))); });
  std::mt19937 gen(seed);
  for (int k = 0; k < 300; k++) {
    Bytes b = good;
    const size_t at = gen() % b.size();
    b[at] ^= uint8_t(1u << (gen() % 8));
    costOf(std::string(name) + " flip at " + std::to_string(at), [&] { read(b); });
  }
  for (int k = 0; k < 60; k++) {
    Bytes b = good;
    for (int c = 0, n = 1 + int(gen() % 16); c < n; c++) b[gen() % b.size()] = uint8_t(gen());
    if (k % 4 == 0) b.resize(gen() % (2 * good.size() + 1), uint8_t(gen()));
    costOf(std::string(name) + " random " + std::to_string(k), [&] { read(b); });
  }
}

// [SECTION] readers

// A short 16-bit mono sound at 8,000 Hz.
Bytes makeWave() {
  std::vector<int16_t> frames(400);
  for (size_t i = 0; i < frames.size(); i++) frames[i] = int16_t((i * 911) % 20000 - 10000);
  const uint32_t data = uint32_t(frames.size() * 2);
  Bytes b;
  auto raw = [&b](const char* s) { b.insert(b.end(), s, s + 4); };
  auto u32 = [&b](uint32_t v) { for (int k = 0; k < 4; k++) b.push_back(uint8_t(v >> (8 * k))); };
  auto u16 = [&b](uint32_t v) { for (int k = 0; k < 2; k++) b.push_back(uint8_t(v >> (8 * k))); };
  raw("RIFF"), u32(36 + data), raw("WAVE"), raw("fmt "), u32(16), u16(1), u16(1), u32(8000), u32(16000);
  u16(2), u16(16), raw("data"), u32(data);
  const uint8_t* p = reinterpret_cast<const uint8_t*>(frames.data());
  b.insert(b.end(), p, p + data);
  return b;
}

// The loader's path: the header, the data, and the conversion to a 44,100 Hz stereo device.
void readWave(const Bytes& b) {
  TWaveFile w;
  if (!parseWaveHeader(std::make_unique<std::istringstream>(std::string(b.begin(), b.end())), w)) return;
  Bytes data(size_t(std::max(w.dataSize, 0)));
  const int32_t got = readWaveData(w, int32_t(data.size()), data.data());
  closeWaveFile(w);
  if (got <= 0) return;
  const SndFormat f{int32_t(w.format.samplesPerSec), int32_t(w.format.channels), int32_t(w.format.bitsPerSample)};
  if (pcmConvertible(f, size_t(got), 44100, 2)) convertPcm(f, data.data(), size_t(got), 44100, 2);
}

Bytes fileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class InputSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFolder = programFolder();
    char pattern[] = "/tmp/input_sweep_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    fs::create_directories(folder / "data/local");
    setProgramFolder(folder.string());
    setErrorLogFile((folder / "errors.txt").string());
  }
  void TearDown() override {
    resetErrorLog();
    resetTextTables();
    setProgramFolder(savedFolder);
    fs::remove_all(folder);
  }
  std::string savedFolder;
  fs::path folder;
};

}  // namespace

TEST_F(InputSweep, WaveFiles) { sweep("WAV", makeWave(), 1, readWave); }

TEST_F(InputSweep, Pictures) {
  using namespace picfix;
  auto bmp = [](const Bytes& b) {
    TBgrPicture p;
    std::string e;
    readBmp(b.data(), b.size(), p, e);
  };
  auto tga = [](const Bytes& b) {
    TBgrPicture p;
    readTga(b.data(), b.size(), p);
  };
  auto jpeg = [](const Bytes& b) {
    TBgrPicture p;
    std::string e;
    readJpeg(b.data(), b.size(), p, e);
  };
  sweep("BMP", makeBmp({.width = 5, .height = 3}), 2, bmp);
  sweep("BMP 8 bit", makeBmp({.bits = 8}), 3, bmp);
  sweep("TGA", makeTga({.bits = 32, .idLength = 5, .fromTop = true}), 4, tga);
  sweep("JPEG", readBytes(fixturePath("colour.jpg")), 5, jpeg);
}

TEST_F(InputSweep, VoiceCatalogue) {
  const Bytes codes = fileBytes(fs::path(SKAT_SOURCE_DIR) / "data/sound/1/codes.txt");
  ASSERT_FALSE(codes.empty());
  sweep("codes.txt", codes, 6, [](const Bytes& b) { scReader.readCatalogue(1, std::string(b.begin(), b.end())); });
}

TEST_F(InputSweep, TextTables) {
  AlertCollector alerts;  // a damaged table is reported with an alert
  for (const char* name : {"fragments.txt", "messages.txt"}) {
    const Bytes good = fileBytes(fs::path(SKAT_SOURCE_DIR) / "data/local" / name);
    ASSERT_FALSE(good.empty()) << name;
    const fs::path file = folder / "data/local" / name;
    const bool fragments = std::string(name) == "fragments.txt";
    sweep(name, good, 7, [&](const Bytes& b) {
      std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
      if (fragments) {
        loadFragments();
      } else {
        loadMessageTable();
      }
    });
  }
}
