// The canvas, and what is only looked at: groups, cards, pictures and texts.
#include "content/widgets/Widgets.h"

#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stack.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UiSounds.h"
#include "game/frame/DestoyAfterAnimation.h"

namespace content::ui {
namespace {

constexpr float kSoundVolume = 0.6f;
// The heading sits 22 units below the card's top and is 50 tall, so it ends at 72; a body that
// begins at 84 clears it by 12.
constexpr float kDialogPadding = 32;
constexpr float kDialogTitleHeight = 84;

// `at` is a fraction of the backdrop with y up, so the blossoms keep to the edges on a canvas of
// another shape, while `size` is in canvas units and does not stretch.
struct Blossom {
  Vec2 at;
  float size;
  float roll;
};
// Round the edges, clear of whatever the screen puts in the middle.
constexpr Blossom kBlossoms[] = {
    {{0.03f, 0.92f}, 190, 10}, {{0.14f, 0.97f}, 110, 40}, {{0.11f, 0.74f}, 64, 25},
    {{0.04f, 0.5f}, 44, 60},   {{0.07f, 0.14f}, 110, 5},  {{0.19f, 0.06f}, 64, 30},
    {{0.96f, 0.1f}, 190, 50},  {{0.85f, 0.04f}, 110, 15}, {{0.9f, 0.33f}, 64, 0},
    {{0.97f, 0.58f}, 44, 35},  {{0.92f, 0.88f}, 110, 20}, {{0.8f, 0.95f}, 44, 45}};

// Any sound other than a move or a step back falls through to the click, so a new UiSound clicks
// until it gets a case here.
Sfx EffectOf(UiSound sound) {
  if (sound == UiSound::kMove) return Sfx::kFocus;
  return sound == UiSound::kBack ? Sfx::kBack : Sfx::kClick;
}

Object& AddStack(Object& parent, const Place& place, Stack::Direction direction, float spacing, Vec2 align) {
  Object& group = AddGroup(parent, "Stack", place);
  auto& stack = group.Add<Stack>();
  stack.direction = direction;
  stack.spacing = spacing;
  stack.align = align;
  return group;
}

}  // namespace

// Any screen may call this: a scene that has a canvas gives back the first one's object, and the
// sound hook and the container are not set up again.
Object& AddCanvas(Scene& scene) {
  if (const auto& made = scene.AllOf(TypeOf<Canvas>()); !made.empty()) return made.front()->Owner();
  // UiSounds only says what kind of sound is due; this hook picks the effect and plays it. It
  // holds the engine by reference, so the engine must outlive the hook.
  scene.Use<UiSounds>().play = [&engine = scene.GetEngine()](UiSound sound) {
    engine.Use<Audio>().PlayOnce(Sound(EffectOf(sound)), kSoundVolume);
  };
  Object& canvas = scene.Create("Canvas");
  canvas.Add<Canvas>().focusColor = kFocus;
  // Callers rely on the container being child 0, so nothing may be added to the canvas before it.
  AddGroup(canvas, "Container");
  return canvas;
}

// The other builders here all come down to this one, which gives each object the Rect that
// SetOpacity requires.
Object& AddGroup(Object& parent, std::string name, const Place& place) {
  Object& group = parent.AddChild(std::move(name));
  group.Add<Rect>(place);
  return group;
}

Object& AddColumn(Object& parent, const Place& place, float spacing, Vec2 align) {
  return AddStack(parent, place, Stack::Direction::kDown, spacing, align);
}

Object& AddRow(Object& parent, const Place& place, float spacing, Vec2 align) {
  return AddStack(parent, place, Stack::Direction::kRight, spacing, align);
}

// A grid is a row stack with a column count. It hangs from the top, where a plain row defaults to
// the centre.
Object& AddGrid(Object& parent, const Place& place, int columns, float spacing) {
  Object& grid = AddRow(parent, place, spacing, anchor::kTop);
  grid.Require<Stack>().columns = columns;
  return grid;
}

Image& AddShape(Object& parent, const Place& place, const Shape& shape) {
  auto& image = AddGroup(parent, "Image", place).Add<Image>();
  image.shape = shape;
  return image;
}

Image& AddImage(Object& parent, Sprite sprite, const Place& place, Color tint) {
  Image& image = AddShape(parent, place, {});
  image.sprite = std::move(sprite);
  image.color = tint;
  return image;
}

// Blocking the pointer is what sets a panel apart from a shape. The name is set last, for AddShape
// calls every object "Image".
Object& AddPanel(Object& parent, std::string name, const Place& place, const Shape& shape) {
  Image& image = AddShape(parent, place, shape);
  image.blocksPointer = true;
  image.Owner().SetName(std::move(name));
  return image.Owner();
}

Object& AddScrim(Object& parent, std::string name) {
  Object& scrim = AddPanel(parent, std::move(name), Fill(-1), {.fill = Faded(kNight, 0.55f)});
  scrim.Add<Transition>();
  return scrim;
}

Object& AddBackdrop(Object& parent) {
  Object& backdrop = AddPanel(parent, "Backdrop", Fill(-1), {Rgb(0xBFE2FB), Rgb(0xFFD3E4)});
  for (const Blossom& blossom : kBlossoms) {
    // Both anchors are the same point, so the box keeps its size around it. On a backdrop of 1280
    // by 720 the first blossom centres on 38.4, 662.4 and its 190 units run from -56.6 to 133.4
    // across, partly off the left edge.
    const Place place{blossom.at, blossom.at, anchor::kCentre, Vec2{0}, Vec2{blossom.size}};
    AddImage(backdrop, Icon("blossom"), place, Faded(kWhite, 0.8f))
        .Owner()
        .SetLocalRotation(Euler(0, 0, blossom.roll));
  }
  return backdrop;
}

// The result holds plain references. A callback that may outlive the dialog should keep a Ref to
// the root, as the example in the header does.
Dialog AddDialog(Object& parent, Phrase title, Vec2 size) {
  // The key has to be read here, before `title` is moved into the heading.
  Object& root = AddScrim(parent, title.Key() + "Dialog");
  Object& card = AddPanel(root, "Card", Sized(size.x, size.y));
  Label& heading = AddLabel(card, std::move(title), At(anchor::kTop, {0, -22}, {size.x - 150, 50}), kHeading);
  AddImage(card, Icon("blossom"), At(anchor::kTopLeft, {-22, 22}, {76, 76}));
  AddImage(card, Icon("blossom"), At(anchor::kTopLeft, {46, 16}, {36, 36}));
  Object& body = AddColumn(card, Inset(kDialogPadding, kDialogTitleHeight, kDialogPadding, kMargin));
  return {root, card, body, heading};
}

Label& AddLabel(Object& parent, Phrase text, const Place& place, const TextStyle& style) {
  auto& label = AddGroup(parent, "Label", place).Add<Label>();
  label.SetText(std::move(text));
  label.style = style;
  return label;
}

Label& AddTitle(Object& parent, Phrase text, const Place& place) {
  return AddLabel(parent, std::move(text), place, kTitle);
}

DialogueBox AddDialogueBox(Object& parent) {
  constexpr Shape kBox{Faded(kCream, 0.95f), Faded(kBlush, 0.95f), 24, kPink, 3, 14};
  constexpr Shape kTab{kPink, kRose, kRound, kWhite, 3, 6};
  Object& root = AddShape(parent, At(anchor::kBottom, {0, kMargin}, {1040, 150}), kBox).Owner();
  root.SetName("DialogueBox");
  // The tab's top stands 26 units above the box and it is 46 tall, so 20 units of it overlap the
  // box. The line below starts 34 units down and so clears the tab by 14.
  Object& tab = AddShape(root, At(anchor::kTopLeft, {34, 26}, {230, 46}), kTab).Owner();
  AddImage(root, Icon("blossom"), At(anchor::kBottomRight, {16, -14}, {58, 58}));
  return {root, AddLabel(tab, "", Inset(14, 4, 14, 4), Tinted(kStrong, kWhite)),
          AddLabel(root, "", Inset(40, 34, 44, 14), Aligned(Resized(kBody, 27), anchor::kTopLeft))};
}

Object& AddBlackScreen(Object& parent, float fadeSeconds) {
  Object& screen = AddPanel(parent, "BlackScreen", Fill(-1), {.fill = kBlack});
  // Hidden before the Transition is added, so that its length is set by the time anyone shows the
  // screen.
  screen.SetActive(false);
  screen.Add<Transition>().inSeconds = fadeSeconds;
  return screen;
}

// A plain function, so that it fits the FloatSetter pointer of AnimationClip::Drive. The object
// needs a Rect.
void SetOpacity(Object& object, float opacity) { object.Require<Rect>().opacity = opacity; }

// A splash of black that plays its clearing on the real clock, as the loading screen before it did, and
// takes itself away when it is done.
Object& AddFadeFromBlack(Object& parent, float holdSeconds, float fadeSeconds) {
  // A shape and not a panel, so it does not block presses while the black clears.
  Object& screen = AddShape(parent, Fill(-1), {.fill = kBlack}).Owner();
  screen.SetName("FadeFromBlack");
  const float seconds = holdSeconds + fadeSeconds;
  AnimationClip clearing{"Clear", seconds};
  // With a hold of 1 and a fade of 0.6 the keys lie at 0, 1 and 1.6: opaque up to 1, then down to
  // 0 in a straight line.
  clearing.Drive("", SetOpacity, {{0, 1}, {holdSeconds, 1}, {seconds, 0}}, Ease::kLinear);
  auto& animator = screen.Add<Animator>(PlayOnShow(clearing.Share()));
  animator.realTime = true;
  auto& splash = screen.Add<game::DestoyAfterAnimation>();
  // Kept, to be shown again where a scene clears its screen more than once.
  splash.JustDisable = true;
  return screen;
}

}  // namespace content::ui
