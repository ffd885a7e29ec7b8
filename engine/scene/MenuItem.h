/*
 * Declares what a menu presses: a node with an enabled and a selected state and a callback,
 * refined by variants that show a picture for each state. The menu drives the state through
 * virtual methods, so a variant can react to a change; overrides call the base version first and
 * then refresh their pictures from the stored flags.
 */
#pragma once

#include <string>

#include "engine/base/Selectors.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Something a menu can press. Releasing a press on it calls target->selector(item).
class MenuItem : public Node {
 public:
  bool initWithTarget(Ref* target, MenuSelector selector);

  virtual void activate();
  // Only records the highlight; the callback runs from activate() alone.
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setTarget(Ref* target, MenuSelector selector);
  // The area that takes presses, in the parent's space.
  Rect rect() const { return boundingBox(); }

 private:
  // A plain pointer that holds no reference: the target must outlive the item or be cleared with
  // setTarget(). It is retained only while its callback runs.
  Ref* target_ = nullptr;
  MenuSelector selector_ = nullptr;
  bool enabled_ = true;
  bool selected_ = false;
};

// A menu item drawn with a normal, a selected and an optional disabled picture.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selectedImage, Node* disabled, Ref* target, MenuSelector selector);
  bool initWithImages(Node* normal, Node* selectedImage, Node* disabled, Ref* target, MenuSelector selector);

  Node* normalImage() const { return normal_; }
  Node* selectedImage() const { return selectedImage_; }
  Node* disabledImage() const { return disabled_; }
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setOpacity(unsigned char opacity) override;
  void setColor(const Color3B& color) override;

 private:
  // Attaches the new picture, removes the old one and then refreshes which is visible.
  void replaceImage(Node*& slot, Node* image);
  void updateImagesVisibility();

  // These point at child nodes, or are null for a state without a picture.
  Node* normal_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabled_ = nullptr;
};

// A menu item made from picture files.
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Ref* target, MenuSelector selector);
  // Leaves out the disabled picture, so a disabled item looks like the normal one.
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                               MenuSelector selector);
  bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                     Ref* target, MenuSelector selector);
};

}  // namespace engine
