#pragma once

#include <initializer_list>

#include "engine/base/Geometry.h"
#include "patient/FaceSceneLayout.h"

class PatientRig;
class VynImage;

// The expressions a face plays, by name.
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

// Plays the patient's expressions on a rig: each rearranges the face in one go with short
// actions and switches the eyelid and eyebrow pictures. Only normalExpression brings the normal
// pose back, and with it the follow of the finger (normalface 1).
class ExpressionPlayer {
 public:
  explicit ExpressionPlayer(PatientRig& rig) : rig_(rig) {}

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

  // 1 while the face is in its normal pose and may follow the finger, else 0.
  int normalface = 0;
  // Which of the three glances the last left or right look drew (1 … 3).
  int leftglance = 0;
  int rightglance = 0;

 private:
  // Expression steps (reference units; null parts are skipped).
  engine::Vec2 normalPose(RigPart which) const;
  engine::Vec2 rest(RigPart which) const;
  engine::Vec2 byPatient(engine::Vec2 boy, engine::Vec2 girl) const;
  void easeEarsToPose(float duration, engine::Vec2 offset);
  void easeEarsToRest(float duration, bool rightOnly);
  void placeLidsAndWhites(engine::Vec2 offset);
  void placeLidsAtRest();
  void runEyelid(VynImage* lid, char side, float delay, std::initializer_list<int> frames);
  void runEyelids(float delay, std::initializer_list<int> frames);
  void showEyebrows(int left, int right);
  void wince();

  PatientRig& rig_;
};
