#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Intrusive reference counting. A new object starts with one reference owned by its creator;
// autorelease() hands that reference to the pool, which the director drains once per frame.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  void release();
  Ref* autorelease();
  unsigned retainCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  unsigned referenceCount_ = 1;
};

// Holds the references handed over by autorelease() until the next drain.
class AutoreleasePool {
 public:
  static AutoreleasePool& shared();
  void add(Ref* object);
  // Releases every object added so far. Objects autoreleased while draining wait for the next drain.
  void drain();
  std::size_t size() const;

 private:
  AutoreleasePool() = default;
};

// A strong pointer for engine internals: retains on copy, releases on destruction.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) {  // NOLINT: implicit by design
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  RefPtr& operator=(RefPtr other) {
    std::swap(object_, other.object_);
    return *this;
  }
  ~RefPtr() {
    if (object_) object_->release();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const T* other) const { return object_ == other; }
  bool operator!=(const T* other) const { return object_ != other; }

 private:
  T* object_ = nullptr;
};

// Allocates a T, runs one of its initialisers and autoreleases it; null (and nothing leaked)
// when the initialiser fails.
template <class T, class Initializer, class... Args>
T* createWith(Initializer initializer, Args&&... args) {
  T* object = new T();
  if (!(object->*initializer)(std::forward<Args>(args)...)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// The same with the plain init().
template <class T>
T* createAutoreleased() {
  return createWith<T>(&T::init);
}

}  // namespace engine
