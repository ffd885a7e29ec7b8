// Title screen, patient selection and the alert dialog.
#include <cmath>

#include "../Font.h"
#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

namespace {

// The smiling dentist who pops out of the box, drawn in a 260 x 430 box.
void drawMascot(Canvas& c) {
  // Nearly every x below is an offset from this centre line of the 260 wide box, so a mirrored
  // part uses the same number with the other sign. Parts are painted back to front (coat, arms,
  // head, hair, face), and moving a call changes what covers what.
  const float cx = 130;
  // White coat (the lower part hides in the box).
  Path coat;
  coat.moveTo(cx - 62, 190).cubicTo(cx - 95, 230, cx - 100, 330, cx - 92, 430).lineTo(cx + 92, 430);
  coat.cubicTo(cx + 100, 330, cx + 95, 230, cx + 62, 190).close();
  // The outline goes first, so the fill then hides the part of the stroke that lies inside the
  // coat and only the outer part stays as a rim.
  c.stroke(coat, 8, kInk);
  c.fill(coat, Paint::linear({cx - 90, 0}, {cx + 90, 0}, hex(0xffffff), hex(0xd8e6f0)));
  c.fillPolygon({{cx - 30, 190}, {cx, 250}, {cx + 30, 190}}, hex(0x7fc8f8));  // shirt collar
  c.line(cx, 250, cx, 420, 3, kInk.withAlpha(0.5f));
  for (float y : {280.0f, 320.0f, 360.0f}) c.fillEllipse(cx + 10, y, 5, 5, kInk.withAlpha(0.6f));
  redCross(c, cx - 45, 285, 30);
  // Arms: the left one waves, the right one holds a big tooth brush.
  c.stroke(Path().moveTo(cx - 70, 215).quadTo(cx - 120, 170, cx - 108, 110), 30, kInk);
  // The same curve is stroked twice, 30 wide in ink and then 22 wide in the sleeve colour, which
  // leaves (30 - 22) / 2 = 4 px of ink on each side. Both paths must stay equal or the rim becomes
  // uneven.
  c.stroke(Path().moveTo(cx - 70, 215).quadTo(cx - 120, 170, cx - 108, 110), 22, hex(0xf2f7fb));
  c.fillEllipse(cx - 108, 100, 20, 20, kSkin);
  c.strokeEllipse(cx - 108, 100, 20, 20, 4, kInk);
  c.stroke(Path().moveTo(cx + 70, 215).quadTo(cx + 115, 200, cx + 110, 150), 30, kInk);
  c.stroke(Path().moveTo(cx + 70, 215).quadTo(cx + 115, 200, cx + 110, 150), 22, hex(0xf2f7fb));
  // The brush is drawn upright around its own origin near the hand and then tilted as a whole.
  // Without the matching restore, the hand and the head would be shifted and tilted too.
  c.save();
  c.translate(cx + 112, 130);
  c.rotate(-15);
  c.fillRoundRect(-8, -110, 16, 140, 8, kBlue);
  c.strokeRoundRect(-8, -110, 16, 140, 8, 3, kInk);
  c.fillRoundRect(-14, -150, 28, 48, 6, kWhite);
  c.strokeRoundRect(-14, -150, 28, 48, 6, 3, kInk);
  // The bristles stand at x = -8, -2.5, 3 and 8.5, inside the head of the brush, which spans -14
  // to 14.
  for (int i = 0; i < 4; ++i) c.line(-8 + i * 5.5f, -146, -8 + i * 5.5f, -106, 3, kTeal);
  c.restore();
  // The hand is painted after the brush so that it lies over the handle and seems to grip it.
  c.fillEllipse(cx + 110, 150, 20, 20, kSkin);
  c.strokeEllipse(cx + 110, 150, 20, 20, 4, kInk);
  // Head.
  c.fillEllipse(cx, 105, 84, 88, kInk);
  // Both radii are 4 less than those of the ink ellipse below, which leaves the head's outline.
  c.fillEllipse(cx, 105, 80, 84, Paint::radial({cx - 20, 80}, 110, kSkin.lighter(0.2f), kSkin));
  c.fillEllipse(cx - 84, 112, 14, 20, kSkin);
  c.fillEllipse(cx + 84, 112, 14, 20, kSkin);
  Path hair;
  hair.moveTo(cx - 80, 95).cubicTo(cx - 90, 10, cx + 90, 0, cx + 80, 95);
  hair.cubicTo(cx + 60, 55, cx + 20, 45, cx - 10, 60).cubicTo(cx - 40, 50, cx - 65, 60, cx - 80, 95).close();
  c.fill(hair, hex(0x6b3f1f));
  // Head mirror.
  c.line(cx - 70, 60, cx + 70, 50, 6, hex(0x444444));
  c.fillEllipse(cx + 30, 48, 24, 24, kMetal);
  c.strokeEllipse(cx + 30, 48, 24, 24, 4, kInk);
  c.fillEllipse(cx + 24, 42, 8, 8, kWhite);
  // Eyes, cheeks and a big smile with teeth.
  for (float s : {-1.0f, 1.0f}) {
    c.fillEllipse(cx + s * 30, 102, 17, 20, kWhite);
    c.strokeEllipse(cx + s * 30, 102, 17, 20, 3, kInk);
    // The offsets 3 and 6 of pupil and highlight are not multiplied by s. Both eyes therefore look
    // the same way; mirroring the offsets would make them diverge.
    c.fillEllipse(cx + s * 30 + 3, 105, 9, 11, kInk);
    c.fillEllipse(cx + s * 30 + 6, 100, 3.5f, 3.5f, kWhite);
    c.fillEllipse(cx + s * 52, 135, 13, 8, kPink.withAlpha(0.5f));
  }
  Path smile;
  smile.moveTo(cx - 42, 132).cubicTo(cx - 30, 178, cx + 30, 178, cx + 42, 132).cubicTo(cx + 15, 142, cx - 15, 142,
                                                                                       cx - 42, 132);
  smile.close();
  c.fill(smile, hex(0x8a1f2f));
  c.stroke(smile, 4, kInk);
  c.fillRoundRect(cx - 28, 137, 56, 12, 4, kWhite);
  // Nothing clips the tongue to the mouth, so its size is matched by hand: its bottom at 160 + 7 =
  // 167 just meets the lowest point of the smile, 132 + 0.75 * 46 = 166.5.
  c.fillEllipse(cx, 160, 16, 7, kPink);
}

}  // namespace

