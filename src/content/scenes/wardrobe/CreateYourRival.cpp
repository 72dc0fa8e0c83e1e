// The custom mode's editors: the rival and the senpai stand side by side on the roof while the player picks
// their hairs and faces, names them, writes what they say, sets the rival's mood and her morning route.
#include <string>
#include <vector>

#include "content/campus/Spots.h"
#include "content/characters/Character.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/MenuStage.h"
#include "content/scenes/wardrobe/Wardrobe.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/customisation/CustomMode.h"
#include "game/customisation/FacialExpressionCustomRival.h"
#include "game/customisation/SenpaiCustomMode.h"
#include "game/player/CanvasLookAt.h"

namespace content {
namespace {

using namespace ui;
using stage::kGathering;

constexpr float kFieldOfView = 30;
constexpr float kPanelWidth = 560;
// The pages fill the right of the screen between the tabs at the top and the buttons at the bottom.
constexpr float kTabsTop = 28;
// Distances in from the top and the bottom edge of the canvas; AddPage turns the two into a height
// and a centre.
constexpr float kPanelTop = kTabsTop + kControlHeight + 10;
constexpr float kPanelBottom = kMargin + kControlHeight + 12;
// The typed lines are a little lower than the other controls, so that a whole page fits at 720 high.
constexpr float kFieldHeight = 46;
// The expression sliders' range: blend-shape weights.
constexpr float kMostWeight = 100;
// The rival stands on the left of the screen, the senpai beside her; the camera looks from +z.
constexpr Vec3 kRivalSpot = kGathering + Vec3{1.3f, 0, 0};
// Both senpais are built on this one spot, so only one of them may be active at a time.
constexpr Vec3 kSenpaiSpot = kGathering + Vec3{0.45f, 0, 0};
// The camera and the point it looks at share their x, so the view runs straight along z and tips
// down slightly. The models stand 1.7 and 0.85 to one side of that line, which leaves the other
// side to the pages.
constexpr Vec3 kCameraSpot = kGathering + Vec3{-0.4f, 0.95f, 5.6f};
constexpr Vec3 kCameraLook = kGathering + Vec3{-0.4f, 0.75f, 0};

// Metres over the ground: just over the taller senpai's head, and below the title.
constexpr float kNameHeight = 1.72f;
constexpr Vec2 kNameTagSize{260, 44};

// Captions, tab names and route stops are looked up by key in the "Editor" table; typed text
// doesn't pass through here.
Phrase EditorText(std::string_view entry) { return Tr("Editor", entry); }

// The name over a model's head, as it stands typed so far.
class NameTag final : public Component {
 public:
  // The string is read afresh each frame, so nothing has to tell the tag that the name has
  // changed. The pointer must be set before the first Update, and its string must outlive the tag.
  void Update() override { Require<Label>().SetText(*name); }

