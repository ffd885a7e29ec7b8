/*
 * Encodes raw samples into PNG and JPEG files in memory with libpng and libjpeg. For PNG, the
 * samples are first packed into rows at the picture's bit depth, then libpng passes its output to
 * a callback that appends it to a vector. For JPEG, the library fills a buffer of its own, which
 * is copied and freed. A libpng error gives an empty result.
 */
#include "engine/render/PictureFixtures.h"

#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

namespace fixtures {
namespace {

// Grey and palette pictures both fall to the default of one sample per pixel.
int channelsOf(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGBA: return 4;
    default: return 1;
  }
}

// Packs one row of samples the way PNG stores them: several per byte below 8 bits, big-endian at 16.
std::vector<uint8_t> packRow(const PngPicture& p, int y) {
  const int channels = channelsOf(p.colorType);
  const size_t perRow = static_cast<size_t>(p.width) * channels;
  const unsigned* row = p.samples.data() + perRow * static_cast<size_t>(y);
  // Rounds up to whole bytes: 3 samples of 4 bits are 12 bits and take 2 bytes. The bytes must
  // start at zero because short samples are merged in with OR.
  std::vector<uint8_t> bytes((perRow * p.bitDepth + 7) / 8, 0);
  for (size_t i = 0; i < perRow; ++i) {
    if (p.bitDepth == 16) {
      bytes[2 * i] = static_cast<uint8_t>(row[i] >> 8);
      bytes[2 * i + 1] = static_cast<uint8_t>(row[i]);
    } else if (p.bitDepth == 8) {
      bytes[i] = static_cast<uint8_t>(row[i]);
    } else {
      const size_t bit = i * p.bitDepth;
      // The first sample goes into the highest bits. At depth 2 the second sample starts at bit 2
      // and is shifted left by 8 - 2 - 2 = 4. A sample of 2^depth or more would spill into its
      // neighbour.
      bytes[bit / 8] |= static_cast<uint8_t>(row[i] << (8 - p.bitDepth - bit % 8));
    }
  }
  return bytes;
}

void appendBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given a null flush function, libpng would use its default, which treats the I/O pointer as a
// FILE; here that pointer is a vector.
void noFlush(png_structp) {}

}  // namespace

std::vector<uint8_t> writePng(const PngPicture& p) {
  std::vector<uint8_t> out;
  std::vector<std::vector<uint8_t>> rows;
  // The rows are built before setjmp, so an error jump skips no destructors, and they stay alive
  // until libpng has read them.
  for (int y = 0; y < p.height; ++y) rows.push_back(packRow(p, y));
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows) rowPointers.push_back(row.data());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handler given, libpng jumps back here on an error in any of the calls below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, appendBytes, noFlush);
  // The header comes first, as it fixes the colour type and depth that the palette and
  // transparency belong to.
  png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), p.bitDepth,
               p.colorType, p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!p.palette.empty()) png_set_PLTE(png, info, p.palette.data(), static_cast<int>(p.palette.size()));
  if (!p.paletteAlpha.empty()) {
    png_set_tRNS(png, info, p.paletteAlpha.data(), static_cast<int>(p.paletteAlpha.size()), nullptr);
  }
  if (p.transparentColor) {
    png_color_16 color = *p.transparentColor;
    png_set_tRNS(png, info, nullptr, 0, &color);
  }
  png_write_info(png, info);
  // Takes whole rows and goes through the Adam7 passes itself when the picture is interlaced.
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> writeJpeg(int width, int height, int components, const std::vector<uint8_t>& samples,
                               int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before the compressor is created. The standard one ends the
  // process on a fatal error, so no failure is returned to the caller.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer makes the library allocate one and enlarge it as needed; the
  // caller has to free it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so that is set before this call, and the
  // quality after it, or it would be reset.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(width) * components;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uint8_t*>(samples.data() + stride * info.next_scanline);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // The buffer may move while it grows, so its address and size are final once compression has
  // finished.
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

}  // namespace fixtures
