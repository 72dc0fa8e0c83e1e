// References that know when their target is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// The base of everything a Ref can point at. Each holds a slot whose generation moves on when it dies.
// Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

 private:
  template <class T>
  friend class Ref;

  [[noreturn]] static void FailOnEmptyRef();

  // Slot 0 is never handed out, and no generation is 0: an empty Ref matches nothing.
  static inline std::vector<std::uint32_t> generations{1};
  std::uint32_t _slot;
};

// Tests false once its target is destroyed; using it then stops the game with a message rather than reading
// freed memory. T may be forward-declared wherever the Ref is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U* target) : _target(target) {
    if (!target) return;
    _slot = static_cast<const Tracked*>(target)->_slot;
    _generation = Tracked::generations[_slot];
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U& target) : Ref(&target) {}

  // The target, or null when there is none or it is gone.
  T* Get() const { return Tracked::generations[_slot] == _generation ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) Tracked::FailOnEmptyRef();
    return *_target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

}  // namespace engine
