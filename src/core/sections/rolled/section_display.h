// The display labels of the I and channel windows are those of every
// section window: see sections/section_display.h.
#pragma once

#include "sections/section_display.h"
