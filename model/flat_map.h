// The one hash map of the model's lookups: boost's flat map.
//
// A large board looks up hundreds of thousands of keys once each; a map that keeps its entries
// in one array answers in a cache line or two, where a node-based map chases a bucket, a node
// and the key. Text keys are held as std::string, so that a short key lies in the entry
// itself, and are looked up by std::string_view without a copy. The map gives the standard
// containers' guarantees when memory runs out: a failed insertion or growth leaves it as it was,
// so the run can end cleanly.
#ifndef CORVANE_MODEL_FLAT_MAP_H
#define CORVANE_MODEL_FLAT_MAP_H

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

template <typename Key>
struct FlatHash : boost::hash<Key> {};
template <typename Key>
struct FlatEqual : std::equal_to<Key> {};

struct TextHash {
  using is_transparent = void;
  using is_avalanching = void;  // boost's hash of a text mixes every bit already
  size_t operator()(std::string_view text) const { return boost::hash<std::string_view>()(text); }
};
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};
template <>
struct FlatHash<std::string> : TextHash {};
template <>
struct FlatHash<std::string_view> : TextHash {};
template <>
struct FlatEqual<std::string> : TextEqual {};
template <>
struct FlatEqual<std::string_view> : TextEqual {};

template <typename Key, typename Value>
using FlatMap = boost::unordered_flat_map<Key, Value, FlatHash<Key>, FlatEqual<Key>>;

#endif
