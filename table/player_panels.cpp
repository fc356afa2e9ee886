// The seats' marks, player panels and the decoration layer of the table scene.
//
// [SECTION] element states
// [SECTION] marks
// [SECTION] panel text
// [SECTION] player panels
// [SECTION] network status
// [SECTION] the decoration layer
#include "table/player_panels.h"

#include "engine/gl_immediate.h"
#include "table/card_cover.h"
#include "table/chips.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "core/cg.h"
#include "core/game_areas.h"
#include "core/game_callbacks.h"
#include "table/seat_markers.h"
#include "engine/dialog_numbers.h"
#include "engine/dialogs.h"
#include "engine/elements.h"
#include "engine/engine_form.h"
#include "engine/engine_services.h"
#include "engine/env_param.h"
#include "engine/fonts.h"
#include "engine/frames.h"
#include "engine/quads.h"
#include "engine/text_draw.h"
#include "engine/text_width.h"
#include "engine/texts.h"
#include "net/net_transport.h"
#include "core/program_state.h"
#include "table/scene.h"
#include "table/seat_plates.h"
#include "table/stacks.h"
#include "table/table_game_hooks.h"
#include "table/table_layout.h"
#include "table/table_look.h"
#include "table/table_questions.h"
#include "table/table_textures.h"

// [SECTION] element states

float elementOpacity(int32_t dialog, int32_t element) {
  if (!vtl.diags.valid(dialog) || element < 1) return 0.0f;
  const TVTLAnimation& a = elementOf(dialog, element).showAnim;
  return isShownOrAnimating(a) ? a.progress : 0.0f;
}

namespace {

bool validSeat(int32_t seat) { return dlgIPanel != 0 && seat >= 1 && seat <= tableSeatSlots; }

constexpr float kPixel = 1 / 639.0f;

}  // namespace

// [SECTION] marks

namespace {

// The row's lift above the plate, as the game's registration gives it.
void liftMarks(int32_t seat) {
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  if (t == nullptr) return;
  if (t->markLiftOf != nullptr) {
    glTranslatef(0, t->markLiftOf(seat) * kPixel, 0);
    return;
  }
  const bool first = seat == 1;
  glTranslatef((first ? t->markLiftFirstX : 0) * kPixel, (first ? t->markLiftFirstY : t->markLiftOthersY) * kPixel, 0);
}

// The marks fade out in the first half of a glide and back in during the second.
float glideFade(int32_t seat, float alpha) {
  const TSpieler& s = sp[seat];
  if (!s.gliding || (tableFacts().sideSeatsFaceUser && isViewFromAbove())) return alpha;
  return s.glideT < 0.5f ? alpha * (1 - 2 * s.glideT) : alpha * (2 * s.glideT - 1);
}

void markQuad(int32_t picture, int32_t width, int32_t height, float alpha) {
  if (picture >= 1) drawQuad(picture, 0, 0, width, height, alpha);
}

void turnMarksFromAbove(int32_t seat) {
  if (!tableFacts().sideSeatsFaceUser) {
    glRotatef(-40, 1, 0, 0);
  } else if (seat == 2) {
    glRotatef(-45, 1, 0, 0);
    glTranslatef(-40 * kPixel, 0, 0);
  } else if (seat == 3) {
    glRotatef(-45, 1, 0, 0);
    glRotatef(-10, 0, 0, 1);
    glTranslatef(-80 * kPixel, 50 * kPixel, 0);
  }
}

}  // namespace

void drawMarkHighlight(float alpha) {
  glTranslatef(5 * kPixel, -30 * kPixel, 2 * kPixel);
  if (texSuitIcon0 >= 1) drawQuadColourBlend(texSuitIcon0, 50, 50, alpha);
  glTranslatef(-5 * kPixel, 30 * kPixel, -2 * kPixel);
}

