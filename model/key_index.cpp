#include "model/key_index.h"

#include <cstring>
#include <functional>

#include "model/keywords.h"

bool KeyIndex::Holds(const Slot& slot, uint64_t hash, std::string_view key) {
  if (slot.hash != hash) return false;
  if (slot.size == kLongKey) return slot.unit->DataText(kw::unitkey::KEY) == key;
  return slot.size == key.size() && std::memcmp(slot.text, key.data(), key.size()) == 0;
}

KeyIndex::KeyIndex(cUnitList* list) {
  size_t capacity = 16;
  while (capacity < 2 * static_cast<size_t>(list->count))
    capacity *= 2;
  slots_.resize(capacity);
  mask_ = capacity - 1;
  for (cUnit* u : *list) {
    std::string_view key = u->DataText(kw::unitkey::KEY);
    uint64_t hash = std::hash<std::string_view>()(key);
    size_t i = hash & mask_;
    while (slots_[i].unit != nullptr && !Holds(slots_[i], hash, key))
      i = (i + 1) & mask_;
    Slot& slot = slots_[i];
    if (slot.unit != nullptr) continue;  // the first unit keeps a key
    slot.hash = hash;
    slot.unit = u;
    slot.null_type = u->GetData(kw::unitkey::TYPE) == kw::nulltype::Null;
    if (key.size() <= kInlineKey) {
      slot.size = static_cast<uint8_t>(key.size());
      std::memcpy(slot.text, key.data(), key.size());
    } else {
      slot.size = kLongKey;
    }
  }
}

const KeyIndex::Slot* KeyIndex::SlotOf(std::string_view key) const {
  uint64_t hash = std::hash<std::string_view>()(key);
  for (size_t i = hash & mask_; slots_[i].unit != nullptr; i = (i + 1) & mask_)
    if (Holds(slots_[i], hash, key)) return &slots_[i];
  return nullptr;
}

void KeyIndex::Prefetch(std::string_view key) const {
  __builtin_prefetch(&slots_[std::hash<std::string_view>()(key) & mask_]);
}

cUnit* KeyIndex::Find(std::string_view key) const {
  const Slot* slot = SlotOf(key);
  return slot != nullptr ? slot->unit : nullptr;
}

cUnit* KeyIndex::FindTyped(std::string_view key) const {
  const Slot* slot = SlotOf(key);
  return slot != nullptr && !slot->null_type ? slot->unit : nullptr;
}

cUnit* KeyIndex::SearchUnit(const std::string& key) const {
  if (cUnit* u = Find(key)) return u;
  cUnit* miss = new cUnit;
  miss->SetData(kw::unitkey::TYPE, kw::nulltype::Null);
  return miss;
}
