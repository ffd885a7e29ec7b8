/*
 * Checks renderText through the pictures it returns and FontLibrary through the paths it resolves.
 * Most tests render a string, then compare the picture's size, or the bounds of its visible
 * pixels, with a second rendering or with the requested box, so few exact glyph sizes are assumed.
 * The font tests also read the log lines that the fixture collects. FontLibrary and the log sink
 * are shared by the process, so the fixture sets both up before a test and undoes them after it.
 */
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/desktop/FontconfigFonts.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TemporaryAssets.h"

namespace engine {
namespace {

using testing_support::TemporaryAssets;

// Bounds of the visible pixels, both ends inclusive. They start inside out, so the first pixel
// found sets all four sides, and maxX stays -1 when there is none.
struct Ink {
  int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  bool any() const { return maxX >= 0; }
  // Means nothing without ink, so check any() first. Ink from column 4 to column 9 gives 6.5.
  double midX() const { return (minX + maxX) / 2.0; }
  double midY() const { return (minY + maxY) / 2.0; }
};

Ink inkOf(const Image& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Faint edge pixels, below half coverage, are left out so that anti-aliasing doesn't widen
      // the bounds.
      if (image.pixel(x, y)[3] < 128) continue;
      ink.minX = std::min(ink.minX, x);
      ink.maxX = std::max(ink.maxX, x);
      ink.minY = std::min(ink.minY, y);
      ink.maxY = std::max(ink.maxY, y);
    }
  }
  return ink;
}

// A side of zero in the box leaves that side to the text: Size(90, 0) fixes the width and lets the
// lines set the height.
TextStyle style(float size, Size box = Size(), TextAlignment h = TextAlignment::Left,
                VerticalTextAlignment v = VerticalTextAlignment::Top) {
  TextStyle s;
  s.fontName = "DejaVu Sans";
  s.fontSize = size;
  s.dimensions = box;
  s.alignment = h;
  s.verticalAlignment = v;
  return s;
}

class TextRendererTest : public testing::Test {
 protected:
  // The desktop's installed fonts, as the desktop program sets them up.
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown must put the old one back before the
    // fixture is destroyed.
    previousSink = setLogSink([this](const std::string& line) { lines.push_back(line); });
    FontLibrary::shared().setSystemFonts(std::make_unique<FontconfigFonts>());
  }
  void TearDown() override {
    setLogSink(previousSink);
    // A TemporaryAssets local to the test body has already deleted its files by now; clearing
    // keeps later tests from being handed fonts found there.
    FontLibrary::shared().clear();
    FontLibrary::shared().setSystemFonts(nullptr);
  }
  std::vector<std::string> lines;
  LogSink previousSink;
};

TEST_F(TextRendererTest, DrawsWhitePremultipliedCoverage) {
  const Image image = renderText(style(24), "Hello");
  ASSERT_FALSE(image.empty());
  EXPECT_TRUE(inkOf(image).any());
  bool partial = false;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    const uint8_t* p = &image.pixels[i];
    // In premultiplied white every colour channel equals alpha: a pixel covered by half is 128,
    // 128, 128, 128.
    ASSERT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]);
    partial = partial || (p[3] > 0 && p[3] < 255);
  }
  EXPECT_TRUE(partial) << "glyph edges are anti-aliased";
}

TEST_F(TextRendererTest, BiggerSizeGivesALargerPicture) {
  const Image small = renderText(style(12), "Dentist");
  const Image big = renderText(style(36), "Dentist");
  // The size grows three times but only more than double is asked for, which leaves room for
  // rounding.
  EXPECT_GT(big.width, small.width * 2);
  EXPECT_GT(big.height, small.height * 2);
}

TEST_F(TextRendererTest, ScaleRendersMorePixelsForTheSameLayout) {
  TextStyle twice = style(20);
  twice.scale = 2;
  const Image once = renderText(style(20), "Scale");
  const Image doubled = renderText(twice, "Scale");
  EXPECT_NEAR(doubled.width, once.width * 2, 3);
  EXPECT_NEAR(doubled.height, once.height * 2, 3);
}

TEST_F(TextRendererTest, WrapsWordsToTheBoxWidth) {
  const std::string text = "one two three four five six";
  const Image line = renderText(style(20), text);
  const Image wrapped = renderText(style(20, Size(90, 0)), text);
  EXPECT_EQ(wrapped.width, 90);
  // Height is measured in lines of the unwrapped picture, so this asks for at least three lines.
  EXPECT_GE(wrapped.height, line.height * 3);
  const Ink ink = inkOf(wrapped);
  EXPECT_LT(ink.maxX, 90);
}

TEST_F(TextRendererTest, SplitsAWordTooLongForAnyLine) {
  // The text has no space to break at, so a second line can only come from a break inside the
  // word.
  const Image image = renderText(style(20, Size(40, 0)), "toothbrushing");
  const Image line = renderText(style(20), "toothbrushing");
  EXPECT_EQ(image.width, 40);
  EXPECT_GE(image.height, line.height * 2);
}

