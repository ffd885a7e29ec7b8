/*
 * Turns the four steps of Fase3 into simulated touches, so that tests can play a step or skip
 * ahead to a later one. Points given in reference units are converted by pt, and moves are spaced
 * a frame apart. The step helpers build on one another, ending in playUntil, and take the number
 * of moves from counting loops that repeat the scene's own arithmetic.
 */
#include "game/phases/Fase3Fixture.h"

#include "kit/VynImage.h"

using engine::Vec2;
using namespace fase3;

Fase3* Fase3Fixture::start(int patient) {
  fase3 = startScene<Fase3>(patient);
  EXPECT_NE(fase3, nullptr);
  wait(1.1);  // the shower's button slides into the panel
  return fase3;
}

void Fase3Fixture::down(Vec2 r, int finger) { touchDown(pt(r), finger); }
void Fase3Fixture::move(Vec2 r, int finger) { touchMove(pt(r), finger); }
void Fase3Fixture::up(Vec2 r, int finger) { touchUp(pt(r), finger); }

// The sideways shift is added after the conversion, so it is one point, not one reference unit.
// The first move of each call lands exactly on `spot`.
void Fase3Fixture::workAt(Vec2 spot, int count) {
  for (int i = 0; i < count; ++i) {
    frames(1);
    touchMove(pt(spot) + Vec2(static_cast<float>(i % 2), 0));
  }
}

// Leaves out `from` and ends exactly on `to`: four steps stop at a quarter, half, three quarters
// and the end.
void Fase3Fixture::slide(Vec2 from, Vec2 to, int steps) {
  for (int i = 1; i <= steps; ++i) {
    frames(1);
    move(from + (to - from) * (static_cast<float>(i) / steps));
  }
}

// --- the steps ------------------------------------------------------------------------------

void Fase3Fixture::fillMouth() {
  down(kSlot);
  workAt(kOverMouth, movesToFill());
  release();
  wait(1.1);  // the water remover's button slides in
}

void Fase3Fixture::drainMouth() {
  down(kSlot);
  workAt(kInDrainArea, movesToDrain());
  release();
  wait(1.1);
}

void Fase3Fixture::carrySyringeToMark(const SwellingTarget& swelling) {
  down(kSlot);
  slide(kSlot, swelling.mark - Vec2(0, kNeedleAbove), 12);
}

// Needs an inserted syringe and no finger down. It takes hold of the plunger where it now stands,
// so successive calls continue the pull.
void Fase3Fixture::pullPlunger(int pulls) {
  const engine::Rect box = fase3->syringe.syringeplunger->boundingBox();
  Vec2 at(box.midX(), box.midY());
  frames(1);
  touchDown(at);
  const float step = kPlungerPull * layout::refScaleY(1);
  for (int i = 0; i < pulls; ++i) {
    at.y -= step;
    frames(1);
    touchMove(at);
  }
  frames(1);
  touchUp(at);
}

void Fase3Fixture::drainSwelling(const SwellingTarget& swelling) {
  carrySyringeToMark(swelling);
  release();
  pullPlunger(pullsToFill() + 1);
  wait(1.1);
}

void Fase3Fixture::wipeAt(Vec2 spot, int moves) {
  down(kSlot);
  workAt(spot, moves);
}

void Fase3Fixture::wipeAllDirt() {
  wipeAt(kLeftDirt, movesToWipe());
  release();
  wait(0.6);
  wipeAt(kRightDirt, movesToWipe());
  release();
  wait(1.6);
}

// Needs a freshly started scene, and relies on the order of the enum: for Syringe it fills and
// drains the mouth and stops there.
void Fase3Fixture::playUntil(Fase3Step step) {
  if (step > Fase3Step::Shower) fillMouth();
  if (step > Fase3Step::WaterRemover) drainMouth();
  if (step > Fase3Step::Syringe) {
    drainSwelling(kLeftSwelling);
    drainSwelling(kRightSwelling);
  }
  if (step > Fase3Step::DirtRemover) wipeAllDirt();
}

// --- counts, worked out the way the scene adds -----------------------------------------------

int Fase3Fixture::movesToFill() {
  // Added up in floats, since a division could round to a different count. At a scale of 1, 166
  // moves reach 0.996 and the 167th fills it.
  float level = 0;
  int moves = 0;
  while (!(level >= layout::refScale(1))) {
    level += layout::refScale(0.006f);
    ++moves;
  }
  return moves;
}

int Fase3Fixture::movesToDrain() {
  // Starts from the overshot level, not from exactly full: at a scale of 1, 1.002 takes 101 moves.
  float level = 0;
  for (int i = 0; i < movesToFill(); ++i) level += layout::refScale(0.006f);
  int moves = 0;
  while (!(level <= 0)) {
    level -= layout::refScale(0.01f);
    ++moves;
  }
  return moves;
}

int Fase3Fixture::pullsToFill() {
  const float full = layout::refScaleY(1);
  // The visible column trails the fill by one pull and must exceed full. If each pull added a
  // quarter, the sixth would show 1.25 and end the loop.
  float column = 0;
  float fill = 0;
  int pulls = 0;
  while (!(column > full)) {
    column = fill;
    fill += kFillPerPull * full;
    ++pulls;
  }
  return pulls;
}

int Fase3Fixture::movesToWipe() {
  float counter = kDirtStart;
  int moves = 0;
  while (counter > 0) {
    counter -= kWipePerMove;
    ++moves;
  }
  return moves;
}

int Fase3Fixture::residue() {
  float counter = kDirtStart;
  // Opacity is set before the counter drops, so the last positive value remains: 10 less 4 a move
  // shows 10, 6, 2.
  float last = counter;
  while (counter > 0) {
    last = counter;
    counter -= kWipePerMove;
  }
  return static_cast<int>(last);
}
