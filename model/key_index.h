// The first unit of a list for each "KEY" value, found without walking the list.
//
// The loader looks up every connection end and path key by "KEY"; a walk of the unit array
// per lookup makes a large board take hours. The index gives exactly the unit that a walk
// (cUnitList::SearchUnit) finds first, including the unit without "KEY" for "NotHit".
#ifndef CORVANE_MODEL_KEY_INDEX_H
#define CORVANE_MODEL_KEY_INDEX_H

#include <string>
#include <unordered_map>

#include "model/unit.h"

class KeyIndex {
 public:
  // Indexes the units of `list` as they are now.
  explicit KeyIndex(cUnitList* list);

  // The first unit whose "KEY" datum equals `key`, or null.
  cUnit* Find(const std::string& key) const;
  // Find, or on a miss what SearchUnit gives: a new unit with "TYPE" = "NULL" in no list.
  cUnit* SearchUnit(const std::string& key) const;

 private:
  std::unordered_map<std::string, cUnit*> first_;
};

#endif
