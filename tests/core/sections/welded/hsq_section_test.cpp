// The HSQ sections: the properties of their three plates, the designation
// and outline, the weld allowance, and dimensions that leave no section.
#include <gtest/gtest.h>

#include <string>

#include "core/sections/welded/hsq_fixture.h"
#include "model/errors.h"
#include "run/recalculate.h"
#include "sections/shared/loader_support.h"
#include "support/fixtures.h"
#include "support/recording_ui.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

class HSQSection : public ::testing::Test {
 protected:
  void SetUp() override { m = test::startedModel(&ui); }
  test::RecordingUi ui;
  std::unique_ptr<Model> m;
};

// The new project's type 25: h 300, b1 300, b2 430, tw 6, tf1 25, tf2 15,
// c 15. Plates, heights from the underside:
//   top flange 300 x 25 at 275, centroid 287.5, area 7500
//   webs 12 x 279 (hw = 300 - 15 - 6) at 15, centroid 154.5, area 3348
//   bottom flange 430 x 15 at 0, centroid 7.5, area 6450
//   A = 17 298 mm2
//   ezel = (7500 x 287.5 + 3348 x 154.5 + 6450 x 7.5) / 17298
//        = (2 156 250 + 517 266 + 48 375) / 17298 = 2 721 891 / 17298
//        = 157.3529 mm
//   sum A z^2 = 619 921 875 + 79 917 597 + 362 812.5
//   own  = 300 x 25^3 / 12 + 12 x 279^3 / 12 + 430 x 15^3 / 12
//        = 390 625 + 21 717 639 + 120 937.5
//   Iy = 722 431 486 - 2 721 891^2 / 17298 = 722 431 486 - 428 297 527
//      = 294 133 959 mm4
//   Welyt = Iy / (300 - 157.3529) = Iy / 142.6471 = 2 061 970 mm3
//   Welyb = Iy / 157.3529 = 1 869 263 mm3 (the smaller: Wely)
//   plastic axis: 7500 + 12 (294 - e) = A / 2 = 8649 gives e = 198.25; the
//   scan stops at the next trial level, 198.3
//   Wply = 7500 x (287.5 - 198.3) + 6 x 183.3^2 + 6 x 95.7^2
//          + 6450 x (198.3 - 7.5)
//        = 669 000 + 201 593.3 + 54 950.9 + 1 230 660 = 2 156 204 mm3
//   aOverhang = 430 - 300 - 15 - 12 = 103; r = max(3, 4) = 4;
//   flatWidth2 = 103 - 4 = 99; d = 279 - 4 = 275
//   g = 7850 x 17298e-6 = 135.789 kg/m; S = 2 (430 + 300) / 1000 = 1.46
TEST_F(HSQSection, TheDefaultNonSymmetricSectionByHand) {
  m->sectionType = section::HSQNonSym;
  setSectionHSQNonSym(*m);

  EXPECT_FLOAT_EQ(m->A, 17298);
  EXPECT_NEAR(m->ezel, 157.3529, 1e-4);
  EXPECT_NEAR(m->Iy, 294133959, 100);
  EXPECT_NEAR(m->Welyt, 2061970, 1);
  EXPECT_NEAR(m->Welyb, 1869263, 1);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyb);
  EXPECT_NEAR(m->ezpl, 198.3, 0.01);
  EXPECT_NEAR(m->Wply, 2156204, 5);
  EXPECT_FLOAT_EQ(m->WplyMplus, m->Wply);
  EXPECT_FLOAT_EQ(m->WplyMminus, m->Wply);
  EXPECT_FLOAT_EQ(m->aOverhang, 103);
  EXPECT_FLOAT_EQ(m->c, 15);
  EXPECT_FLOAT_EQ(m->r, 4);
  EXPECT_FLOAT_EQ(m->hw, 279);
  EXPECT_FLOAT_EQ(m->d, 275);
  EXPECT_DOUBLE_EQ(m->flatWidth1, 300);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 99);
  EXPECT_FLOAT_EQ(m->innerWidth, 300);
  EXPECT_NEAR(m->g, 135.789, 1e-3);
  EXPECT_FLOAT_EQ(m->S, 1.46f);
  EXPECT_FLOAT_EQ(m->tmax, 25);
  EXPECT_EQ(ui.text("membrix", "obeam"), "HSQ 285x300/430x6x25/15  (Non symm fl)");
}

