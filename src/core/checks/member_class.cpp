#include "checks/member_class.h"

#include <algorithm>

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

}  // namespace

ResistanceKind resistanceKind(const Model& m, double cls) {
  if (cls == 4) return ResistanceKind::effective;
  return cls <= 2 && m.elasticDesign == 0 ? ResistanceKind::plastic : ResistanceKind::elastic;
}

std::string clauseNamingClass(const std::string& clause, int cls) {
  std::string c = clause;
  c.insert(c.empty() ? 0 : c.size() - 1, "; class " + std::to_string(cls));
  return c;
}

std::string clauseNamingMemberClass(const Model& m, const MemberClassValues& c,
                                    const MomentClasses& block, bool N, bool My, bool Mz,
                                    const std::string& clause) {
  const bool otherY = My && resistanceKind(m, c.classMy) != resistanceKind(m, block.y);
  const bool otherZ = Mz && resistanceKind(m, c.classMz) != resistanceKind(m, block.z);
  if (!otherY && !otherZ) return clause;
  const double cls = std::max(My ? c.classMy : 0.0, Mz ? c.classMz : 0.0);
  // The terms' own classes where their kinds differ: N's in compression
  // (N,Rk = A fy up to class 3, Aeff fy in class 4, Table 6.7), the
  // moments' of the combination (both under one name where alike).
  const bool mixedN = N && (m.sectionClassN == 4) != (cls == 4);
  const bool mixedM =
      My && Mz && resistanceKind(m, c.classMy) != resistanceKind(m, c.classMz);
  if (!mixedN && !mixedM) return clauseNamingClass(clause, static_cast<int>(cls));
  const auto named = [](const char* term, double termClass) {
    return std::string(term) + " class " + std::to_string(static_cast<int>(termClass));
  };
  std::string classes = mixedN ? named("N", m.sectionClassN) + ", " : "";
  if (mixedM)
    classes += named("My", c.classMy) + ", " + named("Mz", c.classMz);
  else
    classes += named(My && Mz ? "M" : My ? "My" : "Mz", cls);
  std::string text = clause;
  text.insert(text.empty() ? 0 : text.size() - 1, "; " + classes);
  return text;
}

MomentClasses classesOfBothMoments(double classY, double classZ) {
  const double worse = std::max(classY, classZ);
  return worse >= 3 ? MomentClasses{worse, worse} : MomentClasses{classY, classZ};
}

namespace {

// My,Rk / gamma M1 and Mz,Rk / gamma M1 of the classes of c, from the
// rules (the model's where the rules give none: the section's, or about
// z Weff,z fy where a shift moment makes an axis of typed classes class
// 4); in class 4 about z Weff,z of the sense of MzEd where the rules give
// it (effectiveModulusZ), else the section's.
void setResistances(const Model& m, const MemberClassRules& rules, MemberClassValues& c,
                    double MyEd, double MzEd) {
  if (rules.resistanceY)
    c.MyRd = rules.resistanceY(m, c.classMy, MyEd);
  else if (rules.classifyNMy)
    c.MyRd = tableResistance(m, c.classMy, m.MplyRd, m.MelyRd, m.MeffyRd);
  if (c.classMz == 4 && rules.effectiveModulusZ)
    c.MzRd = rules.effectiveModulusZ(m, MzEd) * m.fy / m.gammaM1 / 1e6;
  else if (rules.classifyNMz)
    c.MzRd = tableResistance(m, c.classMz, m.MplzRd, m.MelzRd, m.MeffzRd);
  else if (c.classMz == 4 && m.sectionClassMz != 4)
    c.MzRd = double(m.Weffz) * m.fy / m.gammaM1 / 1e6;
}

}  // namespace

MemberClassValues memberClasses(const Model& m, const MemberClassRules& rules,
                                MemberMoments moments, double MyEd) {
  MemberClassValues c{m.sectionClassMy, m.sectionClassMz, m.MyRdGammaM1, m.MzRdGammaM1, false};
  const float N = static_cast<float>(m.NEd);
  const float My = moments.My, Mz = moments.Mz;
  int16_t combination = 0;  // the least favourable class of the moments that act
  if (Mz != 0 && rules.classifyNMz) {
    c.classMz = rules.classifyNMz(m, N, Mz);
    combination = static_cast<int16_t>(c.classMz);
  }
  if (rules.classifyNMy) {
    if (My != 0) {
      c.classMy = rules.classifyNMy(m, N, My);
      combination = std::max(combination, static_cast<int16_t>(c.classMy));
    } else if (Mz != 0 && rules.classifyNMz) {
      c.classMy = c.classMz;
    }
  }
  // Where both moments act the cross-section has one class (5.5.2(6)):
  // that of the family's classification under both moments; without one,
  // the less favourable of the two, which in class 3 or 4 both take, so
  // that a plastic My,Rk never stands beside a web that N with Mz makes
  // class 4.
  if (My != 0 && Mz != 0 && rules.classifyNMyMz) {
    combination = rules.classifyNMyMz(m, N, My, Mz);
    c.classMy = c.classMz = combination;
  } else if (My != 0 && Mz != 0 && rules.classifyNMy && rules.classifyNMz) {
    const MomentClasses both = classesOfBothMoments(c.classMy, c.classMz);
    c.classMy = both.y;
    c.classMz = both.z;
  }
  if (My == 0 && Mz == 0)
    c.classFour = m.NEd > 0 && m.sectionClassN == 4;
  else
    c.classFour = m.NEd > 0 && (combination == 4 || (!rules.classifyNMy && !rules.classifyNMz &&
                                                      m.sectionClassN == 4));
  setResistances(m, rules, c, MyEd, Mz);
  return c;
}

