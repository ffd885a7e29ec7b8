/*
 * Takes the syringe through its whole cycle: the parts are created hidden, a pick shows them, each
 * drag moves them with the finger and tests the needle against the untreated swellings, and
 * contact leads on to the plunger pulls that end in a drain. The state integers carry the progress
 * between calls. None of the touch methods tests the syringe's own state, so the caller has to
 * choose between drag and pull. create must come first, because the others use the sprite pointers
 * unchecked.
 */
#include "phases/fase3/Syringe.h"

#include <algorithm>

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "kit/VynImage.h"
#include "kit/VynSound.h"
#include "phases/PanelMotion.h"
#include "phases/ScenePictures.h"
#include "phases/fase3/ToolHold.h"

using panel_motion::placeAt;

namespace fase3 {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// The anchor at the middle of the top edge keeps the column's top fixed while its vertical scale
// changes.
constexpr Vec2 kHanging{0.5f, 1};

// An offset of `ref` reference units, in window points.
Vec2 offset(float x, float y) { return Vec2(x * layout::refScaleX(1), y * layout::refScaleY(1)); }

}  // namespace

void Syringe::create() {
  button = scene_pictures::addAnchored(&scene_, "swell_remover_btn.png", kButtonWaiting, kCentre, kButtonZ);
  caption = scene_pictures::addAnchored(&scene_, "Swell-Removing.png", kCaption, kCentre, kCaptionZ);
  caption->setVisible(false);
  for (VynImage** mark : {&leftinjectmark, &rightinjectmark}) {
    *mark = scene_pictures::addAnchored(&scene_, "injection_indicate.png", kMarkWaiting, kCentre, kMarkZ);
    (*mark)->applyScale(layout::refScale(kMarkScale));
  }
  barrel = scene_pictures::addAnchored(&scene_, "swellinject1.png", {kSyringeHiddenX, kBarrelY}, kCentre, kBarrelZ);
  needle = scene_pictures::addAnchored(&scene_, "swellinject2.png", {kSyringeHiddenX, kNeedleY}, kCentre, kNeedleZ);
  fluid = scene_pictures::addAnchored(&scene_, "swellinject3.png", {kSyringeHiddenX, kFluidWaitingY}, kHanging, kFluidZ);
  // The column keeps the page's horizontal scale and grows downward from nothing.
  fluid->applyScaleX(layout::refScaleX(1));
  fluid->applyScaleY(0);
  plunger = scene_pictures::addAnchored(&scene_, "swellinject4.png", {kSyringeHiddenX, kPlungerY}, kCentre, kPlungerZ);
  for (VynImage* part : {barrel, needle, fluid, plunger}) part->setVisible(false);
}

void Syringe::showAt(bool show, float x) {
  place({x, kBarrelY}, {x, kNeedleY}, {x, kFluidY}, {x, kPlungerY});
  for (VynImage* part : {barrel, needle, fluid, plunger}) part->setVisible(show);
}

void Syringe::place(Vec2 barrelAt, Vec2 needleAt, Vec2 fluidAt, Vec2 plungerAt) {
  placeAt(barrel, barrelAt);
  placeAt(needle, needleAt);
  placeAt(fluid, fluidAt);
  placeAt(plunger, plungerAt);
}

bool Syringe::reaches(VynImage* sprite, const SwellingTarget& target) {
  // The corner is scaled from reference units, while the side is already in window points and is
  // used as it is.
  const engine::Rect square(layout::refX(target.corner.x), layout::refY(target.corner.y), target.sidePoints,
                            target.sidePoints);
  return sprite->boundingBox().intersectsRect(square);
}

void Syringe::pick() {
  faceOnPick(scene_);
  state = 1;
  panel_motion::showCaption(caption, kCaptionFadeIn);
  showAt(true, kSyringeShownX);
  placeAt(button, kButtonWaiting);
  if (leftswellstate == 0) placeAt(leftinjectmark, kLeftSwelling.mark);
  if (rightswellstate == 0) placeAt(rightinjectmark, kRightSwelling.mark);
  pickUp(scene_);
}

void Syringe::drag(Vec2 finger) {
  barrel->setPosition(finger);
  needle->setPosition(finger + offset(0, kNeedleAbove));
  fluid->setPosition(finger + offset(0, kFluidAbove));
  plunger->setPosition(finger - offset(0, kPlungerBelow));
  // The else-if allows one insertion per move: a needle touching both squares goes into the left
  // one.
  if (leftswellstate == 0 && reaches(needle, kLeftSwelling)) {
    insert(Side::Left);
  } else if (rightswellstate == 0 && reaches(needle, kRightSwelling)) {
    insert(Side::Right);
  }
}

