/*
 * Lets the player drag a wrapper from the panel onto the lips, then plays the frames that wrap the
 * top skin back. A touch on the button takes the tool, moves carry it, and reaching the target
 * applies it at once, while the finger is still down. Lifting earlier returns it to the panel and
 * to state 1, so it can be tried again. skinwrapperstate decides which handler reacts.
 */
#include "phases/hello_world/SkinWrapper.h"

#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynString.h"

namespace hello_world {

using scene_pictures::moveTo;

namespace {

// Every wrapping frame of the top skin, in order.
engine::Array* topSkinFrames() {
  // Numbers start at 1 and include kTopSkinFrames, so the first name is Top_Skin_Wrappin_1.png and
  // the last carries the constant itself.
  VynArray* names = VynArray::create();
  for (int frame = 1; frame <= kTopSkinFrames; ++frame) {
    names->addObject(VynString::stringWithFormat("Top_Skin_Wrappin_%d.png", frame));
  }
  return names;
}

}  // namespace

void SkinWrapper::onTouchBegan() {
  if (skinwrapperstate == 1 && hit(skinwrapperbtn)) pickskinwrapper();
}

void SkinWrapper::onTouchMoved(const engine::TouchSet&) {
  if (skinwrapperstate == 2) dragskinwrapper();
}

void SkinWrapper::onTouchEnded() {
  if (skinwrapperstate == 2) releaseskinwrapper();
}

void SkinWrapper::functioncreateskinwrapper() {
  // Repeated calls do nothing, so a wrapper already held or applied is not sent back to the panel.
  if (skinwrapperstate != 0) return;
  skinwrapperstate = 1;
  arrive(skinwrapperbtn, kSlot);
}

void SkinWrapper::pickskinwrapper() {
  pickpreamble();
  skinwrapperoutline->setVisible(true);
  functionsetskinwrapperposition();
  scene_.unscheduleRandomExpressions();
  scene_.entertoolholdmode();
}

void SkinWrapper::dragskinwrapper() {
  skinwrappertool->setPosition(scene_.touchpoint);
  if (!reaches(skinwrappertool, kWrapperTarget)) return;
  functionskinwrapperaction();
  // The action itself does not end the hold mode; this caller does, as releaseskinwrapper does for
  // a tool let go too early.
  scene_.leavetoolholdmode();
}

void SkinWrapper::releaseskinwrapper() {
  skinwrapperoutline->setVisible(false);
  functionmove_skinwrappper_to_panel();
  scene_.scheduleRandomExpressions();
  scene_.leavetoolholdmode();
}

void SkinWrapper::functionsetskinwrapperposition() {
  takeFromPanel(skinwrapperbtn, skinwrappertool, skinwrappercaption);
  skinwrapperstate = 2;
}

void SkinWrapper::functionmove_skinwrappper_to_panel() {
  putBackInPanel(skinwrapperbtn, skinwrappertool, skinwrappercaption);
  skinwrapperstate = 1;
}

void SkinWrapper::functionskinwrapperaction() {
  // Leaving state 2 first makes later moves and the lift of this finger do nothing.
  skinwrapperstate = 3;
  settle(skinwrappertool, kWrapperSpot, skinwrapperoutline, skinwrappercaption);
  skinwrappertool->runAction(VynSequence::applySequence(squash(), unsquash(), nullptr));
  scene_.reorderChild(skinwrappertool, kWrapperAppliedZ);
  // This move is a separate action, so it runs alongside the squash above instead of after it.
  skinwrappertool->runAction(moveTo(kWrapperRest, kWrapperRestTime));
  scene_.topskin->runAction(VynFrameAnimation::applyFrame(kTopSkinFrameTime, topSkinFrames()));
  done();
  scene_.confusedExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kWrapperFace);
  restartrandomexpressions();
}

}  // namespace hello_world
