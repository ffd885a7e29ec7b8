#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace transition_test {

using engine::AffineTransform;
using engine::BlendFunc;
using engine::Canvas;
using engine::Color4B;
using engine::Color4F;
using engine::Rect;
using engine::Texture2D;
using engine::Vec2;
using engine::Vertex;

// A pixel buffer identifies a target: a snapshot texture shows the buffer that was the
// target while its scene was drawn into it.
using BufferId = const uint8_t*;

struct RecordedDraw {
  const Texture2D* texture = nullptr;
  BufferId textureBuffer = nullptr;
  std::vector<Vertex> vertices;
  AffineTransform transform;
  BlendFunc blend;
  BufferId target = nullptr;

  // Vertex positions after the draw's transform (in the target's points).
  std::vector<Vec2> worldPositions() const;
  // Total area of the triangles in the target's points.
  float area() const;
  Rect bounds() const;
  // Mean position of the triangles weighted by area.
  Vec2 centroid() const;
};

struct RecordedPush {
  BufferId buffer = nullptr;
  int width = 0;
  int height = 0;
  AffineTransform pointsToPixels;
};

// Records what is drawn instead of drawing it. Its own window target has the given density.
class RecordingRenderer : public engine::Renderer {
 public:
  explicit RecordingRenderer(float pixelsPerPoint = 1);

  void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count, const AffineTransform& transform,
                     BlendFunc blend) override;
  void setScreen(int, int, const AffineTransform&) override {}
  const engine::Image& screenPixels() override { return window_.image; }
  void pushTarget(Canvas& canvas) override;
  void pushTarget(Texture2D& texture, const AffineTransform& pointsToPixels) override;
  void popTarget() override;
  void readPixels(Texture2D&) override {}
  AffineTransform currentPointsToPixels() override;
  void clear(Color4F color) override;
  void pushClip(const Rect& pointsRect) override;
  void popClip() override;

  void forget();
  BufferId windowBuffer() const { return window_.image.pixels.data(); }
  int depth() const { return static_cast<int>(stack_.size()); }

  std::vector<RecordedDraw> draws;
  std::vector<RecordedPush> pushes;
  int pops = 0;
  int clears = 0;
  int clipDepth = 0;

 private:
  struct Target {
    BufferId buffer;
    AffineTransform pointsToPixels;
  };
  void push(const engine::Image& image, const AffineTransform& pointsToPixels);

  Canvas window_;
  std::vector<Target> stack_;
};

}  // namespace transition_test
