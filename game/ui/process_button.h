#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/battle/boss/process_button_crack_lobby_part.h"
#include "game/battle/boss/process_button_one_punch_part.h"
#include "game/battle/dirtyfight/process_button_dirty_fight_part.h"
#include "game/battle/process_button_battle_part.h"
#include "game/battle/team/process_button_pvp_battle_part.h"
#include "game/data/combat/process_button_combat_part.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/girls/process_button_girl_date_part.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/girls/process_button_girl_myth_part.h"
#include "game/girls/process_button_girl_return_part.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/items/process_button_accessory_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/items/process_button_inventory_part.h"
#include "game/items/process_button_item_growth_part.h"
#include "game/items/process_button_items_part.h"
#include "game/items/process_button_private_item_part.h"
#include "game/lobby/process_button_achievement_part.h"
#include "game/lobby/process_button_album_part.h"
#include "game/lobby/process_button_background_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/lobby/process_button_daily_reward_part.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/lobby/process_button_supply_part.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/pvp/process_button_contest_part.h"
#include "game/pvp/process_button_dirty_fight_league_part.h"
#include "game/pvp/process_button_hall_of_fame_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_reward_reactions_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

// The one UI controller of the game stage, a behaviour on the stage's "ProcessButton"
// object. It is assembled from one part per feature (each in its feature's folder); a
// method is still `ProcessButton::Name` and handler tables bind `&ProcessButton::Name`.
// See game/ui/README.md for how a feature adds its part.
class ProcessButton : public eng::Behaviour,
                      public ProcessButtonCorePart,
                      public ProcessButtonScreensPart,
                      public ProcessButtonClickPart,
                      public ProcessButtonMessagePart,
                      public ProcessButtonPopupPart,
                      public ProcessButtonRedPointPart,
                      public ProcessButtonHelpersPart,
                      public ProcessButtonSwitchPart,
                      public ProcessButtonNavigationPart,
                      public ProcessButtonRequestPart,
                      public ProcessButtonContentPart,
                      public ProcessButtonFramePart,
                      public ProcessButtonWaitingPart,
                      public ProcessButtonConfirmPart,
                      public ProcessButtonDetailPart,
                      public ProcessButtonLobbyPart,
                      public ProcessButtonTalkBalloonPart,
                      public ProcessButtonMainGirlPart,
                      public ProcessButtonDailyMissionPart,
                      public ProcessButtonSupplyPart,
                      public ProcessButtonLobbyMenuPart,
                      public ProcessButtonMiniGamePart,
                      public ProcessButtonDailyRewardPart,
                      public ProcessButtonAchievementPart,
                      public ProcessButtonAlbumPart,
                      public ProcessButtonStudyRoomPart,
                      public ProcessButtonSetupPart,
                      public ProcessButtonBackgroundPart,
                      public ProcessButtonGirlsPart,
                      public ProcessButtonGirlStatePart,
                      public ProcessButtonGirlRoadPart,
                      public ProcessButtonGirlDatePart,
                      public ProcessButtonGirlDetailPart,
                      public ProcessButtonGirlEvolutionPart,
                      public ProcessButtonGirlReturnPart,
                      public ProcessButtonGirlMythPart,
                      public ProcessButtonItemsPart,
                      public ProcessButtonAccessoryPart,
                      public ProcessButtonInventoryPart,
                      public ProcessButtonGoodsUsePart,
                      public ProcessButtonItemGrowthPart,
                      public ProcessButtonChaosCubePart,
                      public ProcessButtonPrivateItemPart,
                      public ProcessButtonDressRoomPart,
                      public ProcessButtonShopPart,
                      public ProcessButtonPackageOffersPart,
                      public ProcessButtonPvpPart,
                      public ProcessButtonHallOfFamePart,
                      public ProcessButtonContestPart,
                      public ProcessButtonWorldmapPart,
                      public ProcessButtonMysteryDungeonPart,
                      public ProcessButtonEventsPart,
                      public ProcessButtonEventDataPart,
                      public ProcessButtonTutorialPart,
                      public ProcessButtonGuildPart,
                      public ProcessButtonBattlePart,
                      public ProcessButtonAdventurePart,
                      public ProcessButtonOnePunchPart,
                      public ProcessButtonCrackLobbyPart,
                      public ProcessButtonPvpBattlePart,
                      public ProcessButtonCombatPart,
                      public ProcessButtonRewardReactionsPart,
                      public ProcessButtonDirtyFightPart,
                      public ProcessButtonDirtyFightLeaguePart,
                      public ProcessButtonLobbyEventsPart {
 public:
  using UI_STATE = ProcessButtonCorePart::UI_STATE;

  // The live controller; reads as none while no game stage runs.
  static inline eng::Handle<ProcessButton> instance;

  // Every part's handlers, registered on first use of the controller's handler table.
  static void bind_handlers(eng::ui::Handlers<ProcessButton>& table);

 protected:
  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;
};

// Inline here for the sources that include the whole controller; the others use the
// instantiations in process_button.cpp.
template <ProcessButtonPart Part>
ProcessButton& ControllerOf(Part& part) {
  return static_cast<ProcessButton&>(part);
}
template <ProcessButtonPart Part>
const ProcessButton& ControllerOf(const Part& part) {
  return static_cast<const ProcessButton&>(part);
}
template <ProcessButtonPart Part>
Part& PartOf(ProcessButton& ui) {
  return ui;
}
template <ProcessButtonPart Part>
const Part& PartOf(const ProcessButton& ui) {
  return ui;
}
