#pragma once

namespace engine {
class Node;
}

// Sharing hooks kept for the kit's interface. Each returns at once and does nothing.
class VynShare {
 public:
  static void VynFacebook() {}
  static void VynTwitter() {}
  static void VynInstagram() {}
  static void VynEmail() {}
  static void VynSaveImageInAlbum() {}
  static void VynTakePhoto(engine::Node*) {}
  static void VynShareKitDelegate() {}
  static void VynLogout() {}
};
