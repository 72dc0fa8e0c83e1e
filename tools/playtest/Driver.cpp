/*
 * Plays the game from code: it passes input events to the engine and steps the game loop itself, a
 * fixed slice of time per frame. The waits are built on Frame, and the taps and Hold on the waits:
 * they press, let time pass and release. A bare press, move or touch steps no frame, so the caller
 * must do so for the game to go on. Lookups inspect the active scene afresh at each call, and the
 * objects they return belong to that scene.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Screen.h"
#include "engine/services/Ads.h"
#include "engine/ui/Inspection.h"
#include "game/Tags.h"
#include "game/students/NpcMain.h"

namespace playtest {

using namespace engine;

namespace {

app::LaunchOptions LaunchOptionsOf(const Options& options) {
  return {.dataDir = options.dataDir,
          .scene = options.scene,
          .chapter = options.chapter,
          .locale = options.locale,
          .seed = options.seed,
          .width = options.width,
          .height = options.height,
          .mobile = options.hands == Hands::kTouch,
          .authoring = options.authoring,
          .sound = options.listen ? EngineConfig::Sound::kLoopback : EngineConfig::Sound::kSilent};
}

int DepthOf(const Object& object) {
  int depth = 0;
  for (const Object* parent = object.Parent(); parent; parent = parent->Parent()) ++depth;
  return depth;
}

// Of several objects of that name, an active one nearest the top of the scene: a landmark stands on its own,
// while furniture and the students' own places of the same name lie within others.
Object* FindLandmark(const Scene& scene, const std::string& name) {
  Object* best = nullptr;
  std::pair<bool, int> bestRank;
  for (const auto& object : scene.Objects()) {
    if (object->Name() != name) continue;
    // False sorts before true, so an active object 3 levels down, (false, 3), beats an inactive
    // one at the top, (true, 0). Of equal ranks the first found stays.
    const std::pair rank{!object->IsActive(), DepthOf(*object)};
    if (!best || rank < bestRank) std::tie(best, bestRank) = std::pair{object.get(), rank};
  }
  return best;
}

}  // namespace

Driver::Driver(const Options& options) : _options(options), _app(LaunchOptionsOf(options)) {
  _app.StartHeadless();
  // One frame, so that the first scene has placed its camera and filled in its labels.
  if (!options.scene.empty()) Frame();
}

void Driver::Frame() { Loop().Frame(1.0 / _options.fps, false); }

void Driver::Wait(double seconds) {
  // Rounds up, so a part of a frame is waited in full. The small amount taken off absorbs
  // rounding: at 100 frames a second, 0.07 s comes to just over 7 and would otherwise take 8.
  for (auto frames = std::llround(std::ceil(seconds * _options.fps - 1e-6)); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // Tested before the first frame and again after the last, so 0 seconds still gets one test and
  // steps nothing.
  for (auto frames = std::llround(seconds * _options.fps); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

bool Driver::WaitForScene(const std::string& name, double seconds) {
  return WaitUntil([&] { return SceneName() == name; }, seconds);
}

bool Driver::WaitForText(const std::string& part, double seconds) {
  return WaitUntil([&] { return Shows(part); }, seconds);
}

double Driver::Now() { return GetEngine().Use<Time>().RealNow(); }

void Driver::WaitOutTap() { Wait(kTapSeconds); }

void Driver::Key(const std::string& name, bool held) {
  if (!IsKeyName(name)) throw Error("no key is named " + name);
  // A name can be valid and still stand for no key here; then nothing is sent.
  if (const auto key = KeyNamed(name)) Use<Input>().OnKey(*key, held);
}

void Driver::TapKey(const std::string& name) {
  Key(name, true);
  WaitOutTap();
  Key(name, false);
  // Gives the game a frame with the key up before the next input.
  Frame();
}

void Driver::Pad(const std::string& name, bool held) {
  const auto button = PadButtonNamed(name);
  if (!button) throw Error("no controller button is named " + name);
  Use<Input>().OnPadButton(*button, held);
}

void Driver::TapPad(const std::string& name) {
  Pad(name, true);
  WaitOutTap();
  Pad(name, false);
  Frame();
}

void Driver::Stick(engine::Stick stick, Vec2 position) { Use<Input>().OnStick(stick, position); }

// Sends both the new position and the movement: from (100, 50), a delta of (10, 0) gives (110, 50)
// and (10, 0).
void Driver::MoveMouse(Vec2 delta) { Use<Input>().OnMouseMove(Use<Input>().MousePosition() + delta, delta); }

void Driver::Wheel(float notches) { Use<Input>().OnWheel(notches); }

void Driver::Touch(int id, Vec2 point, bool touching) { Use<Input>().OnTouch(id, point, touching); }

void Driver::Type(const std::string& text) { Use<Input>().OnText(text); }

void Driver::LoseFocus() { Use<Input>().OnFocusLost(); }

void Driver::UnplugController() { Use<Input>().OnControllerRemoved(); }

void Driver::Resize(int width, int height) {
  if (width <= 0 || height <= 0) throw Error("a window has a size");
  GetEngine().Use<Screen>().OnResized({width, height});
}

void Driver::Hold(const std::string& action, double seconds) {
  Action(action, true);
  Wait(seconds);
  Action(action, false);
  // An on-screen control's release reaches the game one frame after the finger lifts.
  Frame();
  Frame();
}

void Driver::Tap(const std::string& action) { Hold(action, kTapSeconds); }

void Driver::Place(const std::string& name, const Vec3& position) { Find(name).SetPosition(position); }

void Driver::Place(const std::string& name, const Vec3& position, float yaw) {
  Place(name, position);
  // Replaces the whole rotation, with the other two angles at 0.
  Find(name).SetRotation(Euler(0, yaw, 0));
}

void Driver::LoadCustom(SceneLoader::Builder builder) {
  auto& loader = GetEngine().Use<SceneLoader>();
  // Registered first, as Load refers to the builder by name. Advancing here moves the loader on
  // without stepping a frame.
  loader.Register("Custom", std::move(builder));
  loader.Load("Custom");
  loader.Advance();
}

void Driver::Shot(const std::string& pngPath) {
  Loop().Draw();
  if (!Loop().SaveDrawn(pngPath)) throw Error("cannot write " + pngPath);
}

Scene& Driver::GetScene() { return *GetEngine().Use<SceneLoader>().Active(); }

Object& Driver::Find(const std::string& name) {
  // Students go first, by the name in their NpcMain, so one hides a landmark of the same name.
  for (const game::NpcMain* student : GetScene().FindAll<game::NpcMain>()) {
    if (student->_name == name) return student->Owner();
  }
  Object* found = FindLandmark(GetScene(), name);
  if (!found) throw Error("nothing is named " + name);
  return *found;
}

Object& Driver::Player() {
  Object* player = GetScene().FindWithTag(game::tag::kPlayer);
  if (!player) throw Error("the scene has no player");
  return *player;
}

bool Driver::Shows(const std::string& part) {
  // Looks within one text at a time and minds case, so a phrase split over two texts isn't found.
  return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> Driver::Texts() { return InspectUi(GetScene()).texts; }

std::vector<std::string> Driver::Overflow() { return InspectUi(GetScene()).overflow; }

std::string Driver::Ad() {
  const auto& ads = GetEngine().Use<Ads>();
  // The provider is asked for only once it is known to exist; without one the answer is empty.
  return ads.HasProvider() ? ads.Provider().UnitOnScreen() : std::string{};
}

}  // namespace playtest
