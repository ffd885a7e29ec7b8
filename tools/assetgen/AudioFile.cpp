/*
 * Turns the samples of a Sound into a compressed mono file through FFmpeg. writeAudio first asks
 * audioEncoderAvailable whether encoder and muxer exist, then opens the codec, the stream, the
 * sample converter and the output file in that order. After the header, samples go frame by frame
 * through the converter and encoder, and Encoding::drain moves finished packets into the
 * container. A failed step that is checked fills `error` and returns false, and the Encoding
 * destructor releases whatever had been set up by then.
 */
#include "AudioFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <vector>

namespace assetgen {

namespace {

const char* encoderName(AudioFormat format) { return format == AudioFormat::M4a ? "aac" : "libmp3lame"; }
const char* muxerName(AudioFormat format) { return format == AudioFormat::M4a ? "ipod" : "mp3"; }

std::string avError(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
  av_strerror(code, buf, sizeof buf);
  return buf;
}

// Owns every FFmpeg object of one encoding run.
struct Encoding {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwrContext* resampler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  // True only once avio_open has succeeded, so the destructor closes `pb` only when there is an
  // open file behind it.
  bool fileOpen = false;

  // Runs on each return from writeAudio, including early ones where some pointers are still null;
  // the FFmpeg free functions accept that. The file must be closed before the format context is
  // freed, because `pb` lives inside that context.
  ~Encoding() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    swr_free(&resampler);
    avcodec_free_context(&codec);
    if (format && fileOpen) avio_closep(&format->pb);
    avformat_free_context(format);
  }

  // Called after each frame sent, and once more after the flush. EAGAIN means the encoder wants
  // more input and EOF that it is fully flushed, so both end the loop as success.
  bool drain(AVStream* stream, std::string& error) {
    for (;;) {
      int rc = avcodec_receive_packet(codec, packet);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) {
        error = "encoding failed: " + avError(rc);
        return false;
      }
      // Packets come out timed in codec units, but the muxer may have picked another stream time
      // base while writing the header.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // The muxer takes over the packet's data and leaves the packet blank, so the same object can
      // be reused in the next round.
      rc = av_interleaved_write_frame(format, packet);
      if (rc < 0) {
        error = "writing failed: " + avError(rc);
        return false;
      }
    }
  }
};

// Prefers planar float when the encoder lists it, else takes the encoder's first format. A null
// list gives no restriction to check, so planar float is used.
AVSampleFormat pickSampleFormat(const AVCodec* codec) {
  if (!codec->sample_fmts) return AV_SAMPLE_FMT_FLTP;
  for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
    if (*f == AV_SAMPLE_FMT_FLTP) return *f;
  }
  return codec->sample_fmts[0];
}

}  // namespace

bool audioEncoderAvailable(AudioFormat format, std::string& error) {
  if (!avcodec_find_encoder_by_name(encoderName(format))) {
    error = std::string("this FFmpeg has no \"") + encoderName(format) + "\" encoder (install libavcodec with it)";
    return false;
  }
  if (!av_guess_format(muxerName(format), nullptr, nullptr)) {
    error = std::string("this FFmpeg has no \"") + muxerName(format) + "\" muxer";
    return false;
  }
  return true;
}

