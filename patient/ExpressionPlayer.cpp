/*
 * Rearranges the parts of a patient's face into one of twelve expressions by starting short
 * actions on the rig's sprites. Each expression sets normalface first, then moves ears, eyes,
 * brows and nose, and switches the lid and brow pictures. Positions stay in reference units until
 * the small helpers at the top convert them, and those helpers skip null sprites, so a rig may
 * lack a part. Targets come from the pose tables here, from the rig's recorded rest positions, or
 * from points written out per patient. The methods return at once while the actions play on.
 */
#include "patient/ExpressionPlayer.h"

#include <cstdio>

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "kit/VynActions.h"
#include "kit/VynArray.h"
#include "kit/VynFrameAnimation.h"
#include "kit/VynImage.h"
#include "kit/VynString.h"
#include "patient/PatientRig.h"

using engine::Vec2;

namespace {

// The normal pose of each patient, reference units.
struct Pose {
  // The tables below are filled by position, so a change in the order of these fields must be
  // repeated in both of them.
  Vec2 leftear, rightear, lefteyeball, righteyeball, lefteyelid, righteyelid;
  Vec2 lefteyewhite, righteyewhite, lefteyebrow, righteyebrow, nose;
};
const Pose kBoyPose = {{120, 475}, {645, 475}, {241, 603}, {535, 605}, {240, 585}, {531, 583},
                       {240, 600}, {530, 600}, {255, 700}, {510, 700}, {384, 555}};
// The left ear's {0, 0} has no effect only while patient 4's rig has a null leftear, which
// easedMoveTo skips.
const Pose kGirlPose = {{0, 0},     {640, 475}, {228, 608}, {530, 605}, {210, 602}, {532, 602},
                        {220, 602}, {525, 602}, {225, 700}, {510, 700}, {384, 555}};

// Offsets are in reference units as well, so they have to be added before this conversion, not
// after it.
Vec2 window(Vec2 reference) { return layout::refPoint(reference.x, reference.y); }

// Takes effect at once, without an action; expressions use it where a part should jump to its spot
// rather than travel.
void place(VynImage* sprite, Vec2 at) {
  if (sprite) sprite->setPosition(window(at));
}

void moveTo(VynImage* sprite, float duration, Vec2 to) {
  if (sprite) sprite->runAction(VynMoveTo::applyMove(duration, window(to).x, window(to).y));
}

void easedMoveTo(VynImage* sprite, float duration, Vec2 to) {
  // The back easing swings a little past both ends of the path, which gives the ears their springy
  // start and stop.
  if (sprite) sprite->runAction(VynEaseBackInOut::applyAction(VynMoveTo::applyMove(duration, window(to).x, window(to).y)));
}

// `height` is in window points.
void jumpTo(VynImage* sprite, float duration, Vec2 to, float height, int jumps) {
  if (sprite) sprite->runAction(VynJumpTo::applyJump(duration, window(to).x, window(to).y, height, jumps));
}

void scaleTo(VynImage* sprite, float duration, float factor) {
  // A factor of 1 means the part's normal size in the reference layout, not a raw sprite scale of
  // 1, so callers never pass a converted value.
  if (sprite) sprite->runAction(VynScaleTo::applyScale(duration, layout::refScale(factor)));
}

void scaleNow(VynImage* sprite, float factor) {
  if (sprite) sprite->setScale(layout::refScale(factor));
}

void axisScaleNow(VynImage* sprite, float a, float b) {
  if (!sprite) return;
  // Each axis has its own conversion here, while scaleNow applies one converted factor to both.
  sprite->setScaleX(layout::refScaleX(a));
  sprite->setScaleY(layout::refScaleY(b));
}

}  // namespace

// The position recorded in the rig, as opposed to normalPose, which reads the fixed tables. The
// glances and the blink start from this one.
Vec2 ExpressionPlayer::rest(RigPart which) const { return rig_.restpos[which]; }

