// The shared class limits of EN 1993-1-1 Table 5.2 that several families
// call: the plain limits, the tubes and angles (sheet 3), the limits by
// the compressed share alpha, the compressed share of a flat part, the web
// in bending (sheet 1) and the outstand under a stress gradient (sheet 2,
// k_sigma of EN 1993-1-5 Table 4.2). epsilon = 1 (fy = 235) unless a case
// says otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/shared/class_limits.h"
#include "sections/shared/plate_buckling.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// The plain limits of Table 5.2 under each family's reading. With epsilon
// = 1 the limits are the numbers themselves: 33, 38, 42 (internal part in
// compression), 72, 83, 124 (in bending), 9, 10, 14 (outstand). A ratio
// strictly between two limits takes the same class under every reading; a
// ratio exactly at a limit takes the better class up to the limit
// (kUpToLimit, as the table writes "c/t <= limit") and the worse one below
// it (kBelowLimit); kBelowClass12Limits reads classes 1 and 2 below and
// class 3 up to its limit.
TEST(PlainPartClass, EachReadingAtAndBetweenTheLimits) {
  struct Case {
    const PartLimits* limits;
    float ratio;
    int upTo, below, below12;
  };
  const Case cases[] = {
      {&kInternalCompression, 30.0f, 1, 1, 1},  {&kInternalCompression, 33.0f, 1, 2, 2},
      {&kInternalCompression, 38.0f, 2, 3, 3},  {&kInternalCompression, 40.0f, 3, 3, 3},
      {&kInternalCompression, 42.0f, 3, 4, 3},  {&kInternalCompression, 42.5f, 4, 4, 4},
      {&kInternalBending, 72.0f, 1, 2, 2},      {&kInternalBending, 100.0f, 3, 3, 3},
      {&kInternalBending, 124.0f, 3, 4, 3},     {&kOutstandCompression, 9.0f, 1, 2, 2},
      {&kOutstandCompression, 9.5f, 2, 2, 2},   {&kOutstandCompression, 14.0f, 3, 4, 3},
      {&kOutstandCompression, 14.5f, 4, 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plainPartClass(c.ratio, 1.0, *c.limits, kUpToLimit), c.upTo) << c.ratio;
    EXPECT_EQ(plainPartClass(c.ratio, 1.0, *c.limits, kBelowLimit), c.below) << c.ratio;
    EXPECT_EQ(plainPartClass(c.ratio, 1.0, *c.limits, kBelowClass12Limits), c.below12)
        << c.ratio;
  }
  // S355: epsilon = sqrt(235 / 355) = 0.8136; 33 epsilon = 26.85 as a
  // 32-bit value, the limit a ratio is compared with.
  const double eps = std::sqrt(235.0 / 355.0);
  const float at33 = static_cast<float>(33 * eps);
  EXPECT_NEAR(at33, 26.85, 0.01);
  EXPECT_EQ(plainPartClass(at33, eps, kInternalCompression, kUpToLimit), 1);
  EXPECT_EQ(plainPartClass(at33, eps, kInternalCompression, kBelowLimit), 2);
}

// The sheet 3 limits. A tube, d/t up to 50, 70 and 90 epsilon squared: in
// S355 epsilon^2 = 235 / 355 = 0.661972, the limits 33.0986, 46.3380 and
// 59.5775, each inclusive. An angle in compression is class 3 where h/t
// <= 15 epsilon and (b + h) / (2 t) <= 11.5 epsilon, else class 4.
TEST(PlainPartClass, TubesAndAnglesOfSheetThree) {
  const double eps = std::sqrt(235.0 / 355.0);
  struct Case {
    float ratio;
    int16_t cls;
  };
  for (const Case& c : {Case{33.0f, 1}, Case{float(50 * (eps * eps)), 1}, Case{33.2f, 2},
                        Case{float(70 * (eps * eps)), 2}, Case{46.4f, 3},
                        Case{float(90 * (eps * eps)), 3}, Case{59.6f, 4}})
    EXPECT_EQ(tubeClass(c.ratio, eps), c.cls) << c.ratio;
  EXPECT_EQ(angleCompressionClass(15.0f, 11.5f, 1.0), 3);
  EXPECT_EQ(angleCompressionClass(15.01f, 11.0f, 1.0), 4);
  EXPECT_EQ(angleCompressionClass(14.0f, 11.51f, 1.0), 4);
  // S355: 15 epsilon = 12.2042, 11.5 epsilon = 9.3566.
  EXPECT_EQ(angleCompressionClass(12.2f, 9.35f, eps), 3);
  EXPECT_EQ(angleCompressionClass(12.21f, 9.35f, eps), 4);
}

