/*
 * Checks the window for forces at the member ends: storing typed values, moving between fields,
 * showing groups by section type, and activation. Typed text goes through leave() into the model,
 * and the results are read back from the last updates recorded by the Ui. Visibility depends on
 * both the section type and the stored forces, so the tests set these before calling showEndforces
 * or nextField.
 */
#include "input/endforce_form.h"

#include <gtest/gtest.h>

#include "model/model.h"
#include "core/input/form_fixture.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr const char* W = kEndforceWindow;

class EndforceFormTest : public test::FormTest {
 protected:
  EndforceFormTest() : FormTest(endforceInputForm()) {}
  // Gives -999 for a control that was never written, so an expected 0 demands an explicit hide.
  double visible(const std::string& control) const { return number(control, Prop::Visible); }
};

TEST_F(EndforceFormTest, EveryFieldStoresItsForceAsTyped) {
  // Pairs each control with the model value it must write, which catches swapped axes or ends; the
  // numbered controls use indices 1 and 2, not 0.
  const std::pair<const char*, float*> targets[] = {
      {"ine", &m_->NEndforce},         {"imy1", &m_->MyEndforce[1]}, {"imy2", &m_->MyEndforce[2]},
      {"ivz1", &m_->VzEndforce[1]},    {"ivz2", &m_->VzEndforce[2]}, {"imz1", &m_->MzEndforce[1]},
      {"imz2", &m_->MzEndforce[2]},    {"ivy1", &m_->VyEndforce[1]}, {"ivy2", &m_->VyEndforce[2]}};
  ASSERT_EQ(endforceInputForm().fields.size(), 9u);
  // Each field gets its own value, so a force stored in the wrong place shows. Steps of 1 from
  // -10.5 are exact in a float: imy2, the third, gets -12.5 and ivy2, the ninth, -18.5.
  float typed = -10.5f;
  for (const auto& [control, target] : targets) {
    m_->calcError = kTrue;
    // Negative values (tension, hogging) are taken without a range rule.
    EXPECT_EQ(leave(control, std::to_string(typed)).outcome, FieldOutcome::Accepted);
    EXPECT_FLOAT_EQ(*target, typed) << control;
    EXPECT_EQ(m_->calcError, 0) << control;
    typed -= 1;
  }
  EXPECT_EQ(text("ivy2"), "-18.5");
  leave("imy1", "");  // empty is 0
  EXPECT_EQ(m_->MyEndforce[1], 0);
  EXPECT_EQ(text("imy1"), "0.0");
  // Text that is no number must leave the -12.5 from the loop in place.
  EXPECT_EQ(leave("imy2", "x").outcome, FieldOutcome::Mismatch);
  EXPECT_FLOAT_EQ(m_->MyEndforce[2], -12.5f);
}

struct EnterCase {
  int16_t type;
  const char* from;
  const char* to;
};

TEST_F(EndforceFormTest, EnterMovesOnBySectionType) {
  // An empty target means that Enter names no next field. From ivz2, HEA goes on to imz1,
  // ISingleSym wraps to ine, and HSQSym wraps past ine to imy1.
  const EnterCase cases[] = {
      {section::HEA, "ine", "imy1"},       {section::Tee, "ine", ""},
      {section::HEA, "ivz2", "imz1"},      {section::ISingleSym, "ivz2", "ine"},
      {section::HSQSym, "ivz2", "imy1"},   {section::PlateTee, "ivz2", "imy1"},
      {section::Tube, "ivz2", "imz1"},     {section::PFC, "ivz2", "imz1"},
      {section::Flatbar, "ivz2", ""},      {section::Tee, "ivz2", ""},
      {section::HEA, "ivy2", "ine"},       {section::HEA, "imz2", "ivy1"},
  };
  for (const auto& c : cases) {
    m_->sectionType = c.type;
    EXPECT_EQ(nextField(*m_, *endforceInputForm().find(c.from)), c.to)
        << c.type << " " << c.from;
  }
}

