#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/record_layouts.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/girls_state.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/items/process_button_item_upgrade_choice_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "ui/confirm_fixture.h"

namespace confirm_test {
namespace {

using V = std::vector<std::string>;
using Item = GDM::itemTemplate_;

// Adds the recording rule, the price rows and small inventory builders to the road fixture. The
// helpers only add or overwrite data and undo nothing, so what one case builds is still there for
// the next.
class ConfirmChecks : public ConfirmRoad {
 protected:
  // The base set-up has to run first, because it builds the stage whose UI and tables are changed
  // here. The rows carry the prices that the limits in the cases follow from. In row 65, 300 and
  // 500 are the ten-summon prices, refused at 299 and 499 crystal. Row 100's 50 becomes 100 with 7
  // slots already added, and row 102's 40 becomes 120 at 125 item slots. Ids between the given
  // rows are filled with rows that hold only their id.
  void SetUp() override {
    ConfirmRoad::SetUp();
    // The recording rule answers "show" for whatever kind it is given, so a dialog still opens but
    // its texts keep their defaults. Without it no "dialog" line would appear in an outcome.
    PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = &AskedRule::Of;
    // systemdataTemplate: id, desc, value1 .. value5.
    FillRows(GDM::systemdataTemplate, {{65, "65,gachaitem10,2,300,0,500,0"},
                                       {74, "74,pvpinfo,2,20,0,0,0"},
                                       {77, "77,skillfriendshipmax,5,0,0,0,0"},
                                       {100, "100,memoryGirlSlotAddPrice,50,0,0,0,0"},
                                       {102, "102,invenItemSlotAddPrice,40,0,0,0,0"},
                                       {106, "106,returnGirlSkillMaterialPrice,10,0,0,0,0"},
                                       {168, "168,gachaDiscount,150,250,0,0,0"}});
  }
  // Runs the check and lets every delay pass.
  V Check(Kind kind, const std::string& param) {
    // Marking first keeps the fixture's own work, and the case before, out of the record. Taking
    // the outcome afterwards destroys the box and the dialog without answering them, so a flag
    // that only an answer would clear stays set.
    Mark();
    PartOf<ProcessButtonConfirmPart>(ui()).askpopupcheck({}, kind, param);
    advance(0.3f);
    return TakeOutcome();
  }
  // The unique index is the inventory key, so adding under an index already in use replaces that
  // item; the chaos cube cases swap the item under test this way. The zero defaults for lock and
  // slot make an item that is neither locked nor worn.
  void AddItem(int32_t unique, int32_t id, int32_t lock = 0, int32_t invenslot = 0) {
    playerinfo::ItemRecord record{};
    record[playerinfo::ST_Inventory_items::id] = id;
    record[playerinfo::ST_Inventory_items::UniqueIndex] = unique;
    record[playerinfo::ST_Inventory_items::Lock] = lock;
    record[playerinfo::ST_Inventory_items::invenslot] = invenslot;
    Player().inventory_item[unique] = record;
  }
  // Describes skill row 3, the id that the skill parameters such as "3,7,1" begin with. The
  // condition value 4 enters the price of a skill return: 10 from row 106, times 4, times two
  // units, is 80 crystal, so 79 is refused and 80 asks.
  void Skill(const char* upgradetype) {
    FillRows(GDM::girlskilltemplate,
             {{3, GridRows::Row("3", GDM::girlskilltemplate_::max,
                                {{GDM::girlskilltemplate_::upgradetype, upgradetype},
                                 {GDM::girlskilltemplate_::conditionvalue, "4"}})}});
  }
};

// One table for the checks that need little set-up. Neighbouring cases often form a pair on both
// sides of a limit, where the second changes a single value and relies on the rest of the first.
// Moving, removing or running a case alone can therefore change its result.
TEST_F(ConfirmChecks, EachCheckRefusesActsOrAsks) {
  battlefieldPVP pvp;
  struct Case {
    const char* name;
    Kind kind;
    const char* param;
    // Changes the stage just before the check; null means the case runs on the state left by the
    // cases before it.
    std::function<void()> fixture;
    V expected;
  } cases[] = {
      {"hunting again with no count left in area 1", Kind::search_girl_retry, "1",
       [&] { GirlsStateOf(ui()).searchgirlAreaIndex = 1; Data(Slot::dailyhuntingcount) = 0; },
       {"box PB_TEXT_FAILED / PB_TEXT_USEDALLHUNTINGCOUNTS"}},
      {"hunting again in area 2", Kind::search_girl_retry, "2",
       [&] { GirlsStateOf(ui()).searchgirlAreaIndex = 2; }, {"dialog 1 2"}},
      {"talk to the found girl", Kind::search_getgirl, "1,1,4", nullptr, {"dialog 5 1,1,4"}},
      {"to the collection with no found girl", Kind::tomemory, "", [&] { Player().inventory_girl.clear(); }, {}},
      {"to the collection, an empty filter", Kind::tomemory, "",
       [&] {
         // An empty record is enough to count as an owned girl, which gets past the "no found
         // girl" stop tested one case earlier.
         Player().inventory_girl[1] = {};
         // With filter type 0 a count of zero stops the press silently. The next case leaves the
         // count at zero and sets only the type to 1, and then the question is asked.
         PartOf<GameManagerGirlFilterPart>(game()).filterTypegirlcount = 0;
         PartOf<GameManagerGirlFilterPart>(game()).filterType = 0;
       },
       {}},
      {"to the collection, filter 1", Kind::tomemory, "",
       [&] { Player().inventory_girl[1] = {}; PartOf<GameManagerGirlFilterPart>(game()).filterType = 1; }, {"dialog 7 "}},
      {"evolve an item", Kind::evolutionitem, "9", nullptr, {"dialog 8 9"}},
      {"sell", Kind::sellitem, "9,1", nullptr, {"dialog 11 9,1"}},
      {"place in a slot", Kind::registitem, "2,9", nullptr, {"dialog 13 2,9"}},
      {"open a slot", Kind::openslotindex, "", nullptr, {"dialog 20 "}},
      {"place a girl", Kind::registgirlslot, "2,9", nullptr, {"dialog 27 2,9"}},
      {"a summon", Kind::gachaitem, "", nullptr, {"dialog 24 "}},
      {"ten summons with the daily free pull and no crystal", Kind::gachaitem10, "",
       [&] { SetCrystal(0); Data(Slot::dailygacha) = 1; }, {"dialog 25 "}},
      {"ten summons with nothing to pay", Kind::gachaitem10, "",
       [&] { SetCrystal(299); Data(Slot::dailygacha) = 0; Data(Slot::gachaitem) = 0; Data(Slot::gachaSale) = 0; },
       {"dialog 26 3"}},
      {"ten summons at the sale price", Kind::gachaitem10, "",
       [&] { SetCrystal(150); Data(Slot::dailygacha) = 0; Data(Slot::gachaitem) = 0; Data(Slot::gachaSale) = 1; },
       {"dialog 25 "}},
      {"ten accessory summons with a ticket", Kind::gachaitem10, "1",
       [&] { SetCrystal(0); Data(Slot::AccessoryGacha) = 1; }, {"dialog 25 1"}},
      {"ten accessory summons short of crystal", Kind::gachaitem10, "1",
       [&] { SetCrystal(499); Data(Slot::AccessoryGacha) = 0; Data(Slot::gachaAccessorySale) = 0; },
       {"dialog 26 3"}},
      {"upgrade a girl without material", Kind::upgradegirl, "", [&] { GirlsStateOf(ui()).girlUpgradeList.clear(); },
       {"box PB_TEXT_FAILED / PB_TEXT_SELECTUPGRADEMATERIAL"}},
      {"upgrade a girl", Kind::upgradegirl, "", [&] { GirlsStateOf(ui()).girlUpgradeList = {5}; }, {"dialog 37 "}},
      {"daily store, paid in cash: bought at once", Kind::dailystore, "3,1",
       [&] { FillRows(GDM::dailyStoreNormal, {{3, "3,1,1,1,2,50"}}); }, {"send 37,3,1,,"}},
      {"daily store, event tab in friendship items", Kind::dailystore, "3,2",
       [&] { FillRows(GDM::dailyStoreEvent, {{3, "3,1,1,1,65,50"}}); }, {"send 326,3,2,,"}},
      {"daily store, paid in crystal: asked", Kind::dailystore, "3,1,2",
       [&] { FillRows(GDM::dailyStoreNormal, {{3, "3,1,1,1,3,50"}}); }, {"dialog 38 3,1,2"}},
      {"five more girl slots, too little crystal", Kind::memoryGirlSlotAdd, "",
       [&] { Data(Slot::memoryGirlSlotAdd) = 7; SetCrystal(99); }, {"box PB_TEXT_FAILED / PB_TEXT_NOTENOUGHDIA"}},
      {"five more girl slots", Kind::memoryGirlSlotAdd, "",
       [&] { Data(Slot::memoryGirlSlotAdd) = 7; SetCrystal(100); }, {"dialog 52 100"}},
      {"ten more item slots", Kind::invenItemSlotAdd, "",
       [&] { Data(Slot::invenitemslot) = 125; SetCrystal(120); }, {"dialog 54 120"}},
      {"a skill of upgrade type 62 levels up at once", Kind::girlStateLevelUp, "3,7,1", [&] { Skill("62"); },
       {"send 22,3,7,1"}},
      {"a skill of another material asks", Kind::girlStateLevelUp, "3,7,1", [&] { Skill("89"); },
       {"dialog 55 3,7,1"}},
      {"all levels of a skill of upgrade type 62 ask", Kind::girlStateLevelUpAll, "3,7,1", [&] { Skill("62"); },
       {"dialog 74 3,7,1"}},
      {"all levels of a type 0 skill at once", Kind::girlStateLevelUpAll, "3,7,1", [&] { Skill("0"); },
       {"send 133,3,7,1"}},
      {"five fights while a batch is prepared", Kind::gogopvp5, "",
       [&] { battlefieldPVP::instance = &pvp; pvp.readyPVPContinuity = true; }, {}},
      {"five fights below VIP 3 and level 50", Kind::gogopvp5, "",
       [&] {
         // Setting the instance again and clearing the flag lets the press get past the silent
         // stop of the case before, which had a batch in preparation.
         battlefieldPVP::instance = &pvp;
         pvp.readyPVPContinuity = false;
         // VIP grade 2 and level 49 are each one short. The next case raises only the level to 50
         // and gets as far as the cash check, so one of the two conditions is enough.
         Data(Slot::vipTotalcrystallastgrade) = 2;
         Data(Slot::lv) = 49;
       },
       {"box PB_TEXT_FAILED / PB_TEXT_VIPORLEVEL4"}},
      {"five fights short of cash", Kind::gogopvp5, "",
       [&] {
         // Two free entries leave three of the five fights to pay. At 20 each, from row 74, that
         // is 60 cash: 59 is refused here and 60 asks in the next case.
         Data(Slot::lv) = 50;
         Data(Slot::pvpcount) = 2;
         Data(Slot::cash) = 59;
       },
       {"box PB_TEXT_FAILED / SVR_TEXT_0011"}},
      {"five fights", Kind::gogopvp5, "", [&] { Data(Slot::cash) = 60; }, {"dialog 56 "}},
      {"ten fights three times with one free entry, short of cash", Kind::gogopvp10, "3",
       [&] {
         // Parameter "3" means three rounds of ten, so 30 fights. One free entry leaves 29 at 20
         // cash, which is 580: 579 is refused and the next case, with 580, asks. That case also
         // reuses the VIP grade, entry count and object set here.
         Data(Slot::vipTotalcrystallastgrade) = 3;
         Data(Slot::pvpcount) = 1;
         Data(Slot::cash) = 579;
         PvpStateOf(ui()).UseCountCheck = &world().create("UseCount");
       },
       {"box PB_TEXT_FAILED / SVR_TEXT_0011"}},
      {"ten fights three times", Kind::gogopvp10, "3", [&] { Data(Slot::cash) = 580; }, {"dialog 75 3"}},
      {"the class dungeon without a class-6 girl", Kind::LegendDungeonJoin, "4", nullptr,
       {"box PB_TEXT_LEGENDDUNGEONENTER / PB_TEXT_GIRLCLASSEXDUNGEONNOTENTER"}},
      {"the training dungeon without two girls", Kind::LegendDungeonEnterLater, "8", nullptr,
       {"box PB_TEXT_LEGENDDUNGEONENTER / PB_TEXT_LEGENDTRAINDUNGEON_NEED2GIRL"}},
      {"another legend dungeon", Kind::LegendDungeonJoin, "2", nullptr, {"dialog 57 2"}},
      {"a special item upgrade without material", Kind::item7Upgrade, "", [&] { PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList.clear(); },
       {"box PB_TEXT_FAILED / PB_TEXT_SELECTMATERIALITEM"}},
      {"a special item upgrade with plain material", Kind::item7Upgrade, "",
       [&] {
         // Item 10 is the one to upgrade; 11 shares its template id 75, while 12 has id 80. The
         // next case reuses all three.
         AddItem(10, 75);
         AddItem(11, 75);
         AddItem(12, 80);
         PartOf<ProcessButtonItemUpgradeBasePart>(ui()).itemupgradeOrgItemIndex = 10;
         // The entry 100000012 is the unique index of no item added here, and it reaches the
         // packet unchanged. Once the list names index 12 itself, the check finds template id 80
         // and asks, with that id as the question's parameter.
         PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList = {11, 100000012};
       },
       {"packet 28 10,2,11,100000012"}},
      {"a special item upgrade with special material", Kind::item7Upgrade, "",
       [&] { PartOf<ProcessButtonItemUpgradeChoicePart>(ui()).ItemUpgradeVictimList = {11, 12}; }, {"dialog 59 80"}},
      {"a skill return without skills", Kind::returnGirlSkillMaterial, "3,1,2,0#2", nullptr,
       {"box PB_TEXT_FAILED / PB_TEXT_NOSKILLTORETURN"}},
      {"a skill return short of crystal", Kind::returnGirlSkillMaterial, "3,1,2,1#2",
       [&] { Skill("89"); SetCrystal(79); }, {"box PB_TEXT_FAILED / PB_TEXT_NOTENOUGHDIA"}},  // two units cost 80
      {"a skill return", Kind::returnGirlSkillMaterial, "3,1,2,1#2", [&] { SetCrystal(80); }, {"dialog 61 3,1,2#2"}},
      {"the chaos seal", Kind::chaosSeal, "", nullptr, {"box PB_TEXT_CHAOSCUBE / PB_TEXT_CANTOPENNEXTNOW"}},
      {"the chaos check", Kind::chaosCheck, "", nullptr, {"box PB_TEXT_CHAOSCUBE / PB_TEXT_NOTENOUGHMATERIAL"}},
      {"a wrong emblem", Kind::guildemblem, "0", nullptr, {"box PB_TEXT_FAILED / PB_TEXT_SELECTEDWRONGEMBLEM"}},
      {"an emblem", Kind::guildemblem, "4", nullptr, {"dialog 78 4"}},
      {"friendship items on a girl below her limit", Kind::girlStateItemFriendshipAll, "31",
       [&] {
         // The limit is 5 from row 77 plus the girl's transcendence of 2, so 7. Friendship 6 is
         // below it and asks; the next case raises the same record to 7 and gets the refusal. The
         // key 31 is the parameter the check looks the girl up by.
         playerinfo::MemoryRecord girl{};
         girl.set(playerinfo::ST_Inventory_memory::skillfriendship, "6");
         girl.set(playerinfo::ST_Inventory_memory::transcendence, "2");
         Player().inventory_memory[31] = girl;
       },
       {"dialog 83 31"}},
      {"friendship items on a girl at her limit", Kind::girlStateItemFriendshipAll, "31",
       [&] { Player().inventory_memory[31].set(playerinfo::ST_Inventory_memory::skillfriendship, "7"); },
       {"box PB_TEXT_FAILED / PB_TEXT_MAXCOUNT"}},
      {"an emblem bought by a member", Kind::guildemblemBuy, "5", nullptr,
       {"box PB_TEXT_FAILED / PB_TEXT_GUILDMASTERSONLY"}},
      {"myth summon", Kind::SummonMythGirl, "1$2", nullptr, {"dialog 107 1$2"}},
      {"myth summon, checked", Kind::RealCheckSummonMythGirl, "1$2", nullptr, {"dialog 111 1$2"}},
      {"accessory equip", Kind::OpenAccessoryEquip, "4,5", nullptr, {"dialog 120 4,5"}},
      {"accessory slot", Kind::OpenAccessorySlot, "4,5", nullptr, {"dialog 121 4,5"}},
      {"accessory compose", Kind::AccessoryCompose, "4", nullptr, {"dialog 127 4"}},
      {"accessory unequip", Kind::AccessoryUnEquip, "4", nullptr, {"dialog 135 4"}},
      {"an accessory upgrade short of stones", Kind::chaosCubeAccessoryUpgrade, "8",
       [&] {
         // The cost comes through two steps: parameter 8 finds the owned accessory, whose id 2
         // finds this template row with an enchant value of 30. With 29 stones the upgrade is
         // refused, and the next case adds the missing one.
         FillRows(GDM::AccessoryTemplate,
                  {{2, GridRows::Row("2", GDM::AccessoryTemplate_::Max, {{GDM::AccessoryTemplate_::enchantval, "30"}})}});
         playerinfo::AccessoryRecord accessory{};
         accessory.set(playerinfo::ST_Inventory_Accessory::id, "2");
         Player().inventory_Accessory[8] = accessory;
         Data(Slot::AccessoryEnchantStone) = 29;
       },
       {"box PB_TEXT_ACCESSORY_ENCHANT_TITLE / PB_TEXT_UPGRADEACCESSORYNONMATERIAL"}},
      {"an accessory upgrade", Kind::chaosCubeAccessoryUpgrade, "8", [&] { Data(Slot::AccessoryEnchantStone) = 30; },
       {"dialog 146 8"}},
      {"the PvP lobby on free entries", Kind::gogopvpLobby, "", [&] { Data(Slot::pvpcount) = 1; }, {"dialog 151 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty std::function throws when called, so cases with a null fixture have to be skipped
    // here.
    if (c.fixture) c.fixture();
    EXPECT_EQ(Check(c.kind, c.param), c.expected);
  }
  // Reads what the last table case left behind, the PvP lobby with one free entry, so that case
  // has to stay last. With no free entry the same press picks "2" instead.
  EXPECT_EQ(PvpStateOf(ui()).pvpgoods, "1");
  Data(Slot::pvpcount) = 0;
  Check(Kind::gogopvpLobby, "");
  EXPECT_EQ(PvpStateOf(ui()).pvpgoods, "2");
}

// Reads the outcome without taking it, because taking it would destroy the dialog and stop the
// routine that is still waiting.
TEST_F(ConfirmChecks, ADelayedCheckRunsOnceItsTimeIsUp) {
  eng::Object& button = world().create("EvolveButton");
  // Stands in for the pointer that a tutorial leaves on the screen, so that its removal can be
  // seen at the end.
  PartOf<ProcessButtonScreensPart>(ui()).tutorialeffectobj = &world().create("TutorialPointer");
  // The delayed form is a routine, so it does its work only while the behaviour drives it. The
  // button goes along because the check has to remember it as the clicked object.
  AsBehaviour(ui()).start_routine(PartOf<ProcessButtonConfirmPart>(ui()).delayaskpopupcheck(0.4f, &button, Kind::evolutionitem, "9"));
  advance(0.3f);
  EXPECT_EQ(Outcome(), V{});
  // The two advances add up to 0.65 seconds: the first ends before the 0.4 second wait does, and
  // the second leaves 0.25 seconds after it for the check's own delay.
  advance(0.35f);
  EXPECT_EQ(Outcome(), (V{"dialog 8 9"}));
  EXPECT_EQ(PartOf<ProcessButtonConfirmPart>(ui()).clickedObj.get(), &button);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).tutorialeffectobj.alive()) << "asking removes the tutorial pointer";
}

// Follows the flag across several presses. The first question is closed without an answer, so the
// flag it set is still up when the second press comes.
TEST_F(ConfirmChecks, TheBatchFightFlagIsSetWhileAskingAndClearedOnRefusal) {
  battlefieldPVP pvp;
  battlefieldPVP::instance = &pvp;
  Data(Slot::lv) = 50;
  Data(Slot::pvpcount) = 0;
  // With no free entry, five fights at 20 cash cost exactly 100, so this is the smallest sum that
  // asks. Level 50 already opens the batch, so no VIP grade is needed.
  Data(Slot::cash) = 100;
  EXPECT_EQ(Check(Kind::gogopvp5, ""), (V{"dialog 56 "}));
  EXPECT_TRUE(pvp.readyPVPContinuity);
  // While it is set a second press does nothing, not even a refusal.
  Data(Slot::cash) = 0;
  EXPECT_EQ(Check(Kind::gogopvp5, ""), V{});
  // Cleared by hand, since no answer did it. The same press with no cash now reaches the refusal,
  // which shows that the flag was what silenced it before.
  pvp.readyPVPContinuity = false;
  EXPECT_EQ(Check(Kind::gogopvp5, ""), (V{"box PB_TEXT_FAILED / SVR_TEXT_0011"}));
  EXPECT_FALSE(pvp.readyPVPContinuity);
}

// The three kinds share one button, so the loop enables it again before each press. The press is
// made directly because the usual helper would close the dialog before "No" could be clicked.
TEST_F(ConfirmChecks, TheAllAtOnceButtonsAreOffWhileTheirQuestionIsPending) {
  auto* button = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[2].get()->find<eng::ui::Button>("ItemList/ItemWindow/Select/UpgradeAll");
  for (Kind kind : {Kind::ItemEvolutionAll, Kind::ItemUpgradeAll, Kind::SevenItemEvolutionAll}) {
    SCOPED_TRACE(ProcessButtonConfirmPart::AskTypeNameOf(kind));
    button->set_enabled(true);
    Mark();
    PartOf<ProcessButtonConfirmPart>(ui()).askpopupcheck({}, kind, "");
    // No time has passed since the call, so the button has to go off within the check itself and
    // not when the dialog appears; otherwise a second press could slip into the gap.
    EXPECT_FALSE(button->enabled());
    advance(0.3f);
    // A fatal assertion, because clicking needs an open dialog to search for its button.
    ASSERT_NE(Dialog(), nullptr);
    Click("No");
    EXPECT_TRUE(button->enabled()) << "No gives it back";
  }
}

TEST_F(ConfirmChecks, OnlyAGuildLeaderBuysEmblems) {
  // The next line dereferences the manager, so a missing one has to end the test here.
  ASSERT_TRUE(GuildManager::instance.alive());
  GuildManager& guild = *GuildManager::instance.get();
  // The two ranks are tested apart: the player's own id stands first as sub-master only, then as
  // master only with someone else as sub-master. Either is enough to be asked. The refusal of a
  // plain member is in the large table.
  guild.guildData[Idx(GuildManager::SP_Guild::GuildSubMasterID)] = FileManager::id;
  EXPECT_EQ(Check(Kind::guildemblemBuy, "5"), (V{"dialog 88 5"}));
  guild.guildData[Idx(GuildManager::SP_Guild::GuildSubMasterID)] = "someone";
  guild.guildData[Idx(GuildManager::SP_Guild::guildmasterid)] = FileManager::id;
  EXPECT_EQ(Check(Kind::guildemblemBuy, "5"), (V{"dialog 88 5"}));
}

// The checks are called directly so that the packets of several presses stay in one record; the
// usual helper would clear it each time. This kind sends its packet without a question, so no
// dialog may be open at the end.
TEST_F(ConfirmChecks, ADateCourseIsSentOnceInHalfASecond) {
  GirlsStateOf(ui()).autodate = false;
  PartOf<ProcessButtonConfirmPart>(ui()).askpopupcheck({}, Kind::dategogo, "3,2");
  // Comes in the same frame as the first press and has to be dropped, which the single packet
  // below confirms.
  PartOf<ProcessButtonConfirmPart>(ui()).askpopupcheck({}, Kind::dategogo, "3,2");
  advance(0.3f);
  EXPECT_EQ(Packets(), (V{"10 3,2,False"}));
  GirlsStateOf(ui()).autodate = true;
  // Together with the first advance this makes 0.6 seconds since the first press, so the
  // half-second block is over and the third press goes out. Its packet ends in "True" because the
  // auto-date setting is read for that press.
  advance(0.3f);
  PartOf<ProcessButtonConfirmPart>(ui()).askpopupcheck({}, Kind::dategogo, "3,2");
  step();
  EXPECT_EQ(Packets(), (V{"10 3,2,False", "10 3,2,True"}));
  EXPECT_EQ(Dialog(), nullptr);
}

// Covers length, allowed characters and forbidden words for the three name kinds, which read the
// same input field. Length runs from two to eight characters and is counted after spaces and some
// signs are dropped: "a, #&|$@*b" is ten characters as typed, yet passes as "ab". A full stop is
// not dropped but refused.
TEST_F(ConfirmChecks, NamesAreCheckedOnTheCharactersThePlayerTyped) {
  eng::Object& popup = world().create("ChangeNickname");
  auto& input = popup.create_child("Input").add<eng::ui::InputField>();
  PartOf<ProcessButtonScreensPart>(ui()).changenicknameobj = &popup;
  // The list is static and would outlive this test, which is why it is emptied again at the end. A
  // word is refused inside a longer name too, as "xbadx" shows.
  GDM::ForbidenWordList = {"bad"};
  // This box answers a wrong length; the one below answers a character that is not allowed. The
  // emoji case is "a" plus one more character, long enough to pass the length rule, so it gets the
  // second box.
  const std::string condition = "box PB_TEXT_NICKNAME / PB_TEXT_NICKNAMECONDITION";
  const std::string characters = "box PB_TEXT_NICKNAME / PB_TEXT_NICKNAMECONDITION1";
  struct Case {
    const char* typed;
    Kind kind;
    V expected;
  } cases[] = {
      {"ab", Kind::nickname, {"dialog 23 ab"}},
      {"a", Kind::nickname, {condition}},
      {"abcdefghi", Kind::nickname, {condition}},
      {"abcdefgh", Kind::changenickname, {"dialog 41 abcdefgh"}},
      {" a b ", Kind::nickname, {"dialog 23 ab"}},
      {"a, #&|$@*b", Kind::changeguildname, {"dialog 84 ab"}},
      {"[Rin]-_+", Kind::nickname, {"dialog 23 [Rin]-_+"}},
      {"\xED\x95\x9C\xEA\xB8\x80", Kind::nickname, {"dialog 23 \xED\x95\x9C\xEA\xB8\x80"}},          // Hangul
      {"\xE3\x84\xB1\xE3\x85\x8F", Kind::nickname, {"dialog 23 \xE3\x84\xB1\xE3\x85\x8F"}},          // jamo
      {"\xE3\x81\x95\xE3\x82\xAB\xE3\x83\xBC", Kind::nickname, {"dialog 23 \xE3\x81\x95\xE3\x82\xAB\xE3\x83\xBC"}},  // kana
      {"\xE6\xBC\xA2\xE5\xAD\x97", Kind::changeguildname, {"dialog 84 \xE6\xBC\xA2\xE5\xAD\x97"}},  // kanji
      // Eight Hangul syllables pass; nine do not, though each is several bytes.
      {"\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80",
       Kind::nickname, {"dialog 23 \xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80"}},
      {"\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80",
       Kind::nickname, {condition}},
      {"ab.c", Kind::nickname, {characters}},
      {"a\xF0\x9F\x98\x80", Kind::nickname, {characters}},  // an emoji
      {"ab\xFF", Kind::nickname, {characters}},              // not UTF-8
      {"a-_]", Kind::nickname, {"dialog 23 a-_]"}},
      {"xbadx", Kind::nickname, {"box PB_TEXT_NICKNAME / PB_TEXT_UNFITWORD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    input.set_value(c.typed);
    // The parameter "old" appears in no expected line: the name in the question comes from the
    // input field, cleaned of the dropped characters.
    EXPECT_EQ(Check(c.kind, "old"), c.expected);
  }
  GDM::ForbidenWordList.clear();
}

TEST_F(ConfirmChecks, TheAllServerFightKeepsItsWeekdaysAndItsNightBreak) {
  // 7 January 2024 was a Sunday.
  int64_t now = 0;
  // The clock reads this variable by reference, so assigning to it in the loop moves the game's
  // time for the next check.
  devicetime::SetSource([&now] { return now; });
  // One entry is available throughout the loop, so a refusal there can only come from the weekday
  // or the hour.
  Data(Slot::pvpTotalCount) = 1;
  // Weekdays count from 0 for Sunday to 6 for Saturday, so "1,3,5" is open on Monday the 8th and
  // shut on Sunday the 7th, with the open days named in the box. The 9 in "1,9,3" has no name but
  // keeps its separator, hence the double space. Empty entries are passed over, and a list without
  // a number, such as "x,y", restricts nothing. The night break covers 0:00 to 4:59 and ends at
  // 5:00 sharp.
  struct Case {
    const char* openDays;
    int day;  // of January 2024
    int hour, minute;
    V expected;
  } cases[] = {
      {"", 7, 12, 0, {"dialog 80 "}},
      {"1,3,5", 8, 12, 0, {"dialog 80 "}},
      {"1,3,5", 7, 12, 0, {"box SVR_TEXT_0417 / SVR_TEXT_0538 PB_TEXT_MON PB_TEXT_WED PB_TEXT_FRI"}},
      {"1,9,3", 7, 12, 0, {"box SVR_TEXT_0417 / SVR_TEXT_0538 PB_TEXT_MON  PB_TEXT_WED"}},
      {",0,,6", 13, 12, 0, {"dialog 80 "}},
      {"x,y", 9, 12, 0, {"dialog 80 "}},
      {"", 7, 4, 59, {"box SVR_TEXT_0351 / SVR_TEXT_0352"}},
      {"", 7, 0, 0, {"box SVR_TEXT_0351 / SVR_TEXT_0352"}},
      {"", 7, 5, 0, {"dialog 80 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.openDays) + " on the " + std::to_string(c.day));
    PartOf<GameManagerOpenSchedulePart>(game()).pvpTotalOpenDay = c.openDays;
    now = devicetime::FromCivil(2024, 1, static_cast<unsigned>(c.day), c.hour, c.minute);
    EXPECT_EQ(Check(Kind::gogopvpTotal, ""), c.expected);
  }
  // The clock still stands at 5:00 from the last case and the day list is empty, so only the entry
  // rule is left to decide. Without count or ticket the fight is refused; a single ticket makes up
  // for the missing count.
  Data(Slot::pvpTotalCount) = 0;
  Data(Slot::PvpServerTicket) = 0;
  PartOf<GameManagerOpenSchedulePart>(game()).pvpTotalOpenDay = "";
  EXPECT_EQ(Check(Kind::gogopvpTotal, ""), (V{"box PB_TEXT_FAILED / PB_TEXT_NOTENOUGHENTRYCOUNT"}));
  Data(Slot::PvpServerTicket) = 1;
  EXPECT_EQ(Check(Kind::gogopvpTotal, ""), (V{"dialog 80 "}));
}

// The schedule has parts split by "*", each a comma-separated list of days. Today in the second
// part leads to "95 8", and today in the third part alone to "95 2". When both name today the
// second part wins, and without a ticket that case asks kind 81 instead. An empty schedule, or one
// that does not name today, is refused.
TEST_F(ConfirmChecks, TheDirtyFightEntryFollowsTodaysSchedule) {
  const std::string today = std::to_string(ProcessButtonContentPart::GetCurrentDay());
  // Begins with today's number but is a different one: if today is 3, this is "39". A search for
  // today's digits inside the text would wrongly match it, so entries have to be compared whole.
  const std::string other = today + "9";
  struct Case {
    std::string schedule;
    int64_t tickets;
    V expected;
  } cases[] = {
      {"", 1, {"box SVR_TEXT_0375 / SVR_TEXT_0518"}},
      {"x*" + other + "*" + other, 1, {"box SVR_TEXT_0375 / SVR_TEXT_0518"}},
      {"x*" + other + "*" + other + ",," + today, 1, {"dialog 95 2"}},
      {"x*" + today + "*" + today, 1, {"dialog 95 8"}},
      {"x*" + today + "*" + today, 0, {"dialog 81 "}},
      {"x*" + other + "," + today + "*", 5, {"dialog 95 8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schedule);
    PartOf<GameManagerOpenSchedulePart>(game()).dirtyFightServerSchedule = c.schedule;
    Data(Slot::MortalFightTicket) = c.tickets;
    EXPECT_EQ(Check(Kind::dirtyFightEnter, ""), c.expected);
  }
}

TEST_F(ConfirmChecks, TheChaosCubeUpgradeNeedsItsMaterial) {
  // Grade and bigtype together decide which material is needed. Row 1 takes an arousal piece, row
  // 2 an awaken stone, and rows 3 and 4 another copy of the same item; row 5 matches no rule and
  // is refused. Only the ring has a name key, because its refusal names the missing item.
  FillRows(GDM::itemTemplate, {{1, GridRows::Row("1", Item::max, {{Item::grade, "7"}, {Item::bigtype, "6"}})},
                               {2, GridRows::Row("2", Item::max, {{Item::grade, "7"}, {Item::bigtype, "3"}})},
                               {3, GridRows::Row("3", Item::max, {{Item::grade, "6"}, {Item::bigtype, "4"},
                                                                  {Item::name_key, "ITEM_RING"}})},
                               {4, GridRows::Row("4", Item::max, {{Item::grade, "7"}, {Item::bigtype, "16"}})},
                               {5, GridRows::Row("5", Item::max, {{Item::grade, "6"}, {Item::bigtype, "7"}})}});
  // Starts with the separator between title and text. The ring cases cut those three characters
  // off, since the item's name comes between the separator and the message.
  const std::string refused = " / PB_TEXT_UPGRADEITEMNONMATERIAL";
  struct Case {
    // The item to upgrade always sits under unique index 10, and the copies pile up under 11 and
    // above. The item never counts as its own copy, and neither does a locked or worn one, so the
    // ring is refused until the free copy 13 is added.
    const char* name;
    std::function<void()> fixture;
    V expected;
  } cases[] = {
      {"grade 7, bigtype 6, no arousal piece",
       [&] { AddItem(10, 1); Data(Slot::exArousalPiece) = 0; }, {"box PB_TEXT_UPGRADEITEM" + refused}},
      {"grade 7, bigtype 6", [&] { Data(Slot::exArousalPiece) = 1; }, {"dialog 144 10"}},
      {"grade 7, bigtype 3, no awaken stone",
       [&] { AddItem(10, 2); Data(Slot::AwakenStone) = 0; }, {"box PB_TEXT_UPGRADEITEM" + refused}},
      {"grade 7, bigtype 3", [&] { Data(Slot::AwakenStone) = 3; }, {"dialog 144 10"}},
      {"a ring without another copy", [&] { AddItem(10, 3); }, {"box PB_TEXT_UPGRADEITEM / Ring" + refused.substr(3)}},
      {"a ring whose copy is locked or worn",
       [&] { AddItem(11, 3, 1); AddItem(12, 3, 0, 2); }, {"box PB_TEXT_UPGRADEITEM / Ring" + refused.substr(3)}},
      {"a ring with a free copy", [&] { AddItem(13, 3); }, {"dialog 144 10"}},
      {"grade 7, bigtype 16 takes a copy", [&] { AddItem(10, 4); AddItem(14, 4); }, {"dialog 144 10"}},
      {"anything else", [&] { AddItem(10, 5); }, {"box PB_TEXT_UPGRADEITEM" + refused}},
      {"no such item", [&] { Player().inventory_item.erase(10); }, {"box PB_TEXT_UPGRADEITEM" + refused}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Called without a null test, since every case in this table has a fixture.
    c.fixture();
    EXPECT_EQ(Check(Kind::chaosCubeItemUpgrade, "10"), c.expected);
  }
}

TEST_F(ConfirmChecks, AKindWithoutACheckDoesNothingAtAll) {
  // The kinds that have a check of their own. A kind that gains one has to be added here, or the
  // loop below fails as soon as that check does something for "1,2,3".
  const std::set<Kind> checked = {
      Kind::search_girl_retry, Kind::search_getgirl, Kind::tomemory, Kind::evolutionitem, Kind::sellitem,
      Kind::registitem, Kind::openslotindex, Kind::registgirlslot, Kind::dategogo, Kind::nickname,
      Kind::changenickname, Kind::changeguildname, Kind::gachaitem, Kind::gachaitem10, Kind::upgradegirl,
      Kind::dailystore, Kind::memoryGirlSlotAdd, Kind::invenItemSlotAdd, Kind::girlStateLevelUp, Kind::gogopvp5,
      Kind::LegendDungeonJoin, Kind::LegendDungeonEnterLater, Kind::item7Upgrade, Kind::returnGirlSkillMaterial,
      Kind::chaosSeal, Kind::chaosCheck, Kind::girlStateLevelUpAll, Kind::gogopvp10, Kind::ItemEvolutionAll,
      Kind::ItemUpgradeAll, Kind::SevenItemEvolutionAll, Kind::guildemblem, Kind::gogopvpTotal,
      Kind::girlStateItemFriendshipAll, Kind::guildemblemBuy, Kind::dirtyFightEnter, Kind::SummonMythGirl,
      Kind::RealCheckSummonMythGirl, Kind::OpenAccessoryEquip, Kind::OpenAccessorySlot, Kind::AccessoryCompose,
      Kind::AccessoryUnEquip, Kind::chaosCubeItemUpgrade, Kind::chaosCubeAccessoryUpgrade, Kind::gogopvpLobby};
  for (int32_t value = 0; value <= 160; ++value) {
    const auto kind = static_cast<Kind>(value);
    if (checked.count(kind) != 0) continue;
    SCOPED_TRACE(value);
    // The click sound leaves no line in the outcome, so it is tested separately. Stopping it first
    // keeps a sound that was already playing from being blamed on this kind.
    SoundManager::Instance().ClickSound.stop();
    EXPECT_EQ(Check(kind, "1,2,3"), V{});
    EXPECT_FALSE(SoundManager::Instance().ClickSound.is_playing());
  }
}

}  // namespace
}  // namespace confirm_test
