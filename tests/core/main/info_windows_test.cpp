/*
 * Checks what the information windows show and how they respond to clicks, with a recording
 * interface in place of a desktop. The fixture attaches that interface to a fresh Model; a test
 * sets the model fields it depends on, calls one function, then reads the returned layout or
 * updates, or what the interface recorded. Picture tests must register a drawing surface for each
 * pane before the call, since the drawing is read back from there. The rules for captions and
 * clicks are plain functions, tested without the fixture.
 */
#include "main/info_windows.h"

#include <gtest/gtest.h>

#include "graphics/canvas.h"
#include "model/model.h"
#include "support/recording_surface.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class InfoWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { m_->ui = &ui_; }
  test::RecordingUi ui_;
  // Declared after ui_, so it is destroyed first and its pointer to ui_ stays valid for as long as
  // the model lives.
  std::unique_ptr<Model> m_ = std::make_unique<Model>();
};

TEST(InfoPsi, CaptionAndPictureByTheNationalAnnex) {
  // The last two rows lie just outside the range 0 to 8, one on each side. They get a general
  // caption and an empty picture name, not the Eurocode fallback of 7 and 8.
  const std::pair<int, PsiChoice> rows[] = {
      {0, {"Psi-factors - Eurocode", "PicturesHelp.EurocodePsi"}},
      {1, {"Psi-factors - Norway", "PicturesHelp.NorwayPsi"}},
      {2, {"Psi-factors - Sweden", "PicturesHelp.SwedenPsi"}},
      {3, {"Psi-factors - Denmark", "PicturesHelp.DenmarkPsi"}},
      {4, {"Psi-factors - UK", "PicturesHelp.UKPsi"}},
      {5, {"Psi-factors - Finland", "PicturesHelp.FinlandPsi"}},
      {6, {"Psi-factors - German", "PicturesHelp.GermanPsi"}},
      // NORSOK and user-defined factors show the recommended values.
      {7, {"Psi-factors - Eurocode", "PicturesHelp.EurocodePsi"}},
      {8, {"Psi-factors - Eurocode", "PicturesHelp.EurocodePsi"}},
      {9, {"Psi Factors", ""}},
      {-1, {"Psi Factors", ""}}};
  for (const auto& [annex, expected] : rows) {
    const PsiChoice c = psiChoice(annex);
    EXPECT_EQ(c.caption, expected.caption) << annex;
    EXPECT_EQ(c.picture, expected.picture) << annex;
  }
}

// Each window around its pictures by the factors of its design.
TEST_F(InfoWindowsTest, WindowsTakeTheirSizeFromTheirPictures) {
  m_->nationalAnnex = 4;
  const auto psi = infoWindowLayout(*m_, "InfoPsi");
  // A layout can be absent, as for the about window at the end, so the test stops here before psi
  // is dereferenced.
  ASSERT_TRUE(psi);
  EXPECT_EQ(psi->caption, "Psi-factors - UK");
  ASSERT_EQ(psi->panes.size(), 1u);
  EXPECT_EQ(psi->panes[0].control, "pic1");
  // The pane is measured first and the window derived from it: a pane 400 wide would give a window
  // 420 wide.
  EXPECT_DOUBLE_EQ(psi->width, 1.05 * psi->panes[0].width);
  EXPECT_DOUBLE_EQ(psi->height, 1.12 * psi->panes[0].height);

  const auto uls = infoWindowLayout(*m_, "InfoULS");
  EXPECT_EQ(uls->caption, "Partial Factors ref DNV-OS-C101");
  EXPECT_DOUBLE_EQ(uls->width, 1.03 * uls->panes[0].width);
  EXPECT_DOUBLE_EQ(uls->height, 1.2 * uls->panes[0].height);

  const auto ends = infoWindowLayout(*m_, "infoendsupport");
  EXPECT_EQ(ends->caption, "End Support");
  EXPECT_DOUBLE_EQ(ends->height, 1.18 * ends->panes[0].height);

  const auto vipping = infoWindowLayout(*m_, "InfoVipping");
  EXPECT_EQ(vipping->caption, "Lateral Torsional buckling");
  ASSERT_EQ(vipping->panes.size(), 2u);
  const PanePlace& moments = vipping->panes[0];
  const PanePlace& loads = vipping->panes[1];
  EXPECT_EQ(moments.control, "Picture1");
  EXPECT_EQ(loads.control, "piccfactor");
  // The width factor applies to the sum of both panes. Panes of 400 and 500 would give 1035,
  // leaving 135 for the margins and the gap. The height follows the loads pane alone.
  EXPECT_DOUBLE_EQ(vipping->width, 1.15 * (moments.width + loads.width));
  EXPECT_DOUBLE_EQ(vipping->height, 1.25 * loads.height);
  // These bounds leave the exact positions free: the panes must not overlap, and the right-hand
  // one must end inside the window.
  EXPECT_GE(loads.x, moments.x + moments.width) << "side by side";
  EXPECT_LE(loads.x + loads.width, vipping->width);
  EXPECT_LE(loads.y + loads.height, vipping->height);
  ASSERT_EQ(vipping->labels.size(), 2u);
  EXPECT_EQ(vipping->labels[0].text, "End Moment");
  EXPECT_EQ(vipping->labels[1].text, "Lateral Load");

  EXPECT_FALSE(infoWindowLayout(*m_, "about"));
}

