// What the pieces of the school share. Each piece is a function over it, in a file of its own.
#pragma once

#include <vector>

#include "content/campus/Campus.h"
#include "content/characters/Roster.h"
#include "content/scenes/common/Walkable.h"
#include "engine/core/SceneBuild.h"

namespace engine {
class AudioSource;
}

namespace game {
class ChapterManager;
class GameOver;
class NpcMain;
class PlayerDesk;
}  // namespace game

namespace content {

struct Student {
  const Person* person = nullptr;
  // Named after the person, with all of a student's components.
  Object* root = nullptr;
  Character body;
  game::NpcMain* routine = nullptr;
};

// The pointers last until the scene starts: students may leave after that.
struct School : Walkable {
  CampusFittings campus;
  AudioSource* music = nullptr;
  // Speaks the lines of conversations.
  AudioSource* voice = nullptr;

  // Both are built, and the second starts inactive.
  Student senpai;
  Student femaleSenpai;
  // All inactive: the chapter brings out its own.
  Student sakura;
  Student dav;
  Student arisu;
  Student customRival;
  // Rina is the first.
  std::vector<Student> classmates;
  // Every one of the above.
  std::vector<Student*> Everyone();

  game::ChapterManager* chapter = nullptr;
  game::PlayerDesk* desk = nullptr;
  // Add to its `_disable` whatever must not show over the game over.
  game::GameOver* gameOver = nullptr;
};

SceneBuild BuildSchool(Scene& scene);

}  // namespace content
