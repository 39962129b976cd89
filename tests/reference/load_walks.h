// The load as its walks read: a search of the whole unit array for every connection end and
// path key, a pass over the whole unit array for every part and over all connections for every
// net, and a pass over the whole path list for every pin. The controller finds the same through
// lookups built once per load; these walks are far too slow for a real board and exist only so
// that the fast path can never change a result.
#ifndef CORVANE_TESTS_REFERENCE_LOAD_WALKS_H
#define CORVANE_TESTS_REFERENCE_LOAD_WALKS_H

#include <string>

#include "model/object.h"
#include "model/project.h"
#include "model/unit.h"

namespace reference {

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

}  // namespace reference

#endif
