// Timings of a window-sized picture drawn through grid effects, against drawing it directly.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/base/Ref.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/TiledGrid3D.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// Red and blue ramp across and down while green is a checkerboard of 20-pixel squares: pixel (25,
// 5) has 1 + 0, odd, so green 200. Alpha is 255 throughout, so the colours already count as
// premultiplied.
RefPtr<Sprite> windowSprite() {
  Image image(320, 480);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<uint8_t>(x * 255 / 320);
      p[1] = static_cast<uint8_t>(((x / 20 + y / 20) % 2) * 200);
      p[2] = static_cast<uint8_t>(y * 255 / 480);
      p[3] = 255;
    }
  }
  RefPtr<Sprite> sprite(Sprite::createWithTexture(Texture2D::createWithImage(std::move(image))));
  sprite->setPosition(160, 240);
  return sprite;
}

// Draws the sprite `state.range(0)` times denser than the window's points, through `grid` if any.
void drawFrames(benchmark::State& state, GridBase* grid) {
  const float scale = static_cast<float>(state.range(0));
  SoftwareRenderer renderer;
  Canvas canvas;
  canvas.image = Image(static_cast<int>(320 * scale), static_cast<int>(480 * scale));
  // Negates y because points count upwards and rows downwards: at scale 2, point y 0 maps to row
  // 960 and y 480 to row 0.
  canvas.pointsToPixels = {scale, 0, 0, -scale, 0, 480 * scale};
  RefPtr<Sprite> sprite = windowSprite();
  sprite->setGrid(grid);
  for (auto _ : state) {
    renderer.pushTarget(canvas);
    renderer.clear(Color4F{0, 0, 0, 1});
    sprite->visit(renderer, AffineTransform::identity());
    renderer.popTarget();
    benchmark::DoNotOptimize(canvas.image.pixels.data());
  }
  // Detaches the grid while the caller's reference still holds it. The drain keeps autoreleased
  // objects from piling up, as the library may call a benchmark several times to settle its
  // iteration count.
  sprite->setGrid(nullptr);
  AutoreleasePool::shared().drain();
}

void BM_PlainPicture(benchmark::State& state) { drawFrames(state, nullptr); }

void BM_WavedPicture(benchmark::State& state) {
  RefPtr<Grid3D> grid(Grid3D::create(Size(320, 480), 16, 24));
  // Both bounds are inclusive: 16 × 24 cells have 17 × 25 corners. The grid is bent once, before
  // timing, so the loop measures drawing alone.
  for (int row = 0; row <= 24; ++row) {
    for (int col = 0; col <= 16; ++col) {
      Vec3 v = grid->originalVertex(col, row);
      // Depth stays within ±30; a corner with x + y = 400 gets 30 × sin 4, about −22.7.
      v.z = 30 * std::sin((v.x + v.y) * 0.01f);
      grid->setVertex(col, row, v);
    }
  }
  drawFrames(state, grid.get());
}

void BM_TiledPicture(benchmark::State& state) {
  RefPtr<TiledGrid3D> grid(TiledGrid3D::create(Size(320, 480), 16, 24));
  for (int row = 0; row < 24; ++row) {
    // Tiles are set whole, so the bounds are exclusive here. At 0.8 a tile 20 points wide shrinks
    // to 16, leaving gaps between neighbours.
    for (int col = 0; col < 16; ++col) grid->setTile(col, row, grid->originalTile(col, row).scaledAboutCentre(0.8f));
  }
  drawFrames(state, grid.get());
}

BENCHMARK(BM_PlainPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WavedPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiledPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
