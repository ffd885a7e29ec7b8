#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "gestures/XTLayer.h"
#include "patient/ExpressionPlayer.h"
#include "patient/FaceSceneLayout.h"
#include "patient/PatientRig.h"

class VynImage;
namespace engine {
class ParticleSystem;
}

// The base of the treatment scenes that show the patient's face. It puts together the patient
// rig (about thirty sprites laid directly on the layer, with its switches), the expression
// player that moves them, and what needs the scene's clock and touches: expressions armed on
// timers, the random expression timer, the tool particles and the face's lean toward the finger.
// The rig's parts and the player's state are reached through the scene, under their own names.
// What differs between the scenes is the FaceSceneLayout they are made with.
//
// A scene's initialisation calls, after FaceScene::init(): functionsetrestpos(char_selected),
// functioncreatebody(char_selected), then the switches it needs and startRandomExpressions().
// Its touch handlers call storeTouchPoint(), then functionfacefollow() (began, moved) or
// functionfacerest() (ended) where the scene's order wants them.
class FaceScene : public XTLayer, public PatientRig, public ExpressionPlayer {
 public:
  explicit FaceScene(FaceSceneKind kind);
  ~FaceScene() override;
  // The layer's initialisation; the face starts in its normal pose (normalface 1).
  bool init() override;

  // --- building ---------------------------------------------------------------------------------
  // Creates every rig part of this scene for `character` (3 or 4) on the layer, starts the
  // middle swelling's swing and adds the tool particles last. Builds once; later calls log.
  void functioncreatebody(int character);

  // --- expressions on the clock -----------------------------------------------------------------
  // Plays `expression` once, `delay` seconds from now (the engine keeps a pending one as it is).
  void scheduleExpression(FaceExpression expression, float delay);
  void unscheduleExpression(FaceExpression expression);
  // stopactions, weiredExpression, and normalExpression a second later: the double-tap face.
  void doubleTapExpression();
  // Plays the double-tap face; scenes that gate it override this.
  void xtDoubleTapGesture(engine::Vec2 position) override;

  // --- random expressions -----------------------------------------------------------------------
  static constexpr float kRandomExpressionInterval = 6.0f;
  static constexpr float kRandomExpressionLength = 1.5f;
  // Timer callback: one of the ten random expressions, and the normal pose 1.5 s later.
  void randomexpression(float dt);
  // What the scene does with the timer when it starts (Fase3: a single shot after 6 s).
  void startRandomExpressions();
  // A tool is held: no random face may interrupt it.
  void holdRandomExpressions();
  // A tool was put back or finished: the timer starts over, repeating or once as the scene says.
  void resumeRandomExpressions();
  // The three timer operations themselves.
  void scheduleRandomExpressions();
  void scheduleRandomExpressionOnce();
  void unscheduleRandomExpressions();

  // --- face follow ------------------------------------------------------------------------------
  // touchpoint = the first touch of the set in window points.
  void storeTouchPoint(const engine::TouchSet& touches);
  // While normalface is 1: every follower leans toward touchpoint (eyeballs 7 %, the rest 3 %).
  void functionfacefollow();
  // While normalface is 1: every follower back at its rest position.
  void functionfacerest();

  // The scene keeps its own reference, so the pointer stays valid after the tool removes it.
  engine::ParticleSystem* toolparticles = nullptr;

  int randomexpressionno = 0;
  engine::Vec2 touchpoint;

 private:
  // Timer entries, one per expression, so each can be armed and cancelled on its own.
  void normalExpressionTimer(float dt);
  void happyExpressionTimer(float dt);
  void sadExpressionTimer(float dt);
  void tiredExpressionTimer(float dt);
  void hitExpressionTimer(float dt);
  void leftEyeExpressionTimer(float dt);
  void rightEyeExpressionTimer(float dt);
  void blinkingEyeExpressionTimer(float dt);
  void confusedExpressionTimer(float dt);
  void leftEyeCloseExpressionTimer(float dt);
  void rightEyeCloseExpressionTimer(float dt);
  void weiredExpressionTimer(float dt);
  static engine::TimerSelector timerFor(FaceExpression expression);

  void createToolParticles();
};