void drawSeatAnnouncement(int32_t seat, int32_t xShift) {
  if (!validSeat(seat) || seat > stackCount || tableFacts().noSeatAnnouncements) return;
  const int32_t el = elTurnMarker[seat];
  if (el < 1) return;
  const TGameCallbacks* facts = registeredGameCallbacks(cg.gameId);
  if (!isElementVisible(dlgIPanel, el) && !(facts && facts->marksWithoutTurnMarker)) return;
  placeAtSeatPlate(seat);
  loadLookName(kLookMark + seat);
  const int32_t picture = elementOf(dlgIPanel, el).picture;
  liftMarks(seat);
  glTranslatef(xShift * kPixel, 0, 0);
  const float alpha = glideFade(seat, elementOpacity(dlgIPanel, el));
  if (facts != nullptr && facts->seatMarkRow != nullptr) {
    TSeatMarkRow row;
    facts->seatMarkRow(seat, row);
    glTranslatef(-row.shift * kPixel, 10 * kPixel, 0);
    markQuad(picture, 60, 60, alpha);
    for (int32_t k = 0; k < std::min(row.count, 3); k++) {
      glTranslatef(row.spacing * kPixel, 0, 0);
      markQuad(row.pictures[k], 60, 60, alpha);
      if (row.highlighted[k]) drawMarkHighlight(alpha);
    }
    return;
  }
  const bool above = isViewFromAbove();
  int32_t turnSize = 90, otherSize = 108;
  if (tableFacts().seatsAroundMeldTable) {
    if (seat == 1) glTranslatef(0, 7 * kPixel, 0);
    turnSize = above ? 68 : 78;
    otherSize = above ? 81 : 94;
    glTranslatef(0, 0.3f * turnSize * kPixel, 0);
  } else {
    glTranslatef(-27 * kPixel, 27 * kPixel, 0);
  }
  if (above) turnMarksFromAbove(seat);
  const int32_t size = picture == texTurnMarker ? turnSize : otherSize;
  const bool open = isSeatHandOpen(seat), gliding = sp[seat].gliding != 0;
  const bool sideSeatAbove = tableFacts().sideSeatsFaceUser && above;
  if (!(open && !gliding) || sideSeatAbove) markQuad(picture, size, size, alpha);
  if ((open || gliding) && !sideSeatAbove) {
    // Behind the open hand the mark is seen from the back.
    glTranslatef(100 * kPixel, 0, -0.12f);
    markQuad(picture, -size, size, alpha);
  }
}

// [SECTION] panel text

namespace {

float width(const std::string& t) { return textWidth(t, false); }

// Poker's two lines padded with spaces until their widths match.
void evenLines(std::string& line1, std::string& line2) {
  if (width(" ") <= 0) return;  // without font widths the padding would never end
  if (width(line2) > width(line1 + "   ")) {
    while (width(line2) > width(line1 + "   ")) line1 = " " + line1 + " ";
    return;
  }
  while (width(line1) > width(line2 + " ")) {
    line2 = " " + line2;
    if (width(line1) > width(line2 + " ")) line2 += " ";
  }
}

// Where the search for the split's space starts (0-based), or npos when the text stays whole.
size_t splitSearchStart(const std::string& text, int32_t seat) {
  const size_t n = text.size();
  const int32_t slot = seatSlot(seat);
  const bool aboveSide = isViewFromAbove() && (slot == 2 || slot == 6) && n > 19;
  const bool split = n > 32 || (tableFacts().panelTextsWithStakes && playerCount >= 5 && seat == 2 && n > 21) || aboveSide;
  if (!split) return std::string::npos;
  if (aboveSide) return n < 31 ? n - 12 : 19;
  return n < 32 ? n - 8 : 24;
}

}  // namespace