// The class 1 and 2 limits of an internal part by its compressed share
// alpha (sheet 1): 396 / (13 alpha - 1) and 456 / (13 alpha - 1) where
// alpha > 0.5, 36 / alpha and 41.5 / alpha where alpha <= 0.5 (epsilon =
// 1):
//   alpha = 1:    396 / 12 = 33, 456 / 12 = 38 (uniform compression)
//   alpha = 0.8:  396 / 9.4 = 42.1277, 456 / 9.4 = 48.5106
//   alpha = 0.5:  36 / 0.5 = 72, 41.5 / 0.5 = 83 (pure bending)
//   alpha = 0.25: 36 / 0.25 = 144, 41.5 / 0.25 = 166
// Just above 0.5 the class 2 limit is 456 / 5.5 = 82.909: the table's own
// step at alpha = 0.5 (the class 1 limit, 396 / 5.5 = 72, has none).
TEST(InternalShareLimit, BothFormsAndWhereTheyMeet) {
  struct Case {
    double alpha, class1, class2;
  };
  for (const Case& c : {Case{1, 33, 38}, Case{0.8, 42.127660, 48.510638}, Case{0.5, 72, 83},
                        Case{0.25, 144, 166}, Case{0.5 + 1e-12, 72, 82.909091}}) {
    EXPECT_NEAR(internalShareLimit(kInternalShareClass1, 1.0, c.alpha), c.class1, 1e-6)
        << c.alpha;
    EXPECT_NEAR(internalShareLimit(kInternalShareClass2, 1.0, c.alpha), c.class2, 1e-6)
        << c.alpha;
  }
  // A part half compressed between 82.909 and 83 epsilon is class 2, as
  // under bending alone; above 83 class 3 (psi = -1: up to 62 x 2 = 124).
  EXPECT_EQ(internalPartClass(82.95f, 1.0, 0.5, -1, true), 2);
  EXPECT_EQ(internalPartClass(83.0f, 1.0, 0.5, -1, true), 2);
  EXPECT_EQ(internalPartClass(83.1f, 1.0, 0.5, -1, true), 3);
  EXPECT_EQ(webInBendingClass(82.95f, 1.0, 0.5, -1, 1), 2);
}

// A flat part between the heights 10 and 110 (c = 100).
TEST(CompressedShare, OfAFlatPartOnEitherSideOfTheAxis) {
  struct Case {
    double compressedEnd, otherEnd, zp, alpha;
  };
  for (const Case& c : {Case{110, 10, 60, 0.5},   // top compressed, (110 - 60) / 100
                        Case{10, 110, 60, 0.5},   // bottom compressed, (60 - 10) / 100
                        Case{110, 10, 30, 0.8},   // (110 - 30) / 100
                        Case{10, 110, 30, 0.2},   // (30 - 10) / 100
                        Case{110, 10, 120, 0},    // the axis beyond the compressed end
                        Case{110, 10, 0, 1},      // the axis beyond the other end
                        Case{10, 110, 115, 1}})
    EXPECT_DOUBLE_EQ(compressedShare(c.compressedEnd, c.otherEnd, c.zp), c.alpha)
        << c.compressedEnd << " " << c.zp;
}