// The character is drawn for each variant. Variant 1 then turns the finished drawing into its own
// soft dark shadow, so a change to the character reaches its shadow without further work.
void mascot(Canvas& c, int variant) {
  drawMascot(c);
  if (variant == 1) {
    c.silhouette(Color{0.05f, 0.05f, 0.15f, 0.35f});
    // The shift by 8 right and 4 down needs a second canvas of the same size. The result is
    // assigned back because the caller only sees c.
    Canvas soft(c.width(), c.height());
    soft.draw(c, 8, 4);
    soft.blur(4);
    c = soft;
  }
}

// Variant 0 gives the back of the box and other values the front. They are separate pictures so
// that the character can stand between them.
void mascotBox(Canvas& c, int variant) {
  const Color card = hex(0xe0a15a);
  if (variant == 0) {
    // The back of the open box: inner back wall and the two rear flaps.
    c.fillPolygon({{20, 60}, {70, 10}, {230, 10}, {280, 60}}, card.darker(0.15f));
    c.fill(Path().polygon({{20, 60}, {70, 10}, {230, 10}, {280, 60}}), card.darker(0.15f));
    c.stroke(Path().polygon({{20, 60}, {70, 10}, {230, 10}, {280, 60}}), 5, kInk);
    c.fillRoundRect(20, 60, 260, 160, 6, Paint::linear({0, 60}, {0, 220}, card.darker(0.45f), card.darker(0.25f)));
    c.strokeRoundRect(20, 60, 260, 160, 6, 5, kInk);
    return;
  }
  // The front wall with its flaps folded out; the top stays open for the character.
  c.fillPolygon({{8, 92}, {-6, 60}, {120, 60}, {150, 92}}, card.lighter(0.1f));
  c.stroke(Path().polygon({{8, 92}, {-6, 60}, {120, 60}, {150, 92}}), 5, kInk);
  c.fillPolygon({{150, 92}, {180, 60}, {306, 60}, {292, 92}}, card.lighter(0.1f));
  c.stroke(Path().polygon({{150, 92}, {180, 60}, {306, 60}, {292, 92}}), 5, kInk);
  // The wall starts at y = 88 while the flaps reach down to 92, so painting it after them hides
  // the seam.
  c.fillRoundRect(10, 88, 280, 138, 8, Paint::linear({0, 88}, {0, 226}, card.lighter(0.15f), card.darker(0.1f)));
  c.strokeRoundRect(10, 88, 280, 138, 8, 5, kInk);
  c.line(30, 110, 270, 110, 3, card.darker(0.3f));
  TextStyle style;
  style.size = 40;
  style.fill = kRed;
  style.outline = kWhite;
  style.outlineWidth = 7;
  // Centred on x = 150, the word may span 30 to 270, the same width as the fold line above it.
  style.maxWidth = 240;
  c.text("SURPRISE!", 150, 168, style);
}

