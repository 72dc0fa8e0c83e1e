// Everyone who appears in the game. A voice is TimbreOf(name, IsBoy()).
#pragma once

#include <span>
#include <string_view>

#include "content/characters/CharacterLook.h"

namespace content {

struct Person {
  std::string_view name;
  CharacterLook look;

  bool IsBoy() const { return look.figure == Figure::kBoy; }
};

namespace roster {

const Person& Roviz();
const Person& Haruto();
// The custom mode's other senpai.
const Person& FemaleSenpai();
const Person& Sakura();
const Person& Dav();
const Person& Arisu();
const Person& Rina();
const Person& CustomRival();

// Nineteen students who are neither senpai nor rival, girls and boys mixed. Rina is the first.
std::span<const Person> Classmates();
// Eight grown-ups of the town. The first keeps the shop.
std::span<const Person> Townsfolk();
// Two of them.
std::span<const Person> PoliceOfficers();

}  // namespace roster
}  // namespace content
