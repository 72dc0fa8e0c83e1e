#pragma once

#include <map>
#include <memory>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

namespace engine {

// What one frame asked of the graphics card, over all its passes.
struct DrawStats {
  int triangles = 0;
  int batches = 0;
};

// Draws scenes into the current GL context. It only reads them, and touches GL only when asked to draw.
class Renderer final : public Service {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  // Fills the screen with what the scene's camera sees, or with black if it has none. It leaves the screen
  // bound with a full viewport, and depth testing, culling and blending off.
  void Draw(Scene& scene);
  // Of the last frame drawn. The interface adds its own share.
  DrawStats& Stats() { return _stats; }
  // What has been drawn so far.
  Pixels ReadScreen() const;
  // Ends a frame, once its interface is drawn too: waits until the frame before it is done, so that no more
  // than two are ever queued. Software drawing would otherwise queue frames, and their memory, without end.
  void EndFrame();
  // Waits until everything asked of the graphics card so far is done, for timing a frame.
  static void Finish();

  // The GL name of a texture, painted and uploaded on first use. Its alpha is premultiplied.
  unsigned GlTexture(const TexturePtr& texture);

 private:
  struct Passes;

  Passes& GetPasses();
  // Each camera with a picture of its own that has not been drawn yet draws it now.
  void DrawPictures(Scene& scene);

  std::unique_ptr<Passes> _passes;
  DrawStats _stats;
  // The cameras' pictures that have been drawn, kept until they are gone.
  std::map<const Texture*, std::weak_ptr<const Texture>> _drawnPictures;
  // The graphics card's mark at the end of the frame before, while it may still be drawing it.
  void* _lastFrame = nullptr;
};

}  // namespace engine
