#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

// An off-screen picture that nodes can be drawn into. Between begin() and end() every draw goes
// into it; a sprite child shows the result. It covers width x height points with
// `pixelsPerPoint` pixels along each point (1 by default), so a picture meant for a dense window
// can be as sharp as the window.
class RenderTexture : public Node {
 public:
  static RenderTexture* create(int widthPoints, int heightPoints, float pixelsPerPoint = 1);
  bool initWithSize(int widthPoints, int heightPoints, float pixelsPerPoint = 1);
  ~RenderTexture() override;

  void begin();
  // Clears to a straight-alpha colour (components 0..1), then begins.
  void beginWithClear(float r, float g, float b, float a);
  void end();
  // Clears the picture at once, outside begin/end.
  void clear(float r, float g, float b, float a);

  // Saves the picture as a PNG without alpha in the writable directory; false (with a log
  // line) when it cannot be written.
  bool saveToFile(const std::string& fileName);

  float pixelsPerPoint() const { return pixelsPerPoint_; }
  Sprite* sprite() const { return sprite_; }
  // The picture itself: the sprite shows it, and drawing goes into it. On a GPU backend its
  // image() is current only after image() below.
  Texture2D* texture() const { return texture_; }
  // The picture's pixels, read back from the renderer's device when needed.
  const Image& image() const;

 private:
  Texture2D* texture_ = nullptr;
  Sprite* sprite_ = nullptr;
  float pixelsPerPoint_ = 1;
  AffineTransform pointsToPixels_;
  bool drawing_ = false;
};

}  // namespace engine
