#include "model/project.h"

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/guard.h"
#include "model/key_index.h"
#include "model/keywords.h"
#include "model/link_sections.h"
#include "model/section_file.h"
#include "model/strings.h"
#include "model/unit_sections.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kLoadSaveSignature = "cPrjCtrl::Load_SysLibIndex()";

// The paths of a path list by the two units at one of their ends, so that attaching paths
// costs no walk of the whole list per pin. For a path A, B, ..., Y, Z the entry (A, B) holds
// it as it is and the entry (Z, Y) holds it to be turned; each entry keeps the order of the
// path list, and a path that fits both tests of one pin stands in one entry twice, as it is
// first.
class PathEnds {
 public:
  struct Use {
    cUnitList* path;
    bool reversed;
  };

  explicit PathEnds(cULList* PathList) {
    for (cUnitList* path : *PathList) {
      if (path->count < 2) continue;
      cULPart* head = path->first->next;
      uses_[{head->unit, head->next->unit}].push_back({path, false});
      uses_[{path->last->unit, path->last->prev->unit}].push_back({path, true});
    }
  }

  // The uses of paths that leave `object_unit` through `pin_unit`, in path-list order.
  const std::vector<Use>* Leaving(cUnit* object_unit, cUnit* pin_unit) const {
    auto hit = uses_.find({object_unit, pin_unit});
    return hit != uses_.end() ? &hit->second : nullptr;
  }

 private:
  struct PairHash {
    size_t operator()(const std::pair<cUnit*, cUnit*>& ends) const {
      return std::hash<cUnit*>()(ends.first) * 31 + std::hash<cUnit*>()(ends.second);
    }
  };
  std::unordered_map<std::pair<cUnit*, cUnit*>, std::vector<Use>, PairHash> uses_;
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

  for (cUnit* c : *o->units) {
    if (c->GetData(kw::unitkey::TYPE) != kw::unittype::Pin) continue;
    const std::vector<PathEnds::Use>* uses = ends.Leaving(o->unit, c);
    if (uses == nullptr) continue;
    cPin* pin = pin_of(c);
    // Every gathered unit has a pin; a unit without one would only get a pin in no list.
    if (pin == nullptr || pin->paths->count != 0) continue;
    for (const PathEnds::Use& use : *uses) {
      if (use.reversed) {
        AdoptList(pin->paths, CopyUAOrderReplace(use.path));  // a new list: no copy of it
      } else {
        pin->paths->Add(use.path);
      }
    }
  }
}

}  // namespace

void cPrjCtrl::LoadPrjFile(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const std::string& path) {
  Guarded(kLoadSaveSignature, [&] {
    // Each reader's result is new and seen by nothing else: its elements are moved into the
    // root, which is what adding copies of them would give.
    PrjParam->AddRange(cUnit2File::Load(kw::section::PP, path));
    MoveUnits(FileList, cUL2File::Load(kw::section::FL, path));
    MoveUnits(UA, cUL2File::Load(kw::section::UL, path));
    MoveConnections(CA, cCon2File::Load(kw::section::CL, path));
    LinkCA2UA(UA, CA);
    MoveLists(PathList, cPath2File::Load(UA, kw::section::PL, path));
    MoveObjects(ObjectList, Make_ObjectList(UA, CA));
    MoveLists(RuleList, cULL2File::Load(kw::section::RL, path));
    cPL2OL::_link(ObjectList, PathList);
    MoveUnits(AllResultList, cUL2File::Load(kw::section::ARL, path));
  });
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
  bool saved = Guarded(kLoadSaveSignature, after_exception, [&] {
    // Written beside the target and moved over it at the end, so that a save that fails
    // part way leaves the earlier file as it was.
    platform::FileReplacement output(path);
    const std::string& temporary = output.WritePath();
    if (temporary.empty()) return false;
    const std::string add = "add";
    bool written = ClearPrjFile(temporary) &&
                   cUnit2File::Save(PrjParam, kw::section::PP, temporary, add) &&
                   cUL2File::Save(FileList, kw::section::FL, temporary, add) &&
                   cUL2File::Save(UA, kw::section::UL, temporary, add) &&
                   cCon2File::Save(CA, kw::section::CL, temporary, add) &&
                   cPath2File::Save(PathList, kw::section::PL, temporary, add) &&
                   cULL2File::Save(RuleList, kw::section::RL, temporary, add) &&
                   cUL2File::Save(AllResultList, kw::section::ARL, temporary, add);
    return written && output.Commit();
  });
  if (!saved && !thrown) ReportFailure(kLoadSaveSignature);
  return saved;
}

