// Any bytes as a picture file of the frame-sequence player: decoding never crashes and either
// refuses the file with a reason or gives a picture whose pixels are all there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Texture2D.h"
#include "tests/fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder("png");
  const std::string file =
      folder.Write("frame.png", std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  std::unique_ptr<Texture2D> picture = Texture2D::Decode(file, error);
  if (!picture) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (picture->width() < 1 || picture->height() < 1 ||
      picture->pixels().size() != static_cast<size_t>(picture->width()) * picture->height() * 4)
    std::abort();
  return 0;
}
