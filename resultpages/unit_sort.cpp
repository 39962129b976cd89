#include "resultpages/unit_sort.h"

#include <algorithm>
#include <utility>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "textfiles/text_helpers.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::vector<std::string> SplitKeyRuns(const std::string& key) {
  return Guarded(errtext::SplitKeyRuns, std::vector<std::string>(), [&] {
    std::vector<std::string> runs;
    if (key.empty()) return runs;
    std::string run(1, key[0]);
    bool digits = IsDigit(key[0]);
    for (size_t i = 1; i < key.size(); ++i) {
      if (IsDigit(key[i]) != digits) {
        runs.push_back(run);
        run.clear();
        digits = !digits;
      }
      run += key[i];
    }
    runs.push_back(run);
    return runs;
  });
}

namespace {

// What of a key takes part in the order.
struct SortKey {
  std::string first_run;
  int second_number = 0;
};

SortKey MakeSortKey(const cUnit* unit) {
  std::vector<std::string> runs = SplitKeyRuns(unit->GetData(kw::unitkey::KEY));
  SortKey key;
  if (!runs.empty()) key.first_run = runs[0];
  if (runs.size() >= 2) key.second_number = String2Int(runs[1]);
  return key;
}

// Strictly before in ascending order. std::string compares its bytes as unsigned char.
bool Ascending(const SortKey& a, const SortKey& b) {
  int order = a.first_run.compare(b.first_run);
  if (order != 0) return order < 0;
  return a.second_number < b.second_number;
}

}  // namespace

// Bubble passes that exchange only pairs out of order give the one stable order; a stable
// sort with the same comparison gives the same order without the quadratic cost.
void SortUnitListByKey(cUnitList* list, const std::string& direction) {
  Guarded(errtext::SortUnitListByKey, [&] {
    if (list->count <= 0) return;
    bool up = direction == "up";
    if (!up && direction != "down") return;

    std::vector<std::pair<SortKey, cUnit*>> entries;
    entries.reserve(static_cast<size_t>(list->count));
    for (cUnit* unit : *list)
      entries.emplace_back(MakeSortKey(unit), unit);
    std::stable_sort(entries.begin(), entries.end(), [up](const auto& a, const auto& b) {
      return up ? Ascending(a.first, b.first) : Ascending(b.first, a.first);
    });

    cULPart* node = list->first->next;
    for (const auto& entry : entries) {
      node->unit = entry.second;
      node = node->next;
    }
  });
}

cUnitList* SelectRefUnitsByRType(cUnitList* list, const std::string& rtype) {
  return Guarded(
      errtext::SelectRefUnitsByRType, [] { return new cUnitList(); },
      [&] {
        cUnitList* selected = new cUnitList();
        for (cUnit* unit : *list) {
          if (unit->GetData(kw::unitkey::TYPE) == kw::unittype::Ref &&
              unit->GetData(kw::unitkey::RTYPE) == rtype)
            selected->Add(unit);
        }
        SortUnitListByKey(selected, "up");
        return selected;
      });
}
