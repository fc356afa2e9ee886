// Looks of labels, group boxes and page groups: a label's caption cut into lines at its wrapping
// width (or one centred line), the badge behind short numbers, the title label's glow pass, and
// the line count written back as the label's height.
//
// [SECTION] lines
// [SECTION] labels and group-box captions
// [SECTION] group boxes and page groups
#include <algorithm>

#include "engine/element_looks.h"
#include "engine/fonts.h"
#include "engine/range_check.h"
#include "engine/text_draw.h"
#include "engine/text_width.h"

namespace {
constexpr int16_t kBadgePicture = 123;  // a label with this picture lies on a small frame
constexpr uint8_t kSkCentredTitle = 31;  // font 0, one centred line
constexpr float kLineStep = 20.88f;      // units between the lines of a label
constexpr float kFitStep = 0.03f;        // the engine's fitting step of a caption's scale
constexpr float kFitMinScale = 0.5f;     // a caption never shrinks below half its size
constexpr float kFrameUnitsPerTextUnit = 497.0f / 639.0f;  // an element frame's width against a text's x
constexpr float kBadgeMargin = 8;        // text units kept clear at the badge's ends
}  // namespace

// [SECTION] lines

std::vector<std::string> labelLines(const std::string& text, int32_t lineLength) {
  const int32_t limit = roundEven(lineLength / 1.22);
  // A line length that rounds to nothing would never move on: the text stays one line.
  if (limit <= 0) return {text};
  const size_t L = size_t(limit);
  std::vector<std::string> lines;
  size_t pos = 0;
  do {
    const std::string_view rest = std::string_view(text).substr(pos);
    size_t end = rest.size(), next = rest.size();
    // A line break within the limit ends the line: what stands before it fits, and a blank
    // chosen before it would leave the line's last word alone on a line of its own.
    const size_t crInLimit = rest.substr(0, std::min(rest.size(), L + 1)).find('\r');
    if (rest.size() > L && crInLimit == std::string_view::npos) {
      // The last blank that keeps the line within the limit; a blank before "$" or chr(128)
      // would leave an amount or a euro sign alone at the start of the next line.
      size_t blank = 0;
      for (size_t i = L; i >= 1 && blank == 0; --i)
        if (rest[i] == ' ' && (i + 1 >= rest.size() || (rest[i + 1] != '$' && rest[i + 1] != char(128)))) blank = i;
      end = blank != 0 ? blank : L;
      next = blank != 0 ? blank + 1 : L;
    }
    const size_t cr = rest.substr(0, end).find('\r');
    if (cr != std::string_view::npos) {
      end = cr;
      next = cr + 1;
      if (next < rest.size() && rest[next] == '\n') ++next;
    }
    lines.emplace_back(rest.substr(0, end));
    pos += next;
  } while (pos < text.size());
  return lines;
}

// [SECTION] labels and group-box captions

