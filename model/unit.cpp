/*
 * Keeps the design model in memory: a cUnit chains its data after a sentinel datum, and every read
 * and write goes through Find, which walks that chain or, once the unit has grown past
 * kIndexedFrom data, asks a map of the first datum per category. Unit lists chain cULPart nodes
 * that point at shared units, and a cULList chains cUnitList objects. Most steps run inside
 * Guarded with an error text and, where they return a value, a fallback result.
 */
#include "model/unit.h"

#include "model/error_texts.h"
#include "model/flat_map.h"
#include "model/guard.h"
#include "model/keywords.h"

// Maps each category to its first datum; try_emplace never replaces an entry, so a later datum of
// the same category leaves the earlier one found, as the walk would.
struct cUnit::DataIndex {
  FlatMap<std::string, cInfo*> first;
};

cInfo::cInfo(const std::string& act, const std::string& cat, const std::string& val) {
  Guarded(errtext::cInfo_cInfo, [&] {
    this->act = act;
    this->cat = cat;
    this->val = val;
  });
}

cUnit::cUnit() {
  first = last = &sentinel_;
}

namespace {

// Units of the design hold a dozen data; only a unit beyond this gets an index. (An index in
// every unit made the lookups of a large board's load take half as long again.)
constexpr int kIndexedFrom = 32;

}  // namespace

const cInfo* cUnit::Find(const std::string& cat) const {
  if (index_ != nullptr) {
    auto hit = index_->first.find(cat);
    return hit != index_->first.end() ? hit->second : nullptr;
  }
  for (const cInfo* info = first->next; info != nullptr; info = info->next)
    if (info->cat == cat) return info;
  return nullptr;
}

void cUnit::SetData(const std::string& cat, const std::string& val) {
  Guarded(errtext::cUnit_SetData, [&] {
    if (cInfo* hit = const_cast<cInfo*>(Find(cat))) {
      hit->val = val;
      return;
    }
    // Find has just missed, so GetActData gives "NotHit" here: SetData("V", "3") on a unit without
    // "V" appends act "NotHit", category "V", value "3".
    AddInfo(new cInfo(GetActData(cat), cat, val));
  });
}

void cUnit::SetActData(const std::string& cat, const std::string& act) {
  Guarded(errtext::cUnit_SetActData, [&] {
    if (cInfo* hit = const_cast<cInfo*>(Find(cat))) {
      hit->act = act;
      return;
    }
    // Likewise the new datum's value is "NotHit", as GetData has just missed too.
    AddInfo(new cInfo(act, cat, GetData(cat)));
  });
}

// A datum that SetData appends is found again by SetActData and given the act: in the one
// search, it is appended with both.
void cUnit::SetDatum(const std::string& cat, const std::string& val, const std::string& act) {
  Guarded(errtext::cUnit_SetDatum, [&] {
    if (cInfo* hit = const_cast<cInfo*>(Find(cat))) {
      hit->val = val;
      hit->act = act;
      return;
    }
    AddInfo(new cInfo(act, cat, val));
  });
}

std::string cUnit::GetData(const std::string& cat) const {
  return Guarded(errtext::cUnit_GetData, std::string(), [&] {
    const cInfo* hit = Find(cat);
    return hit != nullptr ? hit->val : std::string(kw::missing::NotHit);
  });
}

std::string_view cUnit::DataText(const std::string& cat) const {
  const cInfo* hit = Find(cat);
  return hit != nullptr ? std::string_view(hit->val) : kw::missing::NotHit;
}

std::string cUnit::GetActData(const std::string& cat) const {
  return Guarded(errtext::cUnit_GetActData, std::string(), [&] {
    const cInfo* hit = Find(cat);
    return hit != nullptr ? hit->act : std::string(kw::missing::NotHit);
  });
}

void cUnit::AddRange(cUnit* u) {
  Guarded(errtext::cUnit_AddRange, [&] {
    // A category that appears twice in u ends here with its last value and act: the first copy
    // appends a datum, the second finds that datum and overwrites it.
    for (const cInfo* info = u->first->next; info != nullptr; info = info->next) {
      SetData(info->cat, info->val);
      SetActData(info->cat, info->act);
    }
  });
}

void cUnit::AddInfo(cInfo* node) {
  if (node == nullptr) return;
  AppendNode(this, node);
  // Once an append finds count at kIndexedFrom or more, the index is built from the whole chain,
  // the new node included; after that each append adds only its own node.
  if (index_ != nullptr) {
    index_->first.try_emplace(node->cat, node);
  } else if (count >= kIndexedFrom) {
    index_ = new DataIndex;
    for (cInfo* info = first->next; info != nullptr; info = info->next)
      index_->first.try_emplace(info->cat, info);
  }
}

cUnit* cUnitList::SentinelUnit() {
  // Built on first use and never on the heap, so that no order of static construction and no
  // allocation bookkeeping can leave a list with a sentinel unit that is gone.
  static cUnit empty;
  return &empty;
}

cUnitList::cUnitList() : cUnitList(nullptr) {}

cUnitList::cUnitList(cUnitList* prev) : prev(prev) {
  first = last = &sentinel_node_;
}

void cUnitList::Add(cUnit* u) {
  Guarded(errtext::cUnitList_Add, [&] {
    // A null u gets a fresh empty unit, so a node appended here never holds null.
    AppendNode(this, new cULPart(u != nullptr ? u : new cUnit));
  });
}

void cUnitList::AddRange(cUnitList* p) {
  for (cUnit* u : *p)
    Add(u);
}

cUnit* cUnitList::SearchUnit(const std::string& cat, const std::string& val) {
  // A failure returns a new unit without the TYPE datum.
  return Guarded(
      errtext::cUnitList_SearchUnit, [] { return new cUnit; },
      [&] {
        // GetData gives "NotHit" for a missing category, so a search for val "NotHit" returns the
        // first unit that lacks cat.
        for (cUnit* u : *this)
          if (u->GetData(cat) == val) return u;
        cUnit* miss = new cUnit;
        miss->SetData(kw::unitkey::TYPE, kw::nulltype::Null);
        return miss;
      });
}

cULList::cULList() {
  first = last = &sentinel_;
}

void cULList::Add(cUnitList* p) {
  Guarded(errtext::cULList_Add, [&] {
    // The copy's prev is set to the current last list before it is appended; its nodes point at
    // the same units as p.
    cUnitList* copy = new cUnitList(last);
    copy->AddRange(p);
    copy->name = p->name;
    AppendNode(this, copy);
  });
}

void cULList::AddRange(cULList* p) {
  for (cUnitList* list : *p)
    Add(list);
}

cUnitList* CopyUAOrderReplace(cUnitList* ua) {
  return Guarded(
      errtext::CopyUAOrderReplace, [] { return new cUnitList; },
      [&] {
        cUnitList* reversed = new cUnitList;
        // Walks back from last and stops at the sentinel first, so an empty ua, whose last is its
        // first, gives an empty list.
        for (cULPart* node = ua->last; node != ua->first; node = node->prev)
          reversed->Add(node->unit);
        return reversed;
      });
}

void MoveUnits(cUnitList* into, cUnitList* from) {
  MoveElements(into, from);
}

void MoveLists(cULList* into, cULList* from) {
  MoveElements(into, from);
}

void AdoptList(cULList* into, cUnitList* list) {
  AppendNode(into, list);
}
