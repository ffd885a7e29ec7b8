// Pictures of the rig as a child sees it, drawn by the CPU renderer and kept as PNG files in
// the build tree (shots/), with a few checks that the layers line up into a face.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "game/patient/FaceSceneFixture.h"

namespace {

class RigShotTest : public FaceSceneFixture {
 protected:
  void SetUp() override {
    frameWidth_ = 640;
    frameHeight_ = 960;
    FaceSceneFixture::SetUp();
  }

  const engine::Image& render() {
    engine::Director::shared().renderFrame();
    return engine::Director::shared().windowPixels();
  }

  // Copies the rectangle (x, y, w, h) of `from` (pixels, top-left origin) to (atX, atY) of `into`.
  static void paste(const engine::Image& from, int x, int y, int w, int h, engine::Image& into, int atX, int atY) {
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) {
        const uint8_t* source = from.pixel(x + col, y + row);
        std::copy(source, source + 4, into.pixel(atX + col, atY + row));
      }
    }
  }

  void save(const engine::Image& picture, const std::string& name) {
    const char* binary = std::getenv("PELLIWIG_BINARY");
    const std::filesystem::path folder = std::filesystem::path(binary ? binary : ".") / "shots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<uint8_t> png;
    ASSERT_TRUE(engine::encodePngWithoutAlpha(picture, png));
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(engine::FileUtils::shared().writeFile(path, png)) << path;
  }

  // The pixel at a reference point of the page.
  const uint8_t* at(const engine::Image& picture, engine::Vec2 reference) const {
    const int x = static_cast<int>(reference.x * frameWidth_ / layout::kPageWidth);
    const int y = static_cast<int>(frameHeight_ - reference.y * frameHeight_ / layout::kPageHeight);
    return picture.pixel(x, y);
  }
  static int luma(const uint8_t* p) { return (p[0] * 3 + p[1] * 6 + p[2]) / 10; }
  // Dark pixels (the inside of an open mouth) in the mouth's square of the page.
  int darkInMouth(const engine::Image& picture) const {
    int dark = 0;
    for (float y = 290; y <= 500; y += 4) {
      for (float x = 230; x <= 530; x += 4) dark += luma(at(picture, {x, y})) < 45 ? 1 : 0;
    }
    return dark;
  }
};

struct Shot {
  const char* name;
  FaceSceneKind kind;
  int character;
  bool shut;
};

const Shot kShots[] = {
    {"rig_boy_shut", FaceSceneKind::HelloWorld, 3, true},
    {"rig_girl_shut", FaceSceneKind::HelloWorld, 4, true},
    {"rig_boy_open", FaceSceneKind::Fase3, 3, false},
    {"rig_girl_open", FaceSceneKind::Fase3, 4, false},
    {"rig_boy_fase4", FaceSceneKind::Fase4, 3, false},
    {"rig_girl_fase4", FaceSceneKind::Fase4, 4, false},
};

TEST_F(RigShotTest, BothPatientsWithTheMouthShutAndOpen) {
  for (const Shot& shot : kShots) {
    SCOPED_TRACE(shot.name);
    RigScene* rig = show(shot.kind, shot.character, true);
    rig->functionopenmouth(shot.shut);
    if (shot.shut) rig->functionhidedirt(true);  // as the first scene starts
    frames(1);
    const engine::Image& picture = render();
    save(picture, shot.name);
    // About 75 × 53 samples: an open mouth shows its dark inside, a shut one none of it.
    if (shot.shut) {
      EXPECT_LT(darkInMouth(picture), 10);
    } else {
      EXPECT_GT(darkInMouth(picture), 100);
    }
    // White of each eye to the outer side of its pupil.
    for (const VynImage* white : {rig->lefteyewhite, rig->righteyewhite}) {
      const engine::Vec2 centre = rig->restpos[white == rig->lefteyewhite ? RigPart::LeftEyeWhite : RigPart::RightEyeWhite];
      const float side = white == rig->lefteyewhite ? -42.0f : 42.0f;
      EXPECT_GT(luma(at(picture, centre + engine::Vec2(side, 0))), 200);
    }
  }
}

// The eyes and brows of every expression once it has settled, four to a row.
TEST_F(RigShotTest, EveryExpressionOfBothPatients) {
  const FaceExpression expressions[] = {
      FaceExpression::Normal,      FaceExpression::Happy,        FaceExpression::Sad,
      FaceExpression::Tired,       FaceExpression::Hit,          FaceExpression::LeftEye,
      FaceExpression::RightEye,    FaceExpression::BlinkingEye,  FaceExpression::Confused,
      FaceExpression::LeftEyeClose, FaceExpression::RightEyeClose, FaceExpression::Weired,
  };
  constexpr int kW = 440, kH = 240, kX = 100, kY = 250;
  for (int character : {3, 4}) {
    engine::Image sheet(kW * 4, kH * 3);
    int index = 0;
    for (FaceExpression expression : expressions) {
      RigScene* rig = show(FaceSceneKind::Fase3, character, true);
      rig->playExpression(expression);
      frames(70);
      paste(render(), kX, kY, kW, kH, sheet, (index % 4) * kW, (index / 4) * kH);
      ++index;
    }
    save(sheet, character == 3 ? "expressions_boy" : "expressions_girl");
  }
}

// Eyelid frames 1 … 16 shown on both eyes, four to a row.
TEST_F(RigShotTest, EveryEyelidFrame) {
  constexpr int kW = 440, kH = 160, kX = 100, kY = 300;
  for (int character : {3, 4}) {
    engine::Image sheet(kW * 4, kH * 4);
    RigScene* rig = show(FaceSceneKind::Fase3, character, true);
    for (int frame = 1; frame <= 16; ++frame) {
      const std::string n = std::to_string(character), f = std::to_string(frame);
      rig->lefteyelid->imageChange(("Char" + n + "_EyeClose" + f + "_L.png").c_str());
      rig->righteyelid->imageChange(("Char" + n + "_EyeClose" + f + "_R.png").c_str());
      frames(1);
      const engine::Image& picture = render();
      paste(picture, kX, kY, kW, kH, sheet, ((frame - 1) % 4) * kW, ((frame - 1) / 4) * kH);
      // The open lids leave the white beside the pupil; the closed ones cover it with skin.
      const engine::Vec2 beside = rig->restpos[RigPart::LeftEyeWhite] + engine::Vec2(-42, 0);
      if (frame <= 4) {
        EXPECT_GT(luma(at(picture, beside)), 200) << "frame " << frame;
      }
      if (frame == 10 || frame == 11 || frame == 14 || frame == 15) {
        EXPECT_LT(luma(at(picture, beside)), 200) << "frame " << frame;
      }
    }
    save(sheet, character == 3 ? "eyelids_boy" : "eyelids_girl");
  }
}

}  // namespace
