// The patient's layered face: head, body, ears, eyes, eyelid frames, eyebrows,
// nose, closed lips and hair. Positions inside each picture are worked out from
// where the scenes place the parts, so the layers line up on the page.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

namespace {

const Color kBoyHair = hex(0x4a2a12);
const Color kGirlHair = hex(0xc2571f);
const Color kIrisBoy = hex(0x6b4423);
const Color kIrisGirl = hex(0x2f8f6a);

// Eye region inside an eyelid picture (150 x 170): where the eye white lies
// relative to the lid sprite, per patient and side.
Pt eyeCentre(int patient, int side) {
  if (patient == 3) return side == 0 ? Pt{75, 69} : Pt{74, 67};
  return side == 0 ? Pt{84, 85} : Pt{68, 85};
}

Path headShape() {
  Path p;
  p.moveTo(15, 360).cubicTo(15, 100, 140, 28, 250, 28).cubicTo(360, 28, 485, 100, 485, 360);
  p.cubicTo(485, 600, 380, 750, 250, 750).cubicTo(120, 750, 15, 600, 15, 360).close();
  return p;
}

// A stroke whose width swells in the middle, along a cubic curve.
void taperedCurve(Canvas& c, Pt p0, Pt c1, Pt c2, Pt p1, float w0, float wMid, float w1, Color color) {
  std::vector<Pt> top, bottom;
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n, u = 1 - t;
    Pt p = p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
    Pt d = (c1 - p0) * (3 * u * u) + (c2 - c1) * (6 * u * t) + (p1 - c2) * (3 * t * t);
    float len = std::max(1e-3f, length(d));
    Pt nrm{-d.y / len, d.x / len};
    float w = t < 0.5f ? w0 + (wMid - w0) * (t * 2) : wMid + (w1 - wMid) * ((t - 0.5f) * 2);
    top.push_back(p + nrm * (w / 2));
    bottom.push_back(p - nrm * (w / 2));
  }
  std::reverse(bottom.begin(), bottom.end());
  top.insert(top.end(), bottom.begin(), bottom.end());
  c.fillPolygon(top, color);
}

}  // namespace

void patientFace(Canvas& c, int patient) {
  Path head = headShape();
  c.stroke(head, 8, kInk.withAlpha(0.8f));
  c.fill(head, Paint::radial({220, 300}, 470, kSkin.lighter(0.12f), kSkin.darker(0.05f)));
  // Soft cheeks and a chin shadow.
  Canvas blush(c.width(), c.height());
  float lx = patient == 3 ? 118 : 96, rx = patient == 3 ? 391 : 383;
  blush.fillEllipse(lx - 10, 520, 50, 30, kPink.withAlpha(0.35f));
  blush.fillEllipse(rx + 10, 520, 50, 30, kPink.withAlpha(0.35f));
  blush.blur(8);
  c.draw(blush, 0, 0);
  c.fillEllipse(250, 730, 70, 12, kSkinShade.withAlpha(0.35f));
  if (patient == 4) {
    for (int i = 0; i < 5; ++i) c.fillEllipse(lx - 30.0f + i * 12, 560.0f + (i % 2) * 6, 3, 3, kSkinShade);
  }
}

void patientBody(Canvas& c, int patient) {
  const bool girl = patient == 4;
  const float cx = girl ? 351 : 365;
  const Color shirt = girl ? kPink : hex(0x3d7fd0);
  // Neck, just under the chin.
  c.fillRect(cx - 62, 100, 124, 70, kSkinShade);
  c.fill(Path().moveTo(cx - 62, 100).quadTo(cx, 128, cx + 62, 100).lineTo(cx + 62, 96).lineTo(cx - 62, 96).close(),
         kSkinShade.darker(0.1f));
  // Shoulders and shirt.
  Path torso;
  torso.moveTo(cx - 80, 150).cubicTo(cx - 220, 150, cx - 320, 170, cx - 345, 300).lineTo(cx + 345, 300);
  torso.cubicTo(cx + 320, 170, cx + 220, 150, cx + 80, 150).quadTo(cx, 200, cx - 80, 150).close();
  c.stroke(torso, 8, kInk);
  c.fill(torso, Paint::linear({0, 150}, {0, 300}, shirt.lighter(0.15f), shirt.darker(0.15f)));
  // A paper dental bib held by a little chain.
  c.stroke(Path().moveTo(cx - 120, 190).quadTo(cx, 150, cx + 120, 190), 4, kMetalDark);
  c.fillRoundRect(cx - 130, 185, 260, 120, 18, hex(0x9fdcff));
  c.strokeRoundRect(cx - 130, 185, 260, 120, 18, 4, hex(0x3c8fd6));
  drawTooth(c, cx - 28, 205, 56, 62, kTooth, 3);
  if (girl) {
    c.fillEllipse(cx - 240, 250, 18, 18, kYellow);
    c.fillEllipse(cx + 240, 250, 18, 18, kYellow);
  } else {
    c.fillRect(cx - 300, 270, 600, 10, kWhite.withAlpha(0.4f));
  }
}

