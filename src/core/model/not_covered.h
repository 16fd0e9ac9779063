// A section the program does not design (a class of local buckling it does
// not cover): the recalculation shows its text as the whole message, in
// place of a calculation error.
#pragma once

#include "model/errors.h"

namespace membrix {

class NotCovered : public CalcFailure {
 public:
  using CalcFailure::CalcFailure;
};

}  // namespace membrix
