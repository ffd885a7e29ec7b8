// The decoration studio: bars, category buttons, paint items, brush shapes, stickers.
#include <cmath>

#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

// Variant 0 is the orange bar, any other value the violet one. Each is an ink plate with a smaller
// panel on top, so the plate's uncovered margin, 4 pixels at the top and sides, serves as the
// outline.
void studioPanel(Canvas& c, int variant) {
  if (variant == 0) {
    c.fillRoundRect(0, 6, 640, 130, 30, kInk);
    c.fillRoundRect(4, 10, 632, 124, 26, Paint::linear({0, 10}, {0, 130}, hex(0xffb347), hex(0xe07a1f)));
    c.fillRoundRect(14, 14, 612, 24, 12, kWhite.withAlpha(0.35f));
    return;
  }
  c.fillRoundRect(0, 8, 640, 116, 24, kInk.withAlpha(0.8f));
  c.fillRoundRect(4, 12, 632, 108, 20, Paint::linear({0, 12}, {0, 120}, hex(0x6a4aa0), hex(0x3a2a70)));
}

// variant runs from 1 to 5, because it indexes the words and colours as variant - 1. The icon's
// default branch therefore belongs to 5, CLEAR.
void categoryButton(Canvas& c, int variant) {
  static const char* words[5] = {"PAINT", "BRUSH", "STARS", "STICKERS", "CLEAR"};
  const Color colors[5] = {kRed, kBlue, kYellow, kGreen, kPurple};
  glossyRect(c, 4, 4, 112, 112, 24, colors[variant - 1], 4);
  switch (variant) {
    case 1: {
      c.fillEllipse(60, 48, 34, 28, kWhite);
      const Color dots[4] = {kRed, kBlue, kGreen, kYellow};
      for (int i = 0; i < 4; ++i) c.fillEllipse(42.0f + i * 12, 40.0f + (i % 2) * 12, 6, 6, dots[i]);
      break;
    }
    case 2:
      c.line(40, 70, 80, 26, 10, hex(0x8a5a2a));
      c.fillEllipse(38, 72, 12, 12, kWhite);
      break;
    case 3: c.fill(Path().star(60, 48, 30, 13, 5), kWhite); break;
    case 4:
      c.fillEllipse(60, 48, 30, 30, kWhite);
      cuteFace(c, 60, 50, 50);
      break;
    default:
      c.fillRoundRect(32, 32, 56, 34, 8, kPink);
      c.fillRoundRect(32, 32, 22, 34, 8, kWhite);
      break;
  }
  TextStyle t;
  t.size = 20;
  t.fill = kWhite;
  t.outline = kInk;
  t.outlineWidth = 4;
  t.maxWidth = 100;
  c.text(words[variant - 1], 60, 96, t);
}

namespace {

// One outline serves as mask, stroke and fill, so the tinted body of variant 2 and the details of
// variant 3 line up when laid over each other. The tip triangles in paintItem repeat its three
// lowest points and must move with them.
Path pencilBody() {
  Path p;
  p.moveTo(30, 118).lineTo(30, 30).lineTo(70, 30).lineTo(70, 118).lineTo(50, 138).close();
  return p;
}

}  // namespace

