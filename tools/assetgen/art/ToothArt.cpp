// The tooth close-up scene: the big tooth with its cavity, the blood and filling
// overlays, the two cream animations, the filling piece and the cotton pad.
#include <cmath>

#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

namespace {

// Cavity of the big tooth, in the 480 x 520 tooth picture.
const Pt kCavity{240, 265};
const float kCavityRx = 90, kCavityRy = 70;

Path cavity(Pt offset) { return Path().ellipse(kCavity.x + offset.x, kCavity.y + offset.y, kCavityRx, kCavityRy); }

}  // namespace

void bigTooth(Canvas& c, int variant) {
  if (variant == 1) {
    // Blood over the whole crown, thickest in the cavity and running down to the roots, so
    // that a strip taken off the top shows at every step of the removal.
    Canvas blood(c.width(), c.height());
    const Color dark = hex(0xb0101e), light = hex(0xd82a36);
    blood.fill(cavity({0, 0}), dark);
    const float splashes[][3] = {{150, 70, 46}, {250, 95, 52}, {340, 70, 44}, {190, 150, 40},
                                 {300, 160, 42}, {120, 200, 30}, {365, 210, 32}, {240, 200, 60}};
    for (const auto& s : splashes) blood.fillEllipse(s[0], s[1], s[2], s[2] * 0.8f, dark);
    blood.fillEllipse(kCavity.x - 30, kCavity.y - 10, 40, 26, light);
    blood.fillEllipse(200, 90, 30, 16, light);
    for (int i = 0; i < 6; ++i) {
      const float x = kCavity.x - 90 + i * 36;
      const float length = 80.0f + (i % 3) * 45;
      blood.fillRoundRect(x, kCavity.y + 30, 14, length, 7, dark);
      blood.fillEllipse(x + 7, kCavity.y + 32 + length, 10, 10, dark);
    }
    blood.fillEllipse(kCavity.x + 20, kCavity.y - 30, 14, 8, kWhite.withAlpha(0.4f));
    blood.fillEllipse(290, 80, 12, 7, kWhite.withAlpha(0.35f));
    blood.mask(toothShape(30, 20, 420, 490));
    c.draw(blood, 0, 0);
    return;
  }
  if (variant == 2) {  // the finished filling
    c.fill(cavity({0, 0}), Paint::linear({0, kCavity.y - 70}, {0, kCavity.y + 70}, hex(0xfffdf2), hex(0xe8e2c8)));
    c.stroke(cavity({0, 0}), 4, hex(0xd8cfae));
    c.fillEllipse(kCavity.x - 30, kCavity.y - 28, 36, 12, kWhite);
    sparkle(c, kCavity.x + 50, kCavity.y - 30, 14, kWhite);
    return;
  }
  drawTooth(c, 30, 20, 420, 490, kTooth, 6);
  c.fill(cavity({0, 0}), Paint::radial({kCavity.x, kCavity.y}, 100, hex(0x3a2010), hex(0x8a6030)));
  c.stroke(cavity({0, 0}), 6, hex(0x5a3a1a));
}

void creamFrame(Canvas& c, int variant) {
  const Pt centre{120, 114};
  if (variant < 100) {
    // Cream squeezed into the hole, growing frame by frame (1..21).
    float t = variant / 21.0f;
    Canvas cream(c.width(), c.height());
    int blobs = 1 + variant / 2;
    for (int i = 0; i < blobs; ++i) {
      float a = i * 1.3f;
      float r = 22 + 60 * t * (0.5f + 0.5f * ((i % 3) / 2.0f));
      cream.fillEllipse(centre.x + std::cos(a) * 50 * t, centre.y + std::sin(a) * 36 * t, r, r * 0.8f,
                        Paint::radial({centre.x - 10, centre.y - 10}, 80, hex(0xfffef6), hex(0xf0e6c0)));
    }
    cream.mask(Path().ellipse(centre.x, centre.y, kCavityRx + 6, kCavityRy + 6));
    cream.stroke(Path().arc(centre.x, centre.y, 30 + 40 * t, 200, 200 + 300 * t), 5, hex(0xe0d4a8));
    c.draw(cream, 0, 0);
    return;
  }
  // The cream being smoothed flat (1..15): a smooth layer spreads from left to right over the
  // squeezed cream, with a shine at its edge, so each frame covers more of the hole.
  const int k = variant - 100;
  const float t = k / 15.0f;
  const float left = centre.x - kCavityRx - 8, span = 2 * kCavityRx + 16;
  const float edge = left + span * t;
  Canvas cream(c.width(), c.height());
  cream.fillEllipse(centre.x, centre.y, kCavityRx + 4, kCavityRy + 4,
                    Paint::linear({0, centre.y - kCavityRy}, {0, centre.y + kCavityRy}, hex(0xfffdf4), hex(0xefe6c6)));
  cream.fillEllipse(centre.x - 30, centre.y - 30, 34, 10, kWhite.withAlpha(0.9f));
  cream.mask(Path().rect(left, 0, span * t, static_cast<float>(c.height())));
  cream.fillRoundRect(edge - 10, centre.y - kCavityRy, 12, 2 * kCavityRy, 6, kWhite.withAlpha(0.9f), Blend::Atop);
  cream.stroke(Path().moveTo(edge - 4, centre.y - kCavityRy).lineTo(edge - 4, centre.y + kCavityRy), 3,
               hex(0xd8cfae), Blend::Atop);
  cream.mask(Path().ellipse(centre.x, centre.y, kCavityRx + 6, kCavityRy + 6));
  c.draw(cream, 0, 0);
}

void fillingPiece(Canvas& c, int variant) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  if (variant == 0) {
    Path piece;
    piece.moveTo(10, 8).lineTo(w - 10, 8).lineTo(w - 22, h - 8).lineTo(22, h - 8).close();
    c.stroke(piece, 5, kInk);
    c.fill(piece, Paint::linear({0, 0}, {w, h}, kWhite, kMetal));
    c.fillRect(20, 14, w - 40, 8, kWhite.withAlpha(0.8f));
    return;
  }
  c.fillEllipse(w / 2, h / 2, w / 2 - 4, h / 2 - 6, Paint::linear({0, 0}, {0, h}, kWhite, kMetal));
  c.strokeEllipse(w / 2, h / 2, w / 2 - 4, h / 2 - 6, 3, kMetalDark);
  c.fillEllipse(w / 2 - 30, h / 2 - 8, 24, 6, kWhite);
}

void cottonPad(Canvas& c, int variant) {
  c.fillEllipse(55, 50, 50, 44, kInk.withAlpha(0.7f));
  c.fillEllipse(55, 50, 46, 40, Paint::radial({45, 40}, 60, kWhite, hex(0xe6ecf2)));
  for (int i = 0; i < 8; ++i) c.fillEllipse(28.0f + (i % 4) * 18, 38.0f + (i / 4) * 24, 9, 7, kWhite);
  if (variant == 1) {
    c.fillEllipse(42, 58, 24, 16, hex(0x8a6a2a).withAlpha(0.75f));
    c.fillEllipse(72, 40, 16, 11, hex(0x6a4a1a).withAlpha(0.75f));
    c.fillEllipse(60, 70, 10, 7, hex(0xa88a3a).withAlpha(0.75f));
  }
}

}  // namespace assetgen