TEST(EndforceMoveTest, ArrowsCycleAndPassOverHiddenFields) {
  EXPECT_EQ(endforceMove("ine", true, {}), "imy1");
  EXPECT_EQ(endforceMove("ivy2", true, {}), "ine");
  EXPECT_EQ(endforceMove("ine", false, {}), "ivy2");
  EXPECT_EQ(endforceMove("imz1", false, {}), "ivz2");
  // Shows only imy1, imy2, ivz1 and ivz2. Going forward from ivz2 therefore passes four hidden
  // fields and ine before it reaches imy1; the empty predicate used above hides nothing.
  auto onlyZ = [](const std::string& c) { return c[1] == 'm' ? c[2] == 'y' : c[2] == 'z'; };
  EXPECT_EQ(endforceMove("ivz2", true, onlyZ), "imy1");
  EXPECT_EQ(endforceMove("imy1", false, onlyZ), "ivz2");
  EXPECT_EQ(endforceMove("ok", true, {}), "");
}

// The doubles are expected Visible values, 1 for shown and 0 for hidden; N and Mz are the forces
// that can bring a group or note into view.
struct GroupCase {
  int16_t type;
  float N, Mz;
  double ine, fr310, fr311, nNote, yNote;
};

// The groups a family leaves out stay hidden while their forces are 0; a
// force that is not 0 is shown with a note, never left out unseen.
TEST_F(EndforceFormTest, GroupsAndNotesBySectionType) {
  const GroupCase cases[] = {
      {section::HEA, 100, 5, 1, 1, 1, 0, 0},
      {section::Tee, 100, 0, 1, 0, 0, 0, 0},
      {section::HSQSym, 0, 0, 0, 1, 0, 0, 0},
      {section::HSQSym, 100, 0, 1, 1, 0, 1, 0},
      {section::PlateFlatbar, 0, 5, 0, 1, 1, 0, 1},
      {section::Flatbar, 100, 0, 1, 1, 0, 0, 0},
      {section::Flatbar, 100, 5, 1, 1, 1, 0, 1},
  };
  // The recorded updates are not cleared between cases, so showEndforces has to write the hidden
  // state too, or a 1 from the case before would remain.
  for (const auto& c : cases) {
    m_->sectionType = c.type;
    m_->NEndforce = c.N;
    m_->MyEndforce = {0, 0, 0};
    m_->VzEndforce = {0, 0, 0};
    m_->VyEndforce = {0, 0, 0};
    // Mz goes into index 2 alone, so one force at one end must be enough to show fr311.
    m_->MzEndforce = {0, 0, c.Mz};
    showEndforces(*m_);
    EXPECT_EQ(visible("ine"), c.ine) << c.type;
    EXPECT_EQ(visible("Label16"), c.ine) << c.type;
    EXPECT_EQ(visible("fr310"), c.fr310) << c.type;
    EXPECT_EQ(visible("fr311"), c.fr311) << c.type;
    EXPECT_EQ(visible("lblNNote"), c.nNote) << c.type;
    EXPECT_EQ(visible("lblMzVyNote"), c.yNote) << c.type;
    // A hidden note must also have its text emptied.
    EXPECT_EQ(text("lblNNote"), c.nNote ? kEndforceNotUsed : "") << c.type;
  }
}

TEST_F(EndforceFormTest, ANewAxialForceOfAnHsqSectionIsNamedBesideItsField) {
  m_->sectionType = section::HSQSym;
  m_->NEndforce = 50;
  showEndforces(*m_);
  leave("ine", "0");
  EXPECT_EQ(visible("lblNNote"), 1) << "cleared, the note stays until the window is shown again";
  showEndforces(*m_);
  EXPECT_EQ(visible("lblNNote"), 0);
  // Here the note must appear from leaving the field alone, without another showEndforces.
  leave("ine", "20");
  EXPECT_EQ(visible("lblNNote"), 1);
  EXPECT_EQ(text("lblNNote"), kEndforceNotUsed);
}

TEST_F(EndforceFormTest, ActivationSwitchesToEndForcesAndShowsThem) {
  m_->loadMode = kLoadModeMemberLoads;
  m_->NEndforce = 100;
  // A tie that a float holds exactly, so the result depends on the rounding rule alone; half to
  // even would give -12.2.
  m_->MyEndforce[2] = -12.25f;
  activateEndforce(*m_);
  EXPECT_EQ(m_->loadMode, kLoadModeEndForces);
  EXPECT_EQ(m_->calcError, 0);
  EXPECT_EQ(text("ine"), "100.0");
  EXPECT_EQ(text("imy2"), "-12.3");  // -12.25 rounds away from zero
  EXPECT_EQ(ui_.last(W, "ivy1", Prop::BackColor)->number, kFieldNormalColor);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
