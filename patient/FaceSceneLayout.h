#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The three treatment scenes that show the patient's face. They build the same rig; what
// differs between them is data, described by a FaceSceneLayout.
enum class FaceSceneKind { HelloWorld, Fase3, Fase4 };

// Every sprite of the patient rig, in the order the rig is built.
enum class RigPart {
  Body,
  Face,
  LeftEar,
  RightEar,
  LeftEyeWhite,
  RightEyeWhite,
  LeftEyebrow,
  RightEyebrow,
  Lips,
  Hair,
  LeftEyeball,
  RightEyeball,
  Nose,
  LeftEyelid,
  RightEyelid,
  TopSkin,
  Dent,
  MouthWater,
  Tongue,
  TongueDirt,
  Dirt1,
  Dirt2,
  Dirt3,
  Dirt4,
  Dirt5,
  Dirt6,
  LeftSwelling,
  MiddleSwelling,
  RightSwelling,
  MouthInside,
  SkinArea,
  DustbinTop,
  DustbinBottom,
  InjectMark,
};
constexpr int kRigPartCount = static_cast<int>(RigPart::InjectMark) + 1;

// One sprite of the rig as a scene creates it for one patient.
struct RigPartLayout {
  RigPart part;
  std::string picture;
  engine::Vec2 position;  // reference units of the 768 × 1024 page
  engine::Vec2 anchor;
  float scale;  // layout-scale factor
  int z;
};

// How a scene runs its random-expression timer.
struct RandomTimerRule {
  bool armedOnceAtStart;  // a single shot 6 s after the scene starts
  bool rearmRepeats;      // put-backs and completions arm it to repeat (else as a single shot)
};

// The particle system a scene's tools move under a tool while it works.
struct ToolParticlesLayout {
  const char* plist;
  engine::Vec2 parked;  // where it waits
  bool parkedInReferenceUnits;  // else `parked` is in window points
  float axisScaleX;  // horizontal factor of W / 768
  float axisScaleY;  // vertical factor of H / 1024
  int z;
};

// What one face scene does differently with the rig.
struct FaceSceneLayout {
  FaceSceneKind kind;
  const char* name;
  bool shutMouthAfterBuild;       // the mouth starts shut once the rig is built
  bool mouthWaterShownWithMouth;  // opening or shutting the mouth shows the water (else hides it)
  engine::Vec2 openMouthNose[2];  // where the nose goes when the mouth opens, patients 3 and 4
  bool noseRestFollowsMouth;      // opening and shutting the mouth also moves the nose's rest
  bool hasDirtSwitch;             // the dirt patches and the tongue dirt can be hidden and shown
  bool dirtFadesIn;               // showing the dirt fades each patch in
  bool waterAndLipsFollow;        // the mouth water and the lips lean toward the finger too
  ToolParticlesLayout toolParticles;
  RandomTimerRule randomTimer;

  static const FaceSceneLayout& of(FaceSceneKind kind);
};

// The rig's sprites for `character` (3 or 4) in `kind`, in creation order; parts the scene or the
// patient lacks are left out.
std::vector<RigPartLayout> rigParts(FaceSceneKind kind, int character);

// Where each part of the rig rests while the face follows the finger (reference units), indexed
// by RigPart, for `character` in `kind`; (0, 0) for the parts the scene or the patient lacks.
std::vector<engine::Vec2> rigRestPositions(FaceSceneKind kind, int character);

// 3 or 4 as they are; anything else is logged and read as 4.
int rigPatient(int character);
