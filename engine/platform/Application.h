#pragma once

namespace engine {

// The game's application object: the engine calls it when it launches and when the app goes to
// the background or comes back. One instance per process.
class Application {
 public:
  virtual ~Application();
  // Null until an application object exists.
  static Application* shared();

  // Calls the launch handler; returns its answer.
  bool run();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

 protected:
  Application();
};

}  // namespace engine
