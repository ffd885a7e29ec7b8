/*
 * Turns the bytes of a sound file into interleaved stereo float samples at the mixing rate, using
 * FFmpeg. The format is recognised from the content and opened over an in-memory reader; packets
 * then go to the decoder, and its frames go through the resampler into one growing vector. At the
 * end the decoder is drained before the resampler is flushed, because the decoder's last frames
 * still have to pass through the resampler. Damage inside the stream costs just that part, while a
 * failure that ends decoding leaves its reason in a Failure handed down through the calls.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace engine {
namespace {

// The weakest probe score accepted. It admits an MP3 of two frames seen whole, while random
// bytes that merely contain a frame sync score lower and are refused.
constexpr int kMinimumProbeScore = 5;
// Probing looks at no more than the first 1,048,576 bytes, which bounds the copy made for it and
// keeps the size within an int.
constexpr size_t kProbeBytes = 1 << 20;
constexpr int kIoBufferSize = 1 << 16;

// The sample rates a sound file can sensibly have. A damaged header can claim any rate, and the
// converter's filter grows with the ratio to the mixing rate: at 541 MHz it asks for 1.7 GB.
constexpr int kLowestSampleRate = 4000;
constexpr int kHighestSampleRate = 192000;

// Filled in by whichever step gives up, before it returns false or nullopt; the callers above pass
// the result on without adding to it.
struct Failure {
  std::string reason;
};

std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof(text));
  return text;
}

// The bytes as FFmpeg input, with seeking, which MP4 needs to reach its index.
class MemoryInput {
 public:
  // If either allocation fails, context_ stays null and decodeBytes reports it. The buffer is
  // freed here when no context was made to hold it.
  explicit MemoryInput(const std::vector<uint8_t>& bytes) : bytes_(bytes) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (buffer != nullptr) {
      context_ = avio_alloc_context(buffer, kIoBufferSize, 0, this, &MemoryInput::read, nullptr, &MemoryInput::seek);
      if (context_ == nullptr) {
        av_free(buffer);
      }
    }
  }
  ~MemoryInput() {
    if (context_ != nullptr) {
      // FFmpeg may have replaced the buffer with another one, so the context's current pointer is
      // freed, not the one first allocated. Freeing the context does not free its buffer, hence
      // the two steps in this order.
      av_freep(&context_->buffer);
      avio_context_free(&context_);
    }
  }
  // The context keeps a pointer to this object for its callbacks and is freed by the destructor,
  // so a copy would share both.
  MemoryInput(const MemoryInput&) = delete;
  MemoryInput& operator=(const MemoryInput&) = delete;

  AVIOContext* context() const { return context_; }

 private:
  static int read(void* opaque, uint8_t* buffer, int size) {
    auto* self = static_cast<MemoryInput*>(opaque);
    // Cannot wrap below zero, because read and seek both keep position_ at or below the size.
    const size_t left = self->bytes_.size() - self->position_;
    if (left == 0) {
      return AVERROR_EOF;
    }
    const size_t count = std::min(left, static_cast<size_t>(std::max(size, 0)));
    std::memcpy(buffer, self->bytes_.data() + self->position_, count);
    self->position_ += count;
    return static_cast<int>(count);
  }

  static int64_t seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<MemoryInput*>(opaque);
    const auto size = static_cast<int64_t>(self->bytes_.size());
    // FFmpeg may add this flag to whence; it is removed so that the comparisons below match.
    whence &= ~AVSEEK_FORCE;
    // A question about the total size, not a move: position_ stays where it is.
    if (whence == AVSEEK_SIZE) {
      return size;
    }
    int64_t target = offset;
    if (whence == SEEK_CUR) {
      target += static_cast<int64_t>(self->position_);
    } else if (whence == SEEK_END) {
      target += size;
    } else if (whence != SEEK_SET) {
      return AVERROR(EINVAL);
    }
    // A target equal to the size is allowed; the next read then reports the end of the data.
    if (target < 0 || target > size) {
      return AVERROR(EINVAL);
    }
    self->position_ = static_cast<size_t>(target);
    return target;
  }

  // A reference, not a copy: the vector must outlive this object and keep its size while it is
  // being read.
  const std::vector<uint8_t>& bytes_;
  size_t position_ = 0;
  AVIOContext* context_ = nullptr;
};

// These deleters let unique_ptr own FFmpeg objects. The free functions take the address of a
// pointer in order to null it, which here affects just the local parameter.
struct FormatCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ResamplerFreer {
  void operator()(SwrContext* context) const { swr_free(&context); }
};

const AVInputFormat* probeFormat(const std::vector<uint8_t>& bytes) {
  const size_t size = std::min(bytes.size(), kProbeBytes);
  // FFmpeg's probing may read past the given size, so the copy ends in zeroed padding that
  // buf_size leaves out.
  std::vector<uint8_t> padded(size + AVPROBE_PADDING_SIZE, 0);
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size), padded.begin());
  AVProbeData probe = {};
  probe.filename = "";
  probe.buf = padded.data();
  probe.buf_size = static_cast<int>(size);
  int score = 0;
  const AVInputFormat* format = av_probe_input_format2(&probe, 1, &score);
  return score >= kMinimumProbeScore ? format : nullptr;
}

// Converts decoded frames of whatever layout, rate and sample format into interleaved
// stereo float at the mixing rate, appending to `out`. Reconfigures when the input changes.
// Refuses to make a sound longer than `longestSeconds`, before the room for it is taken.
class Resampler {
 public:
  // The limit is kept in frames of the output rate, so 2 s allows 2 × kSampleRate frames; a
  // negative limit counts as 0.
  explicit Resampler(double longestSeconds)
      : longestSeconds_(longestSeconds),
        longestFrames_(static_cast<size_t>(std::max(longestSeconds, 0.0) * PcmBuffer::kSampleRate)) {}
  Resampler(const Resampler&) = delete;
  Resampler& operator=(const Resampler&) = delete;
  ~Resampler() {
    av_channel_layout_uninit(&seen_);
    av_channel_layout_uninit(&layout_);
  }

  bool convert(const AVFrame* frame, std::vector<float>& out, Failure& failure) {
    if (!matches(frame) && !configure(frame, out, failure)) {
      return false;
    }
    return run(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples, out, failure);
  }

  // A null input asks the converter for the samples its rate filter still holds back. Before the
  // first frame there is no converter and so nothing to flush.
  bool flush(std::vector<float>& out, Failure& failure) {
    return context_ == nullptr || run(nullptr, 0, out, failure);
  }

 private:
  // Compares with seen_ rather than layout_: when a default layout stands in for an unspecified
  // one, the two differ, and comparing with layout_ would rebuild the converter on each frame.
  bool matches(const AVFrame* frame) const {
    return context_ != nullptr && frame->format == format_ && frame->sample_rate == rate_ &&
           av_channel_layout_compare(&frame->ch_layout, &seen_) == 0;
  }

  bool configure(const AVFrame* frame, std::vector<float>& out, Failure& failure) {
    // The old converter's tail must be appended before it is replaced, or the end of the earlier
    // part would be lost.
    if (!flush(out, failure)) {
      return false;
    }
    av_channel_layout_uninit(&seen_);
    av_channel_layout_uninit(&layout_);
    if (av_channel_layout_copy(&seen_, &frame->ch_layout) < 0) {
      failure.reason = "bad channel layout";
      return false;
    }
    // A decoder that does not say which channel is which gets the usual layout for the count.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels <= 0) {
      // A count of zero or less is treated as one channel.
      av_channel_layout_default(&layout_, std::max(frame->ch_layout.nb_channels, 1));
    } else if (av_channel_layout_copy(&layout_, &frame->ch_layout) < 0) {
      failure.reason = "bad channel layout";
      return false;
    }
    format_ = frame->format;
    rate_ = frame->sample_rate;
    if (rate_ < kLowestSampleRate || rate_ > kHighestSampleRate) {
      failure.reason = "sample rate " + std::to_string(rate_) + " Hz is outside " + std::to_string(kLowestSampleRate) +
                       "-" + std::to_string(kHighestSampleRate) + " Hz";
      return false;
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* raw = nullptr;
    int code = swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_FLT, PcmBuffer::kSampleRate, &layout_,
                                   static_cast<AVSampleFormat>(format_), rate_, 0, nullptr);
    // Ownership is taken before the code is checked, so the converter is released on the failure
    // paths below.
    context_.reset(raw);
    if (code >= 0 && layout_.nb_channels == 1) {
      // A mono sound plays at full level on both sides rather than 3 dB down.
      const double bothSides[PcmBuffer::kChannels] = {1.0, 1.0};
      // The matrix has one row per output channel and one entry per input channel, hence a stride
      // of 1. It has to be set before swr_init, which would otherwise build the default mix.
      code = swr_set_matrix(raw, bothSides, 1);
    }
    if (code >= 0) {
      code = swr_init(raw);
    }
    if (code < 0) {
      context_.reset();
      failure.reason = "cannot convert the samples (" + ffmpegError(code) + ")";
      return false;
    }
    return true;
  }

  bool run(const uint8_t** input, int count, std::vector<float>& out, Failure& failure) {
    // An upper bound on the frames this call can produce, counting those buffered in the
    // converter. The vector grows by this much first and is cut back to the real count afterwards.
    const int room = swr_get_out_samples(context_.get(), count);
    if (room <= 0) {
      return true;
    }
    const size_t start = out.size();
    // Two floats make one frame, so 1,000 stored floats count as 500 frames towards the limit.
    if (start / PcmBuffer::kChannels + static_cast<size_t>(room) > longestFrames_) {
      char text[64];
      std::snprintf(text, sizeof(text), "longer than %g s", longestSeconds_);
      failure.reason = text;
      return false;
    }
    out.resize(start + static_cast<size_t>(room) * PcmBuffer::kChannels);
    // Interleaved output is a single plane, so the address of this one pointer serves as the array
    // of planes.
    auto* target = reinterpret_cast<uint8_t*>(out.data() + start);
    const int written = swr_convert(context_.get(), &target, room, input, count);
    if (written < 0) {
      out.resize(start);
      failure.reason = "cannot convert the samples (" + ffmpegError(written) + ")";
      return false;
    }
    out.resize(start + static_cast<size_t>(written) * PcmBuffer::kChannels);
    return true;
  }

  double longestSeconds_;
  size_t longestFrames_;
  std::unique_ptr<SwrContext, ResamplerFreer> context_;
  AVChannelLayout seen_ = {};    // as the frames give it
  AVChannelLayout layout_ = {};  // as the converter reads it
  int format_ = -1;
  int rate_ = 0;
};

// Pulls every frame the decoder has ready; errors inside the stream only drop that part.
bool drain(AVCodecContext* codec, AVFrame* frame, Resampler& resampler, std::vector<float>& out, Failure& failure) {
  while (true) {
    const int code = avcodec_receive_frame(codec, frame);
    if (code < 0) {
      return true;  // needs more input, or the end; a damaged frame is simply skipped
    }
    const bool converted = resampler.convert(frame, out, failure);
    // One frame object is reused for the whole stream; its data is released before the result is
    // checked, so that both paths let go of it.
    av_frame_unref(frame);
    if (!converted) {
      return false;
    }
  }
}

std::optional<PcmBuffer> decodeStream(AVFormatContext* format, double longestSeconds, Failure& failure) {
  const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (stream < 0) {
    failure.reason = "no audio stream";
    return std::nullopt;
  }
  const AVCodecParameters* parameters = format->streams[stream]->codecpar;
  const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
  if (decoder == nullptr) {
    failure.reason = std::string("no decoder for ") + avcodec_get_name(parameters->codec_id);
    return std::nullopt;
  }
  std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(decoder));
  std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
  std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
  if (!codec || !frame || !packet) {
    failure.reason = "out of memory";
    return std::nullopt;
  }
  int code = avcodec_parameters_to_context(codec.get(), parameters);
  if (code >= 0) {
    code = avcodec_open2(codec.get(), decoder, nullptr);
  }
  if (code < 0) {
    failure.reason = "cannot open the decoder (" + ffmpegError(code) + ")";
    return std::nullopt;
  }
  Resampler resampler(longestSeconds);
  std::vector<float> samples;
  while (av_read_frame(format, packet.get()) >= 0) {
    if (packet->stream_index == stream) {
      // The result is ignored so that a bad packet does not end the sound. Draining after each
      // packet makes room in the decoder for the next one.
      avcodec_send_packet(codec.get(), packet.get());
    }
    av_packet_unref(packet.get());
    if (!drain(codec.get(), frame.get(), resampler, samples, failure)) {
      return std::nullopt;
    }
  }
  // A null packet marks the end of input and makes the decoder give out the frames it was still
  // holding.
  avcodec_send_packet(codec.get(), nullptr);
  if (!drain(codec.get(), frame.get(), resampler, samples, failure) || !resampler.flush(samples, failure)) {
    return std::nullopt;
  }
  // Reached when the stream opened but yielded no samples, for instance because its packets were
  // all damaged.
  if (samples.empty()) {
    failure.reason = "no audio could be decoded";
    return std::nullopt;
  }
  return PcmBuffer(std::move(samples));
}

std::optional<PcmBuffer> decodeBytes(const std::vector<uint8_t>& bytes, double longestSeconds, Failure& failure) {
  if (bytes.empty()) {
    failure.reason = "the file is empty";
    return std::nullopt;
  }
  const AVInputFormat* kind = probeFormat(bytes);
  if (kind == nullptr) {
    failure.reason = "not a recognised sound format";
    return std::nullopt;
  }
  // Declared before the format context so that it is destroyed after it; closing the format must
  // not find its input gone.
  MemoryInput input(bytes);
  AVFormatContext* raw = avformat_alloc_context();
  if (raw == nullptr || input.context() == nullptr) {
    // Accepts null, so this covers a failure of either allocation.
    avformat_free_context(raw);
    failure.reason = "out of memory";
    return std::nullopt;
  }
  raw->pb = input.context();
  // Tells FFmpeg that the input belongs to the caller, so closing the format leaves it for
  // MemoryInput to free.
  raw->flags |= AVFMT_FLAG_CUSTOM_IO;
  // On failure avformat_open_input frees the context itself.
  int code = avformat_open_input(&raw, nullptr, kind, nullptr);
  if (code < 0) {
    failure.reason = std::string("unreadable ") + kind->name + " data (" + ffmpegError(code) + ")";
    return std::nullopt;
  }
  std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
  // Reads ahead to fill in stream parameters the header may lack; FFmpeg keeps those packets, so
  // av_read_frame still returns them.
  code = avformat_find_stream_info(format.get(), nullptr);
  if (code < 0) {
    failure.reason = std::string("unreadable ") + kind->name + " data (" + ffmpegError(code) + ")";
    return std::nullopt;
  }
  return decodeStream(format.get(), longestSeconds, failure);
}

}  // namespace

std::optional<PcmBuffer> AudioDecoder::decode(const std::vector<uint8_t>& bytes, std::string* error,
                                              double longestSeconds) {
  // The reason for a failure is returned to the caller, who logs it once; FFmpeg's own
  // messages would add several lines per broken file.
  static std::once_flag quiet;
  // The log level is global to the process, so this also silences other users of FFmpeg in it.
  // Once is enough, even with several threads decoding.
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
  Failure failure;
  std::optional<PcmBuffer> result = decodeBytes(bytes, longestSeconds, failure);
  // The caller's string is written just on failure; after a success it keeps its old content.
  if (!result && error != nullptr) {
    *error = failure.reason;
  }
  return result;
}

}  // namespace engine