void titleLogo(Canvas& c, int) {
  // A ribbon banner with the game's name.
  Path ribbon;
  ribbon.moveTo(14, 40).quadTo(320, 0, 626, 40).lineTo(626, 196).quadTo(320, 156, 14, 196).close();
  // Everything is collected on a separate canvas, so the drop shadow at the end is made from the
  // whole logo at once and not from each letter. The final assignment replaces whatever c held.
  Canvas art(c.width(), c.height());
  art.fill(ribbon, Paint::linear({0, 20}, {0, 200}, hex(0x5ec8ff), hex(0x2a7fd4)));
  art.stroke(ribbon, 8, kInk);
  art.fillPolygon({{14, 150}, {-10, 215}, {40, 205}, {60, 180}}, hex(0x2a6fb8));
  art.fillPolygon({{626, 150}, {650, 215}, {600, 205}, {580, 180}}, hex(0x2a6fb8));
  drawTooth(art, 34, 60, 92, 110, kTooth, 4);
  cuteFace(art, 80, 112, 70);
  const char* word = "Pelliwig";
  // There is one colour for each of the eight letters of the word. The loop indexes this array
  // without a bound of its own, so a longer word needs more colours here.
  const Color colors[] = {kRed, kOrange, kYellow, kGreen, kTeal, kPink, kPurple, kOrange};
  float x = 160;
  for (int i = 0; word[i]; ++i) {
    std::string ch(1, word[i]);
    TextStyle style;
    style.size = 92;
    style.fill = colors[i];
    style.outline = kInk;
    style.outlineWidth = 11;
    // The letter is measured before it is drawn, because text() centres on the x it is given while
    // x here is the pen position. A glyph reaching from 4 to 44 is centred at x + 24, which puts
    // its origin back on x.
    TextOutline glyph = Font::shared().outline(ch, style.size, true);
    float w = glyph.advance;
    // Even letters sit at y = 86 and odd ones at 98, which makes the word dance.
    float wobble = (i % 2 == 0) ? -6.0f : 6.0f;
    art.text(ch, x + (glyph.minX + glyph.maxX) / 2, 92 + wobble, style);
    x += w + 3;
  }
  TextStyle sub;
  sub.size = 44;
  sub.fill = kWhite;
  sub.outline = kInk;
  sub.outlineWidth = 9;
  sub.maxWidth = 430;
  art.text("Dental Clinic", 390, 170, sub);
  sparkle(art, 600, 70, 18, kYellow);
  sparkle(art, 150, 40, 12, kWhite);
  art.dropShadow(5, 7, 4, Color{0, 0, 0.2f, 0.4f});
  c = art;
}

