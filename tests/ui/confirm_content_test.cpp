/*
 * Checks what each kind of confirmation question puts in its dialog: title, body, layout, price,
 * icon and the option not to ask again. SetUp fills texts and tables with known values and puts
 * Recording between the dialog builder and the kinds' content rules, so a test calls Ask and then
 * reads the outcome from the static `seen`. Reset restores the player and controller before a
 * case, the case's setup changes what it needs, and Finish closes what the question opened. One
 * test compares a case for each kind, one checks the warning for missing data, one feeds odd
 * parameters to emptied tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/data/columns/battle_columns.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/columns/shop_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/record_layouts.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/girls_state.h"
#include "game/guild/guild_social_states.h"
#include "game/items/process_button_accessory_compose_part.h"
#include "game/items/process_button_accessory_disassemble_part.h"
#include "game/items/process_button_items_part.h"
#include "game/items/process_button_item_disassembly_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/ui_recorder.h"
#include "ui/confirm_fixture.h"

namespace confirm_test {
namespace {

using L = AskContent::Layout;
using SysId = GDM::systemdataid;
using Item = GDM::itemTemplate_;
using Girl = GDM::somegirlTemplate_;
using GoodsCol = GDM::goodstype_;
using Stage = GDM::MysteryDungeonStageTemplate_;

// The text the fixture gives a key.
std::string T(std::string_view key) { return "<" + std::string(key) + ">"; }

// Texts with placeholders; every other key of `kPlainKeys` reads "<KEY>".
const std::map<std::string, std::string> kFormats = {
    {"PB_TEXT_SELLATNDIA", "<PB_TEXT_SELLATNDIA {0}>"},
    {"PB_TEXT_ACCESSORY_DISASSEMBLE_ASK", "<PB_TEXT_ACCESSORY_DISASSEMBLE_ASK {0}>"},
    {"PB_TEXT_EXPIRESCOUTON", "<PB_TEXT_EXPIRESCOUTON {0} {1}>"},
    {"PB_TEXT_OPENDUNGEONGUILDPROPERTY", "<PB_TEXT_OPENDUNGEONGUILDPROPERTY {0}>"},
    {"PB_TEXT_OPENDUNGEONDIA", "<PB_TEXT_OPENDUNGEONDIA {0}>"},
    {"PB_TEXT_OPENDUNGEONFORFREE", "<PB_TEXT_OPENDUNGEONFORFREE {0}>"},
    {"PB_TEXT_WILLYOUTAKEHISSEAT", "<PB_TEXT_WILLYOUTAKEHISSEAT {0} {1}>"},
    {"PB_TEXT_EXPAND5SLOTWITHDIA", "<PB_TEXT_EXPAND5SLOTWITHDIA {0}>"},
    {"PB_TEXT_EXPAND10SLOTWITHDIA", "<PB_TEXT_EXPAND10SLOTWITHDIA {0}>"},
    {"PB_TEXT_WILLYOUGETSKILLPICNICEXP", "<PB_TEXT_WILLYOUGETSKILLPICNICEXP {0}>"},
    {"PB_TEXT_WILLYOULEVELUPSKILL", "<PB_TEXT_WILLYOULEVELUPSKILL {0}>"},
    {"PB_TEXT_SKILLUPGARDEALLCHECK", "<PB_TEXT_SKILLUPGARDEALLCHECK {0}>"},
    {"PB_TEXT_WILLYOUBUYCHAIRWITHDIA", "<PB_TEXT_WILLYOUBUYCHAIRWITHDIA {0}>"},
    {"PB_TEXT_WILLYOUDOHUNTINGWITHDIA", "<PB_TEXT_WILLYOUDOHUNTINGWITHDIA {0}>"},
    {"PB_TEXT_WILLYOURETURNSKILLWITHDIA", "<PB_TEXT_WILLYOURETURNSKILLWITHDIA {0}>"},
    {"PB_TEXT_WILLYOUOPENSPECIALGIRLMILEAGE", "<PB_TEXT_WILLYOUOPENSPECIALGIRLMILEAGE {0}>"},
    {"PB_TEXT_SELECTSTUDYGIRLCHECK", "<PB_TEXT_SELECTSTUDYGIRLCHECK {0}>"},
    {"PB_TEXT_DIRTYFIGHTTOTALADDENTERCHECK", "<PB_TEXT_DIRTYFIGHTTOTALADDENTERCHECK {0} {1}>"},
    {"PB_TEXT_USEITEMRANDOMALL_DESC", "<PB_TEXT_USEITEMRANDOMALL_DESC {0}>"},
    {"PB_TEXT_USEGIRLRANDOMALL_DESC", "<PB_TEXT_USEGIRLRANDOMALL_DESC {0}>"},
    {"PB_TEXT_SPEEDSTUDYIN5MINUTES_DESC", "<PB_TEXT_SPEEDSTUDYIN5MINUTES_DESC {0} {1}>"},
    {"PB_TEXT_ACCESSORY_EQUIP_CHANGE", "<PB_TEXT_ACCESSORY_EQUIP_CHANGE {0} {1} {2}>"},
    {"PB_TEXT_ACCESSORY_EQUIP_DESC", "<PB_TEXT_ACCESSORY_EQUIP_DESC {0} {1}>"},
    {"PB_TEXT_ACCESSORY_SLOT_OPEN_DESC", "<PB_TEXT_ACCESSORY_SLOT_OPEN_DESC {0} {1}>"},
    {"PB_TEXT_MOVESTAGE_DESC", "<PB_TEXT_MOVESTAGE_DESC {0} {1}>"},
    {"PB_TEXT_MYSTERY_MOVESTAGE_USECOIN", "<PB_TEXT_MYSTERY_MOVESTAGE_USECOIN {0}>"},
    {"PB_TEXT_MYSTERY_MOVESTAGE_USECOIN2", "<PB_TEXT_MYSTERY_MOVESTAGE_USECOIN2 {0} {1} {2}>"},
    {"PB_TEXT_DIRTYFIGHT_REMAINITEM", "<PB_TEXT_DIRTYFIGHT_REMAINITEM {0}|{1}>"},
    {"PB_TEXT_ACCESSORY_FREE_UNEQUIP_DESC", "<PB_TEXT_ACCESSORY_FREE_UNEQUIP_DESC {0}>"},
    // Formatted without values: only the doubled braces change.
    {"PB_TEXT_ACCESSORY_EQUIP_EVOLUTION", "<PB_TEXT_ACCESSORY_EQUIP_EVOLUTION {{x}}>"},
    {"PB_TEXT_UPGRADEITEMCHAOSCUBE", "<PB_TEXT_UPGRADEITEMCHAOSCUBE {0}|{1}>"},
    {"PB_TEXT_UNREGISTERITEMCHAOSCUBE", "<PB_TEXT_UNREGISTERITEMCHAOSCUBE {0}>"},
    {"PB_TEXT_UPGRADEACCESSORYCHAOSCUBE", "<PB_TEXT_UPGRADEACCESSORYCHAOSCUBE {0}>"},
    {"PB_TEXT_GOTOSTOREBUYUPGRADEITEM3DESC", "<PB_TEXT_GOTOSTOREBUYUPGRADEITEM3DESC {0}>"},
    {"PB_TEXT_REVIEWEVENT_DESC", "<PB_TEXT_REVIEWEVENT_DESC {0}>"},
    {"PB_TEXT_MYSTERYRESETGIRLDESC", "<PB_TEXT_MYSTERYRESETGIRLDESC {0}>"},
    {"PB_TEXT_SELLATNTICKET", "<PB_TEXT_SELLATNTICKET {0}>"},
    {"PB_TEXT_SELLATNCASH", "<PB_TEXT_SELLATNCASH {0}>"},
    // Names of the table rows.
    {"ITEM_SWORD", "Sword"}, {"ITEM_HELM", "Helm"}, {"ITEM_AMULET", "Amulet"}, {"ITEM_CAPE", "Cape"},
    {"ITEM_CROWN", "Crown"}, {"GIRL_ANA", "Ana"}, {"GIRL_BEA", "Bea"}, {"GIRL_CIA", "Cia"}, {"GIRL_DIA", "Dia"},
    {"ACC_RING", "Ring"}, {"ACC_BELT", "Belt"}, {"GOODS_EXAROUSAL", "ExArousal"}, {"GOODS_EXAWAKEN", "ExAwaken"},
    {"GOODS_STAR", "Star"},
};

// FillTexts splits this on white space, so line breaks and indents carry no meaning and a key may
// stand anywhere in it. A key that a rule uses but that stands neither here nor in kFormats shows
// without its brackets and logs a warning, which the first test counts as a failure.
constexpr const char* kPlainKeys = R"(
  PB_TEXT_QUESTION PB_TEXT_FAILED PB_TEXT_WRONGCALL PB_TEXT_VIPORLEVEL9
  PB_TEXT_WILLYOUHUNTING PB_TEXT_WILLYOUBUYHUNTINGTICKET PB_TEXT_WILLYOUBUY PB_TEXT_WILLYOUBUY1 PB_TEXT_WILLYOUTALKTO
  PB_TEXT_WILLYOUMAKEHERGF PB_TEXT_MAKEALLGF456 PB_TEXT_MAKEALLGF7 PB_TEXT_WILLYOUSURELYEVOLVE PB_TEXT_WILLYOUEVOLVE
  PB_TEXT_WILLYOUSURELYSELL PB_TEXT_WILLYOUDODATE PB_TEXT_WILLYOUPLACEINSLOT PB_TEXT_PLACEINSLOT
  PB_TEXT_WILLYOUDISPLACEFROMSLOT PB_TEXT_DISPLACEFROMSLOT PB_TEXT_SENDTOLOBBY PB_TEXT_LOBBYGIRLCHANGEDESC
  PB_TEXT_EXPANDSLOT PB_TEXT_EXPANDSLOTTO PB_TEXT_MOVETODATE PB_TEXT_WILLYOUQUITSEARCH PB_TEXT_HUNTINGREWARD
  PB_TEXT_WILLYOUGETREWARD PB_TEXT_SETNICKNAME PB_TEXT_WOULDYOULIKETHIS PB_TEXT_SUMMON PB_TEXT_NOTENOUGHRESOURCE
  PB_TEXT_WILLYOUCHARGERESOURCE PB_TEXT_T1 PB_TEXT_B1 PB_TEXT_WILLYOUOPENNORMALCHEST PB_TEXT_WILLYOUOPENGOLDENCHEST
  PB_TEXT_WILLYOUBUYTHIS PB_TEXT_WILLYOUENTER PB_TEXT_PVPFIELD PB_TEXT_EXITGUILD PB_TEXT_WILLYOUEXITGUILD
  PB_TEXT_ENTERDUNGEON PB_TEXT_WILLYOUENTERDUNGEON PB_TEXT_GUILDDUNGEON PB_TEXT_WILLYOUUPGRADE PB_TEXT_BUYIT
  PB_TEXT_QUITGAME PB_TEXT_WILLYOUQUITGAME PB_TEXT_SUMMONSPECIALGIRL PB_TEXT_WILLYOUSUMMONSPECIALGIRL
  PB_TEXT_CHANGENICKNAME PB_TEXT_CHANGEGUILDMASTER PB_TEXT_WILLYOUCHANGEGUILDMASTER PB_TEXT_CHOOSESUBGUILDMASTER
  PB_TEXT_WILLYOUCHOOSESUBGUILDMASTER PB_TEXT_EXPELGUILDMEMBER PB_TEXT_WILLYOUEXPELMEMBER PB_TEXT_CHANGEGUILDMASTERPLZ
  PB_TEXT_WILLYOUREQUESTCHANGEMASTER PB_TEXT_ITEMDISASSEMBLE PB_TEXT_WILLYOUOPENTENT PB_TEXT_WILLYOUUSEEGGITEM
  PB_TEXT_ADDGIRLFRIEND PB_TEXT_SKILL PB_TEXT_ADDITEMSLOT PB_TEXT_SKILLLEVELUP PB_TEXT_BLOODSTONE
  PB_TEXT_LEGENDDUNGEONENTERREQUEST PB_TEXT_BUYCHAIR PB_TEXT_UPGRADEITEM PB_TEXT_SPECIALITEMUPGRADECAUTION
  PB_TEXT_HUNTINGAVENUE PB_TEXT_SKILLRETURN PB_TEXT_WILLYOUUSECHALLENGE PB_TEXT_WILLYOUUSESTABBING
  PB_TEXT_WILLYOUUSEBIGSUPERSTABBING PB_TEXT_OPENSPECIALGIRLMILEAGE PB_TEXT_OPENLEGENDSTONEMILEAGE
  PB_TEXT_STUDYGIRLTITLE PB_TEXT_CHAOSCUBE PB_TEXT_DIRTYFIGHTGIRLRESELECT PB_TEXT_AMERICANOPACKSPECIALREWARD
  PB_TEXT_ONLYONEREWARDCAUTION PB_TEXT_SKILLUPGRADEALL PB_TEXT_ITEMEVOLVEALL PB_TEXT_ITEMEVOLVEALLCHECK
  PB_TEXT_ITEMUPGRADEALL PB_TEXT_ITEMUPGRADEALLCHECK PB_TEXT_MAKEGUILDMARK PB_TEXT_MAKEGUILDMARKCHECK
  PB_TEXT_LEGENDDUNGEONENTER PB_TEXT_WILLYOUENTERDARKDUNGEON PB_TEXT_WILLYOUENTERCELESTIALDUNGEON
  PB_TEXT_SERVERPVPFIELD PB_TEXT_ENTERPVPTOTAL PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_TITLE
  PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_DESC SVR_TEXT_0194 SVR_TEXT_0198 PB_TEXT_FRIENDSHIPALL
  PB_TEXT_FRIENDSHIPALLCHECK PB_TEXT_CHANGEGUILDNAME PB_TEXT_GUILDDUNGEON1 PB_TEXT_USERECOVERTICKETCHECK
  PB_TEXT_DIMENSIONCRACK PB_TEXT_LEGENDDUNGEON PB_TEXT_BUYGUILDMARK PB_TEXT_BUYTICKET PB_TEXT_ALLDISASSEMBLECAUTION
  PB_TEXT_BUYITEM PB_TEXT_SERVERDIRTYFIGHT PB_TEXT_DIRTYFIGHTTOTALENTERCHECK PB_TEXT_DIRTYFIGHTTOTALGIRLRESELECT
  PB_TEXT_EVOLUTIONGIRLALL_TITLE PB_TEXT_EVOLUTIONGIRLALL_DESC PB_TEXT_BUYGIRLPRIVATEITEM
  PB_TEXT_ASK_USE_BREAKEGGTOOL_TITLE PB_TEXT_SEVEN_EVOLUTIONGIRLALL_TITLE PB_TEXT_SEVEN_EVOLUTIONGIRLALL_DESC
  PB_TEXT_SEVEN_ITEMEVOLVEALL PB_TEXT_SEVEN_ITEMEVOLVEALLCHECK PB_TEXT_NOASK_TITLE PB_TEXT_NOASK_DESC
  PB_TEXT_BUYALLCHECK PB_TEXT_USEITEMRANDOMALL_TITLE PB_TEXT_SUMMONGIRL_TITLE PB_TEXT_SUMMONGIRL_DESC
  PB_AUTODATE_POPUP_TITLE PB_TEXT_ONDATENORMAL PB_TEXT_ONDATESPECIAL PB_TEXT_SWEEPADVENTURE PB_TEXT_SWEEPADVENTUREDESC
  PB_TEXT_SPEEDSTUDYIN5MINUTES_TITLE PB_TEXT_SUMMONGIRL_REAL_TITLE PB_TEXT_SUMMONGIRL_REAL_DESC PB_TEXT_SCOUT
  PB_TEXT_SCOUTACKYES PB_TEXT_SCOUTACKNO PB_TEXT_SWEEPADVENTUREALL_TITLE PB_TEXT_SWEEPADVENTUREALL_DESC
  PB_TEXT_GETPIECEALLSELECTADVENTURE_TITLE PB_TEXT_GETPIECEALLSELECTADVENTURE_DESC GM_SHOP_COSTUME_BUY
  SVR_TEXT_COFFEEHOUSE PB_TEXT_TRANSCENDENCE PB_TEXT_DESC_TRANSCENDENCE PB_TEXT_MYSTERYDUNGEON_STAGE_OPEN_TITLE
  PB_TEXT_ACCESSORY_EQUIP_TITLE PB_TEXT_ACCESSORY_SLOT_OPEN_TITLE PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE
  PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_RARE PB_TEXT_ACCESSORY_ENCHANT_TITLE PB_TEXT_ACCESSORY_EVOLUTION_TITLE
  PB_TEXT_ACCESSORY_ELEMENT_TITLE PB_TEXT_ACCESSORY_COMPOSE_TITLE PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE
  PB_TEXT_CHAOSCUBEGIRLALERTTITLE PB_TEXT_CHAOSCUBEGIRLALERT PB_TEXT_MOVESTAGE_TITLE PB_TEXT_TRAPQUESTION
  PB_TEXT_ASK_USE_EXPULSION_TITLE PB_TEXT_ACCESSORY_UNEQUIP_TITLE PB_TEXT_ATTACK_OTHER_STAGE_TITLE
  PB_TEXT_MYSTERY_ATTACK_OTHER_STAGE PB_TEXT_GO1 PB_TEXT_A PB_TEXT_B PB_TEXT_ACCESSORY_COMPOSE_NOT_MATERIAL
  PB_TEXT_ACCESSORY_MOVE PB_TEXT_GOTOACCESSORY PB_TEXT_FAQ PB_TEXT_FAQFINISH PB_TEXT_GAMECENTER_TITLE
  PB_TEXT_GAMECENTER_DESC GM_TEXT_CONTESTSELECTGIRLPOWERUPTITLE GM_TEXT_CONTESTSELECTGIRLPOWERUPDESC
  PB_TEXT_GOTOSTOREBUYUPGRADEITEM3TITLE PB_TEXT_GACHASALEENDTITLE PB_TEXT_GACHASALEENDDESC PB_TEXT_REVIEWEVENT_TITLE
  PB_TEXT_LEGENDDUNGEON_CHOOSEONE_CHECK PB_TEXT_MYSTERYRESETGIRLTITLE SVR_TEXT_MYSTERY_POPUP_TITLE
  PB_TEXT_MYSTERYDUNGEONSTORE
)";

// What the kind's rule made of the dialog, as the builder went on with it.
struct Seen {
  // Tells a rule that ran from one that was never reached. The other fields can't show this, as a
  // rule may leave them at their starting values. Only Recording sets it, and `seen = {}` clears
  // it before a question.
  bool asked = false;
  // A copy taken when the rule returned, so it doesn't follow what the builder does with its own
  // content afterwards.
  AskContent content{};
  // The kind as the rule left it, which isn't always the kind asked: guilddungeonopenFree comes
  // back as guilddungeonopenDia.
  Kind kind = Kind::none;
  // The parameter as the rule left it. tomemory is asked with an empty one and leaves "1" or "2",
  // and gocharge cuts "7,PB_TEXT_T1,PB_TEXT_B1" down to "7".
  std::string param{};
  // The tests only ask whether this is `show`; they don't tell the other results apart. sellitem
  // with the unknown item 999 is a case that expects something other than `show`.
  AskRuleResult result = AskRuleResult::show;
};

// One test goes through many cases in the same world, so texts and tables are filled once per test
// while Reset runs once per case. Whatever a case changes has to be put back by Reset, by Finish
// or by the test itself, or it leaks into the next case.
class ConfirmContent : public ConfirmRoad {
 protected:
  // Static because Recording is a static function and has no fixture object to write to. It
  // therefore outlives a single question, and a test clears it before it asks again.
  static inline Seen seen;
  // Takes the place of the rule for whatever kind is asked. It finds the real rule with
  // AskContentRuleOf, runs it on the builder's own context and content, notes the outcome in
  // `seen` and hands the result back unchanged, so the builder goes on as it would without the
  // recording.
  static AskRuleResult Recording(AskRuleContext& context, AskContent& content) {
    // The kind is read once for the lookup, before the rule runs, and once for the record, after
    // it. A rule may rewrite context.asktype and context.param, so noting either of them earlier
    // would miss the change that the answer later works with.
    const AskRuleResult result = AskContentRuleOf(context.asktype)(context, content);
    seen = {true, content, context.asktype, context.param, result};
    return result;
  }

  // The base class sets up first because the rest builds on it. Of the tables filled here only
  // systemdata is written again by Reset, so a case that changes another table or a text has to
  // see to its return itself, as the second test does with FillTexts.
  void SetUp() override {
    ConfirmRoad::SetUp();
    FillTexts();
    FillTables();
    // Replaces the lookup of rules with one that ignores the kind and gives Recording each time.
    // The kind isn't lost: Recording reads it from context.asktype and does the real lookup.
    PartOf<ProcessButtonConfirmPart>(ui()).askContentRuleOf = [](Kind) -> ProcessButtonConfirmPart::AskContentRule { return &Recording; };
  }

  // The texts of the test, at language index 2.
  static void FillTexts() {
    // The manager's own table, not a copy. Texts written or erased through it count for the next
    // question at once.
    auto& table = TextManager::Instance().stringTable;
    std::istringstream keys(kPlainKeys);
    // Four entries per key, with the text only in the third. Code that read another language index
    // would get an empty string, which fails the comparison instead of matching by accident.
    for (std::string key; keys >> key;) table[key] = {"", "", T(key), ""};
    // Runs after the plain keys, so a key that stood in both lists would end up with its format.
    // The formats keep the key in front of the placeholder, so a body such as "<PB_TEXT_SELLATNDIA
    // 250>" shows both which text was used and which value went into it.
    for (const auto& [key, text] : kFormats) table[key] = {"", "", text, ""};
  }

  // Builds one systemdata line: the row number, an empty cell, then five value cells. Sys(74,
  // {"3", "50"}) gives "74,,3,50,,,", where 3 is value1, 50 is value2 and the other three are
  // blank.
  static std::string Sys(int32_t row, std::vector<std::string> values) {
    std::string out = std::to_string(row) + ",";
    // Pads a short list with empty strings, so each line has the same number of cells whatever the
    // caller names. Values past the fifth would be cut off here without notice.
    values.resize(5);
    for (const std::string& v : values) out += "," + v;
    return out;
  }
  // Takes the cells as pairs of column and text, so a row lists only the columns the cases depend
  // on, in whatever order reads best. Columns are named by their enumerators, so they stay right
  // when the enum's numbers move.
  template <class Col>
  static std::string Row(int32_t id, Col count, const std::vector<std::pair<Col, std::string>>& cells) {
    return GridRows::Row(std::to_string(id), count, cells);
  }

  // The systemdata rows the kinds read; a case may change one and the next case gets them back.
  std::map<int32_t, std::string> BaseSystemRows() const {
    auto id = [](SysId row) { return static_cast<int32_t>(row); };
    // Prices such as 570, 580 and 590 differ between rows, so an expected cost also tells which
    // cell was read: 601 is value1 of evolutiongirl and 602 its value2. In a pair such as {"3",
    // "660"} the first is the goods and the second the amount. dirtyFightEnter "2" reads the third
    // cell of its two rows, counted from 0, and expects 30 and 3 in its body. A changed number
    // here needs the same change in the cases.
    std::map<int32_t, std::string> rows = {
        {id(SysId::firegirl), Sys(id(SysId::firegirl), {"10", "25", "30", "40"})},
        {id(SysId::searchsystemdata), Sys(id(SysId::searchsystemdata), {"", "", "7"})},
        {id(SysId::slotopenprice), Sys(id(SysId::slotopenprice), {"100", "200", "300"})},
        {id(SysId::normalstore_vip1), Sys(id(SysId::normalstore_vip1), {"570"})},
        {id(SysId::normalstore_vip2), Sys(id(SysId::normalstore_vip2), {"580"})},
        {id(SysId::normalstore_vip3), Sys(id(SysId::normalstore_vip3), {"590"})},
        {id(SysId::evolutiongirl), Sys(id(SysId::evolutiongirl), {"601", "602"})},
        {id(SysId::evolutionitem), Sys(id(SysId::evolutionitem), {"611", "612"})},
        {id(SysId::gachaitem), Sys(id(SysId::gachaitem), {"3", "630"})},
        {id(SysId::gachaitem10), Sys(id(SysId::gachaitem10), {"3", "650", "", "654"})},
        {id(SysId::getgirlprice1), Sys(id(SysId::getgirlprice1), {"3", "660"})},
        {id(SysId::getgirlprice2), Sys(id(SysId::getgirlprice2), {"3", "670"})},
        {id(SysId::getgirlprice3), Sys(id(SysId::getgirlprice3), {"3", "680"})},
        {id(SysId::darkstorn1), Sys(id(SysId::darkstorn1), {"700"})},
        {id(SysId::darkstorn2), Sys(id(SysId::darkstorn2), {"710"})},
        {id(SysId::darkitemevolution), Sys(id(SysId::darkitemevolution), {"731", "732"})},
        {id(SysId::pvpinfo), Sys(id(SysId::pvpinfo), {"3", "50"})},
        {id(SysId::luxuryhuntingprice), Sys(id(SysId::luxuryhuntingprice), {"3", "810"})},
        {id(SysId::girlupgradeprice), Sys(id(SysId::girlupgradeprice), {"821", "822", "823", "824"})},
        {id(SysId::AwakenItemDissolve), Sys(id(SysId::AwakenItemDissolve), {"36", "900"})},
        {id(SysId::returnGirlSkillMaterialPrice), Sys(id(SysId::returnGirlSkillMaterialPrice), {"5"})},
        {id(SysId::mileageBoxUpgradeCrystal), Sys(id(SysId::mileageBoxUpgradeCrystal), {"3", "1070"})},
        {id(SysId::dirtyFightReselectGirlDia), Sys(id(SysId::dirtyFightReselectGirlDia), {"12"})},
        {id(SysId::dirtyFightAddEnterDia), Sys(id(SysId::dirtyFightAddEnterDia), {"10", "20", "30", "40", "50"})},
        {id(SysId::dirtyFightAddEnterMinusPoint),
         Sys(id(SysId::dirtyFightAddEnterMinusPoint), {"1", "2", "3", "4", "5"})},
        {id(SysId::EquipAccessoryCount), Sys(id(SysId::EquipAccessoryCount), {"", "15"})},
        {id(SysId::AccessorySlotOpen), Sys(id(SysId::AccessorySlotOpen), {"1440", "1441", "1442"})},
        {id(SysId::AccessoryFreeUnEquip), Sys(id(SysId::AccessoryFreeUnEquip), {"", "300", "2", "4"})},
        {id(SysId::gachaDiscount), Sys(id(SysId::gachaDiscount), {"1681", "1682"})},
    };
    // Gives a run of neighbouring rows, both ends included, goods 2 and ten times their own number
    // as the price. buyitem_normalstore "4" expects 510, the price of row 51, and "9" expects 560,
    // that of row 56. The loop goes by number, so it needs the first enumerator to lie below the
    // last, and it writes over a row of this range that was set above.
    for (int32_t r = id(SysId::normalstore_diatomoney_1); r <= id(SysId::normalstore_diatocash_3); ++r) {
      rows[r] = Sys(r, {"2", std::to_string(r * 10)});
    }
    return rows;
  }
  // Starts from BaseSystemRows each time and swaps one row, so two calls in one case don't add up:
  // the second brings the first one's row back to normal. An empty list keeps the row but leaves
  // its value cells blank, which is how the second test makes value1 and value2 of pvpinfo
  // lacking.
  void SetSystemRow(SysId row, std::vector<std::string> values) {
    auto rows = BaseSystemRows();
    rows[static_cast<int32_t>(row)] = Sys(static_cast<int32_t>(row), std::move(values));
    FillRows(GDM::systemdataTemplate, rows);
  }

  // The same number means different things in different tables: 5 is a sword in itemTemplate, a
  // girl without a name in somegirlTemplate and a stage in MysteryDungeonStageTemplate. A case's
  // parameter often names a row directly, so renumbering a row breaks the cases that use it.
  void FillTables() {
    FillRows(GDM::systemdataTemplate, BaseSystemRows());
    // Type and grade decide which price and material a rule picks. Item 5, of grade 4, evolves for
    // 611 of goods 2, while item 6, of grade 5, costs 732 of goods 4. Items 7, 8 and 9 serve
    // chaosCubeItemUpgrade: type 8 at grade 7 asks for ExArousal, type 3 at grade 7 for ExAwaken,
    // type 16 for the item's own name. Sold, item 5 shows 250, but the returntype 9 of item 6
    // leaves the body empty.
    FillRows(GDM::itemTemplate,
             {{5, Row(5, Item::max, {{Item::bigtype, "1"}, {Item::grade, "4"}, {Item::name_key, "ITEM_SWORD"},
                                     {Item::profile_src, "sword_s"}, {Item::returntype, "3"},
                                     {Item::returnvalue, "250"}})},
              {6, Row(6, Item::max, {{Item::bigtype, "3"}, {Item::grade, "5"}, {Item::name_key, "ITEM_HELM"},
                                     {Item::profile_src, "helm_s"}, {Item::returntype, "9"}})},
              {7, Row(7, Item::max, {{Item::bigtype, "8"}, {Item::grade, "7"}, {Item::name_key, "ITEM_AMULET"}})},
              {8, Row(8, Item::max, {{Item::bigtype, "3"}, {Item::grade, "7"}, {Item::name_key, "ITEM_CAPE"}})},
              {9, Row(9, Item::max, {{Item::bigtype, "16"}, {Item::grade, "5"}, {Item::name_key, "ITEM_CROWN"}})}});
    // The grades are 4, 5, 6, 7 and 3 in the order of the ids, so girl row 4 is the one of grade
    // 7. Row 1 has two prices for search_getgirl: "2,1,1" expects the normal one, 40 of goods 2,
    // and "2,0,1" the other, 90 less 2 x 10 minuscrystal, so 70 of goods 3. Row 2 has getType 1,
    // which is taken without a question. Row 3 lends its name to a buyitem_vipstore case.
    FillRows(GDM::somegirlTemplate,
             {{1, Row(1, Girl::max, {{Girl::grade, "4"}, {Girl::name_key, "GIRL_ANA"}, {Girl::getnormalType, "2"},
                                     {Girl::getnormalValue, "40"}, {Girl::getType, "3"}, {Girl::getValue, "90"},
                                     {Girl::minuscrystal, "10"}})},
              {2, Row(2, Girl::max, {{Girl::grade, "5"}, {Girl::name_key, "GIRL_BEA"}, {Girl::getType, "1"},
                                     {Girl::getValue, "500"}, {Girl::minuscrystal, "0"}})},
              {3, Row(3, Girl::max, {{Girl::grade, "6"}, {Girl::name_key, "GIRL_CIA"}})},
              {4, Row(4, Girl::max, {{Girl::grade, "7"}, {Girl::name_key, "GIRL_DIA"}})},
              {5, Row(5, Girl::max, {{Girl::grade, "3"}})}});
    std::map<int32_t, std::string> goods;
    // Plain rows first, in which the row number and goodsid agree. The lines below then replace
    // five of them, so they have to come after this loop.
    for (int32_t r = 1; r <= 42; ++r) goods[r] = Row(r, GoodsCol::max, {{GoodsCol::goodsid, std::to_string(r)}});
    // dirtyFightReselectGirlDia holds 12, and both reselect cases expect goods 12 with the icon of
    // this row. Their cost, 2 or 3, is the parameter and doesn't come from a table.
    goods[12] = Row(12, GoodsCol::max, {{GoodsCol::goodsid, "12"}, {GoodsCol::icon, "reselect_icon"}});
    // linkintdata ties these goods to a player slot. With the parameter "20,1" the random-box
    // kinds come to the 70 boxes that Reset stores in skillbook1.
    goods[20] = Row(20, GoodsCol::max, {{GoodsCol::goodsid, "20"}, {GoodsCol::linkintdata, "63"}});
    // Used for its price and for its name: AccessoryEvolutionElement "30" expects a cost of 777,
    // and gotoStoreForBuyUpgradeGoods "30" expects "Star" in its body.
    goods[30] = Row(30, GoodsCol::max,
                    {{GoodsCol::goodsid, "30"}, {GoodsCol::value, "777"}, {GoodsCol::name_key, "GOODS_STAR"}});
    // In this row and the next the row number and goodsid differ, 41 against 197 and 42 against
    // 274. The names must be found through the goodsid column: the table ends at row 42, so a
    // lookup by row number would find no row 197 or 274.
    goods[41] = Row(41, GoodsCol::max, {{GoodsCol::goodsid, "197"}, {GoodsCol::name_key, "GOODS_EXAROUSAL"}});
    goods[42] = Row(42, GoodsCol::max, {{GoodsCol::goodsid, "274"}, {GoodsCol::name_key, "GOODS_EXAWAKEN"}});
    FillRows(GDM::goodstype, goods);
    using Date = GDM::dateTemplate_;
    // 15 of goods 1 is the full price. dategogo expects 10 while the discount is on, and 15 in the
    // case that clears admin_eventcontent.
    FillRows(GDM::dateTemplate, {{3, Row(3, Date::max, {{Date::pricetype, "1"}, {Date::pricevalue, "15"}})}});
    using Dungeon = GDM::guilddungeon_;
    // One dungeon with two prices, so the kinds can't be mixed up: guilddungeonopen shows the 250
    // guild points and guilddungeonopenDia the 99.
    FillRows(GDM::guilddungeon,
             {{2, Row(2, Dungeon::max, {{Dungeon::priceguildpoint, "250"}, {Dungeon::priceDia, "99"}})}});
    using Normal = GDM::dailyStoreNormal_;
    using Event = GDM::dailyStoreEvent_;
    // Row 4 stands in both daily stores at different prices, and the second part of the parameter
    // picks the store. "4,1,3" reads this table and expects 3 x 30 = 90 of goods 2; "4,0" reads
    // the event table and expects 7 of goods 3.
    FillRows(GDM::dailyStoreNormal, {{4, Row(4, Normal::max, {{Normal::pricetype, "2"}, {Normal::pricevalue, "30"}})}});
    FillRows(GDM::dailyStoreEvent, {{4, Row(4, Event::max, {{Event::pricetype, "3"}, {Event::pricevalue, "7"}})}});
    using Picnic = GDM::PicnicSkillTemplate_;
    // Given as a plain list and not as a map by id, since the last row has a blank index.
    // picnicSkillUp "5" shows the experience 12345 as "12,345", with its thousands split. "6"
    // meets the blank row, isn't shown and leaves the failure box instead.
    m_rows.Fill(GDM::picnicSkillTemplate, {Row(1, Picnic::Max, {}), Row(2, Picnic::Max, {}), Row(3, Picnic::Max, {}),
                                           Row(4, Picnic::Max, {}), Row(5, Picnic::Max, {{Picnic::exp, "12345"}}),
                                           GridRows::Row("", Picnic::Max, {})});
    using Skill = GDM::girlskilltemplate_;
    // Type 170 puts the bloodstone text into the body of girlStateLevelUp. Type 999 has no text in
    // the rule: the value in the body stays empty and the question shows all the same.
    FillRows(GDM::girlskilltemplate,
             {{7, Row(7, Skill::max, {{Skill::upgradetype, "170"}, {Skill::conditionvalue, "3"}})},
              {8, Row(8, Skill::max, {{Skill::upgradetype, "999"}, {Skill::conditionvalue, "1"}})}});
    using Costume = GDM::GirlCostume_;
    // buyCoustom "6" expects the 600 of goods 3 given here. The second test asks for row 9, which
    // this table doesn't have.
    FillRows(GDM::GirlCostume,
             {{6, Row(6, Costume::Max, {{Costume::rewardtype, "3"}, {Costume::rewardvalue, "600"}})}});
    std::map<int32_t, std::string> stages;
    // Ten stages of act 1 whose numbers can be told apart in a sum. A move from stage 5 to 8 costs
    // the MoveRewardValue of the stages after the start, 6 + 7 + 8 = 21, and the way back from 8
    // to 5 costs 7 + 6 + 5 = 18. Stage 1 costs nothing to enter, so a move there from 2 has no
    // price and gets layout Type3.
    for (int32_t r = 1; r <= 10; ++r) {
      // MoveRewardType is 300 plus the row, so the goods show whose row was used: 308 for a move
      // to 8, 307 for the move from 8 back to 5. killCondition is 10 in row 5, so a player there
      // with 4 coins lacks 6. Going on to 8 adds the 6 and 7 of the stages between, 19 in all;
      // going back to 2 adds 4 and 3, 13 in all.
      stages[r] = Row(r, Stage::Max,
                      {{Stage::Act, "1"}, {Stage::Stage, r == 3 ? "0" : std::to_string(r)}, {Stage::RewardType, "327"},
                       {Stage::RewardValue, std::to_string(r)}, {Stage::MoveRewardType, std::to_string(300 + r)},
                       {Stage::MoveRewardValue, r <= 2 ? "0" : std::to_string(r)},
                       {Stage::killCondition, r == 5 ? "10" : std::to_string(r)}});
    }
    FillRows(GDM::MysteryDungeonStageTemplate, stages);
    using Monster = GDM::MysteryDungeonMonsterTemplate_;
    // mysteryDungeonAttackOtherStageCheck takes the 4 from its parameter "x#4" and expects the 44
    // as its cost.
    FillRows(GDM::MysteryDungeonMonsterTemplate, {{4, Row(4, Monster::max, {{Monster::AttackOtherStageValue, "44"}})}});
    using Acc = GDM::AccessoryTemplate_;
    // decompositionprice is what several accessory kinds charge. The ring costs 40 for each
    // enchantment, and the belt 25 when it is evolved or composed. The names come from ACC_RING
    // and ACC_BELT in kFormats.
    FillRows(GDM::AccessoryTemplate,
             {{2, Row(2, Acc::Max, {{Acc::name_key, "ACC_RING"}, {Acc::decompositionprice, "40"}})},
              {3, Row(3, Acc::Max, {{Acc::name_key, "ACC_BELT"}, {Acc::decompositionprice, "25"}})}});
  }

  // The player and the controller as every case starts.
  void Reset() {
    FillRows(GDM::systemdataTemplate, BaseSystemRows());
    playerinfo& p = Player();
    // Clears the counters in one go, so those a case sets through Data() last for that case only.
    // Many cases rest on the zero: with pvpcount at 0 no free fight is left, and the entry has to
    // be paid.
    p.Data_int = {};
    // The five items of inventory_item take five of the 85 slots and leave 80 free. The random-box
    // cases that set 8 and 2 slots count on the same five items: 3 slots are free in the first and
    // none in the second. Another item added below would shift these numbers.
    p.Data_int[Slot::invenitemslot] = 85;
    // No found girls are held after Reset, so all 80 girl slots are free. That is more than the 70
    // boxes, and useGirlRandomBoxAll expects all 70 to be opened.
    p.Data_int[Slot::invengirlslot] = 80;
    p.Data_int[Slot::skillbook1] = 70;  // the boxes of goods row 20
    // One character for each option index. The cases go up to index 41, which takes 42 characters.
    // With all of them at '0' a question is answered at once only in cases that call SetNoAsk
    // first.
    SetupFlags() = std::string(42, '0');
    // Only the fifth place is still closed. openslotindex then expects 200, which is value2 of
    // slotopenprice. The case that sets "111111" has nothing left to open, and its body comes
    // without a price.
    p.Data_string[playerinfo::ST_characterdata_string::binary_slotopen] = "111101";
    p.inventory_girl.clear();
    p.inventory_item.clear();
    p.inventory_item2.clear();
    p.inventory_memory.clear();
    p.inventory_Accessory.clear();
    // Starts from an empty record, so cells not named here hold their default. The map key and the
    // UniqueIndex cell come from the same number, as a question may name an item by either.
    auto item = [&](int32_t unique, int32_t id, int32_t level) {
      playerinfo::ItemRecord record{};
      record[playerinfo::ST_Inventory_items::id] = id;
      record[playerinfo::ST_Inventory_items::UniqueIndex] = unique;
      record[playerinfo::ST_Inventory_items::level] = level;
      p.inventory_item[unique] = record;
    };
    // Item rows 5 to 9 at levels 1 to 5. The level is part of what shows: registitem writes "Helm+
    // 2" for item 702 but just "Sword" for 701 at level 1, and chaosCubeItemUpgrade puts the level
    // in front of the material, "3|ExArousal" for 703.
    item(701, 5, 1);
    item(702, 6, 2);
    item(703, 7, 3);
    item(704, 8, 4);
    item(705, 9, 5);
    // Puts a copy of the helm into the second item store under a key that inventory_item doesn't
    // have. sellitem "801" can show the helm's icon only if the rule looks in this store too. The
    // copy still carries 702 as its UniqueIndex.
    p.inventory_item2[801] = p.inventory_item[702];
    p.inventory_item2.erase(702);
    // Memory records hold text, unlike the item records above, so the numbers go in as strings.
    auto girl = [&](int32_t index, const char* id, const char* level, const char* accessories) {
      playerinfo::MemoryRecord record{};
      record.set(playerinfo::ST_Inventory_memory::id, id);
      record.set(playerinfo::ST_Inventory_memory::index, std::to_string(index));
      record.set(playerinfo::ST_Inventory_memory::level, level);
      record.set(playerinfo::ST_Inventory_memory::Accessory, accessories);
      p.inventory_memory[index] = record;
    };
    // The last argument lists three accessory slots split by '*', and only the second is taken, by
    // accessory 9001. OpenAccessoryEquip therefore asks about a change from Ring to Belt when slot
    // 2 is chosen, and about a plain equip for slot 1, which Reset chooses.
    girl(501, "1", "1", "0*9001*0");
    // The three girls have the grades 4, 5 and 7. upgradegirl over all of them adds value1, value2
    // and value4 of girlupgradeprice: 821 + 822 + 824 = 2467. The level 3 of this girl shows as
    // "Bea+ 3".
    girl(502, "2", "3", "");
    girl(503, "4", "1", "");
    auto accessory = [&](int32_t index, const char* id, const char* enchant) {
      playerinfo::AccessoryRecord record{};
      record.set(playerinfo::ST_Inventory_Accessory::index, std::to_string(index));
      record.set(playerinfo::ST_Inventory_Accessory::id, id);
      record.set(playerinfo::ST_Inventory_Accessory::enchant, enchant);
      p.inventory_Accessory[index] = record;
    };
    // Enchanted 3 times, where value2 of EquipAccessoryCount allows 15. AccessoryEnchant asked for
    // 10000000 steps is cut to the 12 that are left, and 12 x 40 makes a cost of 480.
    accessory(9001, "2", "3");
    accessory(9002, "3", "0");
    ProcessButton& u = ui();
    // At 0 guildout shows its plain question. A cost above 0 switches it to the text that names
    // the days and the price.
    ScoutStateOf(u).MytransperCost = 0;
    ScoutStateOf(u).GuildExpireDay = 0;
    // The lists below are filled by the setups of single cases. Left as they are, they would add
    // girls, items or accessories of one case to the sum or count of a later one.
    GirlsStateOf(u).girlUpgradeList.clear();
    PartOf<ProcessButtonItemDisassemblyPart>(u).ItemDissassembleList.clear();
    PartOf<ProcessButtonItemDisassemblyPart>(u).ItemDissassembleChoiceList.clear();
    // Tab 1 gives AutoDateAll the text for normal dates; the case that sets 2 expects the one for
    // special dates.
    GirlsStateOf(u).AutoDateSelectTab = 1;
    PartOf<ProcessButtonItemsPart>(u).iSelectSlotAccessory = 1;
    PartOf<ProcessButtonAccessoryDisassemblePart>(u).AccessoryDisassembleTotalPrice = 0;
    PartOf<ProcessButtonAccessoryDisassemblePart>(u).SeletedDisassembleAccessory.clear();
    PartOf<ProcessButtonAccessoryComposePart>(u).mapFindEvolution.clear();
    TutorialStateOf(u).tutorialsubindex = 0;
    // 0 means no filter, so tomemory goes by all found girls. The case that sets 7 relies on the
    // next Reset to take the filter off again.
    PartOf<GameManagerGirlFilterPart>(game()).filterType = 0;
    PartOf<GameManagerEventsPart>(game()).reviewEventRewardValue = "100";
    // The date discount's window is open.
    PartOf<GameManagerContentSettingsPart>(game()).admin_eventcontent = "#,#2000-01-01 00:00:00,2100-01-01 00:00:00";
  }
  // Asks the game's own check instead of assuming that the string set by Reset is accepted. The
  // first test takes the expected date price from the answer, 10 if it is true and 15 if not, so
  // this is only useful after a Reset.
  bool DiscountOn() { return PartOf<ProcessButtonContentPart>(ui()).isAdminEventcontent(ProcessButtonContentPart::GachaEvent::date_discount); }

  // `count` found girls of girl row `girlRow`, keyed from `firstKey`.
  void FoundGirls(int32_t firstKey, int32_t count, const char* girlRow) {
    // Keys run on from firstKey without a gap, so two groups in one case need ranges that don't
    // meet, as (1, 20) and (21, 11) do. Where ranges overlap, the later group would replace girls
    // of the earlier one and the expected cost would no longer fit. 31 girls of row 1 cost 30 x 10
    // = 300, as the question stops counting at 30.
    for (int32_t key = firstKey; key < firstKey + count; ++key) {
      playerinfo::GirlRecord record{};
      record.set(playerinfo::ST_Inventory_girl::id, girlRow);
      record.set(playerinfo::ST_Inventory_girl::index, std::to_string(key));
      Player().inventory_girl[key] = record;
    }
  }

  // Counts the missing-data warnings logged from m_logStart on and leaves older lines of the log
  // out. It goes by the phrase "the tables lack", which WarningLines uses too. If the warning's
  // wording changes, both have to follow, or the check for zero warnings passes without testing
  // anything.
  size_t Warnings() const {
    size_t count = 0;
    for (size_t i = m_logStart; i < log_lines().size(); ++i) {
      if (log_lines()[i].text.find("the tables lack") != std::string::npos) ++count;
    }
    return count;
  }
  // Everything the question left open closed, its answer's pause over.
  void Finish() {
    // One, both or neither of the popups may be open, so each is looked up and checked before it
    // is destroyed. ItemDissolveOnemore opens the second of them, and after the exitgame case the
    // back key has already closed the dialog.
    for (auto* slot : {&PartOf<ProcessButtonScreensPart>(ui()).askpopupobj, &PartOf<ProcessButtonScreensPart>(ui()).askitemdisassemblepopupobj}) {
      if (eng::Object* open = slot->get()) open->destroy();
    }
    // A refused question leaves a message box and no dialog, as sweepAdventureAll does below VIP
    // grade 5. It has to go as well, or it would still be open when the next question is asked.
    CloseBox();
    advance(0.3f);
  }
};

// One question and what is expected of it. The defaults are what the content holds when a rule
// sets nothing, so a case lists only what its rule changes, and an entry with just a kind, such as
// gogohunting, checks that the rule leaves the content alone. The cases name their fields, and C++
// wants named fields in the order of declaration, so moving a field here breaks the table below.
struct Case {
  Kind kind = Kind::none;
  std::string param{};
  // Runs after Reset and before Mark. It may change the player and the controller freely, and
  // calls or log lines that it causes don't count for the case.
  std::function<void()> setup{};
  std::string title = T("PB_TEXT_QUESTION");
  std::string body{};
  L layout = L::Type1;
  // Goods 1 and cost 100 are a question's starting values, so cases of text alone expect them too.
  // They tell two faults apart: a rule that sets no price leaves 100, while one that reads a blank
  // cell gives 0.
  int32_t goods = 1;
  int64_t cost = 100;
  std::string icon{};
  // The index of the option not to ask this question again, or -1 for a question that has none.
  int32_t ask = -1;
  // Kept apart from `ask`, since a question may have the option and still hide its toggle: gogopvp
  // has index 14 and shows none.
  bool toggle = false;
  // Expected only where the case sets the option beforehand, but the option alone isn't enough.
  // With option 14 set, gogopvp is answered at once when the fight is free and still asks when it
  // has to be paid.
  bool atOnce = false;
  // Unchanged when not given.
  std::optional<std::string> paramAfter{};
  // Given for guilddungeonopenFree only, whose rule changes the kind.
  std::optional<Kind> kindAfter{};
  // False means that the rule returned something other than `show`. The content is compared in
  // that case too, since it holds what the rule had filled in before it gave up.
  bool shows = true;
  // For checks on the dialog, the message box, the calls or the packets of this one case, made
  // while they are still there.
  std::function<void()> after{};
};

// A question of text alone.
Case Plain(Kind kind, const char* title, const char* body, int32_t ask = -1) {
  // Both keys go through T, so they have to stand in kPlainKeys and not among the formats. An
  // index given here also means a visible toggle, so a question with an index and a hidden toggle
  // must be written out in full.
  return {.kind = kind, .title = T(title), .body = T(body), .ask = ask, .toggle = ask >= 0};
}

// Asks each question of the table, compares what its rule left behind, and at the end demands that
// each kind had at least one case. A new kind therefore needs an entry here before the test passes
// again.
TEST_F(ConfirmContent, EveryKindShowsItsTitleBodyLayoutPriceAndOption) {
  // Has to come before DiscountOn, which reads the string that Reset sets. The answer is fixed for
  // the whole table, as the expected price of dategogo is written into it when the table is built.
  Reset();
  const bool discount = DiscountOn();
  // The entries run in this order in one world, and a later one may feel an earlier one: exitgame
  // first has to clear away a fight that gogopvp opened. The setups run inside the loop further
  // down, not while the table is built. Several entries for one kind go through the branches of
  // its rule, often at an edge: search_girl_retry "4" matches none of the priced choices and keeps
  // goods 1 and cost 100.
  std::vector<Case> cases = {
      {.kind = Kind::none},
      {.kind = Kind::search_girl_retry, .param = "1", .title = T("PB_TEXT_WILLYOUHUNTING"), .layout = L::Type2,
       .goods = 3, .cost = 660},
      {.kind = Kind::search_girl_retry, .param = "2", .setup = [this] { Data(Slot::dailyhuntingcount2) = 1; },
       .title = T("PB_TEXT_WILLYOUHUNTING"), .layout = L::Type2, .goods = 3, .cost = 0},
      {.kind = Kind::search_girl_retry, .param = "3", .title = T("PB_TEXT_WILLYOUHUNTING"), .layout = L::Type2,
       .goods = 3, .cost = 680},
      {.kind = Kind::search_girl_retry, .param = "10", .title = T("PB_TEXT_WILLYOUHUNTING"), .layout = L::Type2,
       .goods = 3, .cost = 810},
      {.kind = Kind::search_girl_retry, .param = "4", .title = T("PB_TEXT_WILLYOUHUNTING"), .layout = L::Type2},
      {.kind = Kind::search_buycount, .title = T("PB_TEXT_WILLYOUBUYHUNTINGTICKET"), .layout = L::Type2, .goods = 2,
       .cost = 7, .icon = "Paper"},
      {.kind = Kind::buyitem_normalstore, .param = "4", .title = T("PB_TEXT_WILLYOUBUY"), .layout = L::Type2,
       .goods = 2, .cost = 510, .ask = 12, .toggle = true},
      {.kind = Kind::buyitem_normalstore, .param = "9", .title = T("PB_TEXT_WILLYOUBUY"), .layout = L::Type2,
       .goods = 2, .cost = 560, .ask = 12, .toggle = true},
      {.kind = Kind::buyitem_normalstore, .param = "11", .setup = [this] { SetNoAsk(12); },
       .title = T("PB_TEXT_WILLYOUBUY"), .layout = L::Type2, .goods = 3, .cost = 580, .ask = 12, .toggle = true,
       .atOnce = true},
      {.kind = Kind::buyitem_normalstore, .param = "13", .title = T("PB_TEXT_WILLYOUBUY"), .layout = L::Type2,
       .ask = 12, .toggle = true},
      {.kind = Kind::buyitem_vipstore, .param = "0,21,5,300", .title = "Sword " + T("PB_TEXT_WILLYOUBUY1"),
       .layout = L::Type2, .goods = 3, .cost = 300},
      {.kind = Kind::buyitem_vipstore, .param = "0,24,3,50", .title = "Cia " + T("PB_TEXT_WILLYOUBUY1"),
       .layout = L::Type2, .goods = 3, .cost = 50},
      {.kind = Kind::buyitem_vipstore, .param = "0,322,2,9", .title = "Ring " + T("PB_TEXT_WILLYOUBUY1"),
       .layout = L::Type2, .goods = 3, .cost = 9},
      {.kind = Kind::buyitem_vipstore, .param = "0,99,1,5", .title = " " + T("PB_TEXT_WILLYOUBUY1"),
       .layout = L::Type2, .goods = 3, .cost = 5},
      {.kind = Kind::search_getgirl, .param = "2,1,1", .title = T("PB_TEXT_WILLYOUTALKTO"), .layout = L::Type2,
       .goods = 2, .cost = 40},
      // With one search counted in the area, two times 10 crystal come off.
      {.kind = Kind::search_getgirl, .param = "2,0,1", .setup = [this] { Data(Slot::searchcount2) = 1; },
       .title = T("PB_TEXT_WILLYOUTALKTO"), .layout = L::Type2, .goods = 3, .cost = 70},
      // A girl for money is taken without asking.
      {.kind = Kind::search_getgirl, .param = "1,0,2", .title = T("PB_TEXT_WILLYOUTALKTO"), .layout = L::Type2,
       .shows = false, .after = [this] { EXPECT_EQ(Packets(), (std::vector<std::string>{"16 1,0,2"})); }},
      {.kind = Kind::firegirl, .param = "77", .title = T("PB_TEXT_WILLYOUMAKEHERGF"), .layout = L::Type2, .goods = 1,
       .cost = 40, .icon = "Currency", .ask = 17, .toggle = true},
      {.kind = Kind::firegirl, .param = "77", .setup = [this] { Data(Slot::dailyfreemakegirlcount) = 1; },
       .title = T("PB_TEXT_WILLYOUMAKEHERGF"), .layout = L::Type2, .goods = 1, .cost = 0, .icon = "Currency",
       .ask = 17, .toggle = true},
      // 31 girls of grade 4: 30 are counted.
      {.kind = Kind::tomemory, .setup = [this] { FoundGirls(1, 31, "1"); }, .title = T("PB_TEXT_MAKEALLGF456"),
       .layout = L::Type2, .goods = 1, .cost = 300, .ask = 18, .toggle = true, .paramAfter = "1"},
      // 20 of grade 5, then grade 7: ten are counted, the eleventh adds nothing.
      {.kind = Kind::tomemory, .setup = [this] {
         // 20 girls of grade 5 at 25 each make 500, and the grade 7 girls of the next line add
         // nothing to that. The parameter becomes "1", the answer for the question about grades 4
         // to 6.
         FoundGirls(1, 20, "2");
         FoundGirls(21, 11, "4");
       },
       .title = T("PB_TEXT_MAKEALLGF456"), .layout = L::Type2, .goods = 1, .cost = 500, .ask = 18, .toggle = true,
       .paramAfter = "1"},
      {.kind = Kind::tomemory,
       .setup = [this] {
         // The same girls as in the entry before, so that only the filter makes the difference.
         // The cost is now 11 x 40 = 440, with value4 of firegirl for each girl, and the parameter
         // becomes "2".
         FoundGirls(1, 20, "2");
         FoundGirls(21, 11, "4");
         PartOf<GameManagerGirlFilterPart>(game()).filterType = 7;
       },
       // Filtered to grade 7 no girl of 4 to 6 goes: the grade-7 question with the 11 it sends.
       .title = T("PB_TEXT_MAKEALLGF7"), .layout = L::Type2, .goods = 1, .cost = 440, .ask = 18, .toggle = true,
       .paramAfter = "2"},
      // Only grade 7 and no filter: what grade 7 costs.
      {.kind = Kind::tomemory, .setup = [this] {
         // Three girls of grade 7 cost 3 x 40 = 120. The two of girl row 5 have grade 3 and add
         // nothing, neither to the cost nor to the choice of the question.
         FoundGirls(1, 3, "4");
         FoundGirls(4, 2, "5");
       },
       .title = T("PB_TEXT_MAKEALLGF7"), .layout = L::Type2, .goods = 1, .cost = 120, .ask = 18, .toggle = true,
       .paramAfter = "2"},
      {.kind = Kind::evolutionitem, .param = "701", .title = T("PB_TEXT_WILLYOUSURELYEVOLVE"), .layout = L::Type2,
       .goods = 2, .cost = 611, .icon = "sword_s"},
      {.kind = Kind::evolutionitem, .param = "702", .title = T("PB_TEXT_WILLYOUSURELYEVOLVE"), .layout = L::Type2,
       .goods = 4, .cost = 732, .icon = "helm_s"},
      {.kind = Kind::evolutionitem, .param = "999", .title = T("PB_TEXT_WILLYOUSURELYEVOLVE"), .layout = L::Type2,
       .goods = 4, .cost = 0},
      {.kind = Kind::evolutiongirl, .param = "501", .title = T("PB_TEXT_WILLYOUEVOLVE"), .layout = L::Type2,
       .goods = 2, .cost = 601, .ask = 29, .toggle = true},
      {.kind = Kind::evolutiongirl, .param = "502", .title = T("PB_TEXT_WILLYOUEVOLVE"), .layout = L::Type2,
       .goods = 2, .cost = 602, .ask = 29, .toggle = true},
      {.kind = Kind::evolutiongirl, .param = "", .title = T("PB_TEXT_WILLYOUEVOLVE"), .layout = L::Type2, .goods = 2,
       .cost = 0, .ask = 29, .toggle = true},
      {.kind = Kind::evolutiongirl7},
      {.kind = Kind::sellitem, .param = "701", .title = T("PB_TEXT_WILLYOUSURELYSELL"),
       .body = "<PB_TEXT_SELLATNDIA 250>", .icon = "sword_s"},
      {.kind = Kind::sellitem, .param = "801", .title = T("PB_TEXT_WILLYOUSURELYSELL"), .icon = "helm_s"},
      {.kind = Kind::sellitem, .param = "999", .title = T("PB_TEXT_WILLYOUSURELYSELL"), .shows = false},
      {.kind = Kind::dategogo, .param = "0,3", .title = T("PB_TEXT_WILLYOUDODATE"), .layout = L::Type2, .goods = 1,
       .cost = discount ? 10 : 15,
       .after =
           [this] { EXPECT_EQ(Calls("ProcessTutorial"), (std::vector<std::string>{"ProcessTutorial(0, false)"})); }},
      {.kind = Kind::dategogo, .param = "0,3", .setup = [this] { PartOf<GameManagerContentSettingsPart>(game()).admin_eventcontent.clear(); },
       .title = T("PB_TEXT_WILLYOUDODATE"), .layout = L::Type2, .goods = 1, .cost = 15},
      {.kind = Kind::registitem, .param = "1,701", .title = T("PB_TEXT_WILLYOUPLACEINSLOT"),
       .body = "Sword" + T("PB_TEXT_PLACEINSLOT"), .icon = "sword_s"},
      {.kind = Kind::registitem, .param = "1,702", .title = T("PB_TEXT_WILLYOUPLACEINSLOT"),
       .body = "Helm+ 2" + T("PB_TEXT_PLACEINSLOT"), .icon = "helm_s"},
      {.kind = Kind::unregistitem, .param = "2,702", .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT"),
       .body = "Helm+ 2" + T("PB_TEXT_DISPLACEFROMSLOT"), .icon = "helm_s"},
      {.kind = Kind::unregistitem, .param = "2,0", .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT")},
      {.kind = Kind::unregistitem, .param = "3,2", .setup = [this] { Data(Slot::itemslot_2) = 701; },
       .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT"), .body = "Sword" + T("PB_TEXT_DISPLACEFROMSLOT"),
       .icon = "sword_s"},
      {.kind = Kind::unregistitem, .param = "3,4", .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT"),
       .body = T("PB_TEXT_DISPLACEFROMSLOT"), .icon = "", .shows = false},
      {.kind = Kind::unregistitem, .param = "5,1", .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT")},
      {.kind = Kind::upgradeitem},
      Plain(Kind::ToLobbyGirl, "PB_TEXT_SENDTOLOBBY", "PB_TEXT_LOBBYGIRLCHANGEDESC"),
      {.kind = Kind::gogohunting},
      {.kind = Kind::giveuphunting},
      {.kind = Kind::rewrdsearchcount},
      {.kind = Kind::openslotindex, .title = T("PB_TEXT_EXPANDSLOT"), .body = "200" + T("PB_TEXT_EXPANDSLOTTO"),
       .icon = "Dia"},
      {.kind = Kind::openslotindex,
       .setup = [this] { Player().Data_string[playerinfo::ST_characterdata_string::binary_slotopen] = "111111"; },
       .title = T("PB_TEXT_EXPANDSLOT"), .body = T("PB_TEXT_EXPANDSLOTTO"), .icon = "Dia"},
      Plain(Kind::torelation, "PB_TEXT_MOVETODATE", "PB_TEXT_WILLYOUQUITSEARCH"),
      {.kind = Kind::buyitem_searchmileage, .title = T("PB_TEXT_HUNTINGREWARD"), .body = T("PB_TEXT_WILLYOUGETREWARD"),
       .icon = "giftbox"},
      // What the player typed shows as typed: its bracket starts no colour.
      {.kind = Kind::nickname, .param = "[ff0000]Bob", .title = T("PB_TEXT_SETNICKNAME"),
       .body = "[[]ff0000]Bob" + T("PB_TEXT_WOULDYOULIKETHIS")},
      {.kind = Kind::gachaitem, .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 3, .cost = 630},
      {.kind = Kind::gachaitem10, .param = "0", .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 3,
       .cost = 650, .ask = 27, .toggle = true},
      {.kind = Kind::gachaitem10, .param = "0", .setup = [this] { Data(Slot::gachaSale) = 1; },
       .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 3, .cost = 1681, .ask = 27, .toggle = true},
      {.kind = Kind::gachaitem10, .param = "0", .setup = [this] { Data(Slot::dailygacha) = 1; },
       .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 3, .cost = 0, .ask = 27, .toggle = true},
      {.kind = Kind::gachaitem10, .param = "0", .setup = [this] { Data(Slot::gachaitem) = 2; },
       .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 46, .cost = 1, .ask = 27, .toggle = true},
      {.kind = Kind::gachaitem10, .param = "1", .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 3,
       .cost = 654, .ask = 27, .toggle = true},
      {.kind = Kind::gachaitem10, .param = "1", .setup = [this] { Data(Slot::gachaAccessorySale) = 1; },
       .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 3, .cost = 1682, .ask = 27, .toggle = true},
      {.kind = Kind::gachaitem10, .param = "1", .setup = [this] { Data(Slot::AccessoryGacha) = 1; },
       .title = T("PB_TEXT_SUMMON"), .layout = L::Type2, .goods = 342, .cost = 1, .ask = 27, .toggle = true},
      {.kind = Kind::gocharge, .param = "3", .title = T("PB_TEXT_NOTENOUGHRESOURCE"),
       .body = T("PB_TEXT_WILLYOUCHARGERESOURCE")},
      {.kind = Kind::gocharge, .param = "7,PB_TEXT_T1,PB_TEXT_B1", .title = T("PB_TEXT_T1"), .body = T("PB_TEXT_B1"),
       .paramAfter = "7"},
      {.kind = Kind::gocharge, .param = "1,2"},
      {.kind = Kind::registgirlslot, .param = "1,502", .title = T("PB_TEXT_WILLYOUPLACEINSLOT"),
       .body = "Bea+ 3" + T("PB_TEXT_PLACEINSLOT")},
      {.kind = Kind::unregistgirlslot, .param = "2,501", .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT"),
       .body = "Ana" + T("PB_TEXT_DISPLACEFROMSLOT")},
      {.kind = Kind::unregistgirlslot, .param = "3,1", .setup = [this] { Data(Slot::girlslot1) = 503; },
       .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT"), .body = "Dia" + T("PB_TEXT_DISPLACEFROMSLOT")},
      {.kind = Kind::unregistgirlslot, .param = "3,2", .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT"),
       .body = T("PB_TEXT_DISPLACEFROMSLOT"), .shows = false},
      {.kind = Kind::unregistgirlslot, .param = "2,0", .title = T("PB_TEXT_WILLYOUDISPLACEFROMSLOT")},
      {.kind = Kind::buyitem_darkstorn1, .title = T("PB_TEXT_WILLYOUOPENNORMALCHEST"), .layout = L::Type2, .goods = 4,
       .cost = 700},
      {.kind = Kind::buyitem_darkstorn2, .title = T("PB_TEXT_WILLYOUOPENGOLDENCHEST"), .layout = L::Type2, .goods = 4,
       .cost = 710},
      Plain(Kind::buybilling, "PB_TEXT_WILLYOUBUY", "PB_TEXT_WILLYOUBUYTHIS"),
      // The free entry is answered at once although its toggle stays hidden; a paid one asks.
      {.kind = Kind::gogopvp, .setup = [this] { Data(Slot::pvpcount) = 2; }, .title = T("PB_TEXT_PVPFIELD"),
       .body = T("PB_TEXT_WILLYOUENTER"), .ask = 14, .paramAfter = "1"},
      {.kind = Kind::gogopvp, .setup = [this] {
         // The same two free fights as in the entry before, so the option set in the next line is
         // the only difference. It makes the question answer itself, and that opens a real fight
         // that Finish doesn't clear.
         Data(Slot::pvpcount) = 2;
         SetNoAsk(14);
       },
       .title = T("PB_TEXT_PVPFIELD"), .body = T("PB_TEXT_WILLYOUENTER"), .ask = 14, .atOnce = true,
       .paramAfter = "1"},
      {.kind = Kind::gogopvp, .setup = [this] { SetNoAsk(14); }, .title = T("PB_TEXT_WILLYOUENTER"),
       .layout = L::Type2, .goods = 3, .cost = 50, .ask = 14, .paramAfter = "2"},
      {.kind = Kind::guildout, .title = T("PB_TEXT_EXITGUILD"), .body = T("PB_TEXT_WILLYOUEXITGUILD")},
      // The cost the answer checks, and the stored cost left as it was.
      {.kind = Kind::guildout, .setup = [this] {
         // 101 is stored and 151 shows, together with the 3 days. The rule must work out the shown
         // sum on the side: if it wrote the sum back, the `after` check would find 151 in place of
         // 101, and asking again would raise it further.
         ScoutStateOf(ui()).MytransperCost = 101;
         ScoutStateOf(ui()).GuildExpireDay = 3;
       },
       .title = T("PB_TEXT_EXITGUILD"), .body = "<PB_TEXT_EXPIRESCOUTON 3 151>",
       .after = [this] { EXPECT_EQ(ScoutStateOf(ui()).MytransperCost, 101); }},
      Plain(Kind::enterguilddungeon, "PB_TEXT_ENTERDUNGEON", "PB_TEXT_WILLYOUENTERDUNGEON", 31),
      {.kind = Kind::enteradventure},
      {.kind = Kind::guilddungeonopen, .param = "2", .title = T("PB_TEXT_GUILDDUNGEON"),
       .body = "<PB_TEXT_OPENDUNGEONGUILDPROPERTY 250>"},
      {.kind = Kind::upgradegirl, .setup = [this] { GirlsStateOf(ui()).girlUpgradeList = {501, 502, 503}; },
       .title = T("PB_TEXT_WILLYOUUPGRADE"), .layout = L::Type2, .goods = 2, .cost = 821 + 822 + 824},
      {.kind = Kind::dailystore, .param = "4,1,3", .title = T("PB_TEXT_BUYIT"), .layout = L::Type2, .goods = 2,
       .cost = 90, .ask = 19, .toggle = true},
      {.kind = Kind::dailystore, .param = "4,0", .title = T("PB_TEXT_BUYIT"), .layout = L::Type2, .goods = 3,
       .cost = 7, .ask = 19, .toggle = true},
      {.kind = Kind::exitgame,
       .setup =
           [this] {
             // The PvP entries above, answered at once, opened a fight whose field holds the key.
             if (battlefieldPVP::instance != nullptr) {
               // Both pointers are tested because there may be no fight, for instance when the PvP
               // entries are moved behind this one. Neither Reset nor Finish touches the field, so
               // this setup has to remove it, and the step after it runs before the question is
               // asked.
               if (eng::Object* field = battlefieldPVP::instance->PVPFieldObj.get()) field->destroy();
             }
             step();
           },
       .title = T("PB_TEXT_QUITGAME"), .body = T("PB_TEXT_WILLYOUQUITGAME"),
       .after =
           [this] {
             // The back key answers No while the question is open.
             EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).BackKeyEnabled());
             // The key goes in through the world's input and not by a call to the back-key part,
             // so the whole way from key to answer is tested. The dialog has to be gone here
             // already; Finish, which would also destroy it, runs only after this check.
             world().input().back_key();
             step(2);
             EXPECT_EQ(Dialog(), nullptr);
           }},
      {.kind = Kind::SpecialGirl, .title = T("PB_TEXT_SUMMONSPECIALGIRL"),
       .body = T("PB_TEXT_WILLYOUSUMMONSPECIALGIRL"),
       .after = [this] { EXPECT_FALSE(Active(Dialog(), "Yes/tutorialeffect")); }},
      {.kind = Kind::SpecialGirl, .setup = [this] { Data(Slot::guidemission_curid) = 12; },
       .title = T("PB_TEXT_SUMMONSPECIALGIRL"), .body = T("PB_TEXT_WILLYOUSUMMONSPECIALGIRL"),
       .after = [this] { EXPECT_TRUE(Active(Dialog(), "Yes/tutorialeffect")); }},
      {.kind = Kind::changenickname, .param = "Kim", .title = T("PB_TEXT_CHANGENICKNAME"),
       .body = "Kim" + T("PB_TEXT_WOULDYOULIKETHIS")},
      Plain(Kind::GuildMasterCommission, "PB_TEXT_CHANGEGUILDMASTER", "PB_TEXT_WILLYOUCHANGEGUILDMASTER"),
      Plain(Kind::GuildSubMasterAppoint, "PB_TEXT_CHOOSESUBGUILDMASTER", "PB_TEXT_WILLYOUCHOOSESUBGUILDMASTER"),
      Plain(Kind::GuildMemberBan, "PB_TEXT_EXPELGUILDMEMBER", "PB_TEXT_WILLYOUEXPELMEMBER"),
      Plain(Kind::GuildMasterChange, "PB_TEXT_CHANGEGUILDMASTERPLZ", "PB_TEXT_WILLYOUREQUESTCHANGEMASTER"),
      {.kind = Kind::ItemDissolve, .param = "701", .title = T("PB_TEXT_ITEMDISASSEMBLE"), .layout = L::Type2,
       .goods = 36, .cost = 900, .icon = "sword_s", .ask = 5, .toggle = true},
      {.kind = Kind::TentOpenItem, .param = "1,0", .title = T("PB_TEXT_WILLYOUOPENTENT"), .layout = L::Type2,
       .goods = 133, .cost = 1},
      {.kind = Kind::TentOpenItem, .param = "1,1", .title = T("PB_TEXT_WILLYOUOPENTENT"), .layout = L::Type2,
       .goods = 294, .cost = 1},
      {.kind = Kind::TentOpenItem, .param = "1,5", .title = T("PB_TEXT_WILLYOUOPENTENT"), .layout = L::Type2},
      {.kind = Kind::TentSeatFight, .param = "1,2,[b]Kim,5000", .title = "",
       .body = "<PB_TEXT_WILLYOUTAKEHISSEAT [[]b]Kim 5000>"},
      {.kind = Kind::guilddungeonopenDia, .param = "2", .title = T("PB_TEXT_GUILDDUNGEON"),
       .body = "<PB_TEXT_OPENDUNGEONDIA 99>"},
      {.kind = Kind::TentUserGuardItem, .title = T("PB_TEXT_WILLYOUUSEEGGITEM"), .layout = L::Type2, .goods = 134,
       .cost = 1},
      {.kind = Kind::girlReturnToStone},
      {.kind = Kind::memoryGirlSlotAdd, .param = "5", .title = T("PB_TEXT_ADDGIRLFRIEND"),
       .body = "<PB_TEXT_EXPAND5SLOTWITHDIA 5>"},
      {.kind = Kind::picnicSkillUp, .param = "5", .title = T("PB_TEXT_SKILL"),
       .body = "<PB_TEXT_WILLYOUGETSKILLPICNICEXP 12,345>"},
      // A skill row without an index is refused.
      {.kind = Kind::picnicSkillUp, .param = "6", .title = T("PB_TEXT_SKILL"),
       .body = "<PB_TEXT_WILLYOUGETSKILLPICNICEXP 0>", .shows = false,
       .after = [this] { EXPECT_EQ(BoxText(), T("PB_TEXT_FAILED") + " / " + T("PB_TEXT_WRONGCALL")); }},
      {.kind = Kind::invenItemSlotAdd, .param = "10", .title = T("PB_TEXT_ADDITEMSLOT"),
       .body = "<PB_TEXT_EXPAND10SLOTWITHDIA 10>"},
      {.kind = Kind::girlStateLevelUp, .param = "7,1,1", .title = T("PB_TEXT_SKILLLEVELUP"),
       .body = "<PB_TEXT_WILLYOULEVELUPSKILL " + T("PB_TEXT_BLOODSTONE") + ">", .ask = 9, .toggle = true},
      {.kind = Kind::girlStateLevelUp, .param = "8,1,1", .title = T("PB_TEXT_SKILLLEVELUP"),
       .body = "<PB_TEXT_WILLYOULEVELUPSKILL >", .ask = 9, .toggle = true},
      // Two free entries left: three of the five are paid.
      {.kind = Kind::gogopvp5, .setup = [this] { Data(Slot::pvpcount) = 2; }, .title = T("PB_TEXT_PVPFIELD"),
       .layout = L::Type2, .goods = 3, .cost = 150, .ask = 15, .toggle = true},
      {.kind = Kind::LegendDungeonJoin, .param = "1", .title = T("PB_TEXT_LEGENDDUNGEONENTERREQUEST"),
       .layout = L::Type2, .goods = 147, .cost = 1},
      {.kind = Kind::LegendDungeonJoin, .param = "8", .title = T("PB_TEXT_LEGENDDUNGEONENTERREQUEST"),
       .layout = L::Type2, .goods = 148, .cost = 1},
      {.kind = Kind::LegendDungeonJoin, .param = "4", .title = T("PB_TEXT_LEGENDDUNGEONENTERREQUEST"),
       .layout = L::Type2, .goods = 152, .cost = 1},
      {.kind = Kind::LegendDungeonJoin, .param = "5", .title = T("PB_TEXT_LEGENDDUNGEONENTERREQUEST"),
       .layout = L::Type2, .goods = 150, .cost = 1},
      {.kind = Kind::LegendDungeonJoin, .param = "6", .title = T("PB_TEXT_LEGENDDUNGEONENTERREQUEST"),
       .layout = L::Type2, .goods = 151, .cost = 1},
      {.kind = Kind::LegendDungeonJoin, .param = "0", .title = T("PB_TEXT_LEGENDDUNGEONENTERREQUEST"),
       .layout = L::Type2, .goods = 1, .cost = 1},
      {.kind = Kind::chargeStudySeat, .param = "30", .title = T("PB_TEXT_BUYCHAIR"),
       .body = "<PB_TEXT_WILLYOUBUYCHAIRWITHDIA 30>", .icon = "Dia"},
      {.kind = Kind::item7Upgrade, .param = "5", .title = T("PB_TEXT_UPGRADEITEM"),
       .body = T("PB_TEXT_SPECIALITEMUPGRADECAUTION"), .icon = "sword_s", .ask = 33, .toggle = true},
      {.kind = Kind::item7Upgrade, .param = "5,1", .title = T("PB_TEXT_UPGRADEITEM"),
       .body = T("PB_TEXT_SPECIALITEMUPGRADECAUTION"), .ask = 33, .toggle = true},
      {.kind = Kind::GarosugilRoadHunting, .title = T("PB_TEXT_HUNTINGAVENUE"),
       .body = "<PB_TEXT_WILLYOUDOHUNTINGWITHDIA 810>", .icon = "Dia"},
      {.kind = Kind::returnGirlSkillMaterial, .param = "7,1,3#4", .title = T("PB_TEXT_SKILLRETURN"),
       .body = "<PB_TEXT_WILLYOURETURNSKILLWITHDIA 60>", .icon = "Dia", .ask = 11, .toggle = true},
      {.kind = Kind::dirtyFightChallenge, .param = "x#3",
       .setup = [this] { PartOf<ProcessButtonScreensPart>(ui()).StabbingTicketSelectObj = &world().create("StabbingTicketSelect"); },
       .title = T("PB_TEXT_WILLYOUUSESTABBING"), .layout = L::Type2, .goods = 181, .cost = 1,
       .after = [this] { EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).StabbingTicketSelectObj.alive()); }},
      {.kind = Kind::dirtyFightChallenge, .param = "x#7", .title = T("PB_TEXT_WILLYOUUSEBIGSUPERSTABBING"),
       .layout = L::Type2, .goods = 291, .cost = 1},
      {.kind = Kind::dirtyFightChallenge, .param = "x#9", .layout = L::Type2, .goods = 1, .cost = 1},
      {.kind = Kind::dirtyFightStabbing},
      {.kind = Kind::useRecoveryTicket},
      {.kind = Kind::useInfiniteTicket},
      // Asked as the free opening, answered as the paid one.
      {.kind = Kind::guilddungeonopenFree, .param = "2", .title = T("PB_TEXT_GUILDDUNGEON"),
       .body = "<PB_TEXT_OPENDUNGEONFORFREE 0>", .kindAfter = Kind::guilddungeonopenDia},
      {.kind = Kind::mileageBoxUpgradeCrystal, .param = "0,1", .title = T("PB_TEXT_OPENSPECIALGIRLMILEAGE"),
       .body = "<PB_TEXT_WILLYOUOPENSPECIALGIRLMILEAGE 100>"},
      {.kind = Kind::mileageBoxUpgradeCrystal, .param = "1,1", .title = T("PB_TEXT_OPENLEGENDSTONEMILEAGE"),
       .layout = L::Type2, .goods = 3, .cost = 1070, .icon = "Dia"},
      {.kind = Kind::ItemDissolveOnemore, .param = "701",
       .after = [this] { EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askitemdisassemblepopupobj.alive()); }},
      {.kind = Kind::selectStudyGirl, .param = "0,502", .title = T("PB_TEXT_STUDYGIRLTITLE"),
       .body = "<PB_TEXT_SELECTSTUDYGIRLCHECK Bea>"},
      {.kind = Kind::chaosSeal},
      {.kind = Kind::chaosCheck, .param = "a,b,c,4,3", .title = T("PB_TEXT_CHAOSCUBE"), .layout = L::Type2, .goods = 3,
       .cost = 4},
      {.kind = Kind::dirtyFightReselect, .param = "2", .title = T("PB_TEXT_DIRTYFIGHTGIRLRESELECT"), .layout = L::Type2,
       .goods = 12, .cost = 2, .icon = "reselect_icon"},
      Plain(Kind::getamericanoPackageSReward, "PB_TEXT_AMERICANOPACKSPECIALREWARD", "PB_TEXT_ONLYONEREWARDCAUTION"),
      {.kind = Kind::girlStateLevelUpAll, .param = "7", .title = T("PB_TEXT_SKILLUPGRADEALL"),
       .body = "<PB_TEXT_SKILLUPGARDEALLCHECK " + T("PB_TEXT_BLOODSTONE") + ">", .ask = 10, .toggle = true},
      // Three times ten fights with one free: 29 are paid.
      {.kind = Kind::gogopvp10, .param = "3", .setup = [this] { Data(Slot::pvpcount) = 1; },
       .title = T("PB_TEXT_PVPFIELD"), .layout = L::Type2, .goods = 3, .cost = 29 * 50, .ask = 16, .toggle = true},
      {.kind = Kind::gogopvp10, .param = "1", .setup = [this] { Data(Slot::pvpcount) = 1; },
       .title = T("PB_TEXT_PVPFIELD"), .layout = L::Type2, .goods = 3, .cost = 9 * 50, .ask = 16, .toggle = true},
      Plain(Kind::ItemEvolutionAll, "PB_TEXT_ITEMEVOLVEALL", "PB_TEXT_ITEMEVOLVEALLCHECK", 8),
      Plain(Kind::ItemUpgradeAll, "PB_TEXT_ITEMUPGRADEALL", "PB_TEXT_ITEMUPGRADEALLCHECK", 7),
      Plain(Kind::guildemblem, "PB_TEXT_MAKEGUILDMARK", "PB_TEXT_MAKEGUILDMARKCHECK"),
      {.kind = Kind::LegendDungeonEnterLater, .param = "2", .title = T("PB_TEXT_LEGENDDUNGEONENTER"),
       .body = T("PB_TEXT_WILLYOUENTERDARKDUNGEON")},
      {.kind = Kind::LegendDungeonEnterLater, .param = "9", .title = T("PB_TEXT_LEGENDDUNGEONENTER"),
       .body = T("PB_TEXT_WILLYOUENTERCELESTIALDUNGEON")},
      {.kind = Kind::LegendDungeonEnterLater, .param = "5", .title = T("PB_TEXT_LEGENDDUNGEONENTER")},
      // No free server fight and three tickets: one ticket; a free fight: the text alone.
      {.kind = Kind::gogopvpTotal, .setup = [this] { Data(Slot::PvpServerTicket) = 3; },
       .title = T("PB_TEXT_SERVERPVPFIELD"), .body = T("PB_TEXT_ENTERPVPTOTAL"), .layout = L::Type2, .goods = 253,
       .cost = 1},
      {.kind = Kind::gogopvpTotal, .setup = [this] {
         // The same three tickets as in the entry before, with one free fight added in the next
         // line. The free fight goes first: the price of one ticket is gone, and layout, goods and
         // cost are back at their starting values.
         Data(Slot::PvpServerTicket) = 3;
         Data(Slot::pvpTotalCount) = 1;
       },
       .title = T("PB_TEXT_SERVERPVPFIELD"), .body = T("PB_TEXT_ENTERPVPTOTAL")},
      Plain(Kind::goTodirtyFightTotalTicketStore, "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_TITLE",
            "PB_TEXT_GOTODIRTYFIGHTTOTALTICKETSTORE_DESC"),
      Plain(Kind::goToLegendDungeonTicketStore, "SVR_TEXT_0194", "SVR_TEXT_0198"),
      Plain(Kind::girlStateItemFriendshipAll, "PB_TEXT_FRIENDSHIPALL", "PB_TEXT_FRIENDSHIPALLCHECK"),
      {.kind = Kind::changeguildname, .param = "[Moon]", .title = T("PB_TEXT_CHANGEGUILDNAME"),
       .body = "[[]Moon]" + T("PB_TEXT_WOULDYOULIKETHIS")},
      {.kind = Kind::recovery_GuildDungeon_Girl, .title = T("PB_TEXT_GUILDDUNGEON1"),
       .body = T("PB_TEXT_USERECOVERTICKETCHECK"), .icon = "CommonEntryTicket"},
      {.kind = Kind::recovery_DimentionCrack_Girl, .title = T("PB_TEXT_DIMENSIONCRACK"),
       .body = T("PB_TEXT_USERECOVERTICKETCHECK"), .icon = "DimensionEntryTicket"},
      {.kind = Kind::recovery_LegendDungeon_Girl, .title = T("PB_TEXT_LEGENDDUNGEON"),
       .body = T("PB_TEXT_USERECOVERTICKETCHECK"), .icon = "CommonEntryTicket"},
      {.kind = Kind::guildemblemBuy, .param = "x,3,500", .title = T("PB_TEXT_BUYGUILDMARK"), .layout = L::Type2,
       .goods = 3, .cost = 500},
      {.kind = Kind::LegendDungeonBuyItem, .param = "1,x,1", .title = T("PB_TEXT_BUYIT"), .layout = L::Type2,
       .goods = 90, .cost = 10000},
      {.kind = Kind::LegendDungeonBuyItem, .param = "7,x,2", .title = T("PB_TEXT_BUYIT"), .layout = L::Type2,
       .goods = 1, .cost = 8000},
      {.kind = Kind::LegendDungeonBuyItem, .param = "3,x,0", .title = T("PB_TEXT_BUYIT"), .layout = L::Type2,
       .goods = 92, .cost = 15500},
      {.kind = Kind::LegendDungeonBuyItem, .param = "5,x,9", .title = T("PB_TEXT_BUYIT"), .layout = L::Type2,
       .goods = 93, .cost = 100},
      {.kind = Kind::LegendDungeonBuyItemExternalShop, .param = "4,x,1", .title = T("PB_TEXT_BUYIT"),
       .layout = L::Type2, .goods = 95, .cost = 10000, .ask = 32, .toggle = true},
      {.kind = Kind::MysteryDungeonOpenTreasure, .ask = 35, .toggle = true},
      {.kind = Kind::ContinueMarketPlayTicket, .title = T("PB_TEXT_BUYTICKET"), .layout = L::Type2, .goods = 233,
       .cost = 1, .icon = "TicketforGame"},
      // The count starts a line of its own.
      {.kind = Kind::BtnDisassembleAll, .param = "0",
       .setup = [this] { PartOf<ProcessButtonItemDisassemblyPart>(ui()).ItemDissassembleList = std::vector<int32_t>(12, 1); },
       .title = T("PB_TEXT_ITEMDISASSEMBLE"), .body = "\n12" + T("PB_TEXT_ALLDISASSEMBLECAUTION"), .ask = 6,
       .toggle = true},
      {.kind = Kind::BtnDisassembleAll, .param = "1", .setup = [this] { PartOf<ProcessButtonItemDisassemblyPart>(ui()).ItemDissassembleChoiceList = {4, 5}; },
       .title = T("PB_TEXT_ITEMDISASSEMBLE"), .body = "\n2" + T("PB_TEXT_ALLDISASSEMBLECAUTION"), .ask = 6,
       .toggle = true},
      {.kind = Kind::BtnDisassembleAll, .param = "5", .title = T("PB_TEXT_ITEMDISASSEMBLE"), .ask = 6, .toggle = true},
      {.kind = Kind::PointStoreBuy, .param = "x,40,0", .title = T("PB_TEXT_BUYITEM"), .layout = L::Type2, .goods = 240,
       .cost = 40},
      {.kind = Kind::PointStoreBuy, .param = "x,40,1", .title = T("PB_TEXT_BUYITEM"), .layout = L::Type2, .goods = 241,
       .cost = 40},
      {.kind = Kind::dirtyFightEnter, .param = "8", .title = T("PB_TEXT_SERVERDIRTYFIGHT"),
       .body = T("PB_TEXT_DIRTYFIGHTTOTALENTERCHECK"), .icon = "MortalFightTicket"},
      {.kind = Kind::dirtyFightEnter, .param = "", .title = T("PB_TEXT_SERVERDIRTYFIGHT")},
      {.kind = Kind::dirtyFightEnter, .param = "2", .title = T("PB_TEXT_SERVERDIRTYFIGHT"),
       .body = "<PB_TEXT_DIRTYFIGHTTOTALADDENTERCHECK 30 3>"},
      {.kind = Kind::dirtyFightTotalChallenge, .param = "x#1",
       .setup = [this] { PartOf<ProcessButtonScreensPart>(ui()).StabbingTicketSelectTotalObj = &world().create("StabbingTicketSelectTotal"); },
       .title = T("PB_TEXT_WILLYOUUSECHALLENGE"), .layout = L::Type2, .goods = 180, .cost = 1,
       .after = [this] { EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).StabbingTicketSelectTotalObj.alive()); }},
      {.kind = Kind::dirtyFightTotalReselect, .param = "3", .title = T("PB_TEXT_DIRTYFIGHTTOTALGIRLRESELECT"),
       .layout = L::Type2, .goods = 12, .cost = 3, .icon = "reselect_icon"},
      Plain(Kind::evolutionGirlAll, "PB_TEXT_EVOLUTIONGIRLALL_TITLE", "PB_TEXT_EVOLUTIONGIRLALL_DESC"),
      {.kind = Kind::buyGirlPrivateItem, .param = "3,1200,5", .title = T("PB_TEXT_BUYGIRLPRIVATEITEM"),
       .layout = L::Type2, .goods = 3, .cost = 1200, .icon = "sword_s",
       .after =
           [this] {
             // The third part of the parameter names the item, here 5. The slot shows the icon of
             // that item, and a click on it has to open the details of the same one. The binding
             // is compared as text, argument included.
             EXPECT_EQ(test_support::ClickBindings(Dialog()->find("Type2/icon/Slot2")),
                       "OpenItemDetailPopup(text \"5\")");
           }},
      {.kind = Kind::useBreakEgg, .title = T("PB_TEXT_ASK_USE_BREAKEGGTOOL_TITLE"), .layout = L::Type2, .goods = 277,
       .cost = 1, .icon = "breakTentEggTool"},
      Plain(Kind::SevenevolutionGirlAll, "PB_TEXT_SEVEN_EVOLUTIONGIRLALL_TITLE", "PB_TEXT_SEVEN_EVOLUTIONGIRLALL_DESC"),
      Plain(Kind::SevenItemEvolutionAll, "PB_TEXT_SEVEN_ITEMEVOLVEALL", "PB_TEXT_SEVEN_ITEMEVOLVEALLCHECK"),
      Plain(Kind::CheckNoToAsk, "PB_TEXT_NOASK_TITLE", "PB_TEXT_NOASK_DESC"),
      Plain(Kind::LegendDungeonBuyAllitem, "PB_TEXT_LEGENDDUNGEON", "PB_TEXT_BUYALLCHECK", 20),
      // 70 boxes: 80 free item slots allow 50, three slots three, more items than slots none.
      {.kind = Kind::useItemRandomBoxAll, .param = "20,1", .title = T("PB_TEXT_USEITEMRANDOMALL_TITLE"),
       .body = "<PB_TEXT_USEITEMRANDOMALL_DESC 50>", .ask = 21, .toggle = true},
      {.kind = Kind::useItemRandomBoxAll, .param = "20,1", .setup = [this] { Data(Slot::invenitemslot) = 8; },
       .title = T("PB_TEXT_USEITEMRANDOMALL_TITLE"), .body = "<PB_TEXT_USEITEMRANDOMALL_DESC 3>", .ask = 21,
       .toggle = true},
      {.kind = Kind::useItemRandomBoxAll, .param = "20,1", .setup = [this] { Data(Slot::invenitemslot) = 2; },
       .title = T("PB_TEXT_USEITEMRANDOMALL_TITLE"), .body = "<PB_TEXT_USEITEMRANDOMALL_DESC 0>", .ask = 21,
       .toggle = true},
      // 70 boxes and 80 free girl slots: all 70.
      {.kind = Kind::useGirlRandomBoxAll, .param = "20,1", .title = T("PB_TEXT_USEITEMRANDOMALL_TITLE"),
       .body = "<PB_TEXT_USEGIRLRANDOMALL_DESC 70>", .ask = 22, .toggle = true},
      Plain(Kind::SummonMythGirl, "PB_TEXT_SUMMONGIRL_TITLE", "PB_TEXT_SUMMONGIRL_DESC"),
      Plain(Kind::AutoDateAll, "PB_AUTODATE_POPUP_TITLE", "PB_TEXT_ONDATENORMAL", 23),
      {.kind = Kind::AutoDateAll, .setup = [this] { GirlsStateOf(ui()).AutoDateSelectTab = 2; },
       .title = T("PB_AUTODATE_POPUP_TITLE"),
       .body = T("PB_TEXT_ONDATESPECIAL"), .ask = 23, .toggle = true},
      Plain(Kind::sweepAdventure, "PB_TEXT_SWEEPADVENTURE", "PB_TEXT_SWEEPADVENTUREDESC", 24),
      {.kind = Kind::speedStudyRemainLowMinutes, .param = "Ana#Bea#Cia#,2",
       .title = T("PB_TEXT_SPEEDSTUDYIN5MINUTES_TITLE"), .body = "<PB_TEXT_SPEEDSTUDYIN5MINUTES_DESC Ana 2>"},
      Plain(Kind::RealCheckSummonMythGirl, "PB_TEXT_SUMMONGIRL_REAL_TITLE", "PB_TEXT_SUMMONGIRL_REAL_DESC"),
      {.kind = Kind::moveGuildbyScout, .param = "5,1,x", .title = T("PB_TEXT_SCOUT"), .body = T("PB_TEXT_SCOUTACKYES")},
      {.kind = Kind::moveGuildbyScout, .param = "5,2,x", .title = T("PB_TEXT_SCOUT"), .body = T("PB_TEXT_SCOUTACKNO")},
      {.kind = Kind::moveGuildbyScout, .param = "5,3,x"},
      {.kind = Kind::sweepAdventureAll, .setup = [this] { Data(Slot::vipTotalcrystallastgrade) = 5; },
       .title = T("PB_TEXT_SWEEPADVENTUREALL_TITLE"), .body = T("PB_TEXT_SWEEPADVENTUREALL_DESC"), .ask = 25,
       .toggle = true},
      // Below VIP grade 5 the refusal shows instead.
      {.kind = Kind::sweepAdventureAll, .setup = [this] { Data(Slot::vipTotalcrystallastgrade) = 4; },
       .title = T("PB_TEXT_SWEEPADVENTUREALL_TITLE"), .body = T("PB_TEXT_SWEEPADVENTUREALL_DESC"), .ask = 25,
       .toggle = true, .shows = false,
       .after = [this] { EXPECT_EQ(BoxText(), T("PB_TEXT_FAILED") + " / " + T("PB_TEXT_VIPORLEVEL9")); }},
      {.kind = Kind::GetPieceAllSelectAdventure, .setup = [this] { Data(Slot::vipTotalcrystallastgrade) = 6; },
       .title = T("PB_TEXT_GETPIECEALLSELECTADVENTURE_TITLE"), .body = T("PB_TEXT_GETPIECEALLSELECTADVENTURE_DESC"),
       .ask = 26, .toggle = true},
      {.kind = Kind::buyCoustom, .param = "6", .title = T("GM_SHOP_COSTUME_BUY"), .layout = L::Type2, .goods = 3,
       .cost = 600},
      {.kind = Kind::startCoffeeHouse, .title = T("SVR_TEXT_COFFEEHOUSE"), .layout = L::Type2, .goods = 314, .cost = 1},
      Plain(Kind::itemTranscendence, "PB_TEXT_TRANSCENDENCE", "PB_TEXT_DESC_TRANSCENDENCE"),
      {.kind = Kind::mysteryDungeonOpenStage, .param = "2", .title = T("PB_TEXT_MYSTERYDUNGEON_STAGE_OPEN_TITLE"),
       .layout = L::Type2, .goods = 327, .cost = 2, .ask = 36, .toggle = true},
      {.kind = Kind::Callofbeast},
      // The chosen slot holds an accessory: it is replaced.
      {.kind = Kind::OpenAccessoryEquip, .param = "501,9002", .setup = [this] { PartOf<ProcessButtonItemsPart>(ui()).iSelectSlotAccessory = 2; },
       .title = T("PB_TEXT_ACCESSORY_EQUIP_TITLE"), .body = "<PB_TEXT_ACCESSORY_EQUIP_CHANGE Ana Ring Belt>"},
      {.kind = Kind::OpenAccessoryEquip, .param = "501,9002", .title = T("PB_TEXT_ACCESSORY_EQUIP_TITLE"),
       .body = "<PB_TEXT_ACCESSORY_EQUIP_DESC Ana Belt>"},
      {.kind = Kind::OpenAccessorySlot, .param = "x,3", .title = T("PB_TEXT_ACCESSORY_SLOT_OPEN_TITLE"),
       .body = "<PB_TEXT_ACCESSORY_SLOT_OPEN_DESC 3 1441>"},
      {.kind = Kind::AccessoryDisassemble,
       .setup =
           [this] {
             // The price is taken from this stored total and isn't worked out from the list. The
             // list only gives the count: 12 and 7 are no accessories the player holds, and yet
             // the body says 2 and the cost is 4321.
             PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).AccessoryDisassembleTotalPrice = 4321;
             PartOf<ProcessButtonAccessoryDisassemblePart>(ui()).SeletedDisassembleAccessory = {12, 7};
           },
       .title = T("PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE"), .body = "<PB_TEXT_ACCESSORY_DISASSEMBLE_ASK 2>",
       .layout = L::Type2, .goods = 2, .cost = 4321},
      {.kind = Kind::AccessoryDisassembleEnchant, .param = "1", .title = T("PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE"),
       .body = T("PB_TEXT_ACCESSORY_DISASSEMBLE_ASK_RARE")},
      {.kind = Kind::AccessoryDisassembleEnchant, .param = "3", .title = T("PB_TEXT_ACCESSORY_DISASSEMBLE_TITLE")},
      {.kind = Kind::AccessoryEnchant, .param = "x,9001,1", .title = T("PB_TEXT_ACCESSORY_ENCHANT_TITLE"),
       .layout = L::Type2, .goods = 2, .cost = 40, .ask = 13, .toggle = true},
      // Up to the most: 15 enchantments less the 3 it has.
      {.kind = Kind::AccessoryEnchant, .param = "x,9001,10000000", .title = T("PB_TEXT_ACCESSORY_ENCHANT_TITLE"),
       .layout = L::Type2, .goods = 2, .cost = 12 * 40, .ask = 13, .toggle = true},
      {.kind = Kind::AccessoryEvolution, .param = "3", .title = T("PB_TEXT_ACCESSORY_EVOLUTION_TITLE"),
       .layout = L::Type2, .goods = 2, .cost = 25},
      {.kind = Kind::AccessoryEvolutionElement, .param = "30", .title = T("PB_TEXT_ACCESSORY_ELEMENT_TITLE"),
       .layout = L::Type2, .goods = 2, .cost = 777},
      {.kind = Kind::AccessoryCompose, .setup = [this] { PartOf<ProcessButtonAccessoryComposePart>(ui()).mapFindEvolution = {{1, 9002}}; },
       .title = T("PB_TEXT_ACCESSORY_COMPOSE_TITLE"), .layout = L::Type2, .goods = 2, .cost = 25},
      // No stage passed: the text alone; 5 to 8 passes 6, 7 and 8 and pays in the goods of 8.
      {.kind = Kind::mysteryDungeonMoveOtherActStage, .param = "5,5",
       .title = T("PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE"), .body = "<PB_TEXT_MOVESTAGE_DESC 1 5>",
       .layout = L::Type3, .ask = 30, .toggle = true},
      {.kind = Kind::mysteryDungeonMoveOtherActStage, .param = "5,8",
       .title = T("PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE"), .body = "<PB_TEXT_MOVESTAGE_DESC 1 8>",
       .layout = L::Type2, .goods = 308, .cost = 6 + 7 + 8, .ask = 30, .toggle = true},
      {.kind = Kind::mysteryDungeonMoveStage, .param = "8,5", .title = T("PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE"),
       .body = "<PB_TEXT_MOVESTAGE_DESC 1 5>", .layout = L::Type2, .goods = 307, .cost = 5 + 6 + 7, .ask = 30,
       .toggle = true},
      // Stage 3's number "0" reads 1; stage 1 gives nothing: the text alone.
      {.kind = Kind::mysteryDungeonMoveStage, .param = "2,1", .title = T("PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE"),
       .body = "<PB_TEXT_MOVESTAGE_DESC 1 1>", .layout = L::Type3, .ask = 30, .toggle = true},
      {.kind = Kind::mysteryDungeonMoveStage, .param = "2,3", .title = T("PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE"),
       .body = "<PB_TEXT_MOVESTAGE_DESC 1 1>", .layout = L::Type2, .goods = 303, .cost = 3, .ask = 30, .toggle = true},
      Plain(Kind::chaosCheckGirl, "PB_TEXT_CHAOSCUBEGIRLALERTTITLE", "PB_TEXT_CHAOSCUBEGIRLALERT"),
      // Stage 5 asks 10 coins, 4 are held; the next stage asks nothing more.
      {.kind = Kind::mysteryDungeonMoveStageUseCoin, .param = "x#5#4,6", .title = T("PB_TEXT_MOVESTAGE_TITLE"),
       .body = "<PB_TEXT_MYSTERY_MOVESTAGE_USECOIN 6>", .layout = L::Type3, .ask = 37, .toggle = true},
      {.kind = Kind::mysteryDungeonMoveStageUseCoin, .param = "x#5#4,8", .title = T("PB_TEXT_MOVESTAGE_TITLE"),
       .body = "<PB_TEXT_MYSTERY_MOVESTAGE_USECOIN2 6 13 19>", .layout = L::Type3, .ask = 37, .toggle = true},
      {.kind = Kind::mysteryDungeonMoveStageUseCoin, .param = "x#5#4,2", .title = T("PB_TEXT_MOVESTAGE_TITLE"),
       .body = "<PB_TEXT_MYSTERY_MOVESTAGE_USECOIN2 6 7 13>", .layout = L::Type3, .ask = 37, .toggle = true},
      {.kind = Kind::TentTrap, .setup = [this] { Data(Slot::trap) = 2; }, .title = T("PB_TEXT_TRAPQUESTION"),
       .body = "<PB_TEXT_DIRTYFIGHT_REMAINITEM 2|>"},
      {.kind = Kind::mysteryDungeonUseStageCoin, .param = "x#5#4,8", .title = T("PB_TEXT_MOVESTAGE_TITLE"),
       .layout = L::Type2, .goods = 327, .cost = 10 + 13 - 4, .ask = 38, .toggle = true},
      {.kind = Kind::useExpulsion, .title = T("PB_TEXT_ASK_USE_EXPULSION_TITLE"), .layout = L::Type2, .goods = 329,
       .cost = 1},
      // One free unequip left: free; none left: the row's rule "2" gives value2 x value4.
      {.kind = Kind::AccessoryUnEquip, .setup = [this] { Data(Slot::AccessoryFreeUnEquip) = 1; },
       .title = T("PB_TEXT_ACCESSORY_UNEQUIP_TITLE"), .body = "<PB_TEXT_ACCESSORY_FREE_UNEQUIP_DESC 1>"},
      {.kind = Kind::AccessoryUnEquip, .title = T("PB_TEXT_ACCESSORY_UNEQUIP_TITLE"), .layout = L::Type2, .goods = 3,
       .cost = 300 * 4},
      {.kind = Kind::AccessoryUnEquip,
       .setup = [this] { SetSystemRow(SysId::AccessoryFreeUnEquip, {"", "300", "1", "4"}); },
       .title = T("PB_TEXT_ACCESSORY_UNEQUIP_TITLE"), .layout = L::Type2, .goods = 3, .cost = 300},
      {.kind = Kind::mysteryDungeonAttackOtherStageCheck, .param = "x#4",
       .title = T("PB_TEXT_ATTACK_OTHER_STAGE_TITLE"),
       .body = T("PB_TEXT_MYSTERY_ATTACK_OTHER_STAGE"), .layout = L::Type4, .goods = 327, .cost = 44, .ask = 39,
       .toggle = true},
      {.kind = Kind::mysteryDungeonAttackOtherStage},
      {.kind = Kind::goToAccessoryDisassemble, .param = "PB_TEXT_GO1", .title = T("PB_TEXT_ACCESSORY_ENCHANT_TITLE"),
       .body = T("PB_TEXT_GO1")},
      {.kind = Kind::goToGachaStore, .param = "PB_TEXT_A,PB_TEXT_B", .title = T("PB_TEXT_A"), .body = T("PB_TEXT_B")},
      {.kind = Kind::goToGachaStore, .param = "PB_TEXT_A", .title = T("PB_TEXT_ACCESSORY_COMPOSE_TITLE"),
       .body = T("PB_TEXT_A")},
      {.kind = Kind::goToGachaStore, .param = "", .title = T("PB_TEXT_ACCESSORY_COMPOSE_TITLE"),
       .body = T("PB_TEXT_ACCESSORY_COMPOSE_NOT_MATERIAL")},
      Plain(Kind::goToAccessory, "PB_TEXT_ACCESSORY_MOVE", "PB_TEXT_GOTOACCESSORY", 28),
      {.kind = Kind::AccessoryEquipEvolution, .title = T("PB_TEXT_ACCESSORY_EVOLUTION_TITLE"),
       .body = "<PB_TEXT_ACCESSORY_EQUIP_EVOLUTION {x}>"},
      Plain(Kind::FAQFinish, "PB_TEXT_FAQ", "PB_TEXT_FAQFINISH"),
      Plain(Kind::GameCenterLink, "PB_TEXT_GAMECENTER_TITLE", "PB_TEXT_GAMECENTER_DESC"),
      // The material: grade 7 with a kind from 5 (not 16) the arousal pieces, kind 16 the
      // item itself, grade 7 the awakening pieces, else nothing.
      {.kind = Kind::chaosCubeItemUpgrade, .param = "703", .title = T("PB_TEXT_UPGRADEITEM"),
       .body = "<PB_TEXT_UPGRADEITEMCHAOSCUBE 3|ExArousal>"},
      {.kind = Kind::chaosCubeItemUpgrade, .param = "704", .title = T("PB_TEXT_UPGRADEITEM"),
       .body = "<PB_TEXT_UPGRADEITEMCHAOSCUBE 4|ExAwaken>"},
      {.kind = Kind::chaosCubeItemUpgrade, .param = "705", .title = T("PB_TEXT_UPGRADEITEM"),
       .body = "<PB_TEXT_UPGRADEITEMCHAOSCUBE 5|Crown>"},
      {.kind = Kind::chaosCubeItemUpgrade, .param = "702", .title = T("PB_TEXT_UPGRADEITEM"),
       .body = "<PB_TEXT_UPGRADEITEMCHAOSCUBE 2|>"},
      {.kind = Kind::chaosCubeItemUnregister, .param = "701", .title = T("PB_TEXT_UPGRADEITEM"),
       .body = "<PB_TEXT_UNREGISTERITEMCHAOSCUBE Sword>"},
      {.kind = Kind::chaosCubeAccessoryUpgrade, .param = "9001", .title = T("PB_TEXT_ACCESSORY_ENCHANT_TITLE"),
       .body = "<PB_TEXT_UPGRADEACCESSORYCHAOSCUBE 3>"},
      Plain(Kind::MoveContestSelectGirlPowerUp, "GM_TEXT_CONTESTSELECTGIRLPOWERUPTITLE",
            "GM_TEXT_CONTESTSELECTGIRLPOWERUPDESC"),
      {.kind = Kind::gotoStoreForBuyUpgradeGoods, .param = "30", .title = T("PB_TEXT_GOTOSTOREBUYUPGRADEITEM3TITLE"),
       .body = "<PB_TEXT_GOTOSTOREBUYUPGRADEITEM3DESC Star>"},
      Plain(Kind::gachasale, "PB_TEXT_GACHASALEENDTITLE", "PB_TEXT_GACHASALEENDDESC", 40),
      {.kind = Kind::reviewEvent, .title = T("PB_TEXT_REVIEWEVENT_TITLE"), .body = "<PB_TEXT_REVIEWEVENT_DESC 100>"},
      // The lobby's entry shows its toggle and takes its answer, free or paid.
      {.kind = Kind::gogopvpLobby, .setup = [this] {
         // gogopvp in the same state hides its toggle, and once the free fights are gone it asks
         // although the option is set. The entry after this one has no free fight and expects the
         // lobby to answer at once even so, with the parameter "2" for a paid fight.
         Data(Slot::pvpcount) = 2;
         SetNoAsk(14);
       },
       .title = T("PB_TEXT_PVPFIELD"), .body = T("PB_TEXT_WILLYOUENTER"), .ask = 14, .toggle = true, .atOnce = true,
       .paramAfter = "1"},
      {.kind = Kind::gogopvpLobby, .setup = [this] { SetNoAsk(14); }, .title = T("PB_TEXT_WILLYOUENTER"),
       .layout = L::Type2, .goods = 3, .cost = 50, .ask = 14, .toggle = true, .atOnce = true, .paramAfter = "2"},
      {.kind = Kind::gogopvpLobby, .title = T("PB_TEXT_WILLYOUENTER"), .layout = L::Type2, .goods = 3, .cost = 50,
       .ask = 14, .toggle = true, .paramAfter = "2"},
      Plain(Kind::LegendDungeonOnlyOneJoinCheck, "PB_TEXT_LEGENDDUNGEONENTER",
            "PB_TEXT_LEGENDDUNGEON_CHOOSEONE_CHECK", 41),
      {.kind = Kind::MysteryDungeonResetGirl, .param = "502", .title = T("PB_TEXT_MYSTERYRESETGIRLTITLE"),
       .body = "<PB_TEXT_MYSTERYRESETGIRLDESC Bea>", .layout = L::Type3},
      {.kind = Kind::GoToMysteryDungeonShop, .title = T("SVR_TEXT_MYSTERY_POPUP_TITLE"),
       .body = T("PB_TEXT_MYSTERYDUNGEONSTORE"), .layout = L::Type3},
  };

  // The kinds that refresh the tutorial pointer when their dialog shows.
  const std::set<Kind> kTutorialKinds = {Kind::search_girl_retry, Kind::search_getgirl, Kind::evolutionitem,
                                         Kind::dategogo, Kind::registitem, Kind::gachaitem10, Kind::registgirlslot};
  // One flag for each kind, found by the kind's number. The size rests on kLastAskType being the
  // highest of them; a kind with a larger number would write past the end of the vector.
  std::vector<bool> covered(ProcessButtonConfirmPart::kLastAskType + 1, false);
  for (const Case& c : cases) {
    // Puts the kind and the parameter into each failure message below. The cases share the same
    // lines, so without it a message wouldn't tell which one failed.
    SCOPED_TRACE(std::string(ProcessButtonConfirmPart::AskTypeNameOf(c.kind)) + " \"" + c.param + "\"");
    covered[static_cast<size_t>(c.kind)] = true;
    // The order of this line and the next three counts. Reset wipes what the last case left, the
    // setup makes its changes on top, Mark starts the count of calls and log lines, and clearing
    // `seen` makes sure that its content comes from this question. With Mark ahead of the setup, a
    // call or warning made by the setup would be held against the rule.
    Reset();
    if (c.setup) c.setup();
    Mark();
    seen = {};
    Ask(c.kind, c.param);
    // ASSERT leaves the test at this point. Without a recording the comparisons below would only
    // look at a fresh Seen, and could even match a case that expects the starting values.
    ASSERT_TRUE(seen.asked);
    // Refers to the shared record and isn't a copy, so no other question may be asked before the
    // comparisons are done.
    const AskContent& got = seen.content;
    EXPECT_EQ(got.title, c.title);
    EXPECT_EQ(got.body, c.body);
    EXPECT_EQ(got.layout, c.layout);
    EXPECT_EQ(got.costGoods, c.goods);
    EXPECT_EQ(got.cost, c.cost);
    EXPECT_EQ(got.icon, c.icon);
    EXPECT_EQ(got.noAskIndex, c.ask);
    EXPECT_EQ(got.showCheck, c.toggle);
    EXPECT_EQ(got.answerAtOnce, c.atOnce);
    // A rule may rewrite the parameter for the answer that follows. A case that gives no
    // paramAfter expects it exactly as it was passed in, and the next line does the same for the
    // kind.
    EXPECT_EQ(seen.param, c.paramAfter.value_or(c.param));
    EXPECT_EQ(seen.kind, c.kindAfter.value_or(c.kind));
    EXPECT_EQ(seen.result == AskRuleResult::show, c.shows);
    // A missing text shows as its key and a missing number as 0, so a gap in the fixture could
    // pass for a fault in a rule. This check tells the two apart.
    EXPECT_EQ(Warnings(), 0u) << "the fixture lacks a row or text";
    // Being in the set isn't enough, the dialog has to show as well: search_getgirl is in it, but
    // its case "1,0,2" takes the girl without a question and expects no refresh.
    const bool tutorial = kTutorialKinds.count(c.kind) != 0 && c.shows;
    // Demands exactly one call for the kinds of the set and none for the others, so a refresh
    // added to another kind fails here until the set names it.
    EXPECT_EQ(Calls("UpdateTutorialEffect_new(0)").size(), tutorial ? 1u : 0u) << "the tutorial pointer";
    // Comes before Finish, which would close the dialog and the box that these checks look at.
    if (c.after) c.after();
    Finish();
  }
  // Goes by number, so a kind without a case is found even though nothing in the table mentions
  // it. EXPECT lets the loop run on, and one run names all the kinds that still need a case.
  for (size_t kind = 0; kind < covered.size(); ++kind) {
    EXPECT_TRUE(covered[kind]) << "no case of " << ProcessButtonConfirmPart::AskTypeNameOf(static_cast<Kind>(kind));
  }
}

// The lines of the warnings since the test's mark.
std::vector<std::string> WarningLines(const std::vector<eng::LogRecord>& lines, size_t from) {
  // Collects the same lines that Warnings() counts, but keeps their texts so that the wording can
  // be compared. It stands outside the fixture and so gets the log and the starting point as
  // arguments. A start at or past the end of the log gives an empty list.
  std::vector<std::string> out;
  for (size_t i = from; i < lines.size(); ++i) {
    if (lines[i].text.find("the tables lack") != std::string::npos) out.push_back(lines[i].text);
  }
  return out;
}

// Takes something away, or asks for a row or record that was never there, and expects the question
// to show all the same. A missing text appears as its key, a missing number as 0, and the name
// from a missing record stays empty. However many things a question lacks, a single warning names
// them together.
TEST_F(ConfirmContent, WhatTheTablesLackShowsAsItsKeyWithOneWarning) {
  // The setups below erase from this live table, and FillTexts fills it again at the end of each
  // round.
  auto& texts = TextManager::Instance().stringTable;
  // Hides the Case of the first test inside this function. It has no defaults and its entries are
  // given by position, so the order of the fields is the order of the values below.
  struct Case {
    const char* name;
    Kind kind;
    std::string param;
    std::function<void()> setup;
    std::string title;
    std::string body;
    int32_t goods;
    int64_t cost;
    // The names in the order in which the warning gives them, which needn't be the order in the
    // dialog: in the first case the body's key comes before the title's. They are joined and
    // compared as one string, so the order has to be right.
    std::vector<std::string> lacking;
  } cases[] = {
      {"texts", Kind::ToLobbyGirl, "",
       [&] {
         texts.erase("PB_TEXT_SENDTOLOBBY");
         texts.erase("PB_TEXT_LOBBYGIRLCHANGEDESC");
       },
       "PB_TEXT_SENDTOLOBBY", "PB_TEXT_LOBBYGIRLCHANGEDESC", 1, 100,
       {"text \"PB_TEXT_LOBBYGIRLCHANGEDESC\"", "text \"PB_TEXT_SENDTOLOBBY\""}},
      {"a format", Kind::guildout, "",
       [&] {
         texts.erase("PB_TEXT_EXPIRESCOUTON");
         // Needed to reach the erased format at all. At the 0 that Reset leaves, guildout would
         // show its plain text and nothing would be missed.
         ScoutStateOf(ui()).MytransperCost = 10;
       },
       T("PB_TEXT_EXITGUILD"), "PB_TEXT_EXPIRESCOUTON", 1, 100, {"text \"PB_TEXT_EXPIRESCOUTON\""}},
      {"a price row", Kind::gogopvp5, "", [&] { SetSystemRow(SysId::pvpinfo, {}); }, T("PB_TEXT_PVPFIELD"), "", 0, 0,
       {"systemdataTemplate 74 value1", "systemdataTemplate 74 value2"}},
      {"a record", Kind::registitem, "1,999", nullptr, T("PB_TEXT_WILLYOUPLACEINSLOT"), T("PB_TEXT_PLACEINSLOT"), 1,
       100,
       {"inventory_item record \"999\""}},
      {"a name", Kind::chaosCubeItemUnregister, "701", [&] { texts.erase("ITEM_SWORD"); }, T("PB_TEXT_UPGRADEITEM"),
       "<PB_TEXT_UNREGISTERITEMCHAOSCUBE ITEM_SWORD>", 1, 100, {"text \"ITEM_SWORD\""}},
      {"a table row", Kind::buyCoustom, "9", nullptr, T("GM_SHOP_COSTUME_BUY"), "", 0, 0,
       {"GirlCostume 9 column 10", "GirlCostume 9 column 11"}},
  };
  // Two of the cases lack a price in different ways: pvpinfo keeps its row with blank cells, while
  // costume 9 has no row. Both expect goods 0 and cost 0 instead of the starting 1 and 100, and
  // both expect their two gaps in one warning.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // A nullptr in the list makes an empty std::function, and calling one throws. The cases that
    // need no setup are passed over here.
    if (c.setup) c.setup();
    Mark();
    seen = {};
    Ask(c.kind, c.param);
    // Missing data must not hold the question back: the dialog has to be open, with keys, zeros
    // and empty names where the real values would stand.
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_EQ(seen.content.title, c.title);
    EXPECT_EQ(seen.content.body, c.body);
    EXPECT_EQ(seen.content.costGoods, c.goods);
    EXPECT_EQ(seen.content.cost, c.cost);
    const std::vector<std::string> warnings = WarningLines(log_lines(), m_logStart);
    // ASSERT and not EXPECT, since warnings[0] below would read from an empty list if nothing had
    // been logged. More than one line fails as well, because the gaps of a question belong in one
    // warning.
    ASSERT_EQ(warnings.size(), 1u);
    std::string lacking;
    // Puts ", " between the names and not in front of the first, so two names come out as
    // "GirlCostume 9 column 10, GirlCostume 9 column 11".
    for (const std::string& what : c.lacking) lacking += (lacking.empty() ? "" : ", ") + what;
    // Compared in full, from the kind's name to the last lacking item, so an extra gap that the
    // case doesn't list fails too.
    EXPECT_EQ(warnings[0], "confirmation " + std::string(ProcessButtonConfirmPart::AskTypeNameOf(c.kind)) + ": the tables lack " +
                               lacking);
    Finish();
    // Puts the erased texts back. Reset doesn't touch the texts, so a later case that uses one of
    // them, as three of them use the text of their title or item, would otherwise lack it as well.
    FillTexts();
  }
}

// Without any table, text or record, and with parameters of every odd shape, each kind
// still asks (or cancels as its rule says) and warns at most once.
TEST_F(ConfirmContent, NoKindFailsOnEmptyTablesOrOddParameters) {
  // Has to come before the clearing below, because it writes the systemdata rows and the player's
  // items, girls and accessories. For the same reason it isn't called inside the loop, so the
  // questions share one player state from here on.
  Reset();
  GDM::ResetForTesting();
  TextManager::Instance().stringTable.clear();
  Player().inventory_item.clear();
  Player().inventory_memory.clear();
  Player().inventory_Accessory.clear();
  // The shapes are nothing, a single number, a list split by commas, a mix of '#' and ',' with
  // empty parts and a negative number, and numbers at the edge. 2147483647 and -2147483648 are the
  // bounds of int32_t, and 99999999999 lies beyond them. Rules that split the parameter and take a
  // part by its place also meet lists that are too short for them.
  const char* const params[] = {"", "1", "3,2,1,0,9", "x#y#z,-5,#,##", "99999999999,2147483647,-2147483648,10000000"};
  // Runs from 0 up to and including kLastAskType, so a new kind takes part without an edit here,
  // provided that kLastAskType moves with it. Each kind gets all five parameters, also those whose
  // form belongs to another kind.
  for (int32_t kind = 0; kind <= ProcessButtonConfirmPart::kLastAskType; ++kind) {
    for (const char* param : params) {
      SCOPED_TRACE(std::string(ProcessButtonConfirmPart::AskTypeNameOf(static_cast<Kind>(kind))) + " \"" + param + "\"");
      // Set again for each parameter, so the limit of one warning holds for a single question and
      // not for all five questions of a kind.
      Mark();
      seen = {};
      Ask(static_cast<Kind>(kind), param);
      // Shows that the rule was reached and came back. What it put in the content isn't compared,
      // and neither is its result, as a rule may cancel on such input. EXPECT lets the remaining
      // combinations run.
      EXPECT_TRUE(seen.asked);
      // None is allowed too, since a question need not lack anything or may give up first. Two
      // would mean that gaps were reported one by one and not together.
      EXPECT_LE(WarningLines(log_lines(), m_logStart).size(), 1u);
      // The world stays the same through the whole loop, so a dialog or box left by one parameter
      // has to be closed before the next question.
      Finish();
    }
  }
}

}  // namespace
}  // namespace confirm_test
