/*
 * Names each unit's result page from its KEY in one pass over the list, inside one Guarded call.
 */
#include "finishing/make_link_of_object.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"

void MakeLinkOfObject(cUnitList* list) {
  Guarded(errtext::MakeLinkOfObject, [&] {
    for (cUnit* u : *list)
      u->SetData(kw::unitkey::Linked, "EachDevice_" + u->GetData(kw::unitkey::KEY) + ".html");
  });
}
