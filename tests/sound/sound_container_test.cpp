// The sound container: which file a name finds, the nine slots, the effect events with their
// place on the table, the voices' volume and pan, and what comes out of the device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/random.h"
#include "sound/sound_events.h"
#include "core/program_state.h"
#include "table/stacks.h"
#include "tests/sound/audio_fixture.h"

namespace {

// These tests drive the global soundContainer and its helpers through three fixtures that add
// their own setup to AudioTest. The lookup fixture only needs files in a temporary folder, the
// slot fixture plays on SDL's dummy driver and inspects the container's slots, and the output
// fixture lets SDL's disk driver record the mixed samples. A playing test sets the levels first,
// plays, calls settleSounds and only then looks into samples[], while slotCounter has already
// moved when the play call returns. Stack poses in sp and playerCount are globals, so whoever
// changes them puts them back.
class SoundLookup : public AudioTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.root() + "/data/sound/3");
    // One byte of content is enough here, because the lookup goes by file names and nothing is
    // decoded.
    for (const char* f : {"_leg.wav", "poch.ogg", "poch.wav", "applaus.wav", "applaus2.wav", "applaus3.wav",
                          "gap.wav", "gap3.wav", "3/na_gut.wav"})
      writeSound(f, "x");
  }
};

TEST_F(SoundLookup, ANameFindsItsFile) {
  const std::string voice = soundPath("3/na_gut");
  const struct {
    std::string name, file;
    bool found;
  } cases[] = {
      {"poch", "poch.ogg", true},            // ".ogg" before ".wav"
      {"_leg", "_leg.wav", true},
      {"gap", "gap.wav", true},              // gap3 without gap2 is no variant
      {voice + "_.wav", "3/na_gut.wav", true},  // the question variant falls back to the plain sample
      {voice + ".wav", "3/na_gut.wav", true},
      {"zieh", "zieh.wav", false},
  };
  for (const auto& c : cases) {
    bool found = false;
    // The path is compared even for a name without a file: "zieh" still yields a ".wav" path, and
    // only the flag tells that it is missing.
    EXPECT_EQ(findSoundFile(c.name, found), soundPath(c.file)) << c.name;
    EXPECT_EQ(found, c.found) << c.name;
  }
}

TEST_F(SoundLookup, VariantsAreEquallyLikelyAndLeaveTheDealAlone) {
  randomSeed(77);
  // A braced list is evaluated left to right, so the three draws have a fixed order and can be
  // compared one by one with those taken later.
  const int32_t before[3] = {randomBelow(1000), randomBelow(1000), randomBelow(1000)};
  randomSeed(77);
  // The variants draw from a generator of their own. If the lookup used the one behind
  // randomBelow, its 3000 draws would shift the numbers in after and the last comparison would
  // fail.
  soundRandomSeed(5);
  std::map<std::string, int> seen;
  bool found = false;
  for (int i = 0; i < 3000; i++) seen[findSoundFile("applaus", found)]++;
  ASSERT_EQ(seen.size(), 3u);
  // 3000 draws over three files give 1000 each with a standard deviation of about 26, so 100
  // leaves nearly four deviations, and the fixed seed makes the counts repeat.
  for (const auto& [file, n] : seen) EXPECT_NEAR(n, 1000, 100) << file;
  const int32_t after[3] = {randomBelow(1000), randomBelow(1000), randomBelow(1000)};
  EXPECT_EQ(std::vector<int32_t>(after, after + 3), std::vector<int32_t>(before, before + 3));
}

