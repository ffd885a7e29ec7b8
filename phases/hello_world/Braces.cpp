/*
 * Takes the braces from the panel to the tooth, with the one button serving as both panel picture
 * and dragged tool. Touches act by bracesstate: a pick starts the drag, and each move tests the
 * target until the braces fit or the finger lifts. Both ends restart the random faces and leave
 * tool-hold mode, but a fit goes on to the scene's next step.
 */
#include "phases/hello_world/Braces.h"

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"

namespace hello_world {

using scene_pictures::moveTo;

void Braces::onTouchBegan() {
  if (bracesstate == 1 && hit(bracesbtn)) pickbraces();
}

void Braces::onTouchMoved(const engine::TouchSet&) {
  if (bracesstate == 2) dragbraces();
}

void Braces::onTouchEnded() {
  if (bracesstate == 2) releasebraces();
}

void Braces::arriveInPanel() {
  arrive(bracesbtn, kSlot);
  // The state changes as the slide starts, so the button can be picked before it reaches the slot.
  bracesstate = 1;
}

void Braces::pickbraces() {
  pickpreamble(bracesbtn);
  bracesstate = 2;
  showCaption(bracescaption);
  scene_.unscheduleRandomExpressions();
  scene_.entertoolholdmode();
}

void Braces::dragbraces() {
  bracesbtn->setPosition(scene_.touchpoint);
  if (reaches(bracesbtn, kBracesTarget)) fitbraces();
}

void Braces::fitbraces() {
  // The button shrinks on the tooth, vanishes, and waits off the page at full size.
  bracesbtn->runAction(VynSequence::applySequence(
      VynScaleTo::applyScale(kBracesShrinkTime, layout::refScale(kBracesShrink)), VynHide::create(),
      moveTo(kToolGone, kBracesAwayTime), VynScaleTo::applyScale(kBracesRegrowTime, layout::refScale(1)), nullptr));
  // The sequence has no move before the hide, so the shrinking is seen at this spot.
  placeAt(bracesbtn, kBracesFitted);
  hideCaption(bracescaption);
  // With state 3 set, lifting the finger does not run releasebraces and bring the button back.
  bracesstate = 3;
  bracesfront->setVisible(true);
  bracesback->setVisible(true);
  scene_.sadExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kBracesFace);
  scene_.functioncreateparticals();
  done();
  restartrandomexpressions();
  scene_.leavetoolholdmode();
}

void Braces::releasebraces() {
  bracesstate = 1;
  placeAt(bracesbtn, kSlot);
  bracesbtn->runAction(VynScaleTo::applyScale(kBracesBackTime, layout::refScale(1)));
  hideCaption(bracescaption);
  scene_.scheduleRandomExpressions();
  scene_.leavetoolholdmode();
}

void Braces::takeAway() {
  placeAt(bracesback, kCloseUpGone);
  placeAt(bracesfront, kCloseUpGone);
}

}  // namespace hello_world
