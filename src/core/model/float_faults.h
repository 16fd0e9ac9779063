// Floating-point faults of the calculation. The calculation is written for
// arithmetic that stops on a division by zero, an overflow or an invalid
// operation (the square root of a negative number, 0/0); C++ carries on with
// infinities and NaNs instead, and a NaN compares false, so that a failing
// check would read as a pass. The recalculation therefore clears the
// exception flags of <cfenv> when it starts and tests them after each step.
//
// Never build with -ffast-math: it removes the flags this relies on.
#pragma once

#include <cfenv>
#include <string>

namespace membrix {

// The flags that end a calculation. Inexact results and underflow to zero
// are ordinary arithmetic.
inline constexpr int kFloatingPointFaults = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

inline void clearFloatingPointFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

// The fault flags raised since they were last cleared (0: none).
inline int raisedFloatingPointFaults() {
  return std::fetestexcept(kFloatingPointFaults);
}

// What a set of raised flags means, in words for the error label: the
// division by zero first, then the invalid operation, then the overflow.
inline std::string floatingPointFaultText(int flags) {
  if (flags & FE_DIVBYZERO) return "division by zero";
  if (flags & FE_INVALID)
    return "invalid arithmetic operation (such as the square root of a "
           "negative number)";
  if (flags & FE_OVERFLOW) return "arithmetic overflow";
  return {};
}

// Keeps the exception flags as they were when it was made: whatever runs in
// its scope (the platform's own arithmetic in a window or on a drawing
// surface, or a whole recalculation called from an input handler) leaves
// no flag behind for the code around it.
class FloatingPointFlagsKept {
 public:
  FloatingPointFlagsKept() { std::fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
  ~FloatingPointFlagsKept() { std::fesetexceptflag(&flags_, FE_ALL_EXCEPT); }
  FloatingPointFlagsKept(const FloatingPointFlagsKept&) = delete;
  FloatingPointFlagsKept& operator=(const FloatingPointFlagsKept&) = delete;

 private:
  std::fexcept_t flags_;
};

}  // namespace membrix
