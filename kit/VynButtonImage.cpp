/*
 * Builds picture menu items from file names and lets their pictures be swapped later.
 */
#include "kit/VynButtonImage.h"

#include "kit/VynImage.h"

namespace {
// A std::string must not be built from a null pointer, and the creators without a disabled picture
// pass null for it.
std::string orEmpty(const char* text) { return text ? text : ""; }
}  // namespace

VynButtonImage* VynButtonImage::make(const char* normal, const char* selected, const char* disabled,
                                     engine::Ref* target, engine::MenuSelector selector) {
  return engine::createWith<VynButtonImage>(&VynButtonImage::initWithFiles, orEmpty(normal), orEmpty(selected),
                                            orEmpty(disabled), target, selector);
}

void VynButtonImage::changeNormalImage(const char* file) { setNormalImage(VynImage::imageAdd(file)); }

void VynButtonImage::changeSelectedImage(const char* file) { setSelectedImage(VynImage::imageAdd(file)); }