// All three looks end with the same front wall, so the separate front picture (variant 0) matches
// the closed and the open box exactly when laid on the same origin.
void medicalBox(Canvas& c, int variant) {
  const Color body = hex(0xf4f4f4);
  auto front = [&](Canvas& k) {
    k.fillRoundRect(14, 95, 172, 90, 12, kInk);
    // This panel leaves 5 px of ink at the left, right and bottom but none at the top, since both
    // shapes start at y = 95. There the wall meets the lid or the rim.
    k.fillRoundRect(19, 95, 162, 85, 9, Paint::linear({0, 95}, {0, 185}, body, hex(0xd0d6dc)));
    redCross(k, 100, 140, 52);
    k.fillRoundRect(30, 100, 140, 8, 4, kWhite.withAlpha(0.7f));
  };
  if (variant == 0) {  // the front wall only, drawn in front of the sound button
    front(c);
    return;
  }
  if (variant == 1) {  // closed: lid down, handle on top
    // The ends of the handle reach y = 52, just below the top of the lid at 50. The lid is painted
    // later and hides them.
    c.stroke(Path().moveTo(70, 52).lineTo(70, 26).lineTo(130, 26).lineTo(130, 52), 12, kInk);
    c.stroke(Path().moveTo(70, 52).lineTo(70, 26).lineTo(130, 26).lineTo(130, 52), 6, kMetal);
    c.fillRoundRect(10, 50, 180, 52, 14, kInk);
    c.fillRoundRect(15, 55, 170, 43, 10, Paint::linear({0, 50}, {0, 100}, kRed.lighter(0.2f), kRed.darker(0.2f)));
    c.fillRoundRect(90, 84, 20, 16, 4, kMetal);
    front(c);
    return;
  }
  // Open: the lid swings up behind, the dark inside shows.
  c.fillPolygon({{18, 70}, {40, 2}, {160, 2}, {182, 70}}, kInk);
  c.fillPolygon({{25, 66}, {45, 8}, {155, 8}, {175, 66}}, Paint::linear({0, 0}, {0, 70}, kRed.darker(0.35f),
                                                                          kRed.darker(0.1f)));
  redCross(c, 100, 38, 30, kWhite.withAlpha(0.8f));
  c.fillRoundRect(10, 66, 180, 40, 10, kInk);
  c.fillRoundRect(16, 71, 168, 32, 8, hex(0x3a2030));
  sparkle(c, 60, 86, 9, kYellow);
  sparkle(c, 140, 84, 7, kWhite);
  front(c);
}

void playButton(Canvas& c, int) {
  glossyRect(c, 6, 6, 258, 118, 44, kGreen, 6);
  c.fillPolygon({{40, 35}, {40, 95}, {88, 65}}, kWhite);
  c.stroke(Path().polygon({{40, 35}, {40, 95}, {88, 65}}), 5, kInk);
  // The word is centred on 170 and limited to 150 px, so it stays between 95 and 245, clear of the
  // triangle's tip at 88.
  label(c, "PLAY", 170, 65, 62, 150);
}

// Variant 0 is the general sound button with a note, 1 is on and other values are off. The choice
// is made three times, for the colour, the symbol and the caption, so a new state must be added in
// each place.
void soundButton(Canvas& c, int variant) {
  const Color base = variant == 0 ? kPurple : variant == 1 ? kOrange : hex(0x8a8f99);
  glossyDisc(c, 55, 55, 52, base, 4);
  speaker(c, 48, 55, 50, kWhite);
  if (variant == 0) {
    c.fillEllipse(80, 70, 8, 6, kWhite);
    c.line(87, 70, 87, 34, 4, kWhite);
    c.line(87, 34, 95, 40, 4, kWhite);
  } else if (variant == 1) {
    c.stroke(Path().arc(56, 55, 16, -45, 45), 5, kWhite);
    c.stroke(Path().arc(56, 55, 28, -45, 45), 5, kWhite);
  } else {
    c.line(66, 40, 92, 70, 7, kRed);
    c.line(92, 40, 66, 70, 7, kRed);
  }
  TextStyle t;
  t.size = 15;
  t.fill = kWhite;
  t.maxWidth = 70;
  c.text(variant == 0 ? "SOUND" : variant == 1 ? "ON" : "OFF", 55, 91, t);
}

