// The object link step: every unit gets the file name of its own result page.
#ifndef CORVANE_FINISHING_MAKE_LINK_OF_OBJECT_H
#define CORVANE_FINISHING_MAKE_LINK_OF_OBJECT_H

#include "model/unit.h"

// Sets "Linked" = "EachDevice_" + "KEY" + ".html" on every unit of `list`, whatever its type.
// The key is used as it is; the name holds no directory, so a page resolves it against its
// own directory.
void MakeLinkOfObject(cUnitList* list);

#endif
