#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <vector>

#include "engine/render/ImageCodecInternal.h"

// libjpeg reports errors through error_exit, which must not return; it longjmps back to the
// function that called setjmp. As with the PNG decoder, the functions a longjmp may cross hold
// only trivially destructible locals and every C++ object lives in the caller's job structure.

namespace engine {
namespace {

struct JpegJob {
  jpeg_decompress_struct info = {};
  struct Errors {
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
  } errors = {};
  const uint8_t* data = nullptr;
  size_t size = 0;
  Image* image = nullptr;
  std::vector<uint8_t> row;
};

void onErrorExit(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegJob::Errors*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings are ignored except running out of data, which means the file was cut short:
// libjpeg would otherwise fill the rest of the picture with grey and call it a success.
void onMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
    onErrorExit(info);
  }
}

void convertCmykRow(const uint8_t* in, uint8_t* out, int width, bool inverted) {
  for (int x = 0; x < width; ++x, in += 4, out += 4) {
    unsigned c = in[0], m = in[1], y = in[2], k = in[3];
    if (!inverted) {
      c = 255 - c;
      m = 255 - m;
      y = 255 - y;
      k = 255 - k;
    }
    out[0] = static_cast<uint8_t>((c * k + 127) / 255);
    out[1] = static_cast<uint8_t>((m * k + 127) / 255);
    out[2] = static_cast<uint8_t>((y * k + 127) / 255);
    out[3] = 255;
  }
}

void readPicture(JpegJob& job) {
  jpeg_decompress_struct& info = job.info;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, job.data, static_cast<unsigned long>(job.size));
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_calc_output_dimensions(&info);
  if (info.output_width == 0 || info.output_height == 0) {
    std::snprintf(job.errors.message, sizeof job.errors.message, "unsupported size %ux%u",
                  info.output_width, info.output_height);
    std::longjmp(job.errors.jump, 1);
  }
  if (info.output_width > static_cast<unsigned>(codec::kMaxPictureSide) ||
      info.output_height > static_cast<unsigned>(codec::kMaxPictureSide)) {
    std::snprintf(job.errors.message, sizeof job.errors.message,
                  "the picture claims %u x %u pixels, over the limit of %d pixels a side", info.output_width,
                  info.output_height, codec::kMaxPictureSide);
    std::longjmp(job.errors.jump, 1);
  }
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  *job.image = Image(width, static_cast<int>(info.output_height));
  // Adobe writes CMYK inverted; that is what nearly every CMYK JPEG in the wild is.
  const bool inverted = info.saw_Adobe_marker;
  job.row.resize(static_cast<size_t>(width) * 4);
  while (info.output_scanline < info.output_height) {
    uint8_t* target = job.image->pixel(0, static_cast<int>(info.output_scanline));
    JSAMPROW rowPointer = cmyk ? job.row.data() : target;
    jpeg_read_scanlines(&info, &rowPointer, 1);
    if (cmyk) convertCmykRow(job.row.data(), target, width, inverted);
  }
  jpeg_finish_decompress(&info);
}

bool runRead(JpegJob& job) {
  if (setjmp(job.errors.jump)) {
    return false;
  }
  readPicture(job);
  return true;
}

}  // namespace

namespace codec {

bool decodeJpeg(const uint8_t* data, size_t size, Image& out, std::string& error) {
  JpegJob job;
  job.data = data;
  job.size = size;
  job.image = &out;
  job.info.err = jpeg_std_error(&job.errors.manager);
  job.errors.manager.error_exit = onErrorExit;
  job.errors.manager.emit_message = onMessage;
  const bool ok = runRead(job);
  // Safe even when creation failed: the zeroed structure holds no memory manager.
  jpeg_destroy_decompress(&job.info);
  if (!ok) {
    error = std::string("JPEG: ") + (job.errors.message[0] ? job.errors.message : "cannot decode");
    return false;
  }
  return true;
}

}  // namespace codec
}  // namespace engine
