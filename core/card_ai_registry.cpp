// The registry of card-AI objects, which the table and the core look up by game id.
#include "core/card_ai.h"

std::vector<std::unique_ptr<TAbstractCardAIImpl>> aiRegistry;

TAbstractCardAIImpl* getCardAIByType(TGameId id) {
  for (auto& object : aiRegistry)
    if (object->isGame(id)) return object.get();
  return nullptr;
}
