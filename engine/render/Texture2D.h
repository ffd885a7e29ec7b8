#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// A picture the renderer can sample. Content scale is 1: one pixel is one point.
class Texture2D : public Ref {
 public:
  // What a GPU backend keeps for a texture (its texture and framebuffer names). It goes with the
  // texture, so a texture that dies frees its device objects.
  class DeviceCopy {
   public:
    virtual ~DeviceCopy() = default;
  };

  // A new texture whose first reference belongs to the autorelease pool; retain it to keep it.
  static Texture2D* createWithImage(Image image, const std::string& name = "");
  ~Texture2D() override;

  const Image& image() const { return image_; }
  // Write access to the pixels: counts as a change, so a GPU copy is uploaded again.
  Image& mutableImage() {
    ++version_;
    return image_;
  }
  int pixelsWide() const { return image_.width; }
  int pixelsHigh() const { return image_.height; }
  Size contentSize() const { return Size(static_cast<float>(image_.width), static_cast<float>(image_.height)); }
  // Grows with every write access to the pixels.
  uint64_t version() const { return version_; }

  // The file name it was loaded from (empty for textures made in memory).
  const std::string& name() const { return name_; }
  // True for the stand-in made when a picture was missing or unreadable.
  bool isPlaceholder() const { return placeholder_; }
  void markPlaceholder() { placeholder_ = true; }

  // Bilinear sampling smooths scaled pictures; off gives nearest-pixel sampling.
  bool antiAliased() const { return antiAliased_; }
  void setAntiAliased(bool on) { antiAliased_ = on; }

  // The backend's copy; null until a GPU backend first uses the texture.
  DeviceCopy* deviceCopy() const { return deviceCopy_.get(); }
  void setDeviceCopy(std::unique_ptr<DeviceCopy> copy) const { deviceCopy_ = std::move(copy); }

 private:
  Texture2D() = default;
  Image image_;
  std::string name_;
  uint64_t version_ = 0;
  bool placeholder_ = false;
  bool antiAliased_ = true;
  mutable std::unique_ptr<DeviceCopy> deviceCopy_;
};

}  // namespace engine
