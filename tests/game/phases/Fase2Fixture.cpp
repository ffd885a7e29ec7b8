/*
 * Drives the Fase2 scene for the tests that share it. Positions come in as reference units and
 * pass through pt() to become window points before the touch or the comparison. start() must run
 * first, because it sets the fase2 pointer that the other helpers read. slide() stops on the move
 * that applies a tool, release() lifts the finger where the layer last recorded it, and
 * playUntil() chains those steps tool by tool.
 */
#include "game/phases/Fase2Fixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/VynButton.h"

using engine::Vec2;
using namespace fase2;

void Fase2Fixture::SetUp() {
  GameHarness::SetUp();
  launch();
}

Fase2* Fase2Fixture::start() {
  engine::Director::shared().replaceScene(Fase2::scene());
  frames(1);
  fase2 = layerAs<Fase2>();
  EXPECT_NE(fase2, nullptr);
  wait(1.1);  // the blood remover's button slides into the panel
  return fase2;
}

void Fase2Fixture::down(Vec2 r, int finger) { touchDown(pt(r), finger); }
void Fase2Fixture::move(Vec2 r, int finger) { touchMove(pt(r), finger); }
void Fase2Fixture::up(Vec2 r, int finger) { touchUp(pt(r), finger); }

// The start point itself is not sent: with 20 steps the first move lands 1/20 of the way and the
// last exactly on `to`. Since `steps` also comes back when nothing was applied, callers read
// state() for the outcome.
int Fase2Fixture::slide(Vec2 from, Vec2 to, int steps, Tool tool) {
  for (int i = 1; i <= steps; ++i) {
    frames(1);
    move(from + (to - from) * (static_cast<float>(i) / steps));
    if (state(tool) >= 2) return i;
  }
  return steps;
}

void Fase2Fixture::release() {
  frames(1);
  // touchpoint is already in window points, so it goes to touchUp without pt().
  touchUp(fase2->touchpoint);
}

Vec2 Fase2Fixture::onOutline(Tool tool) {
  switch (tool) {
    case Tool::BloodRemover: return kBloodRemoverSpot;
    case Tool::CreamFiller: return kCreamFillerSpot;
    case Tool::CreamRemover: return kCreamRemoverAt;
    case Tool::Dropper: return kDropperSpot;
    case Tool::Melter: return kMelterSpot;
  }
  return {};
}

double Fase2Fixture::nextArrives(Tool tool) {
  switch (tool) {
    case Tool::BloodRemover: return kFillerArrives;  // counted from the end of the removal
    case Tool::CreamFiller: return kRemoverArrives;
    case Tool::CreamRemover: return kDropperArrives;
    case Tool::Dropper: return kMelterArrives;
    case Tool::Melter: return 0;
  }
  return 0;
}

bool Fase2Fixture::carryOntoOutline(Tool tool) {
  // The cream remover is picked onto its line and carried up along it.
  const Vec2 from = tool == Tool::CreamRemover ? Vec2(kCreamRemoverPickX + 20, slot(tool).y) : slot(tool);
  down(slot(tool));
  slide(from, onOutline(tool), 20, tool);
  return state(tool) >= 2;
}

void Fase2Fixture::apply(Tool tool) {
  EXPECT_TRUE(carryOntoOutline(tool)) << "tool " << static_cast<int>(tool);
  release();
}

// Counts the enumerators up from 0, so their order must be the order of play. For Dropper it
// applies tools 0, 1 and 2; for BloodRemover it does nothing, as start() has already brought that
// button in.
void Fase2Fixture::playUntil(Tool next) {
  for (int t = 0; t < static_cast<int>(next); ++t) {
    const Tool tool = static_cast<Tool>(t);
    apply(tool);
    if (tool == Tool::BloodRemover) {
      // The next arrival is counted from state 3, and the cap of 600 frames keeps a removal that
      // never ends from hanging the test.
      for (int frame = 0; frame < 600 && state(tool) != 3; ++frame) frames(1);
    }
    wait(nextArrives(tool) + kArriveTime + 0.1);
  }
}

void Fase2Fixture::untilTime(double seconds) {
  while (clock_.now() - mark_ < seconds - 1e-6) frames(1);
}

// Not the opposite of frameBack(): while the menu is between its two places both are false.
bool Fase2Fixture::frameHidden() const {
  return fase2->nextmenu->position() == pt(1500, 860) && fase2->settingimage->position() == pt(-300, -300);
}

bool Fase2Fixture::frameBack() const {
  return fase2->nextmenu->position() == pt(kNextBack) && fase2->settingimage->position() == pt(135, 907) &&
         fase2->homemenu->isVisible();
}

// Counts what is on the layer now, not what was ever made, so tests compare it with an earlier
// count.
int Fase2Fixture::bursts() const {
  int count = 0;
  for (engine::Node* child : fase2->children()) {
    if (dynamic_cast<engine::ParticleSystem*>(child) && child != fase2->melterparticles) ++count;
  }
  return count;
}


void Fase2Fixture::expectAt(const engine::Node* node, Vec2 reference, float tolerance) {
  const Vec2 expected = pt(reference);
  EXPECT_NEAR(node->position().x, expected.x, tolerance) << "x for reference " << reference.x;
  EXPECT_NEAR(node->position().y, expected.y, tolerance) << "y for reference " << reference.y;
}
