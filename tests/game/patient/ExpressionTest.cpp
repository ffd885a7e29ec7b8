// The twelve expressions of both patients: where each face part ends up (and which are put there
// at once), the eye scales, the eyebrow pictures, the eyelid pictures frame by frame, and how
// long the face keeps moving.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/patient/FaceSceneFixture.h"

namespace {

using engine::Vec2;

// Where a part ends up, and how: put there by the call itself (0 s), moved there by an action
// lasting `seconds`, or left alone (kUntouched: no action, not moved).
struct Place {
  // A part may be absent from a rig; check() and settled() then skip its row entry. Each part
  // should be named once per row, since check() tests every entry but settled() goes by the last
  // one.
  RigPart part;
  // Used for character 3; `girl` is used for character 4. Both are reference coordinates, which
  // expectAt() passes through ref() before comparing.
  Vec2 boy;
  Vec2 girl;
  float seconds;
};
constexpr float kAtOnce = 0;
// A marker, not a time, so it must be sorted out before seconds are turned into frames. The
// coordinates of such an entry are not compared: settled() asks for the position from before the
// call. The sad face's right eyebrow is an example.
constexpr float kUntouched = -1;

// An eyelid's frame run: each listed frame number shown for `delay` seconds, the last one kept.
struct LidRun {
  // The run lasts delay × number of frames: three pictures at 0.05 s take 0.15 s, or 9 frames at
  // 60 a second.
  float delay;
  std::vector<int> frames;
};
// The sides are kept apart because the one-eye closes and the third left glance run different
// pictures on each lid.
struct Lids {
  LidRun left;
  LidRun right;
};

// With perAxis set, settled() expects refScaleX(a) across and refScaleY(b) up. Without it, s(a) is
// expected on both axes and `b` is not read.
struct EyeballScale {
  bool perAxis;  // else the uniform layout scale of the factor `a`
  float a;
  float b;
};
constexpr EyeballScale kUniform{false, 1, 1};
// Has the same factors as kUniform but is checked through refScaleX() and refScaleY() instead of
// s(), so the two are not interchangeable.
constexpr EyeballScale kPage{true, 1, 1};
constexpr EyeballScale kGlance{true, 0.9f, 1.05f};

struct ExpressionRow {
  const char* name;
  FaceExpression expression;
  // A nonzero value makes check() seed the random generator so that this variant is drawn; 0
  // leaves the generator alone.
  int glance;  // the forced variant of a glance (1 … 3), 0 for the other expressions
  int normalface;
  std::vector<Place> places;
  float leftWhite;  // eye-white scale factors once settled
  float rightWhite;
  EyeballScale eyeballs;
  int leftBrow;  // eyebrow picture numbers
  int rightBrow;
  Lids lids;
  // The longest of the row's moves, lid runs and eye-white scalings. For the tired face the brows
  // take 0.3 s, but eleven lid pictures at 0.03 s take 0.33 s, so 0.33 it is. A wrong value fails
  // either way: check() wants something still moving just before this time and nothing moving just
  // after.
  float settle;  // seconds until the ears, eyes, brows and nose all stop moving
};

// The same frame run on both eyelids.
Lids both(float delay, std::vector<int> frames) { return {{delay, frames}, {delay, frames}}; }

// Lets a row be put together from shared groups of places. The left list is taken by value, so
// adding to it does not change a shared constant such as kLidsAtRest.
std::vector<Place> operator+(std::vector<Place> places, const std::vector<Place>& more) {
  places.insert(places.end(), more.begin(), more.end());
  return places;
}

// Lids and eye whites put at the normal pose, shifted by (0, dy).
std::vector<Place> lidsAndWhites(float dy = 0) {
  // The happy face passes dy 5, so the boy's left lid is expected at y 590 and his left eye white
  // at 605.
  return {
      {RigPart::LeftEyelid, {240, 585 + dy}, {210, 602 + dy}, kAtOnce},
      {RigPart::RightEyelid, {531, 583 + dy}, {532, 602 + dy}, kAtOnce},
      {RigPart::LeftEyeWhite, {240, 600 + dy}, {220, 602 + dy}, kAtOnce},
      {RigPart::RightEyeWhite, {530, 600 + dy}, {525, 602 + dy}, kAtOnce},
  };
}
// For glances and blinking, which do not name the eye whites. settled() then requires the whites
// to be exactly where they were before, which lidsAndWhites() would not ask for.
const std::vector<Place> kLidsAtRest = {
    {RigPart::LeftEyelid, {240, 585}, {210, 602}, kAtOnce},
    {RigPart::RightEyelid, {531, 583}, {532, 602}, kAtOnce},
};
// Ears eased to the normal pose shifted by (0, dy) in `seconds`.
std::vector<Place> ears(float dy, float seconds) {
  // The girl's left ear has an empty place, which works only while her rig has no such part and
  // the entry is skipped. If she had one, it would be expected at (0, 0).
  return {
      {RigPart::LeftEar, {120, 475 + dy}, {}, seconds},
      {RigPart::RightEar, {645, 475 + dy}, {640, 475 + dy}, seconds},
  };
}

// Ears, eyes and nose of the wincing faces (both eye closes and the weird face).
std::vector<Place> wincing(Vec2 leftBrow, Vec2 leftBrowGirl, Vec2 rightBrow) {
  // The three faces differ only in brow places, eye-white scales, brow pictures and lid runs,
  // which the rows supply. The right brow has one place for both patients.
  return ears(-10, 0.2f) + lidsAndWhites() +
         std::vector<Place>{
             {RigPart::LeftEyeball, {241, 603}, {228, 608}, 0.2f},
             {RigPart::RightEyeball, {538, 610}, {530, 608}, 0.2f},
             {RigPart::Nose, {384, 545}, {384, 545}, 0.1f},
             {RigPart::LeftEyebrow, leftBrow, leftBrowGirl, 0.1f},
             {RigPart::RightEyebrow, rightBrow, rightBrow, 0.1f},
         };
}

// A glance: nose put at (384, 555), lids at rest, eyeballs and brows moved.
std::vector<Place> glance(bool bothEars, Vec2 leftBall, Vec2 leftBallGirl, Vec2 rightBall, Vec2 rightBallGirl,
                          Vec2 leftBrow, Vec2 leftBrowGirl, Vec2 rightBrow, float browSeconds) {
  // With bothEars false the left ear must stay put without any action, as in the right glances;
  // the right ear moves in every glance.
  return kLidsAtRest + std::vector<Place>{
                           {RigPart::LeftEar, {120, 475}, {}, bothEars ? 0.1f : kUntouched},
                           {RigPart::RightEar, {645, 475}, {640, 475}, 0.1f},
                           {RigPart::Nose, {384, 555}, {384, 555}, kAtOnce},
                           {RigPart::LeftEyeball, leftBall, leftBallGirl, 0.1f},
                           {RigPart::RightEyeball, rightBall, rightBallGirl, 0.1f},
                           {RigPart::LeftEyebrow, leftBrow, leftBrowGirl, browSeconds},
                           {RigPart::RightEyebrow, rightBrow, rightBrow, browSeconds},
                       };
}

// Sixteen rows for twelve expressions, because each of the two glances has three variants. Places
// describe a face played on a newly shown scene; an earlier expression still running can lead
// elsewhere, as the tests further down show.
std::vector<ExpressionRow> expressionRows() {
  return {
      {"normal", FaceExpression::Normal, 0, 1,
       ears(0, 0.1f) + lidsAndWhites() +
           std::vector<Place>{
               {RigPart::LeftEyeball, {241, 603}, {228, 608}, 0.2f},
               {RigPart::RightEyeball, {535, 605}, {530, 605}, 0.2f},
               {RigPart::LeftEyebrow, {255, 700}, {225, 700}, 0.1f},
               {RigPart::RightEyebrow, {510, 700}, {510, 700}, 0.1f},
               {RigPart::Nose, {384, 555}, {384, 555}, 0.1f},
           },
       1, 1, kUniform, 6, 6, both(0.05f, {2, 3, 4}), 0.2f},
      {"happy", FaceExpression::Happy, 0, 0,
       ears(5, 0.2f) + lidsAndWhites(5) +
           std::vector<Place>{
               {RigPart::LeftEyeball, {241, 608}, {228, 613}, kAtOnce},
               {RigPart::RightEyeball, {538, 615}, {530, 613}, kAtOnce},
               {RigPart::LeftEyebrow, {255, 700}, {225, 700}, 0.05f},
               {RigPart::RightEyebrow, {510, 725}, {510, 715}, 0.05f},
               {RigPart::Nose, {384, 560}, {384, 560}, kAtOnce},
           },
       1, 1, kUniform, 5, 5, both(0.01f, {5, 4, 3, 2, 1}), 0.2f},
      {"sad", FaceExpression::Sad, 0, 0,
       ears(-5, 0.2f) + lidsAndWhites() +
           std::vector<Place>{
               {RigPart::LeftEyeball, {241, 593}, {228, 598}, 0.1f},
               {RigPart::RightEyeball, {538, 600}, {530, 598}, 0.1f},
               {RigPart::LeftEyebrow, {255, 700}, {225, 700}, 0.3f},
               {RigPart::RightEyebrow, {530, 700}, {535, 700}, kUntouched},
               {RigPart::Nose, {384, 555}, {384, 555}, 0.1f},
           },
       1, 1, kUniform, 5, 5, both(0.01f, {1, 2, 3, 4, 5, 6}), 0.3f},
      {"tired", FaceExpression::Tired, 0, 0,
       ears(-5, 0.2f) + lidsAndWhites() +
           std::vector<Place>{
               {RigPart::LeftEyeball, {241, 598}, {228, 603}, kAtOnce},
               {RigPart::RightEyeball, {538, 605}, {530, 601}, kAtOnce},
               {RigPart::LeftEyebrow, {255, 695}, {225, 695}, 0.3f},
               {RigPart::RightEyebrow, {510, 695}, {510, 695}, 0.3f},
               {RigPart::Nose, {384, 555}, {384, 555}, kAtOnce},
           },
       1, 1, kUniform, 6, 6, both(0.03f, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}), 0.33f},
      {"hit", FaceExpression::Hit, 0, 0,
       ears(-10, 0.1f) + lidsAndWhites() +
           std::vector<Place>{
               {RigPart::LeftEyeball, {241, 603}, {228, 608}, kAtOnce},
               {RigPart::RightEyeball, {538, 610}, {530, 608}, kAtOnce},
               {RigPart::LeftEyebrow, {260, 693}, {230, 693}, 0.1f},
               {RigPart::RightEyebrow, {500, 695}, {500, 695}, 0.1f},
               {RigPart::Nose, {384, 545}, {384, 545}, 0.1f},
           },
       0.5f, 0.5f, kUniform, 3, 3, both(0.01f, {13, 14, 15}), 0.1f},
      {"left eye close", FaceExpression::LeftEyeClose, 0, 0, wincing({260, 695}, {230, 695}, {505, 695}), 0.5f, 1,
       kPage, 5, 3, Lids{{0.01f, {5, 4, 3, 2, 1}}, {0.01f, {13, 14, 15}}}, 0.2f},
      {"right eye close", FaceExpression::RightEyeClose, 0, 0, wincing({260, 705}, {230, 705}, {515, 705}), 1, 0.5f,
       kPage, 3, 5, Lids{{0.01f, {13, 14, 15}}, {0.01f, {5, 4, 3, 2, 1}}}, 0.2f},
      {"weird", FaceExpression::Weired, 0, 0, wincing({260, 705}, {230, 705}, {515, 705}), 0.5f, 0.5f, kPage, 3, 3,
       both(0.01f, {13, 14, 15}), 0.2f},
      {"confused", FaceExpression::Confused, 0, 0,
       ears(0, 0.1f) + lidsAndWhites() +
           std::vector<Place>{
               {RigPart::LeftEyeball, {224, 602}, {211, 607}, 1.0f},
               {RigPart::RightEyeball, {521, 609}, {513, 607}, 1.0f},
               {RigPart::LeftEyebrow, {255, 700}, {225, 700}, 0.1f},
               {RigPart::RightEyebrow, {510, 700}, {510, 700}, 0.1f},
               {RigPart::Nose, {384, 555}, {384, 555}, 0.1f},
           },
       1, 1, kPage, 5, 1, both(0.01f, {16}), 1.0f},
      {"blinking", FaceExpression::BlinkingEye, 0, 0,
       ears(0, 0.1f) + kLidsAtRest +
           std::vector<Place>{
               {RigPart::Nose, {384, 555}, {384, 555}, 0.1f},
               {RigPart::LeftEyeball, {241, 603}, {228, 608}, 0.2f},
               {RigPart::RightEyeball, {538, 603}, {530, 608}, 0.2f},
               {RigPart::LeftEyebrow, {255, 700}, {225, 700}, 0.1f},
               {RigPart::RightEyebrow, {510, 700}, {510, 700}, 0.1f},
           },
       1, 1, kPage, 5, 5, both(0.03f, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}), 0.66f},
      {"left glance 1", FaceExpression::LeftEye, 1, 0,
       glance(true, {231, 603}, {218, 608}, {526, 603}, {518, 608}, {255, 700}, {225, 700}, {510, 700}, 0.3f), 1, 1,
       kGlance, 5, 5, both(0.05f, {10, 9, 8}), 0.3f},
      {"left glance 2", FaceExpression::LeftEye, 2, 0,
       glance(true, {234, 610}, {221, 615}, {531, 610}, {523, 615}, {255, 710}, {225, 710}, {510, 690}, 0.1f), 1, 1,
       kUniform, 5, 5, both(0.05f, {10, 9, 8, 7, 6, 5}), 0.3f},
      {"left glance 3", FaceExpression::LeftEye, 3, 0,
       glance(true, {234, 593}, {221, 598}, {531, 593}, {523, 598}, {255, 705}, {225, 705}, {510, 695}, 0.1f), 1, 1,
       kUniform, 5, 5, Lids{{0.05f, {5, 4, 3, 2, 1}}, {0.05f, {5, 4, 3}}}, 0.25f},
      {"right glance 1", FaceExpression::RightEye, 1, 0,
       glance(false, {253, 603}, {240, 608}, {550, 603}, {542, 608}, {260, 695}, {230, 695}, {505, 695}, 0.3f), 1, 1,
       kGlance, 5, 5, both(0.05f, {10, 9, 8}), 0.3f},
      {"right glance 2", FaceExpression::RightEye, 2, 0,
       glance(false, {253, 596}, {240, 601}, {550, 596}, {542, 601}, {255, 695}, {225, 695}, {510, 705}, 0.3f), 1, 1,
       kGlance, 5, 5, both(0.05f, {10, 9, 8, 7, 6, 5}), 0.3f},
      {"right glance 3", FaceExpression::RightEye, 3, 0,
       glance(false, {253, 603}, {240, 608}, {550, 603}, {542, 608}, {255, 695}, {255, 695}, {530, 705}, 0.1f), 1, 1,
       kGlance, 5, 5, both(0.05f, {5, 4, 3, 2, 1}), 0.25f},
  };
}

