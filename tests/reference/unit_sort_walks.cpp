/*
 * Reference key sort. Each unit's KEY becomes a sort key made of its first run as text and its
 * second run as a number. Bubble passes then move units and keys in step. Only neighbours that are
 * strictly out of order are exchanged, so units with equal keys keep their order.
 */
#include "tests/reference/unit_sort_walks.h"

#include <climits>
#include <utility>

namespace reference {

namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

struct SortKey {
  std::string text;  // the first run
  int number;        // the second run as a number, 0 when it holds none or does not fit
};

SortKey SortKeyOf(const cUnit* unit) {
  std::vector<std::string> runs = SplitKeyRuns(unit->GetData("KEY"));
  SortKey key{runs.empty() ? "" : runs[0], 0};
  // Only a second run that starts with a digit counts: "R12" gives {"R", 12} and "12R" gives
  // {"12", 0}. Runs after the second are ignored, so "U1A" and "U1B" tie.
  if (runs.size() >= 2 && Digit(runs[1][0])) {
    long long number = 0;
    for (char c : runs[1]) {
      number = number * 10 + (c - '0');
      // Once the number passes INT_MAX, reading stops and the number becomes 0.
      if (number > INT_MAX) break;
    }
    key.number = number > INT_MAX ? 0 : static_cast<int>(number);
  }
  return key;
}

// Byte by byte as unsigned values, a proper beginning being the smaller.
int CompareBytes(const std::string& a, const std::string& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool OutOfOrder(const SortKey& a, const SortKey& b, const std::string& direction) {
  int order = CompareBytes(a.text, b.text);
  if (direction == "up") return order > 0 || (order == 0 && a.number > b.number);
  if (direction == "down") return order < 0 || (order == 0 && a.number < b.number);
  return false;
}

}  // namespace

std::vector<std::string> SplitKeyRuns(const std::string& key) {
  std::vector<std::string> runs;
  for (size_t i = 0; i < key.size(); ++i) {
    if (i == 0 || Digit(key[i]) != Digit(key[i - 1])) runs.emplace_back();
    runs.back() += key[i];
  }
  return runs;
}

std::vector<cUnit*> BubbleSorted(std::vector<cUnit*> units, const std::string& direction) {
  std::vector<SortKey> keys;
  for (cUnit* unit : units)
    keys.push_back(SortKeyOf(unit));
  // The units are swapped together with their keys, so each key stays with its unit.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (size_t i = 0; i + 1 < units.size(); ++i) {
      if (!OutOfOrder(keys[i], keys[i + 1], direction)) continue;
      std::swap(keys[i], keys[i + 1]);
      std::swap(units[i], units[i + 1]);
      exchanged = true;
    }
  }
  return units;
}

void SortUnitListByKey(cUnitList* list, const std::string& direction) {
  std::vector<cUnit*> units;
  for (cUnit* unit : *list)
    units.push_back(unit);
  std::vector<cUnit*> sorted = BubbleSorted(units, direction);
  size_t i = 0;
  // The sorted units are written back into the list's existing nodes, so the nodes keep their
  // places.
  for (cULPart* node = list->first->next; node != nullptr; node = node->next)
    node->unit = sorted[i++];
}

cUnitList* SelectRefUnitsByRType(cUnitList* list, const std::string& rtype) {
  std::vector<cUnit*> parts;
  for (cUnit* unit : *list)
    if (unit->GetData("TYPE") == "Ref" && unit->GetData("RTYPE") == rtype) parts.push_back(unit);
  cUnitList* selected = new cUnitList;
  for (cUnit* unit : BubbleSorted(parts, "up"))
    selected->Add(unit);
  return selected;
}

}  // namespace reference
