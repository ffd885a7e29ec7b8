/*
 * Places stickers on a layer as tagged children and moves, scales and mirrors the one being held.
 * Only a tag links the board to its selection: pick stores it, held looks the node up afresh for
 * drag and pinch, and letGo clears it. Tags run on from kFirstStickerTag without gaps, which lets
 * pick and sendAway reach the stickers by counting.
 */
#include "studio/StickerBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "studio/DesignLayout.h"
#include "studio/FingersDown.h"

using engine::Vec2;
using namespace design;

namespace {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool isFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void StickerBoard::add(const char* pictureStem, int index) {
  if (index < 1 || index > kClipArts) return;
  const std::string picture = pictureStem + std::to_string(index) + ".png";
  VynImage* sticker = VynImage::imageAdd(&layer_, picture.c_str(), getposX, getposY);
  sticker->applyScaleX(layout::refScaleX(1));
  sticker->applyScaleY(layout::refScaleY(1));
  sticker->applyTag(kFirstStickerTag + stickercount);
  const Vec2 rest = layout::refPoint(kStickerRest.x, kStickerRest.y);
  sticker->applyAction(VynMoveTo::applyMove(kStickerArrival, rest.x, rest.y));
  ++stickercount;
}

VynImage* StickerBoard::held() const {
  if (selectedsticker == 0) return nullptr;
  return dynamic_cast<VynImage*>(layer_.getChildByTag(selectedsticker));
}

void StickerBoard::pick(Vec2 point) {
  for (int n = 0; n < stickercount; ++n) {
    const int tag = kFirstStickerTag + n;
    engine::Node* sticker = layer_.getChildByTag(tag);
    // No break: a later match overwrites an earlier one, so the highest tag wins. A miss leaves
    // the earlier selection as it was.
    if (sticker && sticker->boundingBox().containsPoint(point)) selectedsticker = tag;
  }
}

bool StickerBoard::pinch(const engine::TouchSet& moved, const engine::TouchSet& fingers, Vec2 point) {
  if (fingers.size() != 2) return true;
  if (point.y < layout::refY(kLowestHold)) return false;
  VynImage* sticker = held();
  if (!sticker || !sticker->boundingBox().containsPoint(point)) return true;
  dragmode = 2;
  const Vec2 c1 = fingers[0]->location(), c2 = fingers[1]->location();
  const Vec2 p1 = FingersDown::previousOf(fingers[0], moved), p2 = FingersDown::previousOf(fingers[1], moved);
  const float now = distance(c1, c2), before = distance(p1, p2);
  // Fingers that coincide before or after the event give no usable ratio, so it falls back to 1.
  float ratio = now > 0 && before > 0 ? now / before : 1;
  if (!std::isfinite(ratio)) ratio = 1;
  const float smallest = layout::refScale(1);
  const float old = sticker->fetchScaleX();
  const float scale = std::clamp(old * ratio, smallest, kLargestSticker * smallest);
  sticker->applyScale(scale);
  // Growth is what the clamp let through, not the fingers' own ratio, so the position below
  // matches the scale applied.
  const float growth = old > 0 ? scale / old : 1;
  const Vec2 at = sticker->fetchPosition();
  // Each finger keeps its point of the sticker, and the two answers are averaged. With one finger
  // still at x = 0, the other going from 100 to 200 and the sticker at 50, growth 2 gives 0 + 50 ·
  // 2 = 100 and 200 − 50 · 2 = 100.
  const Vec2 q1 = c1 + (at - p1) * growth;
  const Vec2 q2 = c2 + (at - p2) * growth;
  const Vec2 middle = (q1 + q2) * 0.5f;
  if (isFinite(middle)) sticker->setPosition(middle);
  return true;
}

void StickerBoard::drag(const engine::TouchSet& touches, Vec2 point) {
  if (point.y < layout::refY(kLowestHold)) return;
  VynImage* sticker = held();
  if (!sticker) return;
  sticker->setPosition(point);
  engine::Touch* touch = touches.front();
  sticker->applyFlipX(touch->location().x > touch->previousLocation().x);
}

void StickerBoard::letGo() {
  selectedsticker = 0;
  dragmode = 1;
}

// A sticker still on its way to its place would otherwise come back.
void StickerBoard::sendAway() {
  for (int n = 0; n < stickercount; ++n) {
    engine::Node* sticker = layer_.getChildByTag(kFirstStickerTag + n);
    if (!sticker) continue;
    sticker->stopAllActions();
    sticker->setPosition(kStickersGonePoints);
  }
}