// The character parts of the rig; whatever an expression does not name stays where it was.
const RigPart kCharacterParts[] = {
    RigPart::Body,        RigPart::Face,         RigPart::LeftEar,     RigPart::RightEar,     RigPart::LeftEyeWhite,
    RigPart::RightEyeWhite, RigPart::LeftEyebrow, RigPart::RightEyebrow, RigPart::Lips,       RigPart::Hair,
    RigPart::LeftEyeball, RigPart::RightEyeball, RigPart::Nose,        RigPart::LeftEyelid,   RigPart::RightEyelid,
};
// The parts anyMoving() watches. Body, face, lips and hair are left out, so an action on one of
// them does not count against the settle time, though settled() still checks that they have not
// moved.
const RigPart kMovingParts[] = {
    RigPart::LeftEar,      RigPart::RightEar,    RigPart::LeftEyeWhite, RigPart::RightEyeWhite,
    RigPart::LeftEyebrow,  RigPart::RightEyebrow, RigPart::LeftEyeball, RigPart::RightEyeball,
    RigPart::Nose,         RigPart::LeftEyelid,  RigPart::RightEyelid,
};

// check() plays one row on one patient, tests what must hold at once, and files every later check
// under the frame it belongs to. It then steps through those frames in order, and settled()
// compares the whole face at the end.
class ExpressionTest : public FaceSceneFixture {
 protected:
  // lid(3, 5, 'L') gives "Char3_EyeClose5_L.png".
  static std::string lid(int character, int frame, char side) {
    return "Char" + std::to_string(character) + "_EyeClose" + std::to_string(frame) + "_" + side + ".png";
  }
  static std::string brow(int character, int number, char side) {
    return "Char" + std::to_string(character) + "_Eyebrow" + std::to_string(number) + "_" + side + ".png";
  }
  static void expectAt(const VynImage* sprite, Vec2 reference) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(sprite, nullptr);
    EXPECT_NEAR(sprite->position().x, ref(reference).x, 1e-3);
    EXPECT_NEAR(sprite->position().y, ref(reference).y, 1e-3);
  }
  static bool anyMoving(const FaceScene* rig) {
    for (RigPart part : kMovingParts) {
      // Looks at running actions, not positions, so a part that is waiting or changing its scale
      // or picture through an action counts as moving too.
      if (rig->part(part) && rig->part(part)->numberOfRunningActions() > 0) return true;
    }
    return false;
  }
  // A seed after which the next draw picks variant `glance` of a glance.
  static uint32_t seedForGlance(int glance) {
    // Tries seeds upwards from 1 until the first draw matches. `glance` must be 1, 2 or 3, the
    // values this formula yields, or the loop would not end. The trial draw uses up the number, so
    // the caller has to seed again with the result.
    for (uint32_t seed = 1;; ++seed) {
      engine::seedRandom(seed);
      if (static_cast<int>(engine::random() % 3 + 1) == glance) return seed;
    }
  }

  void check(const ExpressionRow& row, int character) {
    RigScene* rig = show(FaceSceneKind::Fase3, character);
    // Done after show(), so that a random draw made while the scene is set up cannot use up the
    // seeded number.
    if (row.glance) engine::seedRandom(seedForGlance(row.glance));
    // Taken before the expression starts; settled() holds unnamed and untouched parts to these
    // positions.
    std::map<RigPart, Vec2> before;
    for (RigPart part : kCharacterParts) {
      if (rig->part(part)) before[part] = rig->part(part)->position();
    }
    rig->playExpression(row.expression);

    EXPECT_EQ(rig->normalface, row.normalface);
    if (row.expression == FaceExpression::LeftEye) {
      EXPECT_EQ(rig->leftglance, row.glance);
    }
    if (row.expression == FaceExpression::RightEye) {
      EXPECT_EQ(rig->rightglance, row.glance);
    }
    // No frame has run yet, so the brow pictures must be set by the call itself, not by an action.
    EXPECT_EQ(rig->lefteyebrow->textureName(), brow(character, row.leftBrow, 'L'));
    EXPECT_EQ(rig->righteyebrow->textureName(), brow(character, row.rightBrow, 'R'));
    // Keyed by frames since the call. The map keeps its keys sorted, so checks filed in any order
    // run in time order, and several can share a frame.
    std::map<int, std::vector<std::function<void()>>> checks;
    for (const Place& place : row.places) {
      VynImage* sprite = rig->part(place.part);
      if (!sprite) continue;
      SCOPED_TRACE(partName(place.part));
      // Checked before the first frame, so a part moved by even a very short action fails here.
      // settled() checks the same place again at the end.
      if (place.seconds == kAtOnce) {
        expectAt(sprite, character == 3 ? place.boy : place.girl);
      } else if (place.seconds == kUntouched) {
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
      } else {
        // Moving for exactly its time: still under way two frames before its end, done two after.
        const int end = static_cast<int>(std::lround(place.seconds * 60));
        // Copied into the lambdas because the SCOPED_TRACE above is gone by the time they run. For
        // a move of 0.2 s, `end` is 12 and the checks run after 11 and 14 frames.
        const std::string name = partName(place.part);
        checks[end - 1].push_back([=] { EXPECT_GT(sprite->numberOfRunningActions(), 0u) << name << " still moving"; });
        checks[end + 2].push_back([=] { EXPECT_EQ(sprite->numberOfRunningActions(), 0u) << name << " has arrived"; });
      }
    }
    for (const auto& [sprite, run, side] : {std::tuple{rig->lefteyelid, &row.lids.left, 'L'},
                                            std::tuple{rig->righteyelid, &row.lids.right, 'R'}}) {
      // Frame number i of the run shows from i × delay to (i + 1) × delay: look at every frame
      // of the run that is not on such a boundary.
      const double length = run->delay * run->frames.size();
      // Frame 1 counts as time 0. With a delay of 0.01 s, frame 2 is at 0.0167 s, which gives
      // index 1.67 and the second picture; for the happy face's 5, 4, 3, 2, 1 that is number 4.
      for (int frame = 1; (frame - 1) / 60.0 < length; ++frame) {
        const double at = (frame - 1) / 60.0;
        const double index = at / run->delay;
        // On a boundary, rounding decides which picture shows, so either could be right. The skip
        // also keeps a frame that falls right on the end of the run from indexing past the last
        // picture. The confused face's single picture gets no check in this loop, only the one
        // after the run.
        if (index - std::floor(index) < 0.04 || std::ceil(index) - index < 0.04) continue;
        const std::string expected = lid(character, run->frames[static_cast<size_t>(index)], side);
        // A structured binding cannot be captured by a lambda in C++17, hence the plain copy.
        VynImage* shown = sprite;
        checks[frame].push_back([=] { EXPECT_EQ(shown->textureName(), expected) << "at frame " << frame; });
      }
      const int end = static_cast<int>(std::lround(run->delay * run->frames.size() * 60)) + 2;
      const std::string last = lid(character, run->frames.back(), side);
      VynImage* shown = sprite;
      checks[end].push_back([=] { EXPECT_EQ(shown->textureName(), last) << "after the run"; });
    }
    const int settleFrame = static_cast<int>(std::lround(row.settle * 60));
    checks[settleFrame - 1].push_back([=] { EXPECT_TRUE(anyMoving(rig)) << "still moving just before it settles"; });
    // Capturing by reference works here because every check runs before check() returns, and these
    // variables live that long. The lambdas made in the loops copy their values, as loop variables
    // do not.
    checks[settleFrame + 2].push_back([&, rig] {
      EXPECT_FALSE(anyMoving(rig)) << "settled";
      settled(row, character, rig, before);
    });
    int done = 0;
    for (auto& [frame, list] : checks) {
      // Keys count from the call, whereas frames() advances from the present, so only the
      // difference is stepped: after frame 11, a check at 14 needs 3 more.
      frames(frame - done);
      done = frame;
      for (auto& run : list) run();
    }
  }

  void settled(const ExpressionRow& row, int character, RigScene* rig, const std::map<RigPart, Vec2>& before) {
    for (RigPart part : kCharacterParts) {
      if (!rig->part(part)) continue;
      SCOPED_TRACE("settled: " + partName(part));
      const Place* named = nullptr;
      for (const Place& place : row.places) {
        if (place.part == part) named = &place;
      }
      if (named && named->seconds != kUntouched) {
        expectAt(rig->part(part), character == 3 ? named->boy : named->girl);
      } else {
        // Exact, with no tolerance, because nothing should have written to this position. The
        // entry exists, as check() recorded every part the same rig has.
        EXPECT_EQ(rig->part(part)->position(), before.at(part));
      }
    }
    EXPECT_NEAR(rig->lefteyewhite->scaleX(), s(row.leftWhite), 1e-5);
    EXPECT_NEAR(rig->lefteyewhite->scaleY(), s(row.leftWhite), 1e-5);
    EXPECT_NEAR(rig->righteyewhite->scaleX(), s(row.rightWhite), 1e-5);
    EXPECT_NEAR(rig->righteyewhite->scaleY(), s(row.rightWhite), 1e-5);
    // A glance's eyeballs thus end at 0.9 of the reference width and 1.05 of the reference height.
    const float sx = row.eyeballs.perAxis ? layout::refScaleX(row.eyeballs.a) : s(row.eyeballs.a);
    const float sy = row.eyeballs.perAxis ? layout::refScaleY(row.eyeballs.b) : s(row.eyeballs.a);
    for (const VynImage* eyeball : {rig->lefteyeball, rig->righteyeball}) {
      EXPECT_NEAR(eyeball->scaleX(), sx, 1e-5);
      EXPECT_NEAR(eyeball->scaleY(), sy, 1e-5);
    }
    EXPECT_EQ(rig->lefteyelid->textureName(), lid(character, row.lids.left.frames.back(), 'L'));
    EXPECT_EQ(rig->righteyelid->textureName(), lid(character, row.lids.right.frames.back(), 'R'));
  }
};

