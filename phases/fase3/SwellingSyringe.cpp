/*
 * Moves a syringe of four sprites between its button and two swellings, and empties each swelling
 * by pulls on the plunger. syringestate goes from 0 to 1 on a pick, to 2 when the needle reaches
 * an untreated swelling, and back to 0 once that one is drained. Each side has its own state: 0
 * untreated, 1 with the needle in, 2 drained. The button therefore has to be picked once more for
 * the second swelling.
 */
#include "phases/fase3/SwellingSyringe.h"

#include <algorithm>

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"

namespace fase3 {

namespace {

// An offset of `ref` reference units, in window points.
Vec2 offset(float x, float y) { return Vec2(x * layout::refScaleX(1), y * layout::refScaleY(1)); }

}  // namespace

bool SwellingSyringe::hit(const VynImage* sprite) const { return hits(sprite, scene_.touchpoint); }

bool SwellingSyringe::reaches(const VynImage* sprite, const SwellingTarget& target) {
  return scene_pictures::reaches(sprite, {target.corner, target.sidePoints});
}

void SwellingSyringe::onTouchBegan() {
  if (syringestate == 0 && !swellingsdrained() && hit(swellremoverbtn)) picksyringe();
}

void SwellingSyringe::onTouchMoved(const engine::Touch& touch) {
  if (syringestate == 1 && !swellingsdrained()) dragsyringe();
  // At most one side is at 1, since a new insertion needs a new pick, which has to wait for the
  // drain. If the left side drains here, syringestate is 0 and the next line does nothing.
  if (syringestate == 2 && leftswellstate == 1 && hit(syringeplunger)) pullplunger(Side::Left, touch);
  if (syringestate == 2 && rightswellstate == 1 && hit(syringeplunger)) pullplunger(Side::Right, touch);
}

// An inserted syringe stays in place when the finger lifts, so a swelling can be emptied over
// several touches.
void SwellingSyringe::onTouchEnded() {
  if (syringestate == 1) releasesyringe();
}

void SwellingSyringe::arriveInPanel() { slideIn(swellremoverbtn, kSlot); }

// The parts share one x and are moved when hidden too, not just made invisible.
void SwellingSyringe::function_show_hide_injection(bool show, float x) {
  placesyringe({x, kBarrelY}, {x, kNeedleY}, {x, kFluidY}, {x, kPlungerY});
  for (VynImage* part : {syringebarrel, syringeneedle, syringefluid, syringeplunger}) part->setVisible(show);
}

void SwellingSyringe::placesyringe(Vec2 barrel, Vec2 needle, Vec2 fluid, Vec2 plunger) {
  placeAt(syringebarrel, barrel);
  placeAt(syringeneedle, needle);
  placeAt(syringefluid, fluid);
  placeAt(syringeplunger, plunger);
}

void SwellingSyringe::picksyringe() {
  faceOnPick(scene_);
  syringestate = 1;
  showCaption(swellremovercaption, kCaptionFadeIn);
  function_show_hide_injection(true, kSyringeShownX);
  placeAt(swellremoverbtn, kButtonWaiting);
  // A swelling already drained gets no mark.
  if (leftswellstate == 0) placeAt(leftinjectmark, kLeftSwelling.mark);
  if (rightswellstate == 0) placeAt(rightinjectmark, kRightSwelling.mark);
  pickUpFrame(scene_);
}

void SwellingSyringe::dragsyringe() {
  const Vec2 finger = scene_.touchpoint;
  syringebarrel->setPosition(finger);
  // The parts keep their spacing around the barrel, which sits at the finger; the needle must move
  // before the tests below, which read its place.
  syringeneedle->setPosition(finger + offset(0, kNeedleAbove));
  syringefluid->setPosition(finger + offset(0, kFluidAbove));
  syringeplunger->setPosition(finger - offset(0, kPlungerBelow));
  // The left side is tested first, and one move inserts into one side only.
  if (leftswellstate == 0 && reaches(syringeneedle, kLeftSwelling)) {
    insertsyringe(Side::Left);
  } else if (rightswellstate == 0 && reaches(syringeneedle, kRightSwelling)) {
    insertsyringe(Side::Right);
  }
}

void SwellingSyringe::insertsyringe(Side side) {
  const SwellingTarget& target = side == Side::Left ? kLeftSwelling : kRightSwelling;
  placesyringe(target.barrel, target.needle, target.fluid, target.plunger);
  (side == Side::Left ? leftswellstate : rightswellstate) = 1;
  syringestate = 2;
  for (VynImage* mark : {leftinjectmark, rightinjectmark}) mark->setPosition(kMarkAwayPoints);
}

// Only a move downward pulls: each pull lowers the plunger, fills the column a little and shrinks
// and fades the swelling; the first pull past a full column drains it.
void SwellingSyringe::pullplunger(Side side, const engine::Touch& touch) {
  const Vec2 now = touch.location();
  const Vec2 before = touch.previousLocation();
  engine::log("injection pressed");
  // y grows upward, so a smaller y is a move down; a sideways move is ignored as well.
  if (!(now.y < before.y)) return;
  const float fullColumn = layout::refScaleY(1);
  // Tests the column left by earlier pulls. If kFillPerPull were 0.3, pulls starting from an empty
  // column would show 0, 0.3, 0.6, 0.9 and 1.2 of it, and the sixth would drain.
  if (syringefluid->scaleY() > fullColumn) {
    drainswelling(side);
    return;
  }
  const SwellingTarget& target = side == Side::Left ? kLeftSwelling : kRightSwelling;
  // x is held to the target's, so the plunger slides straight down however the finger strays.
  syringeplunger->setPosition(
      Vec2(layout::refX(target.plunger.x), syringeplunger->position().y - offset(0, kPlungerPull).y));
  syringefluid->applyScaleY(syringefill);
  syringefill += kFillPerPull * fullColumn;
  VynImage* swelling = side == Side::Left ? scene_.leftswelling : scene_.rightswelling;
  // A reference, so each side's shrinking carries over from pull to pull.
  float& factor = side == Side::Left ? leftswellscale : rightswellscale;
  swelling->applyScale(factor * layout::refScale(1));
  factor -= kShrinkPerPull * layout::refScale(1);
  // Clamped before the cast: an opacity of 3 less a fade of 5 would otherwise wrap from -2 to 254.
  swelling->setOpacity(static_cast<unsigned char>(std::max(0, swelling->opacity() - kSwellingFadePerPull)));
  engine::log("%f", side == Side::Left ? static_cast<float>(swelling->opacity()) : rightswellscale);
}

void SwellingSyringe::drainswelling(Side side) {
  VynSound::playEffect("injection.m4a");
  if (side == Side::Left) {
    scene_.rightEyeCloseExpression();
  } else {
    scene_.leftEyeCloseExpression();
  }
  VynSound::playEffect("ouch_soundspeed.mp3");
  // Back to 0 so that the button can be picked for the other swelling.
  syringestate = 0;
  (side == Side::Left ? leftswellstate : rightswellstate) = 2;
  // Without emptying the column, the first pull on the other swelling would find it full and drain
  // it at once.
  syringefluid->applyScaleY(0);
  syringefill = 0;
  placesyringe(kBarrelAway, kNeedleAway, kFluidAway, kPlungerAway);
  for (VynImage* mark : {leftinjectmark, rightinjectmark}) placeAt(mark, kMarkDrained);
  hideCaption(swellremovercaption, kCaptionFadeOut);
  // Back in the slot for the other swelling; after the last one the button is moved on to
  // kSyringeButtonGone below.
  placeAt(swellremoverbtn, kSlot);
  (side == Side::Left ? scene_.leftswelling : scene_.rightswelling)->setVisible(false);
  scene_.scheduleExpression(FaceExpression::Normal, kDrainedFace);
  if (!swellingsdrained()) return;  // tool-hold mode lasts until the other swelling is drained
  if (drained_) drained_();
  scene_.completionburst(scene_.touchpoint, kBurstWait);
  placeAt(swellremoverbtn, kSyringeButtonGone);
  putBackFrame(scene_);
}

// Reached only while the syringe is held and not inserted, so neither swelling's state changes.
void SwellingSyringe::releasesyringe() {
  syringestate = 0;
  placeAt(swellremoverbtn, kSlot);
  function_show_hide_injection(false, kSyringeHiddenX);
  hideCaption(swellremovercaption, kCaptionFadeOut);
  scene_.functionimageeffect(swellremoverbtn);
  putBackFrame(scene_);
}

}  // namespace fase3
