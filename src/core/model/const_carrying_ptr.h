// A pointer that carries the constness of whoever holds it to what it
// points to: through a const holder it gives a const object. A plain
// pointer or std::unique_ptr member of a const object still points to a
// writable one, so a routine that holds a const Model could call a window
// or write results set aside; with this pointer it does not compile.
//
// std::experimental::propagate_const does the same, but it is a technical
// specification rather than C++20, and it cannot be copied, while a Model
// is copied with its Ui. This one copies and moves as its pointer does.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace membrix {

template <class Pointer>
class ConstCarryingPtr {
 public:
  using element_type =
      std::remove_reference_t<decltype(*std::declval<Pointer&>())>;

  ConstCarryingPtr() = default;
  // Implicit, so that the member reads like the pointer it holds
  // ("ui = &someUi").
  ConstCarryingPtr(Pointer p) : p_(std::move(p)) {}

  element_type* get() { return std::to_address(p_); }
  const element_type* get() const { return std::to_address(p_); }
  element_type* operator->() { return get(); }
  const element_type* operator->() const { return get(); }
  element_type& operator*() { return *p_; }
  const element_type& operator*() const { return *p_; }
  explicit operator bool() const { return static_cast<bool>(p_); }

  // The pointer itself, to move out, replace or reset: only through a
  // holder that may write.
  Pointer& pointer() { return p_; }

  friend bool operator==(const ConstCarryingPtr& a, const ConstCarryingPtr& b) {
    return a.get() == b.get();
  }

 private:
  Pointer p_{};
};

}  // namespace membrix
