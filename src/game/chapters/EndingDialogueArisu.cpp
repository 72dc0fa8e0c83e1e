// Arisu's ending: Roviz asks Haruto out in words of the player's choosing, then finds that Arisu has
// survived.
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/locale/Localization.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/FaceShape.h"
#include "game/Typewriter.h"
#include "game/chapters/EndingDialogue.h"

namespace game {
namespace {

constexpr int kTalkEntries = 10;
constexpr int kRovizSoftensEntry = 5;
constexpr int kRovizSmilesEntry = 8;
constexpr float kEntryHoldSeconds = 3;
constexpr Vec3 kAftermathView{1.5f, 1, 0};
// Seconds of Roviz's walk up behind Arisu, seen through her own eyes until she is this many metres from her:
// nearer, the view would be in Arisu's braids, so the last steps and the knife are seen from the side.
constexpr float kWalkSeconds = 4;
constexpr float kSeenFromTheSideWithin = 1.1f;

// At these lines the player picks what Roviz says, and so what Haruto answers in the next.
bool IsReplyLine(int line) { return line == 6 || line == 9; }

// Hands a character over from her animator to one named clip.
void PlayNamedClip(Object& character, std::string_view clip) {
  // The animator goes off first, so that the two don't pose the same body. KillArisuScene hands
  // Roviz back in the reverse order.
  character.Require<Animator>().SetEnabled(false);
  auto& player = character.Require<ClipPlayer>();
  player.SetEnabled(true);
  player.Play(clip);
}

void ChangeFace(SkinnedMeshRenderer& face, FaceShape from, FaceShape to) {
  face.SetBlendShapeWeight(from, 0);
  face.SetBlendShapeWeight(to, 100);
}

}  // namespace

void EndingDialogue::ContinueArisu() {
  if (IsReplyLine(index)) {
    // No line is started here: the talk rests until a button calls PlayerChooseNextDialogue.
    ShowSelectDialogue();
  } else {
    StartLine();
  }
}

void EndingDialogue::ShowSelectDialogue() {
  ButtonsDialogSelect->SetActive(true);
  ShowStoryText(*leftButtonText, fmt::format("Reply{}Left", index));
  ShowStoryText(*rightButtonText, fmt::format("Reply{}Right", index));
}

void EndingDialogue::PlayerChooseNextDialogue(int choice) {
  const auto writeReply = [&](std::string_view locale, LineList& lines) {
    for (int line = index; line <= index + 1 && line < std::ssize(lines); ++line) {
      lines[line] = StoryText(locale, fmt::format("Line{}{}", line, choice == 0 ? "Left" : "Right"));
    }
  };
  if (IsReplyLine(index) && (choice == 0 || choice == 1)) {
    writeReply(language::kEnglish, Lines);
    writeReply(language::kPortuguese, LinesPortuguese);
    writeReply(language::kSpanish, LinesSpanish);
  }
  ButtonsDialogSelect->SetActive(false);
  StartLine();
}

Sequence EndingDialogue::ArisuNextScene() {
  SwapObjects({_textBox}, {blackScreenFadeOut});
  co_await Seconds{2};

  SwapObjects(disableObjectsForSceneTwo, enableObjectsForSceneTwo);
  SetAnimated(Cam, true);
  SetFlag(Cam, "PartTwo", true);
  blackScreen->SetActive(true);
  slowMusic = true;
  Roviz->Require<Animator>().SetController(alternatePlayerAnimator);
  // Serious and angry both go to 0, leaving only the cold glare, which is the face
  // TalkToArisuScene later starts from.
  RovizFaceRender->SetBlendShapeWeight(kSerious, 0);
  ChangeFace(*RovizFaceRender, kAngry, kColdGlare);
  SetFlag(Roviz, "CloseHand", true);
  co_await Seconds{2};

  _textBox->SetActive(true);
  Sequence thought = TypeEntry("ArisuEnding", "How is that idiot still alive");
  co_await thought;
  SetFlag(Cam, "PartThree", true);
  // The sequence ends with the choice on screen; KillArisu or TalkToArisu carries on from there.
  SwapObjects({_textBox}, {chooseArisuEnding});
}

void EndingDialogue::KillArisu() { StartSequence(KillArisuScene()); }

Sequence EndingDialogue::KillArisuScene() {
  SwapObjects({chooseArisuEnding, Cam}, {CamHead});
  isWalkToArisu = true;
  const auto fromTheSide = [this] {
    // Once the cut is made CamHead is inactive, so further calls do nothing. That lets the loop
    // call this in every frame within range.
    if (!CamPosKillArisu || !CamHead->IsActive()) return;
    // ArisuNextScene switched this animator on; it must be off before the camera is placed by
    // hand.
    SetAnimated(Cam, false);
    SwapObjects({CamHead}, {Cam});
    Cam->SetPosition(CamPosKillArisu->Position());
    Cam->SetRotation(CamPosKillArisu->Rotation());
  };
  // Update does the walking while isWalkToArisu is on; this loop only times it and watches the
  // distance. At 0.65 of the remaining way a second, 4 seconds cover about 93% of it.
  for (float walked = 0; walked < kWalkSeconds; walked += DeltaTime()) {
    if (Distance(Flat(Roviz->Position()), Flat(Arisu->Position())) < kSeenFromTheSideWithin) fromTheSide();
    co_await NextFrame{};
  }

  // Left on, the glide would go on pulling Roviz towards the mark while the paired clips play.
  isWalkToArisu = false;
  PlayNamedClip(*Roviz, "knifeStealthA");
  PlayNamedClip(*Arisu, "knifeStealthB");
  // Makes the cut if the walk never came within 1.1 metres.
  fromTheSide();
  co_await Seconds{3};

  Roviz->Require<ClipPlayer>().SetEnabled(false);
  SetAnimated(Roviz, true);
  SetFlag(Roviz, "CloseHand", true);
  // Needed again for the case without CamPosKillArisu, where the view is still CamHead and Cam's
  // animator is still on.
  SetAnimated(Cam, false);
  SwapObjects({CamHead}, {TrueEndingCanva, Cam});
  PlaceCamera(kAftermathView, 0, -90);
}

void EndingDialogue::TalkToArisu() { StartSequence(TalkToArisuScene()); }

Sequence EndingDialogue::TalkToArisuScene() {
  // Update now raises the pitch back to 1 during the talk.
  slowMusic = false;
  chooseArisuEnding->SetActive(false);
  SetAnimated(Cam, false);
  PlaceCamera(CamPosTalkArisu->Position(), 8, 0);
  arisuTurn = true;
  co_await Seconds{2};

  _textBox->SetActive(true);
  for (int entry = 1; entry <= kTalkEntries; ++entry) {
    // Each change clears the face set by the one before, so the two entries must stay in this
    // order.
    if (entry == kRovizSoftensEntry) ChangeFace(*RovizFaceRender, kColdGlare, kGentleSmile);
    if (entry == kRovizSmilesEntry) ChangeFace(*RovizFaceRender, kGentleSmile, kHappy);
    Sequence line = TypeEntry("ArisuAltEnding", std::to_string(entry));
    co_await line;
  }
  SwapObjects({_textBox}, {DavAlternativeEndingCanva});
}

// Unlike TypeText it leaves index alone and starts nothing afterwards; the caller awaits it and
// decides what follows. The entry is held by value across the waits, but table is only a view, so
// pass text that outlives the sequence, such as a literal.
Sequence EndingDialogue::TypeEntry(std::string_view table, std::string entry) {
  _text->SetText("");
  Sequence typing = game::Type(_text, Use<Localization>().Get(table, entry), kSecondsPerLetter);
  co_await typing;
  co_await Seconds{kEntryHoldSeconds};
}

}  // namespace game
