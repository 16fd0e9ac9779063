// The resistances the cross-section checks take at one calculation point
// (sections/shared/section_check.h): the moment resistances of a class by
// the routines of the family's design set, reduced for the point's shear
// (EN 1993-1-1 6.2.8) and axial force (6.2.9), and the axial resistance of
// the linear sum (6.2.1(7), 6.2.10(3)).
#pragma once

#include <cstdint>
#include <optional>

#include "sections/shared/section_check.h"

namespace membrix {

struct Model;

// Bending about one axis: its actions, resistances and routines. The
// shear that reduces the moment acts across it (Vz for My, Vy for Mz).
struct SectionAxis {
  bool aboutY;
  int index;  // of the point's resistances held: 0 about y, 1 about z
  double PointInputs::*MEd;
  double PointInputs::*VEd;
  double PointInputs::*VRd;
  double (*SectionDesignSet::*MV)(const Model&, const PointInputs&);
  double (*SectionDesignSet::*MN)(const Model&, const PointInputs&, double MV);
  // MN,Rd as the point holds it: about z a 32-bit value, as the family's
  // MNzRd gives it.
  double (*heldMN)(double MN);
};
extern const SectionAxis kSectionAxisY, kSectionAxisZ;

// The resistances of the point: the set's routines take the point's shears
// and a class as values (PointInputs), and the point holds what its checks
// took last (withClass, reduced, withoutShear): MV,Rd about each axis and
// the class it was taken for. It holds the model const: it cannot write
// it.
class PointResistances {
 public:
  // point: the point's actions (pointActions), until takeShears.
  PointResistances(const Model& m, const SectionDesignSet& set, const PointInputs& point)
      : m_(m), set_(set), point_(point) {}

  // The shears of the point and the shear resistances rho takes them
  // against, as the checks of its moments take them (the resultant of a
  // round section, Vpl,Rd where the walls buckle in shear).
  void takeShears(const PointInputs& point) { point_ = point; }
  double shear(const SectionAxis& a) const { return point_.*a.VEd; }

  // MV,Rd about the axis in the class cls, held with the class as the
  // point's resistance (held, heldClass).
  double withClass(const SectionAxis& a, double cls);
  // The same for the point's moments MyEd and MzEd (kNm) given in place of
  // its own (the moments NEd eN of a class 4 section added).
  double withClass(const SectionAxis& a, double cls, double MyEd, double MzEd);

  // MV,Rd about the axis as the point holds it, and the class last taken.
  double held(const SectionAxis& a) const { return MV_[a.index]; }
  int16_t heldClass() const { return cls_; }

  // MN,Rd about the axis from the MV,Rd held (withClass) for the class
  // held, as the point holds it (heldMN).
  double reduced(const SectionAxis& a) const;

  // The resistance of the point about the axis in the class cls with the
  // point's shears (6.2.8), reduced for its axial force (6.2.9; in classes
  // 3 and 4 that of the plastic distribution too, at most the class's);
  // nothing kept in the model. With `without`, the shear across that axis
  // left out: the resistance about the other axis beside EN 1993-1-5 (7.1)
  // about `without`, which takes that shear in its own term.
  double reducedFor(const SectionAxis& a, double cls, const SectionAxis* without = nullptr) const;

  // MV,Rd about the axis in the class cls; nothing kept in the model. With
  // `without` as reducedFor.
  double MV(const SectionAxis& a, double cls, const SectionAxis* without = nullptr) const;

  // MV,Rd about the axis in the class cls without the shear across it
  // (the resistance of (7.1), which takes the shear in its own term), for
  // the moment about y MyEd (kNm) in place of the point's, whose sign picks
  // the bending case where the set keeps it (the moment the section
  // carries, NEd eN added); held with the class, as withClass holds it.
  double withoutShear(const SectionAxis& a, double cls, double MyEd);

  // Shear is high at half the resistance or more without axial force, and
  // only above half of it with axial force (6.2.8(2), 6.2.10(2)): Vz or
  // Vy. Either shear's area at (1 - rho) fy weakens the section about both
  // axes (6.2.8(3): the flanges that carry Vy carry most of My, the web
  // and the flange parts beside it that carry Vz a part of Mz), so that
  // where either is high the resistance about each axis is MV,Rd: one
  // answer for both axes.
  bool highShearWithoutN() const;
  bool highShearWithN() const;
  // A shear above half its resistance, Vz or Vy (rho > 0): the axial
  // resistance NV,Rd of the point falls below NRd (6.2.10(3)).
  bool shearReducesAxial() const {
    return point_.VzEd > 0.5 * point_.VzRd || point_.VyEd > 0.5 * point_.VyRd;
  }

  // The axial resistance of a linear sum in class cls, EN 1993-1-1
  // 6.2.10(3): that of the section whose shear areas carry (1 - rho) fy,
  // every shear area whose shear is high at the point (rho 0 while its
  // shear is low), whichever moments the sum takes: the axial force is
  // carried by the whole section. A round section has one shear area,
  // which the resultant shear reduces once. Where it is Aeff fy / gamma
  // M0 (class 4 in compression), of the shear areas only the parts that
  // the effective section keeps (the set's effectiveShearLoss).
  double axial(double cls) const;
  // |NEd| over it, kNoResistanceRatio where shear has used it up.
  double axialRatio(double cls) const;
  // The axial resistance where the axial stress opposes the bending: that
  // of the linear sum in class cls, not reduced for shear (EN 1993-1-1
  // 6.2.10(3) reduces a resistance; here the ratio relieves).
  double opposedAxial(double cls) const;

  // The set's resistances about y at the two extreme fibres in the class
  // cls (elasticFibresY, which the set must have).
  ElasticFibres fibres(double cls) const;

  // The set's own plastic resistance under NEd with both moments
  // (biaxialPlastic, which the set must have) for the point's shears, in
  // the class held.
  BiaxialPlasticMoments biaxialPlastic() const;
  // The set's own plastic resistance under NEd with both moments where its
  // (6.41) gives way to it (plasticNearAxialLimit, which the set must
  // have), for the point's shears, in the class held; nothing where
  // (6.41) holds.
  std::optional<BiaxialPlasticMoments> plasticNearAxialLimit() const;

 private:
  // The point's shears with the class cls.
  PointInputs inClass(double cls) const;
  // MV,Rd of p about the axis, held with its class.
  double hold(const SectionAxis& a, const PointInputs& p);
  // The axial resistance of a linear sum in class cls is Aeff's: NcRd of
  // a section of class 4 in compression (linearSumAxialResistance).
  bool effectiveArea(double cls) const;

  const Model& m_;
  const SectionDesignSet& set_;
  PointInputs point_;
  double MV_[2] = {0, 0};  // MV,y,Rd and MV,z,Rd held
  int16_t cls_ = 0;        // the class of the last MV,Rd held
};

}  // namespace membrix
