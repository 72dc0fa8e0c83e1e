/*
 * Builds the on-screen guidance for the three rival chapters: a line of text in three languages,
 * and arrows that are children of the player. The texts and the objective arrow's targets are
 * parallel lists with one entry per step, so a step added, removed or moved in one has to change
 * in the other. Targets are found by name, taken from a rival's script or created as bare points,
 * and then handed to the game components that hold them.
 */
#include "content/scenes/school/Hints.h"

#include "content/Palette.h"
#include "content/campus/Spots.h"
#include "content/props/GuideArrow.h"
#include "content/widgets/Hud.h"
#include "engine/ui/Label.h"
#include "game/chapters/DavScript.h"
#include "game/frame/ArrowThrow.h"
#include "game/frame/ChapterArrowHint.h"
#include "game/frame/ChapterHelpText.h"

namespace content {
namespace {

// Metres above her feet: just over her head, where it never hides her face. The two never show at once.
constexpr Vec3 kArrowAt{0, 1.9f, 0};

// Each entry pairs with the target at the same index of _chapter1Objects: 0 is the desk, 1 the
// diary, 2 Rina.
const std::vector<std::string> kSakura{
    "Sit through the morning class. At lunch, look for Rina's diary.",
    "Rina's diary lies on her desk. Read it.",
    "Now you know her heart. Give the flowers to Rina, or to Sakura in her name.",
};
// A translation keeps the count and order of the English list, since an index stands for a step of
// the chapter.
const std::vector<std::string> kSakuraPtBr{
    "Assista à aula da manhã. No almoço, procure o diário da Rina.",
    "O diário da Rina está na carteira dela. Leia.",
    "Agora você conhece o coração dela. Dê as flores para a Rina, ou para a Sakura em nome dela.",
};
const std::vector<std::string> kSakuraEs{
    "Asiste a la clase de la mañana. En el almuerzo, busca el diario de Rina.",
    "El diario de Rina está sobre su pupitre. Léelo.",
    "Ahora conoces su corazón. Dale las flores a Rina, o a Sakura en su nombre.",
};
// Six steps for the six entries of _chapter2Objects: index 3, fetching the broom, goes with
// "Broom", and index 4, barring the door, with "BroomSpot".
const std::vector<std::string> kDav{
    "Sit through the morning class. At lunch, Dav trains in the gym.",
    "Dav is on her way to the gym. Go there too.",
    "Dav is running laps. Take the phone from her bag.",
    "Take the broom from the corner of the gym.",
    "Bar the gym door with the broom.",
    "Stand in Dav's way while she runs her laps.",
};
const std::vector<std::string> kDavPtBr{
    "Assista à aula da manhã. No almoço, a Dav treina no ginásio.",
    "A Dav está indo para o ginásio. Vá também.",
    "A Dav está correndo voltas. Pegue o celular da mochila dela.",
    "Pegue a vassoura no canto do ginásio.",
    "Trave a porta do ginásio com a vassoura.",
    "Fique no caminho da Dav enquanto ela corre.",
};
const std::vector<std::string> kDavEs{
    "Asiste a la clase de la mañana. En el almuerzo, Dav entrena en el gimnasio.",
    "Dav va camino del gimnasio. Ve tú también.",
    "Dav está dando vueltas. Saca el móvil de su mochila.",
    "Toma la escoba del rincón del gimnasio.",
    "Atranca la puerta del gimnasio con la escoba.",
    "Ponte en el camino de Dav mientras corre.",
};
// The last step sends her back to class, which is why the desk is both the first and the fourth
// target in _chapter3Objects.
const std::vector<std::string> kArisu{
    "Sit through the morning class. At lunch, Arisu reads in the library.",
    "Arisu is on her way to the library. Go there too.",
    "The racks behind Arisu are loose. Push them.",
    "Only an accident. Sit through the afternoon class.",
};
const std::vector<std::string> kArisuPtBr{
    "Assista à aula da manhã. No almoço, a Arisu lê na biblioteca.",
    "A Arisu está indo para a biblioteca. Vá também.",
    "As estantes atrás da Arisu estão soltas. Empurre-as.",
    "Foi só um acidente. Assista à aula da tarde.",
};
const std::vector<std::string> kArisuEs{
    "Asiste a la clase de la mañana. En el almuerzo, Arisu lee en la biblioteca.",
    "Arisu va camino de la biblioteca. Ve tú también.",
    "Las estanterías detrás de Arisu están sueltas. Empújalas.",
    "Solo un accidente. Asiste a la clase de la tarde.",
};

Object& AddArrow(School& school, std::string name, const Vec3& at, const Color& color) {
  // As a child of the player the arrow travels with her, and `at` is measured in her own space. It
  // starts inactive, so nothing hangs over her head until it is switched on.
  Object& arrow = props::AddGuideArrow(*school.player.root, std::move(name), at, color);
  arrow.SetActive(false);
  return arrow;
}

// The name has to be the one that the object was created with, so renaming a prop where it is
// built means changing it here too.
Ref<Object> Named(School& school, std::string_view name) { return school.scene->FindNamed(name); }

// Gives a bare position an object of its own, because the arrow components take objects as
// targets; the shore and the library spot are only coordinates.
Ref<Object> Point(School& school, std::string name, const Vec3& at) {
  return school.scene->Create(std::move(name), at);
}

// The line is part of her interface: it goes with it behind the phone's camera, under the black screens of
// classes and talks, and out of the game over.
void AddHintLine(School& school) {
  Label& line = ui::AddHintLine(ui::HudRoot(*school.canvas), Tr("Interface", "SchoolHint"));
  // The component sits on the label's own object, so the text and what drives it are shown, hidden
  // and removed together.
  auto& help = line.Owner().Add<game::ChapterHelpText>();
  help.Text = line;
  help.SakuraTextsToShow = kSakura;
  help.SakuraTextsToShowPtBr = kSakuraPtBr;
  help.SakuraTextsToShowEs = kSakuraEs;
  help.DavTextsToShow = kDav;
  help.DavTextsToShowPtBr = kDavPtBr;
  help.DavTextsToShowEs = kDavEs;
  help.ArisuTextsToShow = kArisu;
  help.ArisuTextsToShowPtBr = kArisuPtBr;
  help.ArisuTextsToShowEs = kArisuEs;
}

void AddObjectiveArrow(School& school) {
  auto& hint = school.player.root->Add<game::ChapterArrowHint>();
  hint._chapterArrow = AddArrow(school, "Objective Arrow", kArrowAt, palette::kPink);
  const Ref<Object> desk = Named(school, "Desk");
  // Rina's diary on her desk, and Rina herself.
  if (!school.classmates.empty()) {
    // Relies on Rina being the first classmate; another order in that list would point the last
    // step at someone else.
    hint._chapter1Objects = {desk, Named(school, "Diary"), *school.classmates.front().root};
  }
  if (school.dav.root) {
    const auto& dav = school.dav.root->Require<game::DavScript>();
    // Dav's script must already be attached and hold at least one gym waypoint, since the first
    // one is the target of the second step.
    hint._chapter2Objects = {desk,
                             dav.GymWaypoints.front(),
                             Named(school, "Bag"),
                             Named(school, "Broom"),
                             Named(school, "BroomSpot"),
                             *school.dav.root};
  }
  if (school.arisu.root) {
    hint._chapter3Objects = {desk, Point(school, "Library Reading Spot", spots::kLibraryWaypoint),
                             Named(school, "Racks"), desk};
  }
}

void AddMessArrow(School& school) {
  auto& mess = school.player.root->Add<game::ArrowThrow>();
  mess._player = *school.player.root;
  mess._arrow = AddArrow(school, "Sea Arrow", kArrowAt, palette::kSea);
  mess._targetWater = Point(school, "Out To Sea", spots::kShore);
  // Of the wash stations only the first is used, however many there are.
  mess._targetWashHands = Point(school, "Taps", spots::kWashStations.front().position);
}

}  // namespace

void AddHints(School& school) {
  // The helpers dereference the player and the canvas unchecked, so without either one no hints
  // are added at all.
  if (!school.player.root || !school.canvas) return;
  AddHintLine(school);
  AddObjectiveArrow(school);
  AddMessArrow(school);
}

}  // namespace content
