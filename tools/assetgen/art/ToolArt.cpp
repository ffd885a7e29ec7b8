// The dental tools: each is drawn once in its own box and reused for the panel
// button, the dragged picture, the dark outline that marks its spot and its name card.
#include <cmath>

#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

namespace {

const Color kHandle = hex(0x4a9be8);

// Rays and glow are painted first when the lamp is on, so they stay behind the arm and the head.
// The rest is placed the same in both states, which lets one picture replace the other without a
// jump.
void lamp(Canvas& c, bool on) {
  if (on) {
    for (int i = 0; i < 8; ++i) {
      // Each of the eight rays gets its own save and restore, otherwise the turns would add up. A
      // ray starts 70 px from the centre, 6 px outside the lamp's ink edge of radius 64.
      c.save();
      c.translate(80, 80);
      c.rotate(i * 45.0f);
      c.fillPolygon({{0, -70}, {10, -100}, {-10, -100}}, kYellow.withAlpha(0.9f));
      c.restore();
    }
    c.fillEllipse(80, 80, 90, 90, Paint::radial({80, 80}, 90, kYellow.withAlpha(0.7f), kYellow.withAlpha(0)));
  }
  // The arm starts at (110, 110), only about 42 px from the centre of the head, so the head
  // painted later covers its end.
  c.stroke(Path().moveTo(110, 110).lineTo(170, 170).lineTo(170, 212), 16, kInk);
  c.stroke(Path().moveTo(110, 110).lineTo(170, 170).lineTo(170, 212), 9, kMetal);
  c.fillEllipse(170, 170, 12, 12, kMetalDark);
  c.fillRoundRect(128, 200, 84, 16, 8, kMetalDark);
  c.fillEllipse(80, 80, 64, 64, kInk);
  c.fillEllipse(80, 80, 58, 58, Paint::radial({70, 70}, 70, hex(0xeef3f7), kMetal));
  c.fillEllipse(80, 80, 40, 40, on ? Paint::radial({80, 80}, 40, kWhite, kYellow)
                                    : Paint::radial({72, 72}, 44, hex(0xd8dde2), hex(0x7d8790)));
  c.fillEllipse(68, 66, 10, 8, kWhite.withAlpha(0.8f));
  nameTagRotated(c, on ? "LIGHT ON" : "LIGHT", 150, 135, 96, 28, 45, kYellow);
}

void skinWrapper(Canvas& c) {
  // A roll of protective film at the bottom with its clear sheet pulled up to the top edge: laid
  // on its outline, the sheet's top reaches the lip it is meant to cover.
  c.fillRoundRect(24, 4, 152, 210, 12, hex(0x9fd9ff).withAlpha(0.55f));
  c.strokeRoundRect(24, 4, 152, 210, 12, 3, hex(0x3c8fd6));
  for (int i = 0; i < 4; ++i) c.line(40.0f + i * 34, 20, 56.0f + i * 34, 180, 2, kWhite.withAlpha(0.8f));
  // The roll starts at y = 186 and the sheet ends at 214. Painted later, the roll hides the
  // sheet's lower edge, so the film seems to come out of it.
  c.fillRoundRect(16, 186, 168, 74, 36, kInk);
  c.fillRoundRect(21, 191, 158, 64, 31, Paint::linear({0, 191}, {0, 255}, hex(0xc8ecff), hex(0x5fb0e8)));
  c.fillEllipse(170, 223, 12, 30, hex(0x2f6fa8));
  c.fillEllipse(170, 223, 5, 10, kInk);
  nameTag(c, "SKIN WRAP", 92, 223, 120, 30, kWhite);
}

void tonguePresser(Canvas& c) {
  // A wooden stick leaning up from the bottom: laid on its outline, its top end lies on the tongue.
  c.save();
  // The stick is drawn lying flat around the middle of its 240 x 210 box and then turned by -78
  // degrees, which lifts its right end. The rounded top reaches about y = 7, so a longer stick
  // would leave the box.
  c.translate(120, 105);
  c.rotate(-78);
  c.fillRoundRect(-100, -24, 200, 48, 24, kInk);
  c.fillRoundRect(-96, -20, 192, 40, 20, Paint::linear({0, -20}, {0, 20}, hex(0xf5d9a8), hex(0xd9a868)));
  for (int i = 0; i < 4; ++i) c.line(-80.0f + i * 45, -10, -52.0f + i * 45, -8, 2, hex(0xc08850));
  TextStyle t;
  t.size = 20;
  t.fill = hex(0x6a3a10);
  t.maxWidth = 180;
  c.text("TONGUE PRESSER", 0, 1, t);
  c.restore();
}

// A syringe standing up (needle at the bottom) in a w x h box.
void syringe(Canvas& c, float w, float h, Color fluid) {
  // Positions and sizes are fractions of w and h, so the parts keep fitting each other in another
  // box. With h = 220 the fluid spans 99 to 165, inside the glass that spans 66 to about 167.
  float cx = w / 2;
  c.fillRoundRect(cx - w * 0.08f, 0, w * 0.16f, h * 0.1f, 4, kInk);
  c.fillRect(cx - w * 0.04f, h * 0.08f, w * 0.08f, h * 0.2f, kMetalDark);
  c.fillRoundRect(cx - w * 0.3f, h * 0.26f, w * 0.6f, h * 0.05f, 4, kMetalDark);
  c.fillRoundRect(cx - w * 0.2f, h * 0.28f, w * 0.4f, h * 0.5f, 6, kInk);
  c.fillRoundRect(cx - w * 0.17f, h * 0.3f, w * 0.34f, h * 0.46f, 5, kWhite.withAlpha(0.9f));
  c.fillRoundRect(cx - w * 0.15f, h * 0.45f, w * 0.3f, h * 0.3f, 4, fluid);
  for (int i = 0; i < 4; ++i) c.line(cx - w * 0.15f, h * (0.36f + i * 0.09f), cx - w * 0.05f, h * (0.36f + i * 0.09f), 2, kInk);
  c.fillRect(cx - w * 0.05f, h * 0.76f, w * 0.1f, h * 0.06f, kMetalDark);
  // The needle scales with the box but is at least 2 px wide; for w = 90 it is 2.7.
  c.line(cx, h * 0.8f, cx, h * 0.99f, std::max(2.0f, w * 0.03f), kMetal);
}

void scannerIcon(Canvas& c) {
  c.fillRoundRect(30, 10, 140, 110, 16, kInk);
  c.fillRoundRect(38, 18, 124, 94, 10, hex(0x163a5a));
  drawTooth(c, 76, 30, 48, 58, hex(0xbfe8ff), 2);
  // The scan line comes after the tooth so that it runs across it.
  c.line(40, 64, 160, 64, 3, kTeal);
  c.fillRoundRect(85, 118, 30, 60, 10, kMetalDark);
}

void bracesIcon(Canvas& c) {
  drawTooth(c, 10, 20, 80, 95, kTooth, 3);
  drawTooth(c, 90, 20, 80, 95, kTooth, 3);
  // The wire is painted between the teeth and the brackets. The brackets at x = 50 and 130 are the
  // middles of the two 80 px wide teeth, so they must move together.
  c.line(10, 62, 170, 62, 5, kMetalDark);
  for (float x : {50.0f, 130.0f}) {
    c.fillRoundRect(x - 16, 50, 32, 24, 5, kMetal);
    c.strokeRoundRect(x - 16, 50, 32, 24, 5, 2, kInk);
  }
}

void dryer(Canvas& c) {
  // An air blower: nozzle on the left, handle below.
  c.fillRoundRect(150, 100, 60, 92, 18, kInk);
  c.fillRoundRect(155, 104, 50, 84, 14, hex(0x7a4fd0));
  c.fillPolygon({{6, 70}, {70, 52}, {70, 118}, {6, 100}}, kInk);
  c.fillPolygon({{12, 75}, {72, 58}, {72, 112}, {12, 95}}, kMetal);
  // The body covers the top of the handle (from y = 100) and the wide end of the nozzle (up to x =
  // 72), which hides both joins.
  c.fillRoundRect(60, 30, 210, 110, 50, kInk);
  c.fillRoundRect(65, 35, 200, 100, 45, Paint::linear({0, 35}, {0, 135}, hex(0xb995ff), hex(0x7a4fd0)));
  c.fillEllipse(235, 85, 30, 30, hex(0x4a2f90));
  for (int i = 0; i < 6; ++i) {
    // Each blade is drawn straight up from the hub and turned in steps of 60 degrees, with its own
    // restore so the turns do not add up. A blade reaches 14 + 12 = 26 px, inside the disc of
    // radius 30.
    c.save();
    c.translate(235, 85);
    c.rotate(i * 60.0f);
    c.fillEllipse(0, -14, 6, 12, kMetal);
    c.restore();
  }
  nameTag(c, "DRYER", 140, 70, 100, 32, kWhite);
}

void drill(Canvas& c, bool buzzing) {
  c.save();
  // The shift comes before the rotation, so it moves the drill 3 px right and 2 px up in the
  // picture itself and not along the tilted tool. Swapping the two drill pictures therefore makes
  // it shake.
  if (buzzing) c.translate(3, -2);
  c.translate(110, 110);
  c.rotate(45);
  c.fillRoundRect(-24, -100, 48, 150, 22, kInk);
  c.fillRoundRect(-20, -96, 40, 142, 18, Paint::linear({-20, 0}, {20, 0}, hex(0xf0f4f8), kMetal));
  c.fillRoundRect(-20, -40, 40, 30, 6, kHandle);
  c.fillRoundRect(-16, 44, 32, 34, 10, kMetalDark);
  c.line(0, 76, 0, 100, 6, hex(0xffd23f));
  c.fillEllipse(0, 102, 6, 6, kYellow.darker(0.3f));
  TextStyle t;
  t.size = 22;
  t.fill = kInk;
  c.save();
  // The extra quarter turn makes the word run along the barrel. Its x axis then points up the
  // tool, so x = 30 places the word 30 px above the drill's origin.
  c.rotate(-90);
  c.text("DRILL", 30, 0, t);
  c.restore();
  c.restore();
  if (buzzing) {
    for (int i = 0; i < 3; ++i) {
      // The arcs are drawn after the restore and so need picture coordinates. The tip at (0, 102),
      // turned by 45 degrees around (110, 110), lands at (110 - 72, 110 + 72) = (38, 182), which
      // is their centre. If the tip moves, this point must follow.
      c.stroke(Path().arc(38, 182, 14.0f + i * 10, 180, 270), 3, kOrange);
    }
    sparkle(c, 26, 196, 12, kYellow);
  }
}

// A suction stick on a long hose, the tip at the bottom with a little room below it. The hose
// makes the picture tall: laid on its outline over the tooth, even squashed by the pick's pulse,
// its top reaches the spot where it starts working while the tip sits in the cavity.
void bloodRemover(Canvas& c) {
  c.fillRoundRect(50, 0, 20, 150, 10, hex(0x888888));  // hose
  c.line(60, 0, 60, 150, 4, hex(0xaaaaaa));
  // The handle starts 10 px above the end of the hose and covers it, so no gap shows between them.
  c.fillRoundRect(30, 140, 60, 270, 24, kInk);
  c.fillRoundRect(35, 145, 50, 260, 20, Paint::linear({35, 0}, {85, 0}, hex(0xffffff), kMetal));
  c.fillPolygon({{40, 400}, {80, 400}, {66, 468}, {54, 468}}, kMetalDark);
  // The tip ends at 468 + 6 = 474. The other 76 px of the 550 high box are the room below it and
  // count when the picture is scaled.
  c.fillEllipse(60, 468, 8, 6, kRed);
  nameTagRotated(c, "BLOOD REMOVER", 60, 275, 240, 34, 90, kRed.lighter(0.5f));
}

void creamFiller(Canvas& c) {
  c.save();
  c.translate(150, 150);
  // Turning by 45 degrees points the nozzle down and left: the blob of cream at (0, 132) lands at
  // about (57, 243).
  c.rotate(45);
  c.fillRoundRect(-36, -120, 72, 190, 20, kInk);
  c.fillRoundRect(-32, -116, 64, 182, 16, Paint::linear({-32, 0}, {32, 0}, hex(0xfff7e0), hex(0xf0d9a0)));
  c.fillRoundRect(-28, -40, 56, 100, 10, hex(0xfffdf4));
  c.fillPolygon({{-22, 70}, {22, 70}, {6, 130}, {-6, 130}}, kMetalDark);
  c.fillEllipse(0, 132, 8, 8, hex(0xfff3c0));
  c.fillRoundRect(-50, -130, 100, 16, 6, kMetalDark);
  TextStyle t;
  t.size = 24;
  t.fill = hex(0x8a5a10);
  c.save();
  c.rotate(-90);
  c.text("CREAM", 10, 0, t);
  c.restore();
  c.restore();
}

void creamRemover(Canvas& c) {
  // A spatula: the blade on the left touches the tooth.
  c.fillPolygon({{4, 55}, {30, 20}, {120, 40}, {120, 70}, {30, 90}}, kInk);
  c.fillPolygon({{10, 55}, {33, 26}, {116, 44}, {116, 66}, {33, 84}}, Paint::linear({0, 20}, {0, 90}, kWhite, kMetal));
  // The handle starts at x = 110 and the blade ends at 120, so the handle must come second to look
  // as if it holds the blade.
  c.fillRoundRect(110, 36, 262, 38, 19, kInk);
  c.fillRoundRect(114, 40, 254, 30, 15, hex(0xff8c5a));
  TextStyle t;
  t.size = 20;
  t.fill = kWhite;
  t.maxWidth = 220;
  c.text("CREAM REMOVER", 242, 55, t);
}

void dropper(Canvas& c) {
  c.fillPolygon({{6, 80}, {60, 64}, {60, 96}}, kInk);
  c.fillRoundRect(50, 56, 200, 48, 16, kInk);
  c.fillRoundRect(54, 60, 192, 40, 12, hex(0xe6f6ff).withAlpha(0.95f));
  c.fillRoundRect(58, 70, 110, 22, 8, hex(0x9be26a));
  c.fillEllipse(12, 80, 6, 6, hex(0x9be26a));
  // The rubber bulb overlaps the last 10 px of the glass tube and hides its rounded end.
  c.fillRoundRect(240, 44, 110, 72, 30, kInk);
  c.fillRoundRect(244, 48, 102, 64, 26, Paint::linear({0, 48}, {0, 112}, kRed.lighter(0.3f), kRed.darker(0.2f)));
  TextStyle t;
  t.size = 20;
  t.fill = kInk;
  c.text("DROPPER", 150, 81, t);
}

// Only the colour of the tip and its glow depend on hot. The tool itself stays in place, so
// changing between the two pictures does not move it.
void melter(Canvas& c, bool hot) {
  c.save();
  c.translate(160, 150);
  c.rotate(50);
  c.fillRoundRect(-28, -120, 56, 150, 20, kInk);
  c.fillRoundRect(-24, -116, 48, 142, 16, Paint::linear({-24, 0}, {24, 0}, hex(0xffb36b), hex(0xe0602a)));
  c.fillRoundRect(-14, 24, 28, 50, 8, kMetalDark);
  c.fillPolygon({{-8, 72}, {8, 72}, {2, 118}, {-2, 118}}, hot ? hex(0xff3b1f) : hex(0xaa4a2a));
  // The glow is centred on the end of the tip and fades to zero alpha at its radius of 22, so it
  // has no visible edge. It must stay inside the rotated block to follow the tip.
  if (hot) c.fillEllipse(0, 118, 22, 22, Paint::radial({0, 118}, 22, kYellow.withAlpha(0.9f), kOrange.withAlpha(0)));
  TextStyle t;
  t.size = 22;
  t.fill = kWhite;
  t.outline = kInk;
  t.outlineWidth = 3;
  c.save();
  c.rotate(-90);
  c.text("MELTER", 45, 0, t);
  c.restore();
  c.restore();
}

void shower(Canvas& c) {
  // A hand shower: the head sits at the top left, the handle runs down right.
  c.stroke(Path().moveTo(90, 70).quadTo(200, 150, 270, 280), 30, kInk);
  c.stroke(Path().moveTo(90, 70).quadTo(200, 150, 270, 280), 22, kBlue);
  c.save();
  // The head is turned around its own middle and painted over the start of the handle at (90, 70),
  // which hides the joint.
  c.translate(62, 48);
  c.rotate(-40);
  c.fillRoundRect(-60, -30, 120, 60, 28, kInk);
  c.fillRoundRect(-56, -26, 112, 52, 24, Paint::linear({0, -26}, {0, 26}, kWhite, kMetal));
  for (int i = 0; i < 5; ++i) c.fillEllipse(-36.0f + i * 18, -16, 4, 4, kMetalDark);
  c.restore();
  // The jets come after the restore, so they use picture coordinates and must be moved by hand if
  // the head moves.
  for (int i = 0; i < 5; ++i) c.line(20.0f + i * 8, 20.0f - i * 4, 2.0f + i * 8, 4.0f - i * 4, 3, hex(0x7fd0ff));
  nameTagRotated(c, "SHOWER", 190, 170, 110, 32, 55, kWhite);
}

void waterRemover(Canvas& c) {
  c.stroke(Path().moveTo(90, 60).quadTo(200, 110, 250, 250), 26, kInk);
  c.stroke(Path().moveTo(90, 60).quadTo(200, 110, 250, 250), 18, hex(0x9aa6b0));
  c.save();
  c.translate(70, 48);
  c.rotate(-30);
  c.fillRoundRect(-70, -16, 120, 32, 14, kInk);
  c.fillRoundRect(-66, -12, 112, 24, 10, Paint::linear({0, -12}, {0, 12}, kWhite, kMetal));
  c.restore();
  // This dark opening is placed in picture coordinates, at the left end of the mouthpiece: its
  // point (-66, 0), turned by -30 degrees, lands at about (13, 81).
  c.fillEllipse(14, 84, 8, 8, kInk);
  nameTagRotated(c, "WATER REMOVER", 165, 150, 170, 30, 60, kTeal.lighter(0.4f));
}

void cottonPadIcon(Canvas& c, bool dirty) {
  c.fillEllipse(55, 50, 50, 44, kInk.withAlpha(0.8f));
  c.fillEllipse(55, 50, 46, 40, Paint::radial({45, 40}, 60, kWhite, hex(0xe6ecf2)));
  // The remainder gives the column and the whole part of i / 4 the row, so seven tufts make a row
  // of four and a row of three. Tuft 5 sits in column 1 of row 1, at (46, 60).
  for (int i = 0; i < 7; ++i) c.fillEllipse(30.0f + (i % 4) * 16, 38.0f + (i / 4) * 22, 9, 7, kWhite);
  if (dirty) {
    c.fillEllipse(44, 56, 22, 16, hex(0x8a6a2a).withAlpha(0.7f));
    c.fillEllipse(70, 42, 14, 10, hex(0x6a4a1a).withAlpha(0.7f));
  }
}

void tongueCleaner(Canvas& c) {
  c.strokeEllipse(48, 60, 36, 42, 16, kInk);
  c.strokeEllipse(48, 60, 36, 42, 9, kTeal);
  // The handle starts at x = 80, over the right side of the ring, whose centre line reaches 48 +
  // 36 = 84.
  c.fillRoundRect(80, 44, 154, 32, 16, kInk);
  c.fillRoundRect(84, 48, 146, 24, 12, kTeal);
  TextStyle t;
  t.size = 15;
  t.fill = kWhite;
  t.maxWidth = 130;
  c.text("TONGUE CLEANER", 157, 60, t);
}

void toothBrush(Canvas& c) {
  c.fillRoundRect(8, 42, 70, 26, 10, kInk);
  c.fillRoundRect(12, 46, 62, 18, 7, kWhite);
  for (int i = 0; i < 7; ++i) {
    // The tufts are 7 wide in steps of 9, which leaves gaps of 2 px. The last one ends at 66 + 7 =
    // 73, just inside the white head that ends at 74.
    c.fillRoundRect(12.0f + i * 9, 8, 7, 38, 3, i % 2 ? kBlue.lighter(0.4f) : kWhite);
    c.strokeRoundRect(12.0f + i * 9, 8, 7, 38, 3, 1.5f, kInk.withAlpha(0.6f));
  }
  c.fillRoundRect(70, 44, 226, 26, 13, kInk);
  c.fillRoundRect(74, 48, 218, 18, 9, Paint::linear({74, 0}, {292, 0}, kPink, kPurple));
  TextStyle t;
  t.size = 15;
  t.fill = kWhite;
  c.text("TOOTH BRUSH", 190, 57, t);
}

void freshener(Canvas& c) {
  c.fillRoundRect(44, 6, 22, 22, 6, kInk);
  c.fillRoundRect(48, 10, 14, 16, 4, kWhite);
  // Cap, neck and can are painted from top to bottom, each starting 4 px above the end of the one
  // before (24 against 28, 46 against 50), so the joins are covered.
  c.fillRoundRect(34, 24, 42, 26, 8, kInk);
  c.fillRoundRect(38, 28, 34, 20, 6, kMetal);
  c.fillRoundRect(12, 46, 86, 168, 20, kInk);
  c.fillRoundRect(16, 50, 78, 160, 16, Paint::linear({16, 0}, {94, 0}, hex(0x8ff0c8), hex(0x20b080)));
  c.fillRoundRect(22, 58, 16, 140, 8, kWhite.withAlpha(0.4f));
  nameTagRotated(c, "FRESH", 55, 130, 120, 34, -90, kWhite);
}

void cottonStick(Canvas& c) {
  c.fillRoundRect(44, 40, 12, 240, 6, kInk);
  c.fillRoundRect(46, 40, 8, 240, 4, hex(0xf8f0ff));
  // The big cotton tip goes over the stick's upper end. The small one below ends at 282 + 16 =
  // 298, which just fits the 300 high box.
  c.fillEllipse(50, 40, 30, 38, kInk);
  c.fillEllipse(50, 40, 26, 34, Paint::radial({44, 30}, 40, kWhite, hex(0xdde4ee)));
  c.fillEllipse(50, 282, 18, 16, kWhite);
  c.strokeEllipse(50, 282, 18, 16, 3, kInk);
  nameTagRotated(c, "COTTON", 50, 170, 110, 30, -90, kYellow);
}

void creamTube(Canvas& c) {
  c.fillRoundRect(40, 4, 40, 34, 6, kInk);
  c.fillRoundRect(44, 8, 32, 26, 4, kWhite);
  c.fillPolygon({{14, 210}, {106, 210}, {96, 40}, {24, 40}}, kInk);
  c.fillPolygon({{20, 204}, {100, 204}, {91, 44}, {29, 44}}, Paint::linear({20, 0}, {100, 0}, hex(0xffe08a), kOrange));
  // The metal fold covers the foot of the tube, so it comes after both polygons.
  c.fillRect(14, 196, 92, 16, kMetalDark);
  nameTagRotated(c, "CREAM", 60, 125, 110, 30, -90, kWhite);
}

// A laser pen with its tip at the top left (the scene shows it mirrored).
void laserPen(Canvas& c) {
  c.save();
  c.translate(120, 120);
  // The pen is drawn upright with its tip on top. Turned by -45 degrees, the red point at (0,
  // -132) lands at about (27, 27).
  c.rotate(-45);
  c.fillRoundRect(-22, -100, 44, 200, 18, kInk);
  c.fillRoundRect(-18, -96, 36, 192, 14, Paint::linear({-18, 0}, {18, 0}, hex(0x9aa0ff), hex(0x4a3ab0)));
  c.fillPolygon({{-14, -100}, {14, -100}, {4, -130}, {-4, -130}}, kMetalDark);
  c.fillEllipse(0, -132, 8, 8, kRed);
  TextStyle t;
  t.size = 22;
  t.fill = kWhite;
  c.save();
  c.rotate(90);
  c.text("LASER", 0, 0, t);
  c.restore();
  c.restore();
}

void germsIcon(Canvas& c) {
  const Color colors[3] = {kGreen, kPurple, kOrange};
  for (int i = 0; i < 3; ++i) {
    // The middle germ sits 30 px higher than its neighbours, which makes a small triangle with
    // centres at x = 50, 100 and 150.
    float x = 50.0f + i * 50, y = i == 1 ? 50.0f : 80.0f;
    c.fill(Path().star(x, y, 32, 24, 10), colors[i].darker(0.3f));
    // The disc hides the core of the darker star below, so only its spikes show around the edge.
    c.fillEllipse(x, y, 24, 24, colors[i]);
    cuteFace(c, x, y, 36, false);
  }
}

// The size is the box in which the tool's drawing code places its parts, not the size of a
// finished picture. The caption serves both the button and the name card, and the colour tints
// both. Captions are string literals, so nobody has to free them.
struct Design {
  float w, h;
  const char* caption;
  Color color;
};

// This table must agree with the drawing functions: a wrong size shifts or cuts the tool wherever
// it is fitted. Tools with two states, such as Lamp and LampOn, share one entry so that both are
// scaled alike.
Design design(int tool) {
  switch (tool) {
    case Tool::Lamp:
    case Tool::LampOn: return {220, 220, "LIGHT", kYellow};
    case Tool::SkinWrapper: return {200, 270, "SKIN WRAPPER", kBlue};
    case Tool::TonguePresser: return {240, 210, "TONGUE PRESSER", kOrange};
    case Tool::Injection: return {90, 220, "INJECTION", kTeal};
    case Tool::Scanner: return {200, 180, "SCANNER", kBlue};
    case Tool::Braces: return {180, 130, "BRACES", kMetalDark};
    case Tool::Dryer: return {300, 200, "DRYER", kPurple};
    case Tool::Drill:
    case Tool::Drill2: return {220, 220, "DRILL", kRed};
    case Tool::BloodRemover: return {120, 550, "BLOOD REMOVER", kRed};
    case Tool::CreamFiller: return {300, 300, "CREAM FILLER", kOrange};
    case Tool::CreamRemover: return {376, 110, "CREAM REMOVER", kOrange};
    case Tool::Dropper: return {360, 160, "DROPPER", kGreen};
    case Tool::Melter:
    case Tool::Melter2: return {320, 300, "TOOL MELTER", kRed};
    case Tool::Shower: return {300, 300, "SHOWER", kBlue};
    case Tool::WaterRemover: return {260, 260, "WATER REMOVER", kTeal};
    case Tool::SwellSyringe: return {90, 220, "SWELL REMOVER", kPink};
    case Tool::DirtRemover: return {110, 100, "DIRT REMOVER", kGreen};
    case Tool::TongueCleaner: return {240, 120, "TONGUE CLEANER", kTeal};
    case Tool::ToothBrush: return {300, 90, "TOOTH BRUSH", kPink};
    case Tool::Freshener: return {110, 220, "MOUTH FRESHENER", kGreen};
    case Tool::CottonStick: return {100, 300, "COTTON STICK", kYellow};
    case Tool::Tube: return {120, 220, "CREAM TUBE", kOrange};
    case Tool::Laser: return {220, 220, "LASER", kPurple};
    case Tool::BugDrill: return {160, 240, "BUG DRILL", kRed};
    case Tool::Germs: return {200, 130, "TAP THE GERMS!", kGreen};
    // An unknown tool still gets a size above zero, because drawFitted divides by it. drawDesign
    // then draws nothing for it.
    default: return {100, 100, "TOOL", kBlue};
  }
}

// Draws at the design size with the box's corner at the origin; placing and scaling are left to
// drawFitted. A new tool needs a case here and one in design().
void drawDesign(Canvas& c, int tool) {
  Design d = design(tool);
  switch (tool) {
    case Tool::Lamp: lamp(c, false); break;
    case Tool::LampOn: lamp(c, true); break;
    case Tool::SkinWrapper: skinWrapper(c); break;
    case Tool::TonguePresser: tonguePresser(c); break;
    case Tool::Injection: syringe(c, d.w, d.h, hex(0x7fd0ff)); break;
    case Tool::Scanner: scannerIcon(c); break;
    case Tool::Braces: bracesIcon(c); break;
    case Tool::Dryer: dryer(c); break;
    case Tool::Drill: drill(c, false); break;
    case Tool::Drill2: drill(c, true); break;
    case Tool::BloodRemover: bloodRemover(c); break;
    case Tool::CreamFiller: creamFiller(c); break;
    case Tool::CreamRemover: creamRemover(c); break;
    case Tool::Dropper: dropper(c); break;
    case Tool::Melter: melter(c, false); break;
    case Tool::Melter2: melter(c, true); break;
    case Tool::Shower: shower(c); break;
    case Tool::WaterRemover: waterRemover(c); break;
    // The swelling syringe shares its drawing with the injection and differs only in the colour of
    // the fluid.
    case Tool::SwellSyringe: syringe(c, d.w, d.h, hex(0xd04060)); break;
    case Tool::DirtRemover: cottonPadIcon(c, false); break;
    case Tool::TongueCleaner: tongueCleaner(c); break;
    case Tool::ToothBrush: toothBrush(c); break;
    case Tool::Freshener: freshener(c); break;
    case Tool::CottonStick: cottonStick(c); break;
    case Tool::Tube: creamTube(c); break;
    case Tool::Laser: laserPen(c); break;
    case Tool::BugDrill: bugDrill(c, 1); break;
    case Tool::Germs: germsIcon(c); break;
    default: break;
  }
}

// Draws a tool's design scaled to fit the box (x, y, w, h), centred.
void drawFitted(Canvas& c, int tool, float x, float y, float w, float h) {
  Design d = design(tool);
  // The smaller ratio keeps the proportions and makes both sides fit. On the button (118 x 80) the
  // 220 x 220 lamp gets 80 / 220 = 0.36 and the 120 x 550 blood remover 80 / 550 = 0.145, so it is
  // only about 17 px wide there.
  float s = std::min(w / d.w, h / d.h);
  c.save();
  // The shift comes before the scale, so it is measured in target pixels. The lamp is 80 px wide
  // on the button, which leaves (118 - 80) / 2 = 19 px on each side.
  c.translate(x + (w - d.w * s) / 2, y + (h - d.h * s) / 2);
  c.scale(s, s);
  drawDesign(c, tool);
  c.restore();
}

}  // namespace

