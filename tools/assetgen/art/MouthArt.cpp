// The open mouth, layer by layer: skin and lips, the dark inside, tongue, teeth,
// the upper gum (and its wrapping frames), water, dirt, swellings; plus the dustbin.
#include <cmath>

#include "../Random.h"
#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

namespace {

// The mouth opening, relative to the mouth centre (pixels at the layout scale).
const float kCavityRx = 146, kCavityRy = 127;

// Height of the opening's upper edge at x, measured from the mouth centre and negative because y
// points down: -127 at x 0 and 0 at x 146. The clamp keeps the square root valid at and beyond the
// sides. Negating the result gives the lower edge.
float cavityTop(float x) { return -kCavityRy * std::sqrt(std::max(0.0f, 1 - (x / kCavityRx) * (x / kCavityRx))); }

void toothRow(Canvas& c, float ox, float oy, bool upper) {
  for (int i = 0; i < 6; ++i) {
    // Six columns of 32 run from -96 to 96, so the row is symmetric around ox. Each tooth is 30
    // wide, which leaves a 2 pixel gap between neighbours.
    float x = -96 + i * 32.0f;
    // The base follows the edge of the opening at the middle of the column. For i = 2 that is x
    // -16, where the edge is at about -126.2: the upper tooth starts at -102.2 and hangs 40 down,
    // and the lower one stands on 104.2 and rises to 64.2.
    float base = upper ? cavityTop(x + 16) + 24 : -cavityTop(x + 16) - 22;
    float len = (i == 2 || i == 3) ? 40.0f : 34.0f;
    float y = upper ? base : base - len;
    c.fillRoundRect(ox + x + 1, oy + y, 30, len, 9, kInk.withAlpha(0.85f));
    c.fillRoundRect(ox + x + 3, oy + y + 1.5f, 26, len - 3, 8,
                    Paint::linear({0, oy + y}, {0, oy + y + len}, upper ? kTooth : kToothShade, upper ? kToothShade : kTooth));
    // The highlight sits 6 pixels from the gum end of the tooth in both rows.
    c.fillRoundRect(ox + x + 7, oy + y + (upper ? 6 : len - 16), 6, 10, 3, kWhite.withAlpha(0.8f));
  }
}

}  // namespace

void mouthInside(Canvas& c, int) {
  const float cx = 150, cy = 131;
  c.fillEllipse(cx, cy, kCavityRx, kCavityRy, Paint::radial({cx, cy - 20}, 150, hex(0x3a0510), hex(0xa8283c)));
  // Lower gum along the bottom of the opening.
  Canvas gum(c.width(), c.height());
  // The gum gets a canvas of its own because the mask applies to everything on a canvas. After
  // masking, the strip shows from y 221 down to the bottom of the opening at 258.
  gum.fillRect(0, cy + 90, 300, 60, kGum.darker(0.1f));
  gum.mask(Path().ellipse(cx, cy, kCavityRx, kCavityRy));
  c.draw(gum, 0, 0);
}

void skinArea(Canvas& c, int) {
  const float cx = 200, cy = 167;
  Canvas patch(c.width(), c.height());
  patch.fillEllipse(cx, cy, 188, 150, kSkin);
  // Blurred on a separate canvas so that only the skin's outer edge softens, while the lips
  // painted afterwards stay sharp.
  patch.blur(3);
  c.draw(patch, 0, 0);
  c.fillEllipse(cx, cy, 170, 146, kLip.darker(0.45f));
  c.fillEllipse(cx, cy, 164, 140, Paint::radial({cx, cy - 60}, 220, kLip.lighter(0.15f), kLip.darker(0.1f)));
  c.fillEllipse(cx - 60, cy - 112, 30, 8, kWhite.withAlpha(0.35f));
  // Uses the shared cavity radii plus 2, so it follows any change to the opening.
  c.fillEllipse(cx, cy - 3, kCavityRx + 2, kCavityRy + 2, hex(0x5a0a18));
}

void teeth(Canvas& c, int) {
  // The teeth picture sits 6.6 pixels right of the mouth centre.
  const float ox = 150 - 6.6f, oy = 131;
  toothRow(c, ox, oy, true);
  toothRow(c, ox, oy, false);
}

