// Internal to the renderer: the interface of one frame, taken down call by call before anything
// is drawn, so that its signature is known first (an unchanged interface over an unchanged scene
// need not be drawn again) and then played to the overlay renderer in the same order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/Overlay2D.h"
#include "platform/render/internal/FrameSignature.h"

class OverlayRecorder : public Overlay2D {
 public:
  // Forgets the last frame's calls.
  void Clear();
  void DrawQuad(const std::array<Vector2, 4>& corners, const Texture2D* texture, const Rect& uv,
                Color color) override;
  void DrawText(const std::string& text, const Rect& box, float fontSize, Color color,
                TextAnchor anchor, bool wrap) override;
  // Makes the recorded calls on `target`, in order.
  void Play(Overlay2D& target) const;
  // Adds the recorded calls, with the identity and version of every texture they draw, to `s`.
  void AddTo(FrameSignature& s) const { s.Add(signature_.value()); }

 private:
  struct Call {
    bool text;
    std::array<Vector2, 4> corners;  // quads
    const Texture2D* texture;
    Rect rect;  // a quad's uv, a text's box
    Color color;
    std::string string;  // texts
    float fontSize;
    TextAnchor anchor;
    bool wrap;
  };
  std::vector<Call> calls_;
  size_t used_ = 0;  // calls_ keeps its strings' memory from frame to frame
  FrameSignature signature_;
};
