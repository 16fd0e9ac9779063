// Stability results: critical forces, buckling curves, interaction factors
// and lateral-torsional buckling. A critical force that does not apply is
// kNotApplicable (1e25). Variants are held as double.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/types.h"

namespace membrix {

// The values that the grid of intermediate values lists
// (run/detailed_result.h): the stability values of the member checks,
// then the moment shape of the member analysis (MyUniformShape, MyLinear)
// and the shear areas of the section routine (Az, Ay).
enum class StabilityValue : uint8_t {
  Mcr, C1, lamdaLt, Mcr0, lamda0, XLt, XLtmod, kc, fLT,
  Ncry, lamday, Xy, Ncrz, lamdaz, Xz, NcrT, NcrTF,
  // The torsional mode a buckling row took (lamdaT, NbTRd), an angle's
  // critical forces of chi about u and v.
  lamdaT, NbTRd, NcruOfChi, NcrvOfChi,
  kyy, kyz, kzz, kzy, Cmy, Cmy0, Cmz, CmLt,
  Cyy, Cyz, Czy, Czz, aLt, bLt, cLt, dLt, eLt, npl, uy, uz, wyRatio, wzRatio, epsilony,
  // Not written by the member checks:
  MyUniformShape, MyLinear, Az, Ay,
  Count
};

// Which of those values the last run wrote. A family writes only what it
// needs (a hollow section no Mcr, an HSQ section no critical force at all,
// a T no shear area); the recalculation clears the others to 0 before it
// runs, and a value not marked here was not computed for this member. The step that writes a group of values clears its
// marks when it starts (runMemberChecks the member checks' values,
// calcSection the shear areas); the routine that writes a value marks it.
class ComputedValues {
 public:
  void mark(std::initializer_list<StabilityValue> values) {
    for (StabilityValue v : values) bits_.set(static_cast<std::size_t>(v));
  }
  void forget(std::initializer_list<StabilityValue> values) {
    for (StabilityValue v : values) bits_.reset(static_cast<std::size_t>(v));
  }
  bool has(StabilityValue v) const { return bits_.test(static_cast<std::size_t>(v)); }
  // The marks of other besides these.
  void add(const ComputedValues& other) { bits_ |= other.bits_; }
  // Every mark.
  void clear() { bits_.reset(); }
  // The marks of the values the member checks write (Mcr to epsilony).
  void clearMemberChecks() {
    for (std::size_t v = 0; v < static_cast<std::size_t>(StabilityValue::MyUniformShape); ++v)
      bits_.reset(v);
  }

  bool operator==(const ComputedValues&) const = default;

 private:
  std::bitset<static_cast<std::size_t>(StabilityValue::Count)> bits_;
};

// What the lateral-torsional buckling window "vipping" shows of a run:
// nothing (the run checked no lateral-torsional buckling), the values of
// the whole member (member loads without intermediate restraints) or
// those of the governing segment.
enum class LtbShown : uint8_t { None, WholeMember, Segment };

// C1, C2 and C3 as the user types them (manualCFactors).
struct StabilityInput {
  double C1i = 0, C2i = 0, C3i = 0;

  bool operator==(const StabilityInput&) const = default;
};

struct StabilityResults {
  double Ncry = 0, Ncrz = 0;     // kN
  double Ncru = 0, Ncrv = 0;
  double NcrT = 0;
  float NcrTF = 0;
  double NbyRd = 0, NbzRd = 0, NbvRd = 0;
  float NbuRd = 0;
  double alphaY = 0;
  float alphaZ = 0;
  std::string bucklingCurveY;    // "a0", "a", "b", "c" or "d"
  std::string bucklingCurveZ;
  double lamday = 0, lamdaz = 0;
  // Torsional or torsional-flexural buckling (the lower of NcrT and NcrTF):
  // slenderness, reduction factor and Nb,Rd (kN).
  double lamdaT = 0, XT = 0, NbTRd = 0;
  // That mode is the torsional-flexural one (else the torsional one).
  bool torsionalFlexural = false;
  // The critical forces of the member that chi describes about y, z, u and
  // v (kN), which Annex A's factors took: Ncry to Ncrv, but an angle held by
  // two bolts A fy / lamda_eff^2 where that is greater
  // (criticalForcesOfChi, checks/flexural_buckling.h).
  double NcryOfChi = 0, NcrzOfChi = 0, NcruOfChi = 0, NcrvOfChi = 0;
  double lamdaMax = 0;
  double lamdau = 0;
  double lamdav = 0;
  double Xy = 0, Xz = 0, Xu = 0, Xv = 0;
  double Cyy = 0, Cyz = 0, Czy = 0;
  float Czz = 0;
  double uy = 0, uz = 0;
  double aLt = 0, bLt = 0, cLt = 0, dLt = 0, eLt = 0;
  double npl = 0;
  double wyRatio = 0;
  float wzRatio = 0;
  double epsilony = 0;
  double Mcr0 = 0;
  float lamda0 = 0;
  double kyy = 0, kyz = 0, kzy = 0;
  float kzz = 0;
  double kvv = 0;
  float kvu = 0;
  double kuu = 0, kuv = 0;  // an angle's (6.61) about u
  double Cmy = 0, Cmz = 0, Cmy0 = 0, Cmz0 = 0;
  float CmLt = 0;
  double Cmu = 0, Cmv = 0;
  double C1 = 0, C2 = 0;
  float C3 = 0;
  double Mcr = 0;
  double McrCurrent = 0;
  Arr<double, 6> mcrSegment{};
  Arr<double, 6> segmentC1{};
  Arr<double, 6> segmentC2{};  // of a segment by its own diagram
  Arr<float, 6> segmentC3{};
  Arr<std::string, 6> segmentRangeText{};
  // mm, the load level: typed by the user for load level 4, set by the
  // run for levels 1 to 3 (the distance it used, which the window shows;
  // 0 where it used none). Typed or read from a project between runs, it is
  // the value each run at level 4 starts from.
  double Za = 0;
  double zg = 0;       // mm
  double zs = 0;       // mm
  float betafTop = 0, betafBottom = 0;  // If / (If1 + If2) of each flange
  double zj2 = 0;
  float zj1 = 0;
  double psif1 = 0;
  float psif2 = 0;
  float lamdaLt = 0;
  double XLt = 0;
  double XLtmod = 0;
  float kc = 0;
  float fLT = 0;
  double MyRdLT = 0;
  int16_t governingSegment = 0;  // 0 to 6
  // Which texts of "vipping" the values above give: the check that left
  // them says so; the window is written from them once the run has
  // finished (input/vipping_input.h).
  LtbShown ltbShown = LtbShown::None;
  ComputedValues computed;

  bool operator==(const StabilityResults&) const = default;
};

}  // namespace membrix
