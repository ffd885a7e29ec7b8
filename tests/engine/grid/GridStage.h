#pragma once

#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/support/StageFixture.h"

namespace grid_test {

constexpr float kWinW = 320;
constexpr float kWinH = 480;
// Frames are drawn at half the window's point size: 160 x 240 pixels.
constexpr float kScale = 0.5f;
constexpr int kPixW = 160;
constexpr int kPixH = 240;

using Rgb = std::array<int, 3>;
constexpr Rgb kBlack{0, 0, 0};

// A picture given by a colour for every window point (x, y up), for a sprite that covers the
// window at 1 point per pixel.
using Painter = std::function<Rgb(int x, int y)>;

// A stage with one window-sized sprite whose picture is drawn by a painter; frames are drawn
// with the CPU renderer onto a small canvas over black.
class GridStage : public engine::testing::StageFixture {
 protected:
  engine::Sprite* addPicture(const Painter& painter);
  // Draws the running scene; pixel (x, y) of the result counts from the top-left.
  engine::Image frame() const;
  // The colour of a frame pixel at window point (x, y up).
  static Rgb colourAt(const engine::Image& frame, float x, float y);
  // How many pixels differ between two frames by more than `tolerance` in some channel.
  static int differingPixels(const engine::Image& a, const engine::Image& b, int tolerance = 8);
  // How many pixels are not black.
  static int litPixels(const engine::Image& frame);
  // Ticks until an action of `duration` seconds started just before is at `progress`.
  void tickTo(float progress, float duration = 1);

 private:
  int framesRun_ = 0;
};

bool near(Rgb a, Rgb b, int tolerance = 24);

}  // namespace grid_test
