/*
 * Encodes canvases as PNG through libpng and as JPEG through libjpeg. PNG data is built in a
 * memory string first, so a failed encode never creates a file, while JPEG goes straight to an
 * open file. Both libraries report fatal errors by longjmp, so each encoder sets its jump point
 * before the calls that write the image and releases the library state on that path.
 */
#include "ImageFile.h"

#include <png.h>
#include <stdio.h>  // libjpeg needs FILE declared first
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char*>(data), length);
}

// The output is a string in memory, so there is nothing to flush.
void flushNothing(png_structp) {}

bool writeFile(const std::string& path, const std::string& bytes, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot create " + path;
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the expression so the file is closed even after a short write; it can
  // also report an error that buffering had delayed.
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) error = "cannot write " + path;
  return ok;
}

struct JpegErrorJump {
  // Must stay the first member: onJpegError casts the jpeg_error_mgr pointer back to the whole
  // struct.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg requires error_exit not to return, and its default handler ends the process; the jump
// lands in writeJpeg instead.
void onJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegErrorJump*>(info->err);
  std::longjmp(err->jump, 1);
}

}  // namespace

bool encodePng(const Canvas& canvas, std::string& bytes, std::string& error) {
  // Created before setjmp, so a jump back does not skip its destructor.
  std::vector<uint8_t> rgba = canvas.rgba8();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    error = "libpng cannot start";
    return false;
  }
  bytes.clear();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed to encode";
    return false;
  }
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, canvas.width(), canvas.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.height(); ++y) {
    // Rows are packed at four bytes a pixel: with a width of 100, row 2 starts at byte 800. The
    // size_t cast comes first so the product is not computed in int.
    png_write_row(png, &rgba[static_cast<size_t>(y) * canvas.width() * 4]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool writePng(const Canvas& canvas, const std::string& path, std::string& error) {
  std::string bytes;
  return encodePng(canvas, bytes, error) && writeFile(path, bytes, error);
}

bool writeJpeg(const Canvas& canvas, const std::string& path, std::string& error) {
  // JPEG has no alpha channel, so transparency is flattened over white here.
  std::vector<uint8_t> rgb = canvas.rgb8(Color{1, 1, 1, 1});
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot create " + path;
    return false;
  }
  jpeg_compress_struct cinfo;
  JpegErrorJump jerr;
  cinfo.err = jpeg_std_error(&jerr.mgr);
  // Set after jpeg_std_error, which fills in every handler and would overwrite this one.
  jerr.mgr.error_exit = onJpegError;
  if (setjmp(jerr.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
    error = "libjpeg failed to encode " + path;
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = static_cast<JDIMENSION>(canvas.width());
  cinfo.image_height = static_cast<JDIMENSION>(canvas.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that must be set before, and quality and
  // other overrides after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 88, TRUE);
  cinfo.write_JFIF_header = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = &rgb[static_cast<size_t>(cinfo.next_scanline) * canvas.width() * 3];
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  if (std::fclose(f) != 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace assetgen
