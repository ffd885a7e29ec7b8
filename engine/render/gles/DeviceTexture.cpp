/*
 * Keeps a GL texture, and a framebuffer once one is wanted, in step with the in-memory pixels of a
 * Texture2D. Pixels go up when the owner's version has moved on and come back down after the
 * device has drawn into them. A copy that has become a render target holds its rows bottom up, so
 * both directions reverse them. The order for a target is becomeTarget(), upload(),
 * attachFramebuffer(): the first settles the row order, the second makes the name the third
 * attaches. The generation shared through Device tells whether the names still belong to the
 * present context.
 */
#include "engine/render/gles/DeviceTexture.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine::gles {
namespace {

std::string describe(const Texture2D& texture) {
  return texture.name().empty() ? std::string("(made in memory)") : "\"" + texture.name() + "\"";
}

// Row 0 of the picture lands in the last row of the result; the size check in upload() guarantees
// that the buffer holds height rows of width * 4 bytes.
std::vector<uint8_t> rowsReversed(const Image& image) {
  const size_t row = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> flipped(image.pixels.size());
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&flipped[static_cast<size_t>(image.height - 1 - y) * row], image.pixel(0, y), row);
  }
  return flipped;
}

}  // namespace

Image shrinkToFit(const Image& image, int maxSide) {
  if (maxSide <= 0) return Image();
  // Rounded up: a longest side of 5000 with a limit of 2048 gives 7047 / 2048 = 3, and the output
  // side becomes 5002 / 3 = 1667.
  const int factor = (std::max(image.width, image.height) + maxSide - 1) / maxSide;
  if (factor <= 1) return image;
  Image out((image.width + factor - 1) / factor, (image.height + factor - 1) / factor);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      unsigned count = 0;
      // Blocks at the right and bottom edges may be cut short. The output size was rounded up, so
      // each block still covers at least one pixel and `count` is not zero.
      for (int sy = y * factor; sy < std::min(image.height, (y + 1) * factor); ++sy) {
        for (int sx = x * factor; sx < std::min(image.width, (x + 1) * factor); ++sx) {
          const uint8_t* p = image.pixel(sx, sy);
          for (int i = 0; i < 4; ++i) sum[i] += p[i];
          ++count;
        }
      }
      // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels gives 12 / 4
      // = 3.
      for (int i = 0; i < 4; ++i) out.pixel(x, y)[i] = static_cast<uint8_t>((sum[i] + count / 2) / count);
    }
  }
  return out;
}

DeviceTexture::DeviceTexture(std::shared_ptr<Device> device, Texture2D& owner)
    : device_(std::move(device)), owner_(owner), generation_(device_->generation) {
  device_->textures.insert(this);
}

// Names are deleted only while their context generation is still the present one; otherwise the
// numbers could belong to other objects. The renderer is told first, because drawing its pending
// batch still needs the texture name.
DeviceTexture::~DeviceTexture() {
  device_->textures.erase(this);
  if (!current()) return;
  if (device_->willDelete) device_->willDelete(device_->renderer, *this);
  if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
  if (name_ != 0) glDeleteTextures(1, &name_);
}

DeviceTexture& DeviceTexture::of(const std::shared_ptr<Device>& device, const Texture2D& texture) {
  auto* copy = dynamic_cast<DeviceTexture*>(texture.deviceCopy());
  if (copy == nullptr || copy->device_ != device) {
    // A copy made for another renderer is dropped: its context's names mean nothing here.
    auto made = std::make_unique<DeviceTexture>(device, const_cast<Texture2D&>(texture));
    copy = made.get();
    texture.setDeviceCopy(std::move(made));
  }
  // Covers a copy that missed a context change: clearing its names makes needsUpload() true, so
  // the next upload() builds it afresh.
  if (copy->generation_ != device->generation) copy->forgetNames();
  return *copy;
}

bool DeviceTexture::current() const { return device_->alive && generation_ == device_->generation; }

// bottomUp_ stays as it is, so a render target goes up again in the same row order. A framebuffer
// that failed earlier gets a new try in the new context.
void DeviceTexture::forgetNames() {
  name_ = 0;
  framebuffer_ = 0;
  uploaded_ = false;
  framebufferFailed_ = false;
  generation_ = device_->generation;
}

void DeviceTexture::allocate() {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Set to the opposite of the wanted filter, so that useFilter() does not return early and the
  // new texture really gets its parameters.
  linear_ = !owner_.antiAliased();
  useFilter(owner_.antiAliased());
}

// Acts on whichever texture is bound to GL_TEXTURE_2D, so the caller must have bound this one.
void DeviceTexture::useFilter(bool linear) {
  if (linear == linear_) return;
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  linear_ = linear;
}

bool DeviceTexture::upload() {
  const Image& image = owner_.image();
  // The size check keeps glTexImage2D from reading past the end of a pixel buffer that does not
  // match its width and height.
  if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) return false;
  if (!needsUpload()) return true;
  if (name_ == 0) allocate();
  glBindTexture(GL_TEXTURE_2D, name_);
  Image shrunk;
  const Image* source = &image;
  if (image.width > device_->maxTextureSize || image.height > device_->maxTextureSize) {
    shrunk = shrinkToFit(image, device_->maxTextureSize);
    log("gles: texture %s is %dx%d, larger than GL_MAX_TEXTURE_SIZE %d; shown scaled down to %dx%d",
        describe(owner_).c_str(), image.width, image.height, device_->maxTextureSize, shrunk.width, shrunk.height);
    if (shrunk.empty()) return false;
    source = &shrunk;
  }
  const std::vector<uint8_t> flipped = bottomUp_ ? rowsReversed(*source) : std::vector<uint8_t>();
  const uint8_t* rows = bottomUp_ ? flipped.data() : source->pixels.data();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
  width_ = source->width;
  height_ = source->height;
  uploaded_ = true;
  uploadedVersion_ = owner_.version();
  newerOnDevice_ = false;
  ++device_->uploads;
  return true;
}

void DeviceTexture::becomeTarget() {
  if (bottomUp_) return;
  bottomUp_ = true;
  uploaded_ = false;  // the pixels go up again, in the rows' new order
}

// A new framebuffer is left bound on success, so the renderer has to bind its level again. A
// failure is remembered, which avoids retrying and logging on each use until forgetNames().
bool DeviceTexture::attachFramebuffer() {
  if (framebuffer_ != 0) return true;
  if (framebufferFailed_ || name_ == 0) return false;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  log("gles: the framebuffer for texture %s (%dx%d) is incomplete (status 0x%x); nothing is drawn into it",
      describe(owner_).c_str(), width_, height_, status);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  framebuffer_ = 0;
  framebufferFailed_ = true;
  return false;
}

void DeviceTexture::readBack() {
  if (!newerOnDevice_ || framebuffer_ == 0 || !current()) return;
  std::vector<uint8_t> rows(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  Image& image = owner_.mutableImage();
  if (image.width != width_ || image.height != height_) image = Image(width_, height_);
  const size_t row = static_cast<size_t>(width_) * 4;
  // glReadPixels delivers the bottom row of the framebuffer first; a bottom-up target keeps the
  // picture's top row in its last one.
  for (int y = 0; y < height_; ++y) {
    std::memcpy(image.pixel(0, y), &rows[static_cast<size_t>(height_ - 1 - y) * row], row);
  }
  // Read after the pixels are written, so that needsUpload() does not send the same picture up
  // again.
  uploadedVersion_ = owner_.version();
  newerOnDevice_ = false;
  ++device_->readBacks;
}

}  // namespace engine::gles
