/*
 * Builds a window-sized sprite from a colour function, advances the stage frame by frame and
 * renders it on the CPU into a small image that can be compared by pixel. A test adds a picture,
 * starts an action on it, moves to a given progress and draws. Painters and colour lookups use
 * window points with y up, while image rows run downwards, so both sides flip y.
 */
#include "GridStage.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Ref.h"

namespace grid_test {

engine::Sprite* GridStage::addPicture(const Painter& painter) {
  engine::Image image(static_cast<int>(kWinW), static_cast<int>(kWinH));
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      // Row 0 is the top of the image, so it asks the painter for y = 479 and the last row for y =
      // 0.
      const Rgb c = painter(x, image.height - 1 - row);
      uint8_t* p = image.pixel(x, row);
      p[0] = static_cast<uint8_t>(c[0]);
      p[1] = static_cast<uint8_t>(c[1]);
      p[2] = static_cast<uint8_t>(c[2]);
      p[3] = 255;
    }
  }
  engine::Texture2D* texture = engine::Texture2D::createWithImage(std::move(image));
  texture->setAntiAliased(false);
  engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
  sprite->setPosition(kWinW / 2, kWinH / 2);
  // A new picture starts a new count, so tickTo() measures from the action run on it.
  framesRun_ = 0;
  return addNode(sprite);
}

engine::Image GridStage::frame() const {
  engine::SoftwareRenderer renderer;
  engine::Canvas canvas;
  canvas.image = engine::Image(kPixW, kPixH);
  // Halves and flips: point (0, 0) lands at pixel (0, 240) and point (320, 480) at (160, 0).
  canvas.pointsToPixels = {kScale, 0, 0, -kScale, 0, static_cast<float>(kPixH)};
  renderer.pushTarget(canvas);
  renderer.clear(engine::Color4F{0, 0, 0, 1});
  scene()->visit(renderer, engine::AffineTransform::identity());
  renderer.popTarget();
  return canvas.image;
}

Rgb GridStage::colourAt(const engine::Image& frame, float x, float y) {
  // The right edge, x = 320, would give column 160, one past the end; the clamp makes it 159.
  const int px = std::clamp(static_cast<int>(x * kScale), 0, frame.width - 1);
  const int py = std::clamp(static_cast<int>((kWinH - y) * kScale), 0, frame.height - 1);
  const uint8_t* p = frame.pixel(px, py);
  return {p[0], p[1], p[2]};
}

int GridStage::differingPixels(const engine::Image& a, const engine::Image& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  int count = 0;
  // Four bytes make a pixel; alpha is not compared, and the break counts a pixel once however many
  // channels differ.
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > tolerance) {
        ++count;
        break;
      }
    }
  }
  return count;
}

int GridStage::litPixels(const engine::Image& frame) {
  int count = 0;
  for (size_t i = 0; i < frame.pixels.size(); i += 4) {
    if (frame.pixels[i] + frame.pixels[i + 1] + frame.pixels[i + 2] > 24) ++count;
  }
  return count;
}

void GridStage::tickTo(float progress, float duration) {
  // The first frame after runAction applies progress 0; each later one adds a frame's time.
  const int target = 1 + static_cast<int>(std::lround(progress * duration / engine::testing::kFrame));
  // The count runs on between calls, so a second call adds just the missing frames and an earlier
  // progress does nothing.
  while (framesRun_ < target) {
    tick();
    ++framesRun_;
  }
}

bool near(Rgb a, Rgb b, int tolerance) {
  for (size_t i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

}  // namespace grid_test