void selectionBoard(Canvas& c, int) {
  c.fillRoundRect(10, 10, 660, 540, 40, hex(0x8c5a2b));
  c.fillRoundRect(26, 26, 628, 508, 30, Paint::linear({0, 26}, {0, 534}, hex(0xfff6d6), hex(0xffe0a8)));
  for (int i = 0; i < 8; ++i) {
    sparkle(c, 60.0f + i * 80, 50, 8, hex(0xffc94a));
  }
  c.fillRoundRect(90, 458, 500, 66, 30, kBlue);
  // The label sits in the middle of the blue strip: 90 + 500 / 2 = 340 and 458 + 66 / 2 = 491.
  label(c, "WHO IS YOUR PATIENT?", 340, 491, 40, 470);
}

void homeBox(Canvas& c, int) {
  const Color card = hex(0xe0a15a);
  c.fillEllipse(85, 62, 42, 44, kInk);
  c.fillEllipse(85, 62, 38, 40, kSkin);
  c.fill(Path().moveTo(47, 56).cubicTo(45, 10, 125, 10, 123, 56).cubicTo(100, 40, 70, 40, 47, 56).close(),
         hex(0x6b3f1f));
  cuteFace(c, 85, 70, 60);
  // The box is painted after the head and starts at y = 90, while the head reaches 106. The
  // overlap makes the character look out of the box.
  c.fillRoundRect(20, 90, 130, 74, 8, kInk);
  c.fillRoundRect(25, 95, 120, 64, 6, Paint::linear({0, 90}, {0, 160}, card.lighter(0.15f), card.darker(0.1f)));
  // A little house: this picture leads home.
  c.fillPolygon({{60, 120}, {85, 100}, {110, 120}}, kRed);
  c.fillRect(66, 120, 38, 24, kWhite);
  label(c, "HOME", 85, 152, 16, 80);
}

void doctorsBag(Canvas& c, int) {
  c.stroke(Path().moveTo(55, 40).quadTo(55, 8, 85, 8).quadTo(115, 8, 115, 40), 12, kInk);
  c.fillRoundRect(10, 36, 150, 98, 22, kInk);
  c.fillRoundRect(15, 41, 140, 88, 18, Paint::linear({0, 36}, {0, 134}, hex(0x5a3a2a), hex(0x3a2418)));
  c.fillRect(15, 62, 140, 6, hex(0x2a160c));
  c.fillEllipse(85, 96, 26, 26, kWhite);
  redCross(c, 85, 96, 36);
}

