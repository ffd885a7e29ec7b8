#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// A picture the renderer can sample. Content scale is 1: one pixel is one point.
class Texture2D : public Ref {
 public:
  // A new texture whose first reference belongs to the autorelease pool; retain it to keep it.
  static Texture2D* createWithImage(Image image, const std::string& name = "");

  const Image& image() const { return image_; }
  Image& mutableImage() { return image_; }
  int pixelsWide() const { return image_.width; }
  int pixelsHigh() const { return image_.height; }
  Size contentSize() const { return Size(static_cast<float>(image_.width), static_cast<float>(image_.height)); }

  // The file name it was loaded from (empty for textures made in memory).
  const std::string& name() const { return name_; }
  // True for the stand-in made when a picture was missing or unreadable.
  bool isPlaceholder() const { return placeholder_; }
  void markPlaceholder() { placeholder_ = true; }

  // Bilinear sampling smooths scaled pictures; off gives nearest-pixel sampling.
  bool antiAliased() const { return antiAliased_; }
  void setAntiAliased(bool on) { antiAliased_ = on; }

 private:
  Texture2D() = default;
  Image image_;
  std::string name_;
  bool placeholder_ = false;
  bool antiAliased_ = true;
};

}  // namespace engine