// The canvas size decides the scale. If its proportions differ from the design's, clear margins
// remain at two sides, and they are part of the picture.
void toolPicture(Canvas& c, int tool) {
  drawFitted(c, tool, 0, 0, static_cast<float>(c.width()), static_cast<float>(c.height()));
}

// Uses the same fitting as toolPicture, so on a canvas of equal size the outline and the tool
// match exactly.
void toolOutline(Canvas& c, int tool) {
  toolPicture(c, tool);
  c.silhouette(Color{0.05f, 0.05f, 0.12f, 0.6f});
  Canvas rim(c.width(), c.height());
  rim.draw(c, 0, 0);
  rim.silhouette(Color{1, 1, 1, 0.8f});
  // The light copy is blurred before the dark shape goes on top. It spreads past the edge and
  // shows as a soft rim, while the dark shape stays sharp; blurring after the last draw would
  // smear both.
  rim.blur(2);
  rim.draw(c, 0, 0);
  c = rim;
}

void toolButton(Canvas& c, int tool) {
  Design d = design(tool);
  // Mixing only a quarter of the tool's colour into white keeps the button pale, so the tool
  // stands out on it.
  glossyRect(c, 4, 4, 142, 122, 24, kWhite.mix(d.color, 0.25f), 4);
  c.fillRoundRect(14, 12, 122, 80, 14, kWhite.withAlpha(0.6f));
  // The tool is kept to the height of the pale panel, y = 12 to 92, which leaves the strip below
  // free for the caption at 108.
  drawFitted(c, tool, 16, 12, 118, 80);
  TextStyle t;
  t.size = 19;
  t.fill = kWhite;
  t.outline = kInk;
  t.outlineWidth = 4;
  t.maxWidth = 126;
  c.text(d.caption, 75, 108, t);
}

