/*
 * Passes its requests to the one shared texture cache, so a release here affects every user of
 * that cache; a null file name is looked up as an empty key.
 */
#include "kit/VynMemoryManagement.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

void VynMemoryManagement::releaseAllImageCatch() { engine::TextureCache::shared().removeAllTextures(); }

void VynMemoryManagement::releaseUnusedImageCatch() { engine::TextureCache::shared().removeUnusedTextures(); }

void VynMemoryManagement::releaseImageCatchForName(const char* file) {
  engine::TextureCache::shared().removeTextureForKey(file ? file : "");
}

void VynMemoryManagement::fetchImageCatchMemory() {
  engine::log("%s", engine::TextureCache::shared().description().c_str());
}
