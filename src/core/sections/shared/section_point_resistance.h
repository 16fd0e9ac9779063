// The resistances the cross-section checks take at one calculation point
// (sections/shared/section_check.h): the moment resistances of a class by
// the routines of the family's design set, reduced for the point's shear
// (EN 1993-1-1 6.2.8) and axial force (6.2.9), and the axial resistance of
// the linear sum (6.2.1(7), 6.2.10(3)).
#pragma once

#include <cstdint>

namespace membrix {

struct Model;
struct SectionDesignSet;
struct ElasticFibres;

// Bending about one axis: its actions, resistances and routines. The
// shear that reduces the moment acts across it (Vz for My, Vy for Mz).
struct SectionAxis {
  bool aboutY;
  double Model::*MEd;
  double Model::*MVRd;
  double Model::*VEd;
  double Model::*VRd;
  void (*SectionDesignSet::*calcMV)(Model&);
  void (*SectionDesignSet::*calcMN)(Model&);
  double (*MNRd)(const Model&);
};
extern const SectionAxis kSectionAxisY, kSectionAxisZ;

// Every routine reads the point's actions and writes its resistances in
// the model, as the design set's routines do.
class PointResistances {
 public:
  PointResistances(Model& m, const SectionDesignSet& set) : m_(m), set_(set) {}

  // The set's routine for the resistances of the class cls
  // (sectionClassCurrent).
  void withClass(double cls, void (*SectionDesignSet::*resistance)(Model&)) const;

  // The resistance of the point about the axis in the class cls with the
  // point's shear (6.2.8), reduced for its axial force (6.2.9; in classes
  // 3 and 4 that of the plastic distribution too, at most the class's),
  // the model's resistances left as they were.
  double reducedFor(const SectionAxis& a, double cls) const;

  // MV,Rd about the axis in the class cls, the model's MV,Rd left as it
  // was.
  double keptMV(const SectionAxis& a, double cls) const;

  // MV,Rd about the axis in the class cls without the shear across it
  // (the resistance of (7.1), which takes the shear in its own term); left
  // in the model.
  double withoutShear(const SectionAxis& a, double cls) const;

  // Shear is high at half the resistance or more without axial force, and
  // only above half of it with axial force (6.2.8(2), 6.2.10(2)).
  bool highShearWithoutN(const SectionAxis& a) const;
  bool highShearWithN(const SectionAxis& a) const;

  // The axial resistance of a linear sum in class cls, EN 1993-1-1
  // 6.2.10(3): that of the section whose shear areas carry (1 - rho) fy,
  // every shear area whose shear is high at the point (rho 0 while its
  // shear is low), whichever moments the sum takes: the axial force is
  // carried by the whole section. A round section has one shear area,
  // which the resultant shear reduces once.
  double axial(double cls) const;
  // |NEd| over it, kNoResistanceRatio where shear has used it up.
  double axialRatio(double cls) const;
  // The axial resistance where the axial stress opposes the bending: that
  // of the linear sum in class cls, not reduced for shear (EN 1993-1-1
  // 6.2.10(3) reduces a resistance; here the ratio relieves).
  double opposedAxial(double cls) const;

  // The set's resistances about y at the two extreme fibres in the class
  // cls (elasticFibresY, which the set must have), sectionClassCurrent
  // left as it was.
  ElasticFibres fibres(double cls) const;

 private:
  Model& m_;
  const SectionDesignSet& set_;
};

}  // namespace membrix
