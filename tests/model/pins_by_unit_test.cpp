// The first pin of a unit on an object, as the walk of the object's pins (cPinList::U2P)
// finds it, on objects of few pins and of many.
#include "model/pins_by_unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/model/model_fixtures.h"

namespace {

using testing_support::MakeUnit;

TEST(PinsByUnit, OfGivesThePinThatTheWalkFindsFirst) {
  for (int pin_count : {0, 1, 3, 16, 17, 40}) {
    SCOPED_TRACE(std::to_string(pin_count) + " pins");
    // The units stand on the pins twice over, the first half then again, and one unit only on
    // the last pin.
    std::vector<cUnit*> units;
    for (int i = 0; i < std::max(1, (pin_count - 1) / 2); ++i)
      units.push_back(MakeUnit({{"TYPE", "Pin"}, {"KEY", "P" + std::to_string(i)}}));
    cUnit* last = MakeUnit({{"TYPE", "Pin"}, {"KEY", "last"}});
    cPinList pins;
    for (int i = 0; i < pin_count; ++i) {
      cPin pin(i + 1 < pin_count ? units[static_cast<size_t>(i) % units.size()] : last);
      pins.Add(&pin);
    }
    if (pin_count > 0) units.push_back(last);
    PinsByUnit by_unit(&pins);
    for (cUnit* u : units) {
      cPin* walked = pins.U2P(u);
      bool on_a_pin = false;
      for (cPin* pin : pins)
        on_a_pin = on_a_pin || pin == walked;
      EXPECT_EQ(by_unit.Of(u), on_a_pin ? walked : nullptr) << u->GetData("KEY");
    }
    cUnit* twin = MakeUnit({{"TYPE", "Pin"}, {"KEY", "P0"}});  // the same data, another unit
    EXPECT_EQ(by_unit.Of(twin), nullptr) << "a miss gives no placeholder";
  }
}

}  // namespace