  const std::string* name = nullptr;
};

// A tag that floats over the model standing at `spot`, and reads `name`.
void AddNameTag(Object& canvas, std::string tag, const Vec3& spot, const std::string& name) {
  // Without wrapping, a long name stays on one line; the dark outline keeps the white letters
  // readable against the scenery.
  TextStyle style = Tinted(Resized(kStrong, 24), kWhite);
  style.wrap = false;
  style.outline = kNight;
  style.outlineWidth = 3;
  Label& label = AddLabel(canvas, "", Sized(kNameTagSize.x, kNameTagSize.y), style);
  label.Owner().SetName(std::move(tag));
  label.Owner().Add<NameTag>().name = &name;
  // The tag follows an anchor of its own rather than a model, so it stays put when one senpai
  // gives way to the other. The anchor's name is built from the label's, because `tag` has already
  // been moved from.
  auto& pinned = label.Owner().Add<game::CanvasLookAt>();
  pinned.target = canvas.GetScene().Create(label.Owner().Name() + "Anchor", spot);
  pinned.offset = {0, kNameHeight, 0};
}

// Builds one person in the editable wardrobe and sets the menu controller's "Pose" integer. The
// Character it returns carries the hairs, face textures, face material and face renderer that the
// editors are wired to.
Character AddModel(Scene& scene, const Person& person, const Vec3& at, int pose) {
  Object& root = scene.Create(std::string{person.name}, at);
  const Character body = BuildCharacter(root, person.look, Wardrobe::kEditable);
  body.animator->SetController(MenuController());
  body.animator->SetInteger("Pose", pose);
  return body;
}

// The panel is anchored to the full height of the right edge, so its negative height is what is
// taken off the canvas, and the offset makes up for unequal margins. With 90 at the top and 110 at
// the bottom of a canvas 720 high, it is 520 high with its centre raised by 10, and so spans 110
// to 630. The column inside is returned for the controls; the panel itself is found again by its
// name.
Object& AddPage(Object& canvas, std::string name) {
  Object& page = AddPanel(canvas, std::move(name),
                          {.anchorMin = {1, 0},
                           .anchorMax = {1, 1},
                           .pivot = {1, 0.5f},
                           .offset = {-kMargin, (kPanelBottom - kPanelTop) / 2},
                           .size = {kPanelWidth, -(kPanelTop + kPanelBottom)}});
  return AddColumn(page, Inset(20, 16, 20, 16), 6, anchor::kTop);
}

// A typed name or line is kept as it was typed: it is only ever shown as text.
void AddLine(Object& page, std::string_view entry, std::function<void(const std::string&)> onChange) {
  AddTextField(page, EditorText(entry), std::move(onChange), Sized(0, kFieldHeight));
}

// The Ref passed in may be a temporary, so each callback captures a copy of it and never the
// parameter itself.
void AddRivalPage(Object& canvas, const Ref<game::CustomMode>& rival) {
  Object& page = AddPage(canvas, "RivalPage");
  AddStepper(page, EditorText("RivalHair"), [rival](bool next) { rival->HairVoid(next); });
  AddStepper(page, EditorText("RivalFace"), [rival](bool next) { rival->FaceVoid(next); });
  AddButton(
      page, EditorText("RivalRandom"), [rival] { rival->RandomButton(); }, kLine, Look::kPlain, Icon("star"));
  AddLine(page, "RivalName", [rival](const std::string& text) { rival->RivalName(text); });
  AddLine(page, "RivalHiRoviz", [rival](const std::string& text) { rival->RovizHiLineVoid(text); });
  AddLine(page, "RivalHiAnswer", [rival](const std::string& text) { rival->RivalHiLineVoid(text); });
  AddLine(page, "RivalComplimentRoviz",
          [rival](const std::string& text) { rival->RovizComplimentLineVoid(text); });
  AddLine(page, "RivalComplimentAnswer",
          [rival](const std::string& text) { rival->RivalComplimentLineVoid(text); });
}

// Each slider is tied to one setter through a member pointer and then stored in the matching field
// of the component. A new expression needs both, and the two must name the same expression.
void AddMoodPage(Object& canvas, game::FacialExpressionCustomRival& mood) {
  Object& page = AddPage(canvas, "MoodPage");
  const Ref<game::FacialExpressionCustomRival> face{mood};
  const auto slider = [&](std::string_view entry, void (game::FacialExpressionCustomRival::*set)(float)) {
    // The outer lambda may capture by reference because it is only called while the page is being
    // built. This inner one stays with the slider, so it copies the Ref and the member pointer.
    return Ref<Slider>(AddSlider(page, EditorText(entry), 0, kMostWeight, 0,
                                 [face, set](float weight) { ((*face).*set)(weight); }));
  };
  mood.HappyASlider = slider("HappyA", &game::FacialExpressionCustomRival::HappyAVoid);
  mood.HappyBSlider = slider("HappyB", &game::FacialExpressionCustomRival::HappyBVoid);
  mood.AngryASlider = slider("AngryA", &game::FacialExpressionCustomRival::AngryAVoid);
  mood.AngryBSlider = slider("AngryB", &game::FacialExpressionCustomRival::AngryBVoid);
  mood.SadSlider = slider("Sad", &game::FacialExpressionCustomRival::SadVoid);
  mood.SeriousSlider = slider("Serious", &game::FacialExpressionCustomRival::SeriousVoid);
}

void AddRoutePage(Object& canvas, game::CustomMode& rival) {
  Object& page = AddPage(canvas, "RoutePage");
  const Ref<game::CustomMode> editor{rival};
  // The toggle's value isn't passed on: CustomRoutine is called without it at each change. The
  // starting states therefore have to agree, with the toggle off and the dropdowns disabled.
  AddToggle(page, EditorText("OwnRoute"), false, [editor](bool) { editor->CustomRoutine(); });
  std::vector<Phrase> stops;
  // A dropdown reports its choice as a number and not as a name, so the order of kCustomStops
  // matters to whatever reads the route.
  for (const spots::NamedStop& stop : spots::kCustomStops) stops.push_back(EditorText(stop.name));
  const std::function<void(int)> choose[] = {[editor](int stop) { editor->FirstRoutine(stop); },
                                             [editor](int stop) { editor->SecondRoutine(stop); },
                                             [editor](int stop) { editor->ThirdRoutine(stop); }};
  const char* names[] = {"FirstStop", "SecondStop", "ThirdStop"};
  // The callbacks and the captions are matched by position, and the dropdowns reach the editor in
  // the same order: first, second, third.
  for (std::size_t number = 0; number < std::size(choose); ++number) {
    Dropdown& dropdown = AddDropdown(page, EditorText(names[number]), stops, choose[number]);
    // Off until she asks for a route of her own.
    dropdown.interactable = false;
    rival._routinesDropdown.push_back(dropdown);
  }
}

// One set of controls serves both senpais, since the editor behind it holds the hairs, faces and
// roots of the two models.
void AddSenpaiPage(Object& canvas, const Ref<game::SenpaiCustomMode>& senpai) {
  Object& page = AddPage(canvas, "SenpaiPage");
  AddButton(
      page, EditorText("SenpaiSwap"), [senpai] { senpai->SenpaiGenderSwap(); }, kLine, Look::kPlain,
      Icon("person"));
  AddStepper(page, EditorText("SenpaiHair"), [senpai](bool next) { senpai->HairVoid(next); });
  AddStepper(page, EditorText("SenpaiFace"), [senpai](bool next) { senpai->FaceVoid(next); });
  AddButton(
      page, EditorText("SenpaiRandom"), [senpai] { senpai->RandomButton(); }, kLine, Look::kPlain,
      Icon("star"));
  AddLine(page, "SenpaiName", [senpai](const std::string& text) { senpai->SenpaiName(text); });
  AddLine(page, "SenpaiHiRoviz", [senpai](const std::string& text) { senpai->RovizHiLineVoid(text); });
  AddLine(page, "SenpaiHiAnswer", [senpai](const std::string& text) { senpai->SenpaiHiLineVoid(text); });
  AddLine(page, "SenpaiComplimentRoviz",
          [senpai](const std::string& text) { senpai->RovizComplimentLineVoid(text); });
  AddLine(page, "SenpaiComplimentAnswer",
          [senpai](const std::string& text) { senpai->SenpaiComplimentLineVoid(text); });
}

}  // namespace

// The build is a coroutine that pauses at each co_yield, so the scene must outlive it. The order
// matters: the editors are wired to models that already stand, the pages to editors that exist,
// and the tabs look up finished pages by name.
SceneBuild BuildCreateYourRival(Scene& scene) {
  stage::AddScenery(scene);
  co_yield 0.4f;

  const Character rival = AddModel(scene, roster::CustomRival(), kRivalSpot, 1);
  const Character senpai = AddModel(scene, roster::Haruto(), kSenpaiSpot, 3);
  const Character girlSenpai = AddModel(scene, roster::FemaleSenpai(), kSenpaiSpot, 2);
  // She is built in full, so that her hairs and faces can be given to the editor, but starts
  // hidden because she shares her spot with the other senpai.
  girlSenpai.root->SetActive(false);
  co_yield 0.8f;

  Object& eye = scene.Create("Main Camera", kCameraSpot);
  eye.LookAt(kCameraLook);
  eye.Add<Camera>().fieldOfView = kFieldOfView;

  Object& editors = scene.Create("Editors");
  auto& rivalEditor = editors.Add<game::CustomMode>();
  // The lists and the material come from the very model on show, so the hairs and faces on offer
  // are those it was built with.
  rivalEditor._hairs = rival.hairs;
  rivalEditor._faceTextures = rival.faceTextures;
  rivalEditor._faceMat = rival.faceMaterial;
  auto& mood = editors.Add<game::FacialExpressionCustomRival>();
  mood.rivalRender = rival.face;
  auto& senpaiEditor = editors.Add<game::SenpaiCustomMode>();
  senpaiEditor._hairs = senpai.hairs;
  senpaiEditor._faceTextures = senpai.faceTextures;
  senpaiEditor._faceMat = senpai.faceMaterial;
  senpaiEditor._femaleHairs = girlSenpai.hairs;
  senpaiEditor._femaleFaceTextures = girlSenpai.faceTextures;
  senpaiEditor._femaleFaceMat = girlSenpai.faceMaterial;
  // The editor gets both roots, the active one and the hidden one, as the swap button needs to
  // reach either.
  senpaiEditor.defaultSenpai = *senpai.root;
  senpaiEditor.femaleSenpai = *girlSenpai.root;

  Object& canvas = AddMenuCanvas(scene);
  AddTitle(canvas, EditorText("Title"), At(anchor::kTopLeft, {kMargin, -16}, {620, 90}));
  AddRivalPage(canvas, rivalEditor);
  AddMoodPage(canvas, mood);
  AddRoutePage(canvas, rivalEditor);
  AddSenpaiPage(canvas, senpaiEditor);
  // These names belong to the classes and not to the editor components, so the addresses the tags
  // keep stay valid however long the tags live.
  AddNameTag(canvas, "RivalNameTag", kRivalSpot, game::CustomMode::CustomRivalName);
  AddNameTag(canvas, "SenpaiNameTag", kSenpaiSpot, game::SenpaiCustomMode::CustomSenpaiName);

  // One page at a time, chosen along the top of the panel.
  const char* pages[] = {"RivalPage", "MoodPage", "RoutePage", "SenpaiPage"};
  // Tab and page are paired by position. The page names must be spelled as they were given to
  // AddPage, for the result of each search is dereferenced without a test.
  const char* tabs[] = {"RivalTab", "MoodTab", "RouteTab", "SenpaiTab"};
  std::vector<Ref<Object>> shown;
  for (const char* page : pages) shown.push_back(*canvas.FindBelow(page));
  // The four tabs share the panel's width: three gaps of 8 take 24 of the 560, which leaves 134
  // for each. Another tab would change both the 24 and the 4.
  Object& tabRow =
      AddRow(canvas, At(anchor::kTopRight, {-kMargin, -kTabsTop}, {kPanelWidth, kControlHeight}), 8);
  for (std::size_t number = 0; number < std::size(tabs); ++number) {
    AddButton(
        tabRow, EditorText(tabs[number]),
        [shown, number] {
          // Each button holds its own copy of the list, because the local one goes when the build
          // ends. Pressing the second tab, number 1, turns page 1 on and pages 0, 2 and 3 off, so
          // it doesn't matter which was open before.
          for (std::size_t other = 0; other < shown.size(); ++other) shown[other]->SetActive(other == number);
        },
        Sized((kPanelWidth - 24) / 4, kControlHeight));
  }
  // Starts at 1 so that the rival's page is the one open at first.
  for (std::size_t number = 1; number < shown.size(); ++number) shown[number]->SetActive(false);

  AddBackButton(
      canvas, [&loader = scene.Use<SceneLoader>()] { loader.Load("MainMenu"); },
      At(anchor::kBottomLeft, {kMargin, kMargin}, {220, kControlHeight}));
  // Both of the next buttons call a method named ClassTime, but on different editors, so the two
  // Refs can't be exchanged.
  const Ref<game::CustomMode> toHome{rivalEditor};
  const Ref<game::SenpaiCustomMode> toUniforms{senpaiEditor};
  AddButton(
      canvas, EditorText("ToApartment"), [toHome] { toHome->ClassTime(); },
      At(anchor::kBottomRight, {-kMargin, kMargin}, {300, kControlHeight}), Look::kPrimary, Icon("home"));
  // Sits to the left of the previous button: 316 is that button's width of 300 and a gap of 16.
  AddButton(
      canvas, EditorText("ToUniforms"), [toUniforms] { toUniforms->ClassTime(); },
      At(anchor::kBottomRight, {-kMargin - 316, kMargin}, {300, kControlHeight}), Look::kPrimary,
      Icon("shirt"));
}

}  // namespace content
