#include "model/project.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/key_index.h"
#include "model/keywords.h"
#include "model/link_sections.h"
#include "model/section_file.h"
#include "model/strings.h"
#include "model/unit_sections.h"
#include "platform/error_box.h"
#include "platform/input_file.h"
#include "platform/text_file.h"

namespace {

// The paths of a path list by the two units at one of their ends, so that attaching paths
// costs no walk of the whole list per pin. For a path A, B, ..., Y, Z the entry (A, B) holds
// it as it is and the entry (Z, Y) holds it to be turned; each entry keeps the order of the
// path list, and a path that fits both tests of one pin stands in one entry twice, as it is
// first. The entries are an open-addressed table over one array of uses, which a lookup
// reaches in a slot or two where a map of vectors would chase three nodes.
class PathEnds {
 public:
  struct Use {
    cUnitList* path;
    bool reversed;
  };

  explicit PathEnds(cULList* PathList) {
    size_t capacity = 16;
    while (capacity < 4 * static_cast<size_t>(PathList->count))
      capacity *= 2;
    slots_.resize(capacity);
    mask_ = capacity - 1;
    // Two passes over the ends: the first counts the uses of each entry, the second puts them
    // in place, in path-list order.
    ForEachEnd(PathList, [&](cUnit* a, cUnit* b, const Use&) { ++Entry(a, b).count; });
    size_t next = 0;
    for (Slot& slot : slots_) {
      slot.first = next;
      next += slot.count;
      slot.count = 0;
    }
    uses_.resize(next);
    ForEachEnd(PathList, [&](cUnit* a, cUnit* b, const Use& use) {
      Slot& slot = Entry(a, b);
      uses_[slot.first + slot.count++] = use;
    });
  }

  // Starts loading the slot where Leaving(object_unit, pin_unit) looks first.
  void Prefetch(cUnit* object_unit, cUnit* pin_unit) const {
    __builtin_prefetch(&slots_[Hash(object_unit, pin_unit) & mask_]);
  }

  // The uses of paths that leave `object_unit` through `pin_unit`, in path-list order; empty
  // when there are none.
  std::pair<const Use*, const Use*> Leaving(cUnit* object_unit, cUnit* pin_unit) const {
    for (size_t i = Hash(object_unit, pin_unit) & mask_; slots_[i].a != nullptr;
         i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.a == object_unit && slot.b == pin_unit) {
        const Use* first = uses_.data() + slot.first;
        return {first, first + slot.count};
      }
    }
    return {nullptr, nullptr};
  }

 private:
  struct Slot {
    cUnit* a = nullptr;  // null: the slot is free
    cUnit* b = nullptr;
    size_t first = 0;
    size_t count = 0;
  };

  template <typename OnEnd>
  static void ForEachEnd(cULList* PathList, OnEnd&& on_end) {
    for (cUnitList* path : *PathList) {
      if (path->count < 2) continue;
      cULPart* head = path->first->next;
      on_end(head->unit, head->next->unit, Use{path, false});
      on_end(path->last->unit, path->last->prev->unit, Use{path, true});
    }
  }

  static size_t Hash(cUnit* a, cUnit* b) {
    uint64_t mixed = reinterpret_cast<uintptr_t>(a) * 0x9E3779B97F4A7C15ull ^
                     reinterpret_cast<uintptr_t>(b) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>(mixed ^ (mixed >> 29));
  }

  // The slot of (a, b), taken when it is new.
  Slot& Entry(cUnit* a, cUnit* b) {
    size_t i = Hash(a, b) & mask_;
    while (slots_[i].a != nullptr && (slots_[i].a != a || slots_[i].b != b))
      i = (i + 1) & mask_;
    slots_[i].a = a;
    slots_[i].b = b;
    return slots_[i];
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  std::vector<Use> uses_;
};

// Units gathered under keys, each key's units in the order they were added, all in one
// array rather than a vector of each key's own.
template <typename Key>
class Grouped {
 public:
  using Members = std::pair<cUnit* const*, cUnit* const*>;

  explicit Grouped(size_t expected) {
    ids_.reserve(expected);
    added_.reserve(expected);
  }

  void Add(const Key& key, cUnit* unit) {
    auto [entry, is_new] = ids_.try_emplace(key, static_cast<uint32_t>(ids_.size()));
    added_.push_back({entry->second, unit});
  }

  // Puts the units in place; after the last Add, before the first Of.
  void Seal() {
    std::vector<size_t> next(ids_.size() + 1, 0);
    for (const auto& [id, unit] : added_)
      ++next[id + 1];
    for (size_t id = 1; id < next.size(); ++id)
      next[id] += next[id - 1];
    starts_ = next;
    units_.resize(added_.size());
    for (const auto& [id, unit] : added_)
      units_[next[id]++] = unit;
    added_ = {};
  }

