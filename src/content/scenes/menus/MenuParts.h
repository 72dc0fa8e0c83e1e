// What the screens between launch and the school gate have in common.
#pragma once

#include <string_view>

#include "content/widgets/Widgets.h"

namespace game {
class LoadingScreen;
}

namespace content {

// The texts of the menus.
Phrase MenuText(std::string_view entry);

// The canvas of a screen with buttons: the cursor is freed, and the menu's tune plays.
Object& AddMenuCanvas(Scene& scene);

// A label that names the key on a keyboard and the button on a controller, whichever was used last.
Label& AddDeviceLabel(Object& parent, Phrase keyboard, Phrase controller, const Place& place,
                      const TextStyle& style = ui::kNote);

// The big lettering of the game's name, with a blossom on it.
Object& AddLogo(Object& parent, const Place& place, float letterSize = 104);

// Hidden until `loading` starts: a card with a bar that fills as the next scene is built.
Object& AddLoadingPanel(Object& canvas, game::LoadingScreen& loading);

// A button that opens the web page in the setting VANTREL_<setting>. With none set, it is hidden.
Button& AddLinkButton(Object& parent, std::string_view setting, Phrase text, Sprite icon,
                      const Place& place = ui::kLine);

}  // namespace content
