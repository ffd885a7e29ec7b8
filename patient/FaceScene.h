#pragma once

#include <initializer_list>

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "gestures/XTLayer.h"
#include "patient/FaceSceneLayout.h"
#include "patient/RestPositions.h"

class VynImage;
namespace engine {
class ParticleSystem;
}

// The expressions a face scene plays, by name, for arming them on a timer.
enum class FaceExpression {
  Normal,
  Happy,
  Sad,
  Tired,
  Hit,
  LeftEye,
  RightEye,
  BlinkingEye,
  Confused,
  LeftEyeClose,
  RightEyeClose,
  Weired,
};

// The base of the treatment scenes that show the patient's face. It owns the patient rig (about
// thirty sprites laid directly on the layer), plays the patient's expressions, runs the random
// expression timer, switches the mouth, tongue, dirt and swelling, and makes the face lean toward
// the finger. What differs between the scenes is the FaceSceneLayout they are made with.
//
// A scene's initialisation calls, after FaceScene::init(): functionsetrestpos(char_selected),
// functioncreatebody(char_selected), then the switches it needs and startRandomExpressions().
// Its touch handlers call storeTouchPoint(), then functionfacefollow() (began, moved) or
// functionfacerest() (ended) where the scene's order wants them.
class FaceScene : public XTLayer {
 public:
  explicit FaceScene(FaceSceneKind kind);
  ~FaceScene() override;
  // The layer's initialisation; the face starts in its normal pose (normalface 1).
  bool init() override;

  const FaceSceneLayout& faceLayout() const { return layout_; }
  // The patient the rig shows (3 or 4; 0 before the rig is built).
  int patient() const { return character_; }

  // --- building ---------------------------------------------------------------------------------
  // Fills restpos for `character`; keeps any followers added with addFollower().
  void functionsetrestpos(int character);
  // Creates every rig part of this scene for `character` (3 or 4) on the layer, starts the
  // middle swelling's swing and adds the tool particles last. Builds once; later calls log.
  void functioncreatebody(int character);
  // The sprite of a rig part, null when the scene or the patient has none.
  VynImage* part(RigPart which) const;

  // --- expressions ------------------------------------------------------------------------------
  void normalExpression();
  void happyExpression();
  void sadExpression();
  void tiredExpression();
  void hitExpression();
  void leftEyeExpression();
  void rightEyeExpression();
  void blinkingEyeExpression();
  void confusedExpression();
  void leftEyeCloseExpression();
  void rightEyeCloseExpression();
  void weiredExpression();
  void playExpression(FaceExpression expression);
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

  // --- switches ---------------------------------------------------------------------------------
  // true shuts the mouth (its inner pieces hidden), false opens it.
  void functionopenmouth(bool shut);
  // Hides or shows the dirt patches and the tongue dirt (scenes with dirt only).
  void functionhidedirt(bool hidden);
  void functiontounganimation(bool run);
  // Back to rest and swinging again; does not stop a swing already running.
  void swellanimation();
  // Stops the actions of the face parts (not the body, left ear, dirt or side swellings).
  void stopactions();

  // --- face follow ------------------------------------------------------------------------------
  // touchpoint = the first touch of the set in window points.
  void storeTouchPoint(const engine::TouchSet& touches);
  // While normalface is 1: every follower leans toward touchpoint (eyeballs 7 %, the rest 3 %).
  void functionfacefollow();
  // While normalface is 1: every follower back at its rest position.
  void functionfacerest();
  // One more node that leans with the face (3 %), resting at `rest` (reference units).
  void addFollower(engine::Node* node, engine::Vec2 rest);

  // --- the rig ----------------------------------------------------------------------------------
  VynImage* body = nullptr;
  VynImage* face = nullptr;
  VynImage* leftear = nullptr;
  VynImage* rightear = nullptr;
  VynImage* lefteyewhite = nullptr;
  VynImage* righteyewhite = nullptr;
  VynImage* lefteyebrow = nullptr;
  VynImage* righteyebrow = nullptr;
  VynImage* lips = nullptr;
  VynImage* hair = nullptr;
  VynImage* lefteyeball = nullptr;
  VynImage* righteyeball = nullptr;
  VynImage* nose = nullptr;
  VynImage* lefteyelid = nullptr;
  VynImage* righteyelid = nullptr;
  VynImage* topskin = nullptr;
  VynImage* dent = nullptr;
  VynImage* mouthwater = nullptr;
  VynImage* tongue = nullptr;
  VynImage* tonguedirt = nullptr;
  VynImage* dirt1 = nullptr;
  VynImage* dirt2 = nullptr;
  VynImage* dirt3 = nullptr;
  VynImage* dirt4 = nullptr;
  VynImage* dirt5 = nullptr;
  VynImage* dirt6 = nullptr;
  VynImage* leftswelling = nullptr;
  VynImage* middleswelling = nullptr;
  VynImage* rightswelling = nullptr;
  VynImage* mouthinside = nullptr;
  VynImage* skinarea = nullptr;
  VynImage* dustbintop = nullptr;
  VynImage* dustbinbottom = nullptr;
  VynImage* injectmark = nullptr;
  // The scene keeps its own reference, so the pointer stays valid after the tool removes it.
  engine::ParticleSystem* toolparticles = nullptr;

  int normalface = 0;
  int randomexpressionno = 0;
  int leftglance = 0;
  int rightglance = 0;
  RestPositions restpos;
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

  VynImage*& slot(RigPart which);
  void createPart(const RigPartLayout& piece);
  void createToolParticles();
  bool isFollower(RigPart which) const;
  // Expression steps (reference units; null parts are skipped).
  engine::Vec2 normalPose(RigPart which) const;
  engine::Vec2 rest(RigPart which) const { return restpos[which]; }
  engine::Vec2 byPatient(engine::Vec2 boy, engine::Vec2 girl) const { return character_ == 4 ? girl : boy; }
  void easeEarsToPose(float duration, engine::Vec2 offset);
  void easeEarsToRest(float duration, bool rightOnly);
  void placeLidsAndWhites(engine::Vec2 offset);
  void placeLidsAtRest();
  void runEyelid(VynImage* lid, char side, float delay, std::initializer_list<int> frames);
  void runEyelids(float delay, std::initializer_list<int> frames);
  void showEyebrows(int left, int right);
  void wince();

  const FaceSceneLayout& layout_;
  int character_ = 0;
  bool restFilled_ = false;
};