namespace {

void planCaptionLines(TLookContext& c, float X, std::string caption, float scale) {
  const TElementPlace& p = c.place;
  TVTLElement& el = c.el;
  const TVTLDialog& d = c.dialog;
  const float af = aspectFactor();
  if (el.kind == ekLabel && el.textScale < 1.5f) currentFont = 2;
  const TVTLElement* ctl = elementOrNull(c.dialog, el.controller);
  if (ctl != nullptr && ctl->kind == ekSelector) caption = ctl->caption.str();

  bool oneLine = false;
  bool acrossPanel = false;  // centred on the dialog: its title
  if (el.kind == ekLabel && el.subKind == kSkCentredTitle) {
    currentFont = 0;
    oneLine = true;
  }
  if (el.TopIndex == 1) {
    X = float(d.x) + p.slide + float(roundEven(std::min(808 - d.x, int32_t(d.width)) / 2.0)) - 20;
    oneLine = true;
    acrossPanel = true;
  }
  if (!caption.empty() && caption[0] == '!') {
    caption.erase(0, 1);
    oneLine = true;
  }
  // A centred caption keeps its line breaks: each line is centred on its own.
  std::vector<std::string> centred;
  if (oneLine) {
    for (size_t from = 0;;) {
      const size_t cr = caption.find('\r', from);
      centred.push_back(caption.substr(from, cr == std::string::npos ? std::string::npos : cr - from));
      if (cr == std::string::npos) break;
      from = cr + 1 < caption.size() && caption[cr + 1] == '\n' ? cr + 2 : cr + 1;
      if (from >= caption.size()) break;  // a break at the end opens no line
    }
  }
  const float middle = X;
  auto start = [&](const std::string& line) { return middle + float(roundEven(-5.7 * textWidth(line, false) * scale)); };
  if (oneLine) {
    // A title wider than its panel would be cut to ".." at the right and reach past the left
    // edge: it narrows in the fitting's steps until it lies within the panel.
    const float left = float(d.x) + p.slide, right = left + float(std::min(808 - d.x, int32_t(d.width)));
    while (acrossPanel && d.width > 0 && scale > kFitMinScale && !caption.empty()) {
      const TTextSpan span = textBlockSpan(caption, scale, start(caption) + 10 / af, 0, 0);
      if (span.left >= left && span.right <= right) break;
      scale -= kFitStep;
    }
    X = start(centred.front());
  }

  float Y = p.y;
  int32_t rightEdge = d.x + d.width - 15;
  if (el.picture == kBadgePicture && caption.size() > 3) {
    X = float(roundEven(X - 15 / af));
    TLookStep origin;
    origin.kind = lsTextOrigin;
    origin.x = X + 3, origin.y = Y - 17;
    c.plan.steps.push_back(origin);
    TLookStep frame;
    frame.kind = lsElementFrame;
    frame.picture = 0;
    frame.alpha = p.alpha;
    frame.a = 20;
    frame.h = 22;
    frame.w = float(roundEven(textWidth(caption + "    ", false) * 8.77));
    // A long text outgrows that width: the frame, drawn from the text origin, then reaches past
    // the line's end (the line drawn from X + 10 / af below) as far as it begins before the
    // line's start. The frame counts 497 units to the scene's unit, the text 639.
    const TTextSpan line = textBlockSpan(caption, scale, X + 10 / af, 0, 0);
    const float reach = line.right + std::max(line.left - origin.x, kBadgeMargin) - origin.x;
    frame.w = std::max(frame.w, float(roundEven(reach * kFrameUnitsPerTextUnit)));
    c.plan.steps.push_back(frame);
    rightEdge += 1000;
    Y += 2;
    TLookStep texturing;
    texturing.kind = lsTexturingOn;
    c.plan.steps.push_back(texturing);
  }

  const std::vector<std::string> lines = oneLine ? centred : labelLines(caption, el.savedWidth);
  const bool title = el.kind == ekLabel && p.element == 1 && el.textScale > 1.5f;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const float lineX = oneLine && i > 0 ? X + start(lines[i]) - start(lines[0]) : X;
    const float x = lineX + 10 / af, y = Y + 8 + kLineStep * float(i);
    for (int32_t mode : {title ? 6 : 0, title ? 8 : -1}) {
      if (mode < 0) continue;
      addText(c.plan, lines[i], p.look, scale, x, y, el.pressDepth, mode, p.alpha).rightEdge = rightEdge;
    }
  }
  if (el.kind == ekLabel) el.height = int32_t(lines.size());
}

}  // namespace

void planLabelLook(TLookContext& c) { planCaptionLines(c, c.place.x, c.place.caption, c.el.textScale); }

// [SECTION] group boxes and page groups

void planGroupBoxLook(TLookContext& c) {
  const TElementPlace& p = c.place;
  TVTLElement& el = c.el;
  if (el.height <= 1) el.height = 150;
  const bool narrow = el.width <= 240 || double(p.caption.size()) > el.width / 20.0;
  addBackground(c.plan, narrow ? 4 : 3, 80, 70, p.x, p.y + 10, float(el.width), float(el.height), p.alpha, 0, 0);
  currentFont = 0;
  float scale = el.textScale;
  auto captionX = [&] { return p.x - 20 + float(roundEven(el.width / 2.0 - textWidth(p.caption, false) * 6 * scale)); };
  // A title wider than its frame narrows in the fitting's steps until it lies within the
  // frame's edges; the frame keeps its place and size.
  while (scale > kFitMinScale && el.width > 0 && !p.caption.empty() && p.caption.find('\r') == std::string::npos) {
    const TTextSpan span = textBlockSpan(p.caption, scale, captionX() + 10 / aspectFactor(), 0, 0);
    if (span.left >= p.x - 1 && span.right <= p.x + float(el.width) + 1) break;
    scale -= kFitStep;
  }
  planCaptionLines(c, captionX(), p.caption, scale);
}

void planPageGroupLook(TLookContext& c) {
  const TElementPlace& p = c.place;
  // A page group of no size only holds its pages: its panel would be a box of nothing.
  if (c.el.width <= 0 || c.el.height <= 0) return;
  addBackground(c.plan, 4, 80, 70, p.x, p.y - 20, float(c.el.width), float(c.el.height + 32), p.alpha, 0, 0);
}
