/*
 * Creates empty arrays that are already autoreleased, so callers must retain one to keep it.
 */
#include "kit/VynArray.h"

VynArray* VynArray::create() {
  auto* array = new VynArray();
  array->autorelease();
  return array;
}
