#include "base/kept_answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace membrix {
namespace {
namespace MEMBRIX_UNITY_ID {

// A key of every kind of member a routine's key holds: numbers, a count, a
// switch and a list.
struct Key {
  KeyNumber N, M;
  int count;
  bool top;
  std::vector<int> list;
  bool operator==(const Key&) const = default;
};

const Key kAsked{1.5, -2.25, 3, true, {4, 5}};

// Works out an answer and counts how often it was asked to.
struct Work {
  int calls = 0;
  double operator()() { return 100.0 + ++calls; }
};

TEST(KeptAnswers, AHitReturnsTheAnswerKeptWithoutWorkingItOutAgain) {
  KeptAnswers<Key, double, 4> kept;
  Work work;
  EXPECT_EQ(kept.find(kAsked), nullptr);
  EXPECT_EQ(kept.answer(kAsked, std::ref(work)), 101.0);
  EXPECT_EQ(kept.answer(kAsked, std::ref(work)), 101.0);
  EXPECT_EQ(work.calls, 1);
  ASSERT_NE(kept.find(kAsked), nullptr);
  EXPECT_EQ(*kept.find(kAsked), 101.0);
}

// Each case changes one member of the key kept; the key asked then misses.
struct OneMemberOff {
  const char* member;
  std::function<void(Key&)> change;
};

TEST(KeptAnswers, AKeyThatDiffersInAnyOneMemberIsAMiss) {
  const OneMemberOff cases[] = {
      {"N", [](Key& k) { k.N = 1.5000000000000002; }},
      {"M", [](Key& k) { k.M = -2.0; }},
      {"count", [](Key& k) { k.count = 4; }},
      {"top", [](Key& k) { k.top = false; }},
      {"list, one element", [](Key& k) { k.list[1] = 6; }},
      {"list, one element more", [](Key& k) { k.list.push_back(0); }},
  };
  for (const OneMemberOff& c : cases) {
    KeptAnswers<Key, double, 4> kept;
    kept.keep(kAsked, 1.0);
    Key other = kAsked;
    c.change(other);
    EXPECT_EQ(kept.find(other), nullptr) << c.member;
    ASSERT_NE(kept.find(kAsked), nullptr) << c.member;
  }
}

// Numbers compare to the bit: two zeros of opposite sign differ, and a NaN
// is the same as nothing, not even the NaN kept.
TEST(KeptAnswers, NumbersAreTheSameToTheBitAndNaNIsTheSameAsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(KeyNumber(0.1 + 0.2) == KeyNumber(0.30000000000000004));
  EXPECT_FALSE(KeyNumber(0.0) == KeyNumber(-0.0));
  EXPECT_FALSE(KeyNumber(nan) == KeyNumber(nan));
  EXPECT_FALSE(KeyNumber(nan) == KeyNumber(-nan));
  EXPECT_FALSE(KeyNumber(HUGE_VAL) == KeyNumber(-HUGE_VAL));
  EXPECT_TRUE(KeyNumber(HUGE_VAL) == KeyNumber(HUGE_VAL));

  KeptAnswers<Key, double, 4> kept;
  Work work;
  Key withZero = kAsked, withNaN = kAsked;
  withZero.N = 0.0;
  withNaN.N = nan;
  kept.keep(withZero, 1.0);
  Key negativeZero = kAsked;
  negativeZero.N = -0.0;
  EXPECT_EQ(kept.find(negativeZero), nullptr);
  kept.answer(withNaN, std::ref(work));
  kept.answer(withNaN, std::ref(work));
  EXPECT_EQ(work.calls, 2) << "a NaN asked twice is worked out twice";
}

// The bound: a new answer takes the place of the oldest kept; the others
// stay.
TEST(KeptAnswers, TheOldestAnswerGoesFirstOnceTheBoundIsReached) {
  KeptAnswers<Key, double, 3> kept;
  const auto asked = [](int i) { return Key{double(i), 0.0, i, false, {i}}; };
  for (int i = 0; i < 3; ++i) kept.keep(asked(i), i);
  for (int i = 0; i < 3; ++i) ASSERT_NE(kept.find(asked(i)), nullptr) << i;
  kept.keep(asked(3), 3);
  EXPECT_EQ(kept.find(asked(0)), nullptr);
  for (int i = 1; i < 4; ++i) {
    ASSERT_NE(kept.find(asked(i)), nullptr) << i;
    EXPECT_EQ(*kept.find(asked(i)), i);
  }
  kept.keep(asked(4), 4);
  EXPECT_EQ(kept.find(asked(1)), nullptr);
  EXPECT_NE(kept.find(asked(2)), nullptr);
}

// A key kept holds its own copy of a list: the caller's list may change.
TEST(KeptAnswers, AKeptKeyHoldsItsOwnCopyOfAList) {
  KeptAnswers<Key, std::string, 1> kept;
  Key asked = kAsked;
  kept.keep(asked, "kept");
  asked.list[0] = 9;
  EXPECT_EQ(kept.find(asked), nullptr);
  ASSERT_NE(kept.find(kAsked), nullptr);
  EXPECT_EQ(*kept.find(kAsked), "kept");
}

// A list's items in a ListKey: two numbers each.
struct Pair {
  double a, b;
};
struct PairNumbers {
  static bool same(const Pair& x, const Pair& y) {
    return sameBits(x.a, y.a) && sameBits(x.b, y.b);
  }
  static bool finite(const Pair& x) { return std::isfinite(x.a) && std::isfinite(x.b); }
};
using Pairs = ListKey<Pair, PairNumbers, false>;
using IdentifiedPairs = ListKey<Pair, PairNumbers, true>;
struct PairsAsked {
  KeyNumber N;
  Pairs items;
  bool operator==(const PairsAsked&) const = default;
};
struct IdentifiedPairsAsked {
  KeyNumber N;
  IdentifiedPairs items;
  bool operator==(const IdentifiedPairsAsked&) const = default;
};

// A list compares item by item to the bit, and a list with a NaN or an
// infinite number is the same as nothing, as a NaN of a number is. The key
// kept holds its own copy.
TEST(KeptAnswers, AListIsTheSameToTheBitAndOneNotFiniteIsTheSameAsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Pair> list{{1.5, 2.5}, {0.0, -3.0}};
  const std::vector<Pair> same = list;
  KeptAnswers<PairsAsked, double, 4> kept;
  kept.keep({1.0, Pairs(list)}, 1.0);
  EXPECT_NE(kept.find({1.0, Pairs(same)}), nullptr);
  list[0].a = 9;  // the caller's list changes; the copy kept does not
  EXPECT_EQ(kept.find({1.0, Pairs(list)}), nullptr);
  EXPECT_NE(kept.find({1.0, Pairs(same)}), nullptr);

  struct Case {
    const char* change;
    Pair second;
  };
  for (const Case& c :
       {Case{"-0 for 0", {-0.0, -3.0}}, Case{"one bit more", {0.0, -3.0000000000000004}}}) {
    const std::vector<Pair> other{same[0], c.second};
    EXPECT_EQ(kept.find({1.0, Pairs(other)}), nullptr) << c.change;
  }
  for (const Case& c : {Case{"NaN", {0.0, nan}}, Case{"infinite", {HUGE_VAL, -3.0}},
                        Case{"minus infinite", {0.0, -HUGE_VAL}}}) {
    const std::vector<Pair> notFinite{same[0], c.second};
    Work work;
    kept.answer({1.0, Pairs(notFinite)}, std::ref(work));
    kept.answer({1.0, Pairs(notFinite)}, std::ref(work));
    EXPECT_EQ(work.calls, 2) << c.change << ": asked twice, worked out twice";
  }
}

// Lists with an identity: one identity is one list, found without
// comparing the items; lists of two identities compare their items; a
// list its owner tells is not finite is the same as nothing.
TEST(KeptAnswers, AListOfTheIdentityKeptIsThatList) {
  const std::vector<Pair> list{{1.5, 2.5}, {0.0, -3.0}}, same = list, other{{9.0, 9.0}};
  KeptAnswers<IdentifiedPairsAsked, double, 4> kept;
  kept.keep({1.0, IdentifiedPairs(list, 7, true)}, 1.0);
  EXPECT_NE(kept.find({1.0, IdentifiedPairs(other, 7, true)}), nullptr) << "by the identity";
  EXPECT_NE(kept.find({1.0, IdentifiedPairs(same, 8, true)}), nullptr) << "by the items";
  EXPECT_EQ(kept.find({1.0, IdentifiedPairs(other, 8, true)}), nullptr);
  const std::vector<Pair> notFinite{{std::numeric_limits<double>::quiet_NaN(), 2.5}};
  Work work;
  kept.answer({1.0, IdentifiedPairs(notFinite, 9, false)}, std::ref(work));
  kept.answer({1.0, IdentifiedPairs(notFinite, 9, false)}, std::ref(work));
  EXPECT_EQ(work.calls, 2) << "told not finite: asked twice, worked out twice";
}

}  // namespace MEMBRIX_UNITY_ID
}  // namespace
}  // namespace membrix