void patientEar(Canvas& c, int variant) {
  const bool left = variant % 10 == 0;
  c.save();
  if (left) {
    c.translate(110, 0);
    c.scale(-1, 1);
  }
  // Right ear: the face is on the left of the picture.
  c.fillEllipse(60, 75, 46, 66, kInk.withAlpha(0.8f));
  c.fillEllipse(60, 75, 42, 62, kSkin);
  c.stroke(Path().moveTo(48, 30).cubicTo(95, 30, 95, 115, 55, 120), 8, kSkinShade);
  c.fillEllipse(55, 78, 12, 20, kSkinShade.darker(0.1f));
  c.restore();
}

void eyeWhite(Canvas& c, int) {
  c.fillEllipse(60, 65, 56, 62, kInk);
  c.fillEllipse(60, 65, 52, 58, Paint::radial({60, 60}, 70, kWhite, hex(0xe4e8f0)));
}

void eyeball(Canvas& c, int patient) {
  Color iris = patient == 3 ? kIrisBoy : kIrisGirl;
  c.fillEllipse(28, 28, 26, 26, kInk);
  c.fillEllipse(28, 28, 24, 24, Paint::radial({28, 28}, 24, iris.lighter(0.3f), iris));
  c.fillEllipse(28, 28, 12, 12, hex(0x101018));
  c.fillEllipse(36, 19, 7, 7, kWhite);
  c.fillEllipse(20, 36, 3, 3, kWhite.withAlpha(0.8f));
}

