// Where this departs from the plain reports:
// - The stability and vortex pages named the cold-formed square hollow
//   section "CHRHS" and every other page and window "CFRHS": a slip of
//   the letters. Both pages print "CFRHS", as the rest of the program does.
#include "reports/designations.h"

#include <initializer_list>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"
#include "sections/angles/angle_sections.h"

namespace membrix {

namespace {

// Series letters and column 1 of the row, "00": HEB and 300 give HEB300.
template <class Table>
std::string seriesAndSize(const Model& m, const char* series, const Table& table, int16_t row) {
  return series + fmt(m, at(at(table, row), 1), "00");
}

// Series letters and columns 1, 2 and 3 of the row joined by "x".
template <class Table>
std::string seriesAndThree(const Model& m, const char* series, const Table& table,
                           int16_t row) {
  const auto& r = at(table, row);
  return series + fmtGeneral(m, at(r, 1)) + "x" + fmtGeneral(m, at(r, 2)) + "x" +
         fmtGeneral(m, at(r, 3));
}

// Numbers joined by "x", each in its general form.
std::string joinedByX(const Model& m, std::initializer_list<double> numbers) {
  std::string out;
  for (double n : numbers) out += (out.empty() ? "" : "x") + fmtGeneral(m, n);
  return out;
}

// The three sizes of a hollow table row, in the table's order.
std::string tabledHollowSizes(const Model& m) {
  auto three = [&m](const auto& table, int16_t row) {
    const auto& r = at(table, row);
    return joinedByX(m, {at(r, 1), at(r, 2), at(r, 3)});
  };
  switch (m.sectionType) {
    case section::SHS: {
      const auto& r = at(m.tableSHS, m.rowSHS);
      return joinedByX(m, {at(r, 1), at(r, 1), at(r, 2)});
    }
    case section::RHS: return three(m.tableRHS, m.rowRHS);
    case section::CFSHS: return three(m.tableCFSHS, m.rowCFSHS);
    case section::CFRHS: return three(m.tableCFRHS, m.rowCFRHS);
    default: return {};
  }
}

bool hotFinishedHollow(const Model& m) {
  return m.sectionType == section::SHS || m.sectionType == section::RHS;
}

std::string boxPlates(const Model& m) { return joinedByX(m, {m.h, m.b, m.tw, m.tf}); }

}  // namespace

std::string designationI(const Model& m) {
  switch (m.sectionType) {
    case section::HEA: return seriesAndSize(m, "HEA", m.tableHEA, m.rowHEA);
    case section::HEB: return seriesAndSize(m, "HEB", m.tableHEB, m.rowHEB);
    case section::HEM: return seriesAndSize(m, "HEM", m.tableHEM, m.rowHEM);
    case section::IPE: return seriesAndSize(m, "IPE", m.tableIPE, m.rowIPE);
    case section::INP: return seriesAndSize(m, "INP", m.tableINP, m.rowINP);
    case section::IDoubleSym:
      return "I " + fmtGeneral(m, m.h) + "x" + fmtGeneral(m, m.b) + "x" + fmtGeneral(m, m.tw) +
             "x" + fmtGeneral(m, m.tf);
    case section::UB:
      switch (m.britishIProfileType) {
        case 1: return seriesAndThree(m, "UB ", m.tableUB, m.rowUB);
        case 2: return seriesAndThree(m, "UC ", m.tableUC, m.rowUC);
        case 3: return seriesAndThree(m, "UBP ", m.tableUBP, m.rowUBP);
        default: return {};
      }
    case section::J: return seriesAndThree(m, "J ", m.tableJ, m.rowJ);
    default: return {};
  }
}

std::string designationChannel(const Model& m) {
  switch (m.sectionType) {
    case section::UPE: return seriesAndSize(m, "UPE", m.tableUPE, m.rowUPE);
    case section::UNP: return seriesAndSize(m, "UNP", m.tableUNP, m.rowUNP);
    case section::PFC:
      return m.britishChannelProfileType == 1
                 ? seriesAndThree(m, "PFC ", m.tablePFC, m.rowPFC)
                 : seriesAndThree(m, "CH ", m.tableCH, m.rowCH);
    default: return {};
  }
}

std::string designationHollow(const Model& m) {
  if (m.sectionType == section::Box) return "Box " + boxPlates(m);
  if (m.sectionType < section::SHS || m.sectionType > section::CFRHS) return {};
  return hotFinishedHollow(m) ? "RHS " + tabledHollowSizes(m) + " (Hot finished)"
                              : "CFRHS " + tabledHollowSizes(m) + " (Cold formed)";
}

std::string stabDesignationHollow(const Model& m) {
  switch (m.sectionType) {
    case section::SHS:
    case section::RHS: return "  RHS " + tabledHollowSizes(m) + " (Hotf.)";
    case section::CFSHS:
    case section::CFRHS: return "  CFRHS " + tabledHollowSizes(m) + " (Coldf.)";
    case section::Box: return "  Box " + boxPlates(m);
    default: return {};
  }
}

std::string designationAngle(const Model& m) {
  switch (m.sectionType) {
    case section::AngleEqual: return angleSizeName(m, m.sectionType, m.rowL1);
    case section::AngleUnequal: return angleSizeName(m, m.sectionType, m.rowL2);
    default: return {};
  }
}

std::string designationTube(const Model& m) {
  return "Tube " + joinedByX(m, {m.d, m.tw}) +
         (m.tubeForming == 0 ? " (Cold formed)" : " (Hot finished)");
}

std::string stabDesignationTube(const Model& m) { return "  " + designationTube(m); }

std::string designationFlatbar(const Model& m) {
  return "Fb " + fmtGeneral(m, m.h) + "x" + fmtGeneral(m, m.tw);
}

std::string designationISingleSym(const Model& m) {
  return "I " + fmtGeneral(m, m.hISingleSym) + "x" + fmtGeneral(m, m.b1ISingleSym) + "/" +
         fmtGeneral(m, m.b2ISingleSym) + "x" + fmtGeneral(m, m.twISingleSym) + "x" +
         fmtGeneral(m, m.tf1ISingleSym) + "/" + fmtGeneral(m, m.tf2ISingleSym);
}

std::string dimensionsHSQ(const Model& m) {
  // The stored heights include the bottom flange; the difference is formed
  // in single precision, as the window shows the typed height.
  auto numbers = [&](float hd, float b1, float b2, float tw, float tf1, float tf2) {
    return fmtGeneral(m, hd) + "x" + fmtGeneral(m, b1) + "/" + fmtGeneral(m, b2) + "x" +
           fmtGeneral(m, tw) + "x" + fmtGeneral(m, tf1) + "/" + fmtGeneral(m, tf2);
  };
  if (m.sectionType == section::HSQSym)
    return numbers(m.h - m.tf2HSQSym, m.b1HSQSym, m.b2HSQSym, m.tw, m.tf1, m.tf2);
  return numbers(m.hHSQNonSym - m.tf2HSQNonSym, m.b1HSQNonSym, m.b2HSQNonSym, m.twHSQNonSym,
                 m.tf1HSQNonSym, m.tf2HSQNonSym);
}

std::string designationHSQ(const Model& m) {
  if (m.sectionType == section::HSQSym) return " HSQ " + dimensionsHSQ(m);
  return "HSQ " + dimensionsHSQ(m) + "  (Non symm fl)";
}

std::string designationTee(const Model& m) {
  return "T " + fmtGeneral(m, m.hTee) + "x" + fmtGeneral(m, m.bTee) + "x" +
         fmtGeneral(m, m.twTee) + "x" + fmtGeneral(m, m.tfTee);
}

}  // namespace membrix
