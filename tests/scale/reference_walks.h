// The straightforward walks, kept as the reference that the fast code must match byte for byte.
//
// Each function does what its fast counterpart does, the slow way: a search of the whole unit
// array for every connection end and path key, a pass over the whole unit array for every part
// and over all connections for every net, a pass over the whole path list for every pin, bubble
// passes for the key sort, and a database connection of its own for every library lookup. They
// are far too slow for a real board and exist only so that a faster path can never change a
// result.
#ifndef CORVANE_TESTS_SCALE_REFERENCE_WALKS_H
#define CORVANE_TESTS_SCALE_REFERENCE_WALKS_H

#include <string>

#include "model/frame.h"
#include "model/object.h"
#include "model/unit.h"

namespace reference {

// New empty roots, as the frame makes them.
ProjectRoots NewRoots();

// The whole load: the section readers, then the walks below between them, in the load order.
void LoadPrjFile(const ProjectRoots& roots, const std::string& path);

// Both ends of every connection by SearchUnit on `UA`.
void LinkCA2UA(cUnitList* UA, cConList* CA);
// The paths of the [PL_] lines, every key found by SearchUnit on `UA`.
cULList* LoadPaths(cUnitList* UA, const std::string& path);
// A pass over `UA` per part and over `CA` per net.
cObjectList* Make_ObjectList(cUnitList* UA, cConList* CA);
// For every pin unit of every object, a pass over the whole path list.
void AttachPaths(cObjectList* ObjectList, cULList* PathList);

// Bubble passes that exchange neighbours out of order, until a pass exchanges nothing.
void SortUnitListByKey(cUnitList* list, const std::string& direction);
// The part units of one "RTYPE", in list order, bubble-sorted up.
cUnitList* SelectRefUnitsByRType(cUnitList* list, const std::string& rtype);

// The pin-assignment step with a database connection of its own for every lookup and a walk
// of the part's units for every library pin.
void PinAssign_ObjectList(cObjectList* ObjectList, cUnitList* UA, const std::string& db_path);

// The model as text: every connection's ends, every object with its units and its pins with
// their paths, units named by their place in `UA` ("?" for a unit in no list).
std::string DescribeLinks(const ProjectRoots& roots);

}  // namespace reference

#endif