TPanelText splitPanelText(std::string text, int32_t seat) {
  TPanelText p;
  p.size = seat == 1 ? 0.6f : 0.8f;
  p.line1 = text;
  if (!text.empty() && text[0] == '?') {
    text.erase(0, 1);
    p.line1 = text;
    p.size = 0.7f;
    if (tableFacts().panelTextsWithStakes && !text.empty() && text.back() == ')') {
      const size_t space = text.size() > 21 ? text.rfind(' ') : std::string::npos;
      if (space != std::string::npos) {
        p.line1 = text.substr(0, space);
        p.line2 = text.substr(space);
        evenLines(p.line1, p.line2);
        p.lines = 2;
        p.evened = true;
      }
    } else if (size_t from = splitSearchStart(text, seat); from != std::string::npos) {
      const size_t space = text.find(' ', from);
      if (space != std::string::npos) {
        p.line1 = text.substr(0, space);
        p.line2 = text.substr(space);
        p.lines = 2;
        p.splitByLength = true;
      }
    }
  }
  if (tableFacts().panelTextsWithStakes && seat >= 0 && seat <= bubbleSeats && cg.gs.bubbleState[seat] == 3 && p.lines == 1)
    p.size = 0.8f;
  return p;
}

// [SECTION] player panels

std::string playerPanelText(int32_t seat, bool& forced) {
  std::string text = getElementText(dlgIPanel, elSpeechBubble[seat]);
  forced = false;
  if (isNetGame()) {
    const std::string status = withNetworkStatus(seat, text, 1);
    if (status != text) {
      text = status;
      forced = !text.empty();
    }
  }
  // "Jaa" is how a doubled vowel is written for the voice; the panel shows it once.
  if (size_t jaa = text.find("Jaa"); jaa != std::string::npos) text.erase(jaa + 2, 1);
  // A game with a panel text of its own (War's running score) shows it whenever the seat says
  // nothing: an empty or hidden bubble, or the score written there before (it holds a ":"). A
  // spoken text stays while it shows.
  const int32_t bubble = elSpeechBubble[seat];
  std::string own;
  if ((text.size() <= 1 || !isElementVisible(dlgIPanel, bubble) || text.find(':') != std::string::npos) &&
      gamePanelText(seat, own)) {
    text = own;
    setElementText(dlgIPanel, bubble, text, 0);
    setElementVisible(dlgIPanel, bubble, 1);
  }
  return text;
}

