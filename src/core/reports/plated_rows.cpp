#include "reports/plated_rows.h"

#include <initializer_list>

#include "base/number_format.h"
#include "model/errors.h"

namespace membrix {

namespace {

std::string boxDimensions(const Model& m) {
  return fmtGeneral(m, m.hBoxNonSym) + "x" + fmtGeneral(m, m.b1BoxNonSym) + "/" +
         fmtGeneral(m, m.b2BoxNonSym) + "x" + fmtGeneral(m, m.twBoxNonSym) + "x" +
         fmtGeneral(m, m.tf1BoxNonSym) + "/" + fmtGeneral(m, m.tf2BoxNonSym);
}

std::string plate(const Model& m) {
  return "Pl " + fmtGeneral(m, m.b1) + "x" + fmtGeneral(m, m.tf1);
}

// Numbers joined by "x".
std::string joined(const Model& m, std::initializer_list<double> numbers) {
  std::string out;
  for (double n : numbers) out += (out.empty() ? "" : "x") + fmtGeneral(m, n);
  return out;
}

std::string stiffener(const Model& m) {
  switch (m.sectionType) {
    case section::PlateL: {
      const auto& row = at(m.tableL3, m.rowL3);
      return " + L " + joined(m, {row[1], row[2], row[3], row[4]});
    }
    case section::PlateLWeld:
      return " + L" +
             joined(m, {m.hPlateLWeld, m.b2PlateLWeld, m.twPlateLWeld, m.tf2PlateLWeld});
    case section::PlateBulbFlat: {
      const auto& row = at(m.tableHP, m.rowHP);
      return " + BF " + joined(m, {row[1], row[2]});
    }
    case section::PlateTrapez:
      return " + Trapez " + fmtGeneral(m, m.hPlateTrapez) + "x" +
             fmtGeneral(m, m.bPlateTrapez) + "/" + fmtGeneral(m, m.aPlateTrapez) + "x" +
             fmtGeneral(m, m.tPlateTrapez);
    case section::PlateTee:
      return " + T " + joined(m, {m.hPlateTee, m.b2PlateTee, m.twPlateTee, m.tf2PlateTee});
    default: return {};
  }
}

}  // namespace

std::string designationBoxNonSym(const Model& m) {
  return "Box " + boxDimensions(m) + " (Single sym)";
}
std::string stabDesignationBoxNonSym(const Model& m) { return "  Box " + boxDimensions(m); }

std::string designationPlateProfile(const Model& m) {
  // The table row is checked before any text is built.
  std::string stiffenerText = stiffener(m);
  return plate(m) + stiffenerText;
}

std::string designationPlateFlatbar(const Model& m) {
  return plate(m) + " + Fb" + fmtGeneral(m, m.hPlateFlatbar) + "x" +
         fmtGeneral(m, m.twPlateFlatbar);
}

std::string stabDesignationPlateProfile(const Model& m) {
  return " " + designationPlateProfile(m);
}
std::string stabDesignationPlateFlatbar(const Model& m) {
  return " " + designationPlateFlatbar(m);
}

}  // namespace membrix
