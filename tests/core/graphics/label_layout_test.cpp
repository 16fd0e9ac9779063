// The rule that keeps a diagram's labels apart, on plain boxes in a
// drawing whose y grows upward: a label 20 wide and 10 high (drop -10), the
// area (0, 0)-(100, 100), gaps of 1 across and up and down.
#include "graphics/label_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graphics/figure.h"
#include "support/recording_surface.h"

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

constexpr double kW = 20, kDrop = -10, kGap = 1;

LabelRoom room(LabelBox area = {0, 0, 100, 100}) {
  LabelRoom r;
  r.area = area;
  r.gapX = r.gapY = kGap;
  return r;
}

// A label wanted with its left edge at `left` and its top at y, naming
// `anchor`, with the further rows of rowsAround (a row 11 apart, first
// downward).
LabelRequest label(double left, double y, DrawPoint anchor, int further = 2) {
  LabelRequest r;
  r.width = kW;
  r.drop = kDrop;
  r.left = left;
  r.rows.push_back({y, anchor});
  for (const LabelRow& row : rowsAround(y, anchor, -(10 + kGap), further)) r.rows.push_back(row);
  return r;
}

void expectBox(const LabelBox& b, double left, double bottom, double right, double top) {
  EXPECT_DOUBLE_EQ(b.left, left);
  EXPECT_DOUBLE_EQ(b.bottom, bottom);
  EXPECT_DOUBLE_EQ(b.right, right);
  EXPECT_DOUBLE_EQ(b.top, top);
}

TEST(LabelLayoutTest, FurtherRowsAlternateFromTheGivenSide) {
  const auto rows = rowsAround(50, {5, 6}, -11, 2);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_DOUBLE_EQ(rows[0].y, 39);
  EXPECT_DOUBLE_EQ(rows[1].y, 61);
  EXPECT_DOUBLE_EQ(rows[2].y, 28);
  EXPECT_DOUBLE_EQ(rows[3].y, 72);
  EXPECT_EQ(rows[3].anchor, (DrawPoint{5, 6}));
}

TEST(LabelLayoutTest, RowsWithinAHeight) {
  EXPECT_EQ(rowsWithin(100, 11.55), 9) << "100 / 11.55 = 8.66, rounded up";
  EXPECT_EQ(rowsWithin(100, 0), 0) << "a pane of no height";
  EXPECT_EQ(rowsWithin(100, -1), 0);
  EXPECT_EQ(rowsWithin(100, 1e-300), 100) << "at most 100";
}

TEST(LabelLayoutTest, BoxesMeetOnlyWithinTheirGaps) {
  const LabelBox a{0, 0, 10, 10};
  EXPECT_FALSE(a.meets({10, 0, 20, 10})) << "touching is not meeting";
  EXPECT_TRUE(a.meets({10, 0, 20, 10}, 0.5, 0)) << "within the gap across";
  EXPECT_FALSE(a.meets({0, 11, 10, 20}, 0, 1)) << "a gap of 1 between 10 and 11";
  EXPECT_TRUE(a.meets({0, 10.5, 10, 20}, 0, 1));
  EXPECT_DOUBLE_EQ(a.shared({5, 5, 20, 20}), 25);
  EXPECT_DOUBLE_EQ(a.shared({10, 0, 20, 10}), 0);
  EXPECT_EQ(a.nearest({15, 5}), (DrawPoint{10, 5}));
  EXPECT_EQ(a.nearest({5, 5}), (DrawPoint{5, 5})) << "inside: the point itself";
}

TEST(LabelLayoutTest, AFreeLabelStaysAtItsPlaceWithoutLeader) {
  const LabelRequest one[] = {label(10, 50, {10, 50})};
  const auto places = keepLabelsApart(one, room());
  ASSERT_EQ(places.size(), 1u);
  expectBox(places[0].box, 10, 40, 30, 50);
  EXPECT_EQ(places[0].row, 0u);
  EXPECT_TRUE(places[0].free);
  EXPECT_FALSE(places[0].leader);
}

TEST(LabelLayoutTest, ALabelOnAnotherTakesTheNextRowWithALeaderToItsPoint) {
  // Both want (10, 50): sideways the second could only go to 0..10 (it
  // must reach over its point x = 10), still on the first; the next row
  // down, y = 50 - 11 = 39, is free (its top 39 and the first's foot 40
  // are the gap apart). Set 11 below its point, more than half its height
  // further than its own place (0), it gets a leader from (10, 50) to its
  // nearest point (10, 39), along the first's left edge, not through it.
  const LabelRequest two[] = {label(10, 50, {10, 50}), label(10, 50, {10, 50})};
  const auto places = keepLabelsApart(two, room());
  ASSERT_EQ(places.size(), 2u);
  expectBox(places[0].box, 10, 40, 30, 50);
  expectBox(places[1].box, 10, 29, 30, 39);
  EXPECT_EQ(places[1].row, 1u);
  EXPECT_TRUE(places[1].free);
  ASSERT_TRUE(places[1].leader);
  EXPECT_EQ(places[1].leader->first, (DrawPoint{10, 50}));
  EXPECT_EQ(places[1].leader->second, (DrawPoint{10, 39}));
}