  // The units of `key` in the order they were added; an empty range for a key never added.
  Members Of(const Key& key) const {
    auto entry = ids_.find(key);
    if (entry == ids_.end()) return {nullptr, nullptr};
    return {units_.data() + starts_[entry->second], units_.data() + starts_[entry->second + 1]};
  }

 private:
  std::unordered_map<Key, uint32_t> ids_;
  std::vector<std::pair<uint32_t, cUnit*>> added_;
  std::vector<size_t> starts_;
  std::vector<cUnit*> units_;
};

// Objects with more pins than this find a unit's pin through a map rather than a walk.
constexpr int kPinMapFrom = 16;

void AttachPaths(cObject* o, const PathEnds& ends) {
  // The first pin of each unit, as cPinList::U2P finds it.
  std::unordered_map<cUnit*, cPin*> first_pin;
  if (o->pins->count > kPinMapFrom)
    for (cPin* pin : *o->pins)
      first_pin.emplace(pin->unit, pin);
  auto pin_of = [&](cUnit* c) -> cPin* {
    if (o->pins->count > kPinMapFrom) {
      auto hit = first_pin.find(c);
      return hit != first_pin.end() ? hit->second : nullptr;
    }
    for (cPin* pin : *o->pins)
      if (pin->unit == c) return pin;
    return nullptr;
  };

  // The lookups of one object's units are started together, so that their misses overlap.
  for (cUnit* c : *o->units)
    ends.Prefetch(o->unit, c);
  for (cUnit* c : *o->units) {
    // Most units have no path leaving through them: the table answers before their data.
    auto [first_use, last_use] = ends.Leaving(o->unit, c);
    if (first_use == last_use) continue;
    if (c->GetData(kw::unitkey::TYPE) != kw::unittype::Pin) continue;
    cPin* pin = pin_of(c);
    // Every gathered unit has a pin; a unit without one would only get a pin in no list.
    if (pin == nullptr || pin->paths->count != 0) continue;
    for (const PathEnds::Use* use = first_use; use != last_use; ++use) {
      if (use->reversed) {
        AdoptList(pin->paths, CopyUAOrderReplace(use->path));  // a new list: no copy of it
      } else {
        pin->paths->Add(use->path);
      }
    }
  }
}

}  // namespace

bool cPrjCtrl::LoadPrjFile(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const std::string& path) {
  // One read for all sections: each reader passes over this one version of the file.
  const platform::InputFile file(path);
  if (file.GetState() == platform::InputFile::State::kFailed) {
    platform::ShowErrorBox("cannot read " + path + ": " + std::strerror(file.Error()) + "\n");
    return false;
  }
  Guarded(errtext::cPrjCtrl_LoadPrjFile, [&] {
    // Each reader's result is new and seen by nothing else: its elements are moved into the
    // root, which is what adding copies of them would give.
    PrjParam->AddRange(cUnit2File::Load(kw::section::PP, file));
    MoveUnits(FileList, cUL2File::Load(kw::section::FL, file));
    MoveUnits(UA, cUL2File::Load(kw::section::UL, file));
    MoveConnections(CA, cCon2File::Load(kw::section::CL, file));
    KeyIndex keys(UA);  // UA stays as it is until the paths are read
    LinkCA2UA(keys, CA);
    MoveLists(PathList, cPath2File::Load(keys, kw::section::PL, file));
    MoveObjects(ObjectList, Make_ObjectList(UA, CA));
    MoveLists(RuleList, cULL2File::Load(kw::section::RL, file));
    cPL2OL::_link(ObjectList, PathList);
    MoveUnits(AllResultList, cUL2File::Load(kw::section::ARL, file));
  });
  return true;
}

bool cPrjCtrl::SavePrjFile(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList*, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const std::string& path) {
  // A save that fails without an exception is reported here; one that throws is reported by
  // the handler itself, so the report is shown once either way.
  bool thrown = false;
  auto after_exception = [&] {
    thrown = true;
    return false;
  };
  bool saved = Guarded(errtext::cPrjCtrl_SavePrjFile, after_exception, [&] {
    // Written beside the target, through one open, and moved over it at the end, so that a
    // save that fails part way leaves the earlier file as it was.
    platform::FileReplacement replacement(path);
    platform::TextOutput& output = replacement.Output();
    if (!output.IsOpen()) return false;
    bool written = ClearPrjFile(output) && cUnit2File::Save(PrjParam, kw::section::PP, output) &&
                   cUL2File::Save(FileList, kw::section::FL, output) &&
                   cUL2File::Save(UA, kw::section::UL, output) &&
                   cCon2File::Save(CA, kw::section::CL, output) &&
                   cPath2File::Save(PathList, kw::section::PL, output) &&
                   cULL2File::Save(RuleList, kw::section::RL, output) &&
                   cUL2File::Save(AllResultList, kw::section::ARL, output);
    return written && replacement.Commit();
  });
  if (!saved && !thrown) ReportFailure(errtext::cPrjCtrl_SavePrjFile);
  return saved;
}

