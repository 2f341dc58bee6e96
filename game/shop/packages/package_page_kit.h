#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/ui_state.h"

namespace eng {
class Object;
}

// What the package pages (premium store, panti popups, rotation, power month, package
// board, growth power, zero packages) share: texts, count-down texts, textures from table
// names, list emptying and the close button of a page opened with an action value.
namespace packages {

// The text of `key` formatted with `args` ("{0}", "{1}", ...).
std::string Format(std::string_view key, std::vector<std::string> args);

// A remaining span as its whole hours, then two-digit minutes and seconds: "26:05:09";
// a span at or below zero reads "0:00:00". `seconds` false leaves the seconds out.
std::string HoursMinutesSeconds(int64_t span, bool seconds = true);
// The same span's three parts as texts: whole hours, "mm", "ss" (each 0 at or below zero).
struct SpanParts {
  std::string hours, minutes, seconds;
};
SpanParts SplitSpan(int64_t span);

// The VIP bonus count-down's two texts for the time left: below a day the lobby and popup
// keys with "H:MM:SS", from a day on the day count and "PB_TEXT_DAY"; at or past the end the
// ended text in both places.
struct LobbyAndPopup {
  std::string lobby, popup;
};
LobbyAndPopup VipBonusTexts(int64_t left);
// The lobby special-price icon's text: "H:MM" of the time left, the ended text at the end.
std::string SpecialPriceLobbyText(int64_t left);

// The goods label of package lists: kinds 1 and 2 the amount alone; 3, 12 and 397 the
// amount and "GM_VAL"; any other kind `name`, a line break, the amount and "GM_VAL".
std::string GoodsAmountLabel(std::string_view type, std::string_view amount, std::string_view name);
// The same with the kind's goods name.
std::string GoodsAmountLabel(std::string_view type, std::string_view value);

// "yyyy-MM-dd HH:mm:ss" of a moment.
std::string DateTimeText(int64_t moment);

// The server's clock: the device clock minus the controller's gap, in seconds.
int64_t ServerNow(const ProcessButton& ui);

// A texture from the content on the widget at `path` (silent when the template lacks it).
// A name that could leave its folder ('/', "..", a backslash or ':' inside the part that
// came from a table or the server) is refused with a warning and leaves no texture.
void SetTextureAt(eng::Object* root, std::string_view path, std::string_view folder, std::string_view name);

// Destroys and detaches every child of the list at `path` (a missing list is skipped).
void EmptyList(eng::Object* root, std::string_view path);
// Lets the grid at `path` (or the object itself for an empty path) arrange its children.
void Relayout(eng::Object* root, std::string_view path = {});

// A page's close: with an empty action value the lobby (`ChangeUI` with 10), else
// `delayChangeUI` to the state the value numbers (a value that numbers no state closes to
// the lobby, with a warning); registered for the back key.
void BindPageClose(ProcessButton& ui, eng::Object* close, const std::string& actionValue);

// Binds `button` to the screen switch's lobby (`ChangeUI` with 10 and an empty value).
void BindLobby(ProcessButton& ui, eng::Object* button);

}  // namespace packages
