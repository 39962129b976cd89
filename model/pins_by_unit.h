// The first pin of each unit of an object, found without a walk of the object's pins.
//
// Attaching paths asks for the pin of every unit that a path leaves the object through; a net
// of thousands of pins would cost a walk of them all each time. Of(u) gives exactly the pin
// that cPinList::U2P finds first, but null instead of U2P's placeholder on a miss.
#ifndef CORVANE_MODEL_PINS_BY_UNIT_H
#define CORVANE_MODEL_PINS_BY_UNIT_H

#include "model/flat_map.h"
#include "model/object.h"

class PinsByUnit {
 public:
  // Reads the pins of `pins` as they are now: valid while no pin is added.
  explicit PinsByUnit(cPinList* pins);

  // The first pin whose unit is `u` (by identity), or null.
  cPin* Of(cUnit* u) const;

 private:
  cPinList* pins_;
  bool mapped_;  // an object of many pins: the first pin of each unit is in the map
  FlatMap<cUnit*, cPin*> first_;
};

#endif
