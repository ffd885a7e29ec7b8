#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

class Renderer;
class Texture2D;

// A picture drawn offscreen on demand, to be shown afterwards as a textured mesh (a scene in a
// transition, a node under a grid effect). It covers an area given in points and has the pixel
// density of the target it will be shown on, so the mesh looks as sharp as direct drawing. The
// texture is kept and reused from frame to frame.
class OffscreenPicture {
 public:
  OffscreenPicture() = default;
  OffscreenPicture(const OffscreenPicture&) = delete;
  OffscreenPicture& operator=(const OffscreenPicture&) = delete;
  ~OffscreenPicture();

  // Clears the picture, lets `draw` draw into it (point (0, 0) is its lower-left corner) and
  // returns it. Texture coordinates (x / width, 1 - y / height) show point (x, y).
  Texture2D* capture(Renderer& renderer, Size points, float pixelsPerPoint, const std::function<void(Renderer&)>& draw);

  // The pixel density of a renderer's current target (how many pixels one point covers),
  // bounded so that offscreen pictures stay a sensible size.
  static float pixelsPerPointOf(Renderer& renderer);

 private:
  Texture2D* texture_ = nullptr;
};

}  // namespace engine