// The injection's panel button is also the syringe the child carries, turned 60 degrees so the
// needle points down and left. It lies flat with the needle tip on the left edge, 30 px below the
// middle (kInjectionTipBelowMiddle): with the tip on the injection mark, the turned picture
// reaches the insertion spot up and right of it, and parked right of the window it stays out of it.
void injectionButton(Canvas& c, int) {
  const float h = static_cast<float>(c.height());
  const float w = static_cast<float>(c.width());
  // The y positions below are counted from this axis, so the whole syringe follows the constant.
  // Changing only one of them would bend the tool or move the needle off the tip point.
  const float axis = h / 2 + kInjectionTipBelowMiddle;
  c.line(0, axis, 58, axis, 4, kInk);
  // The metal starts 2 px after the ink line, so the needle has a dark point at the very edge of
  // the picture.
  c.line(2, axis, 58, axis, 2, kMetal);
  c.fillRoundRect(54, axis - 8, 12, 16, 3, kMetalDark);
  c.fillRoundRect(62, axis - 30, 120, 60, 10, kInk);
  c.fillRoundRect(66, axis - 26, 112, 52, 8, kWhite.withAlpha(0.9f));
  c.fillRoundRect(68, axis - 22, 70, 44, 6, hex(0x7fd0ff));
  for (int i = 0; i < 4; ++i) c.line(80.0f + i * 24, axis - 26, 80.0f + i * 24, axis - 12, 2, kInk);
  c.fillRoundRect(178, axis - 40, 10, 80, 4, kMetalDark);
  // Needle and barrel have fixed lengths and only this rod follows the width. It ends at w - 20, 4
  // px under the thumb rest that starts at w - 24, and it needs a picture wider than 206 px.
  c.fillRect(186, axis - 6, w - 206, 12, kMetalDark);
  c.fillRoundRect(w - 24, axis - 26, 18, 52, 6, kInk);
  // The tag spans 81 to 47 px above the axis, clear of the finger grip, which reaches 40 px above
  // it.
  nameTag(c, "INJECTION", w / 2, axis - 64, 150, 34, kTeal);
}