namespace {

TPanelMotion panelMotion(int32_t seat) {
  TPanelMotion m;
  if (const TGameCallbacks* t = registeredGameCallbacks(cg.gameId); t && t->panelMotion) t->panelMotion(seat, m);
  return m;
}

void placePanel(int32_t seat, const TPanelMotion& m) {
  static const TGameCallbacks plain{};
  const TGameCallbacks* t = registeredGameCallbacks(cg.gameId);
  const TPanelPlace& p = seat == 1 ? (t ? t->panelFirst : plain.panelFirst) : (t ? t->panelOthers : plain.panelOthers);
  glTranslatef(m.x, m.y, m.z);
  if (m.turnY != 0) glRotatef(m.turnY, 0, 1, 0);
  glTranslatef(0.08f, p.y, p.z);
  if (seat == 1 && isViewFromAbove()) glTranslatef(0, 0, -(t ? t->panelFirstBackFromAbove : 0));
  if (p.turnX == 0 && p.turnY == 0 && p.turnZ == 0 && p.shiftX == 0 && p.shiftY == 0) return;
  glRotatef(p.turnX, 1, 0, 0);
  glRotatef(p.turnY, 0, 1, 0);
  glRotatef(p.turnZ, 0, 0, 1);
  glTranslatef(p.shiftX * kPixel, p.shiftY * kPixel, 0);
}

void turnPanelFromAbove(int32_t seat) {
  if (tableFacts().sideSeatsFaceUser && (seat == 2 || seat == 3)) {
    if (seat == 2) {
      glTranslatef(-120 * kPixel, -40 * kPixel, 0);
      glRotatef(-49, 0, 1, 0);
    } else {
      glTranslatef(-20 * kPixel, -20 * kPixel, 0);
      glRotatef(35, 0, 1, 0);
    }
    glRotatef(-47, 1, 0, 0);
  } else if (tableFacts().seatsAroundMeldTable) {
    glRotatef(-90, 1, 0, 0);
    const int32_t slot = seatSlot(seat);
    if (slot == 2) {
      glRotatef(-90, 0, 0, 1);
      glRotatef(10, 1, 0, 0);
      glScalef(0.87f, 0.87f, 0.87f);
      glTranslatef(80 * kPixel, 0, 0);
      glTranslatef(0, -80 * kPixel, 0);
    } else if (slot == 6) {
      glRotatef(80, 0, 0, 1);
      glRotatef(10, 1, 0, 0);
      glScalef(0.87f, 0.87f, 0.87f);
      glTranslatef(-80 * kPixel, 0, 0);
    } else if (slot == 4) {
      glRotatef(-4, 0, 0, 1);
    }
  }
}

int32_t frameSize(float units, float part = 1) { return int32_t(std::lround(part * units)); }

// Where the panel's text ends right of the frame's left edge: line 1 set 0.02 in, line 2 begun
// back from line 1's end or, evened, under its start (drawPanelLines); 0.07 s a unit of text
// width, as the frame's width.
float textRight(const TPanelText& p, float w, float s) {
  const float end1 = 0.02f + 0.07f * s * width(p.line1);
  if (p.line2.empty()) return end1;
  if (p.evened) return std::max(end1, 0.02f + 0.07f * s * width(p.line2));
  const TGameCallbacks* facts = registeredGameCallbacks(cg.gameId);
  const float back = facts && facts->centredPanelLines ? w / 2 + 23 * s * width(p.line2) * kPixel : 0.85f * w;
  return std::max(end1, end1 - back + 0.07f * s * width(p.line2));
}

// The frame about to be drawn at the current matrix (width and height in the frame's units,
// 497 to one) and the text reaching right to `right`, kept inside the window: placed after
// every turn of the panel, so that what is kept in is what is drawn.
void keepFrameInWindow(int32_t seat, const TPanelText& p, int32_t width, int32_t height, float right) {
  const float x1 = std::max(float(width) / 497, right), y1 = -float(height) / 497;
  keepInWindow(0, 0.02f, x1, y1);
  noteDrawnText(p.line2.empty() ? p.line1 : p.line1 + " " + p.line2, 0, 0.02f, x1, y1);
  card_cover::noteDrawnPlate("panel", seat, p.line2.empty() ? p.line1 : p.line1 + p.line2, 0, 0.02f, x1, y1);
}

void drawPanelFrame(int32_t seat, const TPanelText& p, size_t length, float w, float s, float a) {
  const float height = 67.5f * s * float(p.lines);
  const bool above = isViewFromAbove();
  const bool sideSeatAbove = tableFacts().sideSeatsFaceUser && above;
  const bool openHand = isSeatHandOpen(seat) || sp[seat].gliding;
  if (openHand && !(isNetGame() && cg.gs.phase == 5) && !sideSeatAbove) {
    glRotatef(180, 0, 1, 0);
    glTranslatef(-w / 2, 0, 0);
    if (tableFacts().openHandPanelForward) glTranslatef(0, 0, 0.4f);
    keepFrameInWindow(seat, p, frameSize(497 * w), frameSize(height), textRight(p, w, s));
    drawElementFrame(0, false, a, 20, frameSize(height), frameSize(497 * w));
    return;
  }
  const TGameCallbacks* facts = registeredGameCallbacks(cg.gameId);
  if (seat == 1 && isSeatHandOpen(2) && facts && facts->firstPanelBelowOpenHand) glTranslatef(0, -0.79f, 0);
  if (above && seat != 1) turnPanelFromAbove(seat);
  if (facts && facts->centredPanelLines && length > 10) {
    glTranslatef(-w / 2 - 2 * kPixel, 5 * kPixel, 0);
    keepFrameInWindow(seat, p, frameSize(497 * w), frameSize(height, 0.93f), textRight(p, w, s) + 2 * kPixel);
    drawElementFrame(0, true, a, 20, frameSize(height, 0.93f), frameSize(497 * w, 0.93f));
    glTranslatef(2 * kPixel, -5 * kPixel, 0);
    return;
  }
  glTranslatef(-w / 2, 4 * kPixel, 0);
  keepFrameInWindow(seat, p, frameSize(497 * w), frameSize(height, 0.95f), textRight(p, w, s));
  drawElementFrame(0, true, a, 20, frameSize(height, 0.95f), frameSize(497 * w, 0.95f));
  glTranslatef(0, -4 * kPixel, 0);
}

void drawPanelLines(const TPanelText& p, float w, float s, float a) {
  glTranslatef(0.02f, 0.01f, 0);
  glDisable(GL_LIGHTING);
  enableGlCap(GL_TEXTURE_2D);
  enableGlCap(GL_BLEND);
  bindFontTexture();
  immColor4f(1, 1, 1, a);
  if (p.lines == 2) glTranslatef(0, 0.07f * 1.75f * s, 0);
  if (p.evened) {
    // Padded to one width: line 2 starts under line 1's start.
    glPushMatrix();
    drawText3D(p.line1, a, s, s);
    glPopMatrix();
    glTranslatef(0, -0.098f * s, 0);
    drawText3D(p.line2, a, s, s);
  } else {
    drawText3D(p.line1, a, s, s);
    if (!p.line2.empty()) {
      // drawText3D left the pen at the end of line 1.
      if (const TGameCallbacks* facts = registeredGameCallbacks(cg.gameId); facts && facts->centredPanelLines)
        glTranslatef(-w / 2 - 23 * s * width(p.line2) * kPixel, -0.098f * s, 0);
      else
        glTranslatef(-0.85f * w, -0.098f * s, 0);
      drawText3D(p.line2, a, s, s);
    }
  }
  glDepthFunc(GL_LEQUAL);
}

}  // namespace

