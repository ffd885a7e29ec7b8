// Full-page backgrounds (768 x 1024 reference page) and the studio's default page.
#include <cmath>

#include "../Random.h"
#include "Kit.h"
#include "Recipes.h"

namespace assetgen {

using namespace kit;

namespace {

// Paints the room shared by three of the pages, back to front: wall gradient, tile lines, floor,
// floorboards. floorY is the height where wall and floor meet, and both gradients are anchored to
// it, so moving it keeps the shading in step.
void wallWithTiles(Canvas& c, Color top, Color bottom, float floorY, Color floor) {
  c.fillAll(Paint::linear({0, 0}, {0, floorY}, top, bottom));
  for (float y = 40; y < floorY; y += 96) {
    c.fillRect(0, y, 768, 3, kWhite.withAlpha(0.18f));
  }
  c.fillRect(0, floorY, 768, 1024 - floorY, Paint::linear({0, floorY}, {0, 1024}, floor, floor.darker(0.3f)));
  // Boards lean 60 units to the left on the way down; starting at -40 puts the first one off the
  // page so the left edge is not bare.
  for (float x = -40; x < 800; x += 110) c.line(x, floorY, x - 60, 1024, 3, floor.darker(0.25f));
  // Drawn last to hide the seam and the board ends: a floorY of 830 covers 818 to 832.
  c.fillRect(0, floorY - 12, 768, 14, kWhite.withAlpha(0.6f));
}

// The seed string fixes the layout, so a page comes out the same on every run. Adding or
// reordering draws from rng moves all later bubbles. maxY limits the centres only, so a bubble can
// reach up to 34 units lower.
void bubbles(Canvas& c, const char* seed, int count, float maxY) {
  Random rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.range(0, 768), y = rng.range(0, maxY), r = rng.range(8, 34);
    c.strokeEllipse(x, y, r, r, 3, kWhite.withAlpha(0.35f));
    c.fillEllipse(x - r * 0.3f, y - r * 0.3f, r * 0.2f, r * 0.2f, kWhite.withAlpha(0.45f));
  }
}

}  // namespace

void titleBackground(Canvas& c, int) {
  wallWithTiles(c, hex(0x8fe3ff), hex(0xd9f6ff), 830, hex(0xf2c27a));
  bubbles(c, "title", 26, 800);
  // A window with a sun and a hill.
  c.fillRoundRect(430, 500, 260, 200, 20, kWhite);
  // The pane sits 12 units inside the white frame on each side, and its gradient ends match its
  // top and bottom, so they need to change together.
  c.fillRoundRect(442, 512, 236, 176, 14, Paint::linear({0, 512}, {0, 688}, hex(0x6ac7ff), hex(0xc8f0ff)));
  c.fillEllipse(620, 560, 30, 30, kYellow);
  c.fillEllipse(560, 720, 170, 70, kGreen);
  c.fillRect(430, 690, 260, 16, kWhite);
  c.fillRect(556, 500, 8, 200, kWhite);
  // A big smiling tooth poster.
  c.fillRoundRect(70, 420, 220, 250, 16, kWhite);
  c.fillRoundRect(80, 430, 200, 230, 12, hex(0xfff1f6));
  drawTooth(c, 115, 455, 130, 150, kTooth, 4);
  cuteFace(c, 180, 525, 100);
  label(c, "SMILE!", 180, 635, 30, 170, kPink, kInk);
  // A green plant by the door.
  c.fillRoundRect(680, 720, 60, 110, 10, hex(0xc0603a));
  // Leaves step 12 units to the right, alternate between two heights and darken by 0.1 each, which
  // keeps the overlapping ones distinct.
  for (int i = 0; i < 5; ++i) c.fillEllipse(690.0f + i * 12 - 10, 700.0f - (i % 2) * 30, 22, 44, kGreen.darker(0.1f * i));
}

