// Values of the model a check sets aside while it forms a resistance with
// the family's routines, which read their inputs from the model, and puts
// back when it is done: a shear action held at 0, Vpl,Rd in place of a
// shear resistance, any field kept as it was.
#pragma once

namespace membrix {

struct Model;
struct WebShearBending;

// Keeps a shear action of the model at 0 while it lives, where `active`,
// and puts it back: the moment resistances a check forms meanwhile are not
// reduced for that shear (the resistances of (7.1) itself, which takes
// the shear in its own term).
class ShearSetAside {
 public:
  ShearSetAside(Model& m, double Model::*VEd, bool active);
  ~ShearSetAside();
  ShearSetAside(const ShearSetAside&) = delete;
  ShearSetAside& operator=(const ShearSetAside&) = delete;

 private:
  Model& m_;
  double Model::*VEd_;
  double saved_;
  bool active_;
};

// Puts Vpl,Rd of the walls (WebShearBending::VplRd, web_shear_bending.h)
// in place of a shear resistance of the model (VzRd, VyRd) while it lives,
// where they buckle in shear, and puts the resistance back: the moment resistances a check
// forms meanwhile take rho of EN 1993-1-1 6.2.8(3) from Vpl,Rd of 6.2.6(2)
// as that clause says, not from the buckling resistance, and high shear
// begins at half of Vpl,Rd (6.2.8(2)).
class PlasticShearResistance {
 public:
  PlasticShearResistance(Model& m, double Model::*VRd, const WebShearBending& w);
  ~PlasticShearResistance();
  PlasticShearResistance(const PlasticShearResistance&) = delete;
  PlasticShearResistance& operator=(const PlasticShearResistance&) = delete;

 private:
  Model& m_;
  double Model::*VRd_;
  double saved_;
  bool active_;
};

// Puts a field of the model back to its value when it goes: for the
// families' routines that form a resistance with the routines of a check
// and must leave the check's values as they were.
template <class T>
class KeptValue {
 public:
  explicit KeptValue(T& field) : field_(field), saved_(field) {}
  ~KeptValue() { field_ = saved_; }
  KeptValue(const KeptValue&) = delete;
  KeptValue& operator=(const KeptValue&) = delete;

 private:
  T& field_;
  T saved_;
};

}  // namespace membrix