void drawPlayerPanel(int32_t seat) {
  if (!vtl.uiOverlayOn || !validSeat(seat) || seat > stackCount || elSpeechBubble[seat] < 1) return;
  glDisable(GL_DEPTH_TEST);
  currentFont = 2;
  bool forced = false;
  const std::string text = playerPanelText(seat, forced);
  if (!(isElementVisible(dlgIPanel, elSpeechBubble[seat]) || forced) || text.empty() || text == "?") return;
  loadLookName(kLookBubble + seat);
  const TPanelText p = splitPanelText(text, seat);
  const TPanelMotion motion = panelMotion(seat);
  float s = p.size * motion.size;
  placeAtSeatPlate(seat);
  placePanel(seat, motion);
  float w = (width(p.line1) * 0.07f + 0.12f) * s;
  // Two lines: the frame takes the wider one (poker's hand name "(Asse,Siebener)" ran out of a
  // frame as wide as "Zwei Paare").
  if (p.splitByLength || p.evened) w = (std::max(width(p.line1), width(p.line2)) * 0.07f + 0.12f) * s;
  glDisable(GL_TEXTURE_2D);
  enableGlCap(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_LIGHTING);
  const float a = forced ? 1.0f : elementOpacity(dlgIPanel, elSpeechBubble[seat]);
  const float* c = vtl.labelColour;
  immColor4f(c[0], c[1], c[2], c[3] * a);
  if (p.lines == 2) glTranslatef(0, motion.lineLift, 0);
  if (motion.rock != 0) glRotatef(motion.rock, 0, 0, 1);
  if (isNetGame() && text.find('\x18') != std::string::npos) {  // the turn clock
    w *= 1.22f * 1.1f;
    s *= 1.2f * 1.1f;
  }
  if (tableFacts().panelsGrowInSideView && isViewFromSide() && seat != 1) {
    w *= 1.15f;
    s *= 1.15f;
  }
  drawPanelFrame(seat, p, text.size(), w, s, a);
  drawPanelLines(p, w, s, a);
}

// [SECTION] network status

