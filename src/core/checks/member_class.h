// The class of a member's own combination of axial force and bending in
// (6.61) and (6.62) of EN 1993-1-1 6.3.3: the characteristic moment
// resistances of Table 6.7 and the forms of the Annex A and Annex B
// interaction factors follow the class of the cross-section under NEd with
// the member's moments (5.5.2(2)), not the class of bending alone. A web
// that the axial force makes class 3 takes Wel and the elastic factors;
// one that stays class 1 under a small axial force keeps Wpl and the
// plastic factors, even where the section is class 4 in uniform
// compression. Forces kN, moments kNm.
#pragma once

#include <cstdint>
#include <string>

namespace membrix {

struct Model;

// What the member check reads for its classes from the family's one
// description (the design set that its cross-section checks read too,
// sections/shared/section_check.h: memberClassRules), so that both checks class
// the section alike.
// classifyNMy / classifyNMz: the class under N (kN, compression positive)
// with M (kNm) about y / about z; nullptr where the family's classes do
// not follow the actions (typed classes, one class for every action): the
// classes and resistances of the section then stay, except that an axis
// made class 4 by a shift moment takes Mz,Rk = Weff,z fy about z (about y
// such a family's My,Rd is its effective one already).
// resistanceY: My,Rk / gamma M1 (kNm) of the class cls for the member
// moment MyEd (kNm, signed: its sign picks the case), for sections with two
// bending cases; nullptr: Table 6.7 from MplyRd, MelyRd and MeffyRd.
// classifyNMyMz: the class under N with My and Mz together (5.5.2(6)),
// where both member moments act; nullptr: the less favourable of the
// classes under N with each.
// effectiveModulusZ: Weff,z (mm3) of the sense of Mz (kNm, signed as the
// classifiers read it), for a section whose effective section about z
// differs with that sense (the channels: the web lost where Mz compresses
// the back, the tips' strips where it compresses them), which Mz,Rk =
// Weff,z fy of class 4 takes (Table 6.7); nullptr: Weffz, the section's.
// A section whose class differs with the sense of a moment (the channels
// about z, the single-symmetric I about y) is checked in each sense of it
// with that sense's signed moment (checkBucklingI): the classifiers are
// given the moment with its sign.
struct MemberClassRules {
  int16_t (*classifyNMy)(const Model&, float N, float M) = nullptr;
  int16_t (*classifyNMz)(const Model&, float N, float M) = nullptr;
  double (*resistanceY)(const Model&, double cls, double MyEd) = nullptr;
  int16_t (*classifyNMyMz)(const Model&, float N, float My, float Mz) = nullptr;
  double (*effectiveModulusZ)(const Model&, double MzEd) = nullptr;
};

// How the resistances of a class are formed (EN 1993-1-1 6.2.5(2), Table
// 6.7): plastic in classes 1 and 2 (elastic where the design is elastic,
// elasticDesign), elastic in class 3, effective in class 4. Two classes of
// one kind give one resistance: a row that takes a resistance of another
// kind than the section's class under that action alone (the capacity
// block beside the rows) names the class it took.
enum class ResistanceKind { plastic, elastic, effective };
ResistanceKind resistanceKind(const Model& m, double cls);

// A clause that names the class the check took, "; class 3" before its
// closing parenthesis: "L; Ch 6.2.9)" becomes "L; Ch 6.2.9; class 3)".
std::string clauseNamingClass(const std::string& clause, int cls);

// The classes of My and Mz where both act on a section that has no
// classification under both together (EN 1993-1-1 5.5.2(6): the section
// takes the least favourable class of its compressed parts): where the
// less favourable of the two is 3 or 4 both moments take it, elastic (or
// effective) together, so that a plastic resistance never stands beside a
// part that the other moment leaves class 3; in classes 1 and 2 each keeps
// its own. The cross-section checks (with and without axial force) and
// the member checks take it alike.
struct MomentClasses {
  double y, z;
};
MomentClasses classesOfBothMoments(double classY, double classZ);

// The member's moments a check classifies (kNm), signed: My positive with
// the top flange compressed, Mz in the sense checked (a channel's class
// about z differs with it).
struct MemberMoments {
  float My, Mz;
};

// The classes of the member's own combination and the resistances of
// (6.61) and (6.62) they give, as a value the member check passes to the
// rules that read them (the interaction factors, chi_LT's modulus, its
// rows); the model's classes and resistances are those of the section
// (the section checks, the windows and the reports read the classes of the
// actions alone):
// - classMy: the class under NEd with My; where only Mz acts, the class
//   under NEd with Mz;
// - classMz: the class under NEd with Mz where Mz acts (Annex B takes the
//   forms of all four factors from the less favourable of the two where Mz
//   acts, from classMy otherwise); where both moments act both become the
//   class under NEd with both moments (classifyNMyMz), or without it,
//   where the less favourable of the two is 3 or 4, that class;
// - MyRd and MzRd: My,Rk / gamma M1 and Mz,Rk / gamma M1 of those classes
//   by Table 6.7: Wpl fy in classes 1 and 2 (not with elasticDesign), Wel
//   fy in class 3, Weff fy in class 4 (about z Weff,z of the sense of the
//   moment given, where the rules have effectiveModulusZ);
// - classFour: the member's combination is class 4: a moment that acts
//   leaves the section class 4 under NEd, or, without moments, the section
//   is class 4 in compression. Only then do the moments NEd eN of a
//   shifted effective centroid act (EN 1993-1-1 6.2.9.3, Table 6.7).
// The model's own (memberActions): its classes and resistances as the
// section calculation left them, classFour false.
struct MemberClassValues {
  double classMy = 0, classMz = 0;
  double MyRd = 0, MzRd = 0;
  bool classFour = false;
};

// The classes of the member's combination of NEd with the moments given
// (signed: My positive with the top flange compressed, Mz in the sense
// checked, whose sign effectiveModulusZ reads), MyEd the member moment
// whose sign resistanceY reads.
MemberClassValues memberClasses(const Model& m, const MemberClassRules& rules,
                                MemberMoments moments, double MyEd);

// The class of the section under N (kN, compression positive) with the
// moments My and Mz (kNm, signed as the rules' classifiers read them),
// EN 1993-1-1 5.5.2: under both the class of classifyNMyMz where the
// rules have it, else the less favourable of the classes under N with
// each moment that acts; without a moment the class in compression,
// sectionClassN (also where the rules give no classifier).
int16_t classUnderMoments(const Model& m, const MemberClassRules& rules, float N, float My,
                          float Mz);

// EN 1993-1-1 5.5.2 with 6.2.9.3 and Table 6.7: the class of a section of
// class 4 in compression whose effective centroid lies eN from the gross
// one, under NEd with its load moments. As class 4 it carries the load
// moments with NEd eN (`carried`, signed as the classifiers read them);
// as class 1 to 3 it has no effective section and carries the load
// moments alone. Table 5.2 classes a web in compression and bending by
// the plastic share of the moment's sense, so that a small load moment
// against NEd eN can leave the section class 1 to 3 under the loads while
// it is class 4 under what it carries as class 4: both states are then
// consistent, and the class 4 one, the less favourable, governs. So the
// class under the loads (`loads`) rises to 4 where the carried moments
// make it 4; a class 4 under the loads stays 4. At no load moment this is
// the class in compression, which no load moment of either sense then
// leaves by a step. classUnderMoments with the raise.
int16_t classCarryingShift(const Model& m, const MemberClassRules& rules, float N,
                           MemberMoments loads, MemberMoments carried);

// classCarryingShift in two steps, for a caller that forms the carried
// moments only where they can matter: whether the class cls under the
// loads can still rise to 4 (below 4, under compression, in a section of
// class 4 in compression), and cls raised where the carried moments make
// the section class 4.
bool carriedClassCanRise(const Model& m, float N, int16_t cls);
int16_t raisedByCarriedMoments(const Model& m, const MemberClassRules& rules, float N,
                               int16_t cls, MemberMoments loads, MemberMoments carried);

// The classes c of the member's combination under the loads `loads`
// raised to class 4 where the moments the member carries as class 4,
// `carried` (the load moments with NEd eN, signed as the classifiers read
// them), make the section class 4 (classCarryingShift): the moments that
// act take class 4, and classFour holds (the shift moments then act, and
// checkedMoments sets the class 4 resistances with withClassFour, for the
// sign of the moment the section carries). Unchanged where c is class 4
// already, without compression, or below class 4 in compression.
MemberClassValues withCarriedMoments(const Model& m, const MemberClassRules& rules,
                                     MemberClassValues c, MemberMoments loads,
                                     MemberMoments carried);

// The clause of a row of (6.61) or (6.62) that holds the terms of My and
// (or) Mz, and with N that of the axial force (Nb,Rd, of the section's
// class in compression, sectionClassN), naming the class of the member's
// combination c where the resistances it gives are formed otherwise than
// those of the section under each moment alone, `block` (the classes the
// capacity block beside the rows shows: about y of the moment's sense
// where the block shows both): " (Ch 6.3.3)" becomes " (Ch 6.3.3; class
// 3)" beside a block of class 1 about y. Where the terms of a row so named
// take resistances of classes of different kinds (Nb,Rd of Aeff, class 4
// in compression, beside Wel of a combination of class 3; My,Rk of class
// 4 under a shift beside Mz,Rk of class 3), it names each term's: " (Ch
// 6.3.3; N class 4, M class 3)", " (Ch 6.3.3; My class 4, Mz class 3)",
// so that no number of the row stands under a class it is not of. (N,Rk
// is A fy in classes 1 to 3 alike.)
std::string clauseNamingMemberClass(const Model& m, const MemberClassValues& c,
                                    const MomentClasses& block, bool N, bool My, bool Mz,
                                    const std::string& clause);

// The classes c where an axis carries a moment NEd eN (aboutY, aboutZ):
// that axis class 4 (Weff, the elastic factors), whatever its load moment
// left it, and its resistance of class 4; MyEd and MzEd the member moments
// of the check (with the shifts), whose signs resistanceY and
// effectiveModulusZ read.
MemberClassValues withClassFour(const Model& m, const MemberClassRules& rules,
                                MemberClassValues c, bool aboutY, bool aboutZ, double MyEd,
                                double MzEd);

}  // namespace membrix
