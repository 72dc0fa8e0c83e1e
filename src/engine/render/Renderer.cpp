/*
 * Draws a scene in passes: first the cameras that have a target texture, then the one camera that
 * fills the screen. Both paths pack camera, quality, light and size into a FrameView and hand it
 * to Passes, which is built on first use so that constructing a Renderer makes no GL calls. Draw
 * resets the counters and begins the store's frame before any pass runs. EndFrame then holds the
 * CPU back with a fence left by the frame before.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/passes/FinishPass.h"
#include "engine/render/passes/GpuStore.h"
#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/SpritePass.h"
#include "engine/render/passes/SurfacePass.h"

namespace engine {
namespace {

// The volume that finishes this camera's picture, or null while post-processing is off.
const PostProcessVolume* VolumeOf(const Camera& camera) {
  const auto* layer = camera.Get<PostProcessLayer>();
  if (!layer || !layer->IsEnabled()) return nullptr;
  const auto* volume = camera.Get<PostProcessVolume>();
  // The scene is searched only if the camera's object has no volume at all. A volume there that is
  // switched off still counts, and leaves the picture unfinished.
  if (!volume) volume = camera.GetScene().Find<PostProcessVolume>();
  return volume && volume->IsEnabled() ? volume : nullptr;
}

void Clear(const Color& color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

// Their GL objects last as long as the context.
struct Renderer::Passes {
  explicit Passes(DrawStats& stats) : store(stats) {}
  ~Passes();

  void Draw(const FrameView& frame, const DepthOfField* focus);
  // Into the texture, on a clear ground: only the solid and see-through surfaces, which is all that a small
  // picture of something needs.
  void DrawPicture(const FrameView& frame, const TexturePtr& picture);

  // Stays ahead of the passes, which are built from it: members are built in this order and
  // destroyed in reverse, so the store outlives them. For the same reason the shadows come before
  // the surfaces.
  GpuStore store;
  ShadowPass shadows{store};
  SurfacePass surfaces{store, shadows};
  SkyPass sky{store};
  SpritePass sprites{store};
  FinishPass finish{store};
  // What the cameras' own pictures are drawn into, sized to the last of them, and what turns each the right
  // way up into its texture: GL counts rows from the bottom, textures from the top.
  GLuint pictureTarget = 0;
  GLuint pictureCopy = 0;
  std::array<GLuint, 2> pictureBuffers{};
  glm::ivec2 pictureSize{0};
};

// GL ignores the name 0 when deleting, so this also holds if no picture was ever drawn.
Renderer::Passes::~Passes() {
  const std::array<GLuint, 2> targets{pictureTarget, pictureCopy};
  glDeleteFramebuffers(2, targets.data());
  glDeleteRenderbuffers(2, pictureBuffers.data());
}

// Draws into renderbuffers, copies the result upside down into the picture's texture, then builds
// its mipmaps. The framebuffers are made on the first call, with 0 meaning not made yet.
void Renderer::Passes::DrawPicture(const FrameView& frame, const TexturePtr& picture) {
  if (!pictureTarget) {
    glGenFramebuffers(1, &pictureTarget);
    glGenFramebuffers(1, &pictureCopy);
    glGenRenderbuffers(2, pictureBuffers.data());
  }
  const glm::ivec2 size = frame.size;
  // Storage is given out again only when the size changes, so a run of pictures of one size shares
  // it. The starting size of 0 by 0 makes the first picture allocate.
  if (pictureSize != size) {
    pictureSize = size;
    glBindFramebuffer(GL_FRAMEBUFFER, pictureTarget);
    for (const auto& [buffer, format, attachment] :
         {std::tuple{pictureBuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0},
          std::tuple{pictureBuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, pictureTarget);
  glViewport(0, 0, frame.size.x, frame.size.y);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Alpha 0 leaves the picture transparent wherever no surface is drawn.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  shadows.Draw(frame);
  const std::vector<DrawItem> items =
      frame.viewpoint.Gather(frame.scene, Frustum{frame.viewProjection}, Viewpoint::Purpose::kPicture);
  surfaces.DrawSolid(frame, items);
  surfaces.DrawSeeThrough(frame, items);

  const GLuint texture = store.TextureName(picture);
  // Only the draw binding moves to the texture; pictureTarget stays bound for reading and is the
  // source of the blit below.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureCopy);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  // The target's y runs from the height down to 0, which flips the rows: in a picture 256 high,
  // GL's bottom row 0 lands in row 255.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Shown smaller than it is drawn, so that its edges come out smooth.
  glBindTexture(GL_TEXTURE_2D, texture);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void Renderer::Passes::Draw(const FrameView& frame, const DepthOfField* focus) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Comes before the surfaces, which are built with this pass and draw with its result.
  shadows.Draw(frame);

  finish.Begin(frame, focus);
  Clear(frame.camera.background);
  const std::vector<DrawItem> items =
      frame.viewpoint.Gather(frame.scene, Frustum{frame.viewProjection}, Viewpoint::Purpose::kPicture);
  surfaces.DrawSolid(frame, items);
  if (frame.camera.clear == Camera::Clear::kSky) sky.Draw(frame);
  sprites.DrawContactShadows(frame);
  // See-through surfaces blend with what is already there, so the solid ones and the sky must be
  // in place first.
  surfaces.DrawSeeThrough(frame, items);
  sprites.DrawParticles(frame);
  finish.End(frame);
}

Renderer::Renderer(Engine& engine) : Service(engine) {}

Renderer::~Renderer() {
  if (_lastFrame) glDeleteSync(static_cast<GLsync>(_lastFrame));
}

Renderer::Passes& Renderer::GetPasses() {
  if (!_passes) _passes = std::make_unique<Passes>(_stats);
  return *_passes;
}

void Renderer::DrawPictures(Scene& scene) {
  // The keys are bare addresses, and a new texture may be given the address of one that is gone.
  // Dropping expired entries first keeps the newcomer from being taken for drawn.
  std::erase_if(_drawnPictures, [](const auto& drawn) { return drawn.second.expired(); });
  const Quality::Settings& quality = scene.Use<Quality>().Current();
  for (const Camera* camera : scene.FindAll<Camera>()) {
    const TexturePtr& picture = camera->target;
    if (!picture || !camera->IsEnabled() || _drawnPictures.contains(picture.get())) continue;
    // From here on the texture counts as drawn: a second camera with the same target is passed
    // over, and later frames do not draw it again.
    _drawnPictures.emplace(picture.get(), picture);
    Daylight daylight = Daylight::Of(scene);
    // No shadow map reaches a picture that is drawn away from where the player looks.
    daylight.sun = nullptr;
    const FrameView frame{.scene = scene,
                          .camera = *camera,
                          .quality = quality,
                          .viewpoint = {*camera, quality.detail},
                          .viewProjection = camera->Projection() * camera->View(),
                          .daylight = daylight,
                          .size = {picture->Width(), picture->Height()},
                          .seconds = static_cast<float>(scene.Use<Time>().Now()),
                          .saturation = 1};
    GetPasses().DrawPicture(frame, picture);
  }
}

void Renderer::Draw(Scene& scene) {
  // A screen of 0 by 0 becomes 1 by 1, so no pass is handed an empty size.
  const glm::ivec2 size = glm::max(scene.Use<Screen>().Size(), 1.f);
  _stats = {};
  GetPasses().store.BeginFrame();
  // A scissor box left on would clip the clears and blits as well as the drawing.
  glDisable(GL_SCISSOR_TEST);
  EndBlending();
  // Ahead of the main camera, so that surfaces showing one of these textures find it filled in the
  // same frame.
  DrawPictures(scene);

  if (const Camera* camera = Camera::Drawing(scene)) {
    const PostProcessVolume* volume = VolumeOf(*camera);
    const Quality::Settings& quality = scene.Use<Quality>().Current();
    // The volume's saturation of -100 to 100 becomes a factor of 0 to 2: -50 gives 0.5, and no
    // volume gives 1.
    const FrameView frame{.scene = scene,
                          .camera = *camera,
                          .quality = quality,
                          .viewpoint = {*camera, quality.detail},
                          .viewProjection = camera->Projection() * camera->View(),
                          .daylight = Daylight::Of(scene),
                          .size = size,
                          .seconds = static_cast<float>(scene.Use<Time>().Now()),
                          .saturation = volume ? 1 + volume->colorGrading.saturation / 100 : 1};
    GetPasses().Draw(frame, volume ? &volume->depthOfField : nullptr);
  } else {
    glViewport(0, 0, size.x, size.y);
    Clear(kBlack);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

Pixels Renderer::ReadScreen() const {
  const Screen& screen = GetEngine().Use<Screen>();
  Pixels pixels{screen.Width(), screen.Height()};
  // Four bytes a pixel keep every row a multiple of 4 long, so GL's default packing adds no
  // padding between rows.
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());

  // GL counts rows from the bottom, and its alpha is whatever blending left behind.
  const auto row = [&pixels](int y) { return pixels.bytes.begin() + std::ptrdiff_t{4} * pixels.width * y; };
  // Stopping halfway swaps each pair once: of 5 rows, 0 trades with 4 and 1 with 3, while row 2
  // stays put.
  for (int y = 0; y < pixels.height / 2; ++y)
    std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
  for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += 4) pixels.bytes[alpha] = 255;
  return pixels;
}

void Renderer::EndFrame() {
  // Nanoseconds: a frame that takes longer than this is not waited for any further.
  constexpr GLuint64 kLongestWait = 1'000'000'000;
  if (_lastFrame) {
    const auto lastFrame = static_cast<GLsync>(_lastFrame);
    // The flush bit sends off waiting commands, without which the fence might never be reached.
    // After a timeout the fence is dropped all the same, and the frame goes on.
    glClientWaitSync(lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
    glDeleteSync(lastFrame);
  }
  _lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void Renderer::Finish() { glFinish(); }

unsigned Renderer::GlTexture(const TexturePtr& texture) { return GetPasses().store.TextureName(texture); }

}  // namespace engine
