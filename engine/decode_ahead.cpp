// The loader thread that decodes the start-up pictures ahead of their upload.
#include "engine/decode_ahead.h"

#include <condition_variable>
#include <filesystem>
#include <list>
#include <mutex>
#include <thread>

#include "engine/fonts.h"
#include "engine/picture_primitives.h"
#include "platform/paths.h"

namespace {
namespace fs = std::filesystem;

// What a file was when it was read: a file written over since is decoded again.
struct FileStamp {
  bool present = false;
  uintmax_t size = 0;
  fs::file_time_type written{};
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::string& fileName) {
  FileStamp s;
  std::error_code ec;
  const fs::path p = toLocalPath(fileName);
  s.size = fs::file_size(p, ec);
  if (ec) return FileStamp();
  s.written = fs::last_write_time(p, ec);
  s.present = !ec;
  return s;
}

struct Ahead {
  std::string name;       // as loadTextureFile names it after the quality folder fallback
  bool alpha = false;     // as loadTextureFile decides it for a call without alpha arguments
  bool claimed = false;   // set under the lock by the loader, or by a taker that came first
  bool done = false;      // set by the loader under the lock
  bool decoded = false;   // the loader's result
  FileStamp main, companion;
  TTexture texture;
};

// Everything here is guarded by `lock`, except an entry's texture and stamps, which only the
// loader writes before it sets `done` and only the taker reads after seeing `done`.
struct Loader {
  std::mutex lock;
  std::condition_variable doneOne;
  std::list<Ahead> queue;
  bool stop = false;
  std::thread thread;

  ~Loader() { finish(); }

  void finish() {
    {
      std::lock_guard<std::mutex> guard(lock);
      stop = true;
    }
    if (thread.joinable()) thread.join();
    std::lock_guard<std::mutex> guard(lock);
    queue.clear();
    stop = false;
  }

  // Takes the next file nobody has claimed; an entry is the loader's alone from its claim until
  // it is done.
  void run() {
    for (;;) {
      Ahead* a = nullptr;
      {
        std::lock_guard<std::mutex> guard(lock);
        if (stop) return;
        for (Ahead& e : queue)
          if (!e.claimed) {
            e.claimed = true;
            a = &e;
            break;
          }
        if (a == nullptr) return;
      }
      a->main = stampOf(a->name);
      a->companion = stampOf(textureCompanionName(a->name));
      const bool decoded = decodeTextureQuietly(a->name, a->alpha, "", a->texture);
      {
        std::lock_guard<std::mutex> guard(lock);
        a->decoded = decoded;
        a->done = true;
      }
      doneOne.notify_all();
    }
  }
};

Loader loader;

bool hasCompanion(const std::string& name) {
  std::error_code ec;
  return name.size() >= 4 && fs::is_regular_file(toLocalPath(name.substr(0, name.size() - 4) + "a.bmp"), ec);
}
}  // namespace

void decodeAhead(const std::vector<std::string>& fileNames) {
  loader.finish();
  for (const std::string& f : fileNames) {
    Ahead a;
    a.name = qualityFolderFallback(f);
    a.alpha = hasCompanion(a.name);
    loader.queue.push_back(std::move(a));
  }
  loader.thread = std::thread([] { loader.run(); });
}

bool takeDecodedAhead(const std::string& fileName, bool alpha, const std::string& alphaFileName, TTexture& out) {
  if (!alphaFileName.empty()) return false;
  std::unique_lock<std::mutex> guard(loader.lock);
  auto it = loader.queue.begin();
  while (it != loader.queue.end() && !(it->name == fileName && it->alpha == alpha)) ++it;
  if (it == loader.queue.end()) return false;
  if (!it->claimed) {  // the loader is not there yet: the caller decodes it now
    loader.queue.erase(it);
    return false;
  }
  loader.doneOne.wait(guard, [&] { return it->done; });
  Ahead a = std::move(*it);
  loader.queue.erase(it);
  guard.unlock();
  if (!a.decoded || stampOf(a.name) != a.main || stampOf(textureCompanionName(a.name)) != a.companion) return false;
  out = std::move(a.texture);
  return true;
}

void waitDecodedAhead() {
  if (loader.thread.joinable()) loader.thread.join();
}

void dropDecodedAhead() { loader.finish(); }

std::vector<std::string> engineStartPictures(const std::string& folder) {
  std::vector<std::string> files;
  const std::string f = engineTextureFolder(folder);
  for (const char* name : {"load0.jpg", "load1.jpg", "loadback.bmp", "back.bmp", "titel.bmp", "cm1.bmp", "elem.bmp",
                           "logo.bmp", "logo2.bmp", "font.bmp", "detail.bmp", "speed.bmp"})
    files.push_back(f + name);
  for (int slot : {0, 1, 3})
    if (fontSlots[slot].textureFile[0] != 0)
      files.push_back(programPath("\\data\\vitrel\\" + std::string(fontSlots[slot].textureFile) + ".bmp"));
  return files;
}
