#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/Layout.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "kit/VynImage.h"
#include "patient/FaceScene.h"
#include "support/GameHarness.h"

// A face scene with nothing but the rig, built the way the treatment scenes build it; its touch
// handlers run the face follow on began and moved and the return to rest on ended.
class RigScene : public FaceScene {
 public:
  explicit RigScene(FaceSceneKind kind) : FaceScene(kind) {}

  static RigScene* create(FaceSceneKind kind, int character, bool withBackground = false) {
    auto* scene = new RigScene(kind);
    if (!scene->init()) {
      delete scene;
      return nullptr;
    }
    scene->autorelease();
    scene->setTouchEnabled(true);
    if (withBackground) {
      VynImage* background = VynImage::imageAdd(scene, "fase1_bg_ipad.jpg", layout::refX(384), layout::refY(512));
      background->setScaleX(layout::refScaleX(1));
      background->setScaleY(layout::refScaleY(1));
    }
    scene->functionsetrestpos(character);
    scene->functioncreatebody(character);
    return scene;
  }

  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref*) override {
    storeTouchPoint(touches);
    functionfacefollow();
  }
  void xtTouchesMoved(const engine::TouchSet& touches, engine::Ref*) override {
    storeTouchPoint(touches);
    functionfacefollow();
  }
  void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref*) override {
    storeTouchPoint(touches);
    functionfacerest();
  }
};

// Runs one RigScene on the real game's director and virtual clock.
class FaceSceneFixture : public GameHarness {
 protected:
  void SetUp() override {
    GameHarness::SetUp();
    launch(frameWidth_, frameHeight_);
  }
  void TearDown() override {
    engine::unseedRandom();
    GameHarness::TearDown();
  }

  // Puts a new rig scene on stage in place of the running one; it is on stage one frame later.
  RigScene* show(FaceSceneKind kind, int character, bool withBackground = false) {
    RigScene* rig = RigScene::create(kind, character, withBackground);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(rig, 0);
    engine::Director::shared().replaceScene(scene);
    frames(1);
    return rig;
  }

  // Frames that bring an action started now to `seconds` of elapsed time: its first step is at 0.
  void afterActionTime(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5) + 1); }

  int frameWidth_ = 320;
  int frameHeight_ = 480;
};

// Reference units to window points, and the layout scale.
inline engine::Vec2 ref(engine::Vec2 reference) { return layout::refPoint(reference.x, reference.y); }
inline float s(float factor = 1) { return layout::refScale(factor); }

inline std::string partName(RigPart part) {
  static const char* const kNames[kRigPartCount] = {
      "body",         "face",          "leftear",     "rightear",       "lefteyewhite",  "righteyewhite",
      "lefteyebrow",  "righteyebrow",  "lips",        "hair",           "lefteyeball",   "righteyeball",
      "nose",         "lefteyelid",    "righteyelid", "topskin",        "dent",          "mouthwater",
      "tongue",       "tonguedirt",    "dirt1",       "dirt2",          "dirt3",         "dirt4",
      "dirt5",        "dirt6",         "leftswelling", "middleswelling", "rightswelling", "mouthinside",
      "skinarea",     "dustbintop",    "dustbinbottom", "injectmark",
  };
  return kNames[static_cast<int>(part)];
}
