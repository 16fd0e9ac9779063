// A result row read as its own formula: the numbers of element 2, each
// named by the symbol of element 1 it stands for, so that a test can ask
// what a change of one action does to the row through the row's own terms
// ("IR = NEd/NRd+My,Ed/My,Rd = " with "1251.5/6139.7+649.1/772.1 = ": a
// change of My,Ed by d moves the ratio by d / 772.1).
//
// The numbers are those a reader keys into a calculator (the row settles
// them so that they give the printed ratio); the formula names them in the
// same order ("kyy*My,Ed/(xLT*My,Rd)" with "0.91*22.6/(1.00*29.5)"). A row
// whose formula and numbers do not pair up (another count of operands) is
// not read.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace membrix::test {

// The actions a number of a row can stand for.
enum class Action {
  None,   // a resistance, a factor, an exponent, a constant
  N,      // NEd
  My,     // My,Ed
  Mz,     // Mz,Ed
  Muv,    // Mu,Ed or Mv,Ed of an angle: both My and Mz move it
  Shift,  // dMy,Ed, dMz,Ed, dMu,Ed, dMv,Ed: NEd times a shift of the centroid
  Vy,     // Vy,Ed
  Vz,     // Vz,Ed
  Dy,     // dy, dz: a deflection (mm)
  Dz,
  Other,  // another action (m,Ed of a flange under a local load)
};

// The changes of the design actions between two runs (kN, kNm), each the
// largest over the member: the nudge as the checks see it.
struct ActionChange {
  double N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0;
  double Dy = 0, Dz = 0;  // the most the deflections can move by (mm)
  double NEd = 0;  // NEd of the run whose row is read, for the shifts
  // An action of another kind (the transverse moment m,Ed of a flange under
  // the uniform load) moves in proportion to the load: by this share of
  // itself.
  double otherShare = 0;
  // The most a shift of the centroid can be (m): a shift moment that NEd
  // of 0 leaves at 0 moves by at most N times it.
  double shiftArm = 0;
};

// One summand of the formula at its top level: its value, and where it is
// a power "(x)^e" or "[x]^e", the base x and exponent e (else x the value,
// e 1).
struct RowTerm {
  double value = 0, base = 0, exponent = 1;
  std::vector<Action> actions;  // the actions its numbers stand for
  std::vector<std::string> names;  // every symbol of it ("kyy", "xLT", "MN,y,Rd")
  std::vector<double> numbers;     // the number each symbol shows
  bool has(Action a) const;
  bool named(const std::string& part) const;  // a symbol holds the text
  double load = 0;  // the largest number of an action in it (kN, kNm)
};

class RowFormula {
 public:
  // Reads element 1 (formula) and element 2 (numbers) of a row; nullopt
  // where they do not pair up or give no value.
  static std::optional<RowFormula> read(const std::string& formula, const std::string& numbers);

  double value() const { return value_; }
  // The terms of the first formula; of each, for a row whose numbers hold
  // several formulas of its one ratio ("a/b = c/d").
  const std::vector<RowTerm>& terms() const { return partTerms_[0]; }
  std::size_t formulas() const { return partTerms_.size(); }
  const std::vector<RowTerm>& termsOf(std::size_t formula) const { return partTerms_[formula]; }
  bool has(Action a) const;
  // The most the ratio moves when each number of an action moves by the
  // change of that action (one at a time, either way, the moves added):
  // the first-order change the row's own terms give.
  double moveBy(const ActionChange& d) const;
  // The most the ratio moves when each number moves by what `change`
  // gives for its symbol and value (0: it stays), one at a time, either
  // way, the moves added: what the row's resistances and factors, moving
  // with the actions, move it by.
  double moveByNumbers(
      const std::function<double(const std::string& name, double value)>& change) const;
  // Whether a symbol of the row holds the text.
  bool named(const std::string& part) const;

 private:
  struct Part {  // one formula of the row ("a/b = c/d" holds two)
    std::vector<std::string> tokens;  // numbers and operators of element 2
    std::vector<int> operand;         // token -> operand index, -1 for an operator
    std::vector<double> values;       // the operands
    std::vector<double> rounding;     // half a unit of each operand's last digit
    std::vector<std::string> names;   // the operands' symbols in element 1
    std::vector<Action> actions;
  };
  static std::optional<Part> readPart(const std::string& formula, const std::string& numbers);
  static std::optional<double> evaluate(const Part& p, const std::vector<double>& values,
                                        std::size_t from, std::size_t to);
  std::vector<Part> parts_;
  static std::vector<RowTerm> termsOfPart(const Part& p);
  std::vector<std::vector<RowTerm>> partTerms_;
  double value_ = 0;
};

}  // namespace membrix::test
