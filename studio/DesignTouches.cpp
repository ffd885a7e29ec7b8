// The studio's touches: the home image, the dot and the strokes of the paint, and the stickers
// that are placed from the clip-art strips, then picked, dragged, mirrored and pinched.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/base/Log.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "studio/Design.h"

using engine::Vec2;
using namespace design;

namespace {


float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One infinite or NaN coordinate is enough to reject the point.
bool isFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// --- fingers ---------------------------------------------------------------------------------

void Design::fingerDown(engine::Touch* touch) {
  // Removing an earlier entry first keeps a single one for each touch.
  fingerUp(touch);
  fingers_.emplace_back(touch);
}

void Design::fingerUp(engine::Touch* touch) {
  // remove_if moves the other entries forward and erase cuts the tail; for a touch that is not
  // listed nothing changes.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [touch](const engine::RefPtr<engine::Touch>& f) { return f.get() == touch; }),
                 fingers_.end());
}

engine::TouchSet Design::fingersOf(const engine::TouchSet& touches) const {
  // The event's own touches come first and the resting fingers follow. With two fingers down and
  // one of them in the event, the result still has two entries.
  engine::TouchSet fingers(touches.begin(), touches.end());
  for (const auto& finger : fingers_) {
    if (std::find(fingers.begin(), fingers.end(), finger.get()) == fingers.end()) fingers.push_back(finger.get());
  }
  return fingers;
}

// A finger that did not move in this event stands where it is.
Vec2 Design::previousOf(engine::Touch* finger, const engine::TouchSet& touches) const {
  const bool moved = std::find(touches.begin(), touches.end(), finger) != touches.end();
  return moved ? finger->previousLocation() : finger->location();
}

// --- touches ---------------------------------------------------------------------------------

void Design::touchesBegan(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  for (engine::Touch* touch : touches) fingerDown(touch);
  touchpoint = touches.front()->location();
  if (homeimage->boundingBox().containsPoint(touchpoint)) pressHome();
  // A hit sets selectedsticker, and the branch below reads it to choose between holding and
  // painting.
  pickSticker();
  if (fingersOf(touches).size() == 2) {
    dragmode = 2;
  } else if (selectedsticker == 0) {
    // stamp has to run between begin and end, which send the drawing into the canvas texture and
    // not to the screen.
    canvas->begin();
    stamp(touchpoint);
    canvas->end();
  }
}

void Design::touchesMoved(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  engine::Touch* touch = touches.front();
  touchpoint = touch->location();
  // 0 means that no sticker is held; it cannot be mistaken for one, as sticker tags start at
  // 999999.
  if (selectedsticker == 0) {
    canvas->begin();
    strokeSegment(touch->location(), touch->previousLocation());
    canvas->end();
    return;
  }
  const engine::TouchSet fingers = fingersOf(touches);
  // False means the finger is below the lowest hold, and the event is dropped. True also comes
  // back after a pinch, but the pinch has set dragmode to 2, so the drag is skipped.
  if (!pinchSticker(fingers)) return;
  if (dragmode == 1) dragSticker(touches);
}

void Design::touchesEnded(const engine::TouchSet& touches) {
  for (engine::Touch* touch : touches) fingerUp(touch);
  if (!touches.empty()) touchpoint = touches.front()->location();
  engine::log("X==%f ,%f", touchpoint.x, touchpoint.y);
  // The first finger to lift ends the hold, even if another stays down, and one-finger dragging
  // becomes the mode again.
  selectedsticker = 0;
  dragmode = 1;
}

// A touch the system takes away ends like a lifted finger: the stroke stops and the sticker is let go.
void Design::touchesCancelled(const engine::TouchSet& touches) { touchesEnded(touches); }

// --- stickers --------------------------------------------------------------------------------

void Design::Buttons_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  addSticker("Category1_Clip_Art_", tagOf(item) - kFirstSetTag);
}

void Design::Stickers_Menu_Touch(engine::Ref* item) {
  VynSound::playEffect(kSelectSound);
  addSticker("Category2_Clip_Art_", tagOf(item) - kSecondSetTag);
}

