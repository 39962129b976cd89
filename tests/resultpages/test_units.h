// Small builders of units and unit lists for the result-page tests.
#ifndef CORVANE_TESTS_RESULTPAGES_TEST_UNITS_H
#define CORVANE_TESTS_RESULTPAGES_TEST_UNITS_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/unit.h"

namespace testing_support {

using Data = std::vector<std::pair<std::string, std::string>>;

// A new unit holding `data` in order (each datum's act is "NotHit", as SetData makes it).
inline cUnit* UnitOf(const Data& data) {
  cUnit* unit = new cUnit();
  for (const auto& [cat, val] : data)
    unit->SetData(cat, val);
  return unit;
}

inline cUnitList* ListOf(std::initializer_list<cUnit*> units) {
  cUnitList* list = new cUnitList();
  for (cUnit* unit : units)
    list->Add(unit);
  return list;
}

// The "KEY" data of the units of `list`, in list order.
inline std::vector<std::string> KeysOf(const cUnitList* list) {
  std::vector<std::string> keys;
  for (cUnit* unit : *list)
    keys.push_back(unit->GetData("KEY"));
  return keys;
}

// The units of `list`, in list order.
inline std::vector<cUnit*> UnitsOf(const cUnitList* list) {
  std::vector<cUnit*> units;
  for (cUnit* unit : *list)
    units.push_back(unit);
  return units;
}

}  // namespace testing_support

#endif
