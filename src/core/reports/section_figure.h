// The figure of the current section on a printed page, in the frame the
// page routine has set (sketchX, sketchY, sketchWidth, sketchHeight):
// either the stored picture of the family stretched to the frame, or the
// section's outline to scale with its axes and dimension labels. Both
// choose what to draw by sectionType alone (and the family's options that
// pick its picture); nothing is read from a window. Shared by the property
// and the stability report.
#pragma once

namespace membrix {

struct ReportPage;

// Pastes the family's picture (graphics/picture_store.h) into the frame
// (sketchX, sketchY)-(+ sketchWidth, + sketchHeight) in the page's current
// scale (millimetres); no frame. A family without a picture draws nothing.
void printSectionPicture(ReportPage& p);

// Draws the outline with the family's outline routine (graphics/
// section_outline.h) with the top-left corner of its bounding box at
// (sketchX, sketchY), in the outline's own scale that the page routine set.
// A type without an outline routine (the general profile) draws nothing.
void printSectionSketch(ReportPage& p);

}  // namespace membrix
