/*
 * Runs the shared texture cache against real files in a temporary asset folder and checks what it
 * hands out, what it logs and what it keeps. The fixture empties the cache and redirects the log
 * before a test, so entry and line counts start from zero. Pictures are encoded in memory, damaged
 * where a case needs it, written to the folder and then requested by name. A picture that cannot
 * be loaded still yields a texture, a cached placeholder, so these tests tell success from failure
 * by isPlaceholder() and the captured lines rather than by a null pointer.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/PictureFixtures.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TemporaryAssets.h"
#include "engine/support/FuzzFinding.h"

namespace engine {
namespace {

using testing_support::pixelAt;
using testing_support::Rgba;
using testing_support::TemporaryAssets;

// Returns the encoded bytes instead of writing a file, so that a test can cut or patch them before
// they reach the disk.
std::vector<uint8_t> pngOfColour(int w, int h, Rgba c) {
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) testing_support::setPixel(image, x, y, c);
  }
  std::vector<uint8_t> file;
  encodePngWithAlpha(image, file);
  return file;
}

class TextureCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    // The cache is one object for the whole process; entries left by an earlier test would change
    // count() and satisfy requests without loading.
    cache().removeAllTextures();
    // The sink captures this fixture, so TearDown has to put the previous one back before the
    // fixture is destroyed.
    previousSink = setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    setLogSink(previousSink);
    cache().removeAllTextures();
    AutoreleasePool::shared().drain();
  }
  static TextureCache& cache() { return TextureCache::shared(); }

  TemporaryAssets assets{"texture-cache"};
  std::vector<std::string> lines;
  LogSink previousSink;
};

TEST_F(TextureCacheTest, LoadsOnceAndHandsOutTheSameTexture) {
  assets.write("red.png", pngOfColour(3, 2, {255, 0, 0, 255}));
  Texture2D* first = cache().addImage("red.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache().addImage("red.png"), first);
  EXPECT_EQ(cache().textureForKey("red.png"), first);
  EXPECT_FALSE(first->isPlaceholder());
  EXPECT_EQ(first->name(), "red.png");
  EXPECT_EQ(first->pixelsWide(), 3);
  EXPECT_EQ(first->pixelsHigh(), 2);
  // Column 2, row 1 is the last pixel of a 3 x 2 picture, so the far corner is checked as well as
  // the size.
  EXPECT_EQ(pixelAt(first->image(), 2, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_TRUE(lines.empty());
}

TEST_F(TextureCacheTest, LoadsByFullPathToo) {
  assets.write("sub/blue.png", pngOfColour(1, 1, {0, 0, 255, 255}));
  Texture2D* texture = cache().addImage(assets.path("sub/blue.png"));
  EXPECT_FALSE(texture->isPlaceholder());
}

struct BadPictureCase {
  const char* name;
  std::vector<uint8_t> contents;  // empty: the file does not exist
  const char* reason;            // part of the logged line
};

TEST_F(TextureCacheTest, MissingOrBrokenPictureGivesAPlaceholderAndLogsOnce) {
  const std::vector<uint8_t> truncated = [] {
    std::vector<uint8_t> png = pngOfColour(8, 8, {1, 2, 3, 255});
    // Half of the file still begins with the PNG signature, so it is recognised as a PNG and fails
    // later, for lack of data.
    png.resize(png.size() / 2);
    return png;
  }();
  // A small file whose header claims 60000 x 60000 pixels (15 GB of RGBA).
  const std::vector<uint8_t> bomb = [] {
    std::vector<uint8_t> png = pngOfColour(8, 8, {1, 2, 3, 255});
    // In a PNG the width starts at byte 16 and the height at byte 20, four bytes each with the
    // highest first: 00 00 EA 60 is 60000. The header's checksum is left unchanged, yet the size
    // is the reason expected in the log.
    for (int at : {16, 20}) {
      png[at] = 0;
      png[at + 1] = 0;
      png[at + 2] = 0xEA;
      png[at + 3] = 0x60;
    }
    return png;
  }();
  // 96 bytes of JPEG whose header asks for 12552 x 9514 pixels; the decoder once filled 480 MB.
  const std::vector<uint8_t> jpegBomb = testsupport::fuzzFinding("jpeg/found-jpeg-header-12552x9514.jpg");
  // An empty vector means "no such file" in the table below, so a finding that was not read must
  // stop the test here instead of posing as a missing picture.
  ASSERT_EQ(jpegBomb.size(), 96u) << "PELLIWIG_SOURCE must name the sources";
  // The limit holds for each side by itself, not for the area: 4097 x 1 is a tiny picture and
  // still refused.
  const BadPictureCase cases[] = {
      {"missing.png", {}, "not found"},
      {"garbage.png", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
      {"truncated.png", truncated, "PNG"},
      {"bomb.png", bomb, "60000 x 60000 pixels, over the limit of 4096 pixels a side"},
      {"wide.png", pngOfColour(4097, 1, {1, 2, 3, 255}), "4097 x 1 pixels, over the limit of 4096"},
      {"tall.jpg", fixtures::writeJpeg(8, 4097, 1, std::vector<uint8_t>(8 * 4097, 128)),
       "8 x 4097 pixels, over the limit of 4096"},
      {"huge-header.jpg", jpegBomb, "12552 x 9514 pixels, over the limit of 4096 pixels a side"},
  };
  for (const BadPictureCase& c : cases) {
    // Cleared for each case, so the single line expected below covers all three addImage calls of
    // that case.
    lines.clear();
    if (!c.contents.empty()) assets.write(c.name, c.contents);
    Texture2D* texture = cache().addImage(c.name);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder()) << c.name;
    EXPECT_EQ(texture->pixelsWide(), 64);
    EXPECT_EQ(texture->pixelsHigh(), 64);
    // Two colours are sampled, magenta at column 0 and black at column 8, because a placeholder of
    // one flat colour would also have the right size.
    EXPECT_EQ(pixelAt(texture->image(), 0, 0), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(pixelAt(texture->image(), 8, 0), (Rgba{0, 0, 0, 255}));
    // The placeholder is cached under the name like a loaded picture, so asking again returns the
    // same pointer and neither retries nor logs.
    EXPECT_EQ(cache().addImage(c.name), texture);
    EXPECT_EQ(cache().addImage(c.name), texture);
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find(c.name), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
  }
}

TEST_F(TextureCacheTest, APictureAtTheSizeLimitStillLoads) {
  // 4096 itself is allowed; the wide.png case above, one pixel more, is not.
  assets.write("edge.png", pngOfColour(4096, 2, {1, 2, 3, 255}));
  Texture2D* texture = cache().addImage("edge.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->isPlaceholder());
  EXPECT_EQ(texture->pixelsWide(), 4096);
  EXPECT_TRUE(lines.empty());
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneHolds) {
  assets.write("kept.png", pngOfColour(1, 1, {9, 9, 9, 255}));
  assets.write("dropped.png", pngOfColour(1, 1, {7, 7, 7, 255}));
  // The RefPtr is the outside reference that should save kept.png; the pointer returned for
  // dropped.png is deliberately not held.
  RefPtr<Texture2D> held(cache().addImage("kept.png"));
  cache().addImage("dropped.png");
  // A reference still waiting in the autorelease pool would count as a holder, so the pool is
  // emptied before unused textures are looked for.
  AutoreleasePool::shared().drain();
  cache().removeUnusedTextures();
  EXPECT_EQ(cache().textureForKey("kept.png"), held.get());
  EXPECT_EQ(cache().textureForKey("dropped.png"), nullptr);
  EXPECT_EQ(cache().count(), 1u);
  // The holder's texture outlives its removal from the cache.
  cache().removeTextureForKey("kept.png");
  EXPECT_EQ(cache().textureForKey("kept.png"), nullptr);
  // One reference is left, the one in held: the cache has given up its own.
  EXPECT_EQ(held->retainCount(), 1u);
  EXPECT_EQ(pixelAt(held->image(), 0, 0), (Rgba{9, 9, 9, 255}));
}

TEST_F(TextureCacheTest, RemoveAllEmptiesTheCache) {
  assets.write("a.png", pngOfColour(1, 1, {1, 1, 1, 255}));
  cache().addImage("a.png");
  // This file was never written, so the cache holds a placeholder beside the loaded picture and
  // both have to go.
  cache().addImage("gone.png");
  cache().removeAllTextures();
  EXPECT_EQ(cache().count(), 0u);
  EXPECT_EQ(cache().textureForKey("a.png"), nullptr);
}

TEST_F(TextureCacheTest, ImagesMadeInMemoryAreCachedByKey) {
  Image image(2, 2);
  Texture2D* texture = cache().addImage("made", image);
  EXPECT_EQ(cache().textureForKey("made"), texture);
  EXPECT_EQ(cache().addImage("made"), texture);  // a file name lookup finds it without loading
  EXPECT_TRUE(lines.empty());
}

TEST_F(TextureCacheTest, ReloadDecodesTheFilesAgainInPlace) {
  assets.write("swap.png", pngOfColour(2, 2, {255, 0, 0, 255}));
  Texture2D* texture = cache().addImage("swap.png");
  // The new file differs in size as well as colour, so the reload has to replace the whole image
  // and not just overwrite pixels.
  assets.write("swap.png", pngOfColour(4, 1, {0, 255, 0, 255}));
  cache().reloadAllTextures();
  // The pointer stays the same, so whoever holds the texture sees the new picture without asking
  // the cache again.
  EXPECT_EQ(cache().textureForKey("swap.png"), texture);
  EXPECT_EQ(texture->pixelsWide(), 4);
  // Column 3 exists only in the new picture; the old one was 2 pixels wide.
  EXPECT_EQ(pixelAt(texture->image(), 3, 0), (Rgba{0, 255, 0, 255}));
  // A file that went away leaves the copy in memory and says so.
  std::filesystem::remove(assets.path("swap.png"));
  cache().reloadAllTextures();
  EXPECT_EQ(texture->pixelsWide(), 4);
  // The lines were not cleared since the start, so this also shows that the first, successful
  // reload logged nothing.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("swap.png"), std::string::npos);
}

TEST_F(TextureCacheTest, DescriptionNamesEveryTextureAndTheTotal) {
  assets.write("one.png", pngOfColour(16, 16, {1, 1, 1, 255}));
  cache().addImage("one.png");
  cache().addImage("two.png");
  // Four bytes a pixel: 1024 for one.png plus 16384 for the 64 x 64 placeholder that stands for
  // the unwritten two.png.
  EXPECT_EQ(cache().memoryBytes(), size_t{16 * 16 * 4 + 64 * 64 * 4});
  const std::string text = cache().description();
  EXPECT_NE(text.find("\"one.png\" 16x16"), std::string::npos) << text;
  EXPECT_NE(text.find("\"two.png\" 64x64"), std::string::npos) << text;
  EXPECT_NE(text.find("(placeholder)"), std::string::npos) << text;
  EXPECT_NE(text.find("2 textures"), std::string::npos) << text;
}

}  // namespace
}  // namespace engine