TEST(LabelLayoutTest, ASmallOverlapIsResolvedSidewaysOnItsOwnRow) {
  // The second wants 25..45, 5 into the first (10..30): moved right to
  // 30 + gap it still reaches over its point (35) and costs 6 units of
  // distance against 10 for the next row.
  const LabelRequest two[] = {label(10, 50, {20, 50}), label(25, 50, {35, 50})};
  const auto places = keepLabelsApart(two, room());
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1].row, 0u);
  EXPECT_NEAR(places[1].box.left, 31, 1e-5);
  EXPECT_FALSE(places[1].leader);
}

TEST(LabelLayoutTest, ALabelLeavingTheAreaSlidesBackInside) {
  // Wanted at 90..110 in an area ending at 100: it slides to 80..100,
  // still reaching over its point at 90.
  const LabelRequest one[] = {label(90, 50, {90, 50})};
  const auto places = keepLabelsApart(one, room());
  expectBox(places[0].box, 80, 40, 100, 50);
  EXPECT_TRUE(places[0].free);
  EXPECT_FALSE(places[0].leader);

  // A row outside the area is not taken: at the top edge the label keeps
  // its row, its further rows above lie outside.
  const LabelRequest top[] = {label(10, 100, {10, 100}), label(10, 100, {10, 100})};
  const auto stacked = keepLabelsApart(top, room());
  EXPECT_DOUBLE_EQ(stacked[1].box.top, 89) << "below, not above the area";
}

TEST(LabelLayoutTest, TextsTheDrawingPrintsItselfAreKeptClear) {
  LabelRoom r = room();
  r.keepClear.push_back({0, 45, 100, 55});  // a heading across the area
  const LabelRequest one[] = {label(10, 50, {10, 50})};
  const auto places = keepLabelsApart(one, r);
  // Its own row (box 40..50) lies on the heading (45..55); the next row
  // down (29..39) is clear of it by more than the gap, the row above
  // (51..61) is not. Its leader runs through the heading as any row's
  // would: the nearest row is taken.
  expectBox(places[0].box, 10, 29, 30, 39);
  EXPECT_TRUE(places[0].free);
}

TEST(LabelLayoutTest, TheLinesOfTheDrawingAreCrossedByNoLabel) {
  // A base line across the area at y = 45: a box of no height. Wanted at
  // 40..50 a label lies across it; the next row down, 29..39, keeps the
  // gap of 1 under it and is free: 11 under its point (10, 50), it gets a
  // leader. A label wanted with its foot on the line (35..45) touches it
  // and stays.
  LabelRoom r = room();
  r.drawing.push_back({0, 45, 100, 45});
  const LabelRequest across[] = {label(10, 50, {10, 50})};
  const auto moved = keepLabelsApart(across, r);
  expectBox(moved[0].box, 10, 29, 30, 39);
  EXPECT_TRUE(moved[0].free);
  EXPECT_TRUE(moved[0].leader);
  const LabelRequest touching[] = {label(10, 45, {10, 45})};
  const auto stays = keepLabelsApart(touching, r);
  expectBox(stays[0].box, 10, 35, 30, 45);
  EXPECT_EQ(stays[0].row, 0u);

  // An upright line at x = 30 (an end mark): wanted at 15..35 over its
  // point x = 20 the label lies across it; slid left it may stand right
  // beside it, with no gap across (a line is no text to read as part of
  // it): 10..30, 5 units off its place, nearer than the next row (10).
  LabelRoom upright = room();
  upright.drawing.push_back({30, 0, 30, 100});
  const LabelRequest beside[] = {label(15, 50, {20, 50})};
  const auto slid = keepLabelsApart(beside, upright);
  EXPECT_EQ(slid[0].row, 0u);
  EXPECT_NEAR(slid[0].box.left, 10, 1e-5);
  EXPECT_TRUE(slid[0].free);
}

TEST(LabelLayoutTest, ARowWhoseLeaderWouldCrossATextGivesWayToOneWithout) {
  // The first label spans 0..40 over the second's point x = 20. Below it
  // (row y = 39) the second's leader from (20, 50) would run through the
  // first; the row above (y = 61, its foot 51, one unit over its point, no
  // leader) is taken although it comes later in the order.
  LabelRequest wide = label(0, 50, {0, 50});
  wide.width = 40;
  const LabelRequest two[] = {wide, label(10, 50, {20, 50}, 1)};
  const auto places = keepLabelsApart(two, room());
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1].row, 2u);
  expectBox(places[1].box, 10, 51, 30, 61);
  EXPECT_FALSE(places[1].leader);
}

