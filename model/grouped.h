// Members gathered under keys, each key's members in the order they were added.
//
// The lookups of the load gather a board's units (or path ends) under keys once and then ask
// for each key's members many times. All members lie in one array, key after key, rather than
// in a vector of each key's own: one allocation, and a key's members side by side.
#ifndef CORVANE_MODEL_GROUPED_H
#define CORVANE_MODEL_GROUPED_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/flat_map.h"

// The members of one key, in the order they were added.
template <typename Member>
struct MemberRange {
  const Member* first = nullptr;
  const Member* last = nullptr;
  const Member* begin() const { return first; }
  const Member* end() const { return last; }
  bool empty() const { return first == last; }
};

template <typename Key, typename Member>
class Grouped {
 public:
  using Members = MemberRange<Member>;

  // `expected`: about how many members will be added.
  explicit Grouped(size_t expected) {
    ids_.reserve(expected);
    added_.reserve(expected);
  }

  void Add(const Key& key, const Member& member) {
    auto [entry, is_new] = ids_.try_emplace(key, static_cast<uint32_t>(ids_.size()));
    added_.push_back({entry->second, member});
  }

  // Puts the members in place; after the last Add, before the first Of.
  void Seal() {
    std::vector<size_t> next(ids_.size() + 1, 0);
    for (const auto& [id, member] : added_)
      ++next[id + 1];
    for (size_t id = 1; id < next.size(); ++id)
      next[id] += next[id - 1];
    starts_ = next;
    members_.resize(added_.size());
    for (const auto& [id, member] : added_)
      members_[next[id]++] = member;
    added_ = {};
  }

  // The members of `key` in the order they were added; none for a key never added.
  Members Of(const Key& key) const {
    auto entry = ids_.find(key);
    if (entry == ids_.end()) return {};
    const Member* first = members_.data();
    return {first + starts_[entry->second], first + starts_[entry->second + 1]};
  }

 private:
  FlatMap<Key, uint32_t> ids_;  // each key's number, in the order keys were first added
  std::vector<std::pair<uint32_t, Member>> added_;
  std::vector<size_t> starts_;  // where the members of each number begin, and one past the end
  std::vector<Member> members_;
};

#endif
