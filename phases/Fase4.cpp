#include "phases/Fase4.h"

#include <string>

#include "common/GameGlobals.h"
#include "common/Layout.h"
#include "engine/base/Random.h"
#include "kit/VynActions.h"
#include "kit/VynImage.h"
#include "kit/VynParticle.h"
#include "kit/VynSound.h"
#include "phases/PhaseSceneTable.h"
#include "phases/ScenePictures.h"

using engine::Vec2;
using namespace fase4;

namespace {

enum class StartAs { Shown, Hidden };

// One of the tool pictures as the scene makes it (the shower's and the water remover's come from
// WaterTools), at scale s and centred.
struct ToolPicture {
  VynImage* Fase4::*member;
  const char* picture;
  Vec2 position;
  int z;
  StartAs start;
};

// In the order the scene makes them after the germs; the shower and the water remover come
// between the tooth brush's pictures and the freshener's.
const ToolPicture kCleaningTools[] = {
    {&Fase4::germscaption, "Germs-Remove.png", kCaption, 16, StartAs::Shown},
    {&Fase4::tonguecleanerbtn, "Tongue_Cleaner_btn.png", kButtonWaiting, 30, StartAs::Shown},
    {&Fase4::tonguecleanertool, "Tongue_Cleaner.png", kToolWaiting, 30, StartAs::Shown},
    {&Fase4::toothbrushbtn, "Toth_Brush_btn.png", kButtonWaiting, 30, StartAs::Shown},
    {&Fase4::toothbrushtool, "Tooth_Brush.png", kToolWaiting, 30, StartAs::Shown},
    {&Fase4::toothbrushcaption, "Tooth-Brush.png", kCaption, 16, StartAs::Hidden},
    {&Fase4::tonguecleanercaption, "Tongue-Cleaner.png", kTongueCaption, 16, StartAs::Hidden},
};
const ToolPicture kFreshenerPictures[] = {
    {&Fase4::freshenerbtn, "Mouth_Freshner_btn.png", kFreshenerWaiting, 30, StartAs::Shown},
    {&Fase4::freshenertool, "Mouth_Freashner.png", kFreshenerToolWaiting, 30, StartAs::Shown},
    {&Fase4::freshenercaption, "Mouth-Freshner.png", kCaption, 16, StartAs::Hidden},
};

}  // namespace

float Fase4::unitClosed() { return static_cast<float>(engine::random() / 4294967295.0); }
float Fase4::unitOpen() { return static_cast<float>(engine::random() / 4294967296.0); }

Fase4::Fase4()
    : Frame(phase_frames::fase4(), FaceSceneKind::Fase4), water(*this, toolsoundon, water_tools::fase4()) {}

engine::Scene* Fase4::scene() { return engine::Scene::createWithLayer<Fase4>(); }

Fase4* Fase4::create() { return engine::createAutoreleased<Fase4>(); }

bool Fase4::init() {
  if (!FaceScene::init()) return false;
  setKeypadEnabled(true);
  functionsetrestpos(char_selected);
  normalface = 1;
  setTouchEnabled(true);
  functioncreatebackground();
  functioninterfacebutton();
  functioncreatebody(char_selected);
  functiontounganimation(true);
  functionopenmouth(false);
  functioncreatetools();
  functioncreatebubbles();
  checksound();
  const Vec2 parked = layout::refPoint(kSpongeStart.x, kSpongeStart.y);
  spongeparticles = VynParticle::particleAdd(nullptr, "spongeBubbles.plist", parked.x, parked.y);
  spongeparticles->setScale(layout::refScale(kSpongeScale));
  addChild(spongeparticles, kSpongeZ);
  return true;
}

void Fase4::functioncreatebackground() { scene_pictures::addClinicAndPanel(this); }

void Fase4::functioncreatetools() {
  for (int k = 1; k <= kGermCount; ++k) {
    const std::string picture = "g" + std::to_string(k) + ".png";
    VynImage* germ = scene_pictures::add(this, picture.c_str(), kGerms[k - 1], kGermZ);
    // The pulse's first half lasts 5 / k whole seconds: 5, 2, 1, 1, 1.
    const float lowTime = static_cast<float>(5 / k);
    germ->runAction(VynRepeatForever::applyRepeatForever(VynSequence::applySequence(
        VynScaleTo::applyScale(lowTime, layout::refScaleX(kGermPulse.x), layout::refScaleY(kGermPulse.y)),
        VynScaleTo::applyScale(kGermPulseBack, layout::refScaleX(1), layout::refScaleY(1)), nullptr)));
    addFollower(germ, kGerms[k - 1]);
    germs[k - 1] = germ;
  }
  auto make = [this](const ToolPicture& row) {
    VynImage* image = scene_pictures::add(this, row.picture, row.position, row.z);
    if (row.start == StartAs::Hidden) image->setVisible(false);
    this->*row.member = image;
  };
  for (const ToolPicture& row : kCleaningTools) make(row);
  water.createShower();
  water.createWaterRemover();
  for (const ToolPicture& row : kFreshenerPictures) make(row);
  for (float& counter : foam) counter = 0;
}

void Fase4::functioncreatebubbles() {
  int index = 0;
  for (const BubbleGroup& group : kBubbleGroups) {
    for (int k = 0; k < group.count; ++k) {
      const float along = group.base + group.step * static_cast<float>(k);
      const float across = group.low + (group.high - group.low) * unitOpen();
      const Vec2 at = group.rowAlongX ? Vec2(along, across) : Vec2(across, along);
      const float size = kBubbleSize + kBubbleSizeSpread * unitClosed();
      const int z = group.randomZ ? 12 + static_cast<int>(engine::random() % 3) : 13;
      VynImage* bubble = scene_pictures::add(this, "soap_bubble.png", at, z);
      bubble->applyScale(layout::refScale(size));
      bubble->applyAlpha(0);
      addFollower(bubble, at);
      bubbles[index++] = bubble;
    }
  }
}

void Fase4::functioncreateshower(float) {
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(water.showerbtn, kSlot);
}

void Fase4::functioncreatewaterremover(float) {
  VynSound::playEffect("Sheet Filling.m4a");
  slidein(water.waterremoverbtn, kSlot);
}