void patientCard(Canvas& c, int variant) {
  // Variants 0 and 1 are the girl, 2 and 3 the boy, and an odd number is the second frame. Variant
  // 3 is thus the boy waving and winking.
  const bool girl = variant < 2;
  const bool second = variant % 2 == 1;
  const float cx = 125;
  const Color outfit = girl ? kPink : kBlue;
  const Color hair = girl ? hex(0xc0602a) : hex(0x3b2414);
  // Legs and body.
  c.fillRoundRect(cx - 38, 280, 26, 80, 12, kSkin);
  c.fillRoundRect(cx + 12, 280, 26, 80, 12, kSkin);
  c.fillRoundRect(cx - 46, 348, 40, 20, 10, kInk);
  c.fillRoundRect(cx + 6, 348, 40, 20, 10, kInk);
  if (girl) {
    c.fillPolygon({{cx - 45, 180}, {cx + 45, 180}, {cx + 78, 300}, {cx - 78, 300}}, outfit);
    c.stroke(Path().polygon({{cx - 45, 180}, {cx + 45, 180}, {cx + 78, 300}, {cx - 78, 300}}), 4, kInk);
  } else {
    c.fillRoundRect(cx - 55, 180, 110, 110, 24, outfit);
    c.strokeRoundRect(cx - 55, 180, 110, 110, 24, 4, kInk);
    c.fillRect(cx - 45, 262, 90, 26, hex(0x2d4a7a));
  }
  // Arms: the second frame waves.
  c.stroke(Path().moveTo(cx - 50, 195).lineTo(cx - 78, 270), 20, kSkin);
  if (second) {
    c.stroke(Path().moveTo(cx + 50, 195).lineTo(cx + 92, 120), 20, kSkin);
    c.fillEllipse(cx + 95, 112, 14, 14, kSkin);
  } else {
    c.stroke(Path().moveTo(cx + 50, 195).lineTo(cx + 78, 270), 20, kSkin);
  }
  // Head.
  if (girl) c.fillRoundRect(cx - 78, 40, 156, 160, 60, hair);
  c.fillEllipse(cx, 110, 68, 74, kInk);
  c.fillEllipse(cx, 110, 64, 70, kSkin);
  Path top;
  top.moveTo(cx - 66, 100).cubicTo(cx - 70, 20, cx + 70, 20, cx + 66, 100);
  top.cubicTo(cx + 40, 70, cx - 10, 60, cx - 66, 100).close();
  c.fill(top, hair);
  if (girl) {
    c.fillEllipse(cx + 55, 52, 18, 14, kRed);
    c.fillEllipse(cx + 40, 50, 14, 12, kRed);
  }
  for (float s : {-1.0f, 1.0f}) {
    if (second && s < 0) {
      // The arc from 200 to 340 degrees is the opposite half of the one used for the first frame's
      // smile, 20 to 160.
      c.stroke(Path().arc(cx - 24, 112, 11, 200, 340), 4, kInk);  // a wink
    } else {
      c.fillEllipse(cx + s * 24, 110, 12, 14, kWhite);
      c.fillEllipse(cx + s * 24 + 2, 112, 7, 8, kInk);
    }
    c.fillEllipse(cx + s * 44, 138, 10, 6, kPink.withAlpha(0.5f));
  }
  if (second) {
    c.fill(Path().moveTo(cx - 26, 140).cubicTo(cx - 20, 175, cx + 20, 175, cx + 26, 140).close(), hex(0x8a1f2f));
    c.fillRect(cx - 18, 140, 36, 8, kWhite);
  } else {
    c.stroke(Path().arc(cx, 134, 20, 20, 160), 5, kInk);
  }
  nameTag(c, girl ? "ANGELA" : "SAM", cx, 330, 150, 40, kYellow);
}

void alertBackground(Canvas& c, int) { c.fillAll(Color{0.02f, 0.02f, 0.08f, 0.75f}); }

void alertBody(Canvas& c, int) {
  c.fillRoundRect(6, 6, 548, 368, 36, kInk);
  c.fillRoundRect(14, 14, 532, 352, 30, Paint::linear({0, 14}, {0, 366}, hex(0x5a6fd8), hex(0x3a3f9a)));
  c.fillRoundRect(14, 14, 532, 62, 30, kBlue);
  // The title bar is rounded at all four corners. This strip covers its lower 26 px (50 to 76) to
  // square off the bottom, where the bar meets the body.
  c.fillRect(14, 50, 532, 26, kBlue);
  sparkle(c, 40, 40, 12, kYellow);
  sparkle(c, 520, 40, 12, kYellow);
}

void alertButton(Canvas& c, int variant) {
  // Bit 0 is the pressed state and the rest picks the colour: 0 and 1 are green, 2 and 3 orange.
  // Variant 3 is therefore the pressed orange button.
  const bool down = variant % 2 == 1;
  Color base = variant < 2 ? kGreen : kOrange;
  if (down) base = base.darker(0.25f);
  float off = down ? 4.0f : 0.0f;
  // Only the raised button has a shadow. The pressed one is darker and 4 px lower, so it seems to
  // sink to the ground.
  if (!down) c.fillRoundRect(8, 12, 214, 74, 30, kInk.withAlpha(0.35f));
  glossyRect(c, 6, 4 + off, 218, 76, 30, base, 5);
}

}  // namespace assetgen
