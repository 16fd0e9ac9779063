// Answers a routine keeps for the questions it is asked again: the points
// of a member ask a section's plastic axis, its surface or its moduli again
// and again with the same values, and a kept answer spares working it out
// afresh. A kept answer must be the one the routine would work out now, so
// its key holds every input of the routine, as one struct that compares as
// a whole (a defaulted operator==): a member added to the key is compared
// without anyone writing it.
//
// How the numbers of a key compare (KeyNumber): the same number to the bit,
// and never NaN. Two zeros of opposite sign differ (a sign can steer a
// routine: atan2(0, -1) is pi, atan2(-0, -1) -pi), and NaN is the same as
// nothing, so that a NaN is worked out afresh at every call and raises the
// invalid flag that the recalculation takes for a fault (a kept answer
// would let a later run pass it). That is the stricter of equality (==,
// which passes -0 for 0) and the same bits (which pass a NaN for itself).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace membrix {

// A number in the key of kept answers, compared as above: by its bits,
// which must not be those of a NaN. Written as the number itself: Key{h,
// b, N}.
class KeyNumber {
 public:
  KeyNumber(double value) : bits_(std::bit_cast<std::uint64_t>(value)) {}
  friend bool operator==(KeyNumber a, KeyNumber b) {
    return a.bits_ == b.bits_ && (a.bits_ & ~kSign) <= kInfinity;
  }

 private:
  // Above the infinity's bits, without the sign, lie the NaNs.
  static constexpr std::uint64_t kSign = std::uint64_t{1} << 63, kInfinity = 0x7ff0000000000000;
  std::uint64_t bits_;
};

// Whether two numbers have the same bits: the comparison of a key's
// numbers before the rule on NaN.
inline bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A list in the key of kept answers (a section's parts, plates): the same
// items in the same order, each number of them the same to the bit, and
// none of them NaN or infinite. A list with a number that is not finite is
// the same as nothing, so that it is worked out afresh at every call, as a
// NaN of a KeyNumber is: a corner or a plate at infinity leaves the
// routine's sums without a finite value (inf - inf) and raises the invalid
// flag, which a kept answer would not raise again.
// - Numbers: Numbers::same(a, b), whether two items have the same numbers
//   to the bit (every number of the item: those the routine reads), and,
//   for a list without an identity, Numbers::finite(a), whether every
//   number of an item is finite.
// - Identified: whether each list comes with an identity, a number no
//   other list had (a section's serial, taken anew as each item comes), and
//   whether its numbers are finite, which its owner tells at once (a sum
//   over them all that would not be finite else): two lists of one
//   identity are the same list, found without comparing their items.
// A key built to ask views the caller's list; a key kept holds a copy of
// it and whether every number of the copy is finite, worked out as it is
// kept where the owner did not tell (a list asked that has the copy's bits
// has its numbers too). A key moved is copied: the list it views is its
// caller's.
template <class Item, class Numbers, bool Identified>
class ListKey {
 public:
  explicit ListKey(std::span<const Item> items)
    requires(!Identified)
      : view_(items) {}
  ListKey(std::span<const Item> items, std::uint64_t identity, bool finite)
    requires(Identified)
      : identity_(identity), finite_(finite), told_(true), view_(items) {}
  ListKey(const ListKey& other)
      : identity_(other.identity_),
        finite_(finiteOf(other)),
        told_(true),
        own_(other.view_.begin(), other.view_.end()),
        view_(own_) {}
  ListKey& operator=(const ListKey& other) {
    if (this != &other) {
      identity_ = other.identity_;
      finite_ = finiteOf(other);
      told_ = true;
      own_.assign(other.view_.begin(), other.view_.end());
      view_ = own_;
    }
    return *this;
  }
  // Whether the numbers are finite is known of a key kept (and of one told
  // it): the list asked is the same as nothing where the one kept is. Two
  // keys neither of them kept nor told are never the same: a key asked is
  // compared with the keys kept.
  bool operator==(const ListKey& other) const {
    // (The rule through a lambda of its own: a call the compiler sees
    // through, where a pointer to the function may not be.)
    return (finite_ || other.finite_) &&
           ((Identified && identity_ == other.identity_) ||
            std::equal(view_.begin(), view_.end(), other.view_.begin(), other.view_.end(),
                       [](const Item& a, const Item& b) { return Numbers::same(a, b); }));
  }

 private:
  // Whether every number of the list of `key` is finite: as its owner told
  // or the key kept knows, else worked out over its items.
  static bool finiteOf(const ListKey& key) {
    if constexpr (Identified) {
      return key.finite_;
    } else {
      return key.told_ ? key.finite_
                       : std::all_of(key.view_.begin(), key.view_.end(),
                                     [](const Item& item) { return Numbers::finite(item); });
    }
  }
  std::uint64_t identity_ = 0;
  // Whether every number is finite, where kept or told (else false).
  bool finite_ = false, told_ = false;
  std::vector<Item> own_;
  std::span<const Item> view_;
};

// The last `Bound` answers of a routine, each with the key it was worked
// out for (a struct of the routine's inputs with a defaulted operator==).
// A new answer takes the place of the oldest once `Bound` are kept. A
// routine keeps a key only after it missed it, so that a key is kept at
// most once.
template <class Key, class Answer, std::size_t Bound>
class KeptAnswers {
  static_assert(Bound > 0, "kept answers keep at least one");

 public:
  // The answer kept for `key`, or nullptr.
  const Answer* find(const Key& key) const {
    for (std::size_t i = 0; i < count_; ++i)
      if (entries_[i]->key == key) return &entries_[i]->answer;
    return nullptr;
  }
  // Keeps `answer` for `key` in the place of the oldest; returns it as kept.
  const Answer& keep(const Key& key, const Answer& answer) { return put(key, answer); }
  const Answer& keep(Key&& key, const Answer& answer) { return put(std::move(key), answer); }
  // The answer kept for `key`, else the one `work()` gives, kept.
  template <class Work>
  const Answer& answer(const Key& key, Work&& work) {
    if (const Answer* a = find(key)) return *a;
    return put(key, work());
  }
  template <class Work>
  const Answer& answer(Key&& key, Work&& work) {
    if (const Answer* a = find(key)) return *a;
    return put(std::move(key), work());
  }

 private:
  struct Entry {
    Key key;
    Answer answer;
  };
  // The oldest place taken over: a key that holds a list keeps its room.
  template <class K>
  const Answer& put(K&& key, const Answer& answer) {
    std::optional<Entry>& e = entries_[next_];
    next_ = (next_ + 1) % Bound;
    if (e) {
      e->key = std::forward<K>(key);
      e->answer = answer;
    } else {
      // Braces: a key and an answer are an aggregate, which not every
      // compiler builds from parentheses.
      e.emplace(Entry{std::forward<K>(key), answer});
      ++count_;
    }
    return e->answer;
  }
  // The first count_ are kept; next_ is the oldest once all are.
  std::array<std::optional<Entry>, Bound> entries_;
  std::size_t count_ = 0, next_ = 0;
};

}  // namespace membrix