// Patient 4 takes the girl's point and every other number the boy's; normalPose splits the
// patients the same way.
Vec2 ExpressionPlayer::byPatient(Vec2 boy, Vec2 girl) const { return rig_.patient() == 4 ? girl : boy; }

Vec2 ExpressionPlayer::normalPose(RigPart which) const {
  const Pose& pose = rig_.patient() == 4 ? kGirlPose : kBoyPose;
  switch (which) {
    case RigPart::LeftEar: return pose.leftear;
    case RigPart::RightEar: return pose.rightear;
    case RigPart::LeftEyeball: return pose.lefteyeball;
    case RigPart::RightEyeball: return pose.righteyeball;
    case RigPart::LeftEyelid: return pose.lefteyelid;
    case RigPart::RightEyelid: return pose.righteyelid;
    case RigPart::LeftEyeWhite: return pose.lefteyewhite;
    case RigPart::RightEyeWhite: return pose.righteyewhite;
    case RigPart::LeftEyebrow: return pose.lefteyebrow;
    case RigPart::RightEyebrow: return pose.righteyebrow;
    case RigPart::Nose: return pose.nose;
    // Parts without a table entry use the position recorded in the rig.
    default: return rest(which);
  }
}

// --- shared steps -----------------------------------------------------------------------------------

// Both ears for the boy, the right one for the girl (she has no separate left ear).
void ExpressionPlayer::easeEarsToPose(float duration, Vec2 offset) {
  // The offset shifts both ears alike: Vec2(0, -10) brings the boy's left ear from y 475 to 465.
  easedMoveTo(rig_.leftear, duration, normalPose(RigPart::LeftEar) + offset);
  easedMoveTo(rig_.rightear, duration, normalPose(RigPart::RightEar) + offset);
}

void ExpressionPlayer::easeEarsToRest(float duration, bool rightOnly) {
  // With rightOnly set, the left ear keeps whatever place or movement the expression before gave
  // it.
  if (!rightOnly) easedMoveTo(rig_.leftear, duration, rest(RigPart::LeftEar));
  easedMoveTo(rig_.rightear, duration, rest(RigPart::RightEar));
}

void ExpressionPlayer::placeLidsAndWhites(Vec2 offset) {
  // These four move together and at once, so a lid never trails behind the white it covers. With
  // the offset (0, 5) the boy's left lid goes from y 585 to 590 and its white from 600 to 605.
  for (RigPart which : {RigPart::LeftEyelid, RigPart::RightEyelid, RigPart::LeftEyeWhite, RigPart::RightEyeWhite}) {
    place(rig_.part(which), normalPose(which) + offset);
  }
}

void ExpressionPlayer::placeLidsAtRest() {
  // Moves the lids only; the eye whites stay where the last expression put them.
  place(rig_.lefteyelid, rest(RigPart::LeftEyelid));
  place(rig_.righteyelid, rest(RigPart::RightEyelid));
}

void ExpressionPlayer::runEyelid(VynImage* lid, char side, float delay, std::initializer_list<int> frames) {
  if (!lid) return;
  VynArray* names = VynArray::create();
  for (int frame : frames) {
    // Patient 4 with frame 13 and side 'L' gives Char4_EyeClose13_L.png. The names are added in
    // list order, so a number written twice shows its picture for two steps in a row.
    names->setObject(VynString::stringWithFormat("Char%d_EyeClose%d_%c.png", rig_.patient(), frame, side));
  }
  lid->runAction(VynFrameAnimation::applyFrame(delay, names));
}

void ExpressionPlayer::runEyelids(float delay, std::initializer_list<int> frames) {
  // For faces where both lids play the same frames; those with differing lids call runEyelid once
  // per side.
  runEyelid(rig_.lefteyelid, 'L', delay, frames);
  runEyelid(rig_.righteyelid, 'R', delay, frames);
}

