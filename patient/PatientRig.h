#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceSceneLayout.h"
#include "patient/RestPositions.h"

class VynImage;
namespace engine {
class Node;
}

// The patient's face as sprites: every part the layout table gives one scene for one patient,
// laid on a layer, where each part rests, and the switches that show, hide and animate pieces
// of it. It knows nothing of expressions or timers; it only holds and moves its parts.
class PatientRig {
 public:
  explicit PatientRig(const FaceSceneLayout& layout) : layout_(layout) {}

  const FaceSceneLayout& faceLayout() const { return layout_; }
  // The patient the rig shows (3 or 4; 0 before the rig is built).
  int patient() const { return character_; }

  // --- building ---------------------------------------------------------------------------------
  // Fills restpos for `character`; keeps any followers added with addFollower().
  void functionsetrestpos(int character);
  // Creates every part for `character` (3 or 4) on `layer` and starts the middle swelling's
  // swing. Builds once: false (and a log line) when it was built before.
  bool buildOn(engine::Node* layer, int character);
  // The sprite of a rig part, null when the scene or the patient has none.
  VynImage* part(RigPart which) const;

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

  // --- leaning toward the finger ----------------------------------------------------------------
  // Every follower leans toward `point` (window points): eyeballs 7 %, the rest 3 %.
  void leanToward(engine::Vec2 point);
  // Every follower back at its rest position.
  void leanBack();
  // One more node that leans with the face (3 %), resting at `rest` (reference units).
  void addFollower(engine::Node* node, engine::Vec2 rest);

  // --- the parts --------------------------------------------------------------------------------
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

  RestPositions restpos;

 private:
  VynImage*& slot(RigPart which);
  void createPart(engine::Node* layer, const RigPartLayout& piece);
  bool isFollower(RigPart which) const;

  const FaceSceneLayout& layout_;
  int character_ = 0;
  bool restFilled_ = false;
};
