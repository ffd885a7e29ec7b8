/*
 * Gives menu items their callback and their pictures. A press arrives through selected() and
 * unselected(), which set the state and let the pictured item choose which of its children is
 * visible; activate() then calls the target. The pictures are child nodes that stay attached
 * together, with one shown at a time. The file-based variant only loads sprites and hands them to
 * the same setup.
 */
#include "engine/scene/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace engine {

bool MenuItem::initWithTarget(Ref* target, MenuSelector selector) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setTarget(target, selector);
  return true;
}

void MenuItem::setTarget(Ref* target, MenuSelector selector) {
  target_ = target;
  selector_ = selector;
}

void MenuItem::activate() {
  // A disabled item, or one without a target or selector, ignores the press silently.
  if (!enabled_ || !target_ || !selector_) return;
  // The callback may change scene or remove this item; keep both alive until it returns.
  RefPtr<MenuItem> self(this);
  RefPtr<Ref> target(target_);
  (target_->*selector_)(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selectedImage, Node* disabled, Ref* target,
                                       MenuSelector selector) {
  return createWith<MenuItemSprite>(&MenuItemSprite::initWithImages, normal, selectedImage, disabled, target, selector);
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selectedImage, Node* disabled, Ref* target,
                                    MenuSelector selector) {
  // The normal picture is required, as it sets the item's size and is the fallback for the other
  // states; the other two may be null.
  if (!normal || !initWithTarget(target, selector)) return false;
  setNormalImage(normal);
  setSelectedImage(selectedImage);
  setDisabledImage(disabled);
  return true;
}

// Takes the slot by reference so one routine serves all three pictures. A null image just empties
// the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (slot == image) return;
  if (image) {
    addChild(image);
    // Lower-left corners are lined up, so a picture of the normal one's size covers the item
    // exactly.
    image->setAnchorPoint(Vec2(0, 0));
    image->setPosition(Vec2(0, 0));
  }
  if (slot) removeChild(slot, true);
  // Updated before the visibility pass, which goes through the slots and would otherwise touch the
  // picture just removed.
  slot = image;
  updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // The press area follows the normal picture; clearing it keeps the last size.
  if (normal_) setContentSize(normal_->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

// Disabled wins over selected: a disabled item that is still selected shows its disabled picture,
// or the normal one if it has none. An enabled, selected item without a selected picture also
// stays with the normal one.
void MenuItemSprite::updateImagesVisibility() {
  Node* shown = normal_;
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selectedImage_) {
    shown = selectedImage_;
  }
  for (Node* image : {normal_, selectedImage_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::setOpacity(unsigned char opacity) {
  MenuItem::setOpacity(opacity);
  // Hidden pictures are set too, so a later change of state does not show one with an old opacity.
  for (Node* image : {normal_, selectedImage_, disabled_}) {
    if (image) image->setOpacity(opacity);
  }
}

void MenuItemSprite::setColor(const Color3B& color) {
  MenuItem::setColor(color);
  for (Node* image : {normal_, selectedImage_, disabled_}) {
    if (image) image->setColor(color);
  }
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, MenuSelector selector) {
  return createWith<MenuItemImage>(&MenuItemImage::initWithFiles, normal, selected, disabled, target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     MenuSelector selector) {
  return create(normal, selected, std::string(), target, selector);
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Ref* target, MenuSelector selector) {
  Node* normalSprite = Sprite::create(normal);
  // An empty name means no picture for that state, so no file is looked up. The normal name has no
  // such way out, and a null normal sprite makes the setup fail.
  Node* selectedSprite = selected.empty() ? nullptr : Sprite::create(selected);
  Node* disabledSprite = disabled.empty() ? nullptr : Sprite::create(disabled);
  return initWithImages(normalSprite, selectedSprite, disabledSprite, target, selector);
}

}  // namespace engine
