// The waiting popups of the items and accessories (upgrade, chaos cube, using goods,
// composing): what each shows and what happens when it is over, in kind order.
#include "game/items/items_kinds.h"

#include <string>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/util_codec.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_accessory_compose_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/wait_kind_rules.h"
#include "game/worldmap/process_button_total_packet_part.h"

namespace waitkinds {

namespace {

// 6: the upgrade text, or the evolve text for a level-5 item of grade 6.
std::string ItemUpgradeText(const std::string& uniqueIndex) {
  using Item = playerinfo::ST_Inventory_items;
  // Every early way out leads to the upgrade text: no player, an index that is not a number, or an
  // item that is not found.
  const playerinfo* game = Player();
  int32_t wanted = 0;
  if (game != nullptr && codec::ParseInt32(uniqueIndex, wanted)) {
    for (const auto& [key, item] : game->inventory_item) {
      // Items are matched by their UniqueIndex field, not by the map key.
      if (item[Item::UniqueIndex] != wanted) continue;
      // Both conditions are needed, and the grade is compared as text. A level 5 item with grade
      // "6" gives the evolve text; level 4 with grade "6", or level 5 with grade "5", gives the
      // upgrade text.
      if (item[Item::level] == 5 &&
          GameDataManager::itemTemplate(item[Item::id], GameDataManager::itemTemplate_::grade) == "6") {
        return loops::Text("PB_TEXT_DOINGITEMEVOLVE");
      }
      // The wanted item has been found and does not qualify, so looking further is pointless.
      break;
    }
  }
  return loops::Text("PB_TEXT_DOINGITEMUPGRADE");
}

// 20: the accessories found for the composition, joined by '#'.
void ComposeEnd(ProcessButton& ui, const std::string& /*param*/) {
  // Held by reference, so the list is read as it stands when the wait ends, not as it was when the
  // popup opened.
  const auto& compose = PartOf<ProcessButtonAccessoryComposePart>(ui);
  std::string chosen;
  // The separator goes in front of every entry but the first: 12 and 15 become "12#15", and an
  // empty list sends an empty string.
  for (const auto& [key, accessory] : compose.mapFindEvolution)
    chosen += (chosen.empty() ? "" : "#") + std::to_string(accessory);
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(Totalpacket_type::AccessoryCompose, chosen,
                                                        std::to_string(item_choices::g_iSelectGirlIndex(ui)), "", true);
}

// Rows without an end function only show their text for the given time. The upgrade row uses
// textOf because its text depends on the item.
constexpr WaitRule kKinds[] = {
    {.kind = Wait::itemupgrade, .textOf = ItemUpgradeText, .seconds = 0.5f, .tutorial = UI::none},
    {.kind = Wait::chaoscubemake,
     .text = "PB_TEXT_DOINGASSEMBLE",
     .seconds = 1,
     .end =
         [](ProcessButton& ui, const std::string& param) {
           // The popup's parameter packs three values, which are unpacked here in order as the
           // packet's arguments.
           PartOf<ProcessButtonTotalPacketPart>(ui).SendTotalPacketType(Totalpacket_type::chaoscubemake, Field(param, 0),
                                                                     Field(param, 1), Field(param, 2));
         }},
    {.kind = Wait::useGoodsAll, .text = "PB_TEXT_DOINGITEMALLUSE", .seconds = 1},
    {.kind = Wait::useGoodsCountAll, .text = "PB_TEXT_TITLE", .seconds = 2},
    {.kind = Wait::accessorycompose, .text = "PB_TEXT_ACCESSORY_COMPOSE_TITLE", .seconds = 2, .end = ComposeEnd},
};
// Checked at compile time, so a row added out of kind order stops the build.
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const WaitRule> ItemsWaitKinds() { return kKinds; }

}  // namespace waitkinds
