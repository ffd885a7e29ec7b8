#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace compare {

// One thing a frame does to its target, as the renderer was asked to do it.
struct DrawCommand {
  enum class Kind { Triangles, Clear, PushClip, PopClip };
  Kind kind = Kind::Triangles;
  engine::RefPtr<engine::Texture2D> texture;
  std::vector<engine::Vertex> vertices;
  engine::AffineTransform transform;  // to the target's points
  engine::BlendFunc blend;
  engine::Color4F clearColor;
  engine::Rect clip;  // in the target's points
};

// A frame's commands for one target of a given size and points-to-pixels map.
struct DrawList {
  int width = 0, height = 0;
  engine::AffineTransform pointsToPixels;
  std::vector<DrawCommand> commands;

  // Plays the commands on a renderer whose current target has this list's size and map.
  void replay(engine::Renderer& renderer) const;
  // Textured or coloured draws in the list.
  int drawCount() const;
};

// Records what is drawn into its own target (draws into pushed render textures are left out,
// and counted) instead of drawing it.
class DrawRecorder : public engine::Renderer {
 public:
  DrawRecorder(int width, int height, const engine::AffineTransform& pointsToPixels);

  DrawList take() { return std::move(list_); }
  int skippedDraws() const { return skipped_; }

  void drawTriangles(const engine::Texture2D* texture, const engine::Vertex* vertices, size_t count,
                     const engine::AffineTransform& transform, engine::BlendFunc blend) override;
  void setScreen(int widthPixels, int heightPixels, const engine::AffineTransform& pointsToPixels) override;
  const engine::Image& screenPixels() override { return own_.image; }
  void pushTarget(engine::Canvas& canvas) override;
  void pushTarget(engine::Texture2D& texture, const engine::AffineTransform& pointsToPixels) override;
  void popTarget() override;
  void readPixels(engine::Texture2D&) override {}
  engine::AffineTransform currentPointsToPixels() override;
  void clear(engine::Color4F color) override;
  void pushClip(const engine::Rect& pointsRect) override;
  void popClip() override;

 private:
  bool recording() const { return targets_.empty(); }
  engine::Canvas own_;
  // The maps from points to pixels of the targets pushed over the recorder's own.
  std::vector<engine::AffineTransform> targets_;
  DrawList list_;
  int skipped_ = 0;
};

}  // namespace compare
