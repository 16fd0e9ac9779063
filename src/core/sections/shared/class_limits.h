// Limits of the width-to-thickness ratio c/t of compression parts, EN
// 1993-1-1 Table 5.2, shared by the families' classifications. Every
// number of the table is written here once; the families read it through
// these names and functions.
#pragma once

#include <cstdint>

namespace membrix {

// --- the numbers of Table 5.2 -----------------------------------------------
// Each limit is a number times epsilon (times epsilon squared for the
// tubes), compared with the ratio c/t as the 32-bit value of that product:
// limitTimesEpsilon is the one place it is formed.
inline float limitTimesEpsilon(double k, double epsilon) {
  return static_cast<float>(k * epsilon);
}

// The limits of one kind of part: class 1 up to `one`, class 2 up to
// `two`, class 3 up to `three` (numbers times epsilon).
struct PartLimits {
  double one, two, three;
};
// Sheet 1, an internal part in compression: 33, 38, 42 epsilon.
inline constexpr PartLimits kInternalCompression{33, 38, 42};
// Sheet 1, an internal part in bending: 72, 83, 124 epsilon.
inline constexpr PartLimits kInternalBending{72, 83, 124};
// Sheet 2, an outstand in compression: 9, 10, 14 epsilon.
inline constexpr PartLimits kOutstandCompression{9, 10, 14};
// Sheet 3, a tubular section in bending and/or compression: d/t up to 50,
// 70, 90 epsilon squared.
inline constexpr PartLimits kTubeCompression{50, 70, 90};

// Sheet 1, an internal part under bending and compression, the class 1
// and 2 limits by the compressed share alpha of its width: `overHalf`
// epsilon / (13 alpha - 1) where alpha > 0.5, `upToHalf` epsilon / alpha
// where alpha <= 0.5 (internalShareLimit).
struct ShareLimit {
  double overHalf, upToHalf;
};
// Class 1: 396 epsilon / (13 alpha - 1), 36 epsilon / alpha.
inline constexpr ShareLimit kInternalShareClass1{396, 36};
// Class 2: 456 epsilon / (13 alpha - 1), 41.5 epsilon / alpha.
inline constexpr ShareLimit kInternalShareClass2{456, 41.5};
// Sheet 1, the class 3 limit of an internal part under the stress ratio
// psi <= -1: 62 epsilon (1 - psi) sqrt(-psi) (above -1 it is the 42
// epsilon of compression over 0.67 + 0.33 psi: internalClass3Limit).
inline constexpr double kInternalClass3Reversal = 62;
// Sheet 2, the class 3 limit of an outstand under a stress gradient: 21
// epsilon sqrt(k_sigma) (its classes 1 and 2 are the 9 and 10 epsilon of
// compression over the compressed share: outstandInBendingClass).
inline constexpr double kOutstandGradientClass3 = 21;
// Sheet 3, an angle in compression: class 3 where h/t <= 15 epsilon and
// (b + h) / (2 t) <= 11.5 epsilon.
struct AngleLimits {
  double leg, meanLegs;
};
inline constexpr AngleLimits kAngleCompression{15, 11.5};

// Where a ratio equal to a limit falls. Table 5.2 writes "c/t <= limit":
// a ratio at the limit takes the better class (AtLimit::Better). The
// rolled I and channel sections, the welded single-symmetric I's web and
// the flanges of the plated sections read some limits as "c/t < limit"
// (AtLimit::Worse); the tests pin each family's reading, so it is kept per
// family and named where the family classifies.
enum class AtLimit { Better, Worse };
struct LimitReading {
  AtLimit classes12;  // the limits of classes 1 and 2
  AtLimit class3;     // the limit of class 3
};
// Every limit inclusive, as the table writes it: the hollow sections, the
// outstands of the angles, HSQ and plated sections in uniform compression.
inline constexpr LimitReading kUpToLimit{AtLimit::Better, AtLimit::Better};
// Every limit exclusive: the rolled I and channel sections, the web of the
// welded single-symmetric I in compression.
inline constexpr LimitReading kBelowLimit{AtLimit::Worse, AtLimit::Worse};
// The class 1 and 2 limits exclusive, the class 3 limit inclusive: the
// flange parts of the plated sections and the box, the welded
// single-symmetric I's compressed outstands.
inline constexpr LimitReading kBelowClass12Limits{AtLimit::Worse, AtLimit::Better};

// The classes of a section's parts under one set of actions, as a
// classification returns them: its webs (of a hollow section the walls
// in the stress gradient) and its flanges (the walls in uniform stress,
// with the outstands beside them). The section takes the less favourable
// (EN 1993-1-1 5.5.2(6)).
struct PartClasses {
  int16_t web = 1, flange = 1;
  bool operator==(const PartClasses&) const = default;
};

// The class 1 to 4 of a part with the ratio c/t under the plain limits,
// read as `reading` says.
int16_t plainPartClass(float ratio, double epsilon, const PartLimits& limits,
                       LimitReading reading);

// Class of a tube with the ratio d/t (sheet 3): 50, 70, 90 epsilon
// squared, each limit inclusive.
int16_t tubeClass(float ratio, double epsilon);

// Class of an angle in compression (sheet 3) by h/t (h the longer leg) and
// (b + h) / (2 t): 3 within both 15 and 11.5 epsilon (inclusive), else 4.
int16_t angleCompressionClass(float hOverT, float meanOverT, double epsilon);

// Class 3 limit of an internal part under the stress ratio psi (sheet 1):
// 42 epsilon / (0.67 + 0.33 psi) for psi > -1, 62 epsilon (1 - psi)
// sqrt(-psi) for psi <= -1.
double internalClass3Limit(double epsilon, double psi);

// A class 1 or 2 limit of an internal part under bending and compression
// (sheet 1) with the compressed share alpha of its width (0 < alpha <= 1):
// `limit`.overHalf epsilon / (13 alpha - 1) where alpha > 0.5, else
// `limit`.upToHalf epsilon / alpha. Table 5.2 gives the first form "when
// alpha > 0.5" and the second "when alpha <= 0.5": at alpha = 0.5 the
// second, 72 and 83 epsilon, the limits of pure bending (the first would
// give 72 and 82.9 epsilon there).
inline double internalShareLimit(const ShareLimit& limit, double epsilon, double alpha) {
  return alpha > 0.5 ? limit.overHalf * epsilon / (13.0 * alpha - 1.0)
                     : limit.upToHalf * epsilon / alpha;
}

// Class of an internal part with the ratio c/t under axial force with
// bending (sheet 1): alpha the compressed share of its width (above 0),
// psi the stress ratio of its ends. Classes 1 and 2 up to
// internalShareLimit of kInternalShareClass1 and kInternalShareClass2
// (every limit inclusive); beyond, classBeyondPlastic with
// internalClass3Limit, `compressed` false for a part without compression
// at either end in the elastic stresses.
int16_t internalPartClass(float ratio, double epsilon, double alpha, double psi,
                          bool compressed);

// Table 5.2 takes the class 1 and 2 limits from the plastic stress
// distribution and the class 3 limit from the elastic one. A part that the
// plastic distribution compresses (under tension with bending the plastic
// neutral axis lies in it or beyond it) and that fails its class 2 limit
// takes `elasticClass`, its class 3 or 4 by its class 3 limit, where the
// elastic stresses compress it, and class 3 where they leave it without
// compression: the section reaches its elastic resistance, not its plastic
// one. The one rule of every part that the two distributions see
// differently, in every family (internal parts, webs in bending,
// outstands).
int16_t classBeyondPlastic(int16_t elasticClass, bool elasticCompression);

// alpha of Table 5.2: the share of a flat part c, between the heights
// compressedEnd and otherEnd on any axis along it (mm), that lies on the
// compressed side of the plastic neutral axis at the height zp: 0 where
// the axis leaves the whole part in tension, 1 where it leaves it wholly
// compressed.
double compressedShare(double compressedEnd, double otherEnd, double zp);

// Class of a web in bending (sheet 1) by the ratio c/t of its flat part:
// alpha its compressed share in the plastic distribution
// (compressedShare), sc and st the elastic stresses (or distances from the
// elastic axis, signed alike) at the end that the moment compresses and at
// the other end, compression negative. A web without compressed share
// (alpha <= 0) is class 1. Classes 1 and 2 as internalPartClass takes them
// (internalShareLimit); beyond, classBeyondPlastic:
// class 3 where its compressed end is not in compression (the elastic
// distribution leaves nothing to buckle), else class 3 up to
// internalClass3Limit with psi = st / sc and class 4 above (every limit
// inclusive).
int16_t webInBendingClass(float ratio, double epsilon, double alpha, double sc, double st);

// Class of an outstand under a stress gradient with the ratio c/t (sheet
// 2), for every family with a free edge in bending: alpha the share of c
// compressed in the plastic distribution (compressedShare, from the edge
// that is compressed), sTip and sRoot the elastic stresses (or distances
// from the elastic axis, signed alike) at its free edge and at its
// supported edge, compression negative. The more compressed edge picks the
// form: the tip in compression up to 9 epsilon / alpha and 10 epsilon /
// alpha for classes 1 and 2; the tip in tension up to 9 epsilon / (alpha
// sqrt(alpha)) and 10 epsilon / (alpha sqrt(alpha)); class 3 up to 21
// epsilon sqrt(k_sigma) with k_sigma of EN 1993-1-5 Table 4.2 for that
// edge (outstandTipBucklingFactor, outstandRootBucklingFactor), and never
// below 14 epsilon, the limit of uniform compression (at psi = 1 the
// formula gives 13.77 epsilon: a stress falling off from the more
// compressed edge cannot make the outstand weaker than a uniform one);
// class 4 above. An outstand without compressed share is class 1; beyond
// class 2, one whose edges are not in compression in the elastic
// distribution is class 3 (classBeyondPlastic). The limits 9, 10 and 14
// epsilon over the share are compared as 32-bit values, inclusive, or
// exclusive where `strict` (the rolled sections' reading of the table);
// 21 epsilon sqrt(k_sigma) always admits equality.
int16_t outstandInBendingClass(float ratio, double epsilon, double alpha, double sTip,
                               double sRoot, bool strict = false);
// The same where the class 1 and 2 limits (9 and 10 epsilon over the
// share) and the limit of uniform compression (14 epsilon) are read
// apart: each strict (below) where strict12 / strict14, else inclusive
// (the welded single-symmetric I's reading: its class 3 limit of an
// outstand admits equality in every case).
int16_t outstandInBendingClass(float ratio, double epsilon, double alpha, double sTip,
                               double sRoot, bool strict12, bool strict14);

// The c/t limits of a flange part in compression (sheets 1 and 2) with
// their reading: strict12 makes the class 1 and 2 limits exclusive (the
// class 3 limit always admits equality).
struct FlangePartLimits {
  PartLimits limits;
  bool strict12;
};
// An internal part: below 33 and 38 epsilon, up to 42 epsilon.
inline constexpr FlangePartLimits kInternalFlangePart{kInternalCompression, true};
// An outstand: 9, 10 and 14 epsilon, below or up to the first two.
inline constexpr FlangePartLimits kOutstandStrict{kOutstandCompression, true};
inline constexpr FlangePartLimits kOutstandInclusive{kOutstandCompression, false};

// Class of a flange part with the ratio c/t; each limit is compared as the
// 32-bit value of its number times epsilon.
int16_t flangePartClass(float ratio, double epsilon, const FlangePartLimits& limits);

// Class of an outstand flange in uniform compression with the ratio c/t
// (sheet 2): 9, 10, 14 epsilon, each limit inclusive.
inline int16_t outstandCompressionClass(float ratio, double epsilon) {
  return flangePartClass(ratio, epsilon, kOutstandInclusive);
}

}  // namespace membrix
