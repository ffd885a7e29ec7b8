#pragma once

#include "engine/platform/Application.h"

// The game's application object: launches the title screen with its music, and stops and
// restarts everything when the app goes to the background and comes back.
class AppDelegate : public engine::Application {
 public:
  AppDelegate();
  ~AppDelegate() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