void toolCaption(Canvas& c, int tool) {
  Design d = design(tool);
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  Path ribbon;
  // The ribbon is built from the canvas size. Its sides run in to x = 20 and w - 20 at half
  // height, which cuts the notches.
  ribbon.moveTo(6, 14).quadTo(w / 2, 2, w - 6, 14).lineTo(w - 20, h / 2).lineTo(w - 6, h - 12);
  ribbon.quadTo(w / 2, h - 2, 6, h - 12).lineTo(20, h / 2).close();
  c.stroke(ribbon, 6, kInk);
  c.fill(ribbon, Paint::linear({0, 0}, {0, h}, d.color.lighter(0.3f), d.color.darker(0.2f)));
  // The text grows with the height but may use only w - 60, so it stays 30 px from each side and
  // clear of the notches.
  label(c, d.caption, w / 2, h / 2, h * 0.42f, w - 60);
}

// Each part fills a canvas of its own, so the pieces can be sized and moved independently. Values
// other than 1, 2 and 3 give the barrel.
void syringePart(Canvas& c, int part) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  switch (part) {
    case 1:  // plunger: thumb rest on top, rod, rubber piston at the bottom
      c.fillRoundRect(2, 2, w - 4, 16, 6, kInk);
      c.fillRoundRect(5, 5, w - 10, 10, 4, kMetal);
      // The rod runs from 16 to h - 18. It reaches 2 px under the thumb rest above and 4 px under
      // the piston below, so no gap opens at any height.
      c.fillRect(w / 2 - 6, 16, 12, h - 34, kMetalDark);
      c.fillRoundRect(w / 2 - 16, h - 22, 32, 20, 5, hex(0x303030));
      break;
    case 2:  // the medicine inside
      c.fillRoundRect(1, 1, w - 2, h - 2, 6, Paint::linear({0, 0}, {w, 0}, hex(0x9fe0ff), hex(0x3aa0e0)));
      c.fillRect(4, 4, 5, h - 8, kWhite.withAlpha(0.6f));
      break;
    case 3:  // the needle with its hub on top
      c.fillRoundRect(2, 0, w - 4, 18, 4, kTeal);
      // The needle narrows from 5 px at the hub to 2 px at its point.
      c.fillPolygon({{w / 2 - 2.5f, 18}, {w / 2 + 2.5f, 18}, {w / 2 + 1, h - 2}, {w / 2 - 1, h - 2}}, kMetalDark);
      break;
    default:  // the clear barrel with its marks and finger grips
      c.fillRoundRect(0, 14, w, 10, 4, kInk);
      c.fillRoundRect(10, 10, w - 20, h - 22, 8, kInk);
      c.fillRoundRect(14, 14, w - 28, h - 30, 6, kWhite.withAlpha(0.35f));
      // The marks have fixed places from y = 40 to 115 and do not scale, so the barrel must be
      // taller than that.
      for (int i = 0; i < 6; ++i) c.line(16, 40.0f + i * 15, 30, 40.0f + i * 15, 2, kInk);
      c.fillRoundRect(w / 2 - 8, h - 14, 16, 14, 4, kInk);
      TextStyle t;
      t.size = 11;
      t.fill = kInk;
      c.save();
      c.translate(w / 2 + 8, h / 2);
      c.rotate(-90);
      c.text("INJECTION", 0, 0, t);
      c.restore();
      break;
  }
}

