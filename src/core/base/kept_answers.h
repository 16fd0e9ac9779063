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

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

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