void ExpressionPlayer::showEyebrows(int left, int right) {
  // Even two integers of 11 characters each make a name of 40, so 48 leaves room for the
  // terminator and nothing is cut off.
  char name[48];
  if (rig_.lefteyebrow) {
    std::snprintf(name, sizeof name, "Char%d_Eyebrow%d_L.png", rig_.patient(), left);
    rig_.lefteyebrow->imageChange(name);
  }
  if (rig_.righteyebrow) {
    std::snprintf(name, sizeof name, "Char%d_Eyebrow%d_R.png", rig_.patient(), right);
    rig_.righteyebrow->imageChange(name);
  }
}

// Ears down, eyes narrowed: the start of the wincing faces (eye closes, weird, hit-like).
void ExpressionPlayer::wince() {
  // Brows, lid frames and the size of the whites are left to the caller, since the three faces
  // that start here differ in just those.
  easeEarsToPose(0.2f, Vec2(0, -10));
  placeLidsAndWhites(Vec2(0, 0));
  // These targets are not the table's pose: the boy's right eyeball, for one, goes to {538, 610}
  // instead of {535, 605}.
  moveTo(rig_.lefteyeball, 0.2f, byPatient({241, 603}, {228, 608}));
  moveTo(rig_.righteyeball, 0.2f, byPatient({538, 610}, {530, 608}));
  moveTo(rig_.nose, 0.1f, {384, 545});
  axisScaleNow(rig_.lefteyeball, 1, 1);
  axisScaleNow(rig_.righteyeball, 1, 1);
}

// --- the expressions --------------------------------------------------------------------------------

void ExpressionPlayer::normalExpression() {
  // The flag goes up right away, although the eyeballs are still on their way for 0.2 seconds.
  // FaceScene lets the face lean only while it is 1.
  normalface = 1;
  runEyelids(0.05f, {2, 3, 4});
  easeEarsToPose(0.1f, Vec2(0, 0));
  // The eyeballs travel back, because glances and wandering eyes may have left them well away from
  // the pose.
  moveTo(rig_.lefteyeball, 0.2f, normalPose(RigPart::LeftEyeball));
  moveTo(rig_.righteyeball, 0.2f, normalPose(RigPart::RightEyeball));
  placeLidsAndWhites(Vec2(0, 0));
  jumpTo(rig_.lefteyebrow, 0.1f, normalPose(RigPart::LeftEyebrow), 10, 1);
  jumpTo(rig_.righteyebrow, 0.1f, normalPose(RigPart::RightEyebrow), 10, 1);
  // Undoes the half-size whites that the hit, eye-closing and weird faces leave behind.
  scaleTo(rig_.lefteyewhite, 0.1f, 1);
  scaleTo(rig_.righteyewhite, 0.1f, 1);
  scaleNow(rig_.lefteyeball, 1);
  scaleNow(rig_.righteyeball, 1);
  showEyebrows(6, 6);
  moveTo(rig_.nose, 0.1f, {384, 555});
}

void ExpressionPlayer::happyExpression() {
  normalface = 0;
  // Ears, lids and whites all rise by 5, and the nose goes to 560, 5 above its normal 555, so the
  // whole face lifts together.
  easeEarsToPose(0.2f, Vec2(0, 5));
  placeLidsAndWhites(Vec2(0, 5));
  place(rig_.lefteyeball, byPatient({241, 608}, {228, 613}));
  place(rig_.righteyeball, byPatient({538, 615}, {530, 613}));
  jumpTo(rig_.lefteyebrow, 0.05f, normalPose(RigPart::LeftEyebrow), 5, 1);
  // The right brow goes higher than the left: from 700 to 725 for the boy and to 715 for the girl,
  // while the left one hops and lands on its normal place.
  jumpTo(rig_.righteyebrow, 0.05f, byPatient({510, 725}, {510, 715}), 5, 1);
  place(rig_.nose, {384, 560});
  // The frames count down here; sadExpression starts with the same numbers counting up.
  runEyelids(0.01f, {5, 4, 3, 2, 1});
  scaleNow(rig_.lefteyeball, 1);
  scaleNow(rig_.righteyeball, 1);
  showEyebrows(5, 5);
}

