// Card-AI objects: the base behaviour and the creation and release of the registry's objects.
#include "core/card_ai.h"

#include "core/auto_decide.h"
#include "core/cg.h"
#include "engine/engine_services.h"
#include "core/program_state.h"

// Supplies the fallback behaviour of card-AI objects and controls their lifetime. Moves are
// ignored, saving and loading succeed without touching a file, and play hands the turn to
// autoDecide. createCardAIs matches the current game against a small table, calls the factory
// registered for it and stores the result in aiRegistry, so a factory has to be set before that
// call.
TCardAIFactories cardAIFactories;

void TAbstractCardAIImpl::karte_bewegt(int32_t, int32_t, TCard) {}

bool TAbstractCardAIImpl::saveState(const std::string&) { return true; }

bool TAbstractCardAIImpl::loadState(const std::string&) { return true; }

std::string TAbstractCardAIImpl::checkState(const std::string&) const { return {}; }

void TAbstractCardAIImpl::play() {
  log("plays random KI");
  autoDecide(false);
}

void TAbstractCardAIImpl::log(const std::string& message) const { trace(Name + ": " + message); }

std::string TAIPlayer::getDescription() const {
  return cg.seatNameFit(Seat, true) + "(" + std::to_string(Seat) + ")";
}

void TAIPlayer::log(const std::string& message) const { trace(getDescription() + ": " + message); }

namespace {

struct TCardAIGame {
  TGameId id;
  int32_t seats;       // playerCount while the object is made
  const char* trace;   // the start-up trace line
  // A member pointer, so the factory is read from cardAIFactories when an object is made and the
  // table itself can stay constexpr.
  TCardAIFactory TCardAIFactories::*factory;
};

constexpr TCardAIGame cardAIGames[] = {
    {gidHearts, 4, "Create Hearts AI..", &TCardAIFactories::hearts},
    {gidGoFish, 6, "Create Go Fish AI..", &TCardAIFactories::goFish},
    {gidOldMaid, 6, "Create Old Maid AI..", &TCardAIFactories::oldMaid},
};

}  // namespace

void createCardAIs() {
  for (const TCardAIGame& g : cardAIGames) {
    if (g.id != cg.gameId) continue;
    if (getCardAIByType(cg.gameId)) return;  // it serves every later game of its id
    TCardAIFactory make = cardAIFactories.*g.factory;
    if (!make) return;
    // The factory runs under the table's seat count, so the running game's playerCount must be put
    // back before anything else reads it.
    int32_t kept = playerCount;
    playerCount = g.seats;
    traceStep(g.trace);
    std::unique_ptr<TAbstractCardAIImpl> object = make();
    playerCount = kept;
    if (object) aiRegistry.push_back(std::move(object));
    return;
  }
}

void freeCardAIs() {
  // Every cleanup finishes before clear destroys the first object.
  for (auto& object : aiRegistry) object->cleanup();
  aiRegistry.clear();
}