int16_t classUnderMoments(const Model& m, const MemberClassRules& rules, float N, float My,
                          float Mz) {
  if (My != 0 && Mz != 0 && rules.classifyNMyMz) return rules.classifyNMyMz(m, N, My, Mz);
  const auto classOf = [&](int16_t (*classify)(const Model&, float, float), float M) {
    return classify ? classify(m, N, M) : static_cast<int16_t>(m.sectionClassN);
  };
  int16_t cls = 0;
  if (My != 0) cls = std::max(cls, classOf(rules.classifyNMy, My));
  if (Mz != 0) cls = std::max(cls, classOf(rules.classifyNMz, Mz));
  return My == 0 && Mz == 0 ? static_cast<int16_t>(m.sectionClassN) : cls;
}

namespace {

// Whether the moments the section carries as class 4 (`carried`) make it
// class 4 under N, where the loads leave it below. Where one moment alone
// acts and the carried one has its sense and at least its magnitude (the
// shift bends the section the same way), Table 5.2 gives no higher class:
// alpha of the plastic distribution is that of N and the moment's sense,
// and psi and k_sigma fall as the gradient grows against the same
// compression. The class under the loads then stands, unclassified again.
bool carriedClassFour(const Model& m, const MemberClassRules& rules, float N,
                      MemberMoments loads, MemberMoments carried) {
  const auto bendsFurther = [](float load, float with) {
    return load != 0 && (load > 0 ? with >= load : with <= load);
  };
  if (loads.Mz == 0 && carried.Mz == 0 && bendsFurther(loads.My, carried.My)) return false;
  if (loads.My == 0 && carried.My == 0 && bendsFurther(loads.Mz, carried.Mz)) return false;
  return classUnderMoments(m, rules, N, carried.My, carried.Mz) == 4;
}

}  // namespace

bool carriedClassCanRise(const Model& m, float N, int16_t cls) {
  return cls != 4 && N > 0 && m.sectionClassN == 4;
}

int16_t raisedByCarriedMoments(const Model& m, const MemberClassRules& rules, float N,
                               int16_t cls, MemberMoments loads, MemberMoments carried) {
  if (!carriedClassCanRise(m, N, cls)) return cls;
  if (carried.My == loads.My && carried.Mz == loads.Mz) return cls;  // no shift
  return carriedClassFour(m, rules, N, loads, carried) ? int16_t{4} : cls;
}

int16_t classCarryingShift(const Model& m, const MemberClassRules& rules, float N,
                           MemberMoments loads, MemberMoments carried) {
  return raisedByCarriedMoments(m, rules, N, classUnderMoments(m, rules, N, loads.My, loads.Mz),
                                loads, carried);
}

MemberClassValues withCarriedMoments(const Model& m, const MemberClassRules& rules,
                                     MemberClassValues c, MemberMoments loads,
                                     MemberMoments carried) {
  if (c.classFour || !(m.NEd > 0) || m.sectionClassN != 4) return c;
  if (!carriedClassFour(m, rules, static_cast<float>(m.NEd), loads, carried)) return c;
  c.classFour = true;
  // The classes memberClasses gives the moments that act: My's (or, with
  // Mz alone, Mz's) and Mz's.
  const bool Mz = loads.Mz != 0 && rules.classifyNMz;
  if (rules.classifyNMy && (loads.My != 0 || Mz)) c.classMy = 4;
  if (Mz) c.classMz = 4;
  return c;
}

MemberClassValues withClassFour(const Model& m, const MemberClassRules& rules,
                                MemberClassValues c, bool aboutY, bool aboutZ, double MyEd,
                                double MzEd) {
  if (aboutY) c.classMy = 4;
  if (aboutZ) c.classMz = 4;
  if (aboutY || aboutZ) setResistances(m, rules, c, MyEd, MzEd);
  return c;
}

}  // namespace membrix
