/*
 * Draws the small shapes the scene recipes build on: glossy plates and discs, captions, icons,
 * teeth and faces. Each function paints straight onto the caller's canvas in back-to-front order,
 * so dark rims come first and highlights last. Sizes are mostly fractions of the arguments, which
 * lets one shape serve at several scales. No state is kept between calls, and nameTagRotated,
 * which changes the canvas transform, restores it before returning.
 */
#include "Kit.h"

#include <cmath>

namespace assetgen {
namespace kit {

void glossyRect(Canvas& c, float x, float y, float w, float h, float r, Color base, float rim) {
  c.fillRoundRect(x, y, w, h, r, base.darker(0.45f));
  // Each layer shrinks its corner radius along with its inset, so the curves stay parallel: a
  // radius of 20 with a rim of 4 gives 20, 16 and 12. Keep r above 2 * rim, or the gloss layer's
  // radius drops to zero or below.
  c.fillRoundRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim,
                  Paint::linear({0, y}, {0, y + h}, base.lighter(0.25f), base.darker(0.15f)));
  c.fillRoundRect(x + rim * 2, y + rim * 1.5f, w - 4 * rim, (h - 2 * rim) * 0.45f, r - rim * 2,
                  Paint::linear({0, y}, {0, y + h * 0.5f}, kWhite.withAlpha(0.55f), kWhite.withAlpha(0.05f)));
}

void glossyDisc(Canvas& c, float cx, float cy, float r, Color base, float rim) {
  c.fillEllipse(cx, cy, r, r, base.darker(0.45f));
  c.fillEllipse(cx, cy, r - rim, r - rim,
                Paint::radial({cx - r * 0.3f, cy - r * 0.35f}, r * 1.3f, base.lighter(0.35f), base.darker(0.2f)));
  // The gloss spans from 0.78 r to 0.06 r above the centre, and its gradient reaches zero at the
  // centre, so the lower edge fades out without a visible line.
  c.fillEllipse(cx, cy - r * 0.42f, r * 0.62f, r * 0.36f,
                Paint::linear({0, cy - r}, {0, cy}, kWhite.withAlpha(0.6f), kWhite.withAlpha(0.0f)));
}

void label(Canvas& c, const std::string& text, float cx, float cy, float size, float maxWidth, Color fill,
           Color outline) {
  TextStyle style;
  style.size = size;
  style.fill = fill;
  style.outline = outline;
  // The outline grows with the text: size 34 gives about 5.4, and below 12.5 the minimum of 2
  // takes over.
  style.outlineWidth = std::max(2.0f, size * 0.16f);
  style.maxWidth = maxWidth;
  c.text(text, cx, cy, style);
}

void nameTag(Canvas& c, const std::string& text, float cx, float cy, float w, float h, Color plate, Color ink) {
  c.fillRoundRect(cx - w / 2, cy - h / 2, w, h, h * 0.3f, ink.withAlpha(0.9f));
  c.fillRoundRect(cx - w / 2 + 2, cy - h / 2 + 2, w - 4, h - 4, h * 0.3f - 2, plate);
  TextStyle style;
  style.size = h * 0.62f;
  style.fill = ink;
  // Leaves a margin of 0.2 h on either side of the word.
  style.maxWidth = w - h * 0.4f;
  c.text(text, cx, cy, style);
}

void nameTagRotated(Canvas& c, const std::string& text, float cx, float cy, float w, float h, float degrees,
                    Color plate, Color ink) {
  c.save();
  // Moving the origin to the plate's centre before rotating makes the plate turn in place; that is
  // why nameTag is then called at 0, 0.
  c.translate(cx, cy);
  c.rotate(degrees);
  nameTag(c, text, 0, 0, w, h, plate, ink);
  c.restore();
}

void sparkle(Canvas& c, float cx, float cy, float r, Color color) {
  c.fill(Path().star(cx, cy, r, r * 0.28f, 4, -90), color);
}

void gear(Canvas& c, float cx, float cy, float r, int teeth, Color color) {
  std::vector<Pt> pts;
  // Four points make one tooth: two on the outer radius, then two at 0.78 r for the gap. With 8
  // teeth that is 32 points, 11.25 degrees apart, and the half step in the angle centres the
  // pattern between points.
  int n = teeth * 4;
  for (int i = 0; i < n; ++i) {
    float rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.78f;
    float t = 2 * kPi * (i + 0.5f) / n;
    pts.push_back({cx + rr * std::cos(t), cy + rr * std::sin(t)});
  }
  c.fillPolygon(pts, color);
  c.fillEllipse(cx, cy, r * 0.34f, r * 0.34f, color.darker(0.5f));
}

void speaker(Canvas& c, float cx, float cy, float s, Color color) {
  c.fillPolygon({{cx - s * 0.5f, cy - s * 0.18f},
                 {cx - s * 0.25f, cy - s * 0.18f},
                 {cx + s * 0.05f, cy - s * 0.45f},
                 {cx + s * 0.05f, cy + s * 0.45f},
                 {cx - s * 0.25f, cy + s * 0.18f},
                 {cx - s * 0.5f, cy + s * 0.18f}},
                color);
}

// Runs clockwise from the upper left shoulder and ends on its starting point. Some control points
// lie just outside the box, but the curve itself stays within it. The roots reach the bottom at
// 0.3 w and 0.7 w and meet at 0.72 h.
Path toothShape(float x, float y, float w, float h) {
  Path p;
  float cx = x + w / 2;
  p.moveTo(x + w * 0.12f, y + h * 0.12f);
  p.cubicTo(x + w * 0.3f, y - h * 0.02f, cx - w * 0.08f, y + h * 0.05f, cx, y + h * 0.1f);
  p.cubicTo(cx + w * 0.08f, y + h * 0.05f, x + w * 0.7f, y - h * 0.02f, x + w * 0.88f, y + h * 0.12f);
  p.cubicTo(x + w * 1.02f, y + h * 0.25f, x + w, y + h * 0.5f, x + w * 0.86f, y + h * 0.62f);
  p.cubicTo(x + w * 0.84f, y + h * 0.8f, x + w * 0.8f, y + h, x + w * 0.7f, y + h);
  p.cubicTo(x + w * 0.6f, y + h, x + w * 0.6f, y + h * 0.75f, cx, y + h * 0.72f);
  p.cubicTo(x + w * 0.4f, y + h * 0.75f, x + w * 0.4f, y + h, x + w * 0.3f, y + h);
  p.cubicTo(x + w * 0.2f, y + h, x + w * 0.16f, y + h * 0.8f, x + w * 0.14f, y + h * 0.62f);
  p.cubicTo(x, y + h * 0.5f, x - w * 0.02f, y + h * 0.25f, x + w * 0.12f, y + h * 0.12f);
  p.close();
  return p;
}

void drawTooth(Canvas& c, float x, float y, float w, float h, Color body, float rim) {
  Path shape = toothShape(x, y, w, h);
  // Half of the doubled stroke falls outside the shape, so the outline extends rim pixels beyond
  // the box; an opaque body then covers the inner half.
  c.stroke(shape, rim * 2, kInk.withAlpha(0.85f));
  c.fill(shape, Paint::linear({x, y}, {x + w, y + h}, body, body.mix(kToothShade, 0.6f)));
  c.fillEllipse(x + w * 0.32f, y + h * 0.25f, w * 0.1f, h * 0.08f, kWhite.withAlpha(0.8f));
}

void redCross(Canvas& c, float cx, float cy, float s, Color color) {
  float a = s * 0.5f, b = s * 0.17f;
  c.fillRoundRect(cx - a, cy - b, 2 * a, 2 * b, b * 0.3f, color);
  c.fillRoundRect(cx - b, cy - a, 2 * b, 2 * a, b * 0.3f, color);
}

void cuteFace(Canvas& c, float cx, float cy, float s, bool happy) {
  float e = s * 0.09f;
  c.fillEllipse(cx - s * 0.2f, cy - s * 0.08f, e, e * 1.25f, kInk);
  c.fillEllipse(cx + s * 0.2f, cy - s * 0.08f, e, e * 1.25f, kInk);
  c.fillEllipse(cx - s * 0.2f + e * 0.3f, cy - s * 0.08f - e * 0.4f, e * 0.35f, e * 0.35f, kWhite);
  c.fillEllipse(cx + s * 0.2f + e * 0.3f, cy - s * 0.08f - e * 0.4f, e * 0.35f, e * 0.35f, kWhite);
  Path mouth;
  if (happy) {
    mouth.arc(cx, cy + s * 0.05f, s * 0.18f, 20, 160);
  } else {
    // Angles run clockwise because y points down, so 200 to 340 takes the upper part of the circle
    // and gives a frown. Its centre is set lower to keep the mouth at a similar height to the
    // smile.
    mouth.arc(cx, cy + s * 0.3f, s * 0.15f, 200, 340);
  }
  c.stroke(mouth, s * 0.05f, kInk);
}

}  // namespace kit
}  // namespace assetgen
