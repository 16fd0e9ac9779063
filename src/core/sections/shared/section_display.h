// What the display routines of the section windows write: value labels,
// each showing its value in its display pattern followed by its unit text
// (" mm2", " kNm" ...), and the labels that the windows of the I, channel
// and hollow families share: the "Section property" group (A, Ix, Iy, Iz,
// Wel, Wpl, Iw, g, S and the effective values) and the "Capacity" group
// (classes and resistances).
#pragma once

#include <span>
#include <string>

#include "model/ui.h"

namespace membrix {

struct Model;

// A value label of a window: its control, the value, the display pattern
// and the unit text that follows it.
struct ShownValue {
  const char* control;
  double (*value)(const Model&);
  const char* pattern;
  const char* unit;
};

// The labels of `window`, in the order of the table.
ControlUpdates showValues(const Model& m, const std::string& window,
                          std::span<const ShownValue> values);

// The moduli of both fibres, the plastic modulus, both neutral axes, the
// weight and the surface, as the windows of the sections with one axis of
// symmetry (the T and the plated sections) show them after their areas and
// second moments.
std::span<const ShownValue> twoFibreShownValues();

// A dimension label: the value in `pattern` followed by " mm".
ControlUpdate dimensionLabel(const Model& m, const std::string& window,
                             const std::string& control, double value,
                             const char* pattern);

// The mass g ("#0.0" kg/m) and the surface S ("#0.000" m2/m) of the
// current section in ostg and ostf. For a catalogue size they are values of
// the size, shown with its dimensions and kept after a run that fails.
ControlUpdates massAndSurfaceLabels(const Model& m, const std::string& window);

// The classes for N, My and Mz as whole numbers joined by "/" ("1/1/3").
std::string sectionClassText(const Model& m);

// osta ... omzd of `window` from the current section, its effective values,
// classes (osectionclass = sectionClassText) and resistances.
ControlUpdates sectionPropertyLabels(const Model& m, const std::string& window);

}  // namespace membrix
