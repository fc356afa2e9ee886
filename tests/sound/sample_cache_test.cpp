// The kept samples: a sound not kept is read by the loader's worker and starts when ready,
// a sound played again is not read again, a repeat of a sound still playing gets a sample of
// its own sharing the sound, a changed file is read again, the cache stays bounded, and the
// sounds it lets go of are freed by the loader's worker.
#include <gtest/gtest.h>

#include <string>

#include "platform/sound_timing.h"
#include "sound/sound_events.h"
#include "tests/sound/audio_fixture.h"

namespace {

// Plays sounds through soundContainer and watches the cache behind it: how often it loads, which
// slot holds which sample, and how much it keeps. A play of a sound not yet kept only notes the
// wish; the loader's worker reads the file, and servePendingPlays starts the slot later. The tests
// therefore call settleSounds or waitForSilence before they look at a slot that had to be loaded.
// Slots are numbered from 1, and slotCounter names the one used last.
class SampleCache : public AudioTest {
 protected:
  void SetUp() override {
    openDevice("dummy");
    setLevels(1, 1, 1);
  }
};

TEST_F(SampleCache, APlayedSoundIsKeptAndPlaysAgainWithoutLoading) {
  writeSound("down.wav", toneWave(22050, 20));
  soundContainer.playEvent(2, 0, 0);
  // The first play must be over, or the second would get a sample of its own and slot 1 would keep
  // the first.
  waitForSilence();
  soundContainer.playEvent(2, 0, 0);
  EXPECT_EQ(soundContainer.sampleCache.loads, 1);
  EXPECT_EQ(soundContainer.slotCounter, 2);
  EXPECT_EQ(soundContainer.samples[1], nullptr) << "the kept sample moved on to the newer slot";
  ASSERT_NE(soundContainer.samples[2], nullptr);
  EXPECT_TRUE(soundContainer.samples[2]->isPlaying());
}

TEST_F(SampleCache, ASoundNotKeptStartsWhenTheLoaderHasReadIt) {
  writeSound("up.wav", toneWave(22050, 200));
  soundContainer.playEvent(1, 0, 0);
  EXPECT_EQ(soundContainer.slotCounter, 1);
  EXPECT_EQ(soundContainer.samples[1], nullptr) << "the frame does not wait for the file";
  EXPECT_TRUE(soundContainer.playPending());
  settleSounds();
  EXPECT_EQ(soundContainer.sampleCache.loads, 1);
  ASSERT_NE(soundContainer.samples[1], nullptr);
  EXPECT_TRUE(soundContainer.samples[1]->isPlaying());
  EXPECT_FALSE(soundContainer.playPending());
}

TEST_F(SampleCache, ASlotReusedBeforeItsSoundIsReadForgetsIt) {
  writeSound("up.wav", toneWave(22050, 200));
  writeSound("down.wav", toneWave(22050, 20));
  soundContainer.playEvent(1, 0, 0);
  // Setting the counter back makes the next play take slot 1 again while its first sound is still
  // being waited for.
  soundContainer.slotCounter = 0;
  soundContainer.playEvent(2, 0, 0);
  settleSounds();
  ASSERT_NE(soundContainer.samples[1], nullptr);
  // 20 ms at 22050 Hz are 441 samples, 882 bytes, which is down.wav; the 200 ms of up.wav would be
  // ten times as much.
  EXPECT_EQ(soundContainer.samples[1]->bufferSize(), 22050 / 50 * 2) << "slot 1 plays the later sound";
  for (int s = 2; s <= soundSlotCount; s++) EXPECT_EQ(soundContainer.samples[s], nullptr) << s;
}

TEST_F(SampleCache, ARepeatWhilePlayingGetsItsOwnSampleSharingTheSound) {
  // A full second, so that the first play is still running when the repeat comes.
  writeSound("up.wav", toneWave(22050, 1000));
  soundContainer.playEvent(1, 0, 0);
  settleSounds();
  soundContainer.playEvent(1, 0, 0);
  EXPECT_EQ(soundContainer.sampleCache.loads, 1) << "shared, not read again";
  EXPECT_NE(soundContainer.samples[1], soundContainer.samples[2]);
  EXPECT_TRUE(soundContainer.samples[1]->isPlaying()) << "the first play is not cut off";
  EXPECT_TRUE(soundContainer.samples[2]->isPlaying());
}

TEST_F(SampleCache, AChangedFileIsReadAgain) {
  writeSound("down.wav", toneWave(22050, 20));
  soundContainer.playEvent(2, 0, 0);
  waitForSilence();
  // Same name but twice the length, so the buffer size tells old from new: 882 bytes before, 1764
  // after.
  writeSound("down.wav", toneWave(22050, 40));
  soundContainer.playEvent(2, 0, 0);
  settleSounds();
  EXPECT_EQ(soundContainer.sampleCache.loads, 2);
  EXPECT_EQ(soundContainer.samples[2]->bufferSize(), 22050 / 25 * 2);
}

TEST_F(SampleCache, BoundedAndEmptiedWithTheContainer) {
  // Ten sounds more than the cache may keep, each under its own name, so that none is served from
  // an earlier one.
  for (int i = 0; i < sampleCacheSamples + 10; i++) {
    const std::string name = "v" + std::to_string(i) + ".wav";
    writeSound(name, toneWave(22050, 10));
    soundContainer.playSound(soundPath(name), 2, "", 100, 0, true);
    settleSounds();
    EXPECT_LE(soundContainer.sampleCache.sampleCount(), sampleCacheSamples);
  }
  EXPECT_EQ(soundContainer.sampleCache.sampleCount(), sampleCacheSamples);
  // 10 ms give 22050 / 100 = 220 samples after integer division, so each kept sound counts 440
  // bytes.
  EXPECT_EQ(soundContainer.sampleCache.byteCount(), sampleCacheSamples * (22050 / 100) * 2);
  soundContainer.destroy();
  EXPECT_EQ(soundContainer.sampleCache.sampleCount(), 0);
  EXPECT_EQ(soundContainer.sampleCache.byteCount(), 0);
}

TEST_F(SampleCache, SoundsLetGoOfAreFreedByTheLoaderNotTheFrame) {
  // The cache's bound evicts the first sounds; the timed calls show who freed them.
  soundTimingEnable(true);
  // Both counters are summed over the rounds; each comparison below adds 1 when the call's name
  // matches.
  int handedOver = 0, freedHere = 0;
  for (int i = 0; i < sampleCacheSamples + 4; i++) {
    const std::string name = "f" + std::to_string(i) + ".wav";
    writeSound(name, toneWave(22050, 10));
    soundContainer.playSound(soundPath(name), 2, "", 100, 0, true);
    settleSounds();
    for (const TSoundCallTime& c : soundTimingCalls()) {
      handedOver += std::string(c.name) == "sound handed to collector";
      freedHere += std::string(c.name) == "Mix_FreeChunk";
    }
    // Without clearing, the next round would count this round's calls again.
    soundTimingClear();
  }
  soundTimingEnable(false);
  // Without at least one sound handed over, finding no Mix_FreeChunk would prove nothing.
  EXPECT_GT(handedOver, 0);
  EXPECT_EQ(freedHere, 0);
}

TEST_F(SampleCache, ClosingWhileTheLoaderReadsDropsItsWork) {
  // More files than sampleLoaderCapacity, and no settling in between, so that work is still
  // outstanding when the container is destroyed.
  for (int i = 0; i < sampleLoaderCapacity + 4; i++) {
    const std::string name = "w" + std::to_string(i) + ".wav";
    writeSound(name, toneWave(22050, 300));
    soundContainer.playSound(soundPath(name), 2, "", 100, 0, false);
  }
  EXPECT_TRUE(soundContainer.sampleCache.loading());
  // destroy must leave neither a load under way nor a slot waiting, since a late result would have
  // no device to play on.
  soundContainer.destroy();
  EXPECT_FALSE(soundContainer.sampleCache.loading());
  EXPECT_FALSE(soundContainer.playPending());
  EXPECT_FALSE(sndDeviceOpen());
}

}  // namespace
