// What the rivals' endings are staged with: actors who rest in a gesture, the camera that turns between the
// two who talk, and the script that gives each line its words in three languages, its voice and its acting.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/campus/Plan.h"
#include "content/characters/Character.h"
#include "content/characters/Roster.h"
#include "content/sounds/Music.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"

namespace game {
class EndingDialogue;
}

namespace content::endings {

// A face as blend-shape weights, from 0 to 100.
struct Feeling {
  FaceShape shape;
  float weight = 100;
};

// What a student wears in an ending: the uniform that was chosen for the school, or the gym kit.
enum class Wearing { kUniform, kGymKit };

// Someone in a staged scene, standing on the spot and facing its way, who rests in `resting` with that face.
Character AddActor(Object& parent, const Person& person, const Spot& spot, std::string_view resting = "Idle",
                   std::initializer_list<Feeling> face = {}, Wearing wearing = Wearing::kUniform);

// Where a camera stands, and the way that it looks: pitch, yaw and roll in degrees, a positive pitch down.
struct View {
  Vec3 position;
  Vec3 angles;
};

// Takes a camera from one view to the other, and holds the last.
ClipPtr Glide(std::string name, const View& from, const View& to, float seconds, Ease ease = Ease::kInOut);

// A move that the camera makes while a bool of its animator is set.
struct CameraMove {
  std::string flag;
  ClipPtr clip;
};

inline constexpr float kTalkFieldOfView = 46;

// The camera of the talk, unparented, so that its local angles are the world's. Its animator plays `opening`
// from the scene's start, and a move while its bool is set; of two set at once, the earlier in the list wins.
Object& AddTalkCamera(Scene& scene, const ClipPtr& opening, const std::vector<CameraMove>& moves = {});

// A camera at her eyes that turns with her head and looks a little down, at what her hands hold; hidden at
// first. Her own face and hair are left out of its view. It sees through the scene's finish, and so
// through its depth of field.
Object& AddHeadCamera(const Character& body, std::string name);

// What one line of the talk asks of the two: a gesture for each, and the one whom the camera turns to.
enum class Side { kFirst, kSecond };
struct Beat {
  std::string_view first;
  std::string_view second;
  Side camera;
};

// The ending's rules on an object of their own, with the interstitial ad that it asks for on its way out,
// a source for the voices, and the music, which is kept for the pitch that the story bends.
game::EndingDialogue& AddEnding(Scene& scene, std::string_view rivalName, Track music);

// Gives the ending the lines "Line0", "Line1"... of `table` in English, Portuguese and Spanish, a voice for
// each line in its speaker's own timbre, and a beat for each. Each voice is followed by `pause` seconds of
// quiet, for a script whose lines are held as long as their voices.
void AddScript(game::EndingDialogue& ending, std::string_view table, std::span<const Beat> beats,
               float pause = 0);

// A line said aloud in the voice of the speaker who is named before its colon.
AudioClipPtr SaidAloud(std::string_view line);

// The sun as the school day has it at that hour.
enum class Hour { kLunch, kAfterSchool };
void AddSun(Scene& scene, Hour hour);

}  // namespace content::endings
