// Where the game learns what of its screen is safe to put buttons on, and how dense its pixels
// are: on Android from the activity's window (AndroidDisplay), on the desktop from the device
// profile chosen on the command line, scaled to the window; with neither, the whole screen is
// safe. Asked when the game starts and whenever the screen changes size.
#pragma once

class World;
struct DeviceProfile;
struct Screen;

class SafeAreaSource {
 public:
  // `profile` may be null (a plain desktop window).
  SafeAreaSource(World& world, const DeviceProfile* profile) : world_(world), profile_(profile) {}

  // Fills in the safe insets (and, from a profile, the density) of a screen of `screen.size`.
  void Describe(Screen& screen) const;

 private:
  World& world_;
  const DeviceProfile* profile_;
};
