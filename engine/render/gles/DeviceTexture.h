#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/render/Texture2D.h"

namespace engine::gles {

class DeviceTexture;

// What one GL context holds for all textures. Shared by the renderer and every device copy, so
// a copy that outlives its renderer (or its context) knows not to touch GL names any more.
struct Device {
  // Grows when the context is replaced: names of an older generation are gone with it.
  unsigned generation = 1;
  // False once the renderer is gone.
  bool alive = true;
  GLint maxTextureSize = 0;
  std::unordered_set<DeviceTexture*> textures;
  // Called before a texture's names are deleted, so nothing batched still refers to them.
  void (*willDelete)(void* renderer, DeviceTexture& texture) = nullptr;
  void* renderer = nullptr;
  long uploads = 0;
  long readBacks = 0;
};

// The GPU side of one texture: its texture name, its framebuffer once it has been a render
// target, and which version of the texture's pixels it holds.
class DeviceTexture : public Texture2D::DeviceCopy {
 public:
  DeviceTexture(std::shared_ptr<Device> device, Texture2D& owner);
  ~DeviceTexture() override;

  // The device copy of `texture` for this device, made on first use.
  static DeviceTexture& of(const std::shared_ptr<Device>& device, const Texture2D& texture);

  // Makes the texture name hold the owner's current pixels (uploading only when they changed);
  // false when there is nothing to show.
  bool upload();
  bool needsUpload() const { return name_ == 0 || !uploaded_ || uploadedVersion_ != owner_.version(); }
  // Makes the framebuffer that draws into this texture; false (logged) when the driver cannot.
  bool attachFramebuffer();
  // Copies what was drawn on the device back into the owner's pixels.
  void readBack();
  // Forgets the names of a context that is gone, without deleting them.
  void forgetNames();

  Texture2D& owner() { return owner_; }
  GLuint name() const { return name_; }
  GLuint framebuffer() const { return framebuffer_; }
  // Render targets store their rows bottom up (the way GL draws them).
  bool bottomUp() const { return bottomUp_; }
  void becomeTarget();
  // Drawn into on the device since the owner's pixels were last brought up to date.
  void markDrawn() { newerOnDevice_ = true; }
  bool newerOnDevice() const { return newerOnDevice_; }
  void useFilter(bool linear);

 private:
  bool current() const;
  void allocate();

  std::shared_ptr<Device> device_;
  Texture2D& owner_;
  unsigned generation_;
  GLuint name_ = 0;
  GLuint framebuffer_ = 0;
  uint64_t uploadedVersion_ = 0;
  bool uploaded_ = false;
  int width_ = 0;
  int height_ = 0;
  bool bottomUp_ = false;
  bool newerOnDevice_ = false;
  bool linear_ = true;
  bool framebufferFailed_ = false;
};

// A picture reduced by a whole factor (averaging blocks of pixels) until neither side exceeds
// `maxSide`.
Image shrinkToFit(const Image& image, int maxSide);

}  // namespace engine::gles
