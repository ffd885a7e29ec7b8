#pragma once

// The texture cache, for scenes that want to free pictures.
class VynMemoryManagement {
 public:
  static void releaseAllImageCatch();
  static void releaseUnusedImageCatch();
  static void releaseImageCatchForName(const char* file);
  // Logs the cache's contents and size.
  static void fetchImageCatchMemory();
};
