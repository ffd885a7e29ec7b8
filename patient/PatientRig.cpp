/*
 * Builds the patient's sprites from the layout tables, then shows, hides, animates and leans them
 * through the named pointers. buildOn() settles the patient, makes sure the rest positions are
 * filled and has createPart() store each sprite through slot(). A part that was not created keeps
 * a null pointer, so the switches test each one before use. Leaning works from restpos and not
 * from where a sprite currently stands, so whatever changes restpos, as functionopenmouth() can,
 * decides where the next lean puts the part.
 */
#include "patient/PatientRig.h"

#include "common/Layout.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"

using engine::Vec2;
using layout::refPoint;
using layout::refScale;

namespace {

Vec2 toWindow(Vec2 reference) { return refPoint(reference.x, reference.y); }

// The swing of the middle swelling: 0° → +10° → 0° → −10° → 0°, 3 s a step, pivoting on its top.
engine::Action* swellingSwing() {
  // The four relative turns add up to 0°, so the swing repeats every 12 s without drifting.
  return VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
      VynRotateBy::applyRotate(3.0f, 10), VynRotateBy::applyRotate(3.0f, -10), VynRotateBy::applyRotate(3.0f, -10),
      VynRotateBy::applyRotate(3.0f, 10), nullptr));
}

// The tongue's bob: a breath in and out while it rises and sinks, 3 s a cycle.
engine::Action* tongueBob(float smallScale) {
  // The steps run one after another: 0.5 + 1 + 0.5 + 1 s. The last move ends at (385, 350), the
  // spot functiontounganimation() starts from, so the loop closes without a jump.
  return VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
      VynScaleTo::applyScale(0.5f, refScale(smallScale)), VynMoveTo::applyMove(1.0f, layout::refX(385), layout::refY(355)),
      VynScaleTo::applyScale(0.5f, refScale(1)), VynMoveTo::applyMove(1.0f, layout::refX(385), layout::refY(350)),
      nullptr));
}

}  // namespace

VynImage*& PatientRig::slot(RigPart which) {
  // Indexed by RigPart, so the order here must match the enum exactly. A new part needs an entry
  // at the same place in both; a swapped pair would store sprites under each other's names.
  static VynImage* PatientRig::*const kMembers[kRigPartCount] = {
      &PatientRig::body,          &PatientRig::face,          &PatientRig::leftear,        &PatientRig::rightear,
      &PatientRig::lefteyewhite,  &PatientRig::righteyewhite, &PatientRig::lefteyebrow,    &PatientRig::righteyebrow,
      &PatientRig::lips,          &PatientRig::hair,          &PatientRig::lefteyeball,    &PatientRig::righteyeball,
      &PatientRig::nose,          &PatientRig::lefteyelid,    &PatientRig::righteyelid,    &PatientRig::topskin,
      &PatientRig::dent,          &PatientRig::mouthwater,    &PatientRig::tongue,         &PatientRig::tonguedirt,
      &PatientRig::dirt1,         &PatientRig::dirt2,         &PatientRig::dirt3,          &PatientRig::dirt4,
      &PatientRig::dirt5,         &PatientRig::dirt6,         &PatientRig::leftswelling,   &PatientRig::middleswelling,
      &PatientRig::rightswelling, &PatientRig::mouthinside,   &PatientRig::skinarea,       &PatientRig::dustbintop,
      &PatientRig::dustbinbottom, &PatientRig::injectmark,
  };
  return this->*kMembers[static_cast<int>(which)];
}

// slot() is not const because createPart() assigns through it; here the pointer is only read, so
// the cast changes nothing in the rig.
VynImage* PatientRig::part(RigPart which) const { return const_cast<PatientRig*>(this)->slot(which); }

// --- building -------------------------------------------------------------------------------------

void PatientRig::functionsetrestpos(int character) {
  // Replaces the whole table, including a nose rest that functionopenmouth() had changed.
  restpos.parts = rigRestPositions(layout_.kind, character);
  restFilled_ = true;
}

bool PatientRig::buildOn(engine::Node* layer, int character) {
  // character_ doubles as the built mark. A second build would overwrite the pointers while the
  // first sprites were still on the layer.
  if (character_ != 0) {
    engine::log("patient rig: already built for patient %d", character_);
    return false;
  }
  character_ = rigPatient(character);
  // Rest positions filled earlier by the scene are kept, with any change made to them since.
  if (!restFilled_) functionsetrestpos(character_);
  for (const RigPartLayout& piece : rigParts(layout_.kind, character_)) createPart(layer, piece);
  return true;
}

void PatientRig::createPart(engine::Node* layer, const RigPartLayout& piece) {
  VynImage* image = VynImage::imageAdd(layer, piece.picture.c_str(), layout::refX(piece.position.x),
                                       layout::refY(piece.position.y));
  // The slot stays null, so the rest of the rig treats the part as one the scene lacks.
  if (!image) return;
  // The middle swelling's anchor is (0.5, 1), the middle of its top edge, and its swing turns
  // about that point.
  image->setAnchorPoint(piece.anchor);
  image->setScale(refScale(piece.scale));
  layer->reorderChild(image, piece.z);
  slot(piece.part) = image;
  if (piece.part == RigPart::MiddleSwelling) image->runAction(swellingSwing());
}

// --- switches -------------------------------------------------------------------------------------

