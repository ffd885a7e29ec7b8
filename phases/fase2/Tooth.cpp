/*
 * Builds the close-up tooth with its two bar overlays and lowers both from one blood level. The
 * overlay pointers are null until createOverlays has run, so it must come before a drain step or
 * the whole filling.
 */
#include "phases/fase2/Tooth.h"

#include "common/Layout.h"
#include "kit/VynImage.h"
#include "phases/ScenePictures.h"

namespace fase2 {

namespace {

engine::ProgressTimer* addOverlay(engine::Node* layer, const char* picture, int z) {
  engine::ProgressTimer* overlay = engine::ProgressTimer::create(VynImage::imageAdd(picture));
  overlay->setType(engine::ProgressTimer::Type::Bar);
  overlay->setMidpoint(kOverlayMidpoint);
  overlay->setBarChangeRate(kOverlayChangeRate);
  overlay->setPercentage(kFullOverlay);
  overlay->setScale(layout::refScale(1));
  overlay->setPosition(layout::refPoint(kTooth.x, kTooth.y));
  layer->addChild(overlay, z);
  return overlay;
}

}  // namespace

void Tooth::createTooth(engine::Node* layer) { dentbg = scene_pictures::add(layer, "Dentbg.png", kTooth, 1); }

void Tooth::createOverlays(engine::Node* layer) {
  // The blood lies one z above the old filling.
  bloodoverlay = addOverlay(layer, "remove_bloodbg.png", 2);
  creamoverlay = addOverlay(layer, "remove_with_creambg.png", 1);
}

// The level is shown before it drops, so the last strip drawn is above 0 but no taller than
// kBloodStep.
bool Tooth::drainStep() {
  if (!(bloodlevel > 0)) return false;
  bloodoverlay->setPercentage(bloodlevel);
  creamoverlay->setPercentage(bloodlevel);
  bloodlevel -= kBloodStep;
  return true;
}

void Tooth::showFillingWhole() { creamoverlay->setPercentage(kFullOverlay); }

}  // namespace fase2
