/*
 * Moves the samples in and trims an incomplete last frame: 5 become 4.
 */
#include "engine/audio/PcmBuffer.h"

#include <utility>

namespace engine {

PcmBuffer::PcmBuffer(std::vector<float> samples) : samples_(std::move(samples)) {
  samples_.resize(samples_.size() - samples_.size() % kChannels);
}

}  // namespace engine
