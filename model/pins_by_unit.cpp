#include "model/pins_by_unit.h"

namespace {

// Objects of up to this many pins are walked: most have a handful, and a map of each would
// cost more to build than the walks it saves.
constexpr int kMapFrom = 16;

}  // namespace

PinsByUnit::PinsByUnit(cPinList* pins) : pins_(pins), mapped_(pins->count > kMapFrom) {
  if (!mapped_) return;
  first_.reserve(static_cast<size_t>(pins->count));
  for (cPin* pin : *pins)
    first_.try_emplace(pin->unit, pin);
}

cPin* PinsByUnit::Of(cUnit* u) const {
  if (!mapped_) {
    for (cPin* pin : *pins_)
      if (pin->unit == u) return pin;
    return nullptr;
  }
  auto hit = first_.find(u);
  return hit != first_.end() ? hit->second : nullptr;
}