void topSkin(Canvas& c, int frame) {
  const float cx = 150, cy = 131;
  Path gum;
  gum.moveTo(cx - kCavityRx - 2, cy - 10);
  for (int i = 0; i <= 40; ++i) {
    float x = -kCavityRx + 2 * kCavityRx * i / 40.0f;
    // The gum ends 26 below the opening's edge, 2 further than where toothRow starts an upper
    // tooth at its column middle, so it overlaps the tooth roots. Change the two offsets together.
    gum.lineTo(cx + x, cy + cavityTop(x) + 26);
  }
  gum.lineTo(cx + kCavityRx + 2, cy - 10).lineTo(cx + kCavityRx + 2, cy - kCavityRy - 4).lineTo(cx - kCavityRx - 2, cy - kCavityRy - 4).close();
  Canvas layer(c.width(), c.height());
  layer.fill(gum, Paint::linear({0, cy - kCavityRy}, {0, cy - 60}, kGum.darker(0.15f), kGum));
  // The outline runs past the opening at the top and sides; this mask trims it to the ellipse,
  // with 1 pixel to spare.
  layer.mask(Path().ellipse(cx, cy, kCavityRx + 1, kCavityRy + 1));
  if (frame > 0) {
    // The protective sheet spreads over the gum from left to right.
    float reach = -kCavityRx + 2 * kCavityRx * frame / 7.0f;
    Canvas sheet(c.width(), c.height());
    sheet.fill(gum, Color{0.55f, 0.85f, 1.0f, 0.7f});
    sheet.mask(Path().ellipse(cx, cy, kCavityRx + 1, kCavityRy + 1));
    // Frame 1 reveals the sheet up to x 45.7 and frame 7 up to 296, the full width of the opening.
    // Frame 0 has no sheet.
    sheet.mask(Path().rect(0, 0, cx + reach, 262));
    for (float x = 10; x < cx + reach; x += 26) {
      // Atop paints only where the sheet already has colour, so the stripes must come after both
      // masks to be confined to the part revealed so far.
      sheet.stroke(Path().moveTo(x, 0).lineTo(x + 30, 80), 3, kWhite.withAlpha(0.7f), Blend::Atop);
    }
    layer.draw(sheet, 0, 0);
    if (frame == 7) {
      sparkle(layer, cx - 60, cy - 100, 10, kWhite);
      sparkle(layer, cx + 70, cy - 96, 8, kWhite);
    }
  }
  c.draw(layer, 0, 0);
}

void mouthWater(Canvas& c, int) {
  const float cx = 154, cy = 45;
  Canvas water(c.width(), c.height());
  water.fillEllipse(cx, cy, kCavityRx - 4, kCavityRy - 4,
                    Paint::linear({0, 0}, {0, 170}, Color{0.55f, 0.85f, 1.0f, 0.65f}, Color{0.2f, 0.55f, 0.95f, 0.75f}));
  Path below;
  // The ellipse would reach far above the picture, so this wavy outline cuts it off at a water
  // line around y 18. The wave swings 6 pixels either way, and one ripple is about 70 pixels long.
  below.moveTo(0, 18);
  for (int i = 0; i <= 30; ++i) below.lineTo(i * 10.0f, 18 + 6 * std::sin(i * 0.9f));
  below.lineTo(300, 170).lineTo(0, 170).close();
  water.mask(below);
  for (int i = 0; i < 6; ++i) water.fillEllipse(60.0f + i * 36, 40.0f + (i % 2) * 30, 6, 3, kWhite.withAlpha(0.6f));
  c.draw(water, 0, 0);
}

void tongue(Canvas& c, int variant) {
  Path shape;
  shape.moveTo(20, 50).cubicTo(20, 10, 180, 10, 180, 50).cubicTo(180, 110, 130, 126, 100, 126);
  shape.cubicTo(70, 126, 20, 110, 20, 50).close();
  if (variant == 0) {
    c.stroke(shape, 5, hex(0xb03a50));
    c.fill(shape, Paint::radial({100, 60}, 100, hex(0xff9fb0), hex(0xe86a82)));
    c.stroke(Path().moveTo(100, 30).quadTo(104, 70, 100, 100), 4, hex(0xc8485e));
    return;
  }
  // The coating on the tongue: yellowish spots.
  Random rng("tongue-dirt");
  // Only the spots are drawn here, with no tongue beneath, so this variant works as a layer over
  // variant 0.
  Canvas dirt(c.width(), c.height());
  for (int i = 0; i < 26; ++i) {
    float x = rng.range(35, 165), y = rng.range(30, 105);
    dirt.fillEllipse(x, y, rng.range(7, 16), rng.range(5, 11), Color{0.93f, 0.9f, 0.6f, 0.85f});
  }
  // Spots can reach past the tongue, up to x 181 against its edge at 180, so they are cut to the
  // same outline.
  dirt.mask(shape);
  c.draw(dirt, 0, 0);
}

