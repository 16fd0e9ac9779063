// A pointer that carries the constness of whoever holds it to what it
// points to: through a const holder it gives a const object. A plain
// pointer or std::unique_ptr member of a const object still points to a
// writable one, so a routine that holds a const Model could call a window
// or write results set aside; with this pointer it does not compile.
//
// Nor can the constness be copied away: the pointer copies only from a
// holder that may write (copying a const one would give a writable pointer
// to the same object), so a const Model can be neither copied into a
// writable one nor have its Ui taken out. Copying a Model needs a writable
// one.
//
// std::experimental::propagate_const does the same, but it is a technical
// specification rather than C++20, and it cannot be copied at all, while a
// Model is copied with its Ui. This one copies (from a writable holder)
// and moves as its pointer does.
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

  // Copies from a holder that may write only: no copy from a const one
  // (a class whose member this is then copies only from a writable one
  // too). Moves as the pointer does.
  ConstCarryingPtr(ConstCarryingPtr&) = default;
  ConstCarryingPtr(ConstCarryingPtr&&) = default;
  ConstCarryingPtr& operator=(ConstCarryingPtr&) = default;
  ConstCarryingPtr& operator=(ConstCarryingPtr&&) = default;
  ~ConstCarryingPtr() = default;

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
