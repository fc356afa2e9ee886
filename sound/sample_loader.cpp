// The loader's worker: one file at a time, asleep while nothing is asked.
#include "sound/sample_loader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/sound.h"
#include "platform/sound_timing.h"

// Refuses a path already under way. Finished files count until collect takes them, so with eight
// uncollected a ninth request returns false.
bool TSampleLoader::request(const std::string& path) {
  TSoundCallTimer timer("loader request");
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (int32_t(underWay_.size()) >= sampleLoaderCapacity ||
        std::find(underWay_.begin(), underWay_.end(), path) != underWay_.end())
      return false;
    underWay_.push_back(path);
    waiting_.push_back(path);
    stopping_ = false;
  }
  startWorker();
  wake_.notify_one();
  return true;
}

void TSampleLoader::startWorker() {
  // The thread stays joinable until stop joins it, so one worker serves every request; after a
  // stop the next call starts a new one.
  if (worker_.joinable()) return;
  TSoundCallTimer timer("loader thread start");
  worker_ = std::thread([this] { run(); });
}

void TSampleLoader::freeDropped() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (freeDue_) return;  // told already; the worker frees all handed over by then
    freeDue_ = true;
  }
  startWorker();
  wake_.notify_one();
}

bool TSampleLoader::underWay(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::find(underWay_.begin(), underWay_.end(), path) != underWay_.end();
}

int32_t TSampleLoader::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return int32_t(underWay_.size());
}

std::vector<TLoadedSoundFile> TSampleLoader::collect() {
  TSoundCallTimer timer("loader collect");
  std::vector<TLoadedSoundFile> done;
  std::lock_guard<std::mutex> lock(mutex_);
  done.swap(finished_);
  // Frees the file's place under the capacity; fileName must equal the requested path exactly, or
  // the entry would stay counted.
  for (const TLoadedSoundFile& f : done) std::erase(underWay_, f.file.fileName);
  return done;
}

void TSampleLoader::stop() {
  if (worker_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    // The lock is released before the join, because the worker needs it to wake and see stopping_.
    wake_.notify_one();
    worker_.join();
  }
  // Declared before the lock, so it is destroyed after the mutex is released; freeDropped locks
  // that same mutex.
  std::vector<TLoadedSoundFile> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  waiting_.clear();
  dropped.swap(finished_);  // freed after the lock: freeing may hand sounds to freeDropped
  underWay_.clear();
  stopping_ = false;
  freeDue_ = false;
}

void TSampleLoader::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || freeDue_ || !waiting_.empty(); });
    if (stopping_) return;
    if (freeDue_) {
      // Cleared before unlocking, so a freeDropped call made during the freeing sets it again and
      // gets another round.
      freeDue_ = false;
      lock.unlock();
      sndFreeDropped();
      lock.lock();
      continue;
    }
    const std::string path = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    TLoadedSoundFile loaded;
    std::error_code ec;
    // Time and size are taken before the read, so a file rewritten meanwhile keeps its older
    // stamp.
    loaded.written = std::filesystem::last_write_time(path, ec);
    // Skipped after a failure, so a later success cannot clear the error.
    if (!ec) loaded.fileSize = std::filesystem::file_size(path, ec);
    loaded.known = !ec;
    loaded.file = prepareSoundFile(path);
    lock.lock();
    // Stopping: the sound is dropped here, while the device is still open.
    if (stopping_) return;
    finished_.push_back(std::move(loaded));
  }
}