void Design::addSticker(const char* pictureStem, int index) {
  // An item without a usable tag ends up here as a number below 1 and adds nothing.
  if (index < 1 || index > kClipArts) return;
  const std::string picture = pictureStem + std::to_string(index) + ".png";
  VynImage* sticker = VynImage::imageAdd(this, picture.c_str(), getposX, getposY);
  sticker->applyScaleX(layout::refScaleX(1));
  sticker->applyScaleY(layout::refScaleY(1));
  // The tag uses the count before it is raised, so the third sticker gets 999999 + 2 = 1000001.
  // pickSticker relies on these tags having no gaps.
  sticker->applyTag(kFirstStickerTag + stickercount);
  const Vec2 rest = layout::refPoint(kStickerRest.x, kStickerRest.y);
  sticker->applyAction(VynMoveTo::applyMove(kStickerArrival, rest.x, rest.y));
  ++stickercount;
}

// Null means either that nothing is held or that no VynImage child has the tag any more, so
// callers must test the result.
VynImage* Design::heldSticker() const {
  if (selectedsticker == 0) return nullptr;
  return dynamic_cast<VynImage*>(getChildByTag(selectedsticker));
}

// Of overlapping stickers the one placed last is taken.
void Design::pickSticker() {
  // The loop does not stop at a hit, so a later sticker overwrites an earlier one. Without a hit
  // selectedsticker keeps its value, and a second finger beside the sticker does not lose it.
  for (int n = 0; n < stickercount; ++n) {
    const int tag = kFirstStickerTag + n;
    engine::Node* sticker = getChildByTag(tag);
    if (sticker && sticker->boundingBox().containsPoint(touchpoint)) selectedsticker = tag;
  }
}

// The sticker grows or shrinks about the two fingers and follows their common movement.
bool Design::pinchSticker(const engine::TouchSet& fingers) {
  if (fingers.size() != 2) return true;
  if (touchpoint.y < layout::refY(kLowestHold)) return false;
  VynImage* sticker = heldSticker();
  // With the leading touch off the sticker nothing is scaled, and dragmode stays as it was.
  if (!sticker || !sticker->boundingBox().containsPoint(touchpoint)) return true;
  dragmode = 2;
  const Vec2 c1 = fingers[0]->location(), c2 = fingers[1]->location();
  const Vec2 p1 = previousOf(fingers[0], fingers), p2 = previousOf(fingers[1], fingers);
  const float now = distance(c1, c2), before = distance(p1, p2);
  // Two fingers on one spot would give a ratio of 0 or a division by zero, so the size is kept
  // instead. Otherwise moving from 100 to 150 points apart gives 1.5.
  float ratio = now > 0 && before > 0 ? now / before : 1;
  if (!std::isfinite(ratio)) ratio = 1;
  const float smallest = layout::refScale(1);
  const float old = sticker->fetchScaleX();
  // With a smallest scale of 0.5 the limit is 1.5: an old scale of 1.2 times 1.5 would be 1.8 and
  // is cut to 1.5.
  const float scale = std::clamp(old * ratio, smallest, kLargestSticker * smallest);
  sticker->applyScale(scale);
  // Growth is taken from the clamped scale, 1.5 / 1.2 = 1.25 in that case, so the position shifts
  // by what the sticker really grew.
  const float growth = old > 0 ? scale / old : 1;
  const Vec2 at = sticker->fetchPosition();
  // Each finger proposes the position that keeps its point of the sticker under it, and the middle
  // of both is used. With the sticker at x 200 and fingers going from 150 and 250 to 125 and 275,
  // growth 1.5 gives 125 + 75 and 275 - 75, so it stays at 200.
  const Vec2 q1 = c1 + (at - p1) * growth;
  const Vec2 q2 = c2 + (at - p2) * growth;
  const Vec2 middle = (q1 + q2) * 0.5f;
  if (isFinite(middle)) sticker->setPosition(middle);
  return true;
}

void Design::dragSticker(const engine::TouchSet& touches) {
  if (touchpoint.y < layout::refY(kLowestHold)) return;
  VynImage* sticker = heldSticker();
  if (!sticker) return;
  sticker->setPosition(touchpoint);
  engine::Touch* touch = touches.front();
  // Moving right mirrors the sticker; moving left or straight up or down shows it unmirrored.
  sticker->applyFlipX(touch->location().x > touch->previousLocation().x);
}
