#include "model/key_index.h"

#include "model/keywords.h"

KeyIndex::KeyIndex(cUnitList* list) {
  first_.reserve(static_cast<size_t>(list->count));
  for (cUnit* u : *list)
    first_.emplace(u->GetData(kw::unitkey::KEY), u);
}

cUnit* KeyIndex::Find(const std::string& key) const {
  auto hit = first_.find(key);
  return hit != first_.end() ? hit->second : nullptr;
}

cUnit* KeyIndex::SearchUnit(const std::string& key) const {
  if (cUnit* u = Find(key)) return u;
  cUnit* miss = new cUnit;
  miss->SetData(kw::unitkey::TYPE, kw::nulltype::Null);
  return miss;
}
