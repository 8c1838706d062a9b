// Pictures of the menus' backdrop, painted in code like the rest of the game's pictures (the same
// pixels on every run).
#pragma once

#include <memory>

class Texture2D;

// The menus' sea backdrop: sunlit turquoise at the top fading to deep blue at the bottom, with
// soft slanting shafts of light. 128 x 256, opaque; meant to be stretched over the screen.
std::unique_ptr<Texture2D> MakeMenuBackdrop();
