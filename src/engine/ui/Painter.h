#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace engine {

class Renderer;

// Turns shapes, sprites and text into quads, and draws them in as few batches as their textures allow.
class Painter {
 public:
  explicit Painter(Renderer& renderer);

  void Begin(Vec2 screen, float canvasScale);
  void DrawShape(const Frame& frame, const Shape& shape, const Color& tint);
  // Greyed, it is drawn in the greys of its own brightness.
  void DrawSprite(Frame frame, const Sprite& sprite, bool stretch, const Color& tint, bool greyed = false);
  void DrawText(const Frame& frame, const Label& label, const Color& tint);
  void End();

 private:
  struct Vertex {
    Vec2 position;
    // A point of the texture or, for a shape, pixels from its middle.
    Vec2 point;
    Color fill;
    Color outline{0};
    // Half the width and height, the radius and the outline's width, in pixels. For a textured quad, x is 1
    // when it is to be drawn in greys.
    Vec4 shape{0};
    // Pixels over which a shape's edge fades. 0 marks a textured quad.
    float softness = 0;
  };

  struct Drawing {
    std::string svg;
    Vec2 size{1};
  };

  void AddRoundedQuad(const Frame& frame, const Shape& shape, const Color& tint, float softness);
  void AddTexturedQuad(const Frame& frame, unsigned texture, Vec2 topLeft, Vec2 span, const Color& color,
                       bool greyed = false);
  void AddAtlasQuad(const Frame& frame, const Atlas::Entry& entry, const Color& color, bool greyed = false);
  void AddLetters(const Frame& frame, const Label& label, float grow, const Color& color);
  Atlas::Entry FromAtlas(const Atlas::Id& id, const std::function<GlyphPicture()>& paint);
  const Drawing& LoadDrawing(const std::string& art);
  float PaintingScale(const Frame& frame) const;
  void Flush();

  Renderer& _renderer;
  Shader _shader{"interface"};
  Atlas _atlas;
  std::map<std::string, Drawing> _drawings;
  std::vector<Vertex> _vertices;
  unsigned _vertexArray = 0;
  unsigned _buffer = 0;
  unsigned _texture = 0;
  float _canvasScale = 1;
};

}  // namespace engine