void ExpressionPlayer::sadExpression() {
  normalface = 0;
  easeEarsToPose(0.2f, Vec2(0, -5));
  placeLidsAndWhites(Vec2(0, 0));
  // Ends moves still running on the eyeballs, such as the one-second wander of the confused face,
  // which would otherwise compete with the two moves started below.
  for (VynImage* eyeball : {rig_.lefteyeball, rig_.righteyeball}) {
    if (eyeball) eyeball->stopAllActions();
  }
  moveTo(rig_.lefteyeball, 0.1f, byPatient({241, 593}, {228, 598}));
  moveTo(rig_.righteyeball, 0.1f, byPatient({538, 600}, {530, 598}));
  jumpTo(rig_.lefteyebrow, 0.3f, normalPose(RigPart::LeftEyebrow), 2, 2);
  moveTo(rig_.nose, 0.1f, {384, 555});
  runEyelids(0.01f, {1, 2, 3, 4, 5, 6});
  scaleNow(rig_.lefteyeball, 1);
  scaleNow(rig_.righteyeball, 1);
  showEyebrows(5, 5);
}

void ExpressionPlayer::tiredExpression() {
  normalface = 0;
  easeEarsToPose(0.2f, Vec2(0, -5));
  placeLidsAndWhites(Vec2(0, 0));
  place(rig_.lefteyeball, byPatient({241, 598}, {228, 603}));
  place(rig_.righteyeball, byPatient({538, 605}, {530, 601}));
  jumpTo(rig_.lefteyebrow, 0.3f, byPatient({255, 695}, {225, 695}), 5, 2);
  jumpTo(rig_.righteyebrow, 0.3f, {510, 695}, 5, 2);
  place(rig_.nose, {384, 555});
  // Runs up to frame 10 and back down to 5, with 10 listed twice so that the turning point lasts
  // two steps.
  runEyelids(0.03f, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5});
  scaleNow(rig_.lefteyeball, 1);
  scaleNow(rig_.righteyeball, 1);
  showEyebrows(6, 6);
}

void ExpressionPlayer::hitExpression() {
  normalface = 0;
  easeEarsToPose(0.1f, Vec2(0, -10));
  placeLidsAndWhites(Vec2(0, 0));
  // The eyeballs are set at once, where wince takes 0.2 seconds to reach the same points.
  place(rig_.lefteyeball, byPatient({241, 603}, {228, 608}));
  place(rig_.righteyeball, byPatient({538, 610}, {530, 608}));
  jumpTo(rig_.lefteyebrow, 0.1f, byPatient({260, 693}, {230, 693}), 10, 1);
  jumpTo(rig_.righteyebrow, 0.1f, {500, 695}, 10, 1);
  moveTo(rig_.nose, 0.1f, {384, 545});
  // Both whites shrink to half size and stay so until an expression that scales them again.
  scaleTo(rig_.lefteyewhite, 0.1f, 0.5f);
  scaleTo(rig_.righteyewhite, 0.1f, 0.5f);
  runEyelids(0.01f, {13, 14, 15});
  scaleNow(rig_.lefteyeball, 1);
  scaleNow(rig_.righteyeball, 1);
  showEyebrows(3, 3);
}

void ExpressionPlayer::leftEyeCloseExpression() {
  normalface = 0;
  // Must come before nothing in particular, but it covers ears, eyeballs and nose; the steps after
  // it add what makes the left side differ from the right.
  wince();
  jumpTo(rig_.lefteyebrow, 0.1f, byPatient({260, 695}, {230, 695}), 10, 1);
  jumpTo(rig_.righteyebrow, 0.1f, {505, 695}, 10, 1);
  scaleTo(rig_.lefteyewhite, 0.1f, 0.5f);
  scaleTo(rig_.righteyewhite, 0.1f, 1);
  // The two lids play different lists, so each is started by itself. The brow pictures and the
  // sizes of the whites are split by side in the same way.
  runEyelid(rig_.lefteyelid, 'L', 0.01f, {5, 4, 3, 2, 1});
  runEyelid(rig_.righteyelid, 'R', 0.01f, {13, 14, 15});
  showEyebrows(5, 3);
}

