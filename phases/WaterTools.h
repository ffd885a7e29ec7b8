#pragma once

#include "engine/base/Geometry.h"
#include "phases/PhaseScene.h"

class VynImage;

// How a scene's shower and water remover differ. Areas are reference units of the page, as
// limits the finger has to be beyond (x right of, y above, y below).
struct WaterToolsRule {
  const char* scene;
  int buttonZ;                 // of the two buttons
  // The shower moves (with its water stream) only while the finger is below moveBelowY and right
  // of moveRightOfX, and fills only while also right of fillRightOfX, above fillAboveY and left
  // of fillLeftOfX.
  float moveBelowY = 505;
  float moveRightOfX = 300;
  float fillRightOfX = 210;
  float fillAboveY = 180;
  float fillLeftOfX = 600;
  bool showerPickedAtFinger;   // the picked shower appears under the finger (else in the slot)
  engine::Vec2 streamOffset;  // the water stream's place from the finger
  float fillPerMove;          // per s
  // A full mouth ends the shower's step (else the water only stops growing there).
  bool fullEndsShower;
  // The full mouth sways until the water remover is picked.
  bool waterSwaysWhenFull;
  // The water remover follows the finger right of drainMoveRightOfX and drains while the finger
  // is also above drainAboveY, left of drainLeftOfX and below drainBelowY.
  float drainMoveRightOfX = 335;
  float drainAboveY = 325;
  float drainLeftOfX = 700;
  float drainBelowY = 600;
  float drainPerMove = 0.01f;  // per s
  // The remover's sound plays only while it drains, and stops whenever it leaves the area (else
  // it starts on the first move and plays on until the tool is released).
  bool drainSoundOnlyInArea;
};

namespace water_tools {
const WaterToolsRule& fase3();
const WaterToolsRule& fase4();
}  // namespace water_tools

// What one move of a held shower or water remover did.
struct WaterMove {
  bool inArea = false;        // over the mouth, where it works
  bool soundStarted = false;  // its looping sound began with this move
  bool finished = false;      // the step is done (the scene then calls the matching finish)
};

// The shower that fills the patient's mouth with water and the water remover that drains it, as
// the face scenes with a water step share them: their buttons, tools and captions, the water
// level, and what a pick, a move, a finish and a release do to them. The scene adds its own
// faces, timers, frame and the tool that comes next; a WaterToolsRule holds what differs.
//
// Each tool has one state: 0 in the panel, 1 held, 2 done.
class WaterTools {
 public:
  using Scene = PhaseScene<FaceScene>;

  // `toolsoundon` is the scene's flag of the held tool's looping sound, shared with its other
  // tools.
  WaterTools(Scene& scene, int& toolsoundon, const WaterToolsRule& rule);

  // Creates the shower's button, tool and caption on the scene, then the water remover's. The
  // buttons wait right of the page; the tools wait at (1500, 60).
  void createShower();
  void createWaterRemover();
  // The shower's pick (tool at the panel slot, or at `finger` when the rule says so).
  void pickShower(engine::Vec2 finger);
  WaterMove dragShower(engine::Vec2 finger);
  void finishShower();
  void releaseShower();

  void pickWaterRemover();
  WaterMove dragWaterRemover(engine::Vec2 finger);
  void finishWaterRemover();
  void releaseWaterRemover();

  // The tool particles parked where the rig keeps them.
  void parkStream();

  int showerstate = 0;
  int waterremoverstate = 0;
  float waterlevel = 0;  // the mouth water's next scale

  VynImage* showerbtn = nullptr;
  VynImage* showertool = nullptr;
  VynImage* showercaption = nullptr;
  VynImage* waterremoverbtn = nullptr;
  VynImage* waterremovertool = nullptr;
  VynImage* waterremovercaption = nullptr;

 private:
  bool startSound(const char* file);
  void stopSound();
  void showCaption(VynImage* caption);
  void hideCaption(VynImage* caption);
  void swayWater();

  Scene& scene_;
  int& toolsoundon_;
  const WaterToolsRule& rule_;
};
