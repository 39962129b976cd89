/*
 * Builds the index in one pass over the unit list and answers every lookup from it, making a fresh
 * miss unit only in SearchUnit.
 */
#include "model/key_index.h"

#include <string>

#include "model/keywords.h"

KeyIndex::KeyIndex(cUnitList* list) {
  first_.reserve(static_cast<size_t>(list->count));
  for (cUnit* u : *list) {
    // The key is copied: a short one then lies in the entry, and a hit reads no unit.
    auto [entry, is_new] = first_.try_emplace(std::string(u->DataText(kw::unitkey::KEY)));
    if (is_new) entry->second = {u, u->DataText(kw::unitkey::TYPE) == kw::nulltype::Null};
  }
}

const KeyIndex::Entry* KeyIndex::EntryOf(std::string_view key) const {
  auto hit = first_.find(key);
  return hit != first_.end() ? &hit->second : nullptr;
}

cUnit* KeyIndex::Find(std::string_view key) const {
  const Entry* entry = EntryOf(key);
  return entry != nullptr ? entry->unit : nullptr;
}

cUnit* KeyIndex::FindTyped(std::string_view key) const {
  const Entry* entry = EntryOf(key);
  return entry != nullptr && !entry->null_type ? entry->unit : nullptr;
}

cUnit* KeyIndex::SearchUnit(std::string_view key) const {
  if (cUnit* u = Find(key)) return u;
  // A new unit is made on each miss, so two misses never return the same unit.
  cUnit* miss = new cUnit;
  miss->SetData(kw::unitkey::TYPE, kw::nulltype::Null);
  return miss;
}