void PatientRig::functionopenmouth(bool shut) {
  for (VynImage* piece : {topskin, dent, tongue, leftswelling, middleswelling, rightswelling, mouthinside, skinarea}) {
    if (piece) piece->setVisible(!shut);
  }
  // The same value goes in whether the mouth opens or shuts: Fase4 shows the water both times, the
  // other scenes hide it both times.
  if (mouthwater) mouthwater->setVisible(layout_.mouthWaterShownWithMouth);
  const Vec2 noseAt = shut ? Vec2(384, 470) : layout_.openMouthNose[character_ == 4 ? 1 : 0];
  if (nose) nose->setPosition(toWindow(noseAt));
  // Without this, the next lean in HelloWorld would pull the nose of a shut mouth up to 555.
  if (layout_.noseRestFollowsMouth) restpos[RigPart::Nose].y = shut ? 470 : 555;
}

void PatientRig::functionhidedirt(bool hidden) {
  if (!layout_.hasDirtSwitch) {
    engine::log("%s has no dirt to hide or show", layout_.name);
    return;
  }
  struct Patch {
    VynImage* sprite;
    float fadeIn;
  };
  // The differing times stagger the patches: dirt2 is fully in after 0.5 s, dirt4 only after 3 s.
  const Patch patches[] = {{dirt1, 1.0f}, {dirt2, 0.5f}, {dirt3, 2.0f}, {dirt4, 3.0f},
                           {dirt5, 1.5f}, {dirt6, 2.5f}, {tonguedirt, 1.0f}};
  for (const Patch& patch : patches) {
    if (!patch.sprite) continue;
    patch.sprite->setVisible(!hidden);
    if (!hidden && layout_.dirtFadesIn) patch.sprite->runAction(VynFadeIn::applyFadeIn(patch.fadeIn));
  }
}

void PatientRig::functiontounganimation(bool run) {
  for (VynImage* piece : {tongue, tonguedirt}) {
    if (piece) piece->setPosition(refPoint(385, 350));
  }
  if (run) {
    if (tongue) tongue->runAction(tongueBob(0.99f));
    if (tonguedirt) tonguedirt->runAction(tongueBob(0.95f));
  } else {
    // This stops every action on the sprite, so on the tongue dirt it also ends a fade-in begun by
    // functionhidedirt(). The scale stays as the bob left it.
    if (tongue) tongue->stopAllActions();
    if (tonguedirt) tonguedirt->stopAllActions();
  }
}

void PatientRig::swellanimation() {
  if (!middleswelling) return;
  middleswelling->setPosition(refPoint(382, 480));
  // The swing uses relative turns, so it must start upright. Begun at 4°, it would run between 14°
  // and −6°.
  middleswelling->setRotation(0);
  middleswelling->runAction(swellingSwing());
}

// The middle swelling's swing and the tongue's bob end here too; swellanimation() and
// functiontounganimation(true) start them again.
void PatientRig::stopactions() {
  for (VynImage* piece : {nose, rightear, lefteyewhite, righteyewhite, lefteyeball, righteyeball, lefteyebrow,
                          righteyebrow, lips, face, hair, topskin, dent, mouthwater, tonguedirt, tongue,
                          middleswelling, mouthinside, skinarea, lefteyelid, righteyelid}) {
    if (piece) piece->stopAllActions();
  }
}

// --- leaning toward the finger --------------------------------------------------------------------

bool PatientRig::isFollower(RigPart which) const {
  switch (which) {
    case RigPart::Body:
    case RigPart::DustbinTop:
    case RigPart::DustbinBottom:
    case RigPart::InjectMark:
      return false;
    case RigPart::MouthWater:
    case RigPart::Lips:
      return layout_.waterAndLipsFollow;
    // A part added to RigPart follows the finger unless it is listed above.
    default:
      return true;
  }
}

void PatientRig::leanToward(Vec2 point) {
  for (int i = 0; i < kRigPartCount; ++i) {
    const auto which = static_cast<RigPart>(i);
    VynImage* sprite = part(which);
    if (!sprite || !isFollower(which)) continue;
    const float k = which == RigPart::LeftEyeball || which == RigPart::RightEyeball ? 0.07f : 0.03f;
    const Vec2 at = toWindow(restpos[which]);
    // Moves a fixed share of the way from rest to finger, so repeated calls do not add up. With
    // rest at x 200 and the finger at 300, an eyeball goes to 207 and another part to 203.
    sprite->setPosition(at + (point - at) * k);
  }
  for (const RestPositions::Extra& extra : restpos.extra) {
    const Vec2 at = toWindow(extra.rest);
    extra.node->setPosition(at + (point - at) * 0.03f);
  }
}

void PatientRig::leanBack() {
  for (int i = 0; i < kRigPartCount; ++i) {
    const auto which = static_cast<RigPart>(i);
    VynImage* sprite = part(which);
    // Uses the same follower test as leanToward(), so parts that do not lean are left where they
    // are.
    if (sprite && isFollower(which)) sprite->setPosition(toWindow(restpos[which]));
  }
  for (const RestPositions::Extra& extra : restpos.extra) extra.node->setPosition(toWindow(extra.rest));
}

void PatientRig::addFollower(engine::Node* node, Vec2 rest) {
  if (!node) {
    engine::log("patient rig: no node to add to the face follow");
    return;
  }
  // Duplicates are not filtered: a node added twice is placed twice per call, and the later rest
  // wins.
  restpos.extra.push_back({node, rest});
}