TEST(LabelLayoutTest, WithoutAFreePlaceTheLabelCoversLeastAndSaysSo) {
  // An area of one label: the second has nowhere to go.
  const LabelRequest two[] = {label(0, 10, {0, 10}, 0), label(0, 10, {0, 10}, 0)};
  const auto places = keepLabelsApart(two, room({0, 0, 25, 10}));
  ASSERT_EQ(places.size(), 2u);
  EXPECT_TRUE(places[0].free);
  EXPECT_FALSE(places[1].free);
}

// Whether the segment a-b runs through the inside of the box (its ends
// and its edges may touch it).
bool through(DrawPoint a, DrawPoint b, const LabelBox& box) {
  constexpr double kSteps = 1000;
  for (int i = 1; i < kSteps; ++i) {
    const double t = i / kSteps;
    const DrawPoint p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    if (p.x > box.left + 1e-9 && p.x < box.right - 1e-9 && p.y > box.bottom + 1e-9 &&
        p.y < box.top - 1e-9)
      return true;
  }
  return false;
}

TEST(LabelLayoutTest, LabelsCrowdingAtAnEdgeReachAwayFromIt) {
  // Four labels 20 wide wanted centred over points 2 apart, each with
  // three further rows on either side (11 apart, naming its point). At
  // the area's left edge (points 4 to 10) none can reach leftward over its
  // point far enough to leave the points right of it a way; placed from
  // the first, the second stood over the third's and fourth's points and
  // their leaders ran through it. At the right edge (points 90 to 96) the
  // same crowd mirrored. Each label stands free, over its point, and no
  // leader runs through another label.
  for (const double first : {4.0, 90.0}) {
    SCOPED_TRACE(first);
    std::vector<LabelRequest> crowd;
    for (int i = 0; i < 4; ++i) {
      const double x = first + 2 * i;
      crowd.push_back(label(x - kW / 2, 50, {x, 50}, 3));
    }
    const auto places = keepLabelsApart(crowd, room());
    ASSERT_EQ(places.size(), 4u);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const double x = first + 2 * static_cast<double>(i);
      EXPECT_TRUE(places[i].free) << i;
      EXPECT_LE(places[i].box.left, x) << i;
      EXPECT_GE(places[i].box.right, x) << i;
      if (!places[i].leader) continue;
      for (std::size_t j = 0; j < places.size(); ++j) {
        if (j == i) continue;
        EXPECT_FALSE(through(places[i].leader->first, places[i].leader->second, places[j].box))
            << "the leader of " << i << " through " << j;
      }
    }
  }
}

// A drawing that needs its labels' places before it draws (a layer of a
// loading diagram, stacked by the room its labels take) lays them out once
// and prints them where the layer then stands: the same texts at the same
// places, with the same leaders, as labels laid out and printed there.
TEST(FigureLabelsTest, LaidOutOnceAndPrintedWhereTheLayerStands) {
  auto crowd = [](FigureLabels& labels) {
    // Two labels wanted at one place: the second takes another row, with a
    // leader to its point.
    const double step = labels.lineHeight() + labels.gap();
    for (const auto& [text, anchor] : {std::pair{"10.0(G)", DrawPoint{100, 50}},
                                       std::pair{"20.0(Q1)", DrawPoint{100, 50}}})
      labels.add(text, 100, 50, anchor, rowsAround(50, anchor, -step, 2));
  };
  auto start = [](test::RecordingSurface& s) {
    s.canvas().Scale(0, 1000, 1000, 0);
    s.canvas().FontSize = 7;
  };
  const LabelBox area{0, -1e9, 1000, 1e9};

  test::RecordingSurface once(1000, 1000), there(1000, 1000);
  start(once);
  start(there);
  Figure laidOut(once.canvas(), 0, 0);
  FigureLabels labels(laidOut, area);
  crowd(labels);
  const PlacedLabels placed = std::move(labels).placed();
  ASSERT_EQ(placed.labels().size(), 2u);
  Figure layer(once.canvas(), 0, 300);
  placed.print(layer);

  Figure direct(there.canvas(), 0, 300);
  FigureLabels reference(direct, area);
  crowd(reference);
  reference.print();

  ASSERT_EQ(once.calls.size(), there.calls.size());
  ASSERT_EQ(there.of(test::DrawCall::Text).size(), 2u);
  EXPECT_FALSE(there.of(test::DrawCall::Line).empty()) << "the second label's leader";
  for (std::size_t i = 0; i < once.calls.size(); ++i) {
    const test::DrawCall &a = once.calls[i], &b = there.calls[i];
    EXPECT_EQ(a.kind, b.kind) << i;
    EXPECT_EQ(a.text, b.text) << i;
    EXPECT_EQ(a.font.size, b.font.size) << i;
    EXPECT_EQ(a.colour, b.colour) << i;
    ASSERT_EQ(a.points.size(), b.points.size()) << i;
    for (std::size_t k = 0; k < a.points.size(); ++k) {
      EXPECT_DOUBLE_EQ(a.points[k].x, b.points[k].x) << i;
      EXPECT_DOUBLE_EQ(a.points[k].y, b.points[k].y) << i;
    }
  }
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