TEST_F(InfoWindowsTest, APsiWindowWithoutAPictureKeepsItsPaneSize) {
  // 12 is outside the known annexes, so there is no picture to measure. The pane still needs a
  // width of its own, because the window's width is a multiple of it.
  m_->nationalAnnex = 12;
  const auto psi = infoWindowLayout(*m_, "InfoPsi");
  EXPECT_EQ(psi->caption, "Psi Factors");
  EXPECT_EQ(psi->panes[0].picture, "");
  EXPECT_GT(psi->panes[0].width, 0);
}

TEST(InfoMembrix, ThePictureFollowsTheWindow) {
  // 0.96 of the width and 0.92 of the height.
  const PanePlace p = infoMembrixImage(1000, 500);
  EXPECT_EQ(p.control, "Image1");
  EXPECT_DOUBLE_EQ(p.width, 960);
  EXPECT_DOUBLE_EQ(p.height, 460);
  // Across, the 40 left over is split evenly, 20 on each side. Down, 10 of the 40 left over lies
  // above the picture and 30 below.
  EXPECT_DOUBLE_EQ(p.x, 20);
  EXPECT_DOUBLE_EQ(p.y, 10);
  const PanePlace larger = infoMembrixImage(1500, 750);
  EXPECT_DOUBLE_EQ(larger.width / p.width, 1.5);
}

TEST_F(InfoWindowsTest, ThePicturesGoIntoTheirPanes) {
  test::RecordingSurface moments(400, 400), loads(500, 500), image(700, 500);
  // The key is the window's name, a dot and the control's name. The map holds plain pointers to
  // the local surfaces.
  ui_.surfaces["InfoVipping.Picture1"] = &moments;
  ui_.surfaces["InfoVipping.piccfactor"] = &loads;
  ui_.surfaces["InfoMEMBRIX.Image1"] = &image;
  showInfoPictures(*m_, "InfoVipping");
  EXPECT_EQ(moments.canvas().Picture(), "InfoVipping.Picture1");
  EXPECT_EQ(loads.canvas().Picture(), "InfoVipping.piccfactor");
  // The picture's name alone would not prove that anything was drawn, so the recorded calls are
  // checked as well.
  EXPECT_FALSE(loads.calls.empty());
  showInfoPictures(*m_, "InfoMEMBRIX");
  EXPECT_EQ(image.canvas().Picture(), "") << "stretched, not a fixed-size picture";
  // The stretched image leaves no picture name, so a large number of drawing calls is the evidence
  // that it was painted.
  EXPECT_GT(image.calls.size(), 100u);
}