void ExpressionPlayer::rightEyeCloseExpression() {
  normalface = 0;
  wince();
  jumpTo(rig_.lefteyebrow, 0.1f, byPatient({260, 705}, {230, 705}), 10, 1);
  jumpTo(rig_.righteyebrow, 0.1f, {515, 705}, 10, 1);
  // Mirrors leftEyeCloseExpression: the half-size white, the frames 5 to 1 and brow picture 5 are
  // now on the right side, though the brows land 10 higher, at 705.
  scaleTo(rig_.righteyewhite, 0.1f, 0.5f);
  scaleTo(rig_.lefteyewhite, 0.1f, 1);
  runEyelid(rig_.lefteyelid, 'L', 0.01f, {13, 14, 15});
  runEyelid(rig_.righteyelid, 'R', 0.01f, {5, 4, 3, 2, 1});
  showEyebrows(3, 5);
}

void ExpressionPlayer::weiredExpression() {
  normalface = 0;
  wince();
  jumpTo(rig_.lefteyebrow, 0.1f, byPatient({260, 705}, {230, 705}), 10, 1);
  jumpTo(rig_.righteyebrow, 0.1f, {515, 705}, 10, 1);
  // Both sides are treated alike, with the lid frames and brow pictures of hitExpression; the
  // brows land higher than there, at 705.
  scaleTo(rig_.lefteyewhite, 0.1f, 0.5f);
  scaleTo(rig_.righteyewhite, 0.1f, 0.5f);
  runEyelids(0.01f, {13, 14, 15});
  showEyebrows(3, 3);
}

void ExpressionPlayer::confusedExpression() {
  normalface = 0;
  easeEarsToPose(0.1f, Vec2(0, 0));
  placeLidsAndWhites(Vec2(0, 0));
  // The eyes wander for a second.
  struct Wander {
    // One eyeball with its path for either patient, in reference units; a null eyeball is skipped
    // in the loop below.
    VynImage* eyeball;
    Vec2 boy[5];
    Vec2 girl[5];
  };
  const Wander wanders[] = {
      {rig_.lefteyeball,
       {{228, 588}, {224, 587}, {228, 585}, {257, 587}, {224, 602}},
       {{215, 593}, {211, 592}, {215, 590}, {244, 592}, {211, 607}}},
      {rig_.righteyeball,
       {{527, 592}, {521, 594}, {525, 592}, {554, 594}, {521, 609}},
       {{519, 590}, {513, 592}, {517, 590}, {546, 592}, {513, 607}}},
  };
  for (const Wander& wander : wanders) {
    if (!wander.eyeball) continue;
    const Vec2* points = rig_.patient() == 4 ? wander.girl : wander.boy;
    VynArray* moves = VynArray::create();
    // The five moves of 0.2 seconds run one after the other, 1 second in all. The eyeball then
    // stays at the fifth point, which is not its normal pose, until another expression moves it.
    for (int i = 0; i < 5; ++i) moves->setObject(VynMoveTo::applyMove(0.2f, window(points[i]).x, window(points[i]).y));
    wander.eyeball->runAction(VynSequence::applyWithArray(moves));
  }
  jumpTo(rig_.lefteyebrow, 0.1f, normalPose(RigPart::LeftEyebrow), 10, 1);
  jumpTo(rig_.righteyebrow, 0.1f, normalPose(RigPart::RightEyebrow), 10, 1);
  moveTo(rig_.nose, 0.1f, {384, 555});
  for (VynImage* white : {rig_.lefteyewhite, rig_.righteyewhite}) {
    scaleNow(white, 1);
    scaleTo(white, 0.1f, 1);
  }
  // A list of one frame: the lids switch to picture 16 and play nothing further.
  runEyelids(0.01f, {16});
  axisScaleNow(rig_.lefteyeball, 1, 1);
  axisScaleNow(rig_.righteyeball, 1, 1);
  showEyebrows(5, 1);
}