void Syringe::insert(Side side) {
  const SwellingTarget& target = side == Side::Left ? kLeftSwelling : kRightSwelling;
  place(target.barrel, target.needle, target.fluid, target.plunger);
  (side == Side::Left ? leftswellstate : rightswellstate) = 1;
  state = 2;
  // Both marks leave, the other side's too, since one insertion serves one swelling. The position
  // is in window points, hence setPosition instead of placeAt.
  for (VynImage* mark : {leftinjectmark, rightinjectmark}) mark->setPosition(kMarkAwayPoints);
}

// Only a move downward pulls: each pull lowers the plunger, fills the column a little and shrinks
// and fades the swelling; the first pull past a full column drains it.
bool Syringe::pull(Side side, const engine::Touch& touch, Vec2 finger) {
  const Vec2 now = touch.location();
  const Vec2 before = touch.previousLocation();
  engine::log("injection pressed");
  // y grows upward, so a smaller y means the finger went down; a sideways or upward move changes
  // nothing on the page.
  if (!(now.y < before.y)) return false;
  const float fullColumn = layout::refScaleY(1);
  // The test reads the scale drawn by the previous pull and is strict. With steps of a quarter
  // column, for instance, six pulls draw 0, 0.25, 0.5, 0.75, 1 and 1.25 of a full column, and the
  // seventh drains.
  if (fluid->scaleY() > fullColumn) return drain(side, finger);
  const SwellingTarget& target = side == Side::Left ? kLeftSwelling : kRightSwelling;
  plunger->setPosition(Vec2(layout::refX(target.plunger.x), plunger->position().y - offset(0, kPlungerPull).y));
  fluid->applyScaleY(fill);
  fill += kFillPerPull * fullColumn;
  VynImage* swelling = side == Side::Left ? scene_.leftswelling : scene_.rightswelling;
  float& factor = side == Side::Left ? leftswellscale : rightswellscale;
  // The factor is applied before it is reduced, so the first pull on a side draws the swelling at
  // factor 1.
  swelling->applyScale(factor * layout::refScale(1));
  factor -= kShrinkPerPull * layout::refScale(1);
  // Clamped at zero before the cast, because an unsigned char would wrap: 3 less 5 would become
  // 254, nearly opaque.
  swelling->setOpacity(static_cast<unsigned char>(std::max(0, swelling->opacity() - kSwellingFadePerPull)));
  engine::log("%f", side == Side::Left ? static_cast<float>(swelling->opacity()) : rightswellscale);
  return false;
}

// Tool-hold mode lasts until the other swelling is drained.
bool Syringe::drain(Side side, Vec2 finger) {
  VynSound::playEffect("injection.m4a");
  if (side == Side::Left) {
    scene_.rightEyeCloseExpression();
  } else {
    scene_.leftEyeCloseExpression();
  }
  VynSound::playEffect("ouch_soundspeed.mp3");
  state = 0;
  (side == Side::Left ? leftswellstate : rightswellstate) = 2;
  // Scale and counter are reset together: a column left over full would make the next insertion's
  // first pull drain at once, and a leftover fill would make the column jump on that pull.
  fluid->applyScaleY(0);
  fill = 0;
  place(kBarrelAway, kNeedleAway, kFluidAway, kPlungerAway);
  for (VynImage* mark : {leftinjectmark, rightinjectmark}) placeAt(mark, kMarkDrained);
  panel_motion::hideCaption(caption, kCaptionFadeOut);
  placeAt(button, kSlot);
  (side == Side::Left ? scene_.leftswelling : scene_.rightswelling)->setVisible(false);
  scene_.scheduleExpression(FaceExpression::Normal, kDrainedFace);
  if (!drained()) return false;
  scene_.completionburst(finger, kBurstWait);
  placeAt(button, kSyringeButtonGone);
  putBack(scene_);
  return true;
}

void Syringe::release() {
  state = 0;
  placeAt(button, kSlot);
  showAt(false, kSyringeHiddenX);
  panel_motion::hideCaption(caption, kCaptionFadeOut);
  scene_.functionimageeffect(button);
  putBack(scene_);
}

}  // namespace fase3