// The new project's type 24: as type 25 with b2 540, the overhang beside
// each web (540 - 300 - 12) / 2 = 114.
//   A = 7500 + 3348 + 8100 = 18 948 mm2
//   ezel = (2 156 250 + 517 266 + 60 750) / 18948 = 2 734 266 / 18948
//        = 144.3037 mm
//   Iy = 619 921 875 + 79 917 597 + 455 625 (A z^2)
//        + 390 625 + 21 717 639 + 151 875 (own) - 2 734 266^2 / 18948
//      = 722 555 236 - 394 564 627 = 327 990 609 mm4
//   Welyt = Iy / 155.6963 = 2 106 605; Welyb = Iy / 144.3037 = 2 272 919
//   plastic axis: 7500 + 12 (294 - e) = 9474 gives e = 129.5; the trial
//   levels of 0.1 mm in single precision have drifted just below 129.5
//   there, so the scan stops at the next, 129.6
//   Wply = 7500 x 157.9 + 6 x 114.6^2 + 6 x 164.4^2 + 8100 x 122.1
//        = 1 184 250 + 78 799.0 + 162 164.2 + 989 010 = 2 414 223 mm3
//   flatWidth2 = 114 - 4 = 110
//   g = 7850 x 18948e-6 = 148.742 kg/m; S = 2 (540 + 300) / 1000 = 1.68
TEST_F(HSQSection, TheDefaultSymmetricSectionByHand) {
  m->sectionType = section::HSQSym;
  m->aOverhang = 77;  // left by a section before: type 24 does not set it
  setSectionHSQSym(*m);

  EXPECT_FLOAT_EQ(m->A, 18948);
  EXPECT_NEAR(m->ezel, 144.3037, 1e-4);
  EXPECT_NEAR(m->Iy, 327990609, 100);
  EXPECT_NEAR(m->Welyt, 2106605, 1);
  EXPECT_NEAR(m->Welyb, 2272919, 1);
  EXPECT_FLOAT_EQ(m->Wely, m->Welyt);
  EXPECT_NEAR(m->ezpl, 129.6, 0.01);
  EXPECT_NEAR(m->Wply, 2414223, 5);
  EXPECT_FLOAT_EQ(m->hw, 279);
  EXPECT_FLOAT_EQ(m->d, 275);
  EXPECT_DOUBLE_EQ(m->flatWidth2, 110);
  EXPECT_FLOAT_EQ(m->c, 0);
  EXPECT_FLOAT_EQ(m->aOverhang, 77);
  EXPECT_NEAR(m->g, 148.742, 1e-3);
  EXPECT_FLOAT_EQ(m->S, 1.68f);
  EXPECT_EQ(ui.text("membrix", "obeam"), "HSQ 285x300/540x6x25/15  (Symm fl)");
}

// Four rectangles, x from the left edge of the bottom flange and y down
// from the top face, with the overhang a beside the left web: top flange
// (a + tw, 0)-(a + tw + b1, tf1), left web (a, tw)-(a + tw, h - tf2),
// right web (a + tw + b1, tw)-(a + 2 tw + b1, h - tf2), bottom flange
// (0, h - tf2)-(b2, h). The axes cross at the elastic centroid,
// h - ezel below the top face.
TEST_F(HSQSection, OutlineOfFourRectangles) {
  struct Case {
    int16_t type;
    float a, offsetX, b2;
  };
  // Type 25: a = c = 15, offset c + tw + b1 / 2 = 171; type 24: a = 114,
  // offset b2 / 2 = 270.
  for (const Case& c : {Case{section::HSQNonSym, 15, 171, 430}, Case{section::HSQSym, 114, 270, 540}}) {
    m->sectionType = c.type;
    if (c.type == section::HSQSym) setSectionHSQSym(*m);
    else setSectionHSQNonSym(*m);
    const float a = c.a;
    const float expected[9][2] = {{0, 0},         {a + 6, 0},        {a + 306, 25},
                                  {a, 6},         {a + 6, 285},      {a + 306, 6},
                                  {a + 312, 285}, {0, 285},          {c.b2, 300}};
    for (int i = 1; i <= 8; ++i) {
      EXPECT_FLOAT_EQ(m->outlinePoint[i][0], expected[i][0]) << "type " << c.type << " point " << i;
      EXPECT_FLOAT_EQ(m->outlinePoint[i][1], expected[i][1]) << "type " << c.type << " point " << i;
    }
    EXPECT_EQ(m->outlineRectCount, 4);
    EXPECT_FLOAT_EQ(m->outlineWidth, c.b2);
    EXPECT_DOUBLE_EQ(m->outlineHeight, 300);
    EXPECT_DOUBLE_EQ(m->outlineOffsetX, c.offsetX);
    EXPECT_NEAR(m->outlineOffsetY, 300 - m->ezel, 1e-4);
  }
}