std::string networkSeatStatus(int32_t seat, const std::string& bubbleText) {
  if (!isNetGame()) return "";
  const TNetz& t = netTransport;
  const int32_t n = localSeatToNet(seat);
  if (!t.seats.inRange(n)) return "";
  const TNetSeat& ns = t.seats[n];
  const bool human = ns.state == 1 || ns.state == 2;
  const bool listOpen = dlgGameList != 0 && vtl.diags.valid(dlgGameList) && vtl.diags[dlgGameList].open != 0;
  std::string result;
  if (t.inTransfer && (netContinuePressed != 0 || listOpen)) {
    // Between games: who has confirmed the list and who is still awaited.
    if ((netContinuePressed != 0 || cg.gs.phase == 5) && human) {
      const bool lost = isSeatLostInGame(seat);
      if (isSeatPlayable(seat) && lost) result = lookupText("f_ausgeschieden2");
      else if (lost) result = "\x04";
      else if (seat == 1) result = "Warte auf Spieler";
      else if (ns.syncValue == 1) result = "\x11";
      else result = vtl.developerMode ? "\x12 (" + std::to_string(ns.syncValue) + ")" : "\x12";
    }
  } else if (seat == cg.gs.akspieler && human && (seat != 1 || t.clockAuto) && cg.gs.subState == 3 &&
             (cg.gs.phase == 4 || (cg.gs.phase >= 6 && cg.gs.phase <= 9)) &&
             (!isChipGame() || chipAnimation.isIdle())) {
    // The seat to act, once the chips of the last answer have landed: its turn clock as the
    // engine's clock symbol with the share left; after the game's end only while the user is
    // out of the match.
    if (t.clockRunning && (!t.gameEnded || chipSeat(1).state == 0)) {
      const double share = t.clockDuration > 0 ? double(std::max<int64_t>(t.clockRemainingMs(), 0)) / t.clockDuration : 0.0;
      result = std::string(1, '\x18') + char(100 + int(std::lround(100.0 * std::clamp(share, 0.0, 1.0))));
    } else if (bubbleText.empty()) {
      result = "\x12";
    }
  }
  if (t.isSeatLost(seat, false, false) && result.find('\x01') == std::string::npos) {
    const bool bubbleHidden = seat != 1 && elSpeechBubble[seat] != 0 && dlgIPanel != 0 &&
                              !isElementVisible(dlgIPanel, elSpeechBubble[seat]);
    if (bubbleText.empty() || bubbleHidden) result = "\x01";
    else if (bubbleText.find('\x01') != std::string::npos) result = bubbleText;
    else result = "\x01 " + bubbleText;
  }
  const size_t question = result.find('?');
  if (question != std::string::npos) result.erase(question, 1);
  return result;
}

std::string withNetworkStatus(int32_t seat, const std::string& text, int32_t mode) {
  if (mode != 1) return text;
  const std::string status = networkSeatStatus(seat, text);
  return status.empty() ? text : status;
}

// [SECTION] the decoration layer

namespace {

void placeSeatMessage(int32_t seat) {
  for (const TPlaceStep& st : seatMessagePlacement(seat)) {
    if (st.rotate) glRotatef(st.angle, st.x, st.y, st.z);
    else glTranslatef(st.x, st.y, st.z);
  }
}

}  // namespace

