/*
 * Turns the boxes found on the screen into one random action at a time, written as lines of the
 * headless script language. `next` draws an action by weight, draws its points from the targets
 * and formats the result with `line`. The draws share one generator, so adding, dropping or moving
 * one changes what the same seed plays from there on. An action lifts or cancels the fingers it
 * puts down and ends its own pause, so actions may follow each other in any order.
 */
#include "headless/MonkeyHands.h"

#include <cstdio>

namespace {

using Action = MonkeyHands::Action;

// How often a child does each thing, in parts of the whole.
struct ActionWeight {
  Action action;
  int weight;
};
// The weights add up to 95, not 100: a tap comes up 40 times in 95, about 42 percent. `pickAction`
// sums them itself, so an entry can change without touching the others.
constexpr ActionWeight kActionWeights[] = {
    {Action::Tap, 40},      {Action::Drag, 22},    {Action::Scribble, 4}, {Action::LongPress, 5},
    {Action::DoubleTap, 5}, {Action::Fingers, 5},  {Action::Cancelled, 3}, {Action::Back, 2},
    {Action::Pause, 2},     {Action::Surface, 1},  {Action::Idle, 6},
};

// Share of touches aimed at a button when there is one, and at a picture when there is one.
constexpr double kButtonShare = 0.6;
constexpr double kThingShare = 0.9;
// The surfaces a phone may hand over when it makes its GL surface again, in pixels.
constexpr int kSurfaceSizes[][2] = {{320, 480}, {640, 960}, {480, 800}, {1080, 1920}, {768, 1024}, {1024, 768}};
// A wait of this length prints as 0.0167, which the player rounds back to one frame.
constexpr double kFrameSeconds = 1.0 / 60.0;

// The arguments are doubles, so a format may use only floating conversions: finger ids and pixel
// sizes go through %.0f to come out whole. Text past 127 characters is cut.
std::string line(const char* format, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b, c, d, e);
  return text;
}

}  // namespace

MonkeyHands::MonkeyHands(uint32_t seed, engine::Size window) : random_(seed), window_(window) {}