TEST(InfoClicks, WhichClicksCloseWhichWindow) {
  struct Row {
    const char* window;
    const char* control;
    bool closes;
  };
  // Window and control decide together: pic1 closes InfoPsi and InfoULS but not infoendsupport,
  // and InfoVipping closes on an empty control name but not on its two pictures.
  for (const Row& r : {Row{"InfoPsi", "", true}, Row{"InfoPsi", "pic1", true},
                       Row{"InfoULS", "InfoULS", true}, Row{"InfoULS", "pic1", true},
                       Row{"InfoVipping", "", true}, Row{"InfoVipping", "Picture1", false},
                       Row{"InfoVipping", "piccfactor", false}, Row{"InfoMEMBRIX", "", false},
                       Row{"InfoMEMBRIX", "Image1", false}, Row{"infoendsupport", "", false},
                       Row{"infoendsupport", "pic1", false}})
    EXPECT_EQ(infoClickCloses(r.window, r.control), r.closes) << r.window << " " << r.control;
}

TEST_F(InfoWindowsTest, TheAboutWindowNamesTheProgramAndNoMaker) {
  m_->accentColor = static_cast<int32_t>(rgb(0, 85, 152));
  const ControlUpdates u = aboutUpdates(*m_);
  auto text = [&u](const std::string& control) {
    for (const auto& x : u)
      if (x.control == control && x.prop == Prop::Text) return x.text;
    // A marker instead of an empty string, so a label that was never written differs from one
    // written as blank.
    return std::string("<none>");
  };
  EXPECT_EQ(text("about"), "About Membrix EC3");
  EXPECT_EQ(text("ab1"), "Membrix EC3");
  EXPECT_EQ(text("ab2"), "Member Design Program incl updates til Jan 2021");
  EXPECT_EQ(text("ab3"), "Version 1.3.1 ");
  for (const char* accent : {"ab1", "ab5", "ab6"}) {
    bool coloured = false;
    // One matching update is enough, wherever it stands in the list.
    for (const auto& x : u)
      coloured |= x.control == accent && x.prop == Prop::ForeColor && x.number == rgb(0, 85, 152);
    EXPECT_TRUE(coloured) << accent;
  }
  for (const auto& x : u)
    for (const char* maker : {"http", "www", "@", ".com", "mailto"})
      EXPECT_EQ(x.text.find(maker), std::string::npos) << x.control << ": " << x.text;
}

TEST(AboutClicks, TheNameSubtitleVersionAndSmallPictureClose) {
  for (const char* c : {"ab1", "ab2", "ab3", "Picture5"}) EXPECT_TRUE(aboutClickCloses(c)) << c;
  for (const char* c : {"ab4", "Picture1", "ab5", "ab6"}) EXPECT_FALSE(aboutClickCloses(c)) << c;
}

TEST_F(InfoWindowsTest, ALinkTheDesktopCannotOpenSaysSo) {
  // With the build's help folder the document is found, so the message comes from the failed
  // opening and not from a missing file.
  m_->helpFolder = MEMBRIX_TEST_HELP_DIR;
  ui_.openSucceeds = false;
  openAboutLink(*m_, "ab5");
  // The attempt is recorded even though opening it fails.
  ASSERT_EQ(ui_.opened.size(), 1u);
  EXPECT_EQ(ui_.opened[0], m_->helpFolder + "Membrix EC3 Help.html");
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, " There was an error when trying to open a default browser ");
  EXPECT_EQ(ui_.messages[0].icon, MessageIcon::Exclamation);
  // Messages are cleared but opened is not, so the count of 1 below shows that ab4 added no
  // attempt.
  ui_.messages.clear();
  openAboutLink(*m_, "ab4");
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(ui_.opened.size(), 1u) << "ab4 is no link";
}

TEST_F(InfoWindowsTest, TheAboutPicturesGoIntoTheirPanes) {
  test::RecordingSurface emblem(120, 120), beam(64, 40);
  ui_.surfaces["about.Picture1"] = &emblem;
  ui_.surfaces["about.Picture5"] = &beam;
  showAboutPictures(*m_);
  EXPECT_EQ(emblem.canvas().Picture(), "about.Picture1");
  EXPECT_EQ(beam.canvas().Picture(), "about.Picture5");
  EXPECT_FALSE(emblem.calls.empty());
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