// The class 3 limit of a web in bending is that of every internal part,
// 42 epsilon / (0.67 + 0.33 psi):
//   psi = -0.9: 42 / 0.373 = 112.60 (126 / (2 + psi) gave 114.55)
//   psi = 1:    42 / 1.00 = 42
//   psi = -1:   62 x 2 x 1 = 124
//   psi = -2:   62 x 3 x sqrt 2 = 263.04
// alpha = 0.5 fails the class 2 limit 41.5 / 0.5 = 83 in every case.
TEST(WebInBendingClass, ClassThreeLimitOfAnInternalPart) {
  struct Case {
    float ratio;
    double alpha, sc, st;
    int16_t cls;
  };
  for (const Case& c : {Case{112.5f, 0.5, -1, 0.9, 3}, Case{113.5f, 0.5, -1, 0.9, 4},
                        Case{41.9f, 1, -1, -1, 3},     Case{42.1f, 1, -1, -1, 4},
                        Case{123.9f, 0.5, -1, 1, 3},   Case{124.1f, 0.5, -1, 1, 4},
                        Case{263.0f, 0.3, -1, 2, 3},   Case{263.1f, 0.3, -1, 2, 4}})
    EXPECT_EQ(webInBendingClass(c.ratio, 1.0, c.alpha, c.sc, c.st), c.cls)
        << c.ratio << " psi " << c.st / c.sc;
  // The classes 1 and 2 by alpha: 396 / (13 x 0.8 - 1) = 42.13 and 456 /
  // 9.4 = 48.51; 36 / 0.25 = 144.
  EXPECT_EQ(webInBendingClass(42.1f, 1.0, 0.8, -1, 0.5), 1);
  EXPECT_EQ(webInBendingClass(48.5f, 1.0, 0.8, -1, 0.5), 2);
  EXPECT_EQ(webInBendingClass(144.0f, 1.0, 0.25, -1, 3), 1);
}

// No compressed share: class 1 however slender; a compressed share that
// fails the class 2 limit with no compression at the compressed end in the
// elastic distribution: class 3, not 1.
TEST(WebInBendingClass, WithoutCompression) {
  EXPECT_EQ(webInBendingClass(500.0f, 1.0, 0, -1, 1), 1);
  EXPECT_EQ(webInBendingClass(500.0f, 1.0, 0.3, 0.5, 1), 3);
  EXPECT_EQ(webInBendingClass(100.0f, 1.0, 0.3, 0.5, 1), 1);  // 36 / 0.3 = 120
}

// k_sigma of an outstand whose supported edge is the more compressed (EN
// 1993-1-5 Table 4.2), psi = sigma_tip / sigma_root:
//   psi = 1: 0.578 / 1.34 = 0.43134; 0.5: 0.578 / 0.84 = 0.68810; 0: 1.70
//   psi = -0.5: 1.7 + 2.5 + 4.275 = 8.475; -1: 23.8; beyond -1: 23.8
// and of one whose tip is the more compressed, psi = sigma_root /
// sigma_tip: 0.57 - 0.21 psi + 0.07 psi^2: 0.43 at 1, 0.85 at -1, 1.83 at
// -3 and below (the table stops at -3).
TEST(OutstandBucklingFactor, OfEitherEdge) {
  EXPECT_NEAR(outstandRootBucklingFactor(1), 0.431343, 1e-6);
  EXPECT_NEAR(outstandRootBucklingFactor(0.5), 0.688095, 1e-6);
  EXPECT_NEAR(outstandRootBucklingFactor(0), 1.7, 1e-3);
  EXPECT_NEAR(outstandRootBucklingFactor(-0.5), 8.475, 1e-9);
  EXPECT_NEAR(outstandRootBucklingFactor(-1), 23.8, 1e-9);
  EXPECT_NEAR(outstandRootBucklingFactor(-2), 23.8, 1e-9);
  EXPECT_NEAR(outstandTipBucklingFactor(1), 0.43, 1e-9);
  EXPECT_NEAR(outstandTipBucklingFactor(-1), 0.85, 1e-9);
  EXPECT_NEAR(outstandTipBucklingFactor(-3), 1.83, 1e-9);
  EXPECT_NEAR(outstandTipBucklingFactor(-5), 1.83, 1e-9);
}

