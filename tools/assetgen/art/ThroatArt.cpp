// The dark throat scene (light, overlay, bag buttons, tools, joystick, defects)
// and the germs and foam of the last scene.
#include <cmath>

#include "../Random.h"
#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

// The light's ring and the overlay's hole share one geometry: the overlay is drawn at 1.27 times
// the light's scale, so its hole (radius kHoleRadius) opens exactly as far as the ring's inside
// edge, and the hole's soft rim lies under the opaque ring.
namespace {
constexpr float kRingRadius = 142;  // Round.png, centre of the ring
constexpr float kRingWidth = 10;
constexpr float kOverlayScale = 1.27f;
// Clear a little beyond the ring's inside edge, opaque a little inside its outside edge.
constexpr float kHoleRadius = (kRingRadius - kRingWidth / 2 + 2) / kOverlayScale;
constexpr float kHoleRim = (kRingWidth - 4) / kOverlayScale;
}  // namespace

void darkOverlay(Canvas& c, int) {
  // Opaque black with a round hole; the scene fills the rest of the window around it.
  const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
  c.fillAll(Color{0, 0, 0, 1});
  c.fillEllipse(cx, cy, kHoleRadius + kHoleRim, kHoleRadius + kHoleRim,
                Paint::radial({cx, cy}, kHoleRadius + kHoleRim, Color{0, 0, 0, 1}, Color{0, 0, 0, 0.0f}), Blend::Erase);
  c.fillEllipse(cx, cy, kHoleRadius, kHoleRadius, Color{0, 0, 0, 1}, Blend::Erase);
}

void lightRing(Canvas& c, int) {
  // A warm glowing rim; inside it the throat shows as it is.
  const float centre = c.width() / 2.0f;
  c.strokeEllipse(centre, centre, kRingRadius + 3, kRingRadius + 3, 6, Color{1, 0.85f, 0.4f, 0.35f});
  c.strokeEllipse(centre, centre, kRingRadius, kRingRadius, kRingWidth, Color{1, 0.9f, 0.55f, 1});
  c.strokeEllipse(centre, centre, kRingRadius, kRingRadius, 3, Color{1, 1, 0.85f, 1});
}

void bagToolButton(Canvas& c, int variant) {
  // Drawn on a 240-pixel design, scaled to the picture's size.
  static const int tools[4] = {Tool::CottonStick, Tool::Tube, Tool::Laser, Tool::BugDrill};
  static const char* names[4] = {"COTTON", "TUBE", "LASER", "DRILL"};
  const float k = c.width() / 240.0f;
  c.save();
  c.scale(k, k);
  if (variant == 4) {
    c.fillRoundRect(10, 10, 220, 220, 40, kInk.withAlpha(0.5f));
    // An empty slot, the same either way round (the laser's button is shown mirrored).
    c.strokeRoundRect(20, 20, 200, 200, 34, 6, kWhite.withAlpha(0.7f));
    c.strokeEllipse(120, 120, 50, 50, 8, kWhite.withAlpha(0.6f));
    c.fillEllipse(120, 120, 14, 14, kWhite.withAlpha(0.6f));
    c.restore();
    return;
  }
  const Color colors[4] = {kYellow, kOrange, kPurple, kRed};
  glossyRect(c, 8, 8, 224, 224, 40, colors[variant], 6);
  // The scene shows the laser's button mirrored, so its word is drawn mirrored to read right.
  const bool mirrored = variant == 2;
  if (mirrored) {
    c.translate(240, 0);
    c.scale(-1, 1);
  }
  label(c, names[variant], 120, 198, 40, 190);
  c.restore();
  // Fit the tool into the upper part of the button.
  const int fittedSize = static_cast<int>(160 * k);
  Canvas fitted(fittedSize, fittedSize);
  fitted.scale(k, k);
  toolPicture(fitted, tools[variant]);
  c.draw(fitted, static_cast<int>(40 * k), static_cast<int>(18 * k));
}

void laserBeam(Canvas& c, int variant) {
  const bool bright = variant == 2;
  c.stroke(Path().moveTo(10, 120).lineTo(120, 10), bright ? 26.0f : 18.0f, Color{1, 0.2f, 0.3f, 0.35f});
  c.stroke(Path().moveTo(10, 120).lineTo(120, 10), bright ? 10.0f : 7.0f, Color{1, 0.4f, 0.4f, 0.9f});
  c.stroke(Path().moveTo(10, 120).lineTo(120, 10), 3, kWhite);
  sparkle(c, 118, 12, bright ? 16.0f : 10.0f, kWhite);
}

void bugDrill(Canvas& c, int variant) {
  // A drill standing up, its bit on top; the frames turn the bit.
  const float cx = 80;
  c.fillRoundRect(cx - 34, 100, 68, 130, 24, kInk);
  c.fillRoundRect(cx - 30, 104, 60, 122, 20, Paint::linear({cx - 30, 0}, {cx + 30, 0}, hex(0xff8a7a), kRed.darker(0.2f)));
  c.fillRoundRect(cx - 20, 64, 40, 44, 8, kMetalDark);
  Path bit;
  bit.moveTo(cx - 10, 66).lineTo(cx + 10, 66).lineTo(cx, 6).close();
  c.fill(bit, kMetal);
  for (int i = 0; i < 5; ++i) {
    float y = 58 - i * 11.0f + (variant - 1) * 2.75f;
    float half = 10 * (y - 6) / 60;
    c.line(cx - half, y, cx + half, y - 5, 3, kMetalDark);
  }
  nameTagRotated(c, "DRILL", cx, 165, 100, 30, -90, kWhite);
  if (variant % 2 == 0) {
    c.line(cx - 20, 20, cx - 30, 14, 3, kYellow);
    c.line(cx + 20, 20, cx + 30, 14, 3, kYellow);
  }
}