TEST_F(TextRendererTest, NewlineStartsALine) {
  const Image one = renderText(style(20), "first");
  const Image two = renderText(style(20), "first\nsecond");
  // Exact equality holds because the height counts whole lines, not the extent of the letters in
  // them.
  EXPECT_EQ(two.height, one.height * 2);
}

struct AlignmentCase {
  TextAlignment horizontal;
  VerticalTextAlignment vertical;
  double expectedMidX, expectedMidY;  // of the ink, as a fraction of the box
};

TEST_F(TextRendererTest, AlignmentMovesTheInkWithinTheBox) {
  const AlignmentCase cases[] = {
      {TextAlignment::Left, VerticalTextAlignment::Top, 0.1, 0.15},
      {TextAlignment::Center, VerticalTextAlignment::Center, 0.5, 0.5},
      {TextAlignment::Right, VerticalTextAlignment::Bottom, 0.9, 0.85},
  };
  for (const AlignmentCase& c : cases) {
    const Image image = renderText(style(20, Size(200, 120), c.horizontal, c.vertical), "Hi");
    ASSERT_EQ(image.width, 200);
    ASSERT_EQ(image.height, 120);
    const Ink ink = inkOf(image);
    ASSERT_TRUE(ink.any());
    // The tolerance is 12 pixels of 200: Left wants the middle of the ink between 8 and 32, Right
    // between 168 and 192.
    EXPECT_NEAR(ink.midX() / 200, c.expectedMidX, 0.06) << int(c.horizontal);
    EXPECT_NEAR(ink.midY() / 120, c.expectedMidY, 0.08) << int(c.vertical);
  }
}

TEST_F(TextRendererTest, EmptyTextGivesAnEmptyPictureUnlessABoxIsGiven) {
  EXPECT_TRUE(renderText(style(20), "").empty());
  const Image box = renderText(style(20, Size(30, 10)), "");
  EXPECT_EQ(box.width, 30);
  EXPECT_EQ(box.height, 10);
  EXPECT_FALSE(inkOf(box).any());
}

TEST_F(TextRendererTest, UnknownFontNameStillRenders) {
  const std::string name = "NoSuchFontFamilyForPelliwig";
  // This lookup and the two renderings below use the same unknown name, yet together they may log
  // only one line.
  const std::string path = FontLibrary::shared().resolve(name);
  EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
  TextStyle s = style(20);
  s.fontName = name;
  const Image image = renderText(s, "Still here");
  EXPECT_TRUE(inkOf(image).any());
  // The substitution is reported once, not on every use.
  renderText(s, "again");
  EXPECT_EQ(lines.size(), 1u);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find(name), std::string::npos);
}

TEST_F(TextRendererTest, AssetFontIsPreferredOverSystemFonts) {
  TemporaryAssets assets("fonts");
  FontLibrary::shared().clear();
  const std::string mono = FontLibrary::shared().resolve("DejaVu Sans Mono");
  ASSERT_FALSE(mono.empty());
  std::ifstream in(mono, std::ios::binary);
  // A real font's bytes under a new file name: the lookup has to go by the asset's name, as the
  // family stored inside is still the old one.
  assets.write("fonts/Gamefont.ttf", std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  FontLibrary::shared().clear();
  EXPECT_EQ(FontLibrary::shared().resolve("Gamefont"), assets.path("fonts/Gamefont.ttf"));
  // A monospaced face gives "iiii" and "MMMM" the same width.
  TextStyle s = style(20);
  s.fontName = "Gamefont";
  EXPECT_EQ(renderText(s, "iiii").width, renderText(s, "MMMM").width);
}

TEST_F(TextRendererTest, BrokenAssetFontFallsBackAndSaysSo) {
  TemporaryAssets assets("broken-font");
  // The file exists, so the name is found among the assets, but its ten bytes can't be loaded as a
  // font.
  assets.write("fonts/Broken.ttf", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
  FontLibrary::shared().clear();
  TextStyle s = style(20);
  s.fontName = "Broken";
  EXPECT_TRUE(inkOf(renderText(s, "fallback")).any());
  // Stops the test here when nothing was logged, since lines[0] would then be out of range.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("Broken.ttf"), std::string::npos) << lines[0];
}

// A platform without a font service (the phone): a name the assets lack gets the DejaVu Sans
// file, and an installed family other than that one is never looked up.
TEST_F(TextRendererTest, WithoutSystemFontsUnknownNamesGetTheFallbackFile) {
  // Looked up while the system fonts are still set. The same name is resolved again below without
  // a clear(), so this earlier answer must not survive the switch.
  const std::string mono = FontLibrary::shared().resolve("DejaVu Sans Mono");
  FontLibrary::shared().setSystemFonts(nullptr);
  const std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  ASSERT_TRUE(std::filesystem::is_regular_file(fallback));
  // If both paths were the same, the next check would pass without showing that the installed
  // family was ignored.
  ASSERT_NE(mono, fallback);
  EXPECT_EQ(FontLibrary::shared().resolve("DejaVu Sans Mono"), fallback);
  TextStyle s = style(20);
  s.fontName = "DejaVu Sans Mono";
  EXPECT_TRUE(inkOf(renderText(s, "Still here")).any());
}

}  // namespace
}  // namespace engine
