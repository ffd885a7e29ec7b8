#pragma once

#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture2D;

// One corner of a triangle. `position` is in the space that the draw call's transform maps to
// the current target's points; `texCoord` is normalised (0,0 = top-left texel corner,
// 1,1 = bottom-right); `color` is premultiplied and multiplies the texel component-wise.
struct Vertex {
  Vec2 position;
  Vec2 texCoord;
  Color4B color;
};

// A pixel buffer the renderer draws into, with the map from points (y up) to its pixels (y down).
struct Canvas {
  Image image;
  AffineTransform pointsToPixels;

  // A canvas of w x h pixels showing w x h points (a render texture at content scale 1).
  static Canvas forPoints(int width, int height);
  // A canvas showing w x h points with `pixelsPerPoint` pixels along each point (rounded).
  static Canvas forPoints(int width, int height, float pixelsPerPoint);
};

// What nodes draw with. Everything is triangles: a sprite is two, a grid effect or a
// transition is a mesh. A backend owns its targets' pixels: the CPU backend draws into memory,
// a GPU backend into framebuffer objects that are read back only when asked.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws `count` vertices as count / 3 triangles. A null texture draws the vertex colours alone.
  virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                             const AffineTransform& transform, BlendFunc blend) = 0;

  // The window: what is drawn into while no other target is pushed (a GPU's default
  // framebuffer), `widthPixels` x `heightPixels` showing points through `pointsToPixels`.
  virtual void setScreen(int widthPixels, int heightPixels, const AffineTransform& pointsToPixels) = 0;
  // The window's pixels as drawn so far (read back from a GPU).
  virtual const Image& screenPixels() = 0;

  // Redirects drawing into `canvas` until the matching popTarget(); its pixels are up to date
  // in memory once it is popped.
  virtual void pushTarget(Canvas& canvas) = 0;
  // Redirects drawing into a texture until the matching popTarget(). The texture keeps its size;
  // its image() is brought up to date by readPixels(). Sampling a texture while it is the
  // target draws nothing.
  virtual void pushTarget(Texture2D& texture, const AffineTransform& pointsToPixels) = 0;
  virtual void popTarget() = 0;
  // Brings a texture's image() up to date with what this backend drew into it.
  virtual void readPixels(Texture2D& texture) = 0;
  // The map from points to pixels of the target that receives drawing now.
  virtual AffineTransform currentPointsToPixels() = 0;

  // Sends out what is still batched; the front-end calls it when a frame is complete.
  virtual void flush() {}
  // A GPU backend keeps in memory what its device holds alone (render targets' pixels), so that
  // a lost context loses nothing.
  virtual void preserveContents() {}
  // A new context is current on this thread: every device object is made again.
  virtual void restoreContext() {}

  // Fills the whole current target with a straight-alpha colour (stored premultiplied).
  virtual void clear(Color4F color) = 0;

  // Limits drawing to a rectangle in points of the current target (nested clips intersect).
  virtual void pushClip(const Rect& pointsRect) = 0;
  virtual void popClip() = 0;

  // Convenience: a textured rectangle of `size` points with its lower-left corner at the
  // origin of the transform's space, showing `textureRect` (in texture pixels, y down).
  void drawQuad(const Texture2D* texture, const Rect& textureRect, Size size,
                const AffineTransform& transform, Color4B color, BlendFunc blend,
                bool flipX = false, bool flipY = false);
  // A solid rectangle.
  void drawRect(Size size, const AffineTransform& transform, Color4B color, BlendFunc blend);
};

}  // namespace engine
