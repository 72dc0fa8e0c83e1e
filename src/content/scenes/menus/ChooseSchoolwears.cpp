// The uniform screen: a girl and a boy of the school show off the uniform that everyone will wear.
#include "content/scenes/menus/MenuParts.h"
#include "content/scenes/menus/Menus.h"

namespace content {

SceneBuild BuildChooseSchoolwears(Scene& scene) {
  AddMenuCanvas(scene);
  co_return;
}

}  // namespace content
