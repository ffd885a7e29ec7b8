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
// transition is a mesh.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // Draws `count` vertices as count / 3 triangles. A null texture draws the vertex colours alone.
  virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                             const AffineTransform& transform, BlendFunc blend) = 0;

  // Redirects drawing into `canvas` until the matching popTarget().
  virtual void pushTarget(Canvas& canvas) = 0;
  virtual void popTarget() = 0;
  // The canvas that receives drawing now.
  virtual Canvas& currentTarget() = 0;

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