// Stack and card x add up, and 650 is the middle: 600 + 10 lies 40 to the left and gives -7, where
// 550 to the left gives -98. Depth lowers the factor from 100 at z 0 to 50 at -1250. The cases at
// 2000/-5000 and at z 900 show both values held at their limits.
TEST(SoundPlacement, ACardsPlaceGivesLoudnessAndPan) {
  const struct {
    int32_t stack, slot;
    float stackX, stackZ, cardX;
    int32_t factor, pan;
  } cases[] = {
      {0, 1, 100, 0, 0, 100, 0},        // unplaced
      {5, 0, 100, 0, 0, 100, 0},
      {5, 1, 100, 0, 0, 100, -98},      // far left
      {5, 2, 600, 0, 10, 100, -7},
      {1, 2, 600, 0, 10, 100, -21},     // the user's hand spreads three times as wide
      {5, 1, 650, -1250, 0, 50, 0},     // further back, fainter
      {5, 1, 2000, -5000, 0, 0, 100},
      {5, 1, 650, 900, 0, 100, 0},
  };
  for (const auto& c : cases) {
    // sp is global and several cases use stack 5, so the whole record is copied and put back
    // within the loop; otherwise one case's card offset would reach the next. Stack 0 stands for
    // no place, and no record is touched for it.
    const TSpieler saved = c.stack >= 1 ? sp[c.stack] : TSpieler{};
    if (c.stack >= 1) {
      sp[c.stack].pose.x = c.stackX;
      sp[c.stack].pose.z = c.stackZ;
      if (c.slot >= 1) sp[c.stack].slots[c.slot].pose.x = c.cardX;
    }
    const TEffectPlacement p = effectPlacement(c.stack, c.slot);
    EXPECT_EQ(p.factor, c.factor) << c.stack << "/" << c.slot << " x " << c.stackX;
    EXPECT_EQ(p.pan, c.pan) << c.stack << "/" << c.slot << " x " << c.stackX;
    if (c.stack >= 1) sp[c.stack] = saved;
  }
  EXPECT_STREQ(effectName(10), "_leg");
  EXPECT_STREQ(effectName(32), "poch");
  // A code without an effect gives an empty string, not a null pointer; EXPECT_STREQ tells the two
  // apart.
  EXPECT_STREQ(effectName(4), "");
}

class SoundSlots : public AudioTest {
 protected:
  void SetUp() override {
    openDevice("dummy");
    writeSound("up.wav", toneWave(22050, 1000));
    writeSound("down.wav", toneWave(22050, 100));
    writeSound("_leg.wav", toneWave(22050, 50));
    writeSound("voice.wav", toneWave(22050, 100));
  }
  void TearDown() override {
    playerCount = savedPlayerCount;
    sp[5] = savedStack;
    AudioTest::TearDown();
  }
  // Member initialisers run when gtest constructs the fixture, before SetUp and the test body, so
  // these copies hold the untouched values.
  const int32_t savedPlayerCount = playerCount;
  const TSpieler savedStack = sp[5];
};

TEST_F(SoundSlots, TheTenthSoundReusesSlotOne) {
  setLevels(1, 1, 1);
  // Nine tones of a second fill slots 1 to 9 and are still sounding when the tenth sound needs a
  // place.
  for (int i = 1; i <= 9; i++) {
    soundContainer.playEvent(1, 0, 0);  // a tone of a second
    EXPECT_EQ(soundContainer.slotCounter, i);
  }
  settleSounds();
  soundContainer.playEvent(soundCardLands, 0, 0);  // 50 ms
  EXPECT_EQ(soundContainer.slotCounter, 1);
  settleSounds();
  ASSERT_NE(soundContainer.samples[1], nullptr);
  // 50 ms at 22050 Hz are 22050 / 20 = 1102 samples in integer division, 2204 bytes at 16 bits
  // mono. The tone of a second it replaces would have 44100.
  EXPECT_EQ(soundContainer.samples[1]->bufferSize(), 22050 / 20 * 2) << "slot 1 now holds the tenth sound";
  for (int s = 2; s <= 9; s++) EXPECT_TRUE(soundContainer.samples[s]->isPlaying()) << s;
  EXPECT_EQ(soundContainer.samples[10], nullptr);
}

