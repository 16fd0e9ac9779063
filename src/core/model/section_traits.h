// What the layers below the families know of a section family: one record
// per family code, read by checks/, analysis/, dynamics/, graphics/ and
// input/ in place of the code itself. A rule of those layers asks the
// record what the family is ("which buckling curves", "which Mcr formula",
// "which loads does it carry", "which outline does its window draw"); no
// rule there tests the code, nor a range of codes.
//
// The records lie in model/, with the family codes they describe, because
// the layers that read them lie below sections/ and cannot include a
// family, and because a record says more than the checks ask: which
// window input the family takes, what its window draws, what the result
// text shows. It needs only the codes of model/types.h. Each family has
// its row in kSectionTraits (model/section_traits.cpp); a new family
// writes every field of its row (each field starts Unset, and the tests
// refuse a family of the menu with a field left Unset).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace membrix {

// The automatic buckling curves about y and z, EN 1993-1-1 Table 6.2.
enum class FlexuralCurves : uint8_t {
  Unset,
  None,               // no automatic curve: only a curve the user fixes
  RolledI,            // rolled I: by h/b, tf and fy > 440 N/mm2
  WeldedI,            // welded I (the general profile as one): by tf
  HotFinishedHollow,  // a (a0 above 440 N/mm2)
  ColdFormedHollow,   // c
  WeldedBox,          // b; c for thick welds with b/tf and h/tw < 30
  Tube,               // by its forming: hot finished as hollow, cold formed c
  Angle,              // b
  CurveC,             // U, T and solid sections: c
};

// Where the shear centre lies, for torsional and torsional-flexural
// buckling (EN 1993-1-1 6.3.1.4, EN 1993-1-3 6.2.3): the polar radius i0
// and which critical force NcrTF couples with.
enum class ShearCentre : uint8_t {
  Unset,
  AtCentroid,        // torsional buckling alone
  SingleSymmetricI,  // on z, zs from the centroid; couples with Ncr,z
  Tee,               // on z, at the flange's mid-plane; couples with Ncr,z
  EqualAngle,        // where the legs' mid-planes meet, on the axis v
  UnequalAngle,      // where the legs' mid-planes meet, off both axes
  Channel,           // on y, es + et from the centroid; couples with Ncr,y
};

// The elastic critical moment Mcr (and Mcr0 of Annex A, the factor C3,
// the load level's zg).
enum class McrRule : uint8_t {
  Unset,
  None,                // no lateral-torsional buckling
  ThreeFactor,         // I, channel, flat bar, the closed rectangles (their own
                       // Iw and It): C1, C2 zg, zg = +-h/2 by level
  SingleSymmetricI,    // C1, C2 zg - C3 zj, zg from the shear centre
  GeneralProfile,      // the user's Iz, Iw, It; zg by its fibre Iy / Wel,y
  PlateWithFlatbar,    // the stiffener's free end: torsion of a flat bar
  PlateWithStiffener,  // torsion with the stiffener's flange, and its flexure
};

// The lateral-torsional buckling curves, EN 1993-1-1 Tables 6.3 to 6.5.
enum class LtbCurves : uint8_t {
  Unset,
  None,              // outside the tables: no curve
  RolledI,           // 6.3.2.2 by h/b: a, b; 6.3.2.3: b, c
  WeldedI,           // by h/b: c, d in both; 6.3.2.3 welded lamda_LT,0, beta
  GeneralProfile,    // 6.3.2.2: d; 6.3.2.3 by h/b: c, d, as rolled
  SingleSymmetricI,  // by the compressed flange's h/b: c, d; welded
  CurveD,            // other sections: d
  PlateTee,          // a welded I of unequal flanges: by h/b2 c, d, Wy1
  PlateOther,        // other sections: d, Wy1
};

// The modulus of My,Rk in the member checks (EN 1993-1-1 6.3.2.1(3),
// 6.3.3 Table 6.7) and the moment resistance of the lateral-torsional
// check.
enum class MemberModulus : uint8_t {
  Unset,
  ByClass,             // Wpl,y, Wel,y or Weff,y by the class
  Plastic,             // class 1 for every action: Wpl,y always
  ByCompressedFlange,  // the fibre of the flange the moment compresses
  Stiffener,           // a plate with a stiffener: Wy1; the resistance by sense
};

// The interaction factors of EN 1993-1-1 Annex B, Tables B.1 and B.2.
enum class AnnexB : uint8_t {
  Unset,
  None,    // no factors (no member check of (6.61), (6.62))
  Open,    // I, H, channels, angles, T, solid sections
  Hollow,  // rectangular and circular hollow sections: kzz of their row
};

// The lateral-torsional buckling input groups of the families.
enum class VippingGroup : uint8_t {
  Input,      // A: I, channel, flat bar, general and British sections
  None,       // B: square hollow sections, angles, HSQ, T and tube
  BySign,     // C: plates with a stiffener, where My hogs
  // D: rectangular hollow sections and the welded box: A where h > b (bent
  // about the major axis), B where square or turned (h <= b): EN 1993-1-1
  // 6.3.2.1(2) names square hollow sections and square boxes alone as not
  // susceptible to lateral-torsional buckling.
  WhereDeep,
  Unchanged,  // any other code
};

// Whether the family takes the user's load level (EN 1993-1-1 6.3.2.2:
// the load above or below the shear centre).
enum class LoadLevel : uint8_t {
  Unset,
  Typed,  // the user's level
};

// The end-support input (web stiffeners, end post).
enum class EndSupport : uint8_t {
  Unset,
  Enabled,
  Disabled,
  Unchanged,  // a code without a section routine: the button stays as it is
};