// An outstand with half its width compressed (alpha = 0.5):
//   tip in compression (sigma_tip = -1, sigma_root = +1, psi = -1):
//     class 1 up to 9 / 0.5 = 18, class 2 up to 20, class 3 up to 21
//     sqrt(0.85) = 19.361 (below the class 2 limit: Table 5.2 as it
//     stands)
//   tip in tension (sigma_tip = +1, sigma_root = -1, psi = -1):
//     alpha sqrt(alpha) = 0.353553: class 1 up to 25.456, class 2 up to
//     28.284, class 3 up to 21 sqrt(23.8) = 102.448
//   tip in tension, psi = -0.5 (sigma_tip = +0.5): class 3 up to 21
//     sqrt(8.475) = 61.135
// In S460 (epsilon = 0.714751) the first class 1 limit is 18 epsilon =
// 12.866.
TEST(OutstandInBendingClass, TipInCompressionOrInTension) {
  struct Case {
    float ratio;
    double eps, alpha, sTip, sRoot;
    int16_t cls;
  };
  const double eps460 = std::sqrt(235.0 / 460);
  for (const Case& c : {Case{18.0f, 1, 0.5, -1, 1, 1},     Case{18.1f, 1, 0.5, -1, 1, 2},
                        Case{20.0f, 1, 0.5, -1, 1, 2},     Case{20.1f, 1, 0.5, -1, 1, 4},
                        Case{25.4f, 1, 0.5, 1, -1, 1},     Case{28.2f, 1, 0.5, 1, -1, 2},
                        Case{102.4f, 1, 0.5, 1, -1, 3},    Case{102.5f, 1, 0.5, 1, -1, 4},
                        Case{61.1f, 1, 0.5, 0.5, -1, 3},   Case{61.2f, 1, 0.5, 0.5, -1, 4},
                        Case{12.86f, eps460, 0.5, -1, 1, 1}, Case{12.87f, eps460, 0.5, -1, 1, 2}})
    EXPECT_EQ(outstandInBendingClass(c.ratio, c.eps, c.alpha, c.sTip, c.sRoot), c.cls)
        << c.ratio << " tip " << c.sTip;
  // The whole outstand compressed under Mz alone (alpha 1, psi = 0 at the
  // web): 9, 10 and 21 sqrt(0.57) = 15.855.
  EXPECT_EQ(outstandInBendingClass(9.0f, 1, 1, -1, 0), 1);
  EXPECT_EQ(outstandInBendingClass(10.0f, 1, 1, -1, 0), 2);
  EXPECT_EQ(outstandInBendingClass(15.85f, 1, 1, -1, 0), 3);
  EXPECT_EQ(outstandInBendingClass(15.86f, 1, 1, -1, 0), 4);
  // No compressed share: class 1; no elastic compression at either edge:
  // class 3 at most.
  EXPECT_EQ(outstandInBendingClass(200.0f, 1, 0, -1, 1), 1);
  EXPECT_EQ(outstandInBendingClass(200.0f, 1, 0.2, 1, 2), 3);
}

// The class 3 limit near uniform compression: with both edges at the same
// stress (psi = 1) k_sigma = 0.43 and 21 sqrt(0.43) = 13.771 epsilon, below
// the 14 epsilon of an outstand in uniform compression, which holds; at psi
// = 0.95 (k_sigma = 0.57 - 0.1995 + 0.063175 = 0.433675) 13.829 epsilon,
// still 14. In S355 (epsilon = 0.813616) 14 epsilon = 11.3906.
// The rolled sections' reading (strict) leaves out each limit of 9, 10 and
// 14 epsilon itself; 21 epsilon sqrt(k_sigma) admits equality in both.
TEST(OutstandInBendingClass, NeverBelowUniformCompression) {
  EXPECT_EQ(outstandInBendingClass(13.9f, 1, 1, -1, -1), 3);
  EXPECT_EQ(outstandInBendingClass(14.0f, 1, 1, -1, -1), 3);
  EXPECT_EQ(outstandInBendingClass(14.01f, 1, 1, -1, -1), 4);
  EXPECT_EQ(outstandInBendingClass(13.95f, 1, 1, -1, -0.95), 3);
  EXPECT_EQ(outstandInBendingClass(14.01f, 1, 1, -1, -0.95), 4);
  const double eps355 = std::sqrt(235.0 / 355);
  EXPECT_EQ(outstandInBendingClass(11.39f, eps355, 1, -1, -1), 3);
  EXPECT_EQ(outstandInBendingClass(11.40f, eps355, 1, -1, -1), 4);

  EXPECT_EQ(outstandInBendingClass(9.0f, 1, 1, -1, 0, true), 2);
  EXPECT_EQ(outstandInBendingClass(10.0f, 1, 1, -1, 0, true), 3);
  EXPECT_EQ(outstandInBendingClass(13.99f, 1, 1, -1, -1, true), 3);
  EXPECT_EQ(outstandInBendingClass(14.0f, 1, 1, -1, -1, true), 4);
  EXPECT_EQ(outstandInBendingClass(15.85f, 1, 1, -1, 0, true), 3);  // 15.855
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
