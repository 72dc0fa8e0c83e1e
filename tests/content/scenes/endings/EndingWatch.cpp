/*
 * Plays an ending through the driver and examines it as it goes, for text that overflows its box
 * and for speakers who are out of the picture when their line begins. Every wait here goes through
 * PlayUntil, which calls Look before testing the condition, so the findings pile up in the watch's
 * own members for a test to read afterwards.
 */
#include "content/scenes/endings/EndingWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "game/chapters/EndingDialogue.h"

namespace endings {
namespace {

using namespace engine;

// The box for the lines covers the bottom of the screen, so a face must be above it.
constexpr float kAboveTheBox = 0.28f;
constexpr float kSideMargin = 0.05f;
constexpr int kFramesBetweenFits = 15;

// Empty while the name is still being typed, since "Da" has no colon yet; Look then judges
// nothing.
std::string SpeakerOf(const std::string& line) {
  const std::size_t colon = line.find(':');
  return colon == std::string::npos ? std::string{} : line.substr(0, colon);
}

}  // namespace

game::EndingDialogue& EndingWatch::Ending() { return _driver.The<game::EndingDialogue>(); }

bool EndingWatch::PlayUntil(const std::function<bool()>& condition, double seconds) {
  return _driver.WaitUntil(
      [&] {
        Look();
        return condition();
      },
      seconds);
}

bool EndingWatch::PlayUntilShown(const std::string& control, double seconds) {
  return PlayUntil([&] { return IsVisible(_driver, control); }, seconds);
}

void EndingWatch::Play(double seconds) {
  // The condition never holds, so the wait lasts its full time with Look still running.
  PlayUntil([] { return false; }, seconds);
}

void EndingWatch::Look() {
  if (++_frames % kFramesBetweenFits == 0) {
    for (const std::string& text : _driver.Overflow()) overflow.insert(text);
  }
  Scene& scene = _driver.GetScene();
  auto* ending = scene.Find<game::EndingDialogue>();
  if (!ending || !ending->_textBox->IsActive()) return;
  const std::string text = ending->_text->Text();
  if (text == _lastText) return;
  const std::string before = std::exchange(_lastText, text);
  said.insert(text);

  // As the first letter after the speaker's name is typed, she must be in the talk's picture.
  const std::string speaker = SpeakerOf(text);
  // The 2 is for the colon and the space. For "Dav: " that makes 5, so the check falls on the
  // change from at most 5 characters to 6 or more, once a line, even if several letters arrive
  // together.
  const std::size_t named = speaker.size() + 2;
  const Camera* camera = Camera::Drawing(scene);
  if (speaker.empty() || text.size() <= named || before.size() > named || !camera ||
      camera->Owner().Name() != "DialogueCamera")
    return;
  const Object* body = scene.FindNamed(speaker);
  if (!body || !body->IsActive()) return;
  const Vec3 head = camera->WorldToViewport(body->FindBelow("Head")->Position());
  // A positive z means the head is in front of the camera.
  const bool framed =
      head.z > 0 && head.x > kSideMargin && head.x < 1 - kSideMargin && head.y > kAboveTheBox && head.y < 1;
  if (framed) {
    ++framedLines;
  } else {
    unframed.push_back(
        fmt::format("{} at ({:.2f}, {:.2f}) for line {}", speaker, head.x, head.y, ending->index));
  }
}

bool IsVisible(playtest::Driver& driver, const std::string& control) {
  const UiReport ui = InspectUi(driver.GetScene());
  return std::ranges::any_of(ui.controls, [&](const ControlReport& report) {
    return report.name == control && report.enabled && !report.covered;
  });
}

}  // namespace endings