// Paint strip items: 0 eraser, 1 multicolour, 2 pencil body (tinted by the scene),
// 3 pencil details drawn over the tinted body (its body stays clear).
void paintItem(Canvas& c, int variant) {
  if (variant == 0) {
    c.fillRoundRect(22, 20, 56, 100, 12, kInk);
    c.fillRoundRect(26, 24, 48, 92, 10, kPink);
    c.fillRoundRect(26, 80, 48, 36, 10, kBlue);
    TextStyle t;
    t.size = 15;
    t.fill = kInk;
    // Moving the origin to the word's anchor before rotating makes it turn on the spot; restore
    // then undoes both.
    c.save();
    c.translate(50, 60);
    c.rotate(-90);
    c.text("ERASER", 0, 0, t);
    c.restore();
    return;
  }
  if (variant == 1) {
    const Color stripes[6] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    // The stripes are masked on a canvas of their own, so the mask cannot cut into anything
    // already on c.
    Canvas body(c.width(), c.height());
    // Each stripe is 6.67 wide plus 0.5 to overlap its neighbour and close hairline gaps; the last
    // one's excess, up to x 70.5, falls to the mask.
    for (int i = 0; i < 6; ++i) body.fillRect(30 + i * 40 / 6.0f, 20, 40 / 6.0f + 0.5f, 120, stripes[i]);
    body.mask(pencilBody());
    c.draw(body, 0, 0);
    c.stroke(pencilBody(), 4, kInk);
    // Drawn after the stroke, so the wood hides the stripes and the inner half of the outline at
    // the tip. The lead's upper corners sit on the slanted sides, 14 down and 14 in from the
    // shaft's edges.
    c.fillPolygon({{30, 118}, {70, 118}, {50, 138}}, hex(0xf0c890));
    c.fillPolygon({{44, 132}, {56, 132}, {50, 138}}, kInk);
    label(c, "RAINBOW", 50, 14, 14, 90);
    return;
  }
  if (variant == 2) {
    c.fill(pencilBody(), kWhite);
    return;
  }
  c.stroke(pencilBody(), 4, kInk);
  c.fillPolygon({{30, 118}, {70, 118}, {50, 138}}, hex(0xf0c890));
  c.fillPolygon({{44, 132}, {56, 132}, {50, 138}}, kInk.withAlpha(0.7f));
  c.fillRect(30, 30, 40, 12, kMetal);
  c.fillRect(36, 46, 6, 64, kWhite.withAlpha(0.45f));
  c.fillRoundRect(30, 10, 40, 22, 8, kPink);
}

// Brush stamps, white so the scene can tint them.
void brushShape(Canvas& c, int variant) {
  const Color w = kWhite;
  switch (variant) {
    // The fade reaches zero at radius 28, the edge of the ellipse, so no rim shows. The outer
    // colour is clear white, which keeps the fade from turning grey.
    case 1: c.fillEllipse(30, 30, 28, 28, Paint::radial({30, 30}, 28, w, w.withAlpha(0))); break;
    case 2: c.fillEllipse(30, 30, 26, 26, w); break;
    case 3: c.fillEllipse(30, 30, 12, 12, w); break;
    case 4: c.fill(Path().star(30, 31, 28, 12, 5), w); break;
    case 5:
      c.fill(Path().moveTo(30, 54).cubicTo(-6, 30, 10, 2, 30, 18).cubicTo(50, 2, 66, 30, 30, 54).close(), w);
      break;
    case 6: c.fillRoundRect(6, 6, 48, 48, 6, w); break;
    case 7:
      for (int i = 0; i < 14; ++i) {
        // Steps of 2.4 radians, close to the golden angle, keep the dots from lining up; the radii
        // run from 4 to 25, so a dot's far edge stays within 28 of the centre.
        float a = i * 2.4f, r = 4.0f + (i * 7 % 22);
        c.fillEllipse(30 + r * std::cos(a), 30 + r * std::sin(a), 3, 3, w);
      }
      break;
    case 8:
      for (int i = 0; i < 5; ++i) {
        // Petals 72 degrees apart overlap their neighbours but not the middle: 14 out with radius
        // 11 leaves a clear eye of radius 3.
        float a = i * 2 * kPi / 5;
        c.fillEllipse(30 + 14 * std::cos(a), 30 + 14 * std::sin(a), 11, 11, w);
      }
      break;
    case 9: c.fillPolygon({{30, 2}, {56, 30}, {30, 58}, {4, 30}}, w); break;
    case 10: c.strokeEllipse(30, 30, 22, 22, 8, w); break;
    case 11: c.fillPolygon({{30, 4}, {57, 54}, {3, 54}}, w); break;
    default: c.fill(Path().moveTo(30, 4).cubicTo(44, 26, 52, 36, 52, 42).cubicTo(52, 60, 8, 60, 8, 42).cubicTo(8, 36, 16, 26, 30, 4).close(), w); break;
  }
}

