/*
 * Keeps the fixed table of devices and scales an entry to the size it is shown at, giving the
 * screen size, density and safe insets that go with it.
 */
#include "platform/app/DeviceProfile.h"

#include <algorithm>

const std::vector<DeviceProfile>& DeviceProfile::All() {
  // Densities and cutouts are those of common handsets of each shape; the cutout of a phone
  // held in landscape is on its left, the camera's end.
  static const std::vector<DeviceProfile> profiles{
      {"phone-small", "small phone, 16:9", 1280, 720, 320, {}, 0},
      {"phone-cutout", "phone with a camera cutout, 19.5:9", 2340, 1080, 409, {136, 0, 0, 0}, 0},
      {"phone-tall", "tall phone with rounded corners, 20:9", 2400, 1080, 405, {}, 118},
      {"phone-wide", "widest phone, 21:9, with a cutout", 2520, 1080, 449, {110, 0, 0, 0}, 96},
      {"tablet-16x10", "tablet, 16:10", 2560, 1600, 300, {}, 0},
      {"tablet-4x3", "tablet, 4:3", 2048, 1536, 320, {}, 0},
  };
  return profiles;
}

// The pointer leads into the static table, so it stays valid for the rest of the run.
const DeviceProfile* DeviceProfile::Find(std::string_view name) {
  for (const DeviceProfile& p : All())
    if (p.name == name) return &p;
  return nullptr;
}

std::string DeviceProfile::Names() {
  std::string names;
  for (const DeviceProfile& p : All()) names += (names.empty() ? "" : ", ") + p.name;
  return names;
}

// Each inset follows its own axis: phone-cutout shown at 1170 by 540 has its left inset of 136
// halved to 68.
ScreenInsets DeviceProfile::CutoutAt(Vector2 size) const {
  const float sx = size.x / static_cast<float>(width), sy = size.y / static_cast<float>(height);
  return {cutout.left * sx, cutout.top * sy, cutout.right * sx, cutout.bottom * sy};
}

// The smaller of the two scales keeps the corner round when the proportions differ: phone-tall at
// 1200 by 1080 gives 118 * 0.5 = 59.
float DeviceProfile::CornerRadiusAt(Vector2 size) const {
  return cornerRadius *
         std::min(size.x / static_cast<float>(width), size.y / static_cast<float>(height));
}

Screen DeviceProfile::ScreenOf(Vector2 size) const {
  Screen screen;
  screen.size = size;
  // Density shrinks with the pixels, so the device keeps its size in inches: 2400 pixels at 405
  // and 1200 at 202.5 are equally wide.
  screen.dpi =
      dpi * std::min(size.x / static_cast<float>(width), size.y / static_cast<float>(height));
  screen.safeInsets = CutoutAt(size).ClearOfCorners(CornerRadiusAt(size), size);
  return screen;
}
