#pragma once

#include <memory>

#include "engine/core/Service.h"

namespace engine {

class Painter;

// Draws interfaces over whatever is in the window's framebuffer. It needs a current GL context.
class UiRenderer final : public Service {
 public:
  explicit UiRenderer(Engine& engine);
  ~UiRenderer() override;

  void Draw(Scene& scene);

 private:
  std::unique_ptr<Painter> _painter;
};

}  // namespace engine
