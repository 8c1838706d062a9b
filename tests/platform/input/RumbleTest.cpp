#include "platform/input/Rumble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/World.h"

// Every pulse is logged, with or without a device to feel it; a device gets it kept within its
// limits, and one that goes away takes nothing more.
TEST(Rumble, LogsEveryPulseAndHandsItToTheDeviceWithinLimits) {
  World world;
  Rumble& rumble = world.Get<Rumble>();
  rumble.Play("SHORT", 0.05f, 0.5f);
  world.Frame(0.5);

  std::vector<std::pair<float, float>> felt;
  rumble.SetDevice([&](float strength, float seconds) { felt.push_back({strength, seconds}); });
  rumble.Play("LONG", 60, 3);
  rumble.Play("ODD", std::nanf(""), -1);
  rumble.SetDevice({});
  rumble.Play("SHORT", 0.05f, 0.5f);

  ASSERT_EQ(rumble.pulses().size(), 4u);
  EXPECT_EQ(rumble.pulses()[0].name, "SHORT");
  EXPECT_DOUBLE_EQ(rumble.pulses()[0].time, 0);
  EXPECT_GT(rumble.pulses()[1].time, 0.4);
  ASSERT_EQ(felt.size(), 2u);
  EXPECT_EQ(felt[0], (std::pair<float, float>{1, 5}));
  EXPECT_EQ(felt[1], (std::pair<float, float>{0, 0}));
  EXPECT_TRUE(rumble.WasPlayed("LONG"));
  rumble.Clear();
  EXPECT_FALSE(rumble.WasPlayed("LONG"));
}
