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
  // Find, or on a miss what SearchUnit gives: a new unit with "TYPE" = "NULL" in no list.
  cUnit* SearchUnit(const std::string& key) const;

 private:
  // An open-addressed table: a lookup of a large board's key touches one slot and the key's
  // text, where a node-based map would chase a bucket and a node first.
  struct Slot {
    uint64_t hash = 0;
    std::string_view key;
    cUnit* unit = nullptr;  // null: the slot is free
  };
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

#endif
