#pragma once

#include "engine/base/Array.h"

// An ordered list of engine objects.
class VynArray : public engine::Array {
 public:
  static VynArray* create();
  // A new array of the arguments up to the first null; null (and no array) when `first` is null.
  template <class... Objects>
  static VynArray* setObjects(engine::Ref* first, Objects... rest) {
    if (!first) return nullptr;
    VynArray* array = create();
    for (engine::Ref* object : {first, static_cast<engine::Ref*>(rest)...}) {
      if (!object) break;
      array->addObject(object);
    }
    return array;
  }

  void setObject(engine::Ref* object) { addObject(object); }
  unsigned fetchObjectCount() const { return static_cast<unsigned>(count()); }
  engine::Ref* fetchObject(unsigned index) const { return objectAtIndex(index); }
};
