#include "support/member_generator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/load_tables.h"
#include "checks/result_row.h"
#include "input/buckling_length.h"

namespace membrix::test {
namespace {

namespace sec = section;

constexpr SectionFamily kFamilies[] = {
    {sec::HEA, 0, "HEA"},          {sec::HEB, 0, "HEB"},
    {sec::HEM, 0, "HEM"},          {sec::IPE, 0, "IPE"},
    {sec::UPE, 0, "UPE"},          {sec::SHS, 0, "SHS"},
    {sec::RHS, 0, "RHS"},          {sec::CFSHS, 0, "CFSHS"},
    {sec::CFRHS, 0, "CFRHS"},      {sec::AngleEqual, 0, "L equal"},
    {sec::AngleUnequal, 0, "L unequal"}, {sec::INP, 0, "INP"},
    {sec::UNP, 0, "UNP"},          {sec::IDoubleSym, 0, "welded I"},
    {sec::ISingleSym, 0, "welded I single sym"}, {sec::Box, 0, "box"},
    {sec::HSQSym, 0, "HSQ sym"},   {sec::HSQNonSym, 0, "HSQ non sym"},
    {sec::Tee, 0, "T"},            {sec::BoxNonSym, 0, "box unequal flanges"},
    {sec::Flatbar, 0, "flat bar"}, {sec::Tube, 0, "tube"},
    {sec::General, 0, "general profile"}, {sec::PlateFlatbar, 0, "plate + flat bar"},
    {sec::PlateL, 0, "plate + rolled angle"}, {sec::PlateLWeld, 0, "plate + welded angle"},
    {sec::PlateBulbFlat, 0, "plate + bulb flat"}, {sec::PlateTee, 0, "plate + T"},
    {sec::UB, 1, "UB"},            {sec::UB, 2, "UC"},
    {sec::UB, 3, "UBP"},           {sec::J, 0, "J"},
    {sec::PFC, 1, "PFC"},          {sec::PFC, 2, "CH"},
};

double uniform(std::mt19937& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}
int uniformInt(std::mt19937& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}
bool chance(std::mt19937& rng, double p) { return uniform(rng, 0, 1) < p; }
// A dimension typed to 0.1 mm, as a user types it.
double typed(double v) { return std::round(v * 10) / 10; }

// A random row of a table among those that hold a section (column 1).
template <class Table>
int16_t randomRow(std::mt19937& rng, const Table& t, int last) {
  for (int tries = 0; tries < 100; ++tries) {
    const int r = uniformInt(rng, 0, last);
    if (t[r][1] > 0) return static_cast<int16_t>(r);
  }
  return 0;
}

int16_t randomTableRow(std::mt19937& rng, const SectionFamily& f, const Model& m) {
  switch (f.type) {
    case sec::HEA: return randomRow(rng, m.tableHEA, 23);
    case sec::HEB: return randomRow(rng, m.tableHEB, 23);
    case sec::HEM: return randomRow(rng, m.tableHEM, 23);
    case sec::IPE: return randomRow(rng, m.tableIPE, 17);
    case sec::UPE: return randomRow(rng, m.tableUPE, 13);
    case sec::SHS: return randomRow(rng, m.tableSHS, 100);
    case sec::RHS: return randomRow(rng, m.tableRHS, 157);
    case sec::CFSHS: return randomRow(rng, m.tableCFSHS, 104);
    case sec::CFRHS: return randomRow(rng, m.tableCFRHS, 118);
    case sec::AngleEqual: return randomRow(rng, m.tableL1, 61);
    case sec::AngleUnequal: return randomRow(rng, m.tableL2, 48);
    case sec::INP: return randomRow(rng, m.tableINP, 20);
    case sec::UNP: return randomRow(rng, m.tableUNP, 15);
    case sec::PlateL: return randomRow(rng, m.tableL3, 10);
    case sec::PlateBulbFlat: return randomRow(rng, m.tableHP, 46);
    case sec::UB:
      return f.kind == 1   ? randomRow(rng, m.tableUB, 80)
             : f.kind == 2 ? randomRow(rng, m.tableUC, 30)
                           : randomRow(rng, m.tableUBP, 16);
    case sec::J: return randomRow(rng, m.tableJ, 12);
    case sec::PFC: return f.kind == 1 ? randomRow(rng, m.tablePFC, 15) : randomRow(rng, m.tableCH, 16);
    default: return 0;
  }
}

// A stream of draws of its own for the cases that lie where clauses meet,
// seeded from what rng would draw next without drawing it: the members the
// main stream gives stay as they were, and these cases change only the
// members they are drawn for.
std::mt19937 sideStream(const std::mt19937& rng, unsigned salt) {
  std::mt19937 copy = rng;
  const std::uint_fast32_t a = copy(), b = copy();
  std::seed_seq seeds{a, b, std::uint_fast32_t{salt}};
  return std::mt19937(seeds);
}

// The yield strength of a grade for thicknesses up to 40 mm (MPa).
double gradeStrength(const Model& started, int grade) {
  return started.materialTable[grade][1];
}

// A rolled angle of a slender leg in a grade of at least 355 MPa: the rows
// class 4 in compression by EN 1993-1-1 Table 5.2 (h / t > 15 eps or (b +
// h) / 2t > 11.5 eps); nothing where the table has none.
void slenderAngle(std::mt19937& side, MemberSpec& s, const Model& started) {
  std::vector<int> grades;
  for (int g = 0; g < started.materialLastIndex; ++g)
    if (gradeStrength(started, g) >= 355) grades.push_back(g);
  if (grades.empty()) return;
  const int grade = grades[uniformInt(side, 0, static_cast<int>(grades.size()) - 1)];
  const double eps = std::sqrt(235 / gradeStrength(started, grade));
  const bool equal = s.family.type == sec::AngleEqual;
  std::vector<int> rows;
  for (int r = 0; r <= (equal ? 61 : 48); ++r) {
    // Each family reads its own table alone: the unequal angles' has fewer rows.
    double h, b, t;
    if (equal) {
      const auto& row = started.tableL1[r];
      h = b = row[1];
      t = row[2];
    } else {
      const auto& row = started.tableL2[r];
      h = row[1], b = row[2], t = row[3];
    }
    if (!(h > 0 && t > 0)) continue;
    if (h / t > 15 * eps || (b + h) / (2 * t) > 11.5 * eps) rows.push_back(r);
  }
  if (rows.empty()) return;
  s.row = static_cast<int16_t>(rows[uniformInt(side, 0, static_cast<int>(rows.size()) - 1)]);
  s.grade = static_cast<int16_t>(grade);
}

// A British channel (PFC or CH) whose web is class 4 in compression by
// EN 1993-1-1 Table 5.2 (c / tw > 42 eps, c = h - 2 tf - 2 r) in a grade
// of at least 355 MPa: the deep sections in the high grades; nothing
// where the table has none. Columns 5 to 9 of both tables: h, b, tw, tf, r.
void slenderChannel(std::mt19937& side, MemberSpec& s, const Model& started) {
  std::vector<std::pair<int, int>> choices;  // row, grade
  const int last = s.family.kind == 1 ? 15 : 16;
  for (int g = 0; g < started.materialLastIndex; ++g) {
    const double fy = gradeStrength(started, g);
    if (fy < 355) continue;
    const double eps = std::sqrt(235 / fy);
    for (int r = 0; r <= last; ++r) {
      const auto cell = [&](int c) -> double {
        return s.family.kind == 1 ? started.tablePFC[r][c] : started.tableCH[r][c];
      };
      const double h = cell(5), tw = cell(7), tf = cell(8), radius = cell(9);
      if (!(h > 0 && tw > 0)) continue;
      if ((h - 2 * tf - 2 * radius) / tw > 42 * eps) choices.emplace_back(r, g);
    }
  }
  if (choices.empty()) return;
  const auto [row, grade] = choices[uniformInt(side, 0, static_cast<int>(choices.size()) - 1)];
  s.row = static_cast<int16_t>(row);
  s.grade = static_cast<int16_t>(grade);
}

// A welded I of h, b, tw, tf as the general profile's typed properties
// (plates only): A, Ay, Az, Ix, Iy, Iz, Iw, Wel and Wpl about both axes.
void generalFromI(MemberSpec& s, double h, double b, double tw, double tf) {
  s.dims = {typed(h), typed(b), typed(tw), typed(tf), 0, 0, 0, 0};
}

}  // namespace

std::span<const SectionFamily> sectionFamilies() { return kFamilies; }

bool symmetricAboutY(const SectionFamily& f) {
  switch (f.type) {
    case sec::ISingleSym: case sec::HSQSym: case sec::HSQNonSym: case sec::Tee:
    case sec::BoxNonSym: case sec::AngleEqual: case sec::AngleUnequal:
    case sec::PlateFlatbar: case sec::PlateL: case sec::PlateLWeld: case sec::PlateBulbFlat:
    case sec::PlateTee:
      return false;
    default: return true;
  }
}

bool symmetricAboutZ(const SectionFamily& f) {
  switch (f.type) {
    case sec::UPE: case sec::UNP: case sec::PFC: case sec::AngleEqual: case sec::AngleUnequal:
    case sec::HSQNonSym: case sec::PlateL: case sec::PlateLWeld: case sec::PlateBulbFlat:
      return false;
    default: return true;
  }
}

void MemberSpec::applyTo(Model& m) const {
  const int16_t t = family.type;
  m.sectionType = t;
  if (t == sec::UB) m.britishIProfileType = family.kind;
  if (t == sec::PFC) m.britishChannelProfileType = family.kind;
  const auto f = [&](int i) { return static_cast<float>(dims[i]); };
  switch (t) {
    case sec::HEA: m.rowHEA = row; break;
    case sec::HEB: m.rowHEB = row; break;
    case sec::HEM: m.rowHEM = row; break;
    case sec::IPE: m.rowIPE = row; break;
    case sec::UPE: m.rowUPE = row; break;
    case sec::SHS: m.rowSHS = row; break;
    case sec::RHS: m.rowRHS = row; m.rhsOrientation = static_cast<int16_t>(dims[0]); break;
    case sec::CFSHS: m.rowCFSHS = row; break;
    case sec::CFRHS: m.rowCFRHS = row; m.rhsOrientation = static_cast<int16_t>(dims[0]); break;
    case sec::AngleEqual: m.rowL1 = row; m.angleConnection = static_cast<int16_t>(dims[0]); break;
    case sec::AngleUnequal: m.rowL2 = row; m.angleConnection = static_cast<int16_t>(dims[0]); break;
    case sec::INP: m.rowINP = row; break;
    case sec::UNP: m.rowUNP = row; break;
    case sec::IDoubleSym:
      m.hIDoubleSym = f(0), m.bIDoubleSym = f(1), m.twIDoubleSym = f(2), m.tfIDoubleSym = f(3);
      break;
    case sec::ISingleSym:
      m.hISingleSym = f(0), m.b1ISingleSym = f(1), m.b2ISingleSym = f(2);
      m.twISingleSym = f(3), m.tf1ISingleSym = f(4), m.tf2ISingleSym = f(5);
      break;
    case sec::Box:
      m.hBox = f(0), m.bBox = f(1), m.aBox = f(2), m.twBox = f(3), m.tfBox = f(4);
      break;
    case sec::HSQSym:
      m.hHSQSym = f(0), m.b1HSQSym = f(1), m.b2HSQSym = f(2), m.twHSQSym = f(3);
      m.tf1HSQSym = f(4), m.tf2HSQSym = f(5), m.flangeLoadHSQSym = f(6), m.cHSQSym = 0;
      break;
    case sec::HSQNonSym:
      m.hHSQNonSym = f(0), m.b1HSQNonSym = f(1), m.b2HSQNonSym = f(2), m.twHSQNonSym = f(3);
      m.tf1HSQNonSym = f(4), m.tf2HSQNonSym = f(5), m.cHSQNonSym = f(6);
      break;
    case sec::Tee:
      m.hTee = dims[0], m.bTee = dims[1], m.twTee = dims[2], m.tfTee = f(3);
      break;
    case sec::BoxNonSym:
      m.hBoxNonSym = dims[0], m.b1BoxNonSym = dims[1], m.b2BoxNonSym = dims[2];
      m.twBoxNonSym = dims[3], m.tf1BoxNonSym = dims[4], m.tf2BoxNonSym = dims[5];
      m.cBoxNonSym = f(6);
      break;
    case sec::Flatbar: m.hFlatbar = f(0), m.tFlatbar = f(1); break;
    case sec::Tube:
      m.dTube = f(0), m.tTube = f(1), m.tubeForming = static_cast<int16_t>(dims[2]);
      break;
    case sec::General: {
      const double h = dims[0], b = dims[1], tw = dims[2], tf = dims[3], hw = h - 2 * tf;
      const double Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12;
      const double Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12;
      m.AxGeneral = static_cast<float>(2 * b * tf + hw * tw);
      m.AyGeneral = static_cast<float>(2 * b * tf);
      m.AzGeneral = static_cast<float>(hw * tw);
      m.IxGeneral = static_cast<float>((2 * b * tf * tf * tf + hw * tw * tw * tw) / 3);
      m.IyGeneral = static_cast<float>(Iy);
      m.IzGeneral = static_cast<float>(Iz);
      m.IwGeneral = static_cast<float>(Iz * (h - tf) * (h - tf) / 4);
      m.WelyGeneral = static_cast<float>(Iy / (h / 2));
      m.WelzGeneral = static_cast<float>(Iz / (b / 2));
      m.WplyGeneral = static_cast<float>(b * tf * (h - tf) + tw * hw * hw / 4);
      m.WplzGeneral = static_cast<float>(tf * b * b / 2 + hw * tw * tw / 4);
      m.tmaxGeneral = static_cast<float>(std::max(tw, tf));
      m.classNGeneral = static_cast<int16_t>(dims[4]);
      m.classMyGeneral = static_cast<int16_t>(dims[5]);
      m.classMzGeneral = static_cast<int16_t>(dims[6]);
      break;
    }
    case sec::PlateFlatbar:
      m.hPlateFlatbar = dims[0], m.b1PlateFlatbar = dims[1], m.twPlateFlatbar = dims[2];
      m.tf1PlateFlatbar = f(3);
      break;
    case sec::PlateL: m.rowL3 = row, m.b1PlateL = dims[0], m.tf1PlateL = f(1); break;
    case sec::PlateLWeld:
      m.hPlateLWeld = dims[0], m.b1PlateLWeld = dims[1], m.b2PlateLWeld = dims[2];
      m.twPlateLWeld = dims[3], m.tf1PlateLWeld = dims[4], m.tf2PlateLWeld = f(5);
      break;
    case sec::PlateBulbFlat: m.rowHP = row, m.b1PlateBulbFlat = dims[0], m.tf1PlateBulbFlat = f(1); break;
    case sec::PlateTee:
      m.hPlateTee = dims[0], m.b1PlateTee = dims[1], m.b2PlateTee = dims[2];
      m.twPlateTee = dims[3], m.tf1PlateTee = dims[4], m.tf2PlateTee = f(5);
      break;
    case sec::UB:
      if (family.kind == 1) m.rowUB = row;
      if (family.kind == 2) m.rowUC = row;
      if (family.kind == 3) m.rowUBP = row;
      break;
    case sec::J: m.rowJ = row; break;
    case sec::PFC:
      if (family.kind == 1) m.rowPFC = row;
      else m.rowCH = row;
      break;
    default: break;
  }
  m.steelGrade = grade;
  m.gammaM0 = gammaM0;
  m.bucklingCaseY = bucklingCaseY;
  m.bucklingCaseZ = bucklingCaseZ;
  m.bucklingLengthFactorY = bucklingCaseFactor(bucklingCaseY);
  m.bucklingLengthFactorZ = bucklingCaseFactor(bucklingCaseZ);
  m.L = L;
  m.useVipping = useVipping;
  m.lateralRestraints = lateralRestraints;
  m.interactionMethod = interactionMethod;
  m.loadMode = loadMode;
  m.supportCase = supportCase;
  m.NEndforce = N;
  for (int end = 0; end < 2; ++end) {
    m.MyEndforce[end + 1] = My[end];
    m.MzEndforce[end + 1] = Mz[end];
    m.VyEndforce[end + 1] = Vy[end];
    m.VzEndforce[end + 1] = Vz[end];
  }
  // Member loads: N and the two uniform loads, permanent; no other row.
  m.includeSelfweight = 0;
  m.loadNValue = {0, N, 0, 0};
  m.loadNCategory = {0, 0, 0, 0};
  m.loadQValue = {0, qz, qy, 0, 0};
  m.loadQCategory = {0, kCategoryG, kCategoryG, kCategoryG, kCategoryG};
  m.loadQDirection = {0, kDirectionZ, kDirectionY, kDirectionZ, kDirectionZ};
  m.loadQt1.fill(0);
  m.loadQt2.fill(0);
  m.loadQtX1.fill(0);
  m.loadQtX2.fill(0);
  m.loadPMValue.fill(0);
  m.loadPMX.fill(0);
}

std::string MemberSpec::describe() const {
  char buf[1024];
  std::snprintf(buf, sizeof buf,
                "MemberSpec{{%d, %d, \"%s\"}, %d, {%.9g, %.9g, %.9g, %.9g, %.9g, %.9g, %.9g, %.9g}, "
                "%d, %.9g, %d, %d, %d, %d, %d, %.9g, {%.9g, %.9g}, {%.9g, %.9g}, "
                "{%.9g, %.9g}, {%.9g, %.9g}, %.9g, %.9g}",
                family.type, family.kind, family.name, row, dims[0], dims[1], dims[2], dims[3],
                dims[4], dims[5], dims[6], dims[7], grade, L, useVipping, lateralRestraints,
                interactionMethod, loadMode, supportCase, N, My[0], My[1], Mz[0], Mz[1], Vy[0],
                Vy[1], Vz[0], Vz[1], qz, qy);
  std::string text = buf;
  // The settings of a member line, where they are not a new project's.
  if (bucklingCaseY != 2 || bucklingCaseZ != 2 || gammaM0 != 1.0) {
    std::snprintf(buf, sizeof buf, ", %d, %d, %.9g}", bucklingCaseY, bucklingCaseZ, gammaM0);
    text.pop_back();
    text += buf;
  }
  return text;
}

MemberSpec MemberSpec::endsSwapped() const {
  MemberSpec t = *this;
  t.My = {My[1], My[0]};
  t.Mz = {Mz[1], Mz[0]};
  // The shear changes sign with the direction of x.
  t.Vy = {-Vy[1], -Vy[0]};
  t.Vz = {-Vz[1], -Vz[0]};
  return t;
}

MemberSpec MemberSpec::myReversed() const {
  MemberSpec t = *this;
  t.My = {-My[0], -My[1]};
  t.Vz = {-Vz[0], -Vz[1]};
  t.qz = -qz;
  return t;
}

MemberSpec MemberSpec::mzReversed() const {
  MemberSpec t = *this;
  t.Mz = {-Mz[0], -Mz[1]};
  t.Vy = {-Vy[0], -Vy[1]};
  t.qy = -qy;
  return t;
}

RoughResistances roughResistances(const Model& m) {
  RoughResistances r;
  const double fy = m.fy;
  r.N = m.A * fy / 1000;
  const double Wy = std::max({double(m.Wply), double(m.Wely), double(m.Wy),
                              m.h > 0 ? m.Iy / (m.h / 2.0) : 0.0});
  const double width = std::max({double(m.b), double(m.b1), double(m.b2), double(m.d)});
  const double Wz = std::max({double(m.Wplz), double(m.Welz), double(m.Wz),
                              width > 0 ? m.Iz / (width / 2.0) : 0.0});
  r.My = Wy * fy / 1e6;
  r.Mz = Wz * fy / 1e6;
  r.V = std::max(double(m.Az), m.A / 3.0) * fy / std::sqrt(3.0) / 1000;
  r.classN = m.sectionClassN;
  // The checks add NEd eN to the load moment of a class 4 section with
  // its sense: -NEd eNy about y, NEd eNz about z (EN 1993-1-1 Table 6.7;
  // a channel's eNz is measured from the back towards the tips, so that
  // NEd eNz compresses the back where the web loses a strip and the tips
  // where they do).
  if (m.sectionClassN == 4) {
    r.shiftMy = -m.eNy / 1000;
    r.shiftMz = m.eNz / 1000;
  }
  r.NplRd = m.A * fy / m.gammaM0 / 1000;
  r.fyd = fy / m.gammaM0;
  r.Av = m.Az;
  r.VplZ = m.VplzRd;
  if (m.sectionType == sec::UPE || m.sectionType == sec::UNP || m.sectionType == sec::PFC) {
    r.h = m.h, r.b = m.b, r.tw = m.tw, r.tf = m.tf;
    r.MplZ = double(m.Wplz) * r.fyd / 1e6;
  }
  for (double x : {double(m.Ncry), double(m.Ncrz), double(m.Ncru), double(m.Ncrv)})
    if (x > 0) r.NcrFlexural = r.NcrFlexural > 0 ? std::min(r.NcrFlexural, x) : x;
  for (double x : {double(m.NcrT), double(m.NcrTF)})
    if (x > 0) r.NcrTorsional = r.NcrTorsional > 0 ? std::min(r.NcrTorsional, x) : x;
  if (m.sectionType == sec::ISingleSym) {
    // Top flange b1 x tf1, bottom flange b2 x tf2, the web hw x tw between
    // them; d the web's depth between the welds.
    const double Af1 = double(m.b1) * m.tf1, Af2 = double(m.b2) * m.tf2;
    const double Aw = double(m.hw) * m.tw, k = fy / m.gammaM0 / 1000;
    for (double T : {(Aw + Af1 - Af2) * k, (Aw + Af2 - Af1) * k, double(m.d) * m.tw * k, Aw * k})
      if (T > 0) r.axialThresholds.push_back(T);
  }
  return r;
}

namespace {

// The plastic moment (mm3 at the strength, the strength per mm2 in each
// strip) about the axis that halves the strength of strips across the
// section, each strip [from, to] of the given strength per mm of width.
struct Strip {
  double from, to, perMm;
};
double plasticMomentOf(std::initializer_list<Strip> strips) {
  double total = 0;
  for (const Strip& s : strips) total += (s.to - s.from) * s.perMm;
  // The axis: where half the strength lies on either side.
  double axis = 0, below = 0;
  for (const Strip& s : strips) {
    const double here = (s.to - s.from) * s.perMm;
    if (below + here >= total / 2 && s.perMm > 0) {
      axis = s.from + (total / 2 - below) / s.perMm;
      break;
    }
    below += here;
    axis = s.to;
  }
  double M = 0;
  for (const Strip& s : strips) {
    const double lo = s.from - axis, hi = s.to - axis;  // distances from the axis
    if (lo >= 0 || hi <= 0) M += s.perMm * (s.to - s.from) * std::fabs((lo + hi) / 2);
    else M += s.perMm * (lo * lo + hi * hi) / 2;
  }
  return M;
}

}  // namespace

double channelMVz(const RoughResistances& r, double rho) {
  if (!(r.MplZ > 0 && r.h > 0 && r.b > r.tw && r.tw > 0 && r.tf > 0)) return 0;
  // Across the section from the back: the web (h tw over tw), then the two
  // flanges (2 tf per mm); the shear area's loss rho Av comes off the web.
  const double web = r.h * r.tw;
  const auto moment = [&](double loss) {
    const double kept = std::max(0.0, web - loss);
    return plasticMomentOf({{0, r.tw, kept / r.tw}, {r.tw, r.b, 2 * r.tf}});
  };
  const double whole = moment(0);
  return whole > 0 ? r.MplZ * moment(std::min(web, rho * r.Av)) / whole : 0;
}

MemberSpec randomSection(std::mt19937& rng, const SectionFamily& f, const Model& started) {
  MemberSpec s;
  s.family = f;
  s.row = randomTableRow(rng, f, started);
  switch (f.type) {
    case sec::RHS: case sec::CFRHS: s.dims[0] = uniformInt(rng, 0, 1); break;
    case sec::AngleEqual: case sec::AngleUnequal: s.dims[0] = uniformInt(rng, 1, 2); break;
    case sec::IDoubleSym: {
      const double h = uniform(rng, 200, 1400);
      s.dims = {typed(h), typed(uniform(rng, 100, 500)),
                typed(uniform(rng, std::max(4.0, h / 250), 25)), typed(uniform(rng, 8, 40))};
      break;
    }
    case sec::ISingleSym: {
      const double h = uniform(rng, 200, 1200);
      s.dims = {typed(h), typed(uniform(rng, 100, 500)), typed(uniform(rng, 100, 500)),
                typed(uniform(rng, std::max(4.0, h / 250), 20)), typed(uniform(rng, 6, 40)),
                typed(uniform(rng, 6, 40))};
      break;
    }
    case sec::Box: {
      const double b = uniform(rng, 200, 800), tw = uniform(rng, 5, 25);
      const double a = chance(rng, 0.5) ? 0 : uniform(rng, 0, b / 2 - tw - 40);
      s.dims = {typed(uniform(rng, 200, 1000)), typed(b), typed(a), typed(tw),
                typed(uniform(rng, 6, 40))};
      break;
    }
    case sec::HSQSym: {
      const double b1 = uniform(rng, 100, 400), tw = uniform(rng, 5, 20);
      s.dims = {typed(uniform(rng, 200, 800)), typed(b1), typed(b1 + 2 * tw + uniform(rng, 20, 300)),
                typed(tw), typed(uniform(rng, 8, 40)), typed(uniform(rng, 8, 40)),
                typed(uniform(rng, 50, 90))};
      break;
    }
    case sec::HSQNonSym: {
      const double b1 = uniform(rng, 100, 400), tw = uniform(rng, 5, 20);
      const double c = uniform(rng, 0, 100);
      s.dims = {typed(uniform(rng, 200, 800)), typed(b1),
                typed(b1 + c + 2 * tw + uniform(rng, 20, 200)), typed(tw),
                typed(uniform(rng, 8, 40)), typed(uniform(rng, 8, 40)), typed(c)};
      break;
    }
    case sec::Tee:
      s.dims = {typed(uniform(rng, 100, 600)), typed(uniform(rng, 100, 400)),
                typed(uniform(rng, 6, 25)), typed(uniform(rng, 8, 40))};
      break;
    case sec::BoxNonSym: {
      const double b1 = uniform(rng, 150, 600), b2 = uniform(rng, 150, 600);
      s.dims = {typed(uniform(rng, 200, 900)), typed(b1), typed(b2), typed(uniform(rng, 5, 20)),
                typed(uniform(rng, 8, 40)), typed(uniform(rng, 8, 40)),
                typed(uniform(rng, 0, std::min(b1, b2) / 4))};
      break;
    }
    case sec::Flatbar: s.dims = {typed(uniform(rng, 50, 400)), typed(uniform(rng, 5, 40))}; break;
    case sec::Tube: {
      const double d = uniform(rng, 60, 600);
      s.dims = {typed(d), typed(uniform(rng, std::max(3.0, d / 60), std::max(4.0, d / 12))),
                double(uniformInt(rng, 0, 1))};
      break;
    }
    case sec::General: {
      const double h = uniform(rng, 150, 900);
      generalFromI(s, h, uniform(rng, 100, 400), uniform(rng, std::max(5.0, h / 120), 20),
                   uniform(rng, 8, 35));
      s.dims[4] = uniformInt(rng, 1, 3);
      s.dims[5] = uniformInt(rng, 1, 3);
      s.dims[6] = uniformInt(rng, 1, 3);
      break;
    }
    case sec::PlateFlatbar:
      s.dims = {typed(uniform(rng, 50, 300)), typed(uniform(rng, 200, 1200)),
                typed(uniform(rng, 6, 25)), typed(uniform(rng, 6, 25))};
      break;
    case sec::PlateL: case sec::PlateBulbFlat:
      s.dims = {typed(uniform(rng, 200, 1000)), typed(uniform(rng, 6, 25))};
      break;
    case sec::PlateLWeld: case sec::PlateTee:
      s.dims = {typed(uniform(rng, 80, 400)), typed(uniform(rng, 200, 1000)),
                typed(uniform(rng, 50, 250)), typed(uniform(rng, 6, 20)),
                typed(uniform(rng, 6, 25)), typed(uniform(rng, 6, 20))};
      break;
    default: break;
  }
  s.grade = static_cast<int16_t>(uniformInt(rng, 0, std::max(0, started.materialLastIndex - 1)));
  s.L = static_cast<float>(std::round(std::exp(uniform(rng, std::log(0.5), std::log(12.0))) * 100) / 100);
  s.useVipping = chance(rng, 0.5) ? 1 : 0;
  s.lateralRestraints = s.useVipping && chance(rng, 0.2) ? 1 : 0;
  s.interactionMethod = chance(rng, 0.5) ? 1 : 2;
  s.loadMode = chance(rng, 0.2) ? kLoadModeMemberLoads : kLoadModeEndForces;
  s.supportCase = s.loadMode == kLoadModeMemberLoads && chance(rng, 0.5) ? support::FixedFixed
                                                                          : support::PinnedPinned;
  if (f.type == sec::AngleEqual || f.type == sec::AngleUnequal) {
    std::mt19937 side = sideStream(rng, 1);
    if (chance(side, 0.3)) slenderAngle(side, s, started);
  }
  if (f.type == sec::PFC) {
    std::mt19937 side = sideStream(rng, 3);
    if (chance(side, 0.3)) slenderChannel(side, s, started);
  }
  return s;
}

namespace {

float round1(double v) { return static_cast<float>(std::round(v * 10) / 10); }

// The cases of end forces that lie where clauses meet, for a share of the
// members, in place of what the main stream drew for them; whether it
// drew one.
bool clauseCases(const std::mt19937& rng, MemberSpec& s, const RoughResistances& r) {
  if (s.loadMode != kLoadModeEndForces) return false;
  const int16_t t = s.family.type;
  const bool axial = carriesAxialLoads(t);
  const bool inZ = carriesEndForcesZ(t);
  const bool inY = carriesEndForcesY(t) && carriesLoadsInY(t);
  std::mt19937 side = sideStream(rng, 2);
  const double p = uniform(side, 0, 1);
  const auto compression = [&](double lo, double hi) {
    return round1(std::exp(uniform(side, std::log(lo), std::log(hi))) * r.N);
  };
  const auto moment = [&](double R, double scale) {
    return round1(uniform(side, -scale, scale) * R);
  };
  // An axial force beside a high shear where no moment acts (EN 1993-1-1
  // 6.2.8, 6.2.10(3)): both end moments 0, a shear of 0.5 to 1 of the
  // rough shear resistance, Vz or, beside it or alone, Vy.
  if (axial && (inZ || inY) && p < 0.1) {
    if (s.N == 0) s.N = (chance(side, 0.6) ? 1 : -1) * compression(0.05, 0.8);
    s.My = s.Mz = {0, 0};
    s.Vy = s.Vz = {0, 0};
    const auto high = [&] {
      const float V = round1(uniform(side, 0.5, 1.0) * r.V * (chance(side, 0.5) ? 1 : -1));
      return std::array<float, 2>{V, V};
    };
    const bool y = inY && chance(side, 0.3);
    if (inZ) s.Vz = high();
    if (y || !inZ) s.Vy = high();
    return true;
  }
  // The single-symmetric I: an axial force within 3 % of a force at which
  // the plastic axis under N and a moment leaves the web, beside a moment
  // of either sense.
  if (axial && inZ && !r.axialThresholds.empty() && p < 0.4) {
    const double T = r.axialThresholds[uniformInt(
        side, 0, static_cast<int>(r.axialThresholds.size()) - 1)];
    s.N = round1(T * (1 + uniform(side, -0.03, 0.03)));
    if (s.My[0] == 0 && s.My[1] == 0) {
      s.My[0] = moment(r.My, 0.9);
      s.My[1] = chance(side, 0.5) ? s.My[0] : moment(r.My, 0.9);
      const float V = round1((s.My[1] - s.My[0]) / s.L);
      s.Vz = {V, V};
    }
    return true;
  }
  // A class 4 angle under compression and moments about both axes.
  if ((t == sec::AngleEqual || t == sec::AngleUnequal) && r.classN == 4 && p < 0.7) {
    s.N = compression(0.02, 0.5);
    s.My[0] = moment(r.My, 0.6);
    s.My[1] = chance(side, 0.4) ? s.My[0] : moment(r.My, 0.6);
    s.Mz[0] = moment(r.Mz, 0.6);
    s.Mz[1] = chance(side, 0.4) ? s.Mz[0] : moment(r.Mz, 0.6);
    const float Vz = round1((s.My[1] - s.My[0]) / s.L), Vy = round1((s.Mz[1] - s.Mz[0]) / s.L);
    s.Vz = {Vz, Vz};
    s.Vy = inY ? std::array<float, 2>{Vy, Vy} : std::array<float, 2>{0, 0};
    if (!inY) s.Mz = {0, 0};
    return true;
  }
  return false;
}

// To 0.01 kNm; 0 without its sign.
float round2(double v) { return static_cast<float>(std::round(v * 100) / 100) + 0.0f; }

// The largest compression (kN) a member of length L (m) may take with a
// moment and still calculate: 0.8 of its smallest critical force, the
// flexural ones of the length `drawn` it was drawn with scaled to L.
double belowCriticalForces(const RoughResistances& r, double drawn, double L) {
  double most = r.N > 0 ? r.N : 0;
  if (r.NcrFlexural > 0) most = std::min(most, 0.8 * r.NcrFlexural * (drawn / L) * (drawn / L));
  if (r.NcrTorsional > 0) most = std::min(most, 0.8 * r.NcrTorsional);
  return most;
}

// rho of a shear Vz (EN 1993-1-1 6.2.8(3)) and NV,Rd = (A - rho Av) fy /
// gamma M0 (kN), the axial resistance the shear area at (1 - rho) fy leaves
// (6.2.10(3)).
struct AxialBesideShear {
  double rho, NV;
};
AxialBesideShear axialBesideShear(const RoughResistances& r, double Vz) {
  const double x = std::fabs(Vz) / r.VplZ, rho = x > 0.5 ? (2 * x - 1) * (2 * x - 1) : 0.0;
  return {rho, r.NplRd - rho * r.Av * r.fyd / 1000};
}

// The cases of a class 4 section whose effective area shifts, and of a
// channel's axial force near NV,Rd beside a high shear (RoughResistances
// says which), for a share of the members clauseCases left as drawn. The
// compression stays below the member's critical forces, so that the
// member calculates: one drawn again takes more of the main stream and
// changes the members of its family drawn after it. Whether it drew one.
bool shiftCases(const std::mt19937& rng, MemberSpec& s, const RoughResistances& r) {
  if (s.loadMode != kLoadModeEndForces) return false;
  const int16_t t = s.family.type;
  const bool axial = carriesAxialLoads(t);
  const bool inZ = carriesEndForcesZ(t);
  const bool inY = carriesEndForcesY(t) && carriesLoadsInY(t);
  const bool channel = t == sec::UPE || t == sec::UNP || t == sec::PFC;
  std::mt19937 side = sideStream(rng, 4);
  const double p = uniform(side, 0, 1);
  const auto highShear = [&] {
    const float V = round1(uniform(side, 0.5, 1.0) * r.V * (chance(side, 0.5) ? 1 : -1));
    return std::array<float, 2>{V, V};
  };
  // A load moment against the shift moment NEd eN: at one end k NEd eN
  // of the other sign, k 0.3 to 3 (below 1 the section bends the other
  // way than the load moment along the whole member, above 1 both ways),
  // at most 0.9 of the resistance; at the other 0, a residue of 0.1 kNm,
  // the same or a part of it.
  const bool aboutY = axial && inZ && r.shiftMy != 0;
  const bool aboutZ = axial && inY && r.shiftMz != 0;
  if ((aboutY || aboutZ) && p < 0.5) {
    const double most = belowCriticalForces(r, s.L, s.L);
    s.N = round1(std::min(std::exp(uniform(side, std::log(0.05), std::log(0.6))) * r.N, most));
    s.My = s.Mz = s.Vy = s.Vz = {0, 0};
    bool y = aboutY, z = aboutZ;
    if (y && z) {
      const double q = uniform(side, 0, 1);
      y = q < 0.7, z = q >= 0.4;
    }
    const auto against = [&](double perKN, double R, std::array<float, 2>& M,
                             std::array<float, 2>& V) {
      const double shift = s.N * perKN;
      const double k = std::exp(uniform(side, std::log(0.3), std::log(3.0)));
      const double first = -std::copysign(std::min(k * std::fabs(shift), 0.9 * R), shift);
      const double q = uniform(side, 0, 1);
      const double second = q < 0.35   ? 0.0
                            : q < 0.55 ? (chance(side, 0.5) ? 0.1 : -0.1)
                            : q < 0.7  ? first
                                       : first * uniform(side, -0.3, 0.3);
      M = {round2(first), round2(second)};
      if (chance(side, 0.5)) std::swap(M[0], M[1]);
      const float dV = round2((M[1] - M[0]) / s.L);
      V = {dV, dV};
    };
    if (y) against(r.shiftMy, r.My, s.My, s.Vz);
    if (z) against(r.shiftMz, r.Mz, s.Mz, s.Vy);
    // A share beside a high shear, where EN 1993-1-5 7.1 reads the sense
    // of the moment for its threshold of a wholly compressed web.
    if (inZ && chance(side, 0.3)) s.Vz = highShear();
    return true;
  }
  // A channel under an axial force of 0.85 to 1 of NV,Rd = (A - rho Av)
  // fy / gamma M0 beside a shear Vz of 0.55 to 0.98 Vpl,z,Rd, without a
  // moment, on a length of 0.5 to 2.5 m that keeps the force below the
  // critical forces where it can.
  if (channel && r.VplZ > 0 && r.Av > 0 && p >= 0.75) {
    const float drawn = static_cast<float>(std::round(uniform(side, 0.5, 2.5) * 100) / 100);
    const float L = std::min(s.L, drawn);
    const float V = round1(uniform(side, 0.55, 0.98) * r.VplZ * (chance(side, 0.5) ? 1 : -1));
    const auto [rho, NV] = axialBesideShear(r, V);
    const double N = std::min(NV * uniform(side, 0.85, 1.0), belowCriticalForces(r, s.L, L));
    s.L = L;
    s.N = round1(N);
    s.My = s.Mz = s.Vy = {0, 0};
    s.Vz = {V, V};
    return true;
  }
  return false;
}

}  // namespace

// The channels' cases for a share of the members that clauseCases and
// shiftCases left as drawn (RoughResistances says which): a class 4
// channel under compression with a moment Mz at one end against NEd eN,z
// and 0 at the other, and a channel beside a high shear Vz under an axial
// force of 0.5 to 0.99 NV,Rd with Mz of either sense up to the linear
// sum's limit. The compression stays below the member's critical forces.
bool channelCases(const std::mt19937& rng, MemberSpec& s, const RoughResistances& r) {
  if (s.loadMode != kLoadModeEndForces) return false;
  const int16_t t = s.family.type;
  // The British channels, PFC and CH, share one type.
  if (t != sec::UPE && t != sec::UNP && t != sec::PFC) return false;
  std::mt19937 side = sideStream(rng, 5);
  const double p = uniform(side, 0, 1);
  const auto length = [&](double lo, double hi) {
    return std::min(s.L, static_cast<float>(std::round(uniform(side, lo, hi) * 100) / 100));
  };
  // EN 1993-1-1 Table 6.7: Mz,Ed at one end of k NEd |eN,z|, k 0.25 to 2,
  // in the sense against NEd eN,z, and 0 at the other: the section carries
  // Mz + NEd eN,z, of the shift's sense at the zero end.
  if (r.classN == 4 && r.shiftMz != 0 && p < 0.9) {
    const float L = length(0.5, 3.0);
    const double N = std::min(std::exp(uniform(side, std::log(0.1), std::log(0.7))) * r.N,
                              belowCriticalForces(r, s.L, L));
    s.L = L;
    s.N = round1(N);
    const double shift = s.N * r.shiftMz;
    const double k = std::exp(uniform(side, std::log(0.25), std::log(2.0)));
    const double M = -std::copysign(std::min(k * std::fabs(shift), 0.9 * r.Mz), shift);
    s.My = s.Vz = {0, 0};
    s.Mz = {round2(M), 0};
    if (chance(side, 0.5)) std::swap(s.Mz[0], s.Mz[1]);
    const float V = round2((s.Mz[1] - s.Mz[0]) / s.L);
    s.Vy = {V, V};
    return true;
  }
  // EN 1993-1-1 6.2.8, 6.2.10(3), 6.2.1(7): Vz of 0.55 to 0.98 Vpl,z,Rd,
  // NEd of 0.5 to 0.99 NV,Rd = (A - rho Av) fy / gamma M0, and Mz,Ed up to
  // (1 - NEd / NV,Rd) MV,z,Rd, along the member or falling to a part of it;
  // a share up to 1.4 times that, where the linear sum fails and a plastic
  // distribution decides whether the section carries it.
  if (r.VplZ > 0 && r.Av > 0 && channelMVz(r, 0) > 0 && p >= 0.8) {
    const float L = length(0.5, 2.5);
    const float V = round1(uniform(side, 0.55, 0.98) * r.VplZ * (chance(side, 0.5) ? 1 : -1));
    const auto [rho, NV] = axialBesideShear(r, V);
    const double N = std::min(NV * uniform(side, 0.5, 0.99), belowCriticalForces(r, s.L, L));
    s.L = L;
    s.N = round1(N);
    const double limit = std::max(0.0, 1 - s.N / NV) * channelMVz(r, rho);
    const double share = chance(side, 0.7) ? uniform(side, 0.1, 1.0) : uniform(side, 1.0, 1.4);
    const double Mz = (chance(side, 0.5) ? 1 : -1) * share * limit;
    s.Mz = {round2(Mz), chance(side, 0.7) ? round2(Mz) : round2(Mz * uniform(side, 0, 1))};
    if (chance(side, 0.5)) std::swap(s.Mz[0], s.Mz[1]);
    const float dV = round2((s.Mz[1] - s.Mz[0]) / s.L);
    s.My = {0, 0};
    s.Vy = {dV, dV};
    s.Vz = {V, V};
    if (chance(side, 0.5)) s.bucklingCaseY = s.bucklingCaseZ = 5;
    return true;
  }
  return false;
}

bool singleSymCases(const std::mt19937& rng, MemberSpec& s, const RoughResistances& r) {
  if (s.loadMode != kLoadModeEndForces || s.family.type != sec::ISingleSym) return false;
  if (!(r.fyd > 0)) return false;
  std::mt19937 side = sideStream(rng, 6);
  // Every plate stays within 40 mm, as the drawn ones are: fy, and so
  // r.fyd, stay those of the drawn section.
  const double fyd = r.fyd, epsilon = std::sqrt(235 / (fyd * s.gammaM0));
  const double h = s.dims[0];
  double tw = s.dims[3];
  // Flanges of stocky outstands (b / t of 6 to 16 epsilon: class 1 in
  // compression, c / t below 8 epsilon) whose areas differ by a factor of
  // 1.5 to 3, the larger one the drawn top or bottom flange's area.
  const double large = std::max(s.dims[1] * s.dims[4], s.dims[2] * s.dims[5]);
  const double small = large / uniform(side, 1.5, 3.0);
  const auto flange = [&](double area) {
    const double t = std::clamp(std::sqrt(area / uniform(side, 6, 16 * epsilon)), 6.0, 40.0);
    return std::array<double, 2>{std::max(area / t, tw + 20), t};
  };
  std::array<double, 2> top = flange(large), bottom = flange(small);
  if (chance(side, 0.5)) std::swap(top, bottom);
  const double hw = h - top[1] - bottom[1];
  if (!(hw > 50)) return false;
  const bool compression = chance(side, 0.5);
  // Under compression a web of class 1 or 2 for most (hw / tw up to 36
  // epsilon), so that the plastic resistance MN,z,Rd is what the row
  // takes; the rest keeps the drawn web.
  if (compression && chance(side, 0.85)) tw = std::min(40.0, std::max(tw, hw / (36 * epsilon)));
  s.dims = {typed(h), typed(top[0]), typed(bottom[0]), typed(tw), typed(top[1]),
            typed(bottom[1]), 0, 0};
  const double b1 = s.dims[1], b2 = s.dims[2], tf1 = s.dims[4], tf2 = s.dims[5];
  const double Af = b1 * tf1 + b2 * tf2, Aw = (h - tf1 - tf2) * s.dims[3];
  const double Npl = (Af + Aw) * fyd / 1000;
  const double MplZ = (tf1 * b1 * b1 + tf2 * b2 * b2 + (h - tf1 - tf2) * tw * tw) / 4 * fyd / 1e6;
  const double MplZflanges = (tf1 * b1 * b1 + tf2 * b2 * b2) / 4 * fyd / 1e6;
  // Beside a high shear Vy for half of them, its area the two flanges
  // (EN 1993-1-1 6.2.6(3), 6.2.8(3), 6.2.10(3)): NV,Rd and MV,z,Rd of the
  // flanges at (1 - rho) fy. The flanges' shear row takes the elastic
  // resistance, Vpl,y,Rd / 1.5 (6.2.6(4)): most of the shears stay below
  // it, so that the section can pass; the rest reaches 0.98 Vpl,y,Rd.
  double NV = Npl, MV = MplZ;
  s.My = s.Vz = {0, 0};
  float Vy = 0;
  const bool highVy = chance(side, 0.5);
  if (highVy) {
    const double Vpl = Af * fyd / std::sqrt(3.0) / 1000;
    const double x = chance(side, 0.8) ? uniform(side, 0.52, 0.66) : uniform(side, 0.66, 0.98);
    const double rho = (2 * x - 1) * (2 * x - 1);
    Vy = round1(x * Vpl * (chance(side, 0.5) ? 1 : -1));
    NV = Npl - rho * Af * fyd / 1000;
    MV = MplZ - rho * MplZflanges;
  }
  // A short member; under compression below 0.8 of Ncr,z, and for half of
  // them no flexural buckling (case 5), so that the section rows lead.
  const float L = std::min(s.L, static_cast<float>(std::round(uniform(side, 0.3, 2.0) * 100) / 100));
  s.L = L;
  double N = uniform(side, 0.2, 0.95) * NV;
  if (compression) {
    const double Iz = (tf1 * b1 * b1 * b1 + tf2 * b2 * b2 * b2) / 12;
    const double Ncrz = 9.8696 * 210000 * Iz / (1e6 * L * L) / 1000;
    N = std::min(N, 0.8 * Ncrz);
    if (chance(side, 0.5)) s.bucklingCaseY = s.bucklingCaseZ = 5;
  }
  s.N = round1(compression ? N : -N);
  // Mz alone: up to the limit of the linear sum (6.2), NEd / NV,Rd + Mz,Ed
  // / MV,z,Rd = 1, or within 15 % of (6.38) of a doubly symmetric I (a =
  // Aw / A at most 0.5), where only the plastic distribution with no
  // moment about y decides: the one that turns its axis carries up to a
  // fifth less there.
  const double n = std::min(1.0, std::fabs(s.N) / NV), a = std::min(0.5, Aw / (Af + Aw));
  const double linear = (1 - n) * MV;
  const double plastic = n <= a ? MV : MV * (1 - ((n - a) / (1 - a)) * ((n - a) / (1 - a)));
  const double Mz = (chance(side, 0.5) ? 1 : -1) *
                    (chance(side, 0.25) ? uniform(side, 0.1, 1.0) * linear
                                       : uniform(side, 0.85, 1.15) * std::max(linear, plastic));
  s.Mz = {round2(Mz), chance(side, 0.7) ? round2(Mz) : round2(Mz * uniform(side, 0, 1))};
  if (chance(side, 0.5)) std::swap(s.Mz[0], s.Mz[1]);
  const float dV = round2((s.Mz[1] - s.Mz[0]) / s.L);
  s.Vy = highVy ? std::array<float, 2>{Vy, Vy} : std::array<float, 2>{dV, dV};
  return true;
}

bool randomLoads(std::mt19937& rng, MemberSpec& s, const RoughResistances& r) {
  const int16_t t = s.family.type;
  const bool axial = carriesAxialLoads(t);
  const bool inZ = carriesEndForcesZ(t);
  const bool inY = carriesEndForcesY(t) && carriesLoadsInY(t);
  const auto moment = [&](double R, double scale) {
    return round1(uniform(rng, -scale, scale) * R);
  };
  // The moment at the second end: the first again, 0, or another drawn
  // one; a share of the drawn ones become the first reversed (psi = -1),
  // reversed and 0.1 kNm larger or smaller (the larger end moment on the
  // one side or the other), or a residue of 0.1 kNm of either sign, where
  // a sense of the moment appears or changes sides.
  const auto secondEnd = [&](float first, double R, double scale) {
    const double p = uniform(rng, 0, 1);
    if (p < 0.3) return first;
    if (p < 0.5) return 0.0f;
    const float drawn = moment(R, scale);
    const float tenth = drawn > 0 ? 0.1f : -0.1f;
    if (p < 0.6) return -first;
    if (p < 0.66) return round1(-first + tenth);
    if (p < 0.7) return tenth;
    return drawn;
  };
  s.N = s.My[0] = s.My[1] = s.Mz[0] = s.Mz[1] = 0;
  s.Vy = s.Vz = {0, 0};
  s.qz = s.qy = 0;
  if (axial && chance(rng, 0.75)) {
    const double frac = std::exp(uniform(rng, std::log(0.01), std::log(0.7)));
    s.N = round1((chance(rng, 0.6) ? 1 : -1) * frac * r.N);
  }
  if (s.loadMode == kLoadModeMemberLoads) {
    s.N = round1(s.N / 1.35);
    const double L2 = double(s.L) * s.L;
    if (inZ && chance(rng, 0.85)) s.qz = round1(uniform(rng, -0.9, 0.9) * 8 * r.My / L2 / 1.35);
    if (inY && chance(rng, 0.4)) s.qy = round1(uniform(rng, -0.6, 0.6) * 8 * r.Mz / L2 / 1.35);
    return false;
  }
  if (inZ && chance(rng, 0.8)) {
    s.My[0] = moment(r.My, 0.9);
    s.My[1] = secondEnd(s.My[0], r.My, 0.9);
    if (chance(rng, 0.5)) std::swap(s.My[0], s.My[1]);
    const float V = round1((s.My[1] - s.My[0]) / s.L);
    s.Vz = {V, V};
    if (chance(rng, 0.2)) {
      const float high = round1(uniform(rng, 0.3, 0.95) * r.V * (chance(rng, 0.5) ? 1 : -1));
      s.Vz = {high, high};
    }
  }
  if (inY && chance(rng, 0.45)) {
    s.Mz[0] = moment(r.Mz, 0.6);
    s.Mz[1] = secondEnd(s.Mz[0], r.Mz, 0.6);
    const float V = round1((s.Mz[1] - s.Mz[0]) / s.L);
    s.Vy = {V, V};
  }
  return clauseCases(rng, s, r) || shiftCases(rng, s, r);
}

namespace {

// The last number in a ratio text ("1.23", "IR = 0.52"); NaN for none.
double ratioIn(const std::string& text) {
  const std::size_t end = text.find_last_of("0123456789");
  if (end == std::string::npos) return std::nan("");
  std::size_t begin = end;
  while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) ||
                       text[begin - 1] == '.' || text[begin - 1] == '-'))
    --begin;
  return std::strtod(text.substr(begin, end - begin + 1).c_str(), nullptr);
}