TEST_F(SoundSlots, EffectsAtTheirVolumeAndPlace) {
  setLevels(1, 3, 1);  // effects 56 %
  soundContainer.playEvent(2, 0, 0);
  sp[5].pose.z = -1250;  // factor 50
  // 650 is the middle of the table, so only the depth changes this sound.
  sp[5].pose.x = 650;
  soundContainer.playEvent(10, 5, 1);
  settleSounds();
  ASSERT_EQ(soundContainer.slotCounter, 2);
  EXPECT_EQ(soundContainer.samples[1]->volume(), -430);
  EXPECT_EQ(soundContainer.samples[2]->volume(), -950) << "56 % at factor 50 is 28 %";
  EXPECT_TRUE(soundContainer.playSound("_leg", 0, "", 0, 0, false));
  settleSounds();
  ASSERT_EQ(soundContainer.slotCounter, 3);
  EXPECT_FALSE(soundContainer.samples[3]->isPlaying()) << "volume 0 loads and stays silent";
  // A silent sound still uses up a slot number, but the slot's kind stays 0.
  EXPECT_EQ(soundContainer.slotKinds[3], 0);
}

TEST_F(SoundSlots, OggEffectsAreDecodedByTheMixer) {
  const std::string ogg = soundPath("poch.ogg");
  if (std::system(("sox -q -n -r 22050 -c 1 '" + ogg + "' synth 0.5 sine 300 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "sox cannot write the Ogg fixture";
  // The wave of the same name is ten times shorter, so the buffer size below shows which of the
  // two files was taken.
  writeSound("poch.wav", toneWave(22050, 50));
  // Ogg's opening signature without any page behind it: the name is found, but decoding fails.
  writeSound("_x.ogg", "OggS but nothing after it");
  setLevels(1, 1, 1);
  soundContainer.playEvent(32, 0, 0);
  settleSounds();
  ASSERT_EQ(soundContainer.slotCounter, 1);
  const TDSWSoundFileSample& s = *soundContainer.samples[1];
  EXPECT_TRUE(s.hasBuffer());
  EXPECT_EQ(s.format().channels, 2) << "decoded into the device's layout";
  // Rate x 2 channels x 2 bytes, halved for half a second: at 44100 Hz that is 88200 bytes, while
  // the 50 ms wave would give 8820. The tolerance of a fifth allows for the codec and resampling.
  const int32_t halfSecond = s.format().samplesPerSec * 2 * 2 / 2;
  EXPECT_NEAR(s.bufferSize(), halfSecond, halfSecond / 5) << "the Ogg's half second, not the wave's 50 ms";
  soundContainer.playEvent(14, 0, 0);
  settleSounds();
  ASSERT_EQ(soundContainer.slotCounter, 2);
  EXPECT_FALSE(soundContainer.samples[2]->hasBuffer()) << "a broken file stays silent";
  EXPECT_EQ(soundContainer.slotKinds[2], 0);
}

TEST_F(SoundSlots, VoicesArePannedByTheirSeat) {
  setLevels(3, 1, 1);  // voices 56 %: base round(56 x 1.05 + 5) = 64
  const struct {
    int32_t players, seat, pan, volume;
  } cases[] = {
      {4, 2, -1200, -280},  // 64 + 5 = 69
      {4, 3, 0, -360},      // 64
      {4, 4, 1200, -280},
      {2, 2, 0, -360},
      {3, 1, 0, -430},      // the user's own voice 5 quieter: 59
  };
  for (const auto& c : cases) {
    playerCount = c.players;
    soundContainer.playSeatSound(soundPath("voice.wav"), c.seat);
    settleSounds();
    // Each case moves on to the next slot, so the slot is read from the counter instead of being
    // fixed.
    const int32_t slot = soundContainer.slotCounter;
    ASSERT_NE(soundContainer.samples[slot], nullptr);
    EXPECT_EQ(soundContainer.samples[slot]->pan(), c.pan) << c.players << " seats, seat " << c.seat;
    // Volumes move in steps: 59 % here and the 56 % of the effects test both expect -430.
    EXPECT_EQ(soundContainer.samples[slot]->volume(), c.volume) << c.players << " seats, seat " << c.seat;
    EXPECT_EQ(soundContainer.slotKinds[slot], 1);
    EXPECT_EQ(soundContainer.slotSeats[slot], c.seat);
  }
}

// The voice formula adds 5 to its base, so a level of 0 % would still come out audible; the voice
// has to be dropped before it takes a slot.
TEST_F(SoundSlots, VoicesOffPlayNoVoice) {
  setLevels(6, 1, 1);
  playerCount = 3;
  soundContainer.playSeatSound(soundPath("voice.wav"), 2);
  EXPECT_EQ(soundContainer.slotCounter, 0) << "not even at the faintest step";
}

TEST_F(SoundSlots, AFailedMusicPlayerLeavesEffectsAndVolumes) {
  setLevels(1, 1, 1);
  // A failed music player must block neither effects nor the setting of their volume.
  soundContainer.playerFailed = true;
  soundContainer.playEvent(2, 0, 0);
  EXPECT_EQ(soundContainer.slotCounter, 1);
  soundContainer.setVolume(24, 3, false);
  EXPECT_EQ(soundContainer.effectsVolume, 24);
}

TEST_F(SoundSlots, MusicVolumeOfEachLevel) {
  const int32_t expected[] = {52, 41, 27, 17, 8, 0};
  for (int level = 1; level <= 6; level++) {
    setLevels(1, 1, level);
    EXPECT_EQ(soundContainer.musicVolume, expected[level - 1]) << level;
  }
}

// The disk driver writes what the mixer made: 16-bit stereo frames.
class SoundOutput : public AudioTest {
 protected:
  void SetUp() override {
    openDevice("disk");
    writeSound("_leg.wav", toneWave(22050, 150));
    writeSound("down.wav", toneWave(22050, 150));
  }
  void TearDown() override {
    sp[5] = savedStack;
    AudioTest::TearDown();
  }
  // Sums of the absolute left and right samples.
  std::pair<double, double> channelLoudness() {
    waitForSilence();
    // Samples that have finished playing may still be on their way to the file, so the driver gets
    // time to write its last blocks.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::vector<int16_t> s = diskSamples();
    double left = 0, right = 0;
    // Left and right alternate; i + 1 keeps a half-written last frame from being read past the
    // end. std::abs works on int here, so -32768 does not overflow.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      left += std::abs(s[i]);
      right += std::abs(s[i + 1]);
    }
    return {left, right};
  }
  const TSpieler savedStack = sp[5];
};

TEST_F(SoundOutput, ACardLandingAtTheLeftSoundsLouderOnTheLeft) {
  setLevels(1, 1, 1);
  // The place that gives pan -98 at full factor in the placement test.
  sp[5].pose.x = 100;
  sp[5].pose.z = 0;
  soundContainer.playEvent(soundCardLands, 5, 1);
  const auto [left, right] = channelLoudness();
  EXPECT_GT(left, 1e6) << "a tone was written";
  EXPECT_GT(left, 3 * right) << "left " << left << ", right " << right;
  EXPECT_GT(right, 0) << "the far side is fainter, not cut";
}

TEST_F(SoundOutput, EffectsOffWriteSilence) {
  setLevels(1, 6, 1);
  // The same place as in the test above, so the silence comes from the effects level alone.
  sp[5].pose.x = 100;
  soundContainer.playEvent(soundCardLands, 5, 1);
  soundContainer.playEvent(soundClick, 0, 0);
  EXPECT_EQ(soundContainer.slotCounter, 0);
  const auto [left, right] = channelLoudness();
  EXPECT_EQ(left + right, 0);
}

}  // namespace
