// The first unit of a list for each "KEY" value, found without walking the list.
//
// The loader looks up every connection end and path key by "KEY"; a walk of the unit array
// per lookup makes a large board take hours. The index gives exactly the unit that a walk
// (cUnitList::SearchUnit) finds first, including the unit without "KEY" for "NotHit".
#ifndef CORVANE_MODEL_KEY_INDEX_H
#define CORVANE_MODEL_KEY_INDEX_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/unit.h"

class KeyIndex {
 public:
  // Indexes the units of `list` as they are now. The index reads their "KEY" texts where the
  // units hold them: it is valid only while no unit of the list changes.
  explicit KeyIndex(cUnitList* list);

  // The first unit whose "KEY" datum equals `key`, or null.
  cUnit* Find(std::string_view key) const;
  // Find, for a unit that is then taken only when its "TYPE" is not "NULL": null also for
  // such a unit. The index knows the type, so the unit's data need not be read again.
  cUnit* FindTyped(std::string_view key) const;
  // Find, or on a miss what SearchUnit gives: a new unit with "TYPE" = "NULL" in no list.
  cUnit* SearchUnit(const std::string& key) const;
  // Starts loading the slot where a lookup of `key` begins, for a caller that knows its next
  // keys: on a large board each lookup is a cache miss, and misses started early overlap.
  void Prefetch(std::string_view key) const;

 private:
  // An open-addressed table whose slots hold short keys themselves: a lookup of a large
  // board's key touches one slot, where a node-based map would chase a bucket, a node and the
  // key's text in the unit.
  static constexpr size_t kInlineKey = 14;
  struct Slot {
    uint64_t hash = 0;
    cUnit* unit = nullptr;  // null: the slot is free
    uint8_t size = 0;       // of the key, or kLongKey: the unit's own "KEY" text is compared
    char text[kInlineKey] = {};
    bool null_type = false;  // the unit's "TYPE" is "NULL"
  };
  static constexpr uint8_t kLongKey = 0xff;

  static bool Holds(const Slot& slot, uint64_t hash, std::string_view key);
  const Slot* SlotOf(std::string_view key) const;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

#endif
