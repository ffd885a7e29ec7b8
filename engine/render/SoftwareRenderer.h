#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {
namespace raster {
class BandWorkers;
struct PreparedTriangle;
}  // namespace raster

// The CPU backend: rasterises triangles straight into the current canvas's premultiplied
// RGBA8888 pixels, at whatever pixel size the canvas has. Results do not depend on the number
// of threads. Not thread-safe: one thread draws.
class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer();
  ~SoftwareRenderer() override;

  // The canvas drawn into while no other target is pushed (the window's frame). Its size and
  // points-to-pixels map are the front-end's to set.
  Canvas& screen() { return screen_; }

  // Large draws shade their rows on this many threads (1: only on the calling thread).
  void setThreadCount(int count);
  int threadCount() const;

  void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                     const AffineTransform& transform, BlendFunc blend) override;
  void setScreen(int widthPixels, int heightPixels, const AffineTransform& pointsToPixels) override;
  const Image& screenPixels() override { return screen_.image; }
  // `canvas` must outlive its time on the target stack.
  void pushTarget(Canvas& canvas) override;
  // The texture's pixels are drawn into in place: they leave the texture while it is the target.
  void pushTarget(Texture2D& texture, const AffineTransform& pointsToPixels) override;
  void popTarget() override;
  void readPixels(Texture2D&) override {}
  AffineTransform currentPointsToPixels() override { return currentTarget().pointsToPixels; }
  // The canvas that receives drawing now.
  Canvas& currentTarget();
  // Fills the whole target; clip rectangles do not apply.
  void clear(Color4F color) override;
  void pushClip(const Rect& pointsRect) override;
  void popClip() override;

 private:
  struct ClipBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  struct Level {
    Canvas* canvas;
    std::vector<ClipBox> clips;
    // For a texture target: the texture, whose pixels `canvas` holds meanwhile.
    Texture2D* texture = nullptr;
    std::unique_ptr<Canvas> borrowed;
  };
  ClipBox currentClip() const;

  Canvas screen_;
  std::vector<Level> levels_;
  std::unique_ptr<raster::BandWorkers> workers_;
  // The current draw's triangles, kept between draws to spare an allocation each.
  std::vector<raster::PreparedTriangle> prepared_;
};

}  // namespace engine
