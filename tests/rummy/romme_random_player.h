// Rommé's and Gin Rummy's random player: every seat is answered by the computer player and now
// and then by an answer the open decision does not allow, which must be refused without effect;
// lists played with it and checked after every frame (every card in one place, k12 in step with
// stack 12), and the trace lines that must not come.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/card_order.h"
#include "engine/engine_services.h"
#include "games/rummy/romme_ai.h"
#include "games/rummy/romme_rules.h"
#include "games/rummy/romme_step.h"
#include "platform/tick.h"
#include "core/program_state.h"
#include "tests/rummy/canasta_play_fixture.h"

namespace romme_random_play {

// The count restarts for each hand, because playGame begins at frame 0. A hand that hangs
// therefore ends as a failed playGame instead of an endless loop.
constexpr int frameLimit = 60000;

inline int32_t seat() { return cg.gs.akspieler; }

// Returns an empty string when the table is complete, else a text naming each wrong card, its
// count and the stack.slot places where it lies. Stacks 1 to 6 are the seats', and those above
// playerCount are passed over; 11, 12 and 13 count at any seat number.
inline std::string misplaced() {
  std::map<std::pair<int, int>, int> seen;
  int total = 0;
  for (int32_t s : {1, 2, 3, 4, 5, 6, 11, 12, 13}) {
    if (s <= 6 && s > playerCount) continue;
    for (int i = 1; i <= stackUsed(sp[s]); i++) {
      seen[{sp[s].slots[i].card.t, sp[s].slots[i].card.f}]++;
      total++;
    }
  }
  const bool gin = rommeIsGin();
  const int packs = rommeArea().options.packs;
  std::string out;
  for (const auto& [card, n] : seen) {
    // A Joker is rank 14 in suits 1 to 3, which makes 52 + 3 = 55 cards to a Rommé pack; Gin Rummy
    // stops at rank 13 and has 52.
    const bool real = card.first >= 1 && card.first <= (gin ? 13 : 14) && card.second >= 1 && card.second <= 4 &&
                      !(card.first == 14 && card.second == 4);
    if (!real || n != packs) {
      out += cardText(makeCard(card.first, card.second)) + " x" + std::to_string(n) + " in";
      for (int32_t s : {1, 2, 3, 4, 5, 6, 11, 12, 13})
        for (int i = 1; i <= stackUsed(sp[s]) && (s > 6 || s <= playerCount); i++)
          if (sp[s].slots[i].card.t == card.first && sp[s].slots[i].card.f == card.second)
            out += " " + std::to_string(s) + "." + std::to_string(i);
      out += " ";
    }
  }
  // A card gone from every stack has no entry in the map, so the loop above can't report it; only
  // the total shows the loss. Two Rommé packs must give 110.
  if (total != (gin ? 52 : 55) * packs) out += "total " + std::to_string(total);
  return out;
}

// An answer the open decision does not allow changes nothing.
inline void tryIllegalAnswer(int& refused) {
  // Read before the answer is submitted, as the refusal check compares the table with these
  // values.
  const int32_t step = cg.gs.step, count = stackUsed(sp[seat()]);
  if (cg.gs.phase != 4) return;
  // Drawn whatever the step is, so each call in phase 4 uses up one random number, even when no
  // answer follows.
  const int r = randomBelow(3);
  if (step == 1) cg.submitAction(2, 0, 71);
  else if (step == 6 || step == 9) cg.submitAction(0, 0, count + 1);
  else if (step == 3 && r == 0) cg.submitAction(3, 12, stackUsed(sp[12]) + 1);
  else if (step == 3 && !rommeIsGin()) cg.submitAction(0, 0, 1);
  else return;
  expectRefusedWithoutEffect(step, count, refused);
}

struct TRun {
  int games = 0;
  bool stalled = false;
  int computerRefused = 0;  // answers of the computer player the check refused
  std::string fault;
};

inline void checkTable(TRun& run) {
  // Looks only at a table at rest in phase 4, since a card on its way between stacks would count
  // as misplaced. The first fault is kept and ends all further checks of the run.
  if (!run.fault.empty() || cg.gs.phase != 4 || pendingMoveCount != 0 || cg.gs.pendingMove != 0) return;
  run.fault = misplaced();
  if (run.fault.empty()) run.fault = CanastaPlayFixture::meldTableMismatch();
  if (!run.fault.empty())
    run.fault += " (step " + std::to_string(cg.gs.step) + ", answer " + std::to_string(cg.gs.getBlender.kind) + " " +
                 std::to_string(cg.gs.getBlender.res_i) + " " + std::to_string(cg.gs.getBlender.res_ii) + ")";
}

// Plays one hand to phase 5 and returns false if the frame limit comes first.
inline bool playGame(TRun& run, int& refused) {
  for (int f = 0; f < frameLimit && cg.gs.phase != 5; f++) {
    if (cg.gs.awaitingAction == 2 && pendingMoveCount == 0) {
      if (randomBelow(25) == 0) tryIllegalAnswer(refused);
      // Asked again because the wrong answer has just gone in: the computer player may answer only
      // a decision that is still open.
      if (cg.gs.awaitingAction == 2) {
        // The counter is read after the wrong answer, so that refusal is not charged to the
        // computer player.
        const int32_t before = rommeRefusedAnswers;
        rommeAIMove();
        run.computerRefused += rommeRefusedAnswers - before;
      }
    }
    headlessFrame();
    advanceFakeTick(50);
    checkTable(run);
  }
  return cg.gs.phase == 5;
}

// Plays hands until the list is over, or four at most. The options go in after the area is cleared
// and before startGame, and later hands keep them because nothing is reset between hands.
inline TRun playList(const TRommeOptions& options, bool gin, int32_t seats, int& refused) {
  TRun run;
  CanastaPlayFixture::resetTable(seats);
  rommeArea() = TRommeArea{};
  rommeArea().options = options;
  rommeArea().ginRummy = gin ? 1 : 0;
  screenMode = 1;
  cg.startGame(gidRomme, 0);
  for (;;) {
    for (int s = 1; s <= 8; s++) cg.seatRecords[s].kind = seatKindUser;
    if (!playGame(run, refused)) {
      run.stalled = true;
      return run;
    }
    run.games++;
    if (cg.gs.listOver || run.games >= 4) return run;
    screenMode = 1;
    cg.startGame(gidRomme, 1);
  }
}

// The listener holds a pointer to this object, so the object must stay in place until its
// destructor removes the listener.
struct TTraceWatch {
  std::vector<std::string> faults;
  int refusals = 0;
  TTraceWatch() {
    setTraceListener([this](std::string_view line) {
      const std::string l(line);
      for (const char* bad : {"Rummy Error", "Fehler", "ki-Fehler", "plays too much", "outofrange", "no valid cards",
                              "ERROR", "ACHTUNG"})
        if (l.find(bad) != std::string::npos) faults.push_back(l);
      if (l.find("abgelehnt") != std::string::npos) refusals++;
    });
  }
  ~TTraceWatch() { setTraceListener({}); }
};

inline TRommeOptions houseOptions() {
  TRommeOptions o{};
  o.firstDealer = 1;
  o.nextDealer = 5;
  o.listLength = 2;
  o.packs = 2;
  o.jokerValue = 20;
  o.firstMeldMinimum = 30;
  o.layOffOnOthers = 1;
  o.layOffOnKnockerHand = 1;
  o.layOffOnGinHand = 1;
  return o;
}

}  // namespace romme_random_play
