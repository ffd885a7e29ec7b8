#pragma once

namespace engine {

class Mixer;

// Where mixed sound goes. An output pulls samples from the mixer at its own pace between
// open and close; the mixer must outlive the open output.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts pulling from `mixer`. Returns false, after one log line, when nothing could start.
  virtual bool open(Mixer& mixer) = 0;
  // Stops pulling; after it returns the mixer is no longer touched. Harmless when not open.
  virtual void close() = 0;
  // A short name for logs, e.g. "silent" or "sdl:pulseaudio".
  virtual const char* name() const = 0;
};

}  // namespace engine
