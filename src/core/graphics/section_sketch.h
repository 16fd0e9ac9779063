// The section sketch of the section windows: the pane pic1 of the window of
// the current section type shows either the stored picture of the family
// (figureNotToScale not 0) or the outline of the actual section drawn to
// scale with its axes and dimension labels (figureNotToScale 0).
#pragma once

#include <cstdint>
#include <string>

namespace membrix {

struct Model;
class Canvas;

// Draws the sketch of the current section into pic1 of its section window,
// where that window is loaded (its activation runs the recalculation that
// draws it). A type without a sketch leaves every pane unchanged; an
// outline record without extent leaves the pane empty. Writes nothing to
// the model.
void drawProfile(Model& m);

// The outline-and-dimension routine of a section type (graphics/
// section_outline.h), or nullptr for a type without an outline to scale
// (the general profile, a code that is no family).
using OutlineRoutine = void (*)(const Model&, Canvas&, double, double);
OutlineRoutine outlineRoutine(int16_t sectionType);

// The section window of a family: "p" and the code with at least two
// digits ("p01", "p16", "p101").
std::string sectionWindowName(int16_t sectionType);

// The stored picture of the current family ("picture_db.pic01"), or "" when
// the family has none (a British series code other than those listed, or a
// type without a sketch).
std::string sectionPictureName(const Model& m);

}  // namespace membrix
