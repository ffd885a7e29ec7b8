#include "app/AppEntry.h"

#include <memory>

#include "app/AppDelegate.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

std::unique_ptr<AppDelegate>& application() {
  static std::unique_ptr<AppDelegate> instance;
  return instance;
}

void restoreRendererState() {
  engine::TextureCache::shared().reloadAllTextures();
  // A GPU backend makes its textures and render targets again in the new context.
  if (engine::Renderer* renderer = engine::Director::shared().renderer()) renderer->restoreContext();
  engine::NotificationCenter::shared().postNotification("event_come_to_foreground");
}

engine::Vec2 pixel(float x, float y) { return engine::Vec2(x, y); }

}  // namespace

void applicationSurfaceCreated(int widthPixels, int heightPixels) {
  engine::Director& director = engine::Director::shared();
  if (director.hasView()) {
    // The surface was lost and made again while the process lived on: the running scene and
    // all game state stay; only what the renderer holds is restored.
    director.view().setFrameSize(engine::Size(static_cast<float>(widthPixels), static_cast<float>(heightPixels)));
    restoreRendererState();
    return;
  }
  director.view().setFrameSize(engine::Size(static_cast<float>(widthPixels), static_cast<float>(heightPixels)));
  if (!director.renderer()) director.setRenderer(std::make_unique<engine::SoftwareRenderer>());
  if (!application()) application() = std::make_unique<AppDelegate>();
  application()->run();
}

void applicationFrame(double seconds) {
  engine::Director& director = engine::Director::shared();
  director.tick(static_cast<float>(seconds));
  director.renderFrame();
}

void applicationPause() {
  if (engine::Application* app = engine::Application::shared()) app->applicationDidEnterBackground();
  // The surface, and the context with it, may go while the app is away.
  if (engine::Renderer* renderer = engine::Director::shared().renderer()) renderer->preserveContents();
}

void applicationResume() {
  if (engine::Application* app = engine::Application::shared()) app->applicationWillEnterForeground();
}

bool applicationBackKey() { return engine::Director::shared().handleBackKey(); }

void applicationTouchBegan(int id, float x, float y) {
  engine::Director::shared().handleTouch(engine::TouchPhase::Began, id, pixel(x, y));
}

void applicationTouchMoved(int id, float x, float y) {
  engine::Director::shared().handleTouch(engine::TouchPhase::Moved, id, pixel(x, y));
}

void applicationTouchEnded(int id, float x, float y) {
  engine::Director::shared().handleTouch(engine::TouchPhase::Ended, id, pixel(x, y));
}

void applicationTouchCancelled(int id, float x, float y) {
  engine::Director::shared().handleTouch(engine::TouchPhase::Cancelled, id, pixel(x, y));
}