struct RowView {
  const char* name;
  const ResultRow* row;
  const double* IR;  // nullptr: the text's ratio only
  double colour;
};

std::vector<RowView> rowViews(const Model& m) {
  return {{"section 1", &m.sectionRow1Text, &m.sectionRow1IR, m.sectionRow1Color},
          {"section 2", &m.sectionRow2Text, &m.sectionRow2IR, m.sectionRow2Color},
          {"section 3", &m.sectionRow3Text, &m.sectionRow3IR, m.sectionRow3Color},
          {"buckling 1", &m.bucklingRow1Text, nullptr, m.bucklingRow1Color},
          {"buckling 2", &m.bucklingRow2Text, nullptr, m.bucklingRow2Color},
          {"buckling 3", &m.bucklingRow3Text, nullptr, double(m.bucklingRow3Color)},
          {"deflection y", &m.deflectionYText, nullptr, m.deflectionYColor},
          {"deflection z", &m.deflectionZText, nullptr, double(m.deflectionZColor)}};
}

bool hasRatio(const ResultRow& r) {
  return !r[3].empty() && r[3].find_first_of("0123456789") != std::string::npos &&
         (r[4].rfind(" < ", 0) == 0 || r[4].rfind(" > ", 0) == 0);
}

}  // namespace

std::vector<ShownRatio> shownRatios(const Model& m) {
  std::vector<ShownRatio> out;
  for (const RowView& v : rowViews(m)) {
    if (!hasRatio(*v.row)) continue;
    if (v.IR) out.push_back({v.name, *v.IR, true, (*v.row)[1], (*v.row)[2]});
    else out.push_back({v.name, ratioIn((*v.row)[3]), false, (*v.row)[1], (*v.row)[2]});
  }
  return out;
}