bool writeAudio(const Sound& sound, AudioFormat format, const std::string& path, std::string& error) {
  av_log_set_level(AV_LOG_ERROR);
  if (!audioEncoderAvailable(format, error)) return false;
  const AVCodec* codec = avcodec_find_encoder_by_name(encoderName(format));
  Encoding enc;
  // The muxer is named explicitly, so the extension of `path` does not decide the container.
  int rc = avformat_alloc_output_context2(&enc.format, nullptr, muxerName(format), path.c_str());
  if (rc < 0 || !enc.format) {
    error = "cannot set up the container: " + avError(rc);
    return false;
  }
  enc.format->flags |= AVFMT_FLAG_BITEXACT;
  enc.codec = avcodec_alloc_context3(codec);
  enc.codec->sample_rate = Sound::kRate;
  av_channel_layout_default(&enc.codec->ch_layout, 1);
  enc.codec->sample_fmt = pickSampleFormat(codec);
  enc.codec->bit_rate = format == AudioFormat::M4a ? 96000 : 96000;
  enc.codec->time_base = AVRational{1, Sound::kRate};
  enc.codec->flags |= AV_CODEC_FLAG_BITEXACT;
  // This flag has to be set before avcodec_open2, since the encoder creates its header data while
  // opening. Containers with a global header store that data once instead of in the packets.
  if (enc.format->oformat->flags & AVFMT_GLOBALHEADER) enc.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  rc = avcodec_open2(enc.codec, codec, nullptr);
  if (rc < 0) {
    error = std::string("cannot open the ") + encoderName(format) + " encoder: " + avError(rc);
    return false;
  }
  AVStream* stream = avformat_new_stream(enc.format, nullptr);
  if (!stream) {
    error = "cannot add a stream";
    return false;
  }
  stream->time_base = enc.codec->time_base;
  // Done after opening the codec, so the copied parameters include the header data and frame size
  // the encoder has settled on.
  avcodec_parameters_from_context(stream->codecpar, enc.codec);

  AVChannelLayout mono;
  av_channel_layout_default(&mono, 1);
  // Input and output share rate and channel layout, so only the sample format changes; each call
  // gives as many samples as it takes and no tail has to be flushed.
  rc = swr_alloc_set_opts2(&enc.resampler, &enc.codec->ch_layout, enc.codec->sample_fmt, Sound::kRate, &mono,
                           AV_SAMPLE_FMT_FLT, Sound::kRate, 0, nullptr);
  if (rc < 0 || swr_init(enc.resampler) < 0) {
    error = "cannot set up the sample converter";
    return false;
  }

  rc = avio_open(&enc.format->pb, path.c_str(), AVIO_FLAG_WRITE);
  if (rc < 0) {
    error = "cannot create " + path + ": " + avError(rc);
    return false;
  }
  enc.fileOpen = true;
  rc = avformat_write_header(enc.format, nullptr);
  if (rc < 0) {
    error = "cannot write the header: " + avError(rc);
    return false;
  }

  // A frame size of 0 means the encoder accepts any length, so 1152 is used as the chunk size.
  const int frameSize = enc.codec->frame_size > 0 ? enc.codec->frame_size : 1152;
  std::vector<float> samples = sound.samples();
  // Pads with silence to a whole number of frames, so the loop can read a full frame at each
  // offset. With a frame size of 1024, 2500 samples become 3072.
  samples.resize((samples.size() + frameSize - 1) / frameSize * frameSize, 0.0f);
  enc.frame = av_frame_alloc();
  enc.packet = av_packet_alloc();
  int64_t pts = 0;
  for (size_t offset = 0; offset < samples.size(); offset += frameSize) {
    // The frame's fields are set again in each round because av_frame_unref below resets them
    // along with the buffer.
    enc.frame->nb_samples = frameSize;
    enc.frame->format = enc.codec->sample_fmt;
    enc.frame->sample_rate = Sound::kRate;
    av_channel_layout_copy(&enc.frame->ch_layout, &enc.codec->ch_layout);
    if (av_frame_get_buffer(enc.frame, 0) < 0) {
      error = "out of memory for a frame";
      return false;
    }
    const uint8_t* in = reinterpret_cast<const uint8_t*>(&samples[offset]);
    if (swr_convert(enc.resampler, enc.frame->data, frameSize, &in, frameSize) < 0) {
      error = "sample conversion failed";
      return false;
    }
    // The time base is one sample, so timestamps count samples and advance by frameSize: 0, 1024,
    // 2048 and so on for 1024-sample frames.
    enc.frame->pts = pts;
    pts += frameSize;
    rc = avcodec_send_frame(enc.codec, enc.frame);
    av_frame_unref(enc.frame);
    if (rc < 0) {
      error = "encoding failed: " + avError(rc);
      return false;
    }
    if (!enc.drain(stream, error)) return false;
  }
  // A null frame starts the flush: the encoder hands out the packets it was still holding, which
  // must be written before the trailer.
  avcodec_send_frame(enc.codec, nullptr);
  if (!enc.drain(stream, error)) return false;
  rc = av_write_trailer(enc.format);
  if (rc < 0) {
    error = "cannot finish the file: " + avError(rc);
    return false;
  }
  return true;
}

}  // namespace assetgen
