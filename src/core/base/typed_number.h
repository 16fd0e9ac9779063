// The display pattern of a value the user typed (a dimension of a welded or
// plated section, an area of the general profile): the number the
// calculation uses, with the decimals it has and no more (1234.5, 600,
// 25.5), as formatGeneral (base/number_format.h) writes it. Every window
// field and report row that shows a typed value gives formatNumber and fmt
// this one pattern, so that a typed 1234.5 never shows as 1235 beside a
// designation that says 1234.5.
#pragma once

namespace membrix {

inline constexpr const char* kAsTyped = "General Number";

}  // namespace membrix
