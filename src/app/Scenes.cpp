#include "app/Scenes.h"

#include "content/scenes/KillerRush/KillerRush.h"
#include "content/scenes/city/City.h"
#include "content/scenes/endings/ArisuEnding.h"
#include "content/scenes/endings/DavEnding.h"
#include "content/scenes/endings/FinaleScene.h"
#include "content/scenes/endings/SakuraEndings.h"
#include "content/scenes/menus/Menus.h"
#include "content/scenes/police/PoliceScene.h"
#include "content/scenes/school/School.h"
#include "content/scenes/wardrobe/Wardrobe.h"
#include "engine/core/SceneLoader.h"

namespace app {

void RegisterScenes(engine::SceneLoader& loader) {
  // The way in, and the menus.
  loader.Register("StartScreen", content::BuildStartScreen);
  loader.Register("MainMenu", content::BuildMainMenu);
  loader.Register("LanguageScreen", content::BuildLanguageScreen);
  loader.Register("SupportScreen", content::BuildSupportScreen);
  loader.Register("LoadingScene", content::BuildLoadingScene);

  // Dressing up.
  loader.Register("ChooseSchoolwears", content::BuildChooseSchoolwears);
  loader.Register("CharacterCustom", content::BuildCharacterCustom);
  loader.Register("CREATE YOUR RIVAL", content::BuildCreateYourRival);

  // To school and home again.
  loader.Register("DEMO JAPAN", content::BuildCity);
  loader.Register("Apartment", content::BuildApartment);

  // The school.
  loader.Register("School", content::BuildSchool);

  // The endings.
  loader.Register("PoliceScene", content::BuildPoliceScene);
  loader.Register("SakuraEnding", content::BuildSakuraEnding);
  loader.Register("SakuraAlternativeEnding", content::BuildSakuraAlternativeEnding);
  loader.Register("DavEnding", content::BuildDavEnding);
  loader.Register("ArisuEnding", content::BuildArisuEnding);
  loader.Register("KillThemAllFinal", content::BuildFinaleScene);

  // The mini-game.
  loader.Register("KillerRush", content::BuildKillerRush);
}

}  // namespace app
