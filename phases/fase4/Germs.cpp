/*
 * Places the pulsing germs and removes those under a tap, counting them until the last one closes
 * the step. Each kill swaps the germ for a blast that is taken off once spent, and shows a happy
 * face for a while. The germs must be created before taps arrive, as the array is used unchecked.
 */
#include "phases/fase4/Germs.h"

#include <string>

#include "common/Layout.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "phases/ScenePictures.h"

namespace fase4 {

void Germs::createGerms() {
  for (int k = 1; k <= kGermCount; ++k) {
    // Pictures are numbered from 1 and the arrays from 0: g1.png goes with kGerms[0].
    const std::string picture = "g" + std::to_string(k) + ".png";
    VynImage* germ = scene_pictures::add(&scene_, picture.c_str(), kGerms[k - 1], kGermZ);
    // The pulse's first half lasts 5 / k whole seconds: 5, 2, 1, 1, 1.
    const float lowTime = static_cast<float>(5 / k);
    germ->runAction(VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
        VynScaleTo::applyScale(lowTime, layout::refScaleX(kGermPulse.x), layout::refScaleY(kGermPulse.y)),
        VynScaleTo::applyScale(kGermPulseBack, layout::refScaleX(1), layout::refScaleY(1)), nullptr)));
    scene_.addFollower(germ, kGerms[k - 1]);
    germs[k - 1] = germ;
  }
}

// A killed germ has scale 0; its empty box could still hold a tap on its very middle, so killed
// germs are skipped.
void Germs::tapgerms() {
  for (int i = 0; i < kGermCount; ++i) {
    if (germs[i]->scaleX() > 0 && hits(germs[i], scene_.touchpoint)) killgerm(i);
  }
  if (germcount != kGermCount) return;
  if (done_) done_();
  germscaption->runAction(VynFadeOut::applyFadeOut(kCaptionFade));
  // Moving the count past the total keeps a later tap from running the callback again: 5 becomes
  // 6, which fails the test above.
  germcount = kGermCount + 1;
}

void Germs::killgerm(int index) {
  const Vec2 finger = scene_.touchpoint;
  engine::ParticleSystem* blast = VynParticle::particleAdd(nullptr, "germblastparticals.plist", finger.x, finger.y);
  blast->setScaleX(layout::refScaleX(1));
  blast->setScaleY(layout::refScaleY(1));
  scene_.addChild(blast, 15);
  removeWhenSpent(blast, kBlastShows, kBlastLeaves, kBlastAway);
  // The pulse has to stop first, or its next scaling would make the germ grow back.
  germs[index]->stopAllActions();
  germs[index]->applyScale(0);
  ++germcount;
  scene_.unscheduleRandomExpressions();
  scene_.happyExpression();
  scene_.scheduleExpression(FaceExpression::Normal, kGermFace);
  scene_.resumeRandomExpressions();
  VynSound::playEffect("killing_germs.m4a");
}

}  // namespace fase4
