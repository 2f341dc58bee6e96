#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/color.h"
#include "game/ui/process_button_access.h"

namespace eng {
class Object;
}

// The goods cells ("itemslot_items_dailypackage") of the daily charge and diamond store
// lists. List entries are recycled across rows, so every drawing sets each part it may
// have changed for another row.
namespace shopcells {

// The state colours of a list entry's button: not yet charged, taken, ready.
inline constexpr eng::ui::Color kChargeColor{1.0f, 0.7215686f, 1.0f, 1.0f};
inline constexpr eng::ui::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr eng::ui::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// The ten cells of an entry's "Grid", named "itemslot_items_dailypackage_0" to "_9"; made
// anew when the grid does not hold exactly ten.
std::vector<eng::Object*> TenCells(ProcessButton& ui, eng::Object& grid);

// A day-tab package cell: hidden without goods; a special reward shows "SpecialBorder"
// instead of "Effect" and any other the reverse; ranking-event items show their event icon.
void DrawDailyPackageCell(ProcessButton& ui, eng::Object& cell, std::string_view type, std::string_view value,
                          bool special);

// A continuity-tab cell: the goods sprite, a girl, an item or the goods texture.
void DrawContinuityCell(ProcessButton& ui, eng::Object& cell, std::string_view type, std::string_view value);

// A diamond store cell: hidden without goods, else the goods sprite (or event icon) and the
// amount as a price, opening the goods detail.
void DrawStoreCell(ProcessButton& ui, eng::Object& cell, std::string_view type, std::string_view value);

}  // namespace shopcells
