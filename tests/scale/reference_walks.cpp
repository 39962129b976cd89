/*
 * Rebuilds the project load and the pin assignment as plain walks over the unit, connection, path
 * and object lists. LoadPrjFile reads the sections in a fixed order. Connections are bound to
 * units by key before the paths are loaded and the objects are built, and paths are attached to
 * pins only once the objects exist. PinAssign_ObjectList queries an SQLite library for each part
 * and each pin, and can append new pin units to UA. DescribeLinks renders the resulting pointer
 * graph as text, so two loads can be compared byte for byte.
 */
#include "tests/scale/reference_walks.h"

#include <sqlite3.h>

#include <unordered_map>
#include <vector>

#include "model/keywords.h"
#include "model/link_sections.h"
#include "model/section_file.h"
#include "model/unit_sections.h"
#include "pinassign/devices/device_tables.h"
#include "pinassign/family_judge.h"
#include "resultpages/text_helpers.h"

namespace reference {

using namespace kw;

// Allocates one empty container per root; nothing here frees them.
ProjectRoots NewRoots() {
  ProjectRoots roots;
  roots.PrjParam = new cUnit;
  roots.FileList = new cUnitList;
  roots.UA = new cUnitList;
  roots.CA = new cConList;
  roots.PathList = new cULList;
  roots.RuleList = new cULList;
  roots.ObjectList = new cObjectList;
  roots.AllResultList = new cUnitList;
  return roots;
}

// The order is load-bearing. Make_ObjectList reads the A and B ends that LinkCA2UA sets.
// AttachPaths needs both ObjectList and PathList. LoadPaths resolves keys against a UA that is
// already filled.
void LoadPrjFile(const ProjectRoots& r, const std::string& path) {
  r.PrjParam->AddRange(cUnit2File::Load(section::PP, path));
  r.FileList->AddRange(cUL2File::Load(section::FL, path));
  r.UA->AddRange(cUL2File::Load(section::UL, path));
  r.CA->AddRange(cCon2File::Load(section::CL, path));
  LinkCA2UA(r.UA, r.CA);
  r.PathList->AddRange(LoadPaths(r.UA, path));
  r.ObjectList->AddRange(Make_ObjectList(r.UA, r.CA));
  r.RuleList->AddRange(cULL2File::Load(section::RL, path));
  AttachPaths(r.ObjectList, r.PathList);
  r.AllResultList->AddRange(cUL2File::Load(section::ARL, path));
}

// Each end is looked up on its own, so a connection can bind one end to a unit of UA and the other
// to whatever SearchUnit returns for a key it lacks.
void LinkCA2UA(cUnitList* UA, cConList* CA) {
  for (cCon* c : *CA) {
    c->A = UA->SearchUnit(unitkey::KEY, c->keyA);
    c->B = UA->SearchUnit(unitkey::KEY, c->keyB);
  }
}

// Each line of the PL section becomes one path, keeping only PLKEY items whose key finds a unit of
// non-Null type, in line order.
cULList* LoadPaths(cUnitList* UA, const std::string& path) {
  cULList* result = new cULList;
  const platform::InputFile file(path);
  SectionReader reader(file, section::PL);
  std::string_view rest;
  while (reader.NextLine(rest)) {
    cUnitList* units = new cUnitList;
    ForEachItem(rest, [&](const SectionItem& item) {
      if (item.key != item::PLKEY) return;
      cUnit* u = UA->SearchUnit(unitkey::KEY, std::string(item.value));
      if (u->GetData(unitkey::TYPE) != nulltype::Null) units->Add(u);
    });
    // A line left with no units adds no path, so paths do not correspond one-to-one with lines.
    if (units->count > 0) result->Add(units);
  }
  return result;
}

namespace {

// Keeps units and pins in step: every unit gathered gets its own new cPin.
void Gather(cObject* o, cUnit* v) {
  o->units->Add(v);
  o->pins->Add(new cPin(v));
}

}  // namespace

// Objects follow UA order. A Ref unit becomes a Part gathering every non-Ref unit whose DEVKEY
// equals its KEY, in UA order; the Part's own unit is not among its units. A Net lists its own
// unit first without a pin, then the far end of each connection touching it, in CA order.
cObjectList* Make_ObjectList(cUnitList* UA, cConList* CA) {
  cObjectList* result = new cObjectList;
  for (cUnit* u : *UA) {
    if (u->GetData(unitkey::TYPE) == unittype::Ref) {
      cObject* o = new cObject;
      o->unit = u;
      u->SetData(unitkey::ObjectType, objtype::Part);
      for (cUnit* v : *UA)
        if (v->GetData(unitkey::DEVKEY) == u->GetData(unitkey::KEY) &&
            v->GetData(unitkey::TYPE) != unittype::Ref)
          Gather(o, v);
      result->Add(o);
    } else if (u->GetData(unitkey::TYPE) == unittype::Net) {
      cObject* o = new cObject;
      o->unit = u;
      o->SetObjectType(objtype::Net);
      o->units->Add(u);
      for (cCon* c : *CA) {
        // Because of the else-if, a connection from a net to itself gathers its B end once.
        if (c->A == u) {
          Gather(o, c->B);
        } else if (c->B == u) {
          Gather(o, c->A);
        }
      }
      result->Add(o);
    }
  }
  return result;
}

// Skips a pin that already has paths, so a unit appearing twice in one object is matched against
// the paths only when U2P first returns that pin without paths.
void AttachPaths(cObjectList* ObjectList, cULList* PathList) {
  for (cObject* o : *ObjectList) {
    for (cUnit* c : *o->units) {
      if (c->GetData(unitkey::TYPE) != unittype::Pin) continue;
      cPin* pin = o->pins->U2P(c);
      if (pin->paths->count != 0) continue;
      for (cUnitList* path : *PathList) {
        // head is the node after first, as in SortUnitListByKey. A path is attached unchanged when
        // it begins with the object's unit followed by the pin. A copy from CopyUAOrderReplace is
        // attached when the path ends with the pin followed by the object's unit. Both can match.
        if (path->count < 2) continue;
        cULPart* head = path->first->next;
        if (head->unit == o->unit && head->next->unit == c) pin->paths->Add(path);
        if (path->last->unit == o->unit && path->last->prev->unit == c)
          pin->paths->Add(CopyUAOrderReplace(path));
      }
    }
  }
}

namespace {

// The first run of a key as text and its second run as a number.
struct KeyRuns {
  std::string first;
  int second = 0;
};

// Splits the key into alternating letter and digit runs. For example, "R12A" gives "R", "12", "A",
// so first is "R" and second is 12. An empty key gives "" and 0.
KeyRuns RunsOf(cUnit* unit) {
  std::string key = unit->GetData(unitkey::KEY);
  std::vector<std::string> runs;
  for (char c : key) {
    bool digit = c >= '0' && c <= '9';
    bool last_digit = !runs.empty() && runs.back().back() >= '0' && runs.back().back() <= '9';
    if (runs.empty() || digit != last_digit) runs.emplace_back();
    runs.back() += c;
  }
  KeyRuns k;
  if (!runs.empty()) k.first = runs[0];
  if (runs.size() >= 2) k.second = String2Int(runs[1]);
  return k;
}

// "up" is ascending by text and then by number, so R2 comes before R10, whereas plain text order
// would put "R10" first. Any other direction never swaps.
bool OutOfOrder(cUnit* left, cUnit* right, const std::string& direction) {
  KeyRuns a = RunsOf(left);
  KeyRuns b = RunsOf(right);
  if (direction == "up") return a.first > b.first || (a.first == b.first && a.second > b.second);
  if (direction == "down") return a.first < b.first || (a.first == b.first && a.second < b.second);
  return false;
}

}  // namespace

// A bubble sort that swaps only the unit pointers, leaving the nodes in place. Equal keys never
// swap, so ties keep their order. Passes repeat until one makes no exchange.
void SortUnitListByKey(cUnitList* list, const std::string& direction) {
  if (list->count <= 0) return;
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (cULPart* node = list->first->next; node != nullptr && node->next != nullptr;
         node = node->next) {
      if (!OutOfOrder(node->unit, node->next->unit, direction)) continue;
      std::swap(node->unit, node->next->unit);
      exchanged = true;
    }
  }
}

