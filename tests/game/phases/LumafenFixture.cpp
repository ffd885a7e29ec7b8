#include "game/phases/LumafenFixture.h"

#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "kit/VynButtonImage.h"

using engine::Vec2;

namespace {

int signOf(float d, float step) {
  if (std::fabs(d) < step) return 0;
  return d > 0 ? 1 : -1;
}

}  // namespace

void LumafenFixture::SetUp() {
  GameHarness::SetUp();
  launch();
}

LumafenPhase5* LumafenFixture::start(bool bagOpened) {
  engine::Director::shared().replaceScene(LumafenPhase5::scene());
  frames(1);
  scene = layerAs<LumafenPhase5>();
  EXPECT_NE(scene, nullptr);
  if (bagOpened) wait(2.4);  // opens after 1 s; the last button lands 0.9 s later, the bag rests at 1.2 s
  return scene;
}

Vec2 LumafenFixture::centreOf(const engine::Node* node) {
  const engine::Rect box = node->boundingBox();
  return Vec2(box.midX(), box.midY());
}

Vec2 LumafenFixture::zonePoint(int sx, int sy) const {
  return scene->throatLight.joystickcentre + Vec2(static_cast<float>(sx), static_cast<float>(sy)) * (2 * zoneSize());
}

int LumafenFixture::steerTo(Vec2 target) {
  constexpr float kStep = 5;
  touchDown(scene->throatLight.joystickcentre, 7);
  frames(1);
  int moved = 0;
  int sx = 2, sy = 2;
  for (int frame = 0; frame < 600; ++frame) {
    const Vec2 d = target - scene->throatLight.lightcircle->position();
    const int nx = signOf(d.x, kStep), ny = signOf(d.y, kStep);
    if (nx == 0 && ny == 0) break;
    if (nx != sx || ny != sy) {
      sx = nx;
      sy = ny;
      touchMove(zonePoint(sx, sy), 7);
    }
    const Vec2 before = scene->throatLight.lightcircle->position();
    frames(1);
    if (scene->throatLight.lightcircle->position() == before) break;  // at the window's edge
    ++moved;
  }
  touchUp(scene->throatLight.joystickknob->position(), 7);
  frames(1);
  return moved;
}

VynImage* LumafenFixture::buttonOf(ThroatTool tool) const {
  switch (tool) {
    case ThroatTool::Cotton: return scene->cottonbtn;
    case ThroatTool::Tube: return scene->tubebtn;
    case ThroatTool::Laser: return scene->laserbtn;
    case ThroatTool::Drill: return scene->drillbtn;
  }
  return nullptr;
}

// The working end of each tool's picture, from the finger, in picture pixels (the pictures are
// drawn at the page's scale): the cotton head 80 above the stick's anchor, the tube's nozzle 90
// above its middle, the drill's bit 84 above its middle, and the laser beam's bright tip 53 up
// and right of the beam's middle, which is itself (100, 115) page units from the finger.
Vec2 LumafenFixture::fingerFor(ThroatTool tool, const VynImage* defect) const {
  const Vec2 spot = centreOf(defect);
  const float s = layout::refScale(1);
  switch (tool) {
    case ThroatTool::Cotton: return spot - Vec2(0, 80 * s);
    case ThroatTool::Tube: return spot - Vec2(0, 90 * s);
    case ThroatTool::Drill: return spot - Vec2(0, 84 * s);
    case ThroatTool::Laser: return spot - Vec2(layout::refX(100), layout::refY(115)) - Vec2(53, 53) * s;
  }
  return spot;
}

void LumafenFixture::pick(ThroatTool tool, int id) {
  finger_ = centreOf(buttonOf(tool));
  touchDown(finger_, id);
  frames(1);
}

void LumafenFixture::workAt(Vec2 finger, int count, int id) {
  for (int i = 0; i < count; ++i) {
    finger_ = finger + Vec2(static_cast<float>(i % 2), 0);
    touchMove(finger_, id);
    frames(1);
  }
}

void LumafenFixture::lift(int id) {
  touchUp(finger_, id);
  frames(1);
}

int LumafenFixture::removeWith(ThroatTool tool, const VynImage* defect, const int& done, int limit) {
  const Vec2 finger = fingerFor(tool, defect);
  pick(tool);
  int moves = 0;
  while (!done && moves < limit) {
    workAt(finger, 1);
    ++moves;
  }
  lift();
  return moves;
}

std::string LumafenFixture::normalPictureOfBag() const {
  auto* picture = dynamic_cast<engine::Sprite*>(scene->bagitem->normalImage());
  return picture ? picture->textureName() : std::string();
}

bool LumafenFixture::effectPlaying(const std::string& file) const {
  const engine::AudioEngine& audio = engine::AudioEngine::shared();
  for (const auto& effect : audio.startedEffects()) {
    if (effect.file == file && audio.isEffectPlaying(effect.id)) return true;
  }
  return false;
}