double MonkeyHands::between(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

bool MonkeyHands::chance(double probability) { return between(0, 1) < probability; }

// Takes each weight off the roll until the roll falls inside an entry. With a roll of 45, the
// tap's 40 leave 5, which is below the drag's 22, so it is a drag.
MonkeyHands::Action MonkeyHands::pickAction() {
  int total = 0;
  for (const ActionWeight& entry : kActionWeights) total += entry.weight;
  int roll = std::uniform_int_distribution<int>(0, total - 1)(random_);
  for (const ActionWeight& entry : kActionWeights) {
    if (roll < entry.weight) return entry.action;
    roll -= entry.weight;
  }
  return Action::Tap;
}

// The mean of two even draws from 0.1 to 0.9 peaks at 0.5 and keeps clear of the edges: a box at x
// 100 that is 50 wide is hit between 105 and 145.
engine::Vec2 MonkeyHands::pointIn(const engine::Rect& box) {
  // Fingers land near the middle of what they aim at more often than on its edge.
  const double u = (between(0.1, 0.9) + between(0.1, 0.9)) / 2;
  const double v = (between(0.1, 0.9) + between(0.1, 0.9)) / 2;
  return engine::Vec2(static_cast<float>(box.origin.x + u * box.size.width),
                      static_cast<float>(box.origin.y + v * box.size.height));
}

engine::Vec2 MonkeyHands::anywhere() { return pointIn(engine::Rect(0, 0, window_.width, window_.height)); }

// With both kinds on the screen this gives 60 percent buttons, 36 percent pictures (0.9 of the
// remaining 40) and 4 percent anywhere. The empty checks come before `pick`, because size() - 1
// would wrap around on an empty list.
engine::Vec2 MonkeyHands::touchPoint(const MonkeyTargets& targets) {
  const auto pick = [this](const std::vector<engine::Rect>& boxes) {
    return pointIn(boxes[std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(random_)]);
  };
  if (!targets.buttons.empty() && chance(kButtonShare)) return pick(targets.buttons);
  if (!targets.things.empty() && chance(kThingShare)) return pick(targets.things);
  return anywhere();
}

// A drag or a cancelled touch ends on a picture or anywhere; buttons are not aimed at here.
engine::Vec2 MonkeyHands::dropPoint(const MonkeyTargets& targets) {
  if (!targets.things.empty() && chance(kThingShare)) {
    return pointIn(targets.things[std::uniform_int_distribution<size_t>(0, targets.things.size() - 1)(random_)]);
  }
  return anywhere();
}

// The fingers go down with no wait between them, so they land in the same frame, and each keeps
// its id until its up. There are 0 to 29 rounds of moves; the drift adds up and is not held to the
// window.
void MonkeyHands::fingers(const MonkeyTargets& targets, std::vector<std::string>& lines) {
  const int count = chance(0.5) ? 2 : 3;
  std::vector<engine::Vec2> at;
  for (int id = 0; id < count; ++id) {
    at.push_back(touchPoint(targets));
    lines.push_back(line("down %.1f %.1f %.0f", at[id].x, at[id].y, id));
  }
  const int moves = static_cast<int>(between(0, 30));
  for (int step = 0; step < moves; ++step) {
    lines.push_back(line("wait %.4f", kFrameSeconds));
    for (int id = 0; id < count; ++id) {
      at[id] = at[id] + engine::Vec2(static_cast<float>(between(-6, 6)), static_cast<float>(between(-6, 6)));
      lines.push_back(line("move %.1f %.1f %.0f", at[id].x, at[id].y, id));
    }
  }
  for (int id = 0; id < count; ++id) lines.push_back(line("up %.1f %.1f %.0f", at[id].x, at[id].y, id));
}

void MonkeyHands::scribble(const MonkeyTargets& targets, std::vector<std::string>& lines) {
  engine::Vec2 at = touchPoint(targets);
  // No id is written, so the parser leaves the finger at id 0.
  lines.push_back(line("down %.1f %.1f", at.x, at.y));
  const int moves = static_cast<int>(between(5, 90));
  for (int step = 0; step < moves; ++step) {
    lines.push_back(line("wait %.4f", kFrameSeconds));
    at = at + engine::Vec2(static_cast<float>(between(-12, 12)), static_cast<float>(between(-12, 12)));
    lines.push_back(line("move %.1f %.1f", at.x, at.y));
  }
  lines.push_back(line("up %.1f %.1f", at.x, at.y));
}

MonkeyHands::Action MonkeyHands::next(const MonkeyTargets& targets, std::vector<std::string>& lines) {
  lines.clear();
  const Action action = pickAction();
  switch (action) {
    case Action::Tap: {
      const engine::Vec2 p = touchPoint(targets);
      lines.push_back(line("tap %.1f %.1f", p.x, p.y));
      break;
    }
    case Action::Drag: {
      const engine::Vec2 from = touchPoint(targets);
      const engine::Vec2 to = dropPoint(targets);
      // At 60 frames a second this duration makes 6 to 150 moves.
      lines.push_back(line("drag %.1f %.1f %.1f %.1f %.3f", from.x, from.y, to.x, to.y, between(0.1, 2.5)));
      break;
    }
    case Action::Scribble: scribble(targets, lines); break;
    case Action::LongPress: {
      const engine::Vec2 p = touchPoint(targets);
      lines.push_back(line("down %.1f %.1f", p.x, p.y));
      lines.push_back(line("wait %.3f", between(0.6, 3)));
      lines.push_back(line("up %.1f %.1f", p.x, p.y));
      break;
    }
    case Action::DoubleTap: {
      const engine::Vec2 p = touchPoint(targets);
      lines.push_back(line("tap %.1f %.1f", p.x, p.y));
      lines.push_back(line("wait %.3f", between(0.02, 0.25)));
      lines.push_back(line("tap %.1f %.1f", p.x + between(-3, 3), p.y + between(-3, 3)));
      break;
    }
    case Action::Fingers: fingers(targets, lines); break;
    case Action::Cancelled: {
      const engine::Vec2 p = touchPoint(targets);
      const engine::Vec2 q = dropPoint(targets);
      lines.push_back(line("down %.1f %.1f", p.x, p.y));
      lines.push_back(line("wait %.3f", between(0.02, 0.5)));
      lines.push_back(line("move %.1f %.1f", q.x, q.y));
      lines.push_back(line("cancel %.1f %.1f", q.x, q.y));
      break;
    }
    case Action::Back: lines.push_back("back"); break;
    case Action::Pause:
      lines.push_back("background");
      lines.push_back(line("wait %.3f", between(0, 5)));
      lines.push_back("foreground");
      break;
    case Action::Surface: {
      const auto& size = kSurfaceSizes[std::uniform_int_distribution<size_t>(0, std::size(kSurfaceSizes) - 1)(random_)];
      lines.push_back(line("surface %.0f %.0f", size[0], size[1]));
      break;
    }
    case Action::Idle:
      // Now and then a child puts the phone down for a while.
      lines.push_back(line("wait %.3f", chance(0.1) ? between(20, 90) : between(0.5, 8)));
      break;
  }
  // This gives the game 3 to 36 frames to react in.
  lines.push_back(line("wait %.3f", between(0.05, 0.6)));
  return action;
}