// Eyelid frames: 1-5 open with the lid lowering a little, 6-10 closing to shut,
// 11 a happy closed arc, 12 sleepy, 13 a squint, 14-15 squeezed shut, 16 a slanted lid.
void eyelid(Canvas& c, int variant) {
  const int patient = variant / 1000;
  const int side = (variant / 100) % 10;
  const int frame = variant % 100;
  const Pt e = eyeCentre(patient, side);
  const float rx = 60, ry = 66;
  const float mirror = side == 0 ? 1.0f : -1.0f;  // +1: the nose is to the right
  static const float kCover[17] = {0, 0.0f, 0.05f, 0.09f, 0.13f, 0.24f, 0.38f, 0.52f, 0.66f, 0.82f,
                                   1.0f, 1.0f, 0.5f, 0.72f, 1.0f, 1.0f, 0.4f};
  const float cover = kCover[std::clamp(frame, 1, 16)];
  const Color lidSkin = kSkin.darker(0.04f);

  Canvas lid(c.width(), c.height());
  // The lid edge: a curve bulging down; frame 16 tilts it.
  float top = e.y - ry - 4;
  float edge = top + cover * (2 * ry + 8);
  float tiltInner = frame == 16 ? -22.0f : 0.0f, tiltOuter = frame == 16 ? 26.0f : 0.0f;
  Path lidShape;
  float xl = e.x - rx - 4, xr = e.x + rx + 4;
  float yOuter = edge + tiltOuter, yInner = edge + tiltInner;
  float yl = mirror > 0 ? yOuter : yInner, yr = mirror > 0 ? yInner : yOuter;
  float bulge = cover < 1.0f ? 14.0f : 0.0f;
  lidShape.moveTo(xl, top - 10).lineTo(xr, top - 10).lineTo(xr, yr);
  lidShape.quadTo(e.x, (yl + yr) / 2 + bulge * 2, xl, yl).close();
  if (cover > 0) lid.fill(lidShape, Paint::linear({0, top}, {0, edge}, lidSkin.darker(0.08f), lidSkin));
  if (frame == 13) lid.fillRect(xl, e.y + ry * 0.55f, xr - xl, ry, lidSkin);  // lower lid up
  lid.mask(Path().ellipse(e.x, e.y, rx, ry));
  c.draw(lid, 0, 0);
  if (cover >= 1.0f) c.strokeEllipse(e.x, e.y, rx - 1, ry - 1, 3, kSkinShade.darker(0.2f));

  const Color line = kInk;
  if (frame <= 9 || frame == 12 || frame == 13 || frame == 16) {
    // Lash line along the lid edge (or the top of the eye when fully open).
    if (cover <= 0.0f) {
      c.stroke(Path().arc(e.x, e.y, rx - 2, 200, 340), 7, line);
    } else {
      // The lash line is the lid's own edge, as far as it crosses the eye: a full arc even
      // while the lid has only just begun to lower.
      Canvas lashLayer(c.width(), c.height());
      Path edgeCurve;
      edgeCurve.moveTo(xl, yl).quadTo(e.x, (yl + yr) / 2 + bulge * 2, xr, yr);
      lashLayer.stroke(edgeCurve, 7, line);
      lashLayer.mask(Path().ellipse(e.x, e.y, rx + 3, ry + 3));
      c.draw(lashLayer, 0, 0);
    }
    // Lashes at the outer corner.
    float ox = e.x - mirror * (rx - 6);
    float oy = cover <= 0 ? e.y - ry * 0.5f : (mirror > 0 ? yl : yr);
    for (int i = 0; i < 3; ++i) {
      c.line(ox + mirror * i * 9, oy, ox - mirror * (12 - i * 3), oy - 14 + i * 2, 4, line);
    }
    if (frame == 12) c.stroke(Path().arc(e.x, e.y + 30, rx * 0.7f, 30, 150), 3, kSkinShade);
  } else if (frame == 10) {
    c.stroke(Path().moveTo(e.x - rx + 6, e.y).quadTo(e.x, e.y + 34, e.x + rx - 6, e.y), 7, line);
    for (int i = -1; i <= 1; ++i) c.line(e.x + i * 22, e.y + 14, e.x + i * 26, e.y + 30, 4, line);
  } else if (frame == 11) {
    c.stroke(Path().moveTo(e.x - rx + 8, e.y + 14).quadTo(e.x, e.y - 30, e.x + rx - 8, e.y + 14), 8, line);
  } else {
    // Squeezed shut: a ">" (left eye) or "<" (right eye), harder in frame 15.
    float w = frame == 15 ? 9.0f : 7.0f;
    float tipX = e.x + mirror * rx * 0.55f, backX = e.x - mirror * rx * 0.6f;
    c.stroke(Path().moveTo(backX, e.y - 30).lineTo(tipX, e.y).lineTo(backX, e.y + 30), w, line);
    if (frame == 15) {
      for (int i = 0; i < 3; ++i) {
        c.line(backX - mirror * 8, e.y - 40.0f + i * 40, backX - mirror * 26, e.y - 50.0f + i * 50, 3, kSkinShade.darker(0.3f));
      }
    }
  }
}

// Eyebrow shapes 6 (calm), 5 (raised, happy), 3 (frowning), 1 (one brow shot up).
void eyebrow(Canvas& c, int variant) {
  const int patient = variant / 100;
  const int side = (variant / 10) % 10;
  const int shape = variant % 10;
  const bool girl = patient == 4;
  const Color color = girl ? kGirlHair.darker(0.2f) : kBoyHair;
  const float thick = girl ? 12.0f : 18.0f;
  c.save();
  if (side == 1) {
    c.translate(150, 0);
    c.scale(-1, 1);
  }
  // Drawn for the left brow: the nose side is on the right.
  switch (shape) {
    case 5:
      taperedCurve(c, {14, 52}, {40, 6}, {100, 4}, {136, 34}, thick * 0.5f, thick * 1.1f, thick * 0.6f, color);
      break;
    case 3:
      taperedCurve(c, {14, 20}, {50, 22}, {100, 36}, {138, 56}, thick * 0.6f, thick * 1.25f, thick * 0.9f, color);
      break;
    case 1:
      taperedCurve(c, {12, 60}, {40, 20}, {70, 2}, {138, 22}, thick * 0.5f, thick * 1.1f, thick * 0.6f, color);
      break;
    default:
      taperedCurve(c, {14, 46}, {45, 22}, {100, 20}, {136, 40}, thick * 0.5f, thick, thick * 0.6f, color);
      break;
  }
  c.restore();
}

