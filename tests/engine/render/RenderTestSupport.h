#pragma once

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine::testing_support {

using Rgba = std::array<int, 4>;

inline Rgba pixelAt(const Image& image, int x, int y) {
  const uint8_t* p = image.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

inline void setPixel(Image& image, int x, int y, Rgba c) {
  uint8_t* p = image.pixel(x, y);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(c[static_cast<size_t>(i)]);
}

inline Color4B color(Rgba c) {
  return {static_cast<unsigned char>(c[0]), static_cast<unsigned char>(c[1]), static_cast<unsigned char>(c[2]),
          static_cast<unsigned char>(c[3])};
}

// A texture of w x h pixels given row by row from the top, held by the caller.
inline RefPtr<Texture2D> makeTexture(int w, int h, const std::vector<Rgba>& pixels, bool antiAliased = true) {
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) setPixel(image, x, y, pixels[static_cast<size_t>(y * w + x)]);
  }
  RefPtr<Texture2D> texture(Texture2D::createWithImage(std::move(image)));
  texture->setAntiAliased(antiAliased);
  return texture;
}

// A canvas of w x h pixels showing w / scale x h / scale points.
inline Canvas scaledCanvas(int w, int h, float scale) {
  Canvas canvas;
  canvas.image = Image(w, h);
  canvas.pointsToPixels = {scale, 0, 0, -scale, 0, static_cast<float>(h)};
  return canvas;
}

}  // namespace engine::testing_support
