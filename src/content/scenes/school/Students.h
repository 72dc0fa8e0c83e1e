// The students of the school: the senpai, the rivals and the classmates, each with their own day.
#pragma once

#include "content/campus/Spots.h"
#include "content/scenes/school/School.h"

namespace engine {
class OrbitRig;
}

namespace content {

// Builds every student into `school`: the senpai, the other senpai (inactive), the four rivals (inactive,
// for the chapter to bring one out) and the classmates, Rina first. The player, the camera rig, the chapter
// and the game over should exist already: the students are given them. What they say in conversations, and
// their prompts' looks, are the interface's to add.
void AddStudents(School& school);

// What every student is given: the way out of school, the player and the camera's rig.
struct StudentSetting {
  Object* exit = nullptr;
  Object* player = nullptr;
  // Where students look when they notice her, and what the drag pulls a body toward.
  Object* playerHead = nullptr;
  Object* playerRightHand = nullptr;
  OrbitRig* rig = nullptr;
  // The custom mode's rival and senpai get every hair and face, for the editors' choices.
  Wardrobe wardrobe = Wardrobe::kOwn;
};

// One student, active, standing at the start of their day, who stands among friends in the way `chatManner`
// gives (the animator's "Chat", 1 to 3). For scenes that stage a few students of their own.
Student AddStudent(Scene& scene, const Person& person, const spots::StudentDay& day, float chatManner,
                   const StudentSetting& setting);

}  // namespace content
