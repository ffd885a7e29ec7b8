/*
 * Decodes PNG data from memory into a premultiplied image and encodes images back to PNG bytes in
 * memory. Both directions follow one path: a job structure is set up and handed to libpng as its
 * error and I/O pointer, a run function calls setjmp, and an inner function makes the libpng
 * calls. A libpng error lands back in the run function, which returns false, and the outermost
 * function then destroys the libpng structures on success and failure alike.
 */
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/ImageCodecInternal.h"

// libpng reports errors by longjmp. Every function that a longjmp may cross keeps only trivially
// destructible locals, and all C++ objects live in a job structure owned by the caller of the
// function that called setjmp, so nothing is skipped and nothing is left half-destroyed.

namespace engine {
namespace {

struct PngJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t offset = 0;
  Image* image = nullptr;
  std::vector<png_bytep> rows;
  std::vector<uint8_t>* output = nullptr;
  bool outOfMemory = false;
  char message[256] = {};
};

void onError(png_structp png, png_const_charp message) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  // The text is copied into the job before the jump, because the stack frames that produced it may
  // be gone afterwards. libpng requires that this handler does not return.
  std::snprintf(job->message, sizeof job->message, "%s", message ? message : "unknown error");
  png_longjmp(png, 1);
}

// Warnings are dropped, so a picture that causes nothing worse still decodes.
void onWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep destination, size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  // The offset never exceeds the size, so this subtraction cannot wrap, whereas offset + length
  // could overflow. png_error does not return, so the copy is not reached for short data.
  if (length > job->size - job->offset) {
    png_error(png, "the data ends early (truncated)");
  }
  std::memcpy(destination, job->data + job->offset, length);
  job->offset += length;
}

void appendToOutput(PngJob& job, const uint8_t* bytes, size_t length) {
  // No exception may travel through libpng's C frames. The failure becomes a flag, and
  // writeToMemory() raises the libpng error only after the catch block has ended, so the jump does
  // not leave a handler halfway.
  try {
    job.output->insert(job.output->end(), bytes, bytes + length);
  } catch (...) {
    job.outOfMemory = true;
  }
}

void writeToMemory(png_structp png, png_bytep bytes, size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  appendToOutput(*job, bytes, length);
  if (job->outOfMemory) {
    png_error(png, "out of memory");
  }
}

// With a null flush function libpng would use its own, which treats the I/O pointer as a FILE.
void flushNothing(png_structp) {}

// Asks libpng for 8-bit RGBA whatever the stored colour type and depth.
void requestRgba8(png_structp png, png_infop info) {
  const int colorType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (hasTransparency) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Pictures with neither an alpha channel nor a tRNS chunk get an opaque fourth byte: a grey
  // value of 90 becomes 90, 90, 90, 255.
  if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) {
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  }
  // Lets png_read_image run every pass of an interlaced picture.
  png_set_interlace_handling(png);
  // Needed before the row size is queried, so that png_get_rowbytes reports the converted layout.
  png_read_update_info(png, info);
}

void readPicture(PngJob& job) {
  png_set_read_fn(job.png, &job, readFromMemory);
  png_set_user_limits(job.png, codec::kMaxPictureSide, codec::kMaxPictureSide);
  png_read_info(job.png, job.info);
  requestRgba8(job.png, job.info);
  const png_uint_32 width = png_get_image_width(job.png, job.info);
  const png_uint_32 height = png_get_image_height(job.png, job.info);
  // libpng will write whole rows straight into the image, so a row must be exactly four bytes per
  // pixel or it would run past its place.
  if (width == 0 || height == 0 || png_get_rowbytes(job.png, job.info) != width * 4) {
    png_error(job.png, "unexpected pixel layout");
  }
  *job.image = Image(static_cast<int>(width), static_cast<int>(height));
  job.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) {
    job.rows[y] = job.image->pixel(0, static_cast<int>(y));
  }
  png_read_image(job.png, job.rows.data());
  // Reads on through the closing chunk, so data cut off after the pixels still fails.
  png_read_end(job.png, nullptr);
}

bool runRead(PngJob& job) {
  // The setjmp has to sit in a function that is still active while libpng runs. It returns zero at
  // first, and nonzero when onError() jumps back.
  if (setjmp(png_jmpbuf(job.png))) {
    return false;
  }
  readPicture(job);
  return true;
}