TEST_F(ExpressionTest, EveryExpressionOfBothPatients) {
  // The temporary vector lives until the loop ends, so the rows can be held by reference. Each row
  // and patient gets its own scene from check().
  for (const ExpressionRow& row : expressionRows()) {
    for (int character : {3, 4}) {
      SCOPED_TRACE(std::string(row.name) + " of patient " + std::to_string(character));
      check(row, character);
    }
  }
}

TEST_F(ExpressionTest, ConfusedEyesWanderThroughFivePointsInOneSecond) {
  // The fifth point of each list is the eyeball place in the confused row of the table.
  const Vec2 boyLeft[] = {{228, 588}, {224, 587}, {228, 585}, {257, 587}, {224, 602}};
  const Vec2 boyRight[] = {{527, 592}, {521, 594}, {525, 592}, {554, 594}, {521, 609}};
  const Vec2 girlLeft[] = {{215, 593}, {211, 592}, {215, 590}, {244, 592}, {211, 607}};
  const Vec2 girlRight[] = {{519, 590}, {513, 592}, {517, 590}, {546, 592}, {513, 607}};
  for (int character : {3, 4}) {
    RigScene* rig = show(FaceSceneKind::Fase3, character);
    rig->confusedExpression();
    // The first frame counts as time 0; after it, each 12 frames are 0.2 s, and five steps make up
    // the full second.
    frames(1);
    for (int i = 0; i < 5; ++i) {
      frames(12);  // 0.2 s more
      SCOPED_TRACE("point " + std::to_string(i + 1) + " of patient " + std::to_string(character));
      expectAt(rig->lefteyeball, character == 3 ? boyLeft[i] : girlLeft[i]);
      expectAt(rig->righteyeball, character == 3 ? boyRight[i] : girlRight[i]);
    }
  }
}

