// Small helpers of the section loaders of every family: 32-bit storage of a
// result, the refusal of a table row (or typed section) that holds no
// section, and the designation on the main window.
#pragma once

#include <string>

#include "model/errors.h"

namespace membrix {

// Every stored section value is a 32-bit float.
inline float f32(double v) { return static_cast<float>(v); }

inline bool positive(double v) { return v > 0; }

// The plate widths and properties every later step divides by must be
// positive. A row that a missing or short table file left 0 fails here,
// before the loader writes anything, so the record keeps the previous
// section whole instead of a half-written one.
inline void requireSection(bool ok, const std::string& family, int row) {
  if (!ok)
    throw CalcFailure("no section data in the " + family + " table, row " +
                      std::to_string(row));
}

struct Model;

// Writes the designation text into the main window's label obeam.
void setDesignation(Model& m, const std::string& text);

}  // namespace membrix