void writePicture(PngJob& job, int colorType) {
  png_set_write_fn(job.png, &job, writeToMemory, flushNothing);
  png_set_IHDR(job.png, job.info, static_cast<png_uint_32>(job.image->width),
               static_cast<png_uint_32>(job.image->height), 8, colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(job.png, job.info);
  png_write_image(job.png, job.rows.data());
  png_write_end(job.png, nullptr);
}

bool runWrite(PngJob& job, int colorType) {
  if (setjmp(png_jmpbuf(job.png))) {
    return false;
  }
  writePicture(job, colorType);
  return true;
}

bool isWellFormed(const Image& image) {
  return image.width > 0 && image.height > 0 && image.width <= codec::kMaxSide &&
         image.height <= codec::kMaxSide &&
         image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4;
}

// The rows to store: RGB as shown over black, or RGBA with the premultiplication undone.
std::vector<uint8_t> storedPixels(const Image& image, bool withAlpha) {
  const size_t count = static_cast<size_t>(image.width) * image.height;
  std::vector<uint8_t> stored(count * (withAlpha ? 4 : 3));
  const uint8_t* in = image.pixels.data();
  uint8_t* out = stored.data();
  for (size_t i = 0; i < count; ++i, in += 4) {
    // Premultiplied colours already are what shows over black, so they are copied as they stand.
    if (!withAlpha) {
      *out++ = in[0];
      *out++ = in[1];
      *out++ = in[2];
      continue;
    }
    const unsigned a = in[3];
    for (int c = 0; c < 3; ++c) {
      // Adding a / 2 rounds to nearest: 100 at alpha 128 gives (25500 + 64) / 128 = 199. A channel
      // larger than its alpha would exceed 255 and is capped, and alpha 0 gives black instead of
      // dividing by zero.
      const unsigned straight = a == 0 ? 0 : (in[c] * 255u + a / 2) / a;
      *out++ = static_cast<uint8_t>(straight > 255 ? 255 : straight);
    }
    *out++ = static_cast<uint8_t>(a);
  }
  return stored;
}

bool encodePng(const Image& image, bool withAlpha, std::vector<uint8_t>& out) {
  out.clear();
  if (!isWellFormed(image)) {
    return false;
  }
  // The row pointers below point into this buffer, so it must live until writing ends.
  std::vector<uint8_t> stored = storedPixels(image, withAlpha);
  PngJob job;
  // The const_cast only fits the shared job structure: writing reads the width and height and
  // changes nothing.
  job.image = const_cast<Image*>(&image);
  job.output = &out;
  const size_t rowBytes = static_cast<size_t>(image.width) * (withAlpha ? 4 : 3);
  job.rows.resize(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    job.rows[static_cast<size_t>(y)] = stored.data() + rowBytes * static_cast<size_t>(y);
  }
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, onError, onWarning);
  if (job.png == nullptr) return false;
  job.info = png_create_info_struct(job.png);
  bool ok = job.info != nullptr && runWrite(job, withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB);
  png_destroy_write_struct(&job.png, job.info ? &job.info : nullptr);
  // An error midway can leave part of a file in the output.
  if (!ok) out.clear();
  return ok;
}

}  // namespace

namespace codec {

// The size the header claims, read straight from the IHDR chunk that every PNG starts with, so
// that an oversized picture is refused with a plain reason before libpng is involved.
bool claimsAcceptableSize(const uint8_t* data, size_t size, std::string& error) {
  constexpr size_t kIhdrEnd = 24;  // signature 8, chunk length 4, "IHDR" 4, width 4, height 4
  if (size < kIhdrEnd || std::memcmp(data + 12, "IHDR", 4) != 0) return true;  // libpng reports it
  auto bigEndian = [](const uint8_t* p) {
    // PNG stores sizes with the high byte first: 00 00 10 00 is 4096 and passes, 00 00 10 01 is
    // one too many.
    return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
           (static_cast<unsigned long>(p[2]) << 8) | static_cast<unsigned long>(p[3]);
  };
  if (acceptablePictureSize(bigEndian(data + 16), bigEndian(data + 20), error)) return true;
  error = "PNG: " + error;
  return false;
}

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& error) {
  if (!claimsAcceptableSize(data, size, error)) return false;
  PngJob job;
  job.data = data;
  job.size = size;
  job.image = &out;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, onError, onWarning);
  if (job.png == nullptr) {
    error = "PNG: cannot start the decoder";
    return false;
  }
  job.info = png_create_info_struct(job.png);
  const bool ok = job.info != nullptr && runRead(job);
  png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr);
  if (!ok) {
    error = std::string("PNG: ") + (job.message[0] ? job.message : "cannot decode");
    return false;
  }
  // libpng delivers straight alpha, so this runs once, after the whole picture has been read.
  premultiply(out);
  return true;
}

}  // namespace codec

bool encodePngWithoutAlpha(const Image& image, std::vector<uint8_t>& out) {
  return encodePng(image, false, out);
}

bool encodePngWithAlpha(const Image& image, std::vector<uint8_t>& out) {
  return encodePng(image, true, out);
}

}  // namespace engine
