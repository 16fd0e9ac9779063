// The classes of the section at one calculation point of the cross-section
// checks (sections/shared/section_check.h): what the point is classed as
// under which of its actions, by the routines of the family's design set.
// EN 1993-1-1 5.5.2.
#pragma once

#include <cstdint>
#include <optional>

#include "checks/member_class.h"

namespace membrix {

struct Model;
struct PointInputs;
struct SectionDesignSet;

class PointClasses {
 public:
  // The point's actions: the member's NEd with the point's moments p.MyEd
  // and p.MzEd (kNm, as the point takes them).
  PointClasses(const Model& m, const SectionDesignSet& set, const PointInputs& p)
      : m_(m), set_(set), p_(p) {}

  // EN 1993-1-1 5.5.2(2): the class of the section under the point's axial
  // force with its moments: under both moments the class of the design
  // set's classifyNMyMz, else the less favourable of the classes under NEd
  // with each moment that acts; without a moment the class in compression.
  // A section of class 4 in compression whose effective centroid shifts
  // (shiftMomentY, shiftMomentZ) is class 4 at the point also where the
  // moments it carries as class 4, the point's with NEd eN in their
  // senses, make it class 4 (classCarryingShift, EN 1993-1-1 6.2.9.3): a
  // small load moment against NEd eN, whose plastic share of Table 5.2
  // leaves the web in tension, does not take the shift and the effective
  // area away.
  // Worked out once for the point: every check of the point that takes
  // its actions reads the same class.
  int16_t underActions() const;

  // The class of a check of axial force with the moment about y (aboutY)
  // or z: under NEd with that moment, or at a point with both moments,
  // where the set classifies under both, the point's class (the web of an
  // I under N + My + Mz is not the uniformly compressed web of N + Mz).
  int16_t withAxialForce(bool aboutY) const;

  // The classes of the check of axial force with both moments: the
  // point's class for both where the set classifies under both, else the
  // classes under NEd with each moment.
  MomentClasses withAxialForceBoth() const;

  // The class of bending alone about the axis at this point: about y, for
  // a section with two bending cases, the class of the case; about z, for
  // a set that keeps the sign of Mz,Ed (a section whose class about z
  // differs with the sense), the class of that sense, not the less
  // favourable one of the section.
  double bending(bool aboutY) const;

  // Biaxial bending without axial force: the class of My with Mz
  // (5.5.2(6)) for both where the set classifies under both moments;
  // without it the classes of bending alone (about y, for a section with
  // two bending cases, the class of the point's case), both the less
  // favourable where that is 3 or 4 (classesOfBothMoments).
  MomentClasses biaxialWithoutN() const;

  // The plastic interactions for sections of class cls; the linear sum of
  // 6.2.1(7) otherwise and whenever conservativeControl (or elastic
  // design) is on.
  bool plasticForm(double cls) const;

  // EN 1993-1-1 6.2.2.5(4), 6.2.9.3: the moments NEd eN of the shifted
  // effective centroid act where the point is class 4 under its own
  // actions (underActions, with the moments it carries as class 4), not
  // wherever the section is class 4 in uniform compression.
  bool shiftActs() const;

 private:
  int16_t classUnderPointActions() const;

  const Model& m_;
  const SectionDesignSet& set_;
  const PointInputs& p_;
  mutable std::optional<int16_t> pointClass_;  // underActions, once known
};

// The class of a family whose classes do not follow the actions: its
// class in compression, for every point.
int16_t classInCompression(const Model& m, float N, float M);

}  // namespace membrix
