/*
 * Sets out Rina's diary and gives the flowers' talk to the first classmate and to Sakura. The
 * diary's stand and book both go to one CanonEndings on the managers, and each of the two students
 * gets a SakuraCanonEnd with her lines in three languages, clips made from the English ones, the
 * shared voice source and a black screen. The students, their conversation text and the voice have
 * to be in the school beforehand, because they are read here once.
 */
#include "content/scenes/school/SakuraPath.h"

#include "content/Palette.h"
#include "content/campus/Spots.h"
#include "content/scenes/common/Volumes.h"
#include "content/sounds/Voices.h"
#include "content/widgets/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/chapters/CanonEndings.h"
#include "game/chapters/SakuraCanonEnd.h"
#include "game/students/TalkNpc.h"

namespace content {
namespace {

// Metres: from the aisle beside her desk, an arm's length reaches the book on its top.
constexpr Vec3 kReadingReach{1.2f, 2, 1.4f};
// Half of the height of 2, so the volume rises from the level of the stand itself; in depth it
// runs from -1.2 to 0.2.
constexpr Vec3 kReadingCentre{0, 1, -0.5f};
constexpr Vec3 kBookSize{0.24f, 0.035f, 0.17f};
// Degrees: left a little askew, as if put down in a hurry.
constexpr float kBookTurn = 14;

// Who speaks each line, for its voice: the first word of the English line, before the colon.
constexpr std::string_view kHer = "Roviz";

// The three lists of a talk keep the same turns in the same order, since clips are made from the
// English lines alone, one for each. Every English line needs its speaker, a colon and one space
// in front.
const game::LineList kToRina{
    "Roviz: Rina, these are for you. Well, for you to give.",
    "Rina: Tulips! Sakura's favourites... You read my diary, didn't you?",
    "Roviz: Only one page. The one that matters. Tell her today.",
    "Rina: Today? Then I'll leave her a note by the lockers. Wish me luck.",
};
const game::LineList kToRinaPtBr{
    "Roviz: Rina, estas são para você. Quer dizer, para você dar.",
    "Rina: Tulipas! As favoritas da Sakura... Você leu o meu diário, não leu?",
    "Roviz: Só uma página. A que importa. Conte para ela hoje.",
    "Rina: Hoje? Então vou deixar um bilhete nos armários. Me deseje sorte.",
};
const game::LineList kToRinaEs{
    "Roviz: Rina, estas son para ti. Bueno, para que tú las regales.",
    "Rina: ¡Tulipanes! Los favoritos de Sakura... Leíste mi diario, ¿verdad?",
    "Roviz: Solo una página. La que importa. Díselo hoy.",
    "Rina: ¿Hoy? Entonces le dejaré una nota en las taquillas. Deséame suerte.",
};
const game::LineList kToSakura{
    "Roviz: Sakura, these are from someone who would never dare give them.",
    "Sakura: From whom? Not Haruto. He never remembers anything.",
    "Roviz: From Rina. Her diary is full of you. Go and find her.",
    "Sakura: Rina? ...Then Haruto's train can leave without me.",
};
const game::LineList kToSakuraPtBr{
    "Roviz: Sakura, estas são de alguém que nunca teria coragem de entregar.",
    "Sakura: De quem? Do Haruto não. Ele nunca se lembra de nada.",
    "Roviz: Da Rina. O diário dela está cheio de você. Vá procurá-la.",
    "Sakura: A Rina? ...Então o trem do Haruto pode partir sem mim.",
};
const game::LineList kToSakuraEs{
    "Roviz: Sakura, son de alguien que nunca se atrevería a dártelas.",
    "Sakura: ¿De quién? De Haruto no. Él nunca se acuerda de nada.",
    "Roviz: De Rina. Su diario está lleno de ti. Ve a buscarla.",
    "Sakura: ¿Rina? ...Entonces el tren de Haruto puede irse sin mí.",
};

MeshPtr DiaryMesh() {
  return MeshBuilder::Lazy([](MeshBuilder& book) {
    // Raised by half its height, so that the pivot is on the underside and the book can be placed
    // straight onto a surface.
    book.Paint(palette::kPink).Box({0, kBookSize.y / 2, 0}, kBookSize);
    // The pages are 0.234 wide and moved 0.006 along x, so they end at 0.123, just past the
    // cover's 0.12, and show on that side; on the other they stop 0.009 inside it.
    book.Paint(palette::kCream).Box({0.006f, kBookSize.y / 2, 0}, kBookSize + Vec3{-0.006f, -0.01f, -0.012f});
    book.Paint(palette::kRose).Box({0, kBookSize.y + 0.002f, 0}, {0.04f, 0.004f, kBookSize.z * 0.6f});
    book.Paint(palette::kInk).Outline(0.003f);
  });
}

void AddDiary(School& school) {
  auto& canon = school.managers->Add<game::CanonEndings>();
  Object& desk = school.scene->Create("Diary", spots::kDiaryStand);
  AddTrigger(desk, kReadingReach, kReadingCentre);
  auto& read = AddInteract(desk, PromptText(desk.GetScene(), "Read the diary"));
  read.Bind(canon, &game::CanonEndings::ReadRinaDiary);
  // Starts off, as the book starts hidden, so there is nothing to read at first; canon is handed
  // both objects.
  read.SetEnabled(false);
  canon.RinaDesk = desk;

  Object& book = school.scene->Create("Rina's Diary", spots::kDiary);
  book.SetRotation(Euler(0, kBookTurn, 0));
  AddMesh(book, "Mesh", DiaryMesh());
  book.SetActive(false);
  canon.RinaDiaryObject = book;
}

std::vector<AudioClipPtr> Voices(const game::LineList& lines, std::string_view other) {
  std::vector<AudioClipPtr> clips;
  for (const std::string& line : lines) {
    // Whoever is not Roviz speaks with the voice of `other`, whatever name the line bears.
    const std::string_view speaker = line.starts_with(kHer) ? kHer : other;
    // Leaves the name unspoken: in "Roviz: Only one page." the colon is at 5, so the speech starts
    // at 7.
    clips.push_back(VoiceLine(TimbreOf(speaker), line.substr(line.find(':') + 2)));
  }
  return clips;
}

void GiveFlowersTalk(School& school, const Student& student, const game::LineList& en,
                     const game::LineList& ptBr, const game::LineList& es, bool isRina) {
  if (!student.root || !student.person) return;
  auto& talk = student.root->Add<game::SakuraCanonEnd>();
  talk.isRina = isRina;
  talk.Lines = en;
  talk.LinesPtBr = ptBr;
  talk.LinesEs = es;
  talk.VaVoices = Voices(en, student.person->name);
  talk.AudioSourceVoice = school.voice;
  // Borrows the text of her ordinary conversation, so that must be set by now; without a TalkNpc,
  // `_textTalk` keeps its default.
  if (const auto* conversation = student.root->Get<game::TalkNpc>()) talk._textTalk = conversation->_text;
  talk._blackScreen = ui::AddBlackScreen(*school.canvas);
}

}  // namespace

void AddSakuraPath(School& school) {
  // Checked before anything is added, as the diary needs the managers and the talks need the
  // canvas.
  if (!school.canvas || !school.managers) return;
  AddDiary(school);
  // Calling front() on an empty vector is undefined, so without classmates only Sakura gets the
  // talk.
  if (!school.classmates.empty()) {
    GiveFlowersTalk(school, school.classmates.front(), kToRina, kToRinaPtBr, kToRinaEs, true);
  }
  GiveFlowersTalk(school, school.sakura, kToSakura, kToSakuraPtBr, kToSakuraEs, false);
}

}  // namespace content