void patientNose(Canvas& c, int patient) {
  float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  float cx = w / 2;
  c.fillEllipse(cx, h * 0.55f, w * 0.42f, h * 0.36f, kSkin.darker(0.1f));
  c.fillEllipse(cx - w * 0.08f, h * 0.45f, w * 0.14f, h * 0.12f, kWhite.withAlpha(0.45f));
  c.stroke(Path().arc(cx, h * 0.5f, w * 0.36f, 30, 150), patient == 3 ? 5.0f : 4.0f, kSkinShade.darker(0.25f));
  c.fillEllipse(cx - w * 0.16f, h * 0.72f, w * 0.07f, h * 0.06f, kSkinShade.darker(0.45f));
  c.fillEllipse(cx + w * 0.16f, h * 0.72f, w * 0.07f, h * 0.06f, kSkinShade.darker(0.45f));
}

void closedLips(Canvas& c, int) {
  // A closed, smiling mouth.
  Path lips;
  lips.moveTo(14, 30).cubicTo(60, 40, 80, 22, 110, 30).cubicTo(140, 22, 160, 40, 206, 30);
  lips.cubicTo(180, 90, 40, 90, 14, 30).close();
  c.stroke(lips, 6, kLip.darker(0.45f));
  c.fill(lips, Paint::linear({0, 20}, {0, 80}, kLip.lighter(0.1f), kLip.darker(0.1f)));
  c.stroke(Path().moveTo(16, 32).cubicTo(70, 60, 150, 60, 204, 32), 5, kLip.darker(0.55f));
  c.fillEllipse(110, 64, 26, 6, kWhite.withAlpha(0.35f));
}

void patientHair(Canvas& c, int patient) {
  if (patient == 3) {
    // Short boy hair on top of the head; the fringe stays above the brows.
    Canvas hair(c.width(), c.height());
    hair.fillEllipse(285, 346, 252, 346, Paint::linear({0, 0}, {0, 300}, kBoyHair.lighter(0.15f), kBoyHair));
    Path keep;
    keep.moveTo(0, 0).lineTo(560, 0).lineTo(560, 200).lineTo(522, 305).lineTo(505, 250);
    keep.lineTo(455, 205).lineTo(420, 222).lineTo(380, 196).lineTo(335, 220).lineTo(290, 192).lineTo(245, 220);
    keep.lineTo(200, 196).lineTo(158, 222).lineTo(115, 205).lineTo(68, 250).lineTo(50, 305).lineTo(0, 200).close();
    hair.mask(keep);
    for (int i = 0; i < 6; ++i) {
      hair.stroke(Path().moveTo(150.0f + i * 50, 40).quadTo(170.0f + i * 50, 110, 160.0f + i * 50, 170), 5,
                  kBoyHair.lighter(0.3f), Blend::Atop);
    }
    c.draw(hair, 0, 0);
    return;
  }
  // Girl: side-swept bangs, a long lock on the left, a pony tail with a bow on the right;
  // the face, the brows and the right ear stay clear.
  Canvas hair(c.width(), c.height());
  Paint paint = Paint::linear({0, 0}, {0, 800}, kGirlHair.lighter(0.2f), kGirlHair.darker(0.1f));
  hair.fillEllipse(323, 352, 262, 340, paint);
  Path cap;
  cap.moveTo(0, 0).lineTo(640, 0).lineTo(640, 240).lineTo(600, 440).lineTo(548, 420).lineTo(540, 240);
  cap.quadTo(440, 160, 330, 215).quadTo(230, 240, 170, 190).quadTo(120, 240, 110, 330).lineTo(100, 820);
  cap.lineTo(0, 820).close();
  hair.mask(cap);
  hair.fill(Path().moveTo(60, 250).cubicTo(20, 420, 40, 640, 130, 790).quadTo(150, 700, 108, 330).close(), paint);
  hair.fill(Path().moveTo(590, 150).cubicTo(680, 200, 660, 380, 610, 430).quadTo(600, 300, 560, 200).close(), paint);
  for (int i = 0; i < 5; ++i) {
    hair.stroke(Path().moveTo(200.0f + i * 60, 50).quadTo(260.0f + i * 50, 120, 240.0f + i * 60, 190), 5,
                kGirlHair.lighter(0.35f), Blend::Atop);
  }
  c.draw(hair, 0, 0);
  c.fillPolygon({{560, 150}, {520, 110}, {520, 190}}, kRed);
  c.fillPolygon({{560, 150}, {600, 110}, {600, 190}}, kRed);
  c.fillEllipse(560, 150, 12, 12, kRed.darker(0.2f));
}

}  // namespace assetgen
