#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class VynArray;
class VynImage;

// The patient choice: the girl and the boy drop onto a board; touching one bursts sparkles,
// stores the patient in char_selected and, a second later, starts the first treatment scene.
// The character in a box leads back to the title screen.
class CharSelectionScreen : public engine::Layer {
 public:
  static engine::Scene* scene();
  static CharSelectionScreen* create();
  bool init() override;
  ~CharSelectionScreen() override;

  void functioncreatebackground();
  void functionchareffect(float dt);
  void functioncharframeanimation(float dt);
  void functionchar3(float dt);
  void functionchar4(float dt);

  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;
  void keyBackClicked() override;

  VynImage* background = nullptr;
  VynImage* board = nullptr;
  VynImage* homeicon = nullptr;
  VynImage* firstpatient = nullptr;   // the girl: patient 4
  VynImage* secondpatient = nullptr;  // the boy: patient 3
  VynImage* doctorsbag = nullptr;
  VynArray* firstframes = nullptr;
  VynArray* secondframes = nullptr;
  engine::Vec2 touchpoint;
  // Set by the first patient touched; later touches on a patient are ignored, so one choice
  // makes one scene change.
  bool patientchosen = false;

 private:
  void choosePatient(void (CharSelectionScreen::*step)(float));
  void celebrate(VynImage* patient, int number, const char* sound);
  void storeTouchPoint(const engine::TouchSet& touches);
};