// The numbers differ from syringePart: here 1 is the barrel and the default is the plunger, so a
// part number cannot be carried from one function to the other.
void swellSyringePart(Canvas& c, int part) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  switch (part) {
    case 1:  // the barrel, held by the finger
      c.fillRoundRect(0, 4, w, 10, 4, kInk);
      c.fillRoundRect(8, 0, w - 16, h, 8, kInk);
      c.fillRoundRect(12, 4, w - 24, h - 8, 6, kWhite.withAlpha(0.4f));
      for (int i = 0; i < 5; ++i) c.line(14, 24.0f + i * 18, 26, 24.0f + i * 18, 2, kInk);
      {
        // The extra braces end the life of t before the next case label. C++ does not let a switch
        // jump past an initialised variable into its scope.
        TextStyle t;
        t.size = 11;
        t.fill = kInk;
        c.save();
        c.translate(w / 2 + 6, h / 2);
        c.rotate(-90);
        c.text("SYRINGE", 0, 0, t);
        c.restore();
      }
      break;
    case 2:  // the needle, pointing up
      // The picture is wider than the needle: its clear sides are the reach with which a needle
      // laid on either swelling's mark touches the square it must meet beside the mark.
      c.fillPolygon({{w / 2 - 1, 2}, {w / 2 + 1, 2}, {w / 2 + 3, h - 16}, {w / 2 - 3, h - 16}}, kMetalDark);
      // The hub starts 2 px above the needle's lower end and covers the join.
      c.fillRoundRect(w / 2 - 9, h - 18, 18, 18, 4, kPink);
      break;
    case 3:  // what is drawn out of the swelling
      c.fillRoundRect(1, 1, w - 2, h - 2, 6, Paint::linear({0, 0}, {w, 0}, hex(0xff9a9a), hex(0xc02040)));
      break;
    default:  // the plunger, pulled down by the finger
      // This plunger is upside down compared with syringePart: the piston is on top and the thumb
      // rest at the bottom. The rod ends 2 px under the rest, which hides the join.
      c.fillRect(w / 2 - 6, 0, 12, h - 20, kMetalDark);
      c.fillRoundRect(w / 2 - 14, 0, 28, 14, 4, hex(0x303030));
      c.fillRoundRect(2, h - 22, w - 4, 20, 8, kInk);
      c.fillRoundRect(5, h - 19, w - 10, 14, 6, kPink);
      break;
  }
}

