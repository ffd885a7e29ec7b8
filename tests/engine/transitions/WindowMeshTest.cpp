/*
 * Checks the window mesh builder by geometry instead of by exact vertex lists. A mesh is wrapped
 * in a recorded draw, whose area and bounds then stand for what it would cover on a 320 x 480
 * window. Texture coordinates are checked separately, by turning them back into window points.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/WindowMesh.h"
#include "engine/transitions/support/RecordingRenderer.h"

namespace transition_test {
namespace {

using engine::WindowMesh;

constexpr engine::Size kWindow(320, 480);
constexpr float kWholeArea = 320 * 480;

RecordedDraw asDraw(const WindowMesh& mesh) {
  RecordedDraw draw;
  draw.vertices = mesh.vertices();
  return draw;
}

// Triangle areas are summed without regard to overlap, so a sector that covered a spot twice would
// come out too large.
float sectorArea(float from, float to) {
  WindowMesh mesh(kWindow);
  mesh.addSector(from, to, engine::opacityColor(255));
  return asDraw(mesh).area();
}

TEST(WindowMesh, TextureCoordinatesShowTheWindowPointUnderThem) {
  WindowMesh mesh(kWindow);
  EXPECT_EQ(mesh.texCoordOf(Vec2(0, 480)), Vec2(0, 0));
  EXPECT_EQ(mesh.texCoordOf(Vec2(320, 0)), Vec2(1, 1));
  // Texture y is measured from the top: 120 of 480 points up gives 1 - 0.25 = 0.75.
  EXPECT_EQ(mesh.texCoordOf(Vec2(160, 120)), Vec2(0.5f, 0.75f));
}

TEST(WindowMesh, ARectShowsItsSourceAtItsDestination) {
  WindowMesh mesh(kWindow);
  mesh.addRect(Rect(10, 20, 30, 40), Rect(160, 240, 32, 48), engine::opacityColor(128));
  ASSERT_EQ(mesh.vertices().size(), 6u);
  const RecordedDraw draw = asDraw(mesh);
  EXPECT_EQ(draw.bounds(), Rect(10, 20, 30, 40));
  for (const Vertex& v : mesh.vertices()) {
    const float sourceX = v.texCoord.x * 320;
    const float sourceY = (1 - v.texCoord.y) * 480;
    // The left edge at x = 10 must show source x 160 and the right edge 160 + 32 = 192; vertically
    // the source runs from 240 to 288.
    EXPECT_NEAR(sourceX, v.position.x == 10 ? 160 : 192, 0.01f);
    EXPECT_NEAR(sourceY, v.position.y == 20 ? 240 : 288, 0.01f);
    EXPECT_EQ(v.color, (Color4B{128, 128, 128, 128}));
  }
}

TEST(WindowMesh, SectorsCoverTheirShareOfTheWindow) {
  EXPECT_NEAR(sectorArea(0, 360), kWholeArea, 0.5f);
  // Two turns give the same area as one, so the angle is capped at a full turn.
  EXPECT_NEAR(sectorArea(0, 720), kWholeArea, 0.5f);
  EXPECT_NEAR(sectorArea(0, 90), kWholeArea / 4, 0.5f);
  EXPECT_NEAR(sectorArea(270, 360), kWholeArea / 4, 0.5f);
  // Any half turn through the centre halves the window.
  for (float from : {0.0f, 37.0f, 90.0f, 200.0f, -45.0f, 359.0f}) {
    SCOPED_TRACE(from);
    EXPECT_NEAR(sectorArea(from, from + 180), kWholeArea / 2, 0.5f);
  }
  // A sector and the rest make the whole window.
  for (float cut : {10.0f, 33.0f, 120.0f, 250.0f}) {
    SCOPED_TRACE(cut);
    EXPECT_NEAR(sectorArea(5, cut) + sectorArea(cut, 365), kWholeArea, 0.5f);
  }
  EXPECT_EQ(sectorArea(30, 30), 0);
  // An end before the start gives nothing; it is not read as the 330 degrees that lead round from
  // 60 to 30.
  EXPECT_EQ(sectorArea(60, 30), 0);
}

TEST(WindowMesh, SectorsStayOnTheWindow) {
  WindowMesh mesh(kWindow);
  mesh.addSector(12, 300, engine::opacityColor(255));
  const Rect box = asDraw(mesh).bounds();
  EXPECT_GE(box.minX(), -0.01f);
  EXPECT_GE(box.minY(), -0.01f);
  EXPECT_LE(box.maxX(), 320.01f);
  EXPECT_LE(box.maxY(), 480.01f);
}

TEST(WindowMesh, AWarpedGridCoversTheWindowAndDrawsFarTrianglesFirst) {
  WindowMesh mesh(kWindow);
  // The warp leaves each point where it is and changes just the depth, so any difference in the
  // result comes from the sorting.
  mesh.addWarpedGrid(4, 6, [](Vec2 p) {
    return WindowMesh::WarpedPoint{p, -p.x, Color4B{255, 255, 255, 255}};
  });
  ASSERT_EQ(mesh.vertices().size(), 4u * 6u * 6u);
  EXPECT_NEAR(asDraw(mesh).area(), kWholeArea, 0.5f);
  // Depth falls to the right, so the right-most cells come first.
  EXPECT_GE(mesh.vertices().front().position.x, 240);
  EXPECT_LE(mesh.vertices().back().position.x, 80);
  for (const Vertex& v : mesh.vertices()) EXPECT_EQ(mesh.texCoordOf(v.position), v.texCoord);
}

TEST(WindowMesh, OpacityColoursArePremultipliedWhiteAndClamped) {
  EXPECT_EQ(engine::opacityColor(128), (Color4B{128, 128, 128, 128}));
  EXPECT_EQ(engine::opacityColor(300), (Color4B{255, 255, 255, 255}));
  EXPECT_EQ(engine::opacityColor(-5), (Color4B{0, 0, 0, 0}));
}

}  // namespace
}  // namespace transition_test
