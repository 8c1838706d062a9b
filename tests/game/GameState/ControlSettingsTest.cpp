#include "GameState/ControlSettings.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "GameState/PrefKeys.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

// The player's controls as stored: absent keys and values out of range (a hand-edited file, a
// later version's value) read as the defaults, which are today's controls; each value in range
// reads as itself.
TEST(ControlSettings, StoredValuesInRangeAreReadAndAnyOtherGivesTheDefault) {
  using Steering = ControlSettings::Steering;
  struct Case {
    int leftHanded, steering, invertRise, vibration;  // INT_MIN: not stored
    ControlSettings expected;
  };
  const ControlSettings defaults;
  const Case cases[] = {
      {INT_MIN, INT_MIN, INT_MIN, INT_MIN, defaults},
      {1, 0, 1, 0, {true, Steering::Low, true, false}},
      {0, 2, 0, 1, {false, Steering::High, false, true}},
      {0, 1, 0, 1, defaults},
      {2, 3, -1, 2, defaults},
      {-1, -1, 7, INT_MAX, defaults},
  };
  for (const Case& c : cases) {
    World world;
    Prefs& prefs = world.Get<Prefs>();
    const std::pair<const char*, int> stored[] = {{PrefKeys::LeftHanded, c.leftHanded},
                                                  {PrefKeys::Steering, c.steering},
                                                  {PrefKeys::InvertRise, c.invertRise},
                                                  {PrefKeys::Vibration, c.vibration}};
    for (auto [key, value] : stored)
      if (value != INT_MIN) prefs.SetInt(key, value);
    const ControlSettings s = ControlSettings::Read(prefs);
    SCOPED_TRACE(testing::Message()
                 << c.leftHanded << " " << c.steering << " " << c.invertRise << " " << c.vibration);
    EXPECT_EQ(s.leftHanded, c.expected.leftHanded);
    EXPECT_EQ(s.steering, c.expected.steering);
    EXPECT_EQ(s.invertRise, c.expected.invertRise);
    EXPECT_EQ(s.vibration, c.expected.vibration);
  }
  EXPECT_EQ(defaults.steering, Steering::Normal);
  EXPECT_TRUE(defaults.vibration);
  EXPECT_FLOAT_EQ(ControlSettings::SteeringFactor(Steering::Normal), 1);
}
