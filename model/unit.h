// Units and unit lists: everything the step tools know about a design is held in units.
//
// A unit is an ordered list of data (category, value, act text). Units are gathered in unit
// lists (the unit array, the file list, the all-results list, each path, each rule), and unit
// lists in lists of unit lists (the path list, the rule list). All lists are hand-made doubly
// linked lists whose first element is a sentinel that carries no data and is never returned;
// a walk starts after it. Nothing is removed and nothing is freed: the model lives until the
// process ends. Lists hold pointers, so one unit may stand in many lists at once.
#ifndef CORVANE_MODEL_UNIT_H
#define CORVANE_MODEL_UNIT_H

#include <string>
#include <string_view>

#include "model/list_walk.h"
#include "model/node_arena.h"

// One datum of a unit.
class cInfo : public ModelNode {
 public:
  // Note the order: act first.
  cInfo(const std::string& act, const std::string& cat, const std::string& val);

  std::string GetCat() const { return cat; }
  std::string GetVal() const { return val; }
  std::string GetAct() const { return act; }

  std::string cat;
  std::string val;
  std::string act;
  cInfo* prev = nullptr;
  cInfo* next = nullptr;
};

// A unit: a part, pin, net, file entry, rule, result row or the project parameters.
class cUnit : public ModelNode {
 public:
  cUnit();
  // Units are shared by pointer between lists; a copy would share its data nodes too.
  cUnit(const cUnit&) = delete;
  cUnit& operator=(const cUnit&) = delete;

  // Replaces the value of the first datum of `cat`, or appends a datum whose act is "NotHit".
  void SetData(const std::string& cat, const std::string& val);
  // Replaces the act of the first datum of `cat`, or appends a datum whose value is "NotHit".
  void SetActData(const std::string& cat, const std::string& act);
  // SetData(cat, val) and then SetActData(cat, act), with one search of the data: what a
  // section reader applies at the end of each line.
  void SetDatum(const std::string& cat, const std::string& val, const std::string& act);
  // The value (act) of the first datum of `cat`, or "NotHit".
  std::string GetData(const std::string& cat) const;
  std::string GetActData(const std::string& cat) const;
  // GetData as a view of the unit's own text, without a copy: valid while the datum is not
  // changed.
  std::string_view DataText(const std::string& cat) const;
  // Copies every datum of `u`, value and act; the unit act of `u` is not copied.
  void AddRange(cUnit* u);
  // Appends a datum node; a null node is ignored.
  void AddInfo(cInfo* node);
  std::string GetUnitACT() const { return act; }

  // The first datum of `cat`, or null. The walk behind every lookup above.
  const cInfo* Find(const std::string& cat) const;

  cInfo* first;
  cInfo* last;
  int count = 0;
  std::string act;  // empty; no operation changes it, the writers put it in every datum line

 private:
  // The sentinel datum lives in the unit rather than in an allocation of its own: one
  // allocation fewer for each of the hundreds of thousands of units of a large board.
  cInfo sentinel_{"", "", ""};
  // The first datum of each category, kept once a unit holds many data, so that a unit of a
  // huge section does not cost a walk per datum. Lookups give what the walk would.
  struct DataIndex;
  DataIndex* index_ = nullptr;
};

// A node of a unit list.
class cULPart : public ModelNode {
 public:
  explicit cULPart(cUnit* unit) : unit(unit) {}

  cUnit* unit;
  cULPart* prev = nullptr;
  cULPart* next = nullptr;
};

// A named list of unit pointers.
class cUnitList : public ModelNode {
 public:
  cUnitList();
  explicit cUnitList(cUnitList* prev);

  // Appends `u`, or a new empty unit when `u` is null. The same unit may be appended twice.
  void Add(cUnit* u);
  // Appends every unit of `p` (another list than this one), sharing the pointers.
  void AddRange(cUnitList* p);
  // The first unit whose datum `cat` equals `val`; on a miss a new unit with "TYPE" = "NULL"
  // that is added to no list.
  cUnit* SearchUnit(const std::string& cat, const std::string& val);
  std::string GetName() const { return name; }

  // Walks the units after the sentinel: for (cUnit* u : *list).
  class iterator {
   public:
    explicit iterator(cULPart* node) : node_(node) {}
    cUnit* operator*() const { return node_->unit; }
    iterator& operator++() {
      node_ = node_->next;
      return *this;
    }
    bool operator!=(const iterator& other) const { return node_ != other.node_; }

   private:
    cULPart* node_;
  };
  iterator begin() const { return iterator(first->next); }
  iterator end() const { return iterator(nullptr); }

  cULPart* first;
  cULPart* last;
  int count = 0;
  std::string name;
  cUnitList* prev = nullptr;
  cUnitList* next = nullptr;

 private:
  // The empty unit that every sentinel holds. It is one unit for all lists, as nothing ever
  // reads or changes a sentinel's unit: a board makes a unit list for every path, pin and
  // object, and a unit of its own for each would be most of the lists' memory.
  static cUnit* SentinelUnit();

  // The sentinel node lives in the list, for the reason of cUnit's sentinel datum.
  cULPart sentinel_node_{SentinelUnit()};
};

// A list of unit lists: the path list and the rule list.
class cULList : public ModelNode {
 public:
  cULList();

  // Appends a new list that points to the units `p` holds now and carries `p`'s name.
  void Add(cUnitList* p);
  // Add of every list of `p` (another list than this one).
  void AddRange(cULList* p);

  ListWalk<cUnitList> begin() const { return ListWalk<cUnitList>(first->next); }
  ListWalk<cUnitList> end() const { return ListWalk<cUnitList>(nullptr); }

  cUnitList* first;
  cUnitList* last;
  int count = 0;

 private:
  cUnitList sentinel_;
};

// A new unit list holding the units of `ua` in reverse order.
cUnitList* CopyUAOrderReplace(cUnitList* ua);

// What into->AddRange(from) gives when nothing else will ever look at `from`, a list that a
// reader or builder has just made: the nodes of `from` are moved over instead of copied, and
// `from` is left empty. A load of a large board would otherwise copy every section once more.
void MoveUnits(cUnitList* into, cUnitList* from);
void MoveLists(cULList* into, cULList* from);
// What into->Add(list) gives when `list` is new and in no other list of lists: `list` itself
// is appended, with its units and name, instead of a copy.
void AdoptList(cULList* into, cUnitList* list);

#endif
