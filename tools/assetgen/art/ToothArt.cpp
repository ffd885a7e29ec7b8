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
  if (variant == 1) {  // blood over the cavity
    Canvas blood(c.width(), c.height());
    blood.fill(cavity({0, 0}), hex(0xb0101e));
    blood.fillEllipse(kCavity.x - 30, kCavity.y - 10, 40, 26, hex(0xd82a36));
    for (int i = 0; i < 5; ++i) {
      float x = kCavity.x - 70 + i * 35;
      blood.fillRoundRect(x, kCavity.y + 40, 14, 40.0f + (i % 3) * 20, 7, hex(0xb0101e));
      blood.fillEllipse(x + 7, kCavity.y + 82 + (i % 3) * 20, 10, 10, hex(0xb0101e));
    }
    blood.fillEllipse(kCavity.x + 20, kCavity.y - 30, 14, 8, kWhite.withAlpha(0.4f));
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
  // The cream being smoothed flat (1..15): the surface evens out and a shine sweeps across.
  int k = variant - 100;
  float t = k / 15.0f;
  Canvas cream(c.width(), c.height());
  cream.fillEllipse(centre.x, centre.y, kCavityRx + 4, kCavityRy + 4, hex(0xfbf6e4));
  for (int i = 0; i < 6; ++i) {
    float bump = (1 - t) * 18;
    cream.fillEllipse(centre.x - 70 + i * 28, centre.y - kCavityRy + 10 - bump * ((i % 2) + 0.5f), 20, 14 + bump,
                      hex(0xfffdf4));
  }
  cream.mask(Path().ellipse(centre.x, centre.y, kCavityRx + 6, kCavityRy + 6));
  cream.fillRoundRect(centre.x - 90 + 160 * t, centre.y - 60, 16, 120, 8, kWhite.withAlpha(0.8f), Blend::Atop);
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
