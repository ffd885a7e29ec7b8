// Buttons and the tool tray shared by the treatment scenes.
#include <cmath>

#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

// The handle and, when open, the flap are painted before the body so that it hides their lower
// ends: the handle stops at y 36 and the flap at y 44, while the body begins at y 34. Moving the
// body down would expose them.
void settingsBag(Canvas& c, int variant) {
  const bool open = variant == 1;
  const Color bag = open ? kOrange : kTeal;
  c.stroke(Path().moveTo(40, 36).quadTo(40, 10, 60, 10).quadTo(80, 10, 80, 36), 10, kInk);
  if (open) {
    c.fillPolygon({{12, 44}, {30, 14}, {90, 14}, {108, 44}}, kInk);
    c.fillPolygon({{18, 42}, {34, 19}, {86, 19}, {102, 42}}, bag.darker(0.3f));
  }
  glossyRect(c, 8, 34, 104, 78, 20, bag, 4);
  gear(c, 60, 72, 28, 8, open ? kYellow : kWhite);
  // Covers the dark hub that gear paints. That hub is 28 * 0.34 = 9.5 pixels in radius, so a disc
  // of 9 leaves a thin dark ring around the hole.
  c.fillEllipse(60, 72, 9, 9, bag);
}

void homeButton(Canvas& c, int) {
  glossyDisc(c, 55, 55, 52, kBlue, 4);
  c.fillPolygon({{25, 52}, {55, 24}, {85, 52}}, kWhite);
  c.fillRect(34, 50, 42, 28, kWhite);
  c.fillRect(49, 60, 12, 18, kBlue.darker(0.3f));
  TextStyle t;
  t.size = 16;
  t.fill = kWhite;
  t.outline = kInk;
  t.outlineWidth = 3;
  c.text("HOME", 55, 91, t);
}

void patientsButton(Canvas& c, int) {
  glossyDisc(c, 55, 55, 52, kPink, 4);
  for (int i = 0; i < 2; ++i) {
    // The centres are 34 apart and each ink ellipse reaches 17 sideways, so the two outlines just
    // touch at x 55.
    float x = i == 0 ? 38.0f : 72.0f;
    Color hair = i == 0 ? hex(0xc0602a) : hex(0x3b2414);
    c.fillEllipse(x, 50, 17, 18, kInk);
    c.fillEllipse(x, 50, 15, 16, kSkin);
    c.fill(Path().moveTo(x - 15, 46).cubicTo(x - 15, 26, x + 15, 26, x + 15, 46).close(), hair);
    c.fillEllipse(x - 5, 51, 2.5f, 3, kInk);
    c.fillEllipse(x + 5, 51, 2.5f, 3, kInk);
    c.stroke(Path().arc(x, 54, 6, 20, 160), 2, kInk);
  }
  TextStyle t;
  t.size = 14;
  t.fill = kWhite;
  t.outline = kInk;
  t.outlineWidth = 3;
  t.maxWidth = 84;
  c.text("PATIENTS", 55, 86, t);
}

void nextButton(Canvas& c, int) {
  Path arrow;
  arrow.moveTo(8, 30).lineTo(100, 30).lineTo(100, 6).lineTo(154, 55).lineTo(100, 104).lineTo(100, 80).lineTo(8, 80);
  arrow.close();
  // Stroked before the fill, which hides the inner half of the 8 pixel line and leaves a 4 pixel
  // rim.
  c.stroke(arrow, 8, kInk);
  c.fill(arrow, Paint::linear({0, 6}, {0, 104}, kGreen.lighter(0.3f), kGreen.darker(0.2f)));
  label(c, "NEXT", 70, 55, 34, 110);
}

void toolPanel(Canvas& c, int) {
  c.fillRoundRect(4, 10, 760, 146, 30, kInk);
  c.fillRoundRect(10, 16, 748, 134, 26, Paint::linear({0, 16}, {0, 150}, hex(0x8fd8ff), hex(0x3c8fd6)));
  c.fillRoundRect(20, 22, 728, 30, 14, kWhite.withAlpha(0.35f));
  // The slot where each tool waits.
  c.fillRoundRect(294, 26, 180, 124, 24, hex(0x1d4e80).withAlpha(0.55f));
  c.strokeRoundRect(294, 26, 180, 124, 24, 4, kWhite.withAlpha(0.7f));
  // The teeth mirror each other around x 384, the middle of the slot, and stay clear of its span
  // from 294 to 474.
  for (float x : {90.0f, 200.0f, 568.0f, 678.0f}) {
    drawTooth(c, x - 28, 60, 56, 64, kTooth.withAlpha(0.5f), 2);
  }
}

}  // namespace assetgen