void dirtPatch(Canvas& c, int variant) {
  // Each variant gets its own seed, so variants 0 and 3 share a tone but not a seed. Adding or
  // removing a range call shifts the values used by later ones.
  Random rng(static_cast<uint32_t>(variant * 7919 + 13));
  const Color tones[3] = {hex(0x8a6a2a), hex(0xa88a3a), hex(0x6a4a1a)};
  Color base = tones[variant % 3];
  std::vector<Pt> blob;
  for (int i = 0; i < 14; ++i) {
    float t = 2 * kPi * i / 14;
    float r = rng.range(14, 24);
    // Stretched 1.2 times sideways: with radii of 14 to 24 the blob stays within x 3.2 to 60.8 and
    // y 4 to 52.
    blob.push_back({32 + r * 1.2f * std::cos(t), 28 + r * std::sin(t)});
  }
  c.fill(Path().polygon(blob), base.withAlpha(0.9f));
  for (int i = 0; i < 5; ++i) {
    c.fillEllipse(rng.range(16, 48), rng.range(14, 42), rng.range(2, 5), rng.range(2, 4), base.darker(0.4f));
  }
  c.fillEllipse(24, 20, 6, 3, kWhite.withAlpha(0.3f));
}

void swelling(Canvas& c, int variant) {
  if (variant == 2) {
    // Hangs from its top edge like a little bell.
    Path bell;
    bell.moveTo(24, 0).lineTo(46, 0).cubicTo(46, 40, 66, 60, 64, 84).cubicTo(62, 108, 8, 108, 6, 84);
    bell.cubicTo(4, 60, 24, 40, 24, 0).close();
    c.stroke(bell, 4, hex(0x8a1020));
    c.fill(bell, Paint::radial({35, 80}, 50, hex(0xff7080), hex(0xc82038)));
    c.fillEllipse(26, 76, 7, 10, kWhite.withAlpha(0.5f));
    return;
  }
  c.fillEllipse(45, 45, 42, 42, Paint::radial({45, 45}, 42, hex(0xff5a6a).withAlpha(0.9f), hex(0xff9aa6).withAlpha(0.2f)));
  c.fillEllipse(45, 47, 28, 26, Paint::radial({40, 40}, 32, hex(0xff8090), hex(0xd02040)));
  c.fillEllipse(37, 38, 8, 6, kWhite.withAlpha(0.6f));
  for (int i = 0; i < 4; ++i) {
    // Saving and restoring for each tick keeps the rotations from adding up. The ticks lie between
    // 34 and 42 from the centre, outside the inner bump and within the halo.
    c.save();
    c.translate(45, 45);
    c.rotate(45.0f + i * 90);
    c.line(0, -34, 0, -42, 3, hex(0xd02040));
    c.restore();
  }
}

void dustbin(Canvas& c, int variant) {
  const Color bin = hex(0x4caf50);
  if (variant == 1) {
    // The back half: the inside and the far rim.
    c.fillEllipse(85, 40, 78, 22, kInk);
    c.fillEllipse(85, 40, 72, 17, hex(0x1e3a20));
    c.fillRoundRect(80, 0, 10, 20, 3, kMetalDark);
    return;
  }
  Path body;
  body.moveTo(8, 40).lineTo(162, 40).lineTo(140, 206).lineTo(30, 206).close();
  c.stroke(body, 6, kInk);
  c.fill(body, Paint::linear({8, 0}, {162, 0}, bin.lighter(0.2f), bin.darker(0.25f)));
  c.stroke(Path().moveTo(8, 40).quadTo(85, 64, 162, 40), 8, bin.darker(0.45f));
  // The grooves lean inwards with the tapering sides: the one starting at x 50 ends at 57, the one
  // at 120 ends at 113, and the middle one stays upright.
  for (float x : {50.0f, 85.0f, 120.0f}) c.line(x, 70, x - (x - 85) * 0.2f, 190, 4, bin.darker(0.35f));
  c.fillRoundRect(40, 110, 90, 38, 10, kWhite);
  TextStyle t;
  t.size = 24;
  t.fill = bin.darker(0.4f);
  c.text("BIN", 85, 129, t);
}

}  // namespace assetgen