void targetMark(Canvas& c, int) {
  c.strokeEllipse(35, 35, 28, 28, 6, kRed);
  c.strokeEllipse(35, 35, 14, 14, 4, kRed);
  // The four ticks are mirrored around (35, 35), stopping 17 px from the centre (18 and 52). They
  // cross the outer ring but leave the inner one free.
  c.line(35, 2, 35, 18, 4, kRed);
  c.line(35, 52, 35, 68, 4, kRed);
  c.line(2, 35, 18, 35, 4, kRed);
  c.line(52, 35, 68, 35, 4, kRed);
}

void downArrow(Canvas& c, int) {
  Path arrow;
  // The arrow is symmetric around x = 40: the shaft spans 24 to 56, the head 4 to 76, and the
  // point lies at (40, 96).
  arrow.moveTo(24, 4).lineTo(56, 4).lineTo(56, 50).lineTo(76, 50).lineTo(40, 96).lineTo(4, 50).lineTo(24, 50).close();
  c.stroke(arrow, 6, kInk);
  c.fill(arrow, Paint::linear({0, 4}, {0, 96}, kYellow, kOrange));
}

// The scanner is stacked from three pictures; the tooth shown on it lands in the
// lower left of the screen (around (169, 300)).
void scannerPart(Canvas& c, int part) {
  if (part == 3) {  // the back: a soft shadow
    c.fillRoundRect(16, 20, 356, 378, 40, kInk.withAlpha(0.35f));
    return;
  }
  if (part == 1) {  // the frame around the screen
    c.fillRoundRect(6, 6, 368, 388, 36, kInk);
    c.fillRoundRect(12, 12, 356, 376, 32, Paint::linear({0, 0}, {0, 390}, hex(0x8fa4b8), hex(0x4a5a6a)));
    // Erasing cuts a window into the frame, through which the screen picture in the stack shows.
    // The window spans 32 to 348 by 58 to 372, and the screen is 4 px larger on each side, so no
    // gap appears at the edge. Change both sizes together.
    c.fillRoundRect(32, 58, 316, 314, 16, kWhite, Blend::Erase);
    label(c, "SCANNER", 190, 34, 30, 220);
    c.fillEllipse(330, 34, 10, 10, kGreen);
    return;
  }
  // The screen: a blue grid with the scan line.
  c.fillRoundRect(28, 54, 324, 322, 18, hex(0x0d2a48));
  // The grid lines stop at the borders of the frame's window and not at the edge of the larger
  // screen. With steps of 28 the last upright line falls on x = 348.
  for (float x = 40; x < 350; x += 28) c.line(x, 58, x, 372, 1, kTeal.withAlpha(0.35f));
  for (float y = 62; y < 372; y += 28) c.line(32, y, 348, y, 1, kTeal.withAlpha(0.35f));
  c.fillRect(28, 206, 324, 6, kTeal.withAlpha(0.8f));
  TextStyle t;
  t.size = 22;
  t.fill = kTeal;
  c.text("SCANNING...", 190, 84, t);
}

