// Builders and views of model units for the tests: a unit from (category, value) pairs, a
// list of units, and the units, keys and data of a list or unit as vectors to compare.
// Header only, so that the test support itself needs no model; every test that includes this
// links the model anyway.
#ifndef CORVANE_TESTS_SUPPORT_UNITS_H
#define CORVANE_TESTS_SUPPORT_UNITS_H

#include <string>
#include <utility>
#include <vector>

#include "model/unit.h"

namespace testing_support {

// (category, value) pairs, in the order of a unit's data.
using Pairs = std::vector<std::pair<std::string, std::string>>;

// A new unit with the data set in this order, through SetData (each act "NotHit").
inline cUnit* MakeUnit(const Pairs& data) {
  cUnit* unit = new cUnit;
  for (const auto& [cat, val] : data)
    unit->SetData(cat, val);
  return unit;
}

// A new list of the units, in this order.
inline cUnitList* MakeList(const std::vector<cUnit*>& units) {
  cUnitList* list = new cUnitList;
  for (cUnit* unit : units)
    list->Add(unit);
  return list;
}

// The (category, value) data of a unit, in order.
inline Pairs PairsOf(const cUnit* unit) {
  Pairs data;
  for (const cInfo* info = unit->first->next; info != nullptr; info = info->next)
    data.emplace_back(info->cat, info->val);
  return data;
}

// The units of a list, in list order.
inline std::vector<cUnit*> UnitsOf(const cUnitList* list) {
  std::vector<cUnit*> units;
  for (cUnit* unit : *list)
    units.push_back(unit);
  return units;
}

// The "KEY" of every unit of a list, in list order, for short comparisons.
inline std::vector<std::string> KeysOf(const cUnitList* list) {
  std::vector<std::string> keys;
  for (cUnit* unit : *list)
    keys.push_back(unit->GetData("KEY"));
  return keys;
}

}  // namespace testing_support

#endif
