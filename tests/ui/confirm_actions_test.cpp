/*
 * Checks what the answers to the game's yes/no questions do. A test passes a question kind, its
 * parameter text and a yes or no to searchaskYesNo, then compares the recorded effects as lines of
 * text, such as "send ...", "packet ...", "dialog ..." or "screen ...". One long table covers the
 * plain yes answers, one loop covers no, and the remaining tests take the kinds whose effect
 * depends on goods, tickets, items or a flag. Cases inside a test share one player and one UI, so
 * what one case changes is still there for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/record_layouts.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/girls_state.h"
#include "game/guild/guild_social_states.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/items/process_button_goods_choice_part.h"
#include "game/items/process_button_items_part.h"
#include "game/items/process_button_inventory_looks_part.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/items/process_button_item_upgrade_choice_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/picnic/process_button_picnic_attack_part.h"
#include "ui/confirm_fixture.h"

namespace confirm_test {
namespace {

using V = std::vector<std::string>;

// Most tests here skip the dialog and hand the answer straight to the code behind it. Only the
// test for leaving the guild also opens real questions, with Ask and Click.
class ConfirmActions : public ConfirmRoad {
 protected:
  void SetUp() override {
    ConfirmRoad::SetUp();
    // The hook takes the place of the question's own content rule. A test that wants the real
    // content built has to set it back to null first.
    PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = &AskedRule::Of;
  }
  // Answers a question of the kind (as its dialog would) and lets the pause and any
  // chained question pass.
  V Answer(Kind kind, bool yes, const std::string& param) {
    // Recording starts right before the answer, so traffic from SetUp or from a case's own
    // preparation is not counted. An effect that takes longer than the half second below is not
    // seen here; the expulsion test therefore makes the call itself and keeps its own time.
    Mark();
    PartOf<ProcessButtonConfirmPart>(ui()).searchaskYesNo({}, yes, kind, param, false);
    advance(0.5f);
    return TakeOutcome();
  }
  // A bare object is enough where the answer only depends on whether a popup is open. With "Floor"
  // open, the stage request ends in an empty field; without it, the same request ends in
  // "MysteryDungeonMain".
  eng::Handle<eng::Object> Popup(const char* name) { return &world().create(name); }
};

// The rows run from top to bottom on one fixture, and several lean on earlier ones, so they can't
// be reordered freely. The first gachaitem row fills the item slots exactly and the next adds one,
// which turns the refusal into a wait. The "Floor" popup stays open until the row for
// mysteryDungeonMoveStage destroys it. The girl index 7 set for the accessory disassembly comes
// back as the last field of "send 286,1,2,7".
TEST_F(ConfirmActions, EveryKindsYes) {
  const std::string guild = std::to_string(Data(Slot::guildindex));
  struct Case {
    Kind kind;
    const char* param;
    V expected;
    std::function<void()> fixture = nullptr;
  } cases[] = {
      {Kind::none, "", {}},
      {Kind::search_girl_retry, "", {"packet 15 2", "seam waitingpopup(1, \"\")"}, [&] { GirlsStateOf(ui()).searchgirlAreaIndex = 2; }},
      {Kind::search_buycount, "", {"packet 5 4,0"}},
      {Kind::buyitem_normalstore, "7", {"packet 5 5,7"}},
      {Kind::buyitem_vipstore, "1,2,3,4,5", {"packet 5 3,1,5"}},
      {Kind::search_getgirl, "1,1,4", {"packet 16 1,1,4"}},
      {Kind::firegirl, "9", {"packet 18 9"}},
      {Kind::tomemory, "1", {"send 31,0,0,"}},
      {Kind::tomemory, "1", {"send 259,0,0,"}, [&] { PartOf<ProcessButtonInventoryLooksPart>(ui()).invenGirlFilterType = "7"; }},
      {Kind::evolutionitem, "9", {"packet 27 1,9"}},
      {Kind::evolutiongirl, "9", {"packet 27 2,9"}},
      {Kind::evolutiongirl7, "9", {}},
      {Kind::sellitem, "9,2", {"packet 6 9,2"}},
      {Kind::dategogo, "3,2", {"packet 10 3,2,False"}, [&] { GirlsStateOf(ui()).autodate = false; }},
      {Kind::registitem, "2,9", {"packet 25 2,9"}},
      {Kind::unregistitem, "3,1", {"packet 25 3,1"}},
      {Kind::upgradeitem, "", {}},
      {Kind::ToLobbyGirl, "5,6", {"packet 19 5,6", "call ProcessTutorial(4, false)"},
       [&] { TutorialStateOf(ui()).tutorialsubindex = 4; }},
      {Kind::gogohunting, "", {}},
      {Kind::giveuphunting, "", {}},
      {Kind::rewrdsearchcount, "", {}},
      {Kind::openslotindex, "", {"packet 32 "}},
      // The screens' own builds log what they still leave to later work after "screen N".
      {Kind::torelation, "", {"screen 1", "call ProcessTutorial(0, false)", "call delayUpdateTutorialEffect(1, 0)"}},
      {Kind::buyitem_searchmileage, "", {"packet 31 "}},
      // The local server takes the name: the lobby follows.
      {Kind::nickname, "Rin", {"packet 3 Rin", "screen 10"}},
      {Kind::gachaitem, "", {"box PB_TEXT_FAILED / PB_TEXT_NOTENOUGHSLOT"},
       [&] { Data(Slot::invenitemslot) = static_cast<int64_t>(Player().inventory_item.size()); }},
      {Kind::gachaitem, "", {"seam waitingpopup(7, \"\")"}, [&] { ++Data(Slot::invenitemslot); }},
      {Kind::gachaitem10, "1", {"packet 5 11,", "seam waitingpopup(8, \"1\")"}},  // a wait of 0 s
      // The store's own drawing is tested with the store (tests/shop).
      {Kind::gocharge, "1", {"screen 6"}},
      {Kind::gocharge, "3", {"screen 6"}},
      {Kind::registgirlslot, "2,9", {"packet 33 2,9"}},
      {Kind::unregistgirlslot, "2,9", {"packet 33 2,9"}},
      {Kind::buyitem_darkstorn1, "5", {"packet 5 9,5"}},
      {Kind::buyitem_darkstorn2, "5", {"packet 5 10,5"}},
      // Row 7 sells nothing in the fixtures: the server refuses the start and the road ends there.
      {Kind::buybilling, "7", {"packet 35 購入段階:[1] ストア:GooglePlay ID:user-1 商品:7", "packet 41 7"}},
      {Kind::buybilling, "9", {}},
      {Kind::gogopvp, "", {"seam waitingpopup(23, \"\")"}},
      {Kind::enterguilddungeon, "3", {"packet 43 3"}},
      {Kind::enteradventure, "", {}},
      {Kind::guilddungeonopen, "2", {"send 18,2,,"}},
      {Kind::upgradegirl, "", {"send 29,0,0,"}},
      {Kind::dailystore, "3,1", {"send 37,3,1,1,,"}},
      {Kind::dailystore, "3,2,5", {"send 326,3,2,5,,"}},
      {Kind::SpecialGirl, "1,2", {"send 40,1,2,"}, [&] { Data(Slot::guidemission_curid) = 5; }},
      {Kind::changenickname, "Rin", {"send 51,Rin,,"}},
      {Kind::GuildMasterCommission, "1,2,3", {"send 15,1,2,3"}},
      {Kind::GuildSubMasterAppoint, "1,2,3", {"send 15,1,2,3"}},
      {Kind::GuildMemberBan, "u9", {"send 27,u9,,"}},
      {Kind::GuildMasterChange, "", {"send 55," + guild + ",,"}},
      {Kind::TentOpenItem, "1,2", {"send 70,1,2,"}},
      {Kind::TentSeatFight, "1,2,a,b", {"send 90,1,2"}},
      {Kind::guilddungeonopenDia, "2", {"send 76,2,,"}},
      {Kind::TentUserGuardItem, "1,2", {"send 78,1,2,"}},
      {Kind::girlReturnToStone, "", {}},
      {Kind::memoryGirlSlotAdd, "100", {"send 77,100,,"}},
      {Kind::picnicSkillUp, "4", {"send 81,4,,"}},
      {Kind::invenItemSlotAdd, "120", {"send 80,120,,"}},
      {Kind::girlStateLevelUp, "1,2,3", {"send 22,1,2,3"}},
      {Kind::LegendDungeonJoin, "3", {"dialog 152 57&3"}},
      {Kind::chargeStudySeat, "", {"send 87,,,"}},
      {Kind::item7Upgrade, "80", {"packet 28 901,1,902"},
       [&] {
         // Two copies of item 80 at level 1, known by their unique numbers. The expected packet,
         // "28 901,1,902", names these numbers and not the item id in the parameter, so both have
         // to be in the inventory under these keys.
         for (const int32_t unique : {901, 902}) {
           playerinfo::ItemRecord record{};
           record[playerinfo::ST_Inventory_items::id] = 80;
           record[playerinfo::ST_Inventory_items::level] = 1;
           Player().inventory_item[unique] = record;
         }
         // 901 is the item to upgrade and 902 the one given up for it. The answer takes them from
         // these two fields, which the upgrade screen would otherwise have filled.
         PartOf<ProcessButtonItemUpgradeBasePart>(ui()).itemupgradeOrgItemIndex = 901;
         PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList = {902};
       }},
      {Kind::GarosugilRoadHunting, "10", {"packet 15 10", "seam waitingpopup(1, \"\")"}},
      {Kind::returnGirlSkillMaterial, "3,1,2#2", {"send 100,3,1,2#2,,"}},
      {Kind::dirtyFightChallenge, "x#1", {"send 114,x#1,,"}},
      {Kind::dirtyFightStabbing, "", {}},
      {Kind::useRecoveryTicket, "", {}},
      {Kind::useInfiniteTicket, "", {}},
      {Kind::guilddungeonopenFree, "2", {}},
      {Kind::mileageBoxUpgradeCrystal, "0,5", {"send 52,0,5,"}},
      {Kind::ItemDissolveOnemore, "700", {"send 58,700,,"},
       [&] { PartOf<ProcessButtonItemDissolvePart>(ui()).sendingItemDissolve = false; }},
      {Kind::selectStudyGirl, "1,2", {"send 86,1,2,"}},
      {Kind::chaosSeal, "", {}},
      {Kind::chaosCheck, "1,x,x,3,2", {"seam waitingpopup(9, \"1,x,x,3,2\")"}},
      {Kind::chaosCheck, "2,x,x,3,2", {"dialog 130 2,x,x,3,2"},
       [&] { FillRows(GDM::ChaosGroupTemplate, {{1, "1,1"}, {2, "2,2"}}); }},
      {Kind::dirtyFightReselect, "4", {"send 131,4,,"}},
      {Kind::getamericanoPackageSReward, "0", {"send 132,0,,"}},
      {Kind::getamericanoPackageSReward, "7", {"packet 35 購入段階:[1] ストア:GooglePlay ID:user-1 商品:7", "packet 41 7"}},
      {Kind::girlStateLevelUpAll, "1,2,3", {"send 133,1,2,3"}},
      {Kind::ItemEvolutionAll, "", {"box  / "}},  // nothing to evolve: the message box
      {Kind::ItemUpgradeAll, "", {"send 237,,,"}},
      {Kind::guildemblem, "4", {"send 153,4,,"}},
      {Kind::LegendDungeonEnterLater, "3", {"dialog 152 79&3"}},
      {Kind::gogopvpTotal, "", {"seam waitingpopup(14, \"\")"}},
      {Kind::goTodirtyFightTotalTicketStore, "", {"send 201,,,", "screen 93"}},
      {Kind::goToLegendDungeonTicketStore, "",
       {"screen 35"}},
      // No friendship item is chosen: the enchant-many button refuses.
      {Kind::girlStateItemFriendshipAll, "31", {"box PB_TEXT_FAILED / "}},
      {Kind::changeguildname, "Club", {"send 168,Club,,"}},
      {Kind::recovery_GuildDungeon_Girl, "7", {"send 170,7,,"}},
      {Kind::recovery_DimentionCrack_Girl, "1,2", {"send 171,1,2,"}},
      {Kind::recovery_LegendDungeon_Girl, "1,2", {"send 172,1,2,"}},
      {Kind::guildemblemBuy, "5", {"send 169,5,,"}},
      {Kind::LegendDungeonBuyItem, "1,2,3", {"send 64,1,2,3"}},
      {Kind::LegendDungeonBuyItemExternalShop, "1,2,3", {"send 95,1,2,3"}},
      {Kind::MysteryDungeonOpenTreasure, "1,2", {"send 147,1,2,"}},
      {Kind::ContinueMarketPlayTicket, "", {"send 184,,,"}},
      {Kind::BtnDisassembleAll, "0", {"send 187,12#15#,1,"},
       [&] {
         // The parameter picks the list: "0" takes this one and sends "12#15#", "1" takes the
         // choice list of the next row and sends "4#", and "5" takes neither and sends an empty
         // field.
         PartOf<ProcessButtonItemDisassemblyPart>(ui()).ItemDissassembleList = {12, 15};
         // This type stays set for the two rows that follow, which expect the same 1 behind their
         // lists.
         PartOf<ProcessButtonItemDisassemblyPart>(ui()).iDissassembleType = 1;
       }},
      {Kind::BtnDisassembleAll, "1", {"send 187,4#,1,"}, [&] { PartOf<ProcessButtonItemDisassemblyPart>(ui()).ItemDissassembleChoiceList = {4}; }},
      {Kind::BtnDisassembleAll, "5", {"send 187,,1,"}},
      {Kind::PointStoreBuy, "1,x,0,9", {"send 203,1,9,"}},
      {Kind::PointStoreBuy, "1,x,1,9", {"send 203,1,,"}},
      {Kind::PointStoreBuy, "1,x,0", {"send 203,1,,"}},
      {Kind::dirtyFightTotalChallenge, "x#2", {"send 222,x#2,,"}},
      {Kind::dirtyFightTotalReselect, "4", {"send 226,4,,"}},
      {Kind::evolutionGirlAll, "", {"send 227,1#2#,,"}, [&] { GirlsStateOf(ui()).evolutionAllGirlList = "1#2#"; }},
      {Kind::buyGirlPrivateItem, "9999,1,x,3,4,5", {"box GM_FAIL / SVR_TEXT_0072"}},
      {Kind::buyGirlPrivateItem, "9999,0,x,3,4,5", {"send 228,4,5,3"}},
      {Kind::useBreakEgg, "1,2", {"box GM_FAIL / SVR_TEXT_0072"}},
      {Kind::SevenevolutionGirlAll, "9", {"packet 27 4,9,"}},
      {Kind::SevenItemEvolutionAll, "9", {"packet 64 9"}},
      {Kind::CheckNoToAsk, "17", {"send 1,18,1,"}},
      {Kind::LegendDungeonBuyAllitem, "", {"box GM_FAIL / "}},
      {Kind::useItemRandomBoxAll, "3,4", {"send 25,3,4,"}},
      {Kind::useGirlRandomBoxAll, "3,4", {"send 25,3,4,"}},
      {Kind::SummonMythGirl, "1$2", {"dialog 111 1$2"}},
      {Kind::AutoDateAll, "", {}},
      {Kind::sweepAdventure, "5", {"send 57,5,,"}},
      {Kind::speedStudyRemainLowMinutes, "1,2", {"send 238,2,,"}},
      {Kind::RealCheckSummonMythGirl, "1$2", {}},
      {Kind::moveGuildbyScout, "1,2,3", {"send 266,1,2,3"}},
      // Nothing ticked in the stage book: the empty selection goes as it is.
      {Kind::sweepAdventureAll, "", {"send 173,,,"}},
      // The local server's answer shows the collection's result in the message slot.
      {Kind::GetPieceAllSelectAdventure, "", {"send 175,,,", "box  / "}},
      {Kind::buyCoustom, "7", {"send 271,7,,"}},
      {Kind::startCoffeeHouse, "", {}},
      // The real page: the local server's start reply begins a game on it.
      {Kind::startCoffeeHouse, "", {"send 274,,,"},
       [&] {
         // The row above gives the same answer before this page is put in place and expects
         // nothing; with the page there, the start request goes out.
         PartOf<ProcessButtonScreensPart>(ui()).MarketObj =
             PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("Bakery/BakeryMain");
       }},
      {Kind::itemTranscendence, "5", {"send 281,5,,"}},
      {Kind::mysteryDungeonOpenStage, "3", {"send 150,3,,MysteryDungeonMain"}},
      {Kind::mysteryDungeonOpenStage, "3", {"send 150,3,,"},
       [&] { PartOf<ProcessButtonScreensPart>(ui()).MysteryDungeonOpenFloorObj = Popup("Floor"); }},
      {Kind::Callofbeast, "", {"send 25,316,2,"}, [&] { PartOf<ProcessButtonGoodsChoicePart>(ui()).invengoodsclickgoodtype = 316; }},
      {Kind::OpenAccessoryEquip, "4,5", {"send 283,4,5,1"}, [&] { PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory = 2; }},
      {Kind::OpenAccessorySlot, "4,5", {"send 292,4,5,"}},
      {Kind::AccessoryDisassembleEnchant, "0", {"send 285,3#4#,7,"},
       [&] {
         // The chosen accessories are joined with a "#" after each number, the last one included:
         // {3, 4} becomes "3#4#". The selected girl's index follows as a field of its own.
         PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory = {3, 4};
         PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex = 7;
       }},
      {Kind::AccessoryEnchant, "1,2,3", {"send 284,1,2,3"}},
      {Kind::AccessoryEvolution, "1,2", {"send 286,1,2,7"}},
      {Kind::AccessoryEvolutionElement, "1,2", {"send 287,1,2,"}},
      {Kind::AccessoryCompose, "4", {"seam waitingpopup(20, \"4\")"}},
      {Kind::mysteryDungeonMoveOtherActStage, "1,2", {"send 151,2,,"}},
      {Kind::mysteryDungeonMoveStage, "1,2", {"send 151,2,,MysteryDungeonMain"},
       [&] { PartOf<ProcessButtonScreensPart>(ui()).MysteryDungeonOpenFloorObj.get()->destroy(); }},
      {Kind::chaosCheckGirl, "4", {"seam waitingpopup(9, \"4\")"}},
      {Kind::mysteryDungeonMoveStageUseCoin, "3#1,4", {"dialog 133 3#1,4"}},
      {Kind::TentTrap, "1,2", {}},
      {Kind::mysteryDungeonUseStageCoin, "3#1,4", {"send 150,4,1,MysteryDungeonMain"}},
      {Kind::mysteryDungeonUseStageCoin, "3#1,6", {"send 151,6,1,MysteryDungeonMain"}},
      {Kind::mysteryDungeonUseStageCoin, "3#1,4", {"send 150,4,1,"},
       [&] { PartOf<ProcessButtonScreensPart>(ui()).MysteryDungeonOpenFloorObj = Popup("Floor"); }},
      {Kind::useExpulsion, "1,2", {"box GM_FAIL / SVR_TEXT_TENT_NO_EXPULSION"}, [&] { Data(Slot::Expulsion) = 0; }},
      {Kind::AccessoryUnEquip, "4", {"send 294,4,1,"}},
      {Kind::mysteryDungeonAttackOtherStageCheck, "7#2,1", {"send 143,7,1,"}},
      {Kind::mysteryDungeonAttackOtherStage, "", {}},
      // Built: the disassembly popup opens over no screen, with nothing to send.
      {Kind::goToAccessoryDisassemble, "", {}},
      // Built: the summon store opens and draws its list, then the accessory window.
      {Kind::goToGachaStore, "", {"send 327,,,", "send 316,0,5#4#3#2#1#,", "packet 55 ", "screen 14"}},
      // Built: the summon store's way to the inventory; with no owned girl listed nothing more opens.
      // The memory tab ranks the fixture's girl 1003 first (the highest grade); her state screen
      // is built, so no seam follows.
      {Kind::goToAccessory, "", {"send 327,,,", "screen 13", "call delayUpdateTutorialEffect(13, 0)"}},
      {Kind::AccessoryEquipEvolution, "1,2,3", {"dialog 125 1,2"}},
      {Kind::FAQFinish, "5", {"send 305,5,,"}},
      {Kind::GameCenterLink, "", {"packet 69 user-1,"}},
      {Kind::chaosCubeItemUpgrade, "10", {"send 320,10,,"}},
      {Kind::chaosCubeItemUnregister, "10", {"send 321,10,,"}},
      {Kind::chaosCubeAccessoryUpgrade, "10", {"send 322,10,,"}},
      {Kind::MoveContestSelectGirlPowerUp, "", {"screen 13", "call delayUpdateTutorialEffect(13, 0)"}},
      {Kind::gotoStoreForBuyUpgradeGoods, "",
       {"screen 35"}},
      {Kind::gachasale, "2", {"send 327,,,", "call delayUpdateTutorialEffect(14, 0)"}},
      {Kind::reviewEvent, "", {"send 328,1,,", "screen 10"}},
      {Kind::gogopvpLobby, "", {"seam waitingpopup(23, \"\")"}},
      {Kind::LegendDungeonOnlyOneJoinCheck, "57&3", {"send 82,3,,"}},
      {Kind::LegendDungeonOnlyOneJoinCheck, "79&3", {"send 154,3,,"}},
      {Kind::LegendDungeonOnlyOneJoinCheck, "57", {}},
      {Kind::LegendDungeonOnlyOneJoinCheck, "&3", {}},
      {Kind::MysteryDungeonResetGirl, "5", {"send 336,5,,"}},
      {Kind::GoToMysteryDungeonShop, "", {"send 145,,,"}},
  };
  // Collects the kinds that have a case, for the check against the full name table further down. A
  // set is enough, since several kinds have more than one row.
  std::set<Kind> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ProcessButtonConfirmPart::AskTypeNameOf(c.kind)) + " " + c.param);
    // The preparation runs before Answer starts recording, so whatever it sets off is not part of
    // the expected lines.
    if (c.fixture) c.fixture();
    EXPECT_EQ(Answer(c.kind, true, c.param), c.expected);
    covered.insert(c.kind);
  }
  // The kinds with rules of their own have tests of their own below.
  for (Kind kind : {Kind::guildout, Kind::exitgame, Kind::ItemDissolve, Kind::gogopvp5, Kind::gogopvp10,
                    Kind::dirtyFightEnter, Kind::AccessoryDisassemble, Kind::useExpulsion}) {
    // This list is kept by hand and has to match the tests below. useExpulsion is in it although
    // the table has a row for it, because that row only shows the refusal without the item.
    covered.insert(kind);
  }
  for (const auto& entry : ProcessButtonConfirmPart::kAskTypeNames) {
    // A kind that is added to the name table but has no case fails here, under its own name.
    EXPECT_EQ(covered.count(static_cast<Kind>(entry.value)), 1u) << entry.name << " has no case";
  }
  // The ticket stores are reached through the screen the player goes back to.
  for (const auto& [kind, store, via] :
       {std::tuple{Kind::goTodirtyFightTotalTicketStore, Screen::pointStore, Screen::WorldMap},
        std::tuple{Kind::goToLegendDungeonTicketStore, Screen::diapackage, Screen::lobby}}) {
    SCOPED_TRACE(ProcessButtonConfirmPart::AskTypeNameOf(kind));
    Mark();
    PartOf<ProcessButtonConfirmPart>(ui()).searchaskYesNo({}, true, kind, "", false);
    advance(0.5f);
    // The table shows a single screen line for these kinds, which says nothing about the way back.
    // Here the store has to be the current screen and the screen in between the last one, so that
    // going back doesn't lead to where the question was asked.
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, store);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).LastUIState, via);
    TakeOutcome();
  }
}

// Goes through the whole name table with one parameter, so a new kind is covered without a new
// case. No leaves nothing behind except for two kinds: exitgame switches to the lobby, and
// TentTrap sends its parameter on, which is why the parameter has to be a pair like "1,2".
TEST_F(ConfirmActions, NoDoesLittleAndAlwaysRefreshesTheTutorialPointer) {
  for (const auto& entry : ProcessButtonConfirmPart::kAskTypeNames) {
    const auto kind = static_cast<Kind>(entry.value);
    SCOPED_TRACE(entry.name);
    V expected;
    if (kind == Kind::exitgame) expected = {"screen 10"};
    if (kind == Kind::TentTrap) expected = {"send 70,1,2,"};
    EXPECT_EQ(Answer(kind, false, "1,2"), expected);
    // Leaving the game for the lobby places the lobby's pointers once more.
    EXPECT_EQ(Calls("UpdateTutorialEffect_new").size(), kind == Kind::exitgame ? 2u : 1u);
  }
  // Yes never does.
  Answer(Kind::firegirl, true, "9");
  // The count begins anew with the Mark inside Answer. Otherwise the refreshes from the loop above
  // would still be in it.
  EXPECT_TRUE(Calls("UpdateTutorialEffect_new").empty());
}

// Some questions lock something while they are open: the flag of the fight series or an upgrade
// button. No has to release that one thing and leave the other locks as they are.
TEST_F(ConfirmActions, NoGivesBackWhatTheQuestionHeld) {
  battlefieldPVP pvp;
  // The answer reaches the battlefield through this shared pointer, so a local object is enough to
  // set and read the flag.
  battlefieldPVP::instance = &pvp;
  eng::Object* property = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[2].get();
  auto* items = property->find<eng::ui::Button>("ItemList/ItemWindow/Select/UpgradeAll");
  auto* girls = property->find<eng::ui::Button>("memory/MemoryWindow/Select/UpgradeAll");
  eng::Object& clicked = world().create("GirlCard");
  auto* upgrade = &clicked.create_child("Upgrade").add<eng::ui::Button>();
  // The button for a single girl has no fixed place in the UI. It is looked up under the object
  // clicked last, by the child name "Upgrade".
  PartOf<ProcessButtonConfirmPart>(ui()).clickedObj = &clicked;
  for (Kind kind : {Kind::gogopvp5, Kind::gogopvp10, Kind::ItemEvolutionAll, Kind::ItemUpgradeAll,
                    Kind::SevenItemEvolutionAll, Kind::evolutionGirlAll, Kind::evolutiongirl}) {
    SCOPED_TRACE(ProcessButtonConfirmPart::AskTypeNameOf(kind));
    pvp.readyPVPContinuity = true;
    // All three buttons are locked again before each answer, and the flag is raised. For
    // evolutiongirl, for example, only the card's button may come back: the two list buttons stay
    // disabled and the flag stays up.
    for (auto* button : {items, girls, upgrade}) button->set_enabled(false);
    Answer(kind, false, "");
    const bool pvpKind = kind == Kind::gogopvp5 || kind == Kind::gogopvp10;
    EXPECT_EQ(pvp.readyPVPContinuity, !pvpKind);
    // Three item kinds share this one button, so any of them has to release it.
    EXPECT_EQ(items->enabled(), kind == Kind::ItemEvolutionAll || kind == Kind::ItemUpgradeAll ||
                                    kind == Kind::SevenItemEvolutionAll);
    EXPECT_EQ(girls->enabled(), kind == Kind::evolutionGirlAll);
    EXPECT_EQ(upgrade->enabled(), kind == Kind::evolutiongirl);
  }
}

// The price covers the fights still open, not the full series. With 2 fights done at 20 each, the
// series of five costs (5 - 2) * 20 = 60 and the series of ten (10 - 2) * 20 = 160. The cases
// stand one below and exactly on these limits.
TEST_F(ConfirmActions, TheBatchFightNeedsItsPriceForEveryFightLeft) {
  battlefieldPVP pvp;
  battlefieldPVP::instance = &pvp;
  // pvpinfo: goods 2 (cash), 20 a fight; the goods row names its player slot.
  FillRows(GDM::systemdataTemplate, {{74, "74,pvpinfo,2,20,0,0,0"}});
  // Both goods rows link to player slot 9, so the same slot holds the amount owned when the price
  // changes to goods 7 at the end.
  FillRows(GDM::goodstype, {{2, GridRows::Row("2", GDM::goodstype_::max, {{GDM::goodstype_::linkintdata, "9"}})},
                            {7, GridRows::Row("7", GDM::goodstype_::max, {{GDM::goodstype_::linkintdata, "9"}})}});
  const auto slot = static_cast<Slot>(9);
  Data(Slot::pvpcount) = 2;
  struct Case {
    Kind kind;
    const char* param;
    int64_t owned;
    V expected;
  } cases[] = {
      {Kind::gogopvp5, "", 59, {"dialog 26 2"}},
      {Kind::gogopvp5, "", 60, {"packet 53 1"}},
      {Kind::gogopvp10, "3", 159, {"dialog 26 2"}},
      {Kind::gogopvp10, "3", 160, {"packet 56 3,3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    // Raised by hand, as it is when a series is being prepared. A refusal has to clear it, while a
    // started series keeps it up until its last fight.
    pvp.readyPVPContinuity = true;
    Data(slot) = c.owned;
    // A series that starts runs on with the local server's fights; its start is what counts.
    const V got = Answer(c.kind, true, c.param);
    ASSERT_FALSE(got.empty());
    // Only the first line is compared, because a started series goes on to record the traffic of
    // its fights.
    EXPECT_EQ(got.front(), c.expected[0]);
    if (c.expected[0].rfind("dialog", 0) == 0) {
      EXPECT_FALSE(pvp.readyPVPContinuity) << "cleared when it cannot pay";
    } else {
      // The series ends before the next case, which clears its flag.
      EXPECT_TRUE(run_until([&] { return !pvp.readyPVPContinuity; }, 2000));
      // Drops what the finished series has recorded, so that the next case begins with its own
      // lines.
      TakeOutcome();
    }
  }
  // A price in other goods is refused instead of offering the store.
  FillRows(GDM::systemdataTemplate, {{74, "74,pvpinfo,7,20,0,0,0"}});
  // Nothing owned is the same shortage as before, so the message box in place of dialog 26 comes
  // from the kind of goods alone.
  Data(slot) = 0;
  EXPECT_EQ(Answer(Kind::gogopvp5, true, ""), (V{"box PB_TEXT_FAILED / SVR_TEXT_0011"}));
}

// Leaving costs one and a half times the stored cost, with the half rounded down: 100 gives 150,
// and 101 gives 101 + 50 = 151. So 150 crystals pay for the first and are one short for the
// second. A stored cost of 0 makes leaving free.
TEST_F(ConfirmActions, LeavingTheGuildChecksTheCostItShows) {
  const std::string leave = "send 13," + std::to_string(Data(Slot::guildindex)) + ",,";
  GuildChatStateOf(ui()).dicguildChatting[1] = "hello";
  struct Case {
    int32_t cost;
    int64_t crystal;
    V expected;
  } cases[] = {
      {0, 0, {leave}},
      {100, 149, {"box SVR_TEXT_0158 / SVR_TEXT_0450"}},
      {100, 150, {leave}},
      {101, 151, {leave}},
      {101, 150, {"box SVR_TEXT_0158 / SVR_TEXT_0450"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    ScoutStateOf(ui()).MytransperCost = c.cost;
    SetCrystal(c.crystal);
    EXPECT_EQ(GuildLeaveCost(ui()), c.cost > 0 ? c.cost + c.cost / 2 : 0);
    EXPECT_EQ(Answer(Kind::guildout, true, ""), c.expected);
    // The guild chat may only be emptied when the leave request really goes out; a refusal keeps
    // it.
    EXPECT_EQ(GuildChatStateOf(ui()).dicguildChatting.empty(), c.expected[0] == leave);
    // Filled again for the next case, because a successful leave has just emptied it.
    GuildChatStateOf(ui()).dicguildChatting[1] = "hello";
  }
  // Building the question again and again leaves the stored cost alone.
  PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = nullptr;
  ScoutStateOf(ui()).MytransperCost = 101;
  // Two rounds, since a surcharge written back would grow: 101 would become 151 after the first
  // question and 151 + 75 = 226 after the second.
  for (int i = 0; i < 2; ++i) {
    Ask(Kind::guildout, "");
    Click("No");
  }
  EXPECT_EQ(ScoutStateOf(ui()).MytransperCost, 101);
  EXPECT_EQ(GuildLeaveCost(ui()), 151);
}

TEST_F(ConfirmActions, QuittingTheGameAsksTheDevice) {
  EXPECT_EQ(Answer(Kind::exitgame, true, ""), V{});
  // The quit leaves no recorded line, so the device's flag is the only trace of it.
  EXPECT_TRUE(device().quit_requested());
}

// Some items lead to a second question, 68, instead of being dissolved. Item 801 (bigtype 3, level
// 1) and item 803 (bigtype 4, level 5) ask again with their own number, while 802 (bigtype 2,
// level 1) is sent at once.
TEST_F(ConfirmActions, DissolvingAnItemThatNeedsASecondLookAsksAgain) {
  using Item = GDM::itemTemplate_;
  FillRows(GDM::itemTemplate, {{1, GridRows::Row("1", Item::max, {{Item::bigtype, "3"}})},
                               {2, GridRows::Row("2", Item::max, {{Item::bigtype, "2"}})},
                               {3, GridRows::Row("3", Item::max, {{Item::bigtype, "4"}})}});
  // The inventory is keyed by the unique number, which is also what the question's parameter
  // carries. The id inside the record only points to the template row that holds the bigtype.
  auto add = [&](int32_t unique, int32_t id, int32_t level) {
    playerinfo::ItemRecord record{};
    record[playerinfo::ST_Inventory_items::id] = id;
    record[playerinfo::ST_Inventory_items::level] = level;
    Player().inventory_item[unique] = record;
  };
  add(801, 1, 1);
  add(802, 2, 1);
  add(803, 3, 5);
  add(804, 1, 2);
  EXPECT_EQ(Answer(Kind::ItemDissolve, true, "801"), (V{"dialog 68 801"}));
  EXPECT_EQ(Answer(Kind::ItemDissolve, true, "803"), (V{"dialog 68 803"}));
  EXPECT_EQ(Answer(Kind::ItemDissolve, true, "900"), V{}) << "not owned";
  // The guard has to be down for a request to go out, and the send below raises it again.
  PartOf<ProcessButtonItemDissolvePart>(ui()).sendingItemDissolve = false;
  EXPECT_EQ(Answer(Kind::ItemDissolve, true, "802"), (V{"send 58,802,,"}));
  // The guard is still up: the next dissolve is not sent.
  EXPECT_EQ(Answer(Kind::ItemDissolve, true, "804"), V{});
}

// The ticket is checked before the price: without one, even 1000 crystals only lead to dialog 81.
// Parameter "2" costs 100, the third value in the row, counted from 0, so 99 crystals are refused
// and 100 are enough. Parameter "8" goes through with neither ticket nor crystals, and an empty or
// non-numeric one does nothing.
TEST_F(ConfirmActions, TheDirtyFightEntryNeedsATicketAndItsPrice) {
  FillRows(GDM::systemdataTemplate, {{135, "135,dirtyFightAddEnterDia,0,50,100,200,0"}});
  // The main screen the local server sends refreshes no history, so only the answers' own
  // requests are seen.
  services().settings->set_text("local1_user-1_DirtyFightHistoryAutoUpdate", "0");
  struct Case {
    const char* param;
    int64_t tickets, crystal;
    V expected;
  } cases[] = {
      {"8", 0, 0, {"send 209,,,"}},
      {"", 1, 0, {}},
      {"2", 0, 1000, {"dialog 81 "}},
      {"2", 1, 99, {"box PB_TEXT_SERVERDIRTYFIGHT / SVR_TEXT_0450"}},
      {"2", 1, 100, {"send 209,,,"}},
      {"x", 1, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    // Both amounts are set for each case, so none depends on what an earlier entry has used up.
    Data(Slot::MortalFightTicket) = c.tickets;
    SetCrystal(c.crystal);
    EXPECT_EQ(Answer(Kind::dirtyFightEnter, true, c.param), c.expected);
  }
}

// The number behind dialog 123 tells the reason for the warning: 1 for a high grade, 2 for an
// enchanted piece, 0 for both. Grade 5 still passes and 6 is high; enchant 1 counts as plain and 2
// as enchanted.
TEST_F(ConfirmActions, AccessoryDisassemblyWarnsAboutHighGradesAndEnchants) {
  using Acc = GDM::AccessoryTemplate_;
  FillRows(GDM::AccessoryTemplate, {{1, GridRows::Row("1", Acc::Max, {{Acc::grade, "5"}})},
                                    {2, GridRows::Row("2", Acc::Max, {{Acc::grade, "6"}})}});
  // The fields of an accessory record are stored as text, unlike the map key, so the index is
  // given twice, once as a number and once as a string.
  auto add = [&](int32_t index, const char* id, const char* enchant, const char* girl) {
    playerinfo::AccessoryRecord record{};
    record.set(playerinfo::ST_Inventory_Accessory::index, std::to_string(index));
    record.set(playerinfo::ST_Inventory_Accessory::id, id);
    record.set(playerinfo::ST_Inventory_Accessory::enchant, enchant);
    record.set(playerinfo::ST_Inventory_Accessory::girlindex, girl);
    Player().inventory_Accessory[index] = record;
  };
  add(1, "1", "1", "0");  // plain
  add(2, "2", "1", "0");  // high grade
  add(3, "1", "2", "0");  // enchanted
  add(4, "2", "3", "5");  // both, and worn: the warning counts it too
  // Goes out as the field after the list: the plain piece alone gives "285,1#,7,".
  PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex = 7;
  struct Case {
    std::vector<int32_t> chosen;
    V expected;
  } cases[] = {
      {{1}, {"send 285,1#,7,"}},
      {{1, 2}, {"dialog 123 1"}},
      {{3}, {"dialog 123 2"}},
      {{2, 3}, {"dialog 123 0"}},
      {{1, 4}, {"dialog 123 0"}},
  };
  for (const Case& c : cases) {
    // The reasons are gathered over the whole choice. Pieces 2 and 3 bring one reason each and
    // give 0, just as piece 4 does with both of its own.
    PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory = c.chosen;
    EXPECT_EQ(Answer(Kind::AccessoryDisassemble, true, ""), c.expected);
  }
}

// The same kind and parameter send "40,1,2," in the table, where the current guide mission is 5.
// With mission 12 the answer reports the mission instead and starts tutorial 20, unless that one
// is already marked as done.
TEST_F(ConfirmActions, TheSpecialGirlOfTheGuideMissionClearsItsTutorial) {
  Data(Slot::guidemission_curid) = 12;
  std::string& tutorials = Player().Data_string[playerinfo::ST_characterdata_string::tutorialdata];
  // One character for each tutorial, found by its number. The text has to be longer than 20
  // characters for the mark below to lie inside it. The reference writes straight into the
  // player's data.
  tutorials = std::string(40, '0');
  // The fixture tables hold no steps of tutorial 20: it ends, and reports, as it starts.
  EXPECT_EQ(Answer(Kind::SpecialGirl, true, "1,2"),
            (V{"send 127,102,moveLobby,", "packet 17 20,0", "call StartTutorial(20, false)", "call ProcessTutorial(0, false)"}));
  // Marks tutorial 20 as done, after which only the mission's report is left.
  tutorials[20] = '1';
  EXPECT_EQ(Answer(Kind::SpecialGirl, true, "1,2"), (V{"send 127,102,moveLobby,"}));
}

// The expulsion request goes out only after the attack has played on the tent. With the tent
// closed, nothing is played or sent, although the item is owned.
TEST_F(ConfirmActions, TheExpulsionPlaysOnTheTentsUser) {
  Data(Slot::Expulsion) = 1;
  EXPECT_EQ(Answer(Kind::useExpulsion, true, "1,2"), V{}) << "the tent screen is closed";
  eng::Object& tent = world().create("Tent");
  // The 2 in the parameter "1,2" picks the seat, so the effect needs a "User2" with its hit effect
  // and the nested girl objects in place.
  tent.create_child("Panel").create_child("User2").create_child("HitFx");
  tent.find("Panel/User2")->create_child("Girl").create_child("GirlTrap").create_child("Girl");
  PartOf<ProcessButtonScreensPart>(ui()).HanRiverPicnicTentObj = &tent;
  // The attack counts down on the tent (three steps and the hit of 1.2 s each), then asks.
  Mark();
  // Answer would collect the outcome after half a second, long before the request is due, so the
  // call is made directly.
  PartOf<ProcessButtonConfirmPart>(ui()).searchaskYesNo({}, true, Kind::useExpulsion, "1,2", false);
  advance(0.5f);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).CountDownObj.alive());
  EXPECT_EQ(PartOf<ProcessButtonPicnicAttackPart>(ui()).picnicAttackEffectOn, "2");
  // This is 0.5 + 3.4 = 3.9 s after the answer. Three steps of 1.2 s are over at 3.6 s, so the hit
  // shows, but it runs until 4.8 s and nothing has been sent yet.
  advance(3.4f);
  EXPECT_TRUE(tent.find("Panel/User2/HitFx")->active_self());
  EXPECT_EQ(Outcome(), V{});
  // Now 5.4 s have passed, beyond the 4.8 s of the whole attack, so the request has gone out and
  // the countdown object is gone.
  advance(1.5f);
  // The expulsion goes first; the reply's tent refresh follows it.
  const V outcome = Outcome();
  ASSERT_FALSE(outcome.empty());
  EXPECT_EQ(outcome.front(), "send 293,1,2");
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).CountDownObj.alive());
}

// The table asks the same question without setting up a dungeon and gets a message box. Here the
// answer finds the dungeon through Instance and sends its marked items.
TEST_F(ConfirmActions, BuyingAllLegendItemsGoesToTheOpenDungeon) {
  auto& legend = world().create("LegendDungeon").add<BattleFieldLegendDungeon>();
  BattleFieldLegendDungeon::Instance = &legend;
  legend.DungeonType = BattleFieldLegendDungeon::Type::Dark;
  // Deliberately not in numeric order, so that a sorted list would show: the request has to carry
  // "3#1#" and not "1#3#".
  legend.BuyItemCheckIndex = {"3", "1"};
  EXPECT_EQ(Answer(Kind::LegendDungeonBuyAllitem, true, ""), (V{"send 250,2,1,3#1#"})) << "the marks in marking order";
}

}  // namespace
}  // namespace confirm_test