bool ClearPrjFile(const std::string& path) {
  return Guarded("cUnit2File::Text(cUnit *u)", false,
                 [&] { return platform::WriteTextFile(path, "\n", /*append=*/false); });
}

void LinkCA2UA(cUnitList* UA, cConList* CA) {
  Guarded("ULStr_SimpleSymbolHTML(cUnit* me, string mode)", [&] {
    KeyIndex keys(UA);
    for (cCon* c : *CA) {
      c->A = keys.SearchUnit(c->keyA);
      c->B = keys.SearchUnit(c->keyB);
    }
  });
}

cObjectList* cPrjCtrl::Make_ObjectList(cUnitList* UA, cConList* CA) {
  return Guarded(
      "cPrjCtrl::Make_ObjectList", [] { return new cObjectList; },
      [&] {
        TraceLog("Make_ObjectList");
        // The units of each part by "DEVKEY", and the far ends of each unit's connections, both
        // in list order: what a walk of UA per part and of CA per net would gather.
        std::unordered_map<std::string, std::vector<cUnit*>> part_members;
        for (cUnit* v : *UA)
          if (v->GetData(kw::unitkey::TYPE) != kw::unittype::Ref)
            part_members[v->GetData(kw::unitkey::DEVKEY)].push_back(v);
        std::unordered_map<cUnit*, std::vector<cUnit*>> far_ends;
        for (cCon* c : *CA) {
          far_ends[c->A].push_back(c->B);
          if (c->B != c->A) far_ends[c->B].push_back(c->A);
        }

        cObjectList* result = new cObjectList;
        for (cUnit* u : *UA) {
          std::string type = u->GetData(kw::unitkey::TYPE);
          bool part = type == kw::unittype::Ref;
          if (!part && type != kw::unittype::Net) continue;
          // The object and each pin are added as copies that share their lists, so the
          // originals can live here.
          cObject o(u);
          const std::vector<cUnit*>* members = nullptr;
          if (part) {
            o.SetObjectType(kw::objtype::Part);
            auto hit = part_members.find(u->GetData(kw::unitkey::KEY));
            if (hit != part_members.end()) members = &hit->second;
          } else {
            o.SetObjectType(kw::objtype::Net);
            o.units->Add(u);
            auto hit = far_ends.find(u);
            if (hit != far_ends.end()) members = &hit->second;
          }
          if (members != nullptr) {
            for (cUnit* v : *members) {
              o.units->Add(v);
              cPin pin(v);
              o.pins->Add(&pin);
            }
          }
          result->Add(&o);
        }
        return result;
      });
}

void cPathList2Object::_Add_PathList2Object(cObject* o, cULList* PathList) {
  Guarded("cPathList2Object::_Add_PathList2Object", [&] { AttachPaths(o, PathEnds(PathList)); });
}

void cPL2OL::_link(cObjectList* ObjectList, cULList* PathList) {
  Guarded("cPL2OL::_link", [&] {
    TraceLog(std::string(55, '-') + " PathListをObjectListに添付");
    PathEnds ends(PathList);
    for (cObject* o : *ObjectList)
      Guarded("cPathList2Object::_Add_PathList2Object", [&] { AttachPaths(o, ends); });
  });
}