std::vector<TPlaceStep> seatMessagePlacement(int32_t seat) {
  auto move = [](float x, float y) { return TPlaceStep{false, 0, x, y, 0}; };
  auto turn = [](float angle, float x, float y, float z) { return TPlaceStep{true, angle, x, y, z}; };
  if (seat == 1) {
    if (isViewFromSide()) return {move(0.398406f, 0.0796813f), turn(25, 1, 0, 0)};
    return {move(0.398406f, -0.0398406f), turn(17, 1, 0, 0)};
  }
  if (tableFacts().sideSeatsFaceUser) {
    if (seat == 2) return {move(-0.278884f, -0.488048f), turn(-21, 0, 1, 0)};
    if (seat == 3) return {move(-0.219124f, -0.448207f), turn(21, 0, 1, 0)};
    return {};
  }
  if (!tableFacts().seatsAroundMeldTable) return {};
  std::vector<TPlaceStep> steps{move(-0.318725f, -0.438247f)};
  // The turns below face the message up to a table seen from above; in the normal and the
  // side view it stands as the plate does.
  if (!isViewFromAbove()) return steps;
  steps.push_back(turn(-60, 1, 0, 0));
  const int32_t slot = seatSlot(seat);
  if (slot >= 3 && slot <= 5) {
    steps.push_back(move(0, -0.557769f));
  } else if (slot == 2) {
    steps.insert(steps.end(), {turn(-80, 0, 0, 1), move(-0.189243f, 0.0199203f), turn(-20, 0, 1, 0)});
  } else if (slot == 6) {
    steps.insert(steps.end(), {turn(75, 0, 0, 1), move(-0.468127f, -0.418327f), turn(20, 0, 1, 0)});
  }
  return steps;
}

std::string seatMessageText(int32_t seat) {
  const TNetz& t = netTransport;
  if (t.isSeatLost(seat, false, false)) return "";
  std::string text;
  t.getSeatMessages(localSeatToNet(seat), text);
  return text;
}

void drawNetworkSeatMessages() {
  for (int32_t seat = 1; seat <= playerCount && seat <= tableSeatSlots; seat++) {
    const std::string text = seatMessageText(seat);
    const int32_t frame = elBubbleFrame[seat];
    if (dlgIPanel != 0 && frame != 0) setElementShown(dlgIPanel, frame, text.empty() ? 0 : 1);
    if (text.empty()) continue;
    glPushMatrix();
    placeAtSeatPlate(seat);
    placeSeatMessage(seat);
    const float alpha = dlgIPanel != 0 && frame != 0 ? getElementFade(dlgIPanel, frame) : 1.0f;
    drawSeatMessage(text, seat, alpha);
    glPopMatrix();
  }
}

bool seatDecorationsOverChips() {
  if (chipAnimation.moveCount() <= 1 || chipAnimation.move(0).kind != 6) return false;
  // The poker option flags' first byte (the Pot Limit variant) keeps the depth test.
  return !(gameAreas.pokerPotLimit && gameAreas.pokerPotLimit());
}

namespace {

bool dialogShown(int32_t d) { return d != 0 && vtl.diags.valid(d) && vtl.diags[d].open != 0; }

}  // namespace

bool tableBehindListOrBox() { return dialogShown(dlgGameList) || dialogShown(vtl.boxDialog); }

void drawSeatDecorations() {
  // The game list or a result box in front of the table: the seats' names, marks and words
  // would read as lines of it. A network game keeps its seats' panels, which say whom the
  // next game waits for.
  const bool behind = tableBehindListOrBox();
  if (behind && !isNetGame()) return;
  // While chips are changed with the bank the layer draws over them, without depth.
  if (seatDecorationsOverChips()) glDisable(GL_DEPTH_TEST);
  const GLboolean layerDepth = glIsEnabled(GL_DEPTH_TEST);
  std::string rest;
  drawTextBlock("", 0, 1, 0, 0, 0, 0, 0, 1, 0, false, "", -1, rest);
  glMatrixMode(GL_MODELVIEW);
  for (int32_t seat = 1; seat <= cg.seatCount; seat++) {
    glPushMatrix();
    // A seat's marks stand in the scene, behind a card that passes in front of them (a trick
    // card on its way): the panel before them switched the depth test off for itself.
    const GLboolean before = glIsEnabled(GL_DEPTH_TEST);
    if (layerDepth) glEnable(GL_DEPTH_TEST);
    if (!behind) drawSeatAnnouncement(seat, 0);
    if (!before) glDisable(GL_DEPTH_TEST);
    if (!behind) drawSeatLabel(seat);
    drawPlayerPanel(seat);
    glPopMatrix();
  }
  if (isNetGame()) drawNetworkSeatMessages();
}