bool ClearPrjFile(const std::string& path) {
  return SaveToFile(path, "", [](platform::TextOutput& output) { return ClearPrjFile(output); });
}

bool ClearPrjFile(platform::TextOutput& output) {
  return Guarded(errtext::ClearPrjFile, false, [&] { return output.Write("\n"); });
}

void LinkCA2UA(cUnitList* UA, cConList* CA) {
  Guarded(errtext::LinkCA2UA_UnitList, [&] { LinkCA2UA(KeyIndex(UA), CA); });
}

void LinkCA2UA(const KeyIndex& keys, cConList* CA) {
  Guarded(errtext::LinkCA2UA_KeyIndex, [&] {
    // The keys of a connection some places ahead are prefetched, so that the index's cache
    // misses overlap rather than follow each other.
    constexpr int kAhead = 8;
    cCon* ahead = CA->first->next;
    auto prefetch_ahead = [&] {
      if (ahead == nullptr) return;
      keys.Prefetch(ahead->keyA);
      keys.Prefetch(ahead->keyB);
      ahead = ahead->next;
    };
    for (int i = 0; i < kAhead; ++i)
      prefetch_ahead();
    for (cCon* c : *CA) {
      prefetch_ahead();
      c->A = keys.SearchUnit(c->keyA);
      c->B = keys.SearchUnit(c->keyB);
    }
  });
}

cObjectList* cPrjCtrl::Make_ObjectList(cUnitList* UA, cConList* CA) {
  return Guarded(
      errtext::cPrjCtrl_Make_ObjectList, [] { return new cObjectList; },
      [&] {
        TraceLog("Make_ObjectList");
        // The units of each part by "DEVKEY", and the far ends of each unit's connections, both
        // in list order: what a walk of UA per part and of CA per net would gather. The
        // "DEVKEY" texts are read where the units hold them; no unit changes here.
        Grouped<std::string_view> part_members(static_cast<size_t>(UA->count));
        for (cUnit* v : *UA)
          if (v->GetData(kw::unitkey::TYPE) != kw::unittype::Ref)
            part_members.Add(v->DataText(kw::unitkey::DEVKEY), v);
        part_members.Seal();
        Grouped<cUnit*> far_ends(2 * static_cast<size_t>(CA->count));
        for (cCon* c : *CA) {
          far_ends.Add(c->A, c->B);
          if (c->B != c->A) far_ends.Add(c->B, c->A);
        }
        far_ends.Seal();

        cObjectList* result = new cObjectList;
        for (cUnit* u : *UA) {
          std::string type = u->GetData(kw::unitkey::TYPE);
          bool part = type == kw::unittype::Ref;
          if (!part && type != kw::unittype::Net) continue;
          // The object and each pin are added as copies that share their lists, so the
          // originals can live here.
          cObject o(u);
          Grouped<std::string_view>::Members members;
          if (part) {
            o.SetObjectType(kw::objtype::Part);
            members = part_members.Of(u->DataText(kw::unitkey::KEY));
          } else {
            o.SetObjectType(kw::objtype::Net);
            o.units->Add(u);
            members = far_ends.Of(u);
          }
          for (cUnit* const* v = members.first; v != members.second; ++v) {
            o.units->Add(*v);
            cPin pin(*v);
            o.pins->Add(&pin);
          }
          result->Add(&o);
        }
        return result;
      });
}

void cPathList2Object::_Add_PathList2Object(cObject* o, cULList* PathList) {
  Guarded(errtext::cPathList2Object_Add_PathList2Object, [&] { AttachPaths(o, PathEnds(PathList)); });
}

void cPL2OL::_link(cObjectList* ObjectList, cULList* PathList) {
  Guarded(errtext::cPL2OL_link, [&] {
    TraceLog(std::string(55, '-') + " PathListをObjectListに添付");
    PathEnds ends(PathList);
    for (cObject* o : *ObjectList)
      Guarded(errtext::cPL2OL_link_Object, [&] { AttachPaths(o, ends); });
  });
}
