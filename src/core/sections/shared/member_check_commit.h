// How every member check of EN 1993-1-1 6.3 ends (the flanged sections',
// the hollow sections', the rolled angles' and the flat bar's): the check
// holds the model const and gives its result as a value; where it
// finished, the model takes that value in the check's one write, its
// commit (trial and commit). Where Annex A's factors found NEd at a
// critical force (NEd >= Ncr: the amplification 1 / (1 - NEd / Ncr) of
// Table A.1 has no value there) it writes nothing and sets calcError =
// kTrue: the run ends on it with kAxialLoadErrorText and empties every
// row, so that nothing the check found before it stopped is shown.
#pragma once

#include <utility>

#include "checks/flexural_buckling.h"
#include "model/model.h"
#include "model/types.h"

namespace membrix {

// check(const Model&, Result&): the check into its result, false where it
// ended at a critical force; commit(Model&, Result&&): its one write.
template <class Result, class Check, class Commit>
void commitFinishedCheck(Model& m, const Check& check, const Commit& commit) {
  Result r;
  if (check(std::as_const(m), r))
    commit(m, std::move(r));
  else
    m.calcError = kTrue;
}

// The same for a check on the member's flexural and torsional buckling
// values, worked out once (flexuralBuckling) and written with its result:
// check(const Model&, const FlexuralBuckling&, Result&),
// commit(Model&, const FlexuralBuckling&, Result&&).
template <class Result, class Check, class Commit>
void commitFinishedCheckOnBuckling(Model& m, const Check& check, const Commit& commit) {
  const FlexuralBuckling b = flexuralBuckling(m);
  commitFinishedCheck<Result>(
      m, [&](const Model& held, Result& r) { return check(held, b, r); },
      [&](Model& w, Result&& r) { commit(w, b, std::move(r)); });
}

}  // namespace membrix
