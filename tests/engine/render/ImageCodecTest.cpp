/*
 * Decodes small PNG and JPEG files held in memory and compares the pixels with premultiplied RGBA
 * values worked out beforehand. The parameterised tests take their pictures from case lists, have
 * the fixtures write them with the reference libraries and pass the bytes to decodeImage. Further
 * tests cut or damage such files and expect a reason for the failure or, for single damaged bytes,
 * possibly a consistent picture. The encoder tests go the other way and mostly read their output
 * back through decodeImage.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PictureFixtures.h"

namespace engine {
namespace {

using Rgba = std::array<int, 4>;

// Lists the pixels from the top row down, the order of the expected lists. The bytes are widened
// to int so that a failed comparison prints numbers.
std::vector<Rgba> pixelsOf(const Image& image) {
  std::vector<Rgba> out;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.pixel(x, y);
      out.push_back({p[0], p[1], p[2], p[3]});
    }
  }
  return out;
}

struct PngCase {
  const char* name;
  fixtures::PngPicture picture;
  std::vector<Rgba> expected;  // premultiplied, row by row
};

// Palette, transparency and interlacing keep their defaults here; a case that needs them sets them
// afterwards.
fixtures::PngPicture picture(int w, int h, int colorType, int depth, std::vector<unsigned> samples) {
  fixtures::PngPicture p;
  p.width = w;
  p.height = h;
  p.colorType = colorType;
  p.bitDepth = depth;
  p.samples = std::move(samples);
  return p;
}

// The key is given at the picture's own bit depth, so 3 means white in a 2-bit grey picture.
png_color_16 greyKey(png_uint_16 grey) {
  png_color_16 c{};
  c.gray = grey;
  return c;
}

png_color_16 rgbKey(png_uint_16 r, png_uint_16 g, png_uint_16 b) {
  png_color_16 c{};
  c.red = r;
  c.green = g;
  c.blue = b;
  return c;
}

const std::vector<png_color> kPalette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};

// A picture whose every pixel differs, large enough for every Adam7 pass to hold pixels.
fixtures::PngPicture interlacedRgba() {
  fixtures::PngPicture p = picture(9, 9, PNG_COLOR_TYPE_RGBA, 8, {});
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Red and green reach 8 * 28 = 224 and blue 8 + 8 * 9 = 80, so the samples fit in 8 bits.
      // Alpha 255 keeps premultiplication from changing them.
      p.samples.insert(p.samples.end(), {unsigned(x * 28), unsigned(y * 28), unsigned(x + y * 9), 255});
    }
  }
  p.interlaced = true;
  return p;
}

std::vector<Rgba> interlacedRgbaExpected() {
  std::vector<Rgba> out;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) out.push_back({x * 28, y * 28, x + y * 9, 255});
  }
  return out;
}

// Samples below 8 bits are stretched to the full range: 2-bit ones times 85, 4-bit ones times 17,
// so 8 gives 136. 16-bit ones shrink by 257, so 0x8080 gives 128. Colour is then scaled by alpha:
// grey 200 at alpha 128 is 200 * 128 / 255, about 100.
std::vector<PngCase> pngCases() {
  std::vector<PngCase> cases;
  const Rgba black{0, 0, 0, 255}, white{255, 255, 255, 255}, clear{0, 0, 0, 0};
  cases.push_back({"grey1", picture(2, 1, PNG_COLOR_TYPE_GRAY, 1, {0, 1}), {black, white}});
  cases.push_back({"grey2", picture(4, 1, PNG_COLOR_TYPE_GRAY, 2, {0, 1, 2, 3}),
                   {black, {85, 85, 85, 255}, {170, 170, 170, 255}, white}});
  cases.push_back({"grey4", picture(3, 1, PNG_COLOR_TYPE_GRAY, 4, {0, 15, 8}), {black, white, {136, 136, 136, 255}}});
  cases.push_back({"grey8", picture(3, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 128, 255}), {black, {128, 128, 128, 255}, white}});
  cases.push_back({"grey16", picture(2, 1, PNG_COLOR_TYPE_GRAY, 16, {0x8080, 0xFFFF}), {{128, 128, 128, 255}, white}});
  {
    // A pixel equal to the key loses its colour along with its alpha, as premultiplied colour at
    // alpha 0 is 0.
    PngCase c{"grey8_trns", picture(3, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 128, 255}), {black, clear, white}};
    c.picture.transparentColor = greyKey(128);
    cases.push_back(c);
  }
  {
    PngCase c{"grey2_trns", picture(2, 1, PNG_COLOR_TYPE_GRAY, 2, {3, 1}), {clear, {85, 85, 85, 255}}};
    c.picture.transparentColor = greyKey(3);
    cases.push_back(c);
  }
  cases.push_back({"grey_alpha8", picture(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 128, 77, 0}),
                   {{100, 100, 100, 128}, clear}});
  cases.push_back({"grey_alpha16", picture(1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0xFFFF, 0x8080}),
                   {{128, 128, 128, 128}}});
  cases.push_back({"rgb8", picture(2, 1, PNG_COLOR_TYPE_RGB, 8, {255, 0, 0, 1, 2, 3}), {{255, 0, 0, 255}, {1, 2, 3, 255}}});
  cases.push_back({"rgb16", picture(1, 1, PNG_COLOR_TYPE_RGB, 16, {0xFFFF, 0, 0x8080}), {{255, 0, 128, 255}}});
  {
    // The second pixel misses the key by one step of blue and has to stay opaque.
    PngCase c{"rgb8_trns", picture(2, 1, PNG_COLOR_TYPE_RGB, 8, {0, 0, 255, 0, 0, 254}), {clear, {0, 0, 254, 255}}};
    c.picture.transparentColor = rgbKey(0, 0, 255);
    cases.push_back(c);
  }
  {
    // 1, 2 and 3 are less than one 8-bit step (257), so if the key were ignored this pixel would
    // show as opaque black.
    PngCase c{"rgb16_trns", picture(2, 1, PNG_COLOR_TYPE_RGB, 16, {1, 2, 3, 0xFFFF, 0xFFFF, 0xFFFF}), {clear, white}};
    c.picture.transparentColor = rgbKey(1, 2, 3);
    cases.push_back(c);
  }
  cases.push_back({"rgba8", picture(2, 1, PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 128, 100, 200, 50, 0}),
                   {{128, 0, 0, 128}, clear}});
  cases.push_back({"rgba16", picture(1, 1, PNG_COLOR_TYPE_RGBA, 16, {0xFFFF, 0xFFFF, 0, 0x8080}), {{128, 128, 0, 128}}});
  for (int depth : {1, 2, 4, 8}) {
    // The highest index the case uses: 1 is all that one bit can hold, while deeper pictures reach
    // the fourth palette entry.
    const unsigned last = depth == 1 ? 1 : 3;
    PngCase c{"", picture(3, 1, PNG_COLOR_TYPE_PALETTE, depth, {last, 0, 1}), {}};
    c.name = depth == 1 ? "palette1" : depth == 2 ? "palette2" : depth == 4 ? "palette4" : "palette8";
    // PNG allows at most 2^depth palette entries, so the 1-bit picture gets just the first two.
    c.picture.palette = depth == 1 ? std::vector<png_color>(kPalette.begin(), kPalette.begin() + 2) : kPalette;
    c.expected = {depth == 1 ? Rgba{0, 255, 0, 255} : Rgba{10, 20, 30, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}};
    cases.push_back(c);
  }
  {
    PngCase c{"palette8_trns", picture(4, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3}),
              {{255, 0, 0, 255}, clear, {0, 0, 128, 128}, {10, 20, 30, 255}}};
    c.picture.palette = kPalette;
    c.picture.paletteAlpha = {255, 0, 128};  // shorter than the palette: the rest is opaque
    cases.push_back(c);
  }
  cases.push_back({"rgba8_interlaced", interlacedRgba(), interlacedRgbaExpected()});
  {
    // Rows of 9 do not divide by the 4 colours, so each row starts one colour further on (pixel 9
    // has index 1) and a misplaced row shows up.
    PngCase c{"palette2_interlaced", picture(9, 9, PNG_COLOR_TYPE_PALETTE, 2, {}), {}};
    c.picture.palette = kPalette;
    c.picture.interlaced = true;
    for (int i = 0; i < 81; ++i) {
      c.picture.samples.push_back(static_cast<unsigned>(i % 4));
      const png_color e = kPalette[static_cast<size_t>(i % 4)];
      c.expected.push_back({e.red, e.green, e.blue, 255});
    }
    cases.push_back(c);
  }
  {
    PngCase c{"grey16_interlaced", picture(9, 9, PNG_COLOR_TYPE_GRAY, 16, {}), {}};
    c.picture.interlaced = true;
    for (int i = 0; i < 81; ++i) {
      // v * 257 puts v in both bytes, so narrowing to 8 bits gives v back whether it rounds or
      // truncates. The largest sample is 240 * 257 = 0xF0F0.
      c.picture.samples.push_back(static_cast<unsigned>(i * 3 * 257));
      c.expected.push_back({i * 3, i * 3, i * 3, 255});
    }
    cases.push_back(c);
  }
  return cases;
}

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const PngCase& c, std::ostream* out) { *out << c.name; }

class PngDecoding : public testing::TestWithParam<PngCase> {};

TEST_P(PngDecoding, GivesPremultipliedRgba) {
  const PngCase& c = GetParam();
  const std::vector<uint8_t> file = fixtures::writePng(c.picture);
  // writePng returns nothing when libpng reports an error, so a broken fixture is told apart from
  // a decoder failure.
  ASSERT_FALSE(file.empty());
  Image image;
  std::string error;
  ASSERT_TRUE(decodeImage(file.data(), file.size(), image, error)) << error;
  EXPECT_EQ(image.width, c.picture.width);
  EXPECT_EQ(image.height, c.picture.height);
  EXPECT_EQ(pixelsOf(image), c.expected);
}

// The case names become part of the test names, so they have to be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryColourType, PngDecoding, testing::ValuesIn(pngCases()),
                         [](const testing::TestParamInfo<PngCase>& param) { return std::string(param.param.name); });

struct JpegCase {
  const char* name;
  int components;
  std::vector<uint8_t> colour;  // one pixel's samples, repeated over the picture
  Rgba expected;
};

void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.name; }

class JpegDecoding : public testing::TestWithParam<JpegCase> {};

// JPEG is lossy, so the picture has a single flat colour and each channel may be off by up to 4.
// Alpha is not stored in the file and must be exactly 255.
TEST_P(JpegDecoding, GivesOpaqueRgba) {
  const JpegCase& c = GetParam();
  constexpr int kW = 24, kH = 16;
  std::vector<uint8_t> samples;
  for (int i = 0; i < kW * kH; ++i) samples.insert(samples.end(), c.colour.begin(), c.colour.end());
  const std::vector<uint8_t> file = fixtures::writeJpeg(kW, kH, c.components, samples);
  Image image;
  std::string error;
  ASSERT_TRUE(decodeImage(file.data(), file.size(), image, error)) << error;
  ASSERT_EQ(image.width, kW);
  ASSERT_EQ(image.height, kH);
  for (const Rgba& p : pixelsOf(image)) {
    for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(p[ch], c.expected[ch], 4) << "channel " << ch;
    ASSERT_EQ(p[3], 255);
  }
}

INSTANTIATE_TEST_SUITE_P(GreyAndColour, JpegDecoding,
                         testing::Values(JpegCase{"grey", 1, {128}, {128, 128, 128, 255}},
                                         JpegCase{"colour", 3, {200, 100, 50}, {200, 100, 50, 255}}),
                         [](const testing::TestParamInfo<JpegCase>& param) { return std::string(param.param.name); });

std::vector<uint8_t> samplePng() { return fixtures::writePng(interlacedRgba()); }

std::vector<uint8_t> sampleJpeg() {
  std::vector<uint8_t> samples;
  // The casts wrap at 256: red repeats every 8 rows of 32, while green climbs slowly to 1023 / 4 =
  // 255. The varied colours give the file a fair amount of coded data to cut and damage.
  for (int i = 0; i < 32 * 32; ++i) samples.insert(samples.end(), {uint8_t(i), uint8_t(i / 4), uint8_t(255 - i)});
  return fixtures::writeJpeg(32, 32, 3, samples);
}

// The image starts out as 3 x 3 so that the last check proves a failed decode empties it, rather
// than leaving the caller's old picture in place.
void expectRejected(const std::vector<uint8_t>& bytes, const std::string& what) {
  Image image(3, 3);
  std::string error;
  EXPECT_FALSE(decodeImage(bytes.data(), bytes.size(), image, error)) << what;
  EXPECT_FALSE(error.empty()) << what;
  EXPECT_TRUE(image.empty()) << what;
}

TEST(ImageDecoding, RejectsTruncatedFiles) {
  for (const auto& [kind, file] : {std::pair{"PNG", samplePng()}, std::pair{"JPEG", sampleJpeg()}}) {
    // The sample files must be longer than 40 bytes for these lengths to be valid. A PNG ends with
    // a 12-byte IEND chunk, so dropping 13 bytes also takes the last byte of the pixel data's CRC;
    // dropping one byte splits the final CRC, or the end marker of a JPEG.
    for (size_t keep : {size_t{2}, size_t{4}, size_t{8}, size_t{20}, size_t{40}, file.size() / 2, file.size() - 13,
                        file.size() - 1}) {
      const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<long>(keep));
      expectRejected(cut, std::string(kind) + " cut to " + std::to_string(keep) + " bytes");
    }
  }
}

TEST(ImageDecoding, RejectsCorruptHeadersAndUnknownData) {
  std::vector<uint8_t> badCrc = samplePng();
  // The 8-byte signature and the chunk's 4-byte length and 4-byte type come first, so byte 16 is
  // the first byte of the width.
  badCrc[16] ^= 0x40;  // inside IHDR: the chunk's CRC no longer matches
  expectRejected(badCrc, "PNG with a damaged header");

  std::vector<uint8_t> badData = samplePng();
  // The signature and IHDR take 33 bytes and the IDAT length and type 8 more, so the data starts
  // at 41 and its first four bytes stay intact. The last 12 bytes, IEND, are left alone too.
  for (size_t i = 45; i < badData.size() - 12; ++i) badData[i] ^= 0x5A;  // IDAT contents and CRC
  expectRejected(badData, "PNG with damaged pixel data");

  std::vector<uint8_t> jpeg = sampleJpeg();
  for (size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: make the precision nonsense
      // The two marker bytes are followed by a two-byte length, which puts the precision at offset
      // 4.
      jpeg[i + 4] = 3;
      break;
    }
  }
  expectRejected(jpeg, "JPEG with a damaged frame header");

  expectRejected({}, "no data");
  expectRejected({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "a GIF");
  expectRejected(std::vector<uint8_t>(64, 0xFF), "noise");
}

// Every single-byte corruption of small files either decodes to a consistent picture or fails
// with a reason; none may crash (checked under the sanitizers).
TEST(ImageDecoding, SurvivesEveryDamagedByte) {
  // The picture is tiny because the file is decoded once per byte. Its palette and partial alpha
  // list add PLTE and tRNS chunks to be damaged.
  fixtures::PngPicture paletted = picture(3, 2, PNG_COLOR_TYPE_PALETTE, 4, {0, 1, 2, 3, 2, 1});
  paletted.palette = kPalette;
  paletted.paletteAlpha = {0, 128};
  std::vector<uint8_t> small = fixtures::writePng(paletted);
  ASSERT_FALSE(small.empty());
  for (const std::vector<uint8_t>& original : {small, sampleJpeg()}) {
    for (size_t i = 0; i < original.size(); ++i) {
      std::vector<uint8_t> damaged = original;
      damaged[i] ^= 0xA5;
      Image image;
      std::string error;
      if (decodeImage(damaged.data(), damaged.size(), image, error)) {
        ASSERT_GT(image.width, 0);
        // The cast comes first so that the product is computed in size_t, whatever dimensions a
        // damaged header yields.
        ASSERT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 4);
      } else {
        ASSERT_FALSE(error.empty());
      }
    }
  }
}

Image premultipliedSamples() {
  // Every valid premultiplied value of one channel for a spread of alphas.
  const int alphas[] = {0, 1, 2, 3, 17, 100, 128, 200, 254, 255};
  Image image(256, 10);
  for (int row = 0; row < 10; ++row) {
    for (int c = 0; c < 256; ++c) {
      uint8_t* p = image.pixel(c, row);
      const int a = alphas[row];
      // Capping at alpha keeps each colour valid. At alpha 100, column 40 gives 40, 20, 60 and
      // column 200 gives 100, 50, 0.
      const int v = c <= a ? c : a;
      p[0] = static_cast<uint8_t>(v);
      p[1] = static_cast<uint8_t>(v / 2);
      p[2] = static_cast<uint8_t>(a - v);
      p[3] = static_cast<uint8_t>(a);
    }
  }
  return image;
}

// PNG stores colour not multiplied by alpha, so encoding divides and decoding multiplies again: 40
// at alpha 100 is stored as 102 and comes back as 40. Rounding to the nearest value loses nothing,
// because the multiplication never enlarges the error of at most one half.
TEST(PngEncoding, WithAlphaRoundTripsPremultipliedPixelsExactly) {
  const Image original = premultipliedSamples();
  std::vector<uint8_t> file;
  ASSERT_TRUE(encodePngWithAlpha(original, file));
  // Width and height fill bytes 16 to 23 and the bit depth byte 24, so the colour type is byte 25.
  EXPECT_EQ(file[25], PNG_COLOR_TYPE_RGBA);  // IHDR colour type
  Image decoded;
  std::string error;
  ASSERT_TRUE(decodeImage(file.data(), file.size(), decoded, error)) << error;
  EXPECT_EQ(decoded.width, original.width);
  EXPECT_EQ(decoded.pixels, original.pixels);
}

// Over black, premultiplied colour needs no further arithmetic: 128, 0, 0 at alpha 128 is stored
// as 128, 0, 0, and a clear pixel becomes black.
TEST(PngEncoding, WithoutAlphaStoresTheColourOverBlack) {
  Image original(3, 1);
  const uint8_t pixels[] = {128, 0, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0};
  original.pixels.assign(pixels, pixels + sizeof pixels);
  std::vector<uint8_t> file;
  ASSERT_TRUE(encodePngWithoutAlpha(original, file));
  EXPECT_EQ(file[25], PNG_COLOR_TYPE_RGB);
  Image decoded;
  std::string error;
  ASSERT_TRUE(decodeImage(file.data(), file.size(), decoded, error)) << error;
  EXPECT_EQ(pixelsOf(decoded), (std::vector<Rgba>{{128, 0, 0, 255}, {10, 20, 30, 255}, {0, 0, 0, 255}}));
}

TEST(PngEncoding, RefusesMalformedImages) {
  // The old contents show that a refused image also empties the output.
  std::vector<uint8_t> file{1, 2, 3};
  EXPECT_FALSE(encodePngWithAlpha(Image(), file));
  EXPECT_TRUE(file.empty());
  Image inconsistent(4, 4);
  // A 4 x 4 image needs 64 bytes, so 10 contradict its dimensions.
  inconsistent.pixels.resize(10);
  EXPECT_FALSE(encodePngWithoutAlpha(inconsistent, file));
}

}  // namespace
}  // namespace engine
