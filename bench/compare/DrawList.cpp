/*
 * Records a frame's renderer calls as a list and plays the list back on another renderer.
 * DrawRecorder appends commands only while no other target is pushed, so the stack of pushed maps
 * doubles as the recording switch. Replay issues the commands in recorded order, which matters
 * because clears, clips and blended draws act on what came before.
 */
#include "compare/DrawList.h"

namespace compare {

using namespace engine;

void DrawList::replay(Renderer& renderer) const {
  for (const DrawCommand& c : commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Triangles:
        // A draw without a texture passes null here, as it did when recorded.
        renderer.drawTriangles(c.texture.get(), c.vertices.data(), c.vertices.size(), c.transform, c.blend);
        break;
      case DrawCommand::Kind::Clear: renderer.clear(c.clearColor); break;
      case DrawCommand::Kind::PushClip: renderer.pushClip(c.clip); break;
      case DrawCommand::Kind::PopClip: renderer.popClip(); break;
    }
  }
}

int DrawList::drawCount() const {
  int n = 0;
  for (const DrawCommand& c : commands) n += c.kind == DrawCommand::Kind::Triangles ? 1 : 0;
  return n;
}

DrawRecorder::DrawRecorder(int width, int height, const AffineTransform& pointsToPixels) {
  setScreen(width, height, pointsToPixels);
}

void DrawRecorder::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                                 const AffineTransform& transform, BlendFunc blend) {
  if (!recording()) {
    // Only draws are counted; clears and clips into pushed targets are dropped silently.
    ++skipped_;
    return;
  }
  DrawCommand c;
  c.texture = const_cast<Texture2D*>(texture);
  // The vertices are copied, so the caller may reuse its buffer after the call.
  c.vertices.assign(vertices, vertices + count);
  c.transform = transform;
  c.blend = blend;
  list_.commands.push_back(std::move(c));
}

void DrawRecorder::setScreen(int widthPixels, int heightPixels, const AffineTransform& pointsToPixels) {
  // Commands recorded so far stay in the list; only its size and map change.
  own_.image = Image(widthPixels, heightPixels);
  own_.pointsToPixels = pointsToPixels;
  list_.width = widthPixels;
  list_.height = heightPixels;
  list_.pointsToPixels = pointsToPixels;
}

void DrawRecorder::pushTarget(Canvas& canvas) { targets_.push_back(canvas.pointsToPixels); }

void DrawRecorder::pushTarget(Texture2D&, const AffineTransform& pointsToPixels) {
  targets_.push_back(pointsToPixels);
}

void DrawRecorder::popTarget() {
  // An unmatched pop is ignored, and the recorder's own target stays current.
  if (!targets_.empty()) targets_.pop_back();
}

AffineTransform DrawRecorder::currentPointsToPixels() {
  return targets_.empty() ? own_.pointsToPixels : targets_.back();
}

void DrawRecorder::clear(Color4F color) {
  // A clear meant for a pushed target would wipe the frame itself on replay.
  if (!recording()) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Clear;
  c.clearColor = color;
  list_.commands.push_back(std::move(c));
}

void DrawRecorder::pushClip(const Rect& pointsRect) {
  if (!recording()) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::PushClip;
  c.clip = pointsRect;
  list_.commands.push_back(std::move(c));
}

void DrawRecorder::popClip() {
  // Skipped under the same condition as pushClip, so a pair made inside a pushed target drops out
  // whole.
  if (!recording()) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::PopClip;
  list_.commands.push_back(std::move(c));
}

}  // namespace compare