// What the member analysis carries of the loads and end forces.
enum class LoadsCarried : uint8_t {
  Unset,
  AllPlanes,       // axial, both planes, every end force
  ZPlaneOnly,      // loads in z only; no axial force, no Mz, Vy end forces
  ZPlaneAndAxial,  // loads in z and axial; no Mz, Vy end forces
  AxialOnly,       // axial loads and end forces only
  StiffenedPlate,  // loads in z only; end forces in z and y, no axial force
};

// The field Enter leads to from Vz2 of the end-force window.
enum class EndforceAfterVz2 : uint8_t {
  Unset,
  ToMz1,   // the families with forces about z
  ToMy1,   // back, for those loaded in the z plane only
  ToN,     // the welded single-symmetric I
  Stays,
};

// The vortex-shedding window, EN 1991-1-4 Annex E.
enum class Vortex : uint8_t {
  Unset,
  None,         // not taken
  Rectangular,  // b along the wind, h across it; St of Figure E.1
  Circular,     // d across the wind; St of a circle
};

// The outline of the section window's sketch to scale
// (graphics/section_outline.h).
enum class SketchOutline : uint8_t {
  Unset,
  None,         // no sketch
  PictureOnly,  // the stored picture always
  B2Tw,         // its outline, width and height
  B1B2,         // its plates, width and height
  B1,           // a plate and a rolled stiffener
  Tube,         // two circles and d
};

// The stored picture of the family (graphics/section_sketch.h).
enum class SectionPicture : uint8_t {
  Unset,
  None,
  Table,             // picture_db.picNN
  TableTurnable,     // picture_db.picNN, "_90" turned
  Welded,            // picture_bu.picNN
  StiffenedPlate,    // picture_sp.picNN
  SingleSymmetricI,  // the wider flange up or down
  WeldedBox,         // by its overhang and proportions
  BritishI,          // UB, UC, UBP by the series
  BritishJ,
  BritishChannel,    // PFC, CH by the series
};

// The width dimension the outline writes.
enum class WidthLabel : uint8_t {
  Unset,
  None,
  B,
  Tw,                // the flat bar, drawn by its thickness across
  B1,                // the plate of a plate with a stiffener
  B2,                // the HSQ's bottom plate
  WiderFlangeOfI,    // b1 or b2 of the single-symmetric I
  WiderFlangeOfBox,  // b1 or b2 of the box with unequal flanges
};

// Where the height dimension of the outline runs.
enum class HeightLabel : uint8_t {
  Unset,
  Whole,           // the whole outline
  AboveBottomPlate,  // the HSQ: without the bottom plate
  Stiffener,       // from the bottom of the plate
};

// Whether the result text shows the member check's block.
enum class BucklingBlock : uint8_t {
  Unset,
  Shown,
  None,
};

struct SectionTraits {
  int16_t type = 0;  // its code, section:: of model/types.h
  // checks/: flexural, torsional and lateral-torsional buckling, Annex B.
  FlexuralCurves flexuralCurves = FlexuralCurves::Unset;
  ShearCentre shearCentre = ShearCentre::Unset;
  McrRule mcr = McrRule::Unset;
  LtbCurves ltbCurves = LtbCurves::Unset;
  MemberModulus memberModulus = MemberModulus::Unset;
  AnnexB annexB = AnnexB::Unset;
  // checks/settings_in_use: the settings it overrides.
  VippingGroup ltbInput = VippingGroup::Unchanged;
  LoadLevel loadLevel = LoadLevel::Unset;
  EndSupport endSupport = EndSupport::Unset;
  // analysis/ and the end-force window.
  LoadsCarried loads = LoadsCarried::Unset;
  EndforceAfterVz2 afterVz2 = EndforceAfterVz2::Unset;
  // dynamics/ and the vortex window.
  Vortex vortex = Vortex::Unset;
  // graphics/: what it draws and shows.
  SketchOutline outline = SketchOutline::Unset;
  SectionPicture picture = SectionPicture::Unset;
  WidthLabel widthLabel = WidthLabel::Unset;
  HeightLabel heightLabel = HeightLabel::Unset;
  BucklingBlock bucklingBlock = BucklingBlock::Unset;
};

// The record of each code by index (nullptr: no family), and the record of
// no family (no curves, no Mcr, every load carried, nothing drawn, the
// settings unchanged), laid out once at compile time: the checks look a
// family up at every point, where a call would cost more than the lookup.
inline constexpr int kSectionTraitCodes = 128;
extern const std::array<const SectionTraits*, kSectionTraitCodes> kSectionTraitsOfCode;
extern const SectionTraits kNoFamilyTraits;

// The record of a family code, or nullptr for a code that is no family.
inline const SectionTraits* findSectionTraits(int16_t sectionType) {
  return sectionType >= 0 && sectionType < kSectionTraitCodes
             ? kSectionTraitsOfCode[static_cast<std::size_t>(sectionType)]
             : nullptr;
}

// The record of a family code; a code that is no family gets the record of
// no family.
inline const SectionTraits& sectionTraits(int16_t sectionType) {
  const SectionTraits* t = findSectionTraits(sectionType);
  return t ? *t : kNoFamilyTraits;
}

// Every family's record, one per code.
std::span<const SectionTraits> sectionTraitsTable();

// Whether the family has a curve of EN 1993-1-1 Table 6.5, so that
// chi_LT may take 6.3.2.3 (rolled or equivalent welded sections): the
// run, and the lateral-torsional window, which offers 6.3.2.3 only then. A
// family without (the channels, the flat bar, the plated sections, and
// every family without a lateral-torsional check) takes 6.3.2.2.
bool hasRolledLtbCurve(int16_t sectionType);

// Whether a field of the record is left Unset (the record is not filled).
bool hasUnsetField(const SectionTraits& t);

}  // namespace membrix
