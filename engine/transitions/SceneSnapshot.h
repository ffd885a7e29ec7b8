#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Renderer;
class Scene;
class Texture2D;

// An offscreen picture of a scene, redrawn on demand. The picture covers the window and has
// the pixel density of the target it will be shown on, so a transition that draws it as a
// mesh looks as sharp as the scene drawn directly. The texture is reused from frame to frame.
class SceneSnapshot {
 public:
  SceneSnapshot() = default;
  SceneSnapshot(const SceneSnapshot&) = delete;
  SceneSnapshot& operator=(const SceneSnapshot&) = delete;
  ~SceneSnapshot();

  // Draws `scene` into the picture at `pixelsPerPoint` and returns it; null for a null scene.
  // Window-space texture coordinates apply: (x / width, 1 - y / height) for a window point.
  Texture2D* capture(Renderer& renderer, Scene* scene, Size windowPoints, float pixelsPerPoint);

  // The pixel density of a renderer's current target (how many pixels one point covers).
  static float pixelsPerPointOf(Renderer& renderer);

 private:
  Texture2D* texture_ = nullptr;
};

}  // namespace engine