void ExpressionPlayer::blinkingEyeExpression() {
  normalface = 0;
  // Goes by the rig's rest positions throughout, not by the pose tables.
  easeEarsToRest(0.1f, false);
  moveTo(rig_.nose, 0.1f, {384, 555});
  scaleTo(rig_.lefteyewhite, 0.1f, 1);
  scaleTo(rig_.righteyewhite, 0.1f, 1);
  placeLidsAtRest();
  // The frame list of tiredExpression played twice over, 22 steps in all, for two blinks.
  runEyelids(0.03f, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5});
  for (RigPart which : {RigPart::LeftEyeball, RigPart::RightEyeball}) {
    axisScaleNow(rig_.part(which), 1, 1);
    moveTo(rig_.part(which), 0.2f, rest(which));
  }
  showEyebrows(5, 5);
  jumpTo(rig_.lefteyebrow, 0.1f, rest(RigPart::LeftEyebrow), 10, 1);
  jumpTo(rig_.righteyebrow, 0.1f, rest(RigPart::RightEyebrow), 10, 1);
}

void ExpressionPlayer::leftEyeExpression() {
  normalface = 0;
  easeEarsToRest(0.1f, false);
  place(rig_.nose, {384, 555});
  placeLidsAtRest();
  // The remainder is 0 to 2, so the draw is 1 to 3: a random value of 7 leaves 1 and picks glance
  // 2.
  leftglance = static_cast<int>(engine::random() % 3 + 1);
  const Vec2 leftBall = rest(RigPart::LeftEyeball);
  const Vec2 rightBall = rest(RigPart::RightEyeball);
  const Vec2 leftBrow = rest(RigPart::LeftEyebrow);
  const Vec2 rightBrow = rest(RigPart::RightEyebrow);
  showEyebrows(5, 5);
  if (leftglance == 1) {
    runEyelids(0.05f, {10, 9, 8});
    // Slightly narrower and taller eyeballs for the sideways look; the other two glances set them
    // back to plain size.
    axisScaleNow(rig_.lefteyeball, 0.9f, 1.05f);
    axisScaleNow(rig_.righteyeball, 0.9f, 1.05f);
    // The offsets start from the rest position, not from the current one, so repeated glances do
    // not push the eyeballs further and further out.
    moveTo(rig_.lefteyeball, 0.1f, leftBall + Vec2(-10, 0));
    moveTo(rig_.righteyeball, 0.1f, rightBall + Vec2(-12, 0));
    jumpTo(rig_.lefteyebrow, 0.3f, leftBrow, 2, 2);
    jumpTo(rig_.righteyebrow, 0.3f, rightBrow, 2, 2);
  } else if (leftglance == 2) {
    runEyelids(0.05f, {10, 9, 8, 7, 6, 5});
    scaleNow(rig_.lefteyeball, 1);
    scaleNow(rig_.righteyeball, 1);
    // Up and to the left, with the left brow rising by 10 and the right one sinking by 10.
    moveTo(rig_.lefteyeball, 0.1f, leftBall + Vec2(-7, 7));
    moveTo(rig_.righteyeball, 0.1f, rightBall + Vec2(-7, 7));
    jumpTo(rig_.lefteyebrow, 0.1f, leftBrow + Vec2(0, 10), 2, 2);
    jumpTo(rig_.righteyebrow, 0.1f, rightBrow + Vec2(0, -10), 2, 2);
  } else {
    // Down and to the left. The right lid stops at frame 3 while the left one runs on to 1, so
    // they end on different pictures.
    runEyelid(rig_.lefteyelid, 'L', 0.05f, {5, 4, 3, 2, 1});
    runEyelid(rig_.righteyelid, 'R', 0.05f, {5, 4, 3});
    scaleNow(rig_.lefteyeball, 1);
    scaleNow(rig_.righteyeball, 1);
    moveTo(rig_.lefteyeball, 0.1f, leftBall + Vec2(-7, -10));
    moveTo(rig_.righteyeball, 0.1f, rightBall + Vec2(-7, -10));
    jumpTo(rig_.lefteyebrow, 0.1f, leftBrow + Vec2(0, 5), 2, 2);
    jumpTo(rig_.righteyebrow, 0.1f, rightBrow + Vec2(0, -5), 2, 2);
  }
}