// Keeps the matching Ref units in list order, then sorts them ascending.
cUnitList* SelectRefUnitsByRType(cUnitList* list, const std::string& rtype) {
  cUnitList* selected = new cUnitList;
  for (cUnit* unit : *list)
    if (unit->GetData(unitkey::TYPE) == unittype::Ref && unit->GetData(unitkey::RTYPE) == rtype)
      selected->Add(unit);
  SortUnitListByKey(selected, "up");
  return selected;
}

namespace {

// The statements of the pin-assignment lookups, word for word, so that SQLite plans them the
// same way and returns rows in the same order.
std::string Columns(const PinColumnKeys& keys) {
  // Joins the keys with ", ", so {"A", "B"} gives "A, B".
  std::string list;
  for (const std::string& key : keys)
    list += (list.empty() ? "" : ", ") + key;
  return list;
}

const char kJoin[] =
    " FROM lib_ic_pin LEFT OUTER JOIN lib_u2c ON lib_u2c.CMODEL = lib_ic_pin.PMODEL";

// Builds a LIKE pattern matching the text anywhere. %, _ and backslash are escaped with a
// backslash to pair with ESCAPE '\\'. For example, "74_HC" becomes "%74\_HC%".
std::string Contains(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// Opens the library for one lookup, runs `sql` with `texts` bound, hands every row on, closes.
template <typename OnRow>
void OneLookup(const std::string& db_path, const std::string& sql,
               const std::vector<std::string>& texts, OnRow&& on_row) {
  sqlite3* db = nullptr;
  // Each lookup opens the library read-only on its own, so every pin costs one open and close.
  if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      for (size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), texts[i].c_str(), -1,
                          SQLITE_TRANSIENT);
      // Stepping stops at the first result other than a row, so an error ends the rows without
      // notice.
      while (sqlite3_step(statement) == SQLITE_ROW)
        on_row(statement);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
}

const char* Text(sqlite3_stmt* statement, int column) {
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

void PinLookup(cUnit* pin, const PinColumnKeys& keys, const std::string& db_path) {
  std::string sql = "SELECT " + Columns(keys) + kJoin +
                    " WHERE UMODEL LIKE ?1 ESCAPE '\\' AND lib_ic_pin.PIN = ?2";
  OneLookup(db_path, sql, {Contains(pin->GetData(unitkey::MODEL)), pin->GetData(unitkey::PIN)},
            [&](sqlite3_stmt* row) {
              // Columns 0 to size-2 are stored under the same keys, as PartLookup stores them; the
              // last selected column is not stored. stDBHIT is set only when some column is
              // non-null.
              for (size_t i = 0; i + 1 < keys.size(); ++i) {
                const char* text = Text(row, static_cast<int>(i));
                if (text == nullptr) continue;
                pin->SetData(keys[i], text);
                pin->SetData(statuskey::stDBHIT, judge::OK);
              }
            });
}

cUnit* MakePinUnit(cUnit* part, const std::string& pin_name) {
  cUnit* unit = new cUnit;
  // The key joins the part key and the pin name, so part "U3" and pin "7" give "U3.7". DEVKEY
  // names the part.
  unit->SetData(unitkey::KEY, part->GetData(unitkey::KEY) + "." + pin_name);
  unit->SetData(unitkey::DEVKEY, part->GetData(unitkey::KEY));
  unit->SetData(unitkey::TYPE, unittype::Pin);
  unit->SetData(unitkey::RTYPE, part->GetData(unitkey::RTYPE));
  unit->SetData(unitkey::REFNUM, part->GetData(unitkey::REFNUM));
  unit->SetData(unitkey::REF, part->GetData(unitkey::REF));
  unit->SetData(unitkey::PIN, pin_name);
  unit->SetData(unitkey::MODEL, part->GetData(unitkey::MODEL));
  unit->SetData(unitkey::MAKER, part->GetData(unitkey::MAKER));
  unit->SetData(unitkey::IMP, part->GetData(unitkey::IMP));
  unit->SetData(unitkey::VALUE, part->GetData(unitkey::VALUE));
  return unit;
}

void PartLookup(cObject* part, cUnitList* UA, const PinColumnKeys& keys,
                const std::string& db_path) {
  std::string sql = "SELECT lib_ic_pin.PIN, " + Columns(keys) + kJoin + " WHERE UMODEL = ?1";
  // Matches the model exactly. Each library pin the object lacks becomes a new unit appended to
  // UA, not to the object's units or pins.
  OneLookup(db_path, sql, {part->unit->GetData(unitkey::MODEL)}, [&](sqlite3_stmt* row) {
    const char* pin_name = Text(row, 0);
    if (pin_name == nullptr) return;
    cUnit* present = part->units->SearchUnit(unitkey::PIN, pin_name);
    if (present->GetData(unitkey::TYPE) != nulltype::Null) return;
    cUnit* unit = MakePinUnit(part->unit, pin_name);
    // Column 0 is the pin name, so column c is stored under keys[c-1]. R_TERMS and stDBHIT are set
    // only when some column is non-null.
    for (size_t column = 1; column < keys.size(); ++column) {
      const char* text = Text(row, static_cast<int>(column));
      if (text == nullptr) continue;
      unit->SetData(keys[column - 1], text);
      unit->SetData(resultkey::R_TERMS, pathend::NonConnect);
      unit->SetData(statuskey::stDBHIT, judge::OK);
    }
    UA->Add(unit);
  });
}

}  // namespace

void PinAssign_ObjectList(cObjectList* ObjectList, cUnitList* UA, const std::string& db_path) {
  for (cObject* o : *ObjectList) {
    std::string model = o->unit->GetData(unitkey::MODEL);
    // Skips objects with IMP "0", objects that are not Parts, and models the judge rejects, before
    // any database access.
    if (o->unit->GetData(unitkey::IMP) == "0") continue;
    if (o->GetObjectType() != objtype::Part) continue;
    std::string package_key;
    if (!cACycIII::judge(ACycIII_PartPattern, model, package_key)) continue;
    o->unit->SetData(statuskey::stDBHIT, judge::OK);
    for (cUnit* unit : *o->units) {
      if (unit->GetData(unitkey::TYPE) != unittype::Pin) continue;
      unit->SetData(statuskey::stDBHIT, judge::OK);
      PinLookup(unit, ACycIII_PinColumnKeys, db_path);
    }
    PartLookup(o, UA, ACycIII_PinColumnKeys, db_path);
  }
}

std::string DescribeLinks(const ProjectRoots& roots) {
  // Names each unit by its position in UA. A null pointer is named "null", and a unit outside UA
  // is named "?" plus its TYPE. Copied paths are therefore compared by their units, not their
  // addresses.
  std::unordered_map<const cUnit*, int> place;
  int n = 0;
  for (cUnit* u : *roots.UA)
    place.emplace(u, n++);
  auto name = [&](const cUnit* u) {
    if (u == nullptr) return std::string("null");
    auto hit = place.find(u);
    return hit == place.end() ? "?" + u->GetData(unitkey::TYPE) : std::to_string(hit->second);
  };
  auto names = [&](cUnitList* list) {
    std::string text;
    for (cUnit* u : *list)
      text += " " + name(u);
    return text;
  };
  // Lists connections, then paths, then each object with its units, pins and pin paths, so equal
  // text means the same links in the same order.
  std::string text;
  for (cCon* c : *roots.CA)
    text += "con " + name(c->A) + " " + name(c->B) + "\n";
  for (cUnitList* path : *roots.PathList)
    text += "path" + names(path) + "\n";
  for (cObject* o : *roots.ObjectList) {
    text +=
        "object " + name(o->unit) + " " + o->GetObjectType() + "\n units" + names(o->units) + "\n";
    for (cPin* pin : *o->pins) {
      text += " pin " + name(pin->unit) + "\n";
      for (cUnitList* path : *pin->paths)
        text += "  path" + names(path) + "\n";
    }
  }
  return text;
}

}  // namespace reference
