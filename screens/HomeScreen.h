#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class VynImage;
class VynButton;
class VynButtonImage;

// The title screen: the falling title, a character rocking in its box, the pulsing Play button
// and the medical box that opens to show the sound switch. The back key asks the Java activity
// to open its web view instead of leaving.
class HomeScreen : public engine::Layer {
 public:
  static engine::Scene* scene();
  static HomeScreen* create();
  bool init() override;

  // Button callbacks.
  void functionplay(engine::Ref* sender);
  void functionsound(engine::Ref* sender);
  // Timer callbacks.
  void functionenabletouch(float dt);
  void functionsettingclose(float dt);
  // Animation steps.
  void functioncreatebackground();
  void functiontitlebounce();
  void functionplaybtneffect();
  void functioncharrotate();
  void checksound();
  void functionsettingopen();
  // Everything tappable off, or on again (used while an alert is on top).
  void touchOffMethod();
  void touchOnMethod();

  void touchesBegan(const engine::TouchSet& touches) override;
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;
  void keyBackClicked() override;

  VynImage* background = nullptr;
  VynImage* boxdown = nullptr;
  VynImage* boxup = nullptr;
  VynImage* character = nullptr;
  VynImage* charactershadow = nullptr;
  VynImage* title = nullptr;
  VynImage* settingtrigger = nullptr;
  VynImage* settinglid = nullptr;
  VynButtonImage* playitem = nullptr;
  VynButton* playbtn = nullptr;
  VynButtonImage* sounditem = nullptr;
  VynButton* soundbtn = nullptr;
  engine::Vec2 touchpoint;
  bool settingopen = false;

 private:
  void showSoundPicture(const char* file);
  void storeTouchPoint(const engine::TouchSet& touches);
};
