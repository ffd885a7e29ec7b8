/*
 * Renders the running scene once more into a window-sized texture between beginWithClear() and
 * end(), then writes that texture to a file.
 */
#include "phases/ScreenSnapshot.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"

bool saveScreenSnapshot(const std::string& fileName) {
  engine::Director& director = engine::Director::shared();
  const engine::Size window = director.winSize();
  engine::RenderTexture* picture =
      engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
  if (!picture) {
    engine::log("cannot make a %gx%g picture for \"%s\"", window.width, window.height, fileName.c_str());
    return false;
  }
  // The window is cleared to black before each frame; the snapshot starts the same way.
  picture->beginWithClear(0, 0, 0, 1);
  // A missing renderer or scene doesn't count as failure: the cleared picture is still saved, and
  // the result tells only whether that worked.
  if (director.renderer() && director.runningScene()) {
    director.drawScene(*director.renderer());
  } else {
    engine::log("no renderer or no running scene: \"%s\" is saved black", fileName.c_str());
  }
  picture->end();
  return picture->saveToFile(fileName);
}