TEST_F(ExpressionTest, OnlyTheSadFaceStopsTheEyeballsMovesBeforeItsOwn) {
  RigScene* rig = show(FaceSceneKind::Fase3, 3);
  rig->confusedExpression();
  frames(3);
  rig->sadExpression();
  // Longer than the one-second wandering. Had that gone on, the left eyeball would have ended at
  // (224, 602) instead of the sad face's (241, 593).
  frames(70);
  expectAt(rig->lefteyeball, {241, 593});
  expectAt(rig->righteyeball, {538, 600});

  rig = show(FaceSceneKind::Fase3, 3);
  rig->confusedExpression();
  frames(3);
  rig->tiredExpression();  // places the eyeballs, but the wandering goes on
  frames(70);
  // On a new scene the tired face leaves this eyeball at (241, 598). Here the earlier moves finish
  // later and decide where it rests.
  expectAt(rig->lefteyeball, {224, 602});
  expectAt(rig->righteyeball, {521, 609});
}

TEST_F(ExpressionTest, NormalAfterHitRestoresTheEyeWhitesAndTheCalmBrows) {
  for (int character : {3, 4}) {
    RigScene* rig = show(FaceSceneKind::Fase3, character);
    rig->hitExpression();
    afterActionTime(0.1);
    EXPECT_NEAR(rig->lefteyewhite->scaleX(), s(0.5f), 1e-5);
    rig->normalExpression();
    EXPECT_EQ(rig->lefteyebrow->textureName(), brow(character, 6, 'L'));
    EXPECT_EQ(rig->righteyebrow->textureName(), brow(character, 6, 'R'));
    // Reads the scale partway, to show that the whites grow back over time instead of jumping to
    // full size.
    frames(4);
    EXPECT_GT(std::fabs(rig->righteyewhite->scaleX() - s(1)), 1e-3) << "still growing";
    afterActionTime(0.1);
    for (const VynImage* white : {rig->lefteyewhite, rig->righteyewhite}) {
      EXPECT_NEAR(white->scaleX(), s(1), 1e-5);
      EXPECT_NEAR(white->scaleY(), s(1), 1e-5);
    }
    EXPECT_EQ(rig->normalface, 1);
  }
}

TEST_F(ExpressionTest, EveryExpressionButNormalTurnsTheFollowOff) {
  const FaceExpression poses[] = {
      FaceExpression::Happy,       FaceExpression::Sad,      FaceExpression::Tired,        FaceExpression::Hit,
      FaceExpression::LeftEye,     FaceExpression::RightEye, FaceExpression::BlinkingEye,  FaceExpression::Confused,
      FaceExpression::LeftEyeClose, FaceExpression::RightEyeClose, FaceExpression::Weired,
  };
  RigScene* rig = show(FaceSceneKind::HelloWorld, 4);
  for (FaceExpression pose : poses) {
    // Sets the flag back to 1 first, so each 0 below comes from the pose just played and not from
    // the one before it. No frame runs in between, so the call itself must clear the flag.
    rig->normalExpression();
    ASSERT_EQ(rig->normalface, 1);
    rig->playExpression(pose);
    EXPECT_EQ(rig->normalface, 0) << static_cast<int>(pose);
  }
}

}  // namespace