void clipArt(Canvas& c, int variant) {
  // Hundreds give the set, the rest the item: 105 is item 5 of set 1, 203 item 3 of the other set.
  // Every set but 1 goes to the second switch, and an unlisted item gets the default picture of
  // its set.
  const int set = variant / 100, i = variant % 100;
  const float cx = 75, cy = 75;
  // Stroke first, fill second: the fill covers the inner half of the 8-pixel stroke and leaves 4
  // pixels of ink outside the shape. Shapes put in one path are all stroked before any is filled,
  // while separate calls leave an outline where they overlap.
  auto outlined = [&](const Path& p, Paint paint) {
    c.stroke(p, 8, kInk);
    c.fill(p, paint);
  };
  if (set == 1) {
    switch (i) {
      case 1: outlined(Path().star(cx, cy + 4, 66, 28, 5), Paint::radial({cx, cy}, 70, kYellow.lighter(0.3f), kOrange)); break;
      case 2:
        outlined(Path().moveTo(cx, 135).cubicTo(0, 80, 20, 10, cx, 45).cubicTo(130, 10, 150, 80, cx, 135).close(),
                 Paint::radial({cx - 20, 60}, 90, kPink, kRed));
        break;
      case 3:
        // Twelve rays, 30 degrees apart, each drawn upright around the moved origin. They start 50
        // from the centre, just beyond the disc's 44 plus 4 of ink.
        for (int k = 0; k < 12; ++k) {
          c.save();
          c.translate(cx, cy);
          c.rotate(k * 30.0f);
          c.fillPolygon({{-8, -50}, {8, -50}, {0, -70}}, kOrange);
          c.restore();
        }
        outlined(Path().ellipse(cx, cy, 44, 44), Paint::radial({cx, cy}, 44, kYellow.lighter(0.4f), kYellow));
        cuteFace(c, cx, cy, 60);
        break;
      case 4:
        for (int k = 0; k < 6; ++k) {
          float a = k * kPi / 3;
          outlined(Path().ellipse(cx + 34 * std::cos(a), cy + 34 * std::sin(a), 24, 24), kPink);
        }
        outlined(Path().ellipse(cx, cy, 22, 22), kYellow);
        break;
      case 5:
        c.stroke(Path().moveTo(cx, 110).quadTo(cx - 20, 130, cx + 5, 148), 3, kInk);
        outlined(Path().ellipse(cx, 62, 46, 56), Paint::radial({cx - 15, 45}, 60, kRed.lighter(0.4f), kRed));
        c.fillPolygon({{cx - 8, 120}, {cx + 8, 120}, {cx, 110}}, kRed.darker(0.2f));
        break;
      case 6:
        outlined(Path().polygon({{20, 110}, {20, 45}, {50, 75}, {75, 30}, {100, 75}, {130, 45}, {130, 110}}),
                 Paint::linear({0, 30}, {0, 110}, kYellow, kOrange));
        c.fillEllipse(75, 90, 10, 10, kRed);
        c.fillEllipse(45, 92, 7, 7, kBlue);
        c.fillEllipse(105, 92, 7, 7, kGreen);
        break;
      case 7: {
        const Color bands[5] = {kRed, kOrange, kYellow, kGreen, kBlue};
        // Radii shrink by 11 while the bands are 12 wide, so neighbours overlap by a pixel and no
        // gap shows.
        for (int k = 0; k < 5; ++k) c.stroke(Path().arc(cx, 120, 62.0f - k * 11, 180, 360), 12, bands[k]);
        break;
      }
      case 8:
        drawTooth(c, 25, 20, 100, 115, kTooth, 5);
        cuteFace(c, cx, 68, 70);
        break;
      case 9:
        outlined(Path().ellipse(50, 85, 34, 28).ellipse(80, 70, 38, 34).ellipse(108, 88, 30, 26), kWhite);
        c.fillEllipse(80, 90, 60, 16, kWhite);
        break;
      default:
        outlined(Path().ellipse(cx, cy, 56, 56), kYellow);
        // Cuts the crescent by erasing a second disc, ink included, so it must follow the moon;
        // the sparkle lies inside the erased area and must come after.
        c.fillEllipse(cx + 28, cy - 18, 46, 46, Color{0, 0, 0, 1}, Blend::Erase);
        sparkle(c, 120, 40, 12, kYellow);
        break;
    }
    return;
  }
  switch (i) {
    case 1:
      c.save();
      c.translate(cx, cy);
      c.rotate(-35);
      outlined(Path().roundRect(-12, -10, 24, 80, 10), kBlue);
      outlined(Path().roundRect(-16, -66, 32, 56, 8), kWhite);
      for (int k = 0; k < 4; ++k) c.line(-10.0f + k * 7, -62, -10.0f + k * 7, -20, 4, kTeal);
      c.restore();
      break;
    case 2:
      outlined(Path().roundRect(30, 40, 90, 80, 16), Paint::linear({30, 0}, {120, 0}, kWhite, kMetal));
      c.fillRect(30, 70, 90, 20, kRed);
      outlined(Path().roundRect(58, 12, 34, 30, 6), kWhite);
      break;
    case 3:
      outlined(Path().ellipse(cx, cy, 60, 60), kYellow);
      cuteFace(c, cx, cy, 90);
      break;
    case 4:
      outlined(Path().polygon({{30, 40}, {45, 10}, {65, 38}, {85, 38}, {105, 10}, {120, 40}, {120, 110}, {30, 110}}),
               kOrange);
      cuteFace(c, cx, 75, 70);
      c.line(20, 80, 50, 84, 3, kInk);
      c.line(100, 84, 130, 80, 3, kInk);
      break;
    case 5:
      outlined(Path().ellipse(65, 75, 50, 32), kTeal);
      outlined(Path().polygon({{110, 75}, {142, 45}, {142, 105}}), kTeal.darker(0.2f));
      c.fillEllipse(42, 68, 7, 7, kInk);
      break;
    case 6:
      // One gradient centred on the picture spans all four wings, so the colours run on from wing
      // to wing.
      outlined(Path().ellipse(48, 55, 34, 30).ellipse(102, 55, 34, 30).ellipse(52, 100, 26, 22).ellipse(98, 100, 26, 22),
               Paint::radial({cx, cy}, 80, kPink, kPurple));
      c.fillRoundRect(68, 40, 14, 84, 7, kInk);
      break;
    case 7:
      outlined(Path().ellipse(cx, 85, 52, 50), Paint::radial({60, 70}, 70, kRed.lighter(0.3f), kRed));
      c.line(cx, 38, cx + 6, 18, 6, hex(0x6a3a10));
      c.fillEllipse(cx + 22, 28, 16, 8, kGreen);
      break;
    case 8:
      outlined(Path().roundRect(14, 64, 122, 40, 14).roundRect(38, 36, 70, 40, 14), kRed);
      outlined(Path().ellipse(42, 108, 16, 16).ellipse(108, 108, 16, 16), kInk.lighter(0.3f));
      c.fillRoundRect(48, 44, 24, 22, 4, hex(0xbfe8ff));
      c.fillRoundRect(78, 44, 24, 22, 4, hex(0xbfe8ff));
      break;
    case 9:
      outlined(Path().moveTo(75, 8).cubicTo(110, 40, 104, 100, 95, 118).lineTo(55, 118).cubicTo(46, 100, 40, 40, 75, 8).close(),
               kWhite);
      outlined(Path().ellipse(75, 60, 12, 12), kBlue);
      outlined(Path().polygon({{55, 100}, {35, 132}, {58, 118}}).polygon({{95, 100}, {115, 132}, {92, 118}}), kRed);
      break;
    default:
      // The ribbons reach down to y 70 and the medal's ink starts at 54, so drawing the medal
      // later hides their ends.
      c.fillPolygon({{50, 10}, {70, 10}, {75, 70}, {45, 70}}, kBlue);
      c.fillPolygon({{80, 10}, {100, 10}, {105, 70}, {75, 70}}, kRed);
      outlined(Path().ellipse(cx, 98, 40, 40), Paint::radial({cx, 98}, 40, kYellow.lighter(0.4f), kOrange));
      c.fill(Path().star(cx, 98, 22, 10, 5), kWhite);
      break;
  }
}

// The shackle's legs end at y 30 and the body starts at 26, so the body, drawn later, hides the
// leg ends.
void padlock(Canvas& c, int) {
  c.stroke(Path().moveTo(18, 30).lineTo(18, 20).quadTo(18, 6, 30, 6).quadTo(42, 6, 42, 20).lineTo(42, 30), 7, kInk);
  c.fillRoundRect(8, 26, 44, 30, 6, kInk);
  c.fillRoundRect(11, 29, 38, 24, 4, kYellow);
  c.fillEllipse(30, 38, 4, 4, kInk);
  c.fillRect(28.5f, 38, 3, 9, kInk);
}

}  // namespace assetgen
