// The light of one card: the alpha base of a shaded card (from the in-game panel's button
// that stands for it, or the meld table's turn), the light factor, and per vertex the shade
// of the visible pass or the alpha of the mirror image.
#include "table/card_light.h"

#include "core/cg.h"
#include "core/game_callbacks.h"
#include "engine/dialog_numbers.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_options.h"
#include "engine/env_param.h"
#include "engine/screen_mode.h"
#include "table/picking.h"
#include "core/program_state.h"
#include "table/stack_ops.h"
#include "table/table_game_hooks.h"
#include "table/table_questions.h"

// The tests on dlgIPanel and e run first, so no lookup is made without a panel or with the element
// 0 that meldTableAlpha passes for a seat out of range.
bool panelElementVisible(int32_t e) { return dlgIPanel != 0 && e > 0 && isElementVisible(dlgIPanel, e); }
float panelElementFade(int32_t e) { return dlgIPanel != 0 && e > 0 ? getElementFade(dlgIPanel, e) : 0.0f; }

namespace {

constexpr int32_t kStock = 11, kTrick = 12, kDiscard = 13;

// Outside steps 9 and 10, without a shade request, a marker fade of 0.5 gives 0.3 * 0.5 + 0.7 =
// 0.85. Being below 1, it also sets doubleReflection in pass 4, which reflectionVertexAlpha reads
// later.
float meldTableAlpha(int32_t index, bool shadeRequest, int32_t pass, bool& doubleReflection) {
  const int32_t seat = cg.gs.akspieler;
  // The range test guards the index into elTurnMarker; marker 0 then reads as fade 0.
  const int32_t marker = seat >= 1 && seat <= tableSeatSlots ? elTurnMarker[seat] : 0;
  TMeldTableShadeInput in{};
  in.shadeRequest = shadeRequest;
  in.partnerOfPrev = meldTableOwnerPartnersPrevSeat(index);
  in.turnFade = panelElementFade(marker);
  in.step = cg.gs.step;
  in.reflectionPass = pass == 4;
  in.stack2Gliding = sp[2].gliding != 0;
  in.screenMode = screenMode;
  const TMeldTableShade shade = meldTableAlphaBase(in);
  doubleReflection = shade.doubleReflection;
  return shade.alpha;
}

// The alpha base A: the meld table's turn shade, else the shade request through the panel
// button that stands for the card.
float alphaBase(int32_t pass, int32_t stack, int32_t index, bool shadeRequest, bool& doubleReflection) {
  // Tested before the shade request, because a meld is dimmed by the turn even when no request is
  // made.
  if (stack == kTrick && cg.gs.meldTableInUse != 0 && cg.gs.phase == 4 && shadesUnplayableCards(kTrick))
    return meldTableAlpha(index, shadeRequest, pass, doubleReflection);
  const TGameCallbacks& facts = tableFacts();
  if (!shadeRequest || (stack == 1 && facts.userHandUnshaded)) return 1;
  int32_t e;
  // The button is looked up by the seat or by the slot in the hand, as the game's record says. A
  // hidden button gives 0.6, one shown at fade 0.5 gives 0.8, and a card without a slot stays
  // unshaded.
  if (facts.shadeBySeatButton) e = handCardElement(stack);
  else if (stack == kStock) e = elTableHotspot;
  else if (index > 0) e = handCardElement(index);
  else return 1;
  return elementAlphaBase(panelElementVisible(e), panelElementFade(e));
}

bool movesTo(const TCardSlot& c, int32_t target) { return c.moving && c.dstStack == target; }

}  // namespace

TCardLight cardLight(int32_t pass, int32_t stack, int32_t index, bool backSide, const TCardPose& pose,
                     bool shadeRequest) {
  TCardLight l;
  l.pass = pass;
  l.stack = stack;
  l.index = index;
  l.backSide = backSide;
  if (stack > 0 && index > 0) getCardRecord(stack, index, 0, l.slot);
  const TCardSlot& c = l.slot;
  l.alphaBase = alphaBase(pass, stack, index, shadeRequest, l.doubleReflection);
  // A card leaving a seat for the stock at t = 0.25 keeps 1 - 0.25 = 0.75 of the gradient.
  l.light = cardLightFactor(stack, c.moving != 0, c.dstStack, c.t, playerCount);
  if (pass == 4) {
    l.reflection = cardReflectionAlphas(
        {pose.z, pose.y, envParam.reflectionOff, stack, c.moving != 0, c.dstStack, c.t, c.animType});
    // An empty slot never counts as the led card, whatever gameLedTrickCard returns.
    if (tableFacts().ledCardReflects) l.firstTrickCard = !isNoCard(c.card) && cardsEqual(c.card, gameLedTrickCard());
  }
  return l;
}

// cardLight leaves highlight and highlightStrength at their defaults, so the caller has to set
// them in between for a highlighted meld to show here.
TShadeColour cardVertexColour(const TCardLight& l, float u, float v) {
  const TCardSlot& c = l.slot;
  const bool moving = c.moving != 0;
  if (l.pass == 4) {
    float a;
    if (isCanastaSideView() && l.stack == kTrick) {
      a = canastaSideReflectionAlpha(v, l.highlight, l.highlightStrength);
    } else {
      // The limits come after the doubling, so they cap the final value: 0.9 doubles to 0.8, and a
      // card flying to stack -1 is then held to 0.1.
      a = reflectionVertexAlpha(l.reflection, v, envParam.reflection, l.doubleReflection);
      a = limitReflectionAlpha(a, v, {cg.gameId, l.stack, moving, c.dstStack, l.firstTrickCard});
    }
    return {1, 1, 1, a};
  }
  if (l.pass != 0) return {1, 1, 1, 1};
  TBrightnessInput b{};
  b.game = cg.gameId;
  b.stack = l.stack;
  b.playerCount = playerCount;
  b.light = l.light;
  b.u = u;
  b.v = v;
  const bool facingDealer = tableFacts().cardLightRule == cardLightFacingDealer;
  // Only the brightness sees the turned coordinates, which puts the darker edge at the opposite
  // end of the card; vertexShade below still gets the mesh's own u and v.
  if (facingDealer && l.stack >= 1 && l.stack <= playerCount &&
      blackjackFlipsShade(l.stack, movesTo(c, kStock))) {
    b.u = 1 - u;
    b.v = 1 - v;
  }
  b.shadowsOn = appopt.shadows;
  b.effectsOff = vtl.developerSwitch4;
  b.fullBrightness = vtl.developerSwitch5;
  b.grayLevel = envParam.grayLevel;
  b.blackjackHoleCard = facingDealer && l.stack == 1 && !gameCardFaceUp(1, l.index);
  b.backSide = l.backSide;
  b.index = l.index;
  TVertexShadeInput s{};
  s.game = cg.gameId;
  s.stack = l.stack;
  s.shadeMode = envParam.shadeMode;
  // Reads the whole of b, so every field of it must be set by now.
  s.brightness = vertexBrightness(b);
  s.alphaBase = l.alphaBase;
  s.u = u;
  s.v = v;
  s.highlight = l.highlight;
  s.highlightStrength = l.highlightStrength;
  s.tutorial = cg.gs.tutorialMode != 0;
  s.trickDeepShade = tableFacts().trickDeepShade;
  s.phase = cg.gs.phase;
  // The range test relies on the stock, trick and discard stacks being numbered in a row.
  s.movesToPile = moving && c.dstStack >= kStock && c.dstStack <= kDiscard;
  s.t = c.t;
  return vertexShade(s);
}
