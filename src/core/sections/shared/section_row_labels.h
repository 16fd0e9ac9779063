// The formulas the rows of the cross-section checks write (element 1 of a
// row, sections/shared/section_check.h), as one table: each by the row's
// kind and its case, the resistance of a moment whose shear is high at the
// point being MV,Rd (EN 1993-1-1 6.2.8) and with an axial force MN,Rd
// (6.2.9) or MVN,Rd.
#pragma once

#include <string>

namespace membrix {

// A row of bending about one axis: alone (6.2.5, 6.2.8), with axial force
// in the reduced form of 6.2.9.1 (MN,Rd) or in the linear sum of 6.2.1(7).
enum class AxisRow { bending, reduced, linear };

// A row of both moments: without axial force in the plastic form of (6.41)
// or the linear sum, with it in (6.41) with MN,Rd or the linear sum.
enum class BiaxialRow { plastic, linear, reducedWithN, linearWithN };

// The formula of a row about y (aboutY) or z, up to its " = ", where a
// shear that reduces the moment's resistance is high or not (either shear
// at a point of a section whose shear areas EN 1993-1-1 6.2.8(3) reduces
// for every action).
const char* axisRowLabel(AxisRow row, bool aboutY, bool highShear);

// The two terms of a row of both moments: the first with "IR = " and the
// term of My, the second the term of Mz with " = "; where a shear is high
// or not (either shear reduces the resistances about both axes, as in
// axisRowLabel).
const char* biaxialYTerm(BiaxialRow row, bool highShear);
const char* biaxialZTerm(BiaxialRow row, bool highShear);
std::string biaxialRowLabel(BiaxialRow row, bool highShear);

// The moment resistance a term divides by, about y or z: "My,Rd",
// "MV,y,Rd".
const char* momentResistanceName(bool aboutY, bool highShear);

// A moment's term of the linear form (6.44) about y or z: "+My,Ed/My,Rd",
// or where the shifted centroid adds its moment (shifted)
// "+(My,Ed+dMy,Ed)/My,Rd"; MV,y,Rd where the shear is high.
std::string shiftRowTerm(bool aboutY, bool shifted, bool highShear);

// "My,Ed/My,Rd" or "My,Ed/MV,y,Rd": the term of My at the fibre where the
// axial stress opposes the bending.
std::string momentTermY(bool highShear);

// The prefix of the resistances of a plastic interaction under the axial
// force, "MN" or, where a shear reduces them, "MVN".
const char* plasticSurfaceName(bool highShear);

// The clause that closes a row of bending alone: 6.2.5, or 6.2.8 where the
// shear is high.
const char* bendingClause(bool highShear);

// The clause of the set's own plastic interaction: with axial force
// 6.2.9, without it 6.2.5/6.2.9.
const char* plasticInteractionClause(bool withN);

}  // namespace membrix
