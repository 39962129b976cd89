// The first unit of a list for each "KEY" value, found without walking the list.
//
// The loader looks up every connection end and path key by "KEY"; a walk of the unit array
// per lookup makes a large board take hours. The index gives exactly the unit that a walk
// (cUnitList::SearchUnit) finds first, including the unit without "KEY" for "NotHit".
#ifndef CORVANE_MODEL_KEY_INDEX_H
#define CORVANE_MODEL_KEY_INDEX_H

#include <string>
#include <string_view>

#include "model/flat_map.h"
#include "model/unit.h"

class KeyIndex {
 public:
  // Indexes the units of `list` as they are now; later changes to the units are not seen.
  explicit KeyIndex(cUnitList* list);

  // The first unit whose "KEY" datum equals `key`, or null.
  cUnit* Find(std::string_view key) const;
  // Find, for a unit that is then taken only when its "TYPE" is not "NULL": null also for
  // such a unit. The index knows the type, so the unit's data need not be read again.
  cUnit* FindTyped(std::string_view key) const;
  // Find, or on a miss what SearchUnit gives: a new unit with "TYPE" = "NULL" in no list.
  cUnit* SearchUnit(std::string_view key) const;

 private:
  struct Entry {
    cUnit* unit;
    bool null_type;  // the unit's "TYPE" is "NULL"
  };
  const Entry* EntryOf(std::string_view key) const;

  FlatMap<std::string, Entry> first_;
};

#endif
