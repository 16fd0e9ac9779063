#include "run/section_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "model/model.h"
#include "sections/shared/section_windows.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The families of the program and their windows: p followed by the code with
// at least two digits.
TEST(SectionDispatchTest, EveryFamilyHasItsOwnWindow) {
  const std::set<int> families = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                  15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 31,
                                  41, 51, 52, 53, 54, 56, 101, 102, 103};
  std::set<std::string> windows;
  for (int code : families) {
    const SectionWindowRow* row = findSectionWindow(static_cast<int16_t>(code));
    ASSERT_NE(row, nullptr) << code;
    std::string expected = (code < 10 ? "p0" : "p") + std::to_string(code);
    EXPECT_EQ(row->window, expected);
    windows.insert(row->window);
    // A run shows the dimensions before its member analysis, so that one
    // failing later still shows the input on screen; the general profile's
    // are its typed properties.
    EXPECT_NE(row->showDimensions, nullptr) << code;
  }
  EXPECT_EQ(windows.size(), families.size());
  EXPECT_EQ(sectionWindows().size(), families.size());
}

TEST(SectionDispatchTest, CodesWithoutAWindowShowAndWriteNothing) {
  test::RecordingUi ui;
  auto m = std::make_unique<Model>();
  m->ui = &ui;
  for (int16_t code : {0, 12, 55, 104, -1, 200}) {
    EXPECT_EQ(findSectionWindow(code), nullptr) << code;
    m->sectionType = code;
    showProfileForm(*m);
    showProfileData(*m);
  }
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(ui.updates().empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST(SectionDispatchTest, ShowProfileFormShowsTheWindowOfTheCurrentFamily) {
  test::RecordingUi ui;
  auto m = std::make_unique<Model>();
  m->ui = &ui;
  m->sectionType = section::IPE;
  showProfileForm(*m);
  m->sectionType = section::HEM;
  showProfileForm(*m);
  m->sectionType = section::PFC;
  showProfileForm(*m);
  EXPECT_EQ(ui.shown, (std::vector<std::string>{"p04", "p03", "p103"}));
}

// A window belongs to the member's family: after the member became an HEA,
// the loaded windows of the HSQ and of the plates close (whose activation
// or OK would make their family the member's again), and so do the
// lateral-torsional buckling and end-support windows where the family has
// no such input. Windows not loaded are not touched.
TEST(SectionDispatchTest, TheWindowsOfAnotherFamilyClose) {
  test::RecordingUi ui;
  auto m = std::make_unique<Model>();
  m->ui = &ui;
  ui.loadedWindows = {"p01", "p24", "p51", "p53", "vipping", "endstiff", "Loading"};
  m->sectionType = section::HEA;
  closeWindowsOfOtherFamilies(*m);
  EXPECT_EQ(ui.closed, (std::vector<std::string>{"p24", "p51", "p53"}))
      << "the HEA takes lateral-torsional buckling and the end support";

  struct Case {
    int16_t type;
    std::vector<std::string> closed;
  };
  const Case cases[] = {
      // No lateral-torsional buckling; the end support as the HEA's.
      {section::SHS, {"p01", "p24", "p51", "p53", "vipping"}},
      // Neither.
      {section::Tube, {"p01", "p24", "p51", "p53", "vipping", "endstiff"}},
      // Both, the plate's stiffener tip in compression or not.
      {section::PlateLWeld, {"p01", "p24", "p51"}},
      // The channel: lateral-torsional buckling, no end support.
      {section::UPE, {"p01", "p24", "p51", "p53", "endstiff"}},
  };
  for (const Case& c : cases) {
    ui.closed.clear();
    m->sectionType = c.type;
    closeWindowsOfOtherFamilies(*m);
    EXPECT_EQ(ui.closed, c.closed) << c.type;
  }
}

// Display routines that record the order of their calls.
std::string trace;
void dims(Model&) { trace += "D"; }
void props(Model&) { trace += "P"; }

TEST(SectionDispatchTest, DimensionsComeBeforeProperties) {
  auto m = std::make_unique<Model>();
  trace.clear();
  showSectionWindowData(*m, SectionWindowRow{1, "p01", dims, props});
  EXPECT_EQ(trace, "DP");
  trace.clear();
  showSectionWindowData(*m, SectionWindowRow{41, "p41", nullptr, props});
  EXPECT_EQ(trace, "P");
}

// After a recalculation that failed the section record holds the section
// of the last run that finished: a window that shows its values again
// (after a size choice, an option or its activation) empties the values
// instead of showing that section's. A family of typed dimensions shows
// them again; one of catalogue sizes leaves its dimensions as the run that
// failed left them (its own size's, which it showed before its checks),
// never the record's, which may be another size's.
TEST(SectionDispatchTest, AfterAFailedRunTheValuesAreEmptiedInsteadOfShown) {
  test::RecordingUi ui;
  auto m = std::make_unique<Model>();
  m->ui = &ui;
  m->calcErrorText = " Calculation Error. Axial load too big. Increase profile or reduce axial force ";
  trace.clear();
  showSectionWindowData(*m, SectionWindowRow{1, "p01", dims, props});
  EXPECT_EQ(trace, "");
  for (const char* c : {"osta", "ostaeff", "ostiy", "ostweffz", "osectionclass", "ontd", "oncd",
                        "ovzd", "ovyd", "omyd", "omzd"})
    EXPECT_EQ(ui.text("p01", c), "") << c;
  for (const char* c : {"sth", "stb", "sttw", "sttf", "str", "ostg", "ostf"})
    EXPECT_EQ(ui.text("p01", c), "<none>") << c << " left as the run left it";

  trace.clear();
  showSectionWindowData(*m, SectionWindowRow{21, "p21", dims, props});
  EXPECT_EQ(trace, "D") << "the typed dimensions shown again";
  EXPECT_EQ(ui.text("p21", "osta"), "");
}

// What a window empties: its outputs, never a typed field or the size
// list. The tube: d and t typed; mass, surface, properties, class and
// resistances emptied, and its class 4 note, which a result shows, hidden.
TEST(SectionDispatchTest, TheBlanksLeaveTheTypedFieldsAndTheList) {
  std::set<std::string> blanked;
  bool noteHidden = false;
  for (const ControlUpdate& u : blankSectionResults(*findSectionWindowDescription("p31"))) {
    EXPECT_EQ(u.window, "p31");
    if (u.control == "LblWarning") {
      EXPECT_EQ(u.prop, Prop::Visible);
      EXPECT_EQ(u.number, 0);
      noteHidden = true;
      continue;
    }
    EXPECT_EQ(u.prop, Prop::Text);
    EXPECT_EQ(u.text, "");
    blanked.insert(u.control);
  }
  EXPECT_TRUE(noteHidden);
  EXPECT_EQ(blanked, (std::set<std::string>{"ostg", "ostf", "osta", "ostiy", "ostix", "ostwely",
                                            "ostwply", "osectionclass", "ontd", "omyd",
                                            "ovzd"}));
  for (const ControlUpdate& u : blankSectionResults(*findSectionWindowDescription("p52")))
    EXPECT_NE(u.control, "cbo") << "the stiffener list keeps its entry";

  // A catalogue size's values (h, b, tw, tf, r; of the channels r1, r2, et
  // and es; of the angles ey to v3; the mass g and the surface S of every
  // one) stay where the run that failed has shown them, and go with the
  // properties and the rest where it has not. The angle shows g and S in
  // its property frame.
  const std::set<std::string> sizeValues = {"sth",  "stb",  "sttw", "sttf", "str",  "str1",
                                            "str2", "ste",  "stes", "stey", "stez", "stu1",
                                            "stu2", "stv1", "stv3", "ostg", "ostf"};
  for (const char* window :
       {"p01", "p04", "p05", "p06", "p09", "p10", "p11", "p16", "p101", "p102", "p103"}) {
    std::set<std::string> blanked, all;
    for (const ControlUpdate& u : blankSectionResults(*findSectionWindowDescription(window), true))
      blanked.insert(u.control);
    for (const ControlUpdate& u : blankSectionResults(*findSectionWindowDescription(window)))
      all.insert(u.control);
    std::set<std::string> kept;
    std::ranges::set_difference(all, blanked, std::inserter(kept, kept.end()));
    for (const char* v : {"sth", "stb", "sttw", "ostg", "ostf"})
      EXPECT_TRUE(kept.contains(v)) << window << "." << v << " is emptied";
    for (const std::string& k : kept)
      EXPECT_TRUE(sizeValues.contains(k)) << window << "." << k << " is no value of the size";
    EXPECT_TRUE(blanked.contains("osta") && blanked.contains("omyd")) << window;
  }
  // A typed section's mass and surface are its calculation's: emptied.
  std::set<std::string> tube;
  for (const ControlUpdate& u : blankSectionResults(*findSectionWindowDescription("p31"), true))
    tube.insert(u.control);
  EXPECT_TRUE(tube.contains("ostg") && tube.contains("ostf"));
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
