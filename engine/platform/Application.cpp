/*
 * Keeps the process-wide application pointer, set by the constructor, and starts the game through
 * the derived class's launch handler.
 */
#include "engine/platform/Application.h"

namespace engine {
namespace {
Application* sharedApplication = nullptr;
}  // namespace

Application::Application() { sharedApplication = this; }

Application::~Application() {
  // Destroying an older object must leave a newer one registered.
  if (sharedApplication == this) sharedApplication = nullptr;
}

Application* Application::shared() { return sharedApplication; }

bool Application::run() { return applicationDidFinishLaunching(); }

}  // namespace engine