void ExpressionPlayer::rightEyeExpression() {
  normalface = 0;
  // Unlike the look to the left, this one leaves the left ear alone.
  easeEarsToRest(0.1f, true);
  place(rig_.nose, {384, 555});
  placeLidsAtRest();
  rightglance = static_cast<int>(engine::random() % 3 + 1);
  const Vec2 leftBall = rest(RigPart::LeftEyeball);
  const Vec2 rightBall = rest(RigPart::RightEyeball);
  const Vec2 leftBrow = rest(RigPart::LeftEyebrow);
  const Vec2 rightBrow = rest(RigPart::RightEyebrow);
  // Set ahead of the branches, so all three glances to the right share the narrowed eyeballs.
  axisScaleNow(rig_.lefteyeball, 0.9f, 1.05f);
  axisScaleNow(rig_.righteyeball, 0.9f, 1.05f);
  showEyebrows(5, 5);
  if (rightglance == 1) {
    runEyelids(0.05f, {10, 9, 8});
    moveTo(rig_.lefteyeball, 0.1f, leftBall + Vec2(12, 0));
    moveTo(rig_.righteyeball, 0.1f, rightBall + Vec2(12, 0));
    // The brows move towards each other by 5 and down by 5.
    jumpTo(rig_.lefteyebrow, 0.3f, leftBrow + Vec2(5, -5), 2, 2);
    jumpTo(rig_.righteyebrow, 0.3f, rightBrow + Vec2(-5, -5), 2, 2);
  } else if (rightglance == 2) {
    runEyelids(0.05f, {10, 9, 8, 7, 6, 5});
    // To the right and 7 down, while the left brow sinks by 5 and the right one rises by 5.
    moveTo(rig_.lefteyeball, 0.1f, leftBall + Vec2(12, -7));
    moveTo(rig_.righteyeball, 0.1f, rightBall + Vec2(12, -7));
    jumpTo(rig_.lefteyebrow, 0.3f, leftBrow + Vec2(0, -5), 2, 2);
    jumpTo(rig_.righteyebrow, 0.3f, rightBrow + Vec2(0, 5), 2, 2);
  } else {
    runEyelids(0.05f, {5, 4, 3, 2, 1});
    moveTo(rig_.lefteyeball, 0.1f, leftBall + Vec2(12, 0));
    moveTo(rig_.righteyeball, 0.1f, rightBall + Vec2(12, 0));
    // Fixed targets for both patients.
    jumpTo(rig_.lefteyebrow, 0.1f, {255, 695}, 2, 2);
    jumpTo(rig_.righteyebrow, 0.1f, {530, 705}, 2, 2);
  }
}

void ExpressionPlayer::playExpression(FaceExpression expression) {
  // Every case returns, so the log line below is reached only by a value outside the enumerators.
  // A new expression needs its case here and also one in FaceScene::timerFor.
  switch (expression) {
    case FaceExpression::Normal: normalExpression(); return;
    case FaceExpression::Happy: happyExpression(); return;
    case FaceExpression::Sad: sadExpression(); return;
    case FaceExpression::Tired: tiredExpression(); return;
    case FaceExpression::Hit: hitExpression(); return;
    case FaceExpression::LeftEye: leftEyeExpression(); return;
    case FaceExpression::RightEye: rightEyeExpression(); return;
    case FaceExpression::BlinkingEye: blinkingEyeExpression(); return;
    case FaceExpression::Confused: confusedExpression(); return;
    case FaceExpression::LeftEyeClose: leftEyeCloseExpression(); return;
    case FaceExpression::RightEyeClose: rightEyeCloseExpression(); return;
    case FaceExpression::Weired: weiredExpression(); return;
  }
  engine::log("no face expression %d", static_cast<int>(expression));
}
