// The main menu: the girls wait on the school's roof while the town drifts past below.
#include "content/characters/Character.h"
#include "content/characters/PlayerLook.h"
#include "content/characters/Roster.h"
#include "content/clips/Controllers.h"
#include "content/effects/Effects.h"
#include "content/scenes/menus/MainMenuPages.h"
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/MenuStage.h"
#include "content/scenes/menus/Menus.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Application.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessVolume.h"
#include "game/ADS/BannerAds.h"
#include "game/ADS/QVAnnouncement.h"
#include "game/ADS/QVScript.h"
#include "game/ADS/SdkInitializer.h"
#include "game/customisation/PostProcessManager.h"
#include "game/customisation/RivalMenu.h"
#include "game/frame/LoadingScreen.h"
#include "game/frame/MainMenu.h"

namespace content {
namespace {

using stage::kGathering;

constexpr float kFieldOfView = 36;
// With the effects on, the girls are sharp and the town behind them soft, and the colours richer by this
// share (0 unchanged, 100 doubled), as in play.
constexpr float kFocusMetres = 6;
constexpr float kAperture = 1.4f;
constexpr float kRicherColours = 15;

// Where the camera stands for a rival's chapter: whole and right of the middle, clear of the card on the
// left, with Roviz either wholly in the picture or out of it.
struct ChapterView {
  // Degrees about her, from straight in front; metres from her feet, and the eye's height.
  float azimuth;
  float metres;
  float eyeHeight;
  // Metres to the camera's left of her that the camera looks at, which moves her to the right.
  float aside;
};

struct Posed {
  const Person* person;
  Vec3 offset;
  float yaw;
  int pose;
  ChapterView view;
};

// Roviz in front; the three rivals of the story, in the order of their chapters, from left to right.
Posed RovizPose() { return {&roster::Roviz(), {0, 0, 0.7f}, 6, 5, {}}; }
std::array<Posed, 3> Rivals() {
  return {{{&roster::Sakura(), {1.1f, 0, 0}, -12, 1, {0, 3.2f, 1, 1.3f}},
           {&roster::Dav(), {-1.05f, 0, -0.05f}, 10, 2, {-20, 3.2f, 0.8f, 1.4f}},
           {&roster::Arisu(), {-2.15f, 0, 0.25f}, 16, 0, {-35, 3.2f, 0.8f, 1.2f}}}};
}

// Her head and her feet stay in the picture with room to spare.
constexpr float kChapterLookHeight = 0.9f;

Object& AddFigure(Scene& scene, const Posed& figure, bool isPlayer) {
  Object& root = scene.Create(std::string{figure.person->name}, kGathering + figure.offset);
  root.SetRotation(Euler(0, figure.yaw, 0));
  const Character body = isPlayer ? BuildRoviz(root) : BuildCharacter(root, figure.person->look);
  if (!isPlayer) WearSchoolUniform(body, figure.person->look);
  body.animator->SetController(MenuController());
  root.Add<game::RivalMenu>()._idleAnimation = figure.pose;
  return root;
}

// A place for the camera, looking at a point.
Object& AddStation(Scene& scene, std::string name, const Vec3& eye, const Vec3& target) {
  Object& station = scene.Create(std::move(name), eye);
  station.LookAt(target);
  return station;
}

void AddCameras(Scene& scene, game::MainMenu& menu) {
  // The girls stand right of the middle, clear of the buttons.
  const Vec3 front = kGathering + Vec3{0.6f, 1.9f, 5.8f};
  const Vec3 subject = kGathering + Vec3{0.6f, 0.95f, 0};
  Object& eye = scene.Create("Main Camera", front);
  eye.LookAt(subject);
  eye.Add<Camera>().fieldOfView = kFieldOfView;
  menu._camera = eye;
  menu._cameraRefOne = AddStation(scene, "FrontStation", front, subject);
  menu._cameraRefTwo = scene.Create("ModeStation", {8, 34, -3.5f});
  for (const Posed& rival : Rivals()) {
    const Vec3 at = kGathering + rival.offset;
    const ChapterView& view = rival.view;
    const float turn = glm::radians(view.azimuth);
    const Vec3 toEye{std::sin(turn), 0, std::cos(turn)};
    // Facing her from toEye, the camera's left is world +x turned by the same angle.
    const Vec3 cameraLeft{std::cos(turn), 0, -std::sin(turn)};
    Object& station = AddStation(scene, "Station" + std::string{rival.person->name},
                                 at + toEye * view.metres + Vec3{0, view.eyeHeight, 0},
                                 at + cameraLeft * view.aside + Vec3{0, kChapterLookHeight, 0});
    menu._chaptersCamPosRef.emplace_back(station);
    menu._chaptersCamLookAtRef.emplace_back(station);
    menu._rivalsNames.emplace_back(rival.person->name);
  }
}

}  // namespace

namespace {

// The game starts with the effects off, and they start off again each time she comes back to the menu;
// what she chooses here or in play holds until then.
game::PostProcessManager& AddFinishSwitch(Object& managers, Object& eye) {
  auto& volume = eye.Add<PostProcessVolume>();
  volume.depthOfField.focusDistance = kFocusMetres;
  volume.depthOfField.aperture = kAperture;
  volume.colorGrading.saturation = kRicherColours;
  auto& finish = managers.Add<game::PostProcessManager>();
  finish._postProcessLayer = eye.Add<PostProcessLayer>();
  finish._postProcessVolume = volume;
  return finish;
}

// The web page of our other game, from the environment.
constexpr std::string_view kAnnouncedAppSetting = "ANNOUNCED_APP_LINK";
constexpr Vec2 kAnnouncementSize{620, 380};

// Our other game, once after installing; with no link to its page there is nothing to announce.
void AddAnnouncement(Scene& scene, Object& canvas) {
  const std::string link = Application::Setting(kAnnouncedAppSetting);
  if (link.empty()) return;
  const ui::Dialog dialog = ui::AddDialog(canvas, Tr("Interface", "NewApp"), kAnnouncementSize);
  ui::AddLabel(dialog.body, Tr("Interface", "NewAppText"), Sized(0, 110));
  auto& store = dialog.root.Add<game::QVScript>();
  store.androidLink = link;
  ui::AddButton(
      dialog.body, Tr("Interface", "HaveALook"),
      [store = Ref<game::QVScript>(store)] { store->OpenAppStore(); }, ui::kLine, ui::Look::kPrimary,
      ui::Icon("play"));
  ui::AddBackButton(dialog.body, [root = Ref<Object>(dialog.root)] { root->SetActive(false); });
  dialog.root.SetActive(false);
  scene.Create("Announcement").Add<game::QVAnnouncement>().announcement = dialog.root;
}

}  // namespace

SceneBuild BuildMainMenu(Scene& scene) {
  stage::AddScenery(scene);
  co_yield 0.4f;
  AddFigure(scene, RovizPose(), true);
  for (const Posed& rival : Rivals()) AddFigure(scene, rival, false);
  AddCherryPetals(scene.Create("Petals"), kGathering + Vec3{0, 3.5f, 1.5f}, {9, 1, 5});
  co_yield 0.8f;

  Object& managers = scene.Create("MenuManager");
  auto& menu = managers.Add<game::MainMenu>();
  auto& loading = managers.Add<game::LoadingScreen>();
  menu._loadingScreen = loading;
  // The ads start here, and this object carries the banner alone.
  Object& ads = scene.Create("Ads");
  ads.Add<game::SdkInitializer>();
  menu.bannerAds = ads.Add<game::BannerAds>();
  // The bottom of the front page is full of buttons; the sky above the friends is not.
  menu.bannerAds->_bannerPosition = BannerPosition::kTopCenter;
  loading.bannerAds = menu.bannerAds;
  menu._audioSource = managers.Add<AudioSource>();
  AddCameras(scene, menu);

  Object& canvas = AddMenuCanvas(scene);
  AddMainMenuPages(canvas, menu, AddFinishSwitch(managers, *menu._camera));
  loading._disableObjects = {menu._mainButtons, menu._selectChapter};
  AddLoadingPanel(canvas, loading);
  menu.bannerAds->ButtonsMenu = menu._mainButtons;
  AddAnnouncement(scene, canvas);
}

}  // namespace content
