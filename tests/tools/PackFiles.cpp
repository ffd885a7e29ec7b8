/*
 * Locates the generated pack through environment variables and reads it back with libpng, libjpeg,
 * FFmpeg and zlib. Pictures are loaded whole and sent to a decoder by their leading bytes, and
 * both decoders deliver RGBA rows of the same layout. Sounds are opened by path and decoded packet
 * by packet to gather their properties. Failures come back as false, with a message where the
 * caller passes a string for one.
 */
#include "PackFiles.h"

#include <png.h>
#include <stdio.h>
#include <jpeglib.h>
#include <zlib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace packfiles {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// mgr must stay the first member: libjpeg only knows a pointer to it, and jpegFail casts that
// pointer back to the whole struct to reach jump.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process. The jump
// lands in decodeJpeg's setjmp, which then returns 1.
void jpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

bool decodeJpeg(const std::string& bytes, Picture& out, std::string& error) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    error = "libjpeg could not decode it";
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Must come after jpeg_read_header, which sets the default colour space, and before
  // jpeg_start_decompress, which fixes the output. The extended RGBA format is libjpeg-turbo's.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.hasAlpha = false;
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  while (info.output_scanline < info.output_height) {
    // output_scanline advances with each row read, so it serves as both loop counter and row
    // index.
    JSAMPROW row = &out.rgba[static_cast<size_t>(info.output_scanline) * out.width * 4];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool decodePng(const std::string& bytes, Picture& out, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("libpng: ") + image.message;
    return false;
  }
  // The file's own format has to be examined before the next line replaces it with the wanted one;
  // afterwards every picture would seem to have alpha.
  out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // PNG_IMAGE_SIZE depends on the format just set: 768 x 1024 in RGBA takes 3145728 bytes.
  out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    error = std::string("libpng: ") + image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace

std::string assetsDir() { return env("PELLIWIG_ASSETS"); }
std::string sourceDir() { return env("PELLIWIG_SOURCE"); }
std::string binaryDir() { return env("PELLIWIG_BINARY"); }

std::vector<std::string> listedNames() {
  std::vector<std::string> names;
  std::ifstream in(sourceDir() + "/tools/assetgen/asset-names.txt");
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines and lines starting with # are skipped. A list that cannot be opened gives no
    // names.
    if (!line.empty() && line[0] != '#') names.push_back(line);
  }
  return names;
}

bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  return true;
}

bool decodePicture(const std::string& path, Picture& out, std::string& error) {
  std::string bytes;
  if (!readFile(path, bytes)) {
    error = "cannot read";
    return false;
  }
  // The content decides, not the extension. The size is tested first so that memcmp stays inside
  // the buffer.
  if (bytes.size() > 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0) return decodePng(bytes, out, error);
  // Without the casts, a signed char holding 0xFF would compare as -1 and never match.
  if (bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8) {
    return decodeJpeg(bytes, out, error);
  }
  error = "neither PNG nor JPEG";
  return false;
}

bool probeSound(const std::string& path, SoundInfo& out, std::string& error) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
    error = "libavformat cannot open it";
    return false;
  }
  bool ok = false;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // Runs once; a break leaves it early for the shared cleanup below, which accepts a codec that is
  // still null.
  do {
    if (avformat_find_stream_info(format, nullptr) < 0) {
      error = "no stream info";
      break;
    }
    int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
      error = "no audio stream";
      break;
    }
    AVStream* stream = format->streams[index];
    out.container = format->iformat->name;
    out.codec = avcodec_get_name(stream->codecpar->codec_id);
    out.sampleRate = stream->codecpar->sample_rate;
    out.channels = stream->codecpar->ch_layout.nb_channels;
    // The duration counts in units of 1/AV_TIME_BASE second, so 1500000 becomes 1.5. An unknown
    // one leaves seconds unchanged.
    if (format->duration > 0) out.seconds = format->duration / static_cast<double>(AV_TIME_BASE);
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!codec || avcodec_parameters_to_context(codec, stream->codecpar) < 0 || avcodec_open2(codec, decoder, nullptr) < 0) {
      error = "no decoder";
      break;
    }
    while (av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == index && avcodec_send_packet(codec, packet) >= 0) {
        // One packet can yield several frames, so the decoder is emptied before it gets the next
        // packet.
        while (avcodec_receive_frame(codec, frame) >= 0) {
          ++out.decodedFrames;
          if (frame->format == AV_SAMPLE_FMT_FLTP || frame->format == AV_SAMPLE_FMT_FLT) {
            // In planar audio data[0] is the first channel, so the peak is taken from that one.
            // Sample formats other than float leave it unchanged.
            const float* samples = reinterpret_cast<const float*>(frame->data[0]);
            for (int i = 0; i < frame->nb_samples; ++i) out.peak = std::max(out.peak, std::fabs(samples[i]));
          }
        }
      }
      av_packet_unref(packet);
    }
    ok = true;
  } while (false);
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&codec);
  avformat_close_input(&format);
  return ok;
}

bool unpackEmbedded(const std::string& base64, std::string& bytes) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string packed;
  int bits = 0;
  uint32_t acc = 0;
  for (char c : base64) {
    int v = value(c);
    // Line breaks, padding and other characters outside the alphabet are skipped.
    if (v < 0) continue;
    acc = ((acc << 6) | static_cast<uint32_t>(v)) & 0xFFFFFFu;
    bits += 6;
    // Each character adds six bits, and a byte leaves once eight are waiting. For "TW" the values
    // 19 and 22 make 1238; shifted right by 4 that is 77, the letter M, with four bits kept for
    // the next byte.
    if (bits >= 8) {
      bits -= 8;
      packed.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  z_stream zs{};
  // 15 is the largest window, and adding 32 makes zlib detect a gzip or zlib header by itself.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(packed.data());
  zs.avail_in = static_cast<uInt>(packed.size());
  bytes.clear();
  char buf[16384];
  int rc;
  do {
    zs.next_out = reinterpret_cast<Bytef*>(buf);
    zs.avail_out = sizeof buf;
    rc = inflate(&zs, Z_NO_FLUSH);
    bytes.append(buf, sizeof buf - zs.avail_out);
  } while (rc == Z_OK);
  // Truncated data ends the loop with an error code instead of Z_STREAM_END, so the result is
  // false although bytes holds what was unpacked so far.
  inflateEnd(&zs);
  return rc == Z_STREAM_END;
}

}  // namespace packfiles
