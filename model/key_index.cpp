#include "model/key_index.h"

#include <functional>

#include "model/keywords.h"

KeyIndex::KeyIndex(cUnitList* list) {
  size_t capacity = 16;
  while (capacity < 2 * static_cast<size_t>(list->count))
    capacity *= 2;
  slots_.resize(capacity);
  mask_ = capacity - 1;
  for (cUnit* u : *list) {
    const cInfo* datum = u->Find(kw::unitkey::KEY);
    std::string_view key = datum != nullptr ? std::string_view(datum->val) : kw::missing::NotHit;
    uint64_t hash = std::hash<std::string_view>()(key);
    size_t i = hash & mask_;
    while (slots_[i].unit != nullptr &&
           (slots_[i].hash != hash || slots_[i].key != key))
      i = (i + 1) & mask_;
    if (slots_[i].unit == nullptr) slots_[i] = {hash, key, u};  // the first unit keeps a key
  }
}

cUnit* KeyIndex::Find(std::string_view key) const {
  uint64_t hash = std::hash<std::string_view>()(key);
  for (size_t i = hash & mask_; slots_[i].unit != nullptr; i = (i + 1) & mask_)
    if (slots_[i].hash == hash && slots_[i].key == key) return slots_[i].unit;
  return nullptr;
}

cUnit* KeyIndex::SearchUnit(const std::string& key) const {
  if (cUnit* u = Find(key)) return u;
  cUnit* miss = new cUnit;
  miss->SetData(kw::unitkey::TYPE, kw::nulltype::Null);
  return miss;
}
