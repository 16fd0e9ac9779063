#include "checks/member_class.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"

namespace membrix {
namespace {

// EN 1993-1-1 Table 6.7: M,Rk / gamma M1 of class cls from the resistances
// with gamma M0 of the plastic, elastic and effective moduli.
double tableResistance(const Model& m, double cls, double Mpl, double Mel, double Meff) {
  const bool plastic = cls <= 2 && m.elasticDesign == 0;
  const double MRd = plastic ? Mpl : cls == 4 ? Meff : Mel;
  return MRd * m.gammaM0 / m.gammaM1;
}

// The less favourable class of the senses of Mz that the member's
// diagram takes (MemberClassRules::signedMz); Mz alone where the section's
// class does not follow its sense.
template <typename Classify>
int16_t inEachSenseOfMz(const Model& m, bool signedMz, float Mz, Classify classify) {
  if (!signedMz) return classify(Mz);
  const float M = std::fabs(Mz);
  const bool positive = m.MzMax > 0, negative = m.MzMin < 0;
  int16_t cls = 0;
  if (positive || !negative) cls = classify(M);
  if (negative || !positive) cls = std::max(cls, classify(-M));
  return cls;
}

}  // namespace

MomentClasses classesOfBothMoments(double classY, double classZ) {
  const double worse = std::max(classY, classZ);
  return worse >= 3 ? MomentClasses{worse, worse} : MomentClasses{classY, classZ};
}

MemberClasses::MemberClasses(Model& m, const MemberClassRules& rules)
    : m_(m),
      rules_(rules),
      classMy_(m.sectionClassMy),
      classMz_(m.sectionClassMz),
      MyRdGammaM1_(m.MyRdGammaM1),
      MzRdGammaM1_(m.MzRdGammaM1) {
  const float N = static_cast<float>(m.NEd);
  const float My = static_cast<float>(m.MyEdMember), Mz = m.MzEdMember;
  int16_t combination = 0;  // the least favourable class of the moments that act
  if (Mz != 0 && rules.classifyNMz) {
    m.sectionClassMz = inEachSenseOfMz(m, rules.signedMz, Mz,
                                       [&](float M) { return rules.classifyNMz(m, N, M); });
    combination = static_cast<int16_t>(m.sectionClassMz);
  }
  if (rules.classifyNMy) {
    if (My != 0) {
      m.sectionClassMy = rules.classifyNMy(m, N, My);
      combination = std::max(combination, static_cast<int16_t>(m.sectionClassMy));
    } else if (Mz != 0 && rules.classifyNMz) {
      m.sectionClassMy = m.sectionClassMz;
    }
  }
  // Where both moments act the cross-section has one class (5.5.2(6)):
  // that of the family's classification under both moments; without one,
  // the less favourable of the two, which in class 3 or 4 both take, so
  // that a plastic My,Rk never stands beside a web that N with Mz makes
  // class 4.
  if (My != 0 && Mz != 0 && rules.classifyNMyMz) {
    combination = inEachSenseOfMz(
        m, rules.signedMz, Mz, [&](float M) { return rules.classifyNMyMz(m, N, My, M); });
    m.sectionClassMy = m.sectionClassMz = combination;
  } else if (My != 0 && Mz != 0 && rules.classifyNMy && rules.classifyNMz) {
    const MomentClasses both = classesOfBothMoments(m.sectionClassMy, m.sectionClassMz);
    m.sectionClassMy = both.y;
    m.sectionClassMz = both.z;
  }
  if (My == 0 && Mz == 0)
    classFour_ = m.NEd > 0 && m.sectionClassN == 4;
  else
    classFour_ = m.NEd > 0 && (combination == 4 || (!rules.classifyNMy && !rules.classifyNMz &&
                                                     m.sectionClassN == 4));
  setResistances();
}

MemberClasses::~MemberClasses() {
  m_.sectionClassMy = classMy_;
  m_.sectionClassMz = classMz_;
  m_.MyRdGammaM1 = MyRdGammaM1_;
  m_.MzRdGammaM1 = MzRdGammaM1_;
}

void MemberClasses::takeClassFour(bool aboutY, bool aboutZ) {
  if (aboutY) m_.sectionClassMy = 4;
  if (aboutZ) m_.sectionClassMz = 4;
  if (aboutY || aboutZ) setResistances();
}

void MemberClasses::setResistances() {
  Model& m = m_;
  if (rules_.resistanceY)
    m.MyRdGammaM1 = rules_.resistanceY(m);
  else if (rules_.classifyNMy)
    m.MyRdGammaM1 = tableResistance(m, m.sectionClassMy, m.MplyRd, m.MelyRd, m.MeffyRd);
  if (rules_.classifyNMz)
    m.MzRdGammaM1 = tableResistance(m, m.sectionClassMz, m.MplzRd, m.MelzRd, m.MeffzRd);
  else if (m.sectionClassMz == 4 && classMz_ != 4)
    m.MzRdGammaM1 = double(m.Weffz) * m.fy / m.gammaM1 / 1e6;
}

}  // namespace membrix