std::string shownRows(const Model& m) {
  std::string s;
  for (const RowView& v : rowViews(m))
    s += std::string(v.name) + ": " + (*v.row)[1] + "|" + (*v.row)[2] + "|" + (*v.row)[3] + "|" +
         (*v.row)[4] + "\n";
  s += "not checked: " + m.notCheckedText + "\n";
  s += "error: " + m.calcErrorText + "\n";
  return s;
}

std::string sanityFaults(const Model& m) {
  std::string faults;
  const double limit = m.IRLimit;
  for (const RowView& v : rowViews(m)) {
    const ResultRow& r = *v.row;
    for (int i = 1; i <= 4; ++i) {
      std::string lower = r[i];
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
        faults += std::string(v.name) + " shows \"" + r[i] + "\"; ";
    }
    if (!hasRatio(r)) continue;
    const double shown = ratioIn(r[3]);
    const double IR = v.IR ? *v.IR : shown;
    const bool saysPass = r[4].rfind(" < ", 0) == 0;
    const auto fault = [&](const std::string& what) {
      faults += std::string(v.name) + " " + what + " (\"" + r[3] + r[4] + "\", IR " +
                std::to_string(IR) + "); ";
    };
    if (!std::isfinite(IR) || !std::isfinite(shown)) fault("ratio not finite");
    else if (IR < 0 || shown < 0) fault("ratio below 0");
    else if (IR > kNoResistanceRatio + 1e-9) fault("ratio above 999.99");
    // A row known by its two decimals only is judged where they decide.
    const double margin = v.IR ? 0 : 0.005;
    if (IR > limit + margin && (saysPass || v.colour != kColorRed)) fault("fails but shows a pass");
    if (IR <= limit - margin && IR >= 0 && (!saysPass || v.colour != kColorGreen))
      fault("passes but shows a failure");
    if (v.IR && std::isfinite(IR) && IR < kNoResistanceRatio && std::fabs(IR - shown) > 0.0051)
      fault("shows another ratio than its IR");
  }
  return faults;
}

}  // namespace membrix::test