// The weld allowance is half the web, at least 4 mm: tw 10 gives 5, tw 8
// exactly 4. The offset c moves the webs but changes no property about y,
// and does not appear in the designation.
TEST_F(HSQSection, WeldAllowanceAndOffset) {
  test::setHSQNonSym(*m, 300, 300, 430, 10, 25, 15, 15);
  setSectionHSQNonSym(*m);
  EXPECT_FLOAT_EQ(m->r, 5);
  EXPECT_FLOAT_EQ(m->d, 270);  // hw = 300 - 15 - 10 = 275, d = 275 - 5
  EXPECT_FLOAT_EQ(m->tmax, 25);
  test::setHSQNonSym(*m, 300, 300, 430, 8, 25, 15, 15);
  setSectionHSQNonSym(*m);
  EXPECT_FLOAT_EQ(m->r, 4);

  test::setHSQNonSym(*m, 300, 300, 430, 6, 25, 15, 15);
  setSectionHSQNonSym(*m);
  const float A = m->A, ezel = m->ezel, Iy = m->Iy, Wply = m->Wply;
  test::setHSQNonSym(*m, 300, 300, 430, 6, 25, 15, 60);
  setSectionHSQNonSym(*m);
  EXPECT_FLOAT_EQ(m->A, A);
  EXPECT_FLOAT_EQ(m->ezel, ezel);
  EXPECT_FLOAT_EQ(m->Iy, Iy);
  EXPECT_FLOAT_EQ(m->Wply, Wply);
  EXPECT_FLOAT_EQ(m->aOverhang, 58);      // 430 - 300 - 60 - 12
  EXPECT_DOUBLE_EQ(m->flatWidth2, 54);
  EXPECT_DOUBLE_EQ(m->outlineOffsetX, 216);  // 60 + 6 + 150
  EXPECT_EQ(ui.text("membrix", "obeam"), "HSQ 285x300/430x6x25/15  (Non symm fl)");
}

// Dimensions that leave a negative overhang, no web or a top flange down
// on the bottom flange stop the calculation with a message that names the
// fault, and the record keeps the previous section.
TEST_F(HSQSection, DimensionsWithoutASectionAreRefused) {
  test::setHSQNonSym(*m, 300, 300, 430, 6, 25, 15, 15);
  setSectionHSQNonSym(*m);
  struct Case {
    int16_t type;
    float h, b1, b2, tw, tf1, tf2, c;
    const char* fault;
  };
  const char* overhang = "the bottom flange must reach the outer faces of both webs";
  for (const Case& c : {
           Case{section::HSQNonSym, 300, 300, 430, 6, 25, 15, 120, overhang},  // right -1
           Case{section::HSQNonSym, 300, 300, 430, 6, 25, 15, -1, overhang},
           Case{section::HSQSym, 300, 300, 311, 6, 25, 15, 0, overhang},  // a = -0.5
           Case{section::HSQNonSym, 300, 300, 1000, 285, 25, 15, 15, kNoFlatWeb},
           // d = hw - r = (300 - 15 - 80) - 40 = 165 - 40 > 0, but with tw
           // 190 (r = 95): hw = 95, d = 0.
           Case{section::HSQNonSym, 300, 300, 1000, 190, 25, 15, 15, kNoFlatWeb},
           Case{section::HSQNonSym, 40, 300, 430, 6, 25, 15, 15, "leaves no room"},
           Case{section::HSQSym, 300, 300, 540, 6, 25, 0, 0, "must be positive"}}) {
    if (c.type == section::HSQSym) {
      test::setHSQSym(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2);
    } else {
      test::setHSQNonSym(*m, c.h, c.b1, c.b2, c.tw, c.tf1, c.tf2, c.c);
    }
    try {
      if (c.type == section::HSQSym) setSectionHSQSym(*m);
      else setSectionHSQNonSym(*m);
      ADD_FAILURE() << "accepted h " << c.h << ", b2 " << c.b2 << ", c " << c.c;
    } catch (const CalcFailure& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
    EXPECT_FLOAT_EQ(m->A, 17298);
  }

  // A web flush with the edge of the bottom flange (c = 0) is a section.
  test::setHSQNonSym(*m, 300, 300, 430, 6, 25, 15, 0);
  EXPECT_NO_THROW(setSectionHSQNonSym(*m));
}

// A project that holds such dimensions: the recalculation shows the
// loader's message in the main window instead of results.
TEST_F(HSQSection, TheRecalculationShowsTheMessage) {
  test::setHSQNonSym(*m, 300, 300, 1000, 285, 25, 15, 15);
  recalculate(*m);
  EXPECT_EQ(m->calcErrorText,
            " Calculation Error in the section calculation: HSQ section: "
            "the web has no height left between the flanges and welds ");
  EXPECT_EQ(ui.text("membrix", "txtError"), m->calcErrorText);
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
