// Every section family has its traits record, filled: the families of the
// Profiles menu and of the section windows' table are read from those
// tables (not from a list of this test), so that a family joining them
// without its record fails here. A record's fields start Unset; a family
// whose row leaves one out fails too. Then the facts one record states in
// two fields must agree: a family that checks lateral-torsional buckling
// has a critical moment and curves for it, a family with a member check
// has its block in the result text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "main/main_menus.h"
#include "model/section_traits.h"
#include "model/types.h"
#include "run/section_dispatch.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The record of a family's code: found, of that code, every field set.
void expectFilledRecord(int16_t code) {
  const SectionTraits* t = findSectionTraits(code);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->type, code);
  EXPECT_FALSE(hasUnsetField(*t));
}

TEST(SectionTraits, EveryFamilyOfTheMenuHasItsRecordFilled) {
  ASSERT_FALSE(sectionFamilyChoices().empty());
  for (const SectionFamilyChoice& f : sectionFamilyChoices()) {
    SCOPED_TRACE(f.caption);
    expectFilledRecord(f.code);
  }
}

TEST(SectionTraits, EveryFamilyWithASectionWindowHasItsRecordFilled) {
  ASSERT_FALSE(sectionWindows().empty());
  for (const SectionWindowRow& w : sectionWindows()) {
    SCOPED_TRACE(w.window);
    expectFilledRecord(w.sectionType);
  }
}

TEST(SectionTraits, EveryRecordIsFilledAndFoundByItsCodeAlone) {
  std::set<int16_t> codes;
  for (const SectionTraits& t : sectionTraitsTable()) {
    SCOPED_TRACE(t.type);
    EXPECT_TRUE(codes.insert(t.type).second) << "a code with two records";
    EXPECT_FALSE(hasUnsetField(t));
    EXPECT_EQ(findSectionTraits(t.type), &t);
    EXPECT_EQ(&sectionTraits(t.type), &t);
  }
}

// A code that is no family, also one outside any table (a file's or a
// fuzzer's), finds no record and reads the record of no family.
TEST(SectionTraits, ACodeThatIsNoFamilyReadsNoFamily) {
  for (const int16_t code : {int16_t{0}, int16_t{12}, int16_t{57}, int16_t{104}, int16_t{127},
                             int16_t{128}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(findSectionTraits(code), nullptr);
    const SectionTraits& t = sectionTraits(code);
    EXPECT_EQ(t.mcr, McrRule::None);
    EXPECT_EQ(t.flexuralCurves, FlexuralCurves::None);
    EXPECT_EQ(t.ltbInput, VippingGroup::Unchanged);
    EXPECT_EQ(t.endSupport, EndSupport::Unchanged);
    EXPECT_EQ(t.outline, SketchOutline::None);
    EXPECT_EQ(t.bucklingBlock, BucklingBlock::None);
  }
}

// The record agrees with itself, for every family.
TEST(SectionTraits, EachRecordAgreesWithItself) {
  for (const SectionTraits& t : sectionTraitsTable()) {
    SCOPED_TRACE(t.type);
    const bool ltb = t.ltbInput == VippingGroup::Input || t.ltbInput == VippingGroup::BySign ||
                     t.ltbInput == VippingGroup::WhereDeep;
    // Lateral-torsional buckling: an input, a critical moment and curves.
    EXPECT_EQ(ltb, t.mcr != McrRule::None);
    EXPECT_EQ(ltb, t.ltbCurves != LtbCurves::None);
    // A member check of flexural buckling and Annex B go together; its block
    // shows where either buckling check runs.
    EXPECT_EQ(t.flexuralCurves == FlexuralCurves::None, t.annexB == AnnexB::None);
    EXPECT_EQ(t.bucklingBlock == BucklingBlock::Shown,
              t.annexB != AnnexB::None || t.mcr != McrRule::None);
    // A drawn outline writes its width; the tube's and a picture do not.
    const bool writesWidth = t.outline == SketchOutline::B2Tw || t.outline == SketchOutline::B1B2 ||
                             t.outline == SketchOutline::B1;
    if (t.outline != SketchOutline::None) {
      EXPECT_EQ(writesWidth, t.widthLabel != WidthLabel::None);
    }
    // Enter leads on to Mz1 only where Mz end forces are carried.
    if (t.afterVz2 == EndforceAfterVz2::ToMz1) {
      EXPECT_EQ(t.loads, LoadsCarried::AllPlanes);
    }
    // The vortex window takes hollow sections only.
    if (t.vortex != Vortex::None) {
      EXPECT_EQ(t.annexB, AnnexB::Hollow);
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
