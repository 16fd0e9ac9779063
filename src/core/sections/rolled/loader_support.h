// The loaders' helpers are those of every family: see
// sections/loader_support.h.
#pragma once

#include "sections/loader_support.h"
