#pragma once

#include <string>

#include "Canvas.h"
#include "ParticleFile.h"
#include "Sound.h"

namespace assetgen {

enum class AssetKind { Png, Jpeg, M4a, Mp3, Plist };

using PictureRecipe = void (*)(Canvas& canvas, int variant);
using SoundRecipe = void (*)(Sound& sound, int variant);
using ParticleRecipe = ParticleFile (*)(int variant);

// One file of the pack: what it is, its pixel size (pictures) and how it is made.
struct Asset {
  std::string name;
  AssetKind kind = AssetKind::Png;
  int width = 0;
  int height = 0;
  PictureRecipe picture = nullptr;
  SoundRecipe sound = nullptr;
  ParticleRecipe particle = nullptr;
  int variant = 0;

  bool isPicture() const { return kind == AssetKind::Png || kind == AssetKind::Jpeg; }
};

}  // namespace assetgen