void joystick(Canvas& c, int variant) {
  if (variant == 1) {
    glossyDisc(c, 50, 50, 46, kRed, 4);
    return;
  }
  c.fillEllipse(110, 110, 106, 106, kInk.withAlpha(0.7f));
  c.fillEllipse(110, 110, 100, 100, Paint::radial({110, 110}, 100, hex(0x6a7a8a), hex(0x2a3440)));
  for (int i = 0; i < 4; ++i) {
    c.save();
    c.translate(110, 110);
    c.rotate(i * 90.0f);
    c.fillPolygon({{0, -92}, {16, -68}, {-16, -68}}, kWhite.withAlpha(0.85f));
    c.restore();
  }
  c.strokeEllipse(110, 110, 40, 40, 3, kWhite.withAlpha(0.4f));
}

void throatDefect(Canvas& c, int variant) {
  Random rng(static_cast<uint32_t>(variant * 104729 + 7));
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  if (variant < 10) {  // pimples
    c.fillEllipse(w / 2, h / 2, 40, 36, Paint::radial({w / 2, h / 2}, 42, hex(0xff4a5a), hex(0xff9aa6).withAlpha(0.4f)));
    c.fillEllipse(w / 2, h / 2 - 4, 14 + variant * 2, 12 + variant * 2, hex(0xfff6c8));
    c.fillEllipse(w / 2 - 4, h / 2 - 8, 4, 3, kWhite);
  } else if (variant < 20) {  // injuries: red scratches
    c.fillEllipse(w / 2, h / 2, 46, 30, hex(0xff8090).withAlpha(0.6f));
    for (int i = 0; i < 3; ++i) {
      float y = h / 2 - 14 + i * 14 + (variant == 12 ? 4 : 0);
      c.line(w / 2 - 34, y + 6, w / 2 + 34, y - 6, 6, hex(0xb0101e));
    }
  } else if (variant < 30) {  // bugs with legs
    const Color colors[4] = {kGreen, kPurple, kOrange, kTeal};
    Color body = colors[variant - 21];
    for (int i = 0; i < 3; ++i) {
      c.line(w / 2 - 40, h / 2 - 14 + i * 14, w / 2 + 40, h / 2 - 14 + i * 14, 4, kInk);
    }
    c.fillEllipse(w / 2, h / 2, 32, 28, body);
    c.strokeEllipse(w / 2, h / 2, 32, 28, 4, kInk);
    c.line(w / 2 - 10, h / 2 - 26, w / 2 - 18, h / 2 - 44, 3, kInk);
    c.line(w / 2 + 10, h / 2 - 26, w / 2 + 18, h / 2 - 44, 3, kInk);
    cuteFace(c, w / 2, h / 2, 44, false);
  } else {  // dust clumps
    for (int i = 0; i < 14; ++i) {
      c.fillEllipse(rng.range(20, w - 20), rng.range(20, h - 20), rng.range(8, 18), rng.range(8, 16),
                    hex(0x9a9088).withAlpha(0.85f));
    }
    for (int i = 0; i < 10; ++i) c.fillEllipse(rng.range(15, w - 15), rng.range(15, h - 15), 2.5f, 2.5f, hex(0x5a504a));
  }
}

void germ(Canvas& c, int variant) {
  const Color colors[5] = {kGreen, kPurple, kOrange, kBlue, hex(0xc0d020)};
  Color body = colors[(variant - 1) % 5];
  int spikes = 8 + variant;
  c.fill(Path().star(45, 45, 42, 32, spikes, variant * 7.0f), body.darker(0.35f));
  c.fillEllipse(45, 45, 32, 32, Paint::radial({38, 36}, 40, body.lighter(0.3f), body));
  c.strokeEllipse(45, 45, 32, 32, 3, kInk);
  // An angry little face.
  c.line(26, 30, 40, 36, 4, kInk);
  c.line(64, 30, 50, 36, 4, kInk);
  c.fillEllipse(35, 42, 6, 7, kWhite);
  c.fillEllipse(55, 42, 6, 7, kWhite);
  c.fillEllipse(36, 43, 3, 4, kInk);
  c.fillEllipse(54, 43, 3, 4, kInk);
  c.stroke(Path().moveTo(32, 62).lineTo(38, 56).lineTo(45, 62).lineTo(52, 56).lineTo(58, 62), 3, kInk);
}

void soapBubble(Canvas& c, int) {
  const Pt bubbles[4] = {{25, 27}, {15, 18}, {35, 16}, {32, 35}};
  const float radii[4] = {14, 9, 10, 9};
  for (int i = 0; i < 4; ++i) {
    c.fillEllipse(bubbles[i].x, bubbles[i].y, radii[i], radii[i],
                  Paint::radial(bubbles[i], radii[i], Color{1, 1, 1, 0.75f}, Color{0.85f, 0.92f, 1, 0.95f}));
    c.strokeEllipse(bubbles[i].x, bubbles[i].y, radii[i], radii[i], 1.5f, Color{0.6f, 0.75f, 0.95f, 0.9f});
    c.fillEllipse(bubbles[i].x - radii[i] * 0.35f, bubbles[i].y - radii[i] * 0.35f, radii[i] * 0.25f,
                  radii[i] * 0.2f, kWhite);
  }
}

}  // namespace assetgen
