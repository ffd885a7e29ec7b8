#pragma once

#include "engine/scene/MenuItem.h"
#include "kit/VynNodeProperties.h"

// A menu item with a normal and a selected picture (and optionally a disabled one) that calls
// target->selector(item) when a press is released on it. Creators return it unattached.
class VynButtonImage : public VynNodeProperties<engine::MenuItemImage> {
 public:
  template <class T>
  static VynButtonImage* imageAdd(const char* normal, const char* selected, T* target, void (T::*selector)(engine::Ref*)) {
    return make(normal, selected, nullptr, target, engine::menuSelector(selector));
  }
  static VynButtonImage* imageAdd(const char* normal, const char* selected) {
    return make(normal, selected, nullptr, nullptr, nullptr);
  }
  static VynButtonImage* imageAdd(const char* normal, const char* selected, const char* disabled) {
    return make(normal, selected, disabled, nullptr, nullptr);
  }
  template <class T>
  static VynButtonImage* imageAdd(const char* normal, const char* selected, const char* disabled, T* target,
                                  void (T::*selector)(engine::Ref*)) {
    return make(normal, selected, disabled, target, engine::menuSelector(selector));
  }

  void changeNormalImage(const char* file);
  void changeSelectedImage(const char* file);
  void applyEnabled(bool enabled) { setEnabled(enabled); }
  bool fetchEnable() const { return isEnabled(); }
  void applyColor(float r, float g, float b) { setColor(engine::Color3B{lowByteOf(r), lowByteOf(g), lowByteOf(b)}); }

 private:
  // Null when the item cannot be made; nothing is leaked then.
  static VynButtonImage* make(const char* normal, const char* selected, const char* disabled, engine::Ref* target,
                              engine::MenuSelector selector);
};
