/*
 * Composes the label texts of the check rows from constant tables. The integer value of a row kind
 * is the index into a table, an axis flag chooses between the y and z tables, and a bool selects
 * one of two texts through pick. Functions that return const char* hand out string literals, which
 * last as long as the program and are not to be freed; those that join pieces return a std::string
 * of their own.
 */
#include "sections/shared/section_row_labels.h"

namespace membrix {
namespace {

// Each entry: [shear low, shear high].
struct Labels {
  const char* text[2];
};

// By AxisRow, about y and about z.
constexpr Labels kAxisRowsY[] = {
    {{"IR = My,Ed/My,Rd = ", "IR = My,Ed/MV,y,Rd = "}},
    {{"IR = My,Ed/MN,y,Rd = ", "IR = My,Ed/MVN,y,Rd = "}},
    {{"IR = NEd/NRd+My,Ed/My,Rd = ", "IR = NEd/NRd+My,Ed/MV,y,Rd = "}},
};
constexpr Labels kAxisRowsZ[] = {
    {{"IR = Mz,Ed/Mz,Rd = ", "IR = Mz,Ed/MV,z,Rd = "}},
    {{"IR = Mz,Ed/MN,z,Rd = ", "IR = Mz,Ed/MVN,z,Rd = "}},
    {{"IR = NEd/NRd+Mz,Ed/Mz,Rd = ", "IR = NEd/NRd+Mz,Ed/MV,z,Rd = "}},
};

// By BiaxialRow: the term of My and the term of Mz.
struct BiaxialLabels {
  Labels y, z;
};
// The entries must stay in the order of BiaxialRow, whose value is the index. Only the z text ends
// in " = ", so a pair reads as a formula only with y first.
constexpr BiaxialLabels kBiaxialRows[] = {
    {{{"IR = [My,Ed/My,Rd]^alfa", "IR = [My,Ed/MV,y,Rd]^alfa"}},
     {{" + [Mz,Ed/Mz,Rd]^beta = ", " + [Mz,Ed/MV,z,Rd]^beta = "}}},
    {{{"IR = My,Ed/My,Rd", "IR = My,Ed/MV,y,Rd"}},
     {{" + Mz,Ed/Mz,Rd = ", " + Mz,Ed/MV,z,Rd = "}}},
    {{{"IR = (My,Ed/MN,y,Rd)^alfa ", "IR = (My,Ed/MVN,y,Rd)^alfa "}},
     {{" + (Mz,Ed/MN,z,Rd)^beta = ", " + (Mz,Ed/MVN,z,Rd)^beta = "}}},
    {{{"IR = NEd/NRd+My,Ed/My,Rd", "IR = NEd/NRd+My,Ed/MV,y,Rd"}},
     {{"+Mz,Ed/Mz,Rd = ", "+Mz,Ed/MV,z,Rd = "}}},
};

constexpr Labels kResistanceY{{"My,Rd", "MV,y,Rd"}};
constexpr Labels kResistanceZ{{"Mz,Rd", "MV,z,Rd"}};
// [without shift moment, with it]
constexpr Labels kShiftMomentY{{"+My,Ed/", "+(My,Ed+dMy,Ed)/"}};
// These texts stop at the slash because shiftRowTerm appends the name of the resistance: (false,
// true, true) gives "+(Mz,Ed+dMz,Ed)/MV,z,Rd".
constexpr Labels kShiftMomentZ{{"+Mz,Ed/", "+(Mz,Ed+dMz,Ed)/"}};
constexpr Labels kPlasticSurface{{"MN", "MVN"}};
constexpr Labels kBendingClause{{"L; Ch 6.2.5)", "L; Ch 6.2.8)"}};
// [without axial force, with it]
constexpr Labels kPlasticInteractionClause{{"L; Ch 6.2.5/6.2.9)", "L; Ch 6.2.9)"}};

const char* pick(const Labels& l, bool second) { return l.text[second ? 1 : 0]; }

}  // namespace

const char* axisRowLabel(AxisRow row, bool aboutY, bool highShear) {
  const Labels* table = aboutY ? kAxisRowsY : kAxisRowsZ;
  // The index is not range-checked, so a new AxisRow needs an entry in both tables.
  // AxisRow::reduced is 1; about z with high shear it gives "IR = Mz,Ed/MVN,z,Rd = ".
  return pick(table[static_cast<int>(row)], highShear);
}

const char* biaxialYTerm(BiaxialRow row, bool highShear) {
  return pick(kBiaxialRows[static_cast<int>(row)].y, highShear);
}

const char* biaxialZTerm(BiaxialRow row, bool highShear) {
  return pick(kBiaxialRows[static_cast<int>(row)].z, highShear);
}

std::string biaxialRowLabel(BiaxialRow row, bool highShear) {
  // The first term has to become a std::string, since two const char* cannot be added.
  return std::string(biaxialYTerm(row, highShear)) + biaxialZTerm(row, highShear);
}

const char* momentResistanceName(bool aboutY, bool highShear) {
  return pick(aboutY ? kResistanceY : kResistanceZ, highShear);
}

std::string shiftRowTerm(bool aboutY, bool shifted, bool highShear) {
  return std::string(pick(aboutY ? kShiftMomentY : kShiftMomentZ, shifted)) +
         momentResistanceName(aboutY, highShear);
}

std::string momentTermY(bool highShear) {
  return std::string("My,Ed/") + momentResistanceName(true, highShear);
}

const char* plasticSurfaceName(bool highShear) { return pick(kPlasticSurface, highShear); }

const char* bendingClause(bool highShear) { return pick(kBendingClause, highShear); }

const char* plasticInteractionClause(bool withN) {
  return pick(kPlasticInteractionClause, withN);
}

}  // namespace membrix