void xray(Canvas& c, int patient) {
  // The x-ray starts from the complete scanner screen, so its grid, scan line and heading come
  // along and the two pictures match.
  scannerPart(c, 2);
  // A row of teeth on the x-ray; the patient's name in the corner.
  for (int i = 0; i < 5; ++i) {
    drawTooth(c, 62.0f + i * 52, 106, 44, 60, hex(0xbfe8ff).withAlpha(0.9f), 2);
  }
  TextStyle t;
  t.size = 20;
  t.fill = kYellow;
  // Centred on x = 296, the text may reach 246 to 346, just inside the frame's window that ends at
  // 348.
  t.maxWidth = 100;
  c.text("X-RAY", 296, 300, t);
  // Patient 3 is the boy; other numbers show the girl's name.
  c.text(patient == 3 ? "SAM" : "ANGELA", 296, 330, t);
}

// The braces are split in two so that the tooth can lie between them: variant 2 is the wire behind
// it, variant 0 the tooth, and other values the brackets and wire in front.
void scanTooth(Canvas& c, int variant) {
  if (variant == 0) {
    drawTooth(c, 10, 8, 130, 154, kTooth, 4);
    return;
  }
  if (variant == 2) {  // the wire behind the tooth
    c.line(2, 70, 148, 70, 8, kMetalDark.withAlpha(0.9f));
    return;
  }
  // The front brackets and the arch wire.
  c.line(2, 66, 148, 66, 5, kMetal);
  for (float x : {45.0f, 105.0f}) {
    c.fillRoundRect(x - 18, 52, 36, 28, 6, kInk);
    c.fillRoundRect(x - 15, 55, 30, 22, 5, Paint::linear({0, 55}, {0, 77}, kWhite, kMetal));
    // The bracket has just covered the arch wire, so its piece is drawn again on top, at the same
    // height of 66, to make the wire run through the bracket.
    c.line(x - 15, 66, x + 15, 66, 3, kMetalDark);
  }
  TextStyle t;
  t.size = 14;
  t.fill = kInk;
  t.outline = kWhite;
  t.outlineWidth = 3;
  c.text("BRACES", 75, 110, t);
}

void drilledMark(Canvas& c, int) {
  c.fillEllipse(30, 25, 26, 20, hex(0x6a4a2a));
  c.fillEllipse(30, 25, 16, 12, hex(0x2a1a0a));
  // The pale rim follows the edge of the outer ellipse, so it keeps the same centre and radii and
  // comes last to stay fully visible.
  c.strokeEllipse(30, 25, 26, 20, 3, hex(0xd0b080));
}

}  // namespace assetgen
