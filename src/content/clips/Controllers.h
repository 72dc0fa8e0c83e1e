// Every character's controller. Each is made on first use and shared.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/animation/AnimatorController.h"

namespace content {

// The ways in which Roviz can stand, walk and run: the default, then the shop's packs.
inline constexpr std::string_view kAnimationPackNames[] = {"Classic", "Cheerful", "Elegant", "Tough"};

// Roviz wherever the player steers her, Killer Rush included, with every parameter that the rules set.
ControllerPtr PlayerController(int pack = 0);
std::vector<ControllerPtr> PlayerPacks();

// Students, the senpai and Killer Rush's crowd: "Move" in metres a second, "Chat" (1, 2 or 3 for different
// manners), "Sit", "Scary", "Hi", "Compliment", "Carry", "Throwing", "ChainsawKill", "Dead", "Kiss".
ControllerPtr StudentController(bool boy = false);

// Anyone in a staged scene: the endings, the police's verdict, the finale and the city's pedestrians. Each of
// Gestures() is a bool, and so are the moves that the scripts name ("HandsBack", "InspectKnife", "HandClose",
// "CloseHand", "Walk", "Run", "Kill", "Liedown05", "Down23", "Refuse", "Wink", "Down", "Kiss"). With none set
// she plays `resting`, which may be any of them.
ControllerPtr ActorController(std::string_view resting = "Idle");
// "Idle", "Talk", "Explain", "Ask", "Nod", "ShakeHead", "Shrug", "Think", "Point", "ArmsCrossed",
// "HandsOnHips", "HandOnChest", "Plead", "Angry", "Sad", "Cry", "Surprised", "Scared", "Shy", "Happy",
// "Giggle", "Laugh", "Menace", "Bow", "Wave", "Listen", "Phone", "Call", "Read", "Wait", "Sit", "Kneel",
// "TakeNotes".
std::vector<std::string_view> Gestures();

// The figures that decorate menus: the int "Pose", from 0 to kMenuPoseCount - 1.
inline constexpr int kMenuPoseCount = 6;
ControllerPtr MenuController();

// For a ClipPlayer: "knifeStealth", "knifeHighSanity", "knifeMedSanity" and "knifeLowSanity", each with "A"
// for Roviz, which raises "Kill" as the blow lands, and "B" for the victim.
const std::vector<ClipPtr>& KnifeClips();

}  // namespace content
