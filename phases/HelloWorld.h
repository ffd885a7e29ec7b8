#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Scene.h"
#include "patient/FaceScene.h"
#include "phases/HelloWorldLayout.h"
#include "phases/PhaseScene.h"
#include "phases/hello_world/Braces.h"
#include "phases/hello_world/Drill.h"
#include "phases/hello_world/Dryer.h"
#include "phases/hello_world/Injection.h"
#include "phases/hello_world/Lamp.h"
#include "phases/hello_world/Scanner.h"
#include "phases/hello_world/SkinWrapper.h"
#include "phases/hello_world/TonguePresser.h"

// The first treatment scene. The patient's face fills the page and eight tools come one after
// another to the single slot of the tool panel: a lamp, a skin wrapper, a tongue presser, an
// injection, a scanner, braces, a dryer and a drill. Each is dragged from the panel onto the
// patient and does its work there; finishing one brings the next. Releasing a tool early puts
// it back into the panel (the dryer and the drill keep the progress they made).
//
// Each tool is its own class (phases/hello_world/) holding its pictures and its state machine;
// the scene lays out every picture, hands each touch to the tools in their order and says what
// follows when one is done. The tools are bases of the scene so that their pictures and states
// are the scene's own names (lightstate, drilltool ...).
class HelloWorld : public PhaseScene<FaceScene>,
                   public hello_world::Lamp,
                   public hello_world::SkinWrapper,
                   public hello_world::TonguePresser,
                   public hello_world::Injection,
                   public hello_world::Scanner,
                   public hello_world::Braces,
                   public hello_world::Dryer,
                   public hello_world::Drill {
 public:
  using Frame = PhaseScene<FaceScene>;

  HelloWorld();
  static engine::Scene* scene();
  static HelloWorld* create();
  bool init() override;

  void xtTouchesBegan(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesMoved(const engine::TouchSet& touches, engine::Ref* event) override;
  void xtTouchesEnded(const engine::TouchSet& touches, engine::Ref* event) override;
  // The double-tap face, once the lamp is on its spot.
  void xtDoubleTapGesture(engine::Vec2 position) override;

 private:
  void functioncreatebackground();
  void function_create_tools();
  // What follows each tool's work.
  void chainTools();
  // The timer that sends the applied tongue presser away and brings the injection.
  void presserLeaves(float dt);

  // The tools in the order a touch is handed to them.
  std::array<hello_world::HelloWorldTool*, 8> tools_;
};