void selectionBackground(Canvas& c, int) {
  wallWithTiles(c, hex(0xffd9ec), hex(0xfff3f8), 860, hex(0xc9a27a));
  bubbles(c, "select", 30, 840);
  // At y = 930 the sparkles lie on the floor, which starts at 860.
  for (int i = 0; i < 6; ++i) sparkle(c, 60.0f + i * 130, 930.0f, 14, kWhite.withAlpha(0.5f));
  label(c, "CHOOSE A PATIENT", 384, 80, 52, 640, kWhite, kPink.darker(0.4f));
}

void clinicBackground(Canvas& c, int) {
  wallWithTiles(c, hex(0xb8f0e6), hex(0xe8fffa), 900, hex(0x9ec6d8));
  bubbles(c, "clinic", 18, 880);
  // A dentist chair headrest behind the patient and two wall shelves.
  c.fillRoundRect(150, 80, 468, 820, 200, hex(0x4aa3c8).withAlpha(0.55f));
  c.fillRoundRect(180, 110, 408, 760, 180, hex(0x6fc0e0).withAlpha(0.5f));
  c.fillRoundRect(20, 300, 110, 16, 6, hex(0xa8753a));
  c.fillRoundRect(640, 300, 110, 16, 6, hex(0xa8753a));
  for (int i = 0; i < 3; ++i) {
    // Heights are chosen so everything stands on the shelf top: 250 + 50 and 260 + 40 both give
    // 300. The loop count must match the number of colours in each list.
    c.fillRoundRect(30.0f + i * 32, 250, 24, 50, 8, std::vector<Color>{kRed, kYellow, kBlue}[i]);
    c.fillRoundRect(650.0f + i * 32, 260, 24, 40, 6, std::vector<Color>{kGreen, kPink, kOrange}[i]);
  }
}

void toothRoomBackground(Canvas& c, int) {
  c.fillAll(Paint::radial({384, 360}, 760, hex(0xffd6de), hex(0xd0607a)));
  Random rng("gums");
  for (int i = 0; i < 40; ++i) {
    float x = rng.range(0, 768), y = rng.range(0, 1024);
    c.fillEllipse(x, y, rng.range(20, 60), rng.range(10, 30), hex(0xffeef2).withAlpha(0.25f));
  }
  // Gum around the big tooth.
  c.fillEllipse(384, 820, 520, 260, hex(0xe8788e));
  c.fillEllipse(384, 830, 500, 240, hex(0xf291a4));
}

void throatBackground(Canvas& c, int) {
  c.fillAll(Paint::radial({384, 520}, 720, hex(0xff9aa8), hex(0x8a1f38)));
  // Tonsils, the back of the throat and the tongue below.
  c.fillEllipse(384, 430, 160, 220, Paint::radial({384, 430}, 220, hex(0x5a0a1c), hex(0xb03048)));
  c.fillEllipse(150, 520, 90, 150, hex(0xe06a80));
  c.fillEllipse(618, 520, 90, 150, hex(0xe06a80));
  c.fillEllipse(384, 1000, 420, 260, hex(0xf07a90));
  // The groove comes after the tongue, whose top is at y = 740, so it begins 40 units below the
  // edge.
  c.stroke(Path().moveTo(384, 780).lineTo(384, 1024), 6, hex(0xc0506a));
  // The points mirror around x = 384 (330 with 438, 348 with 420); keep the pairs adding up to 768
  // to stay symmetric.
  c.fill(Path().moveTo(330, 60).quadTo(384, 0, 438, 60).quadTo(420, 230, 384, 250).quadTo(348, 230, 330, 60).close(),
         hex(0xd85670));
}

void studioBackground(Canvas& c, int) {
  c.fillAll(kWhite);
  // This page is laid out on 320 by 480 units, not the larger size of the others; the ruling gives
  // 19 lines, from y = 30 to 462.
  for (float y = 30; y < 480; y += 24) c.line(0, y, 320, y, 1, hex(0xbfe0ff));
  c.line(40, 0, 40, 480, 2, hex(0xffb0b0));
  label(c, "Draw here!", 180, 26, 22, 200, kBlue, kWhite);
}

}  // namespace assetgen
