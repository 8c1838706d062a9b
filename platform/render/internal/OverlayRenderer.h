// Internal to the renderer: draws the interface over the 3D view. Quads and text are gathered in
// call order into one vertex stream and drawn in as few calls as possible: small textures (up to
// 256 pixels a side) and text glyphs are copied into one shared atlas texture, so a run of
// quads and labels breaks into a new draw call only where a large picture (a raw image) comes
// between them. When the atlas fills up it is started again, after drawing what uses it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Overlay2D.h"
#include "platform/render/internal/AtlasPacker.h"

class Font;
class GpuResources;
class ShaderPrograms;

class OverlayRenderer : public Overlay2D {
 public:
  // 4 MB of texture: a level's whole interface (icons, bars, buttons, a few text sizes) fills
  // about a third of it.
  static constexpr int kAtlasSize = 1024;
  static constexpr int kMaxAtlasSide = 256;

  OverlayRenderer(GpuResources& gpu, const ShaderPrograms& programs, const Font* font);
  ~OverlayRenderer() override;
  OverlayRenderer(const OverlayRenderer&) = delete;
  OverlayRenderer& operator=(const OverlayRenderer&) = delete;

  // Starts a frame's interface on a screen of width × height pixels; End() draws what is left.
  void Begin(int width, int height, unsigned sampler);
  void End();
  int drawCalls() const { return drawCalls_; }
  // The GL context is gone with the atlas and the buffers: forgets them without deleting
  // anything.
  void Abandon();

  void DrawQuad(const std::array<Vector2, 4>& corners, const Texture2D* texture, const Rect& uv,
                Color color) override;
  void DrawText(const std::string& text, const Rect& box, float fontSize, Color color,
                TextAnchor anchor, bool wrap) override;

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  struct Region {
    float x = 0, y = 0, w = 0, h = 0;  // atlas pixels, inside the padding
  };
  struct SpriteEntry {
    Region region;
    uint32_t version = 0;
    int width = 0, height = 0;
    std::weak_ptr<const int> liveness;
  };
  struct GlyphEntry {
    Region region;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  bool AtlasRegion(const Texture2D& texture, Region& out);
  const GlyphEntry* Glyph(int glyph, int pixelSize);
  // Room for w × h pixels plus a one-pixel border; starts the atlas again when it is full.
  bool Allocate(int w, int h, int& x, int& y);
  void Upload(int x, int y, int w, int h, const uint8_t* rgba);
  void ResetAtlas();
  void UseTexture(unsigned texture);
  void PushQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                Color color);
  void Flush();

  GpuResources& gpu_;
  const ShaderPrograms& programs_;
  const Font* font_;
  AtlasPacker packer_{kAtlasSize};
  unsigned atlas_ = 0, vao_ = 0, ibo_ = 0;
  std::vector<unsigned> vbos_;
  size_t nextVbo_ = 0;
  unsigned current_ = 0;
  Region white_;
  std::unordered_map<const Texture2D*, SpriteEntry> sprites_;
  std::unordered_map<uint64_t, GlyphEntry> glyphs_;
  std::vector<Vertex> vertices_;
  int drawCalls_ = 0;
};
