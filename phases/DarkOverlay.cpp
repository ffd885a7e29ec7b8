/*
 * Draws the picture first, then up to four black rectangles over whatever part of the window its
 * bounding box leaves uncovered. The box is read on each draw, so the bands follow the picture as
 * it moves.
 */
#include "phases/DarkOverlay.h"

#include <algorithm>
#include <string>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

DarkOverlay* DarkOverlay::overlayAdd(engine::Node* parent, const char* file) {
  DarkOverlay* overlay = engine::createWith<DarkOverlay>(&DarkOverlay::initWithFile, std::string(file ? file : ""));
  if (overlay && parent) parent->addChild(overlay, 0);
  return overlay;
}

void DarkOverlay::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
  VynImage::draw(renderer, nodeToWorld);
  if (!parent()) return;
  // The four bands of the window around the picture, in the parent's space (the scene layer,
  // whose rectangle is the window).
  const engine::AffineTransform parentToWorld = nodeToWorld * nodeToParentTransform().inverted();
  const engine::Size window = engine::Director::shared().winSize();
  const engine::Rect box = boundingBox();
  // The box is clipped to the window. In a 320 by 480 window, a box spanning x -100 to 500 and y
  // 50 to 650 gives left 0, right 320, bottom 50, top 480: just the band below is drawn.
  const float left = std::max(0.0f, box.minX());
  const float right = std::min(window.width, box.maxX());
  const float bottom = std::max(0.0f, box.minY());
  const float top = std::min(window.height, box.maxY());
  const engine::Color4B black{0, 0, 0, opacity()};
  auto band = [&](float x0, float y0, float x1, float y1) {
    // Empty or inverted bands are skipped.
    if (x1 <= x0 || y1 <= y0) return;
    renderer.drawRect(engine::Size(x1 - x0, y1 - y0), parentToWorld * engine::AffineTransform::translation(x0, y0),
                      black, blendFunc());
  };
  band(0, 0, window.width, std::min(bottom, window.height));       // below
  band(0, std::max(top, 0.0f), window.width, window.height);       // above
  band(0, bottom, std::min(left, window.width), top);              // left
  band(std::max(right, 0.0f), bottom, window.width, top);          // right
}
