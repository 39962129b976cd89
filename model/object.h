// Connections, pins and objects: the rest of the in-memory model.
//
// A connection ties two units of the unit array by their "KEY" data; the connection list is
// the project's CA. Objects (one per part or net) and their pins are built on every load and
// never saved; a pin ties a gathered unit of an object to the paths that leave the object
// through it. The lists follow the unit lists: a sentinel first, only ever appended to.
#ifndef CORVANE_MODEL_OBJECT_H
#define CORVANE_MODEL_OBJECT_H

#include <string>

#include "model/unit.h"

// A connection between two units.
class cCon {
 public:
  cCon();
  cCon(cUnit* A, cUnit* B, const std::string& keyA, const std::string& keyB, bool again, cCon* prev,
       cCon* next);

  std::string GetKeyA() const { return keyA; }
  std::string GetKeyB() const { return keyB; }

  cUnit* A = nullptr;  // bound by key after loading
  cUnit* B = nullptr;
  std::string keyA;
  std::string keyB;
  bool again = false;
  cCon* prev = nullptr;
  cCon* next = nullptr;
};

// The connection list. Every Add appends a new connection that carries only the two keys:
// its ends are null and its again flag false, whatever the source held.
class cConList {
 public:
  cConList();
  // The sentinel lives in the list.
  cConList(const cConList&) = delete;
  cConList& operator=(const cConList&) = delete;

  void Add(cUnit* A, cUnit* B, const std::string& keyA, const std::string& keyB);
  void Add(cCon* c);
  void AddRange(cConList* p);

  ListWalk<cCon> begin() const { return ListWalk<cCon>(first->next); }
  ListWalk<cCon> end() const { return ListWalk<cCon>(nullptr); }

  cCon* first;
  cCon* last;
  int count = 0;

 private:
  cCon sentinel_;
};

// A gathered unit of an object, with the paths that start or end at it.
class cPin : public ModelNode {
 public:
  cPin();
  // Shares the unit and lists of `src`.
  cPin(cPin* src, cPin* prev);
  // A pin of `unit` with new empty lists (what the object builder makes for each gathered unit).
  explicit cPin(cUnit* unit);

  std::string text;  // never set or read
  cUnit* unit;
  cULList* paths;    // each path begins with the object's unit, then this pin's unit
  cUnitList* units;  // never filled or read
  cPin* prev = nullptr;
  cPin* next = nullptr;

 private:
  friend class cPinList;
  cPin(cUnit* unit, cULList* paths, cUnitList* units) : unit(unit), paths(paths), units(units) {}
};

// The pins of one object.
class cPinList : public ModelNode {
 public:
  cPinList();
  // The sentinel lives in the list.
  cPinList(const cPinList&) = delete;
  cPinList& operator=(const cPinList&) = delete;

  // Appends a new pin that shares `p`'s unit and lists.
  void Add(cPin* p);
  // The first pin whose unit is `u` (by identity); on a miss a new pin, in no list, whose unit
  // has "TYPE" = "NULL".
  cPin* U2P(cUnit* u);

  ListWalk<cPin> begin() const { return ListWalk<cPin>(first->next); }
  ListWalk<cPin> end() const { return ListWalk<cPin>(nullptr); }

  cPin* first;
  cPin* last;
  int count = 0;

 private:
  // Nothing reads or changes a sentinel pin, so all sentinels share one empty unit and two
  // empty lists: a large board has an object for every part and net, and a unit and lists of
  // each sentinel's own would be a fifth of its memory.
  static cPin SharedSentinel();
  cPin sentinel_ = SharedSentinel();
};

// A part or net of the design.
class cObject : public ModelNode {
 public:
  cObject();
  // An object of `unit`, with new empty lists.
  explicit cObject(cUnit* unit);
  // Shares the unit and lists of `src` and sets the shared unit's "ObjectType" to src's type.
  cObject(cObject* src, cObject* prev);

  std::string GetObjectType() const;
  void SetObjectType(const std::string& type);

  cUnit* unit;  // the unit of TYPE "Ref" or "Net"
  cUnitList* units;
  cPinList* pins;
  cObject* prev = nullptr;
  cObject* next = nullptr;

 private:
  friend class cObjectList;
  cObject(cUnit* unit, cUnitList* units, cPinList* pins) : unit(unit), units(units), pins(pins) {}
};

// The object list.
class cObjectList {
 public:
  cObjectList();
  // The sentinel lives in the list.
  cObjectList(const cObjectList&) = delete;
  cObjectList& operator=(const cObjectList&) = delete;

  void Add(cObject* o);
  void AddRange(cObjectList* p);

  ListWalk<cObject> begin() const { return ListWalk<cObject>(first->next); }
  ListWalk<cObject> end() const { return ListWalk<cObject>(nullptr); }

  cObject* first;
  cObject* last;
  int count = 0;

 private:
  // As the pin lists' sentinels: nothing reads or changes a sentinel object, so all share one
  // empty unit and two empty lists.
  static cObject SharedSentinel();
  cObject sentinel_ = SharedSentinel();
};

// What into->AddRange(from) gives when nothing else will ever look at `from`, a list that a
// reader or builder has just made: the elements of `from` are moved over instead of copied
// (the copies would carry the same keys, units and lists), and `from` is left empty.
void MoveConnections(cConList* into, cConList* from);
void MoveObjects(cObjectList* into, cObjectList* from);

#endif
