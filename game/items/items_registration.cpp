/*
 * Connects the item, accessory, dress-room and chaos-cube code to the shared machinery by filling
 * a FeatureRegistry. Tables and rows are appended to lists that other features can also extend,
 * while the calls, popups and navigation slots are assigned one function each. Those functions
 * capture nothing: they receive the ProcessButton or GameManager at call time and reach the right
 * part through PartOf. Registration therefore needs no live screen or game, and other code can use
 * this feature through the registry without including its parts.
 */
#include "game/items/process_button_items_parts.h"
#include "game/items/items_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/net/user_data_sections.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/data/util_codec.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/items/game_manager_found_girl_list_part.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/net/header/header_case_rows.h"
#include "game/ui/show_reaction_steps.h"
#include "game/ui/process_button_core_part.h"

void RegisterItems(FeatureRegistry& registry) {
  // Its settings in the user data, kept as the server sends them.
  registry.userDataSections.push_back({26, "chaos cube discounts", &net::KeepText<&GameManagerStoreSettingsPart::admin_cubeDicount>});
  // The template argument picks the GameManagerStoreSettingsPart field that receives the section's
  // text, so each row must name its own field or two sections would overwrite each other.
  registry.userDataSections.push_back({36, "daily charge group", &net::KeepText<&GameManagerStoreSettingsPart::dailyCharge_new>});
  registry.userDataSections.push_back({39, "package store special package", &net::KeepText<&GameManagerStoreSettingsPart::admin_packageStoreSpecialPackage>});
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::ItemsRecordKinds());
  registry.confirmKinds.push_back(askcontent::ItemsConfirmKinds());
  // The span refers to a constant table that lives as long as the program, so the registry can
  // hold it without copying the rows.
  registry.waitKinds.push_back(waitkinds::ItemsWaitKinds());
  // Pairs the reaction's number with its step; ChaosMake wants an inventory index, which is why it
  // is wrapped in ShowItemResult rather than registered directly.
  registry.showReactions.push_back({static_cast<int32_t>(ProcessButtonCorePart::ReactionType::ChaosMake), &replies::ShowItemResult<&replies::ChaosMake>});
  using S = ProcessButtonCorePart::UI_STATE;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::relation, &Run<&ProcessButtonItemScreensPart::Build_relation>),
    Case(S::item, &Run<&ProcessButtonItemScreensPart::Build_item>),
    Case(S::item2, &Run<&ProcessButtonItemScreensPart::Build_item2>),
    Case(S::memorypieces, &Run<&ProcessButtonItemScreensPart::Build_memorypieces>),
    Case(S::illustration, &Run<&ProcessButtonItemScreensPart::Build_illustration>),
    Case(S::ChaosCube, &Run<&ProcessButtonChaosCubePart::Build_ChaosCube>),
    Case(S::Title, &Run<&ProcessButtonItemScreensPart::Build_Title>),
  });
  // Takes the controller as const, so this lookup can be used from code that only reads the
  // screens.
  registry.calls.FindChaosChaosCube = [](const ProcessButton& p, int32_t kind, int32_t link) {
    return PartOf<ProcessButtonChaosCubePart>(p).FindChaosChaosCube(kind, link);
  };
  // Stored now and run later, when a handler table is passed in. A new part with named handlers
  // needs its BindHandlers call added here, or its names never reach the table.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonItemScreensPart::BindHandlers(table);
    ProcessButtonAccessoryPart::BindHandlers(table);
    ProcessButtonInventoryPart::BindHandlers(table);
    ProcessButtonGoodsUsePart::BindHandlers(table);
    ProcessButtonItemGrowthPart::BindHandlers(table);
    ProcessButtonChaosCubePart::BindHandlers(table);
    ProcessButtonPrivateItemPart::BindHandlers(table);
    ProcessButtonDressRoomPart::BindHandlers(table);
  });
  // Forgets both halves of an upgrade choice together: the chosen material items and the item
  // being upgraded. Clearing only one would leave materials attached to no item, or the reverse.
  // Once reset, the updateupgradeitem record looks up index 0 instead of the old item.
  registry.popups.resetItemUpgrade = [](ProcessButton& p) {
    PartOf<ProcessButtonItemUpgradeChoicePart>(p).ItemUpgradeVictimList.clear();
    PartOf<ProcessButtonItemUpgradeBasePart>(p).itemupgradeOrgItemIndex = 0;
  };
  // Clears the same flag that the events links expose by reference, so both routes see one state.
  registry.navigation.stopItemDissolve = [](ProcessButton& p) { PartOf<ProcessButtonItemDissolvePart>(p).sendingItemDissolve = false; };
  registry.navigation.accessoryTween = [](ProcessButton& p) { PartOf<ProcessButtonInventoryLooksPart>(p).accessoryTween = true; };
  // Returns the field's address, not its value, so the caller can change the filter in place; the
  // pointer must not outlive the controller.
  registry.navigation.invenGirlFilterType = [](ProcessButton& p) { return &PartOf<ProcessButtonInventoryLooksPart>(p).invenGirlFilterType; };
  // The filter arrives as text and is stored as a number first, since the list refresh that
  // follows has to see the new filter.
  registry.navigation.updateInvenGirl = [](GameManager& game, const std::string& filterType) {
    codec::ParseInt32(filterType, PartOf<GameManagerGirlFilterPart>(game).filterType);
    PartOf<GameManagerFoundGirlListPart>(game).UpdateInvenGirl(0);
  };
  // Sets both filters back to 0 but redraws nothing; the caller has to refresh the inventory if it
  // is on screen.
  registry.navigation.resetItemFilters = [](ProcessButton& p) {
    PartOf<ProcessButtonItemFiltersPart>(p).invenItemFilterType = 0;
    PartOf<ProcessButtonItemFiltersPart>(p).invenMemoryFilterType = 0;
  };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerItemsHeaderPart, PT_registgirlslot),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, usegoods),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, getSelectSomeGirlBoxData),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, GetRateBoxList),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, itemDisassembleAll),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, EquipGirlPrivateItem),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, ItemTranscendence),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessoryEquip),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessoryEnchant),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessoryDecomposition),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessoryEvolution),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessoryElementEvolution),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessoryCompose),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessorySlotOpen),
    GC_TOTALPACKET_CASE(GameManagerItemsHeaderPart, AccessoryUnEquip),
  });
}
