/*
 * Draws overlay quads and text with few GL calls by gathering quads that share a texture into one
 * batch. Small pictures and glyphs are copied on first use into one atlas texture, so they can
 * share a batch; larger pictures are drawn from their own textures. Begin sets the GL state,
 * DrawQuad and DrawText add vertices, and End draws what is left. A batch is also drawn early when
 * the texture changes, when it is full, or before the atlas is emptied to make room.
 */
#include "platform/render/internal/OverlayRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/Texture2D.h"
#include "platform/render/internal/Font.h"
#include "platform/render/internal/GpuResources.h"
#include "platform/render/internal/ShaderPrograms.h"
#include "platform/render/internal/TextLayout.h"

namespace {

// 16384 quads of 4 vertices make 65536, so the highest index is 65535, the largest that 16 bits
// hold.
constexpr int kMaxQuads = 16384;  // per draw call: 16-bit indices

// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// True when both tokens belong to one owner that is still alive. This tells a texture from a later
// one created at the same address, which a pointer comparison cannot.
bool SameOwner(const std::weak_ptr<const int>& a, const std::weak_ptr<const int>& b) {
  return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

OverlayRenderer::OverlayRenderer(GpuResources& gpu, const ShaderPrograms& programs,
                                 const Font* font)
    : gpu_(gpu), programs_(programs), font_(font) {
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  // Only level 0 exists; without this limit a mipmapping filter would find the texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

  std::vector<uint16_t> indices(kMaxQuads * 6);
  // The indices never change, so they are built once: quad 1 uses vertices 4 to 7 as triangles 4,
  // 5, 6 and 4, 6, 7.
  for (int q = 0; q < kMaxQuads; ++q) {
    const auto b = static_cast<uint16_t>(q * 4);
    const uint16_t quad[6] = {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2),
                              b, static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)};
    std::copy(quad, quad + 6, indices.begin() + q * 6);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  // The vertex array remembers this binding and the enabled attributes, so both are set while it
  // is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * 2, indices.data(), GL_STATIC_DRAW);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glBindVertexArray(0);
  ResetAtlas();
}

OverlayRenderer::~OverlayRenderer() {
  if (!atlas_) return;  // abandoned
  glDeleteTextures(1, &atlas_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(static_cast<GLsizei>(vbos_.size()), vbos_.data());
  glDeleteBuffers(1, &ibo_);
}

// Forgets the GL names without deleting them, for a context that is gone: in another context the
// same numbers could name other objects. The zero atlas_ tells the destructor to delete nothing.
void OverlayRenderer::Abandon() {
  atlas_ = vao_ = ibo_ = 0;
  vbos_.clear();
}

// The packer and both caches are emptied together, because a cached region would otherwise point
// at space handed out again. Entries and regions obtained before this call are no longer valid.
void OverlayRenderer::ResetAtlas() {
  packer_.Clear();
  sprites_.clear();
  glyphs_.clear();
  int x = 0, y = 0;
  packer_.Allocate(4, 4, x, y);
  const std::vector<uint8_t> white(4 * 4 * 4, 255);
  Upload(x, y, 4, 4, white.data());
  // Corners of an untextured quad all read this one point, the centre of a white texel, so the
  // vertex colour alone shows.
  white_ = {x + 1.5f, y + 1.5f, 1, 1};
}

void OverlayRenderer::Begin(int width, int height, unsigned sampler) {
  drawCalls_ = 0;
  nextVbo_ = 0;
  vertices_.clear();
  current_ = atlas_;
  const OverlayProgram& p = programs_.overlay();
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Colour blends by alpha; the picture's own alpha stays opaque (captures are opaque).
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glUseProgram(p.id);
  // At least 1 each way, so that the shader is not handed a zero screen size.
  glUniform2f(p.screen, static_cast<float>(std::max(1, width)),
              static_cast<float>(std::max(1, height)));
  glUniform1i(p.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler);
  glBindVertexArray(vao_);
}

// The last batch is drawn first, while the vertex array and sampler are still bound. Depth writes
// come back on, since a later depth clear would otherwise do nothing; blending stays on, and depth
// testing and culling stay off.
void OverlayRenderer::End() {
  Flush();
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glDepthMask(GL_TRUE);
}

// Draws the pending quads with current_ and empties the batch. Without a usable program the quads
// are dropped, so they cannot pile up.
void OverlayRenderer::Flush() {
  if (vertices_.empty() || !programs_.overlay().id) {
    vertices_.clear();
    return;
  }
  glBindTexture(GL_TEXTURE_2D, current_);
  // Each draw of a frame streams into a buffer of its own: refilling one that an earlier draw of
  // the same frame still reads would make the driver wait for that draw.
  if (nextVbo_ == vbos_.size()) {
    vbos_.push_back(0);
    glGenBuffers(1, &vbos_.back());
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbos_[nextVbo_++]);
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
               GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  // An attribute pointer records the buffer bound when it is set, so all three are set again for
  // each buffer. Position starts at byte 0, uv at 8 and colour at 16, its bytes scaled to 0 to 1.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
  // Four vertices take six indices: 8 vertices, two quads, draw 12.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                 nullptr);
  ++drawCalls_;
  vertices_.clear();
}

void OverlayRenderer::UseTexture(unsigned texture) {
  if (texture == current_) return;
  // Must come before current_ changes, because Flush binds current_ for the quads already waiting.
  Flush();
  current_ = texture;
}

// The quad is drawn with whatever current_ is, so UseTexture comes first.
void OverlayRenderer::PushQuad(const std::array<Vector2, 4>& corners,
                               const std::array<Vector2, 4>& uv, Color color) {
  if (vertices_.size() >= static_cast<size_t>(kMaxQuads) * 4) Flush();
  const uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
  for (int i = 0; i < 4; ++i)
    vertices_.push_back({corners[i].x, corners[i].y, uv[i].x, uv[i].y, r, g, b, a});
}

// Finds room for a picture and its one-pixel border; x and y are the border's corner, the picture
// starts one pixel further in. A full atlas is emptied, which invalidates map iterators and glyph
// pointers held by the caller. False means that it does not fit even then.
bool OverlayRenderer::Allocate(int w, int h, int& x, int& y) {
  if (packer_.Allocate(w + 2, h + 2, x, y)) return true;
  // Full: draw what the current contents serve, then start the atlas again.
  if (current_ == atlas_) Flush();
  ResetAtlas();
  return packer_.Allocate(w + 2, h + 2, x, y);
}

void OverlayRenderer::Upload(int x, int y, int w, int h, const uint8_t* rgba) {
  // Copies the picture with a one-pixel border repeating its edge, so that filtering at the
  // edge of a region never reaches into its neighbour.
  const int pw = w + 2, ph = h + 2;
  std::vector<uint8_t> padded(static_cast<size_t>(pw) * ph * 4);
  for (int py = 0; py < ph; ++py) {
    // Clamping repeats the edges: for h = 3 the five padded rows read source rows 0, 0, 1, 2, 2.
    const int sy = std::clamp(py - 1, 0, h - 1);
    for (int px = 0; px < pw; ++px) {
      const int sx = std::clamp(px - 1, 0, w - 1);
      std::copy_n(rgba + (static_cast<size_t>(sy) * w + sx) * 4, 4,
                  padded.begin() + (static_cast<size_t>(py) * pw + px) * 4);
    }
  }
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
  glBindTexture(GL_TEXTURE_2D, current_);
}

// Gives the picture's place in the atlas, copying it in when it is new or its version has changed.
// False sends the caller to the picture's own texture.
bool OverlayRenderer::AtlasRegion(const Texture2D& texture, Region& out) {
  const int w = texture.width(), h = texture.height();
  if (w > kMaxAtlasSide || h > kMaxAtlasSide) return false;
  auto it = sprites_.find(&texture);
  if (it != sprites_.end() && SameOwner(it->second.liveness, texture.liveness()) &&
      it->second.version == texture.version()) {
    out = it->second.region;
    return true;
  }
  int x = 0, y = 0;
  // A changed picture of the same size goes back into its own place.
  if (it != sprites_.end() && SameOwner(it->second.liveness, texture.liveness()) &&
      it->second.width == w && it->second.height == h) {
    // Back from the picture's corner to that of its border, where Upload starts: 11 becomes 10.
    x = static_cast<int>(it->second.region.x) - 1;
    y = static_cast<int>(it->second.region.y) - 1;
  } else if (!Allocate(w, h, x, y)) {
    return false;
  }
  Upload(x, y, w, h, texture.pixels().data());
  // Looked up afresh, because Allocate may have emptied sprites_ and left `it` dangling.
  SpriteEntry& e = sprites_[&texture];
  e = {{x + 1.0f, y + 1.0f, static_cast<float>(w), static_cast<float>(h)},
       texture.version(),
       w,
       h,
       texture.liveness()};
  out = e.region;
  return true;
}

void OverlayRenderer::DrawQuad(const std::array<Vector2, 4>& corners, const Texture2D* texture,
                               const Rect& uv, Color color) {
  const std::array<Vector2, 4> local = {Vector2(uv.x, uv.y), Vector2(uv.x + uv.width, uv.y),
                                        Vector2(uv.x + uv.width, uv.y + uv.height),
                                        Vector2(uv.x, uv.y + uv.height)};
  std::array<Vector2, 4> mapped;
  Region r;
  if (!texture) {
    UseTexture(atlas_);
    for (auto& m : mapped) m = {white_.x / kAtlasSize, white_.y / kAtlasSize};
  } else if (AtlasRegion(*texture, r)) {
    UseTexture(atlas_);
    // Regions have no wrap-around: coordinates stay inside their own picture.
    for (int i = 0; i < 4; ++i)
      mapped[i] = {(r.x + std::clamp(local[i].x, 0.0f, 1.0f) * r.w) / kAtlasSize,
                   (r.y + std::clamp(local[i].y, 0.0f, 1.0f) * r.h) / kAtlasSize};
  } else {
    // The picture is not in the atlas, so its uv is passed on unclamped and the bound sampler
    // decides what lies beyond 0 to 1.
    UseTexture(gpu_.Texture(texture, false));
    mapped = local;
  }
  PushQuad(corners, mapped, color);
}

// Needs a font. The result holds only until the atlas is next emptied, so use it before asking for
// another glyph.
const OverlayRenderer::GlyphEntry* OverlayRenderer::Glyph(int glyph, int pixelSize) {
  // The size fills the low 16 bits and must stay below 65536 to keep keys distinct: glyph 5 at
  // size 32 gives 5 * 65536 + 32 = 327712.
  const uint64_t key = (static_cast<uint64_t>(glyph) << 16) | static_cast<uint64_t>(pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return &it->second;
  GlyphBitmap bmp = font_->Rasterize(glyph, pixelSize);
  GlyphEntry e{{}, bmp.x0, bmp.y0, bmp.x1, bmp.y1};
  // A glyph without pixels takes no atlas space but is still cached, so it is rasterized once.
  if (bmp.width > 0) {
    int x = 0, y = 0;
    // Nothing is cached on failure, so the next request tries again.
    if (!Allocate(bmp.width, bmp.height, x, y)) return nullptr;
    // White with the glyph's coverage as alpha, flipped so that row 0 is the bottom.
    std::vector<uint8_t> rgba(static_cast<size_t>(bmp.width) * bmp.height * 4, 255);
    for (int row = 0; row < bmp.height; ++row)
      for (int col = 0; col < bmp.width; ++col)
        rgba[(static_cast<size_t>(row) * bmp.width + col) * 4 + 3] =
            bmp.coverage[static_cast<size_t>(bmp.height - 1 - row) * bmp.width + col];
    Upload(x, y, bmp.width, bmp.height, rgba.data());
    e.region = {x + 1.0f, y + 1.0f, static_cast<float>(bmp.width), static_cast<float>(bmp.height)};
  }
  // Stored only now, because Allocate may have emptied glyphs_.
  return &(glyphs_[key] = e);
}

void OverlayRenderer::DrawText(const std::string& text, const Rect& box, float fontSize,
                               Color color, TextAnchor anchor, bool wrap) {
  const TextLayoutResult layout = TextLayout::Layout(font_, text, box, fontSize, anchor, wrap);
  const float px = static_cast<float>(layout.pixelSize);
  const Rect whole{0, 0, 1, 1};
  for (const PlacedGlyph& g : layout.glyphs) {
    if (!font_) {
      // No font: an outlined box per character.
      const float w = TextLayout::StandInAdvance(layout.pixelSize) * 0.8f, h = px * 0.7f;
      // Line thickness is a sixteenth of the text size but at least one pixel: 2 at size 32, 1 at
      // size 12.
      const float t = std::max(1.0f, px / 16), x = g.x, y = g.y;
      const Rect edges[4] = {
          {x, y, w, t}, {x, y + h - t, w, t}, {x, y, t, h}, {x + w - t, y, t, h}};
      for (const Rect& e : edges)
        DrawQuad({Vector2(e.x, e.y), Vector2(e.x + e.width, e.y),
                  Vector2(e.x + e.width, e.y + e.height), Vector2(e.x, e.y + e.height)},
                 nullptr, whole, color);
      continue;
    }
    // This may empty the atlas in mid-text; Allocate first draws the glyphs already waiting, so
    // they keep their pixels.
    const GlyphEntry* e = Glyph(g.glyph, layout.pixelSize);
    // A skipped glyph does not shift the others, whose positions the layout has already fixed.
    if (!e || e->region.w <= 0) continue;
    UseTexture(atlas_);
    const float x0 = g.x + e->x0, x1 = g.x + e->x1, y0 = g.y + e->y0, y1 = g.y + e->y1;
    const Region& r = e->region;
    const float u0 = r.x / kAtlasSize, u1 = (r.x + r.w) / kAtlasSize;
    const float v0 = r.y / kAtlasSize, v1 = (r.y + r.h) / kAtlasSize;
    PushQuad({Vector2(x0, y0), Vector2(x1, y0), Vector2(x1, y1), Vector2(x0, y1)},
             {Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)}, color);
  }
}
