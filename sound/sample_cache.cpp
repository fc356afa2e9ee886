// The kept samples: a small list searched by path, evicted least recently used first.
#include "sound/sample_cache.h"

#include <algorithm>
#include <system_error>

#include "platform/sound_timing.h"

// A hit needs both the write time and the size on disk to match what was recorded at loading. A
// stale entry is dropped here and null returned, so take goes on to request a fresh load. The
// pointer is into entries_ and holds only until that list next changes.
TSampleCache::TEntry* TSampleCache::keptEntry(const std::string& path) {
  TSoundCallTimer timer("cache keptEntry (stat)");
  for (size_t i = 0; i < entries_.size(); i++) {
    if (entries_[i].path != path) continue;
    std::error_code ec;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, ec);
    // A file that can no longer be read leaves ec set and counts as changed.
    const std::uintmax_t fileSize = ec ? 0 : std::filesystem::file_size(path, ec);
    if (!ec && entries_[i].written == written && entries_[i].fileSize == fileSize) return &entries_[i];
    bytes_ -= entries_[i].sample->bufferSize();
    entries_.erase(entries_.begin() + std::ptrdiff_t(i));
    return nullptr;
  }
  return nullptr;
}

// Null means the sound is not here yet: the load has been requested, and a later call finds it
// once collect has taken it in.
std::shared_ptr<TDSWSoundFileSample> TSampleCache::take(TDSWSound& device, const std::string& path) {
  TSoundCallTimer timer("cache take");
  collect(device);
  if (TEntry* e = keptEntry(path)) {
    e->lastUse = ++useClock_;
    if (!e->sample->isPlaying()) return e->sample;
    // A sample has a single voice, so a second one sharing the sound lets both be heard. This
    // extra sample is not entered in the list or counted in bytes_.
    return std::make_shared<TDSWSoundFileSample>(device, *e->sample);
  }
  for (size_t i = 0; i < handOvers_.size(); i++) {
    if (handOvers_[i]->fileName() != path) continue;
    // A hand-over is given out once; the next take of this path loads the file again.
    std::shared_ptr<TDSWSoundFileSample> s = std::move(handOvers_[i]);
    handOvers_.erase(handOvers_.begin() + std::ptrdiff_t(i));
    return s;
  }
  loader_.request(path);
  return nullptr;
}

// Requests no load and leaves lastUse alone, so asking does not protect an entry from eviction.
bool TSampleCache::ready(TDSWSound& device, const std::string& path) {
  TSoundCallTimer timer("cache ready");
  collect(device);
  if (keptEntry(path)) return true;
  return std::any_of(handOvers_.begin(), handOvers_.end(), [&](const auto& s) { return s->fileName() == path; });
}

// Compares paths without touching the disk; a changed file is noticed by the next keptEntry.
void TSampleCache::prefetch(const std::string& path) {
  TSoundCallTimer timer("cache prefetch");
  for (const TEntry& e : entries_)
    if (e.path == path) return;
  loader_.request(path);
}

void TSampleCache::collect(TDSWSound& device) {
  TSoundCallTimer timer("cache collect");
  for (TLoadedSoundFile& loaded : loader_.collect()) {
    loads++;
    // Copied first, because the file is moved into the sample below.
    const std::string path = loaded.file.fileName;
    std::shared_ptr<TDSWSoundFileSample> sample;
    try {
      sample = std::make_shared<TDSWSoundFileSample>(device, std::move(loaded.file), dswPan | dswVolume);
    } catch (const EDSWError& e) {
      // No voice to be had: the file plays silent this once (its refusal is logged).
      TPreparedSoundFile refused;
      refused.fileName = path;
      refused.refusal = e.what();
      sample = std::make_shared<TDSWSoundFileSample>(device, std::move(refused), dswPan | dswVolume);
    }
    const int32_t size = sample->bufferSize();
    // These are never kept, only queued for one take; when the queue is full, its oldest goes.
    if (!loaded.known || !sample->hasBuffer() || size > sampleCacheLargestSample) {
      if (int32_t(handOvers_.size()) >= sampleCacheHandOvers) handOvers_.erase(handOvers_.begin());
      handOvers_.push_back(std::move(sample));
      continue;
    }
    // A reload replaces the earlier entry, so a path occurs once and keptEntry can stop at its
    // first match.
    for (size_t i = 0; i < entries_.size(); i++) {
      if (entries_[i].path != path) continue;
      bytes_ -= entries_[i].sample->bufferSize();
      entries_.erase(entries_.begin() + std::ptrdiff_t(i));
      break;
    }
    // Room is made before the insertion, so the new entry cannot be evicted by its own arrival.
    evictUntilRoomFor(size);
    entries_.push_back({path, loaded.written, loaded.fileSize, sample, ++useClock_});
    bytes_ += size;
  }
}

// With lastUse values 5, 3 and 9, the entry with 3 goes first. An empty list ends the loop
// whatever the size asked for.
void TSampleCache::evictUntilRoomFor(int64_t bytes) {
  TSoundCallTimer timer("cache evict");
  // A slot may still play an evicted sample: it lives on until the slot lets go of it.
  while (!entries_.empty() &&
         (int32_t(entries_.size()) >= sampleCacheSamples || bytes_ + bytes > sampleCacheBytes)) {
    const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                         [](const TEntry& a, const TEntry& b) { return a.lastUse < b.lastUse; });
    bytes_ -= oldest->sample->bufferSize();
    entries_.erase(oldest);
  }
}

void TSampleCache::clear() {
  loader_.stop();
  entries_.clear();
  handOvers_.clear();
  bytes_ = 0;
  loads = 0;
}
