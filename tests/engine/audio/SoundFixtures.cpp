/*
 * Makes real audio files and scratch directories for tests. writeToneFile takes one Encoding
 * through open, which sets up codec and container and writes the header, and then encode, which
 * synthesises the sine block by block, hands each block to send and ends with the trailer. The
 * same frame and packet objects are reused for every block. The byte helpers read and replace
 * whole files.
 */
#include "engine/audio/SoundFixtures.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace testsupport {
namespace {

// Owns the FFmpeg objects of one encoding, except the stream, which belongs to the format context
// and goes with it. All pointers start null, so the destructor also works after open has stopped
// halfway.
struct Encoding {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;

  ~Encoding() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format != nullptr) {
      // The file has to be closed here because freeing the format context does not close it. The
      // null check on format is needed since its pb member is accessed, while pb itself may be
      // null.
      avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  bool open(const std::string& path, const Tone& tone) {
    // The length check keeps the subtraction from wrapping on short paths. A path that is just
    // ".m4a" therefore counts as MP3.
    const bool m4a = path.size() > 4 && path.compare(path.size() - 4, 4, ".m4a") == 0;
    const AVCodec* encoder = avcodec_find_encoder_by_name(m4a ? "aac" : "libmp3lame");
    if (encoder == nullptr || avformat_alloc_output_context2(&format, nullptr, m4a ? "mp4" : "mp3", path.c_str()) < 0) {
      return false;
    }
    stream = avformat_new_stream(format, nullptr);
    codec = avcodec_alloc_context3(encoder);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (stream == nullptr || codec == nullptr || frame == nullptr || packet == nullptr) {
      return false;
    }
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = tone.rate;
    codec->bit_rate = 64000 * tone.channels;
    codec->time_base = AVRational{1, tone.rate};
    av_channel_layout_default(&codec->ch_layout, tone.channels);
    if ((format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
      // Containers such as MP4 keep the codec setup in their header instead of in the packets. The
      // flag must be set before the codec is opened to have effect.
      codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (avcodec_open2(codec, encoder, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, codec) < 0) {
      return false;
    }
    stream->time_base = codec->time_base;
    return avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
  }

  // Feeds one frame and writes out the packets that are ready, which may be none or several
  // because encoders buffer input. A null input puts the codec into draining mode.
  bool send(const AVFrame* input) {
    if (avcodec_send_frame(codec, input) < 0) {
      return false;
    }
    while (avcodec_receive_packet(codec, packet) >= 0) {
      // Writing the header may have changed the stream's time base, so timestamps are converted
      // from the codec's.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      if (av_interleaved_write_frame(format, packet) < 0) {
        return false;
      }
    }
    return true;
  }

  bool encode(const Tone& tone) {
    const auto total = static_cast<int64_t>(std::lround(tone.seconds * tone.rate));
    for (int64_t done = 0; done < total;) {
      // The last block may be shorter: 0.5 s at 44100 Hz is 22050 samples, so with AAC's
      // 1024-sample frames 21 full blocks are followed by one of 546.
      frame->nb_samples = static_cast<int>(std::min<int64_t>(codec->frame_size, total - done));
      frame->format = codec->sample_fmt;
      frame->sample_rate = tone.rate;
      // Each block gets a new buffer, as the encoder may still hold a reference to the previous
      // one. The unref below also resets the frame's fields, hence they are set again every time.
      if (av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout) < 0 || av_frame_get_buffer(frame, 0) < 0) {
        return false;
      }
      for (int i = 0; i < frame->nb_samples; ++i) {
        // Time comes from the absolute sample index, so the sine runs on without a jump between
        // blocks.
        const double t = static_cast<double>(done + i) / tone.rate;
        const auto value = static_cast<float>(0.5 * std::sin(2.0 * M_PI * tone.frequency * t));
        for (int channel = 0; channel < tone.channels; ++channel) {
          reinterpret_cast<float*>(frame->data[channel])[i] = value;
        }
      }
      frame->pts = done;
      done += frame->nb_samples;
      const bool sent = send(frame);
      av_frame_unref(frame);
      if (!sent) {
        return false;
      }
    }
    // Draining comes before the trailer, otherwise the samples still buffered in the encoder would
    // be missing from the file.
    return send(nullptr) && av_write_trailer(format) >= 0;
  }
};

}  // namespace

bool writeToneFile(const std::string& path, const Tone& tone) {
  if (av_log_get_level() > AV_LOG_ERROR) {
    av_log_set_level(AV_LOG_ERROR);
  }
  Encoding encoding;
  return encoding.open(path, tone) && encoding.encode(tone);
}

// A file that cannot be opened gives an empty vector, the same result as an empty file.
std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelliwig-audio-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable string. On failure
  // path_ stays empty and the destructor removes nothing.
  if (mkdtemp(pattern.data()) != nullptr) {
    path_ = pattern;
  }
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!path_.empty()) {
    std::filesystem::remove_all(path_, ignored);
  }
}

}  // namespace testsupport
