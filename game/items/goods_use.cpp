// The Use and Use-all buttons of the goods tabs, the rename and combine popups they open,
// and the slot registration and lock handlers of the inventory rows.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_girl_registration_part.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/items/process_button_inventory_part.h"
#include "game/items/process_button_select_boxes_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"

namespace {

using GDM = GameDataManager;
using Goods = GDM::goodstype_;
using G = playerinfo::goodsType;
using TP = Totalpacket_type;
using Ask = ProcessButtonConfirmPart::eAskType;
using Wait = ProcessButtonWaitingPart::eWaitingType;

// What the Use button does for a kind of its own.
enum class UseAction {
  // These five actions are the only ones that read the candidates of their row. Each opens its
  // popup through a different method of the select-boxes part, so the action decides what the
  // three numbers mean.
  itemBox, goodsBox, girlBox, girlBox2, heroineBox,  // a choose-one box of three candidates
  use2, use3, use1,                                  // `usegoods` with that second value
  girlServerBox,                                     // the server sends the girls
  rename, guildRename, emblem, combine, actBoss,
};

// One line of the table below. Candidates that a row leaves out are zero, and the actions that
// need none never look at them.
struct UseRow {
  G kind;
  UseAction action;
  std::array<int32_t, 3> candidates{};
};

// Kinds listed here act by this table even when their `type` cell names a box.
constexpr UseRow kUseRows[] = {
    {G::changenickname, UseAction::rename},
    {G::darkitem_select, UseAction::itemBox, {76, 77, 78}},
    {G::selectitem_devilitem, UseAction::itemBox, {82, 83, 84}},
    {G::selectitem_815item, UseAction::itemBox, {88, 89, 90}},
    {G::select_tier2item, UseAction::itemBox, {160, 161, 162}},
    {G::Legend8WeaponSelect, UseAction::itemBox, {96, 81, 93}},
    {G::Legend8ShieldSelect, UseAction::itemBox, {95, 80, 92}},
    {G::Legend8ArmorSelect, UseAction::itemBox, {94, 79, 91}},
    {G::selectitem_sommongirlstone_legend5, UseAction::goodsBox, {179, 175, 178}},
    {G::stonechoicebox, UseAction::goodsBox, {63, 62, 4}},
    {G::stonepiecechoicebox, UseAction::goodsBox, {212, 211, 210}},
    {G::GoldBoxSelect, UseAction::goodsBox, {136, 138, 140}},
    {G::selectitem_sommongirl_legend5, UseAction::girlBox, {74, 71, 72}},
    {G::selectBox_Joker, UseAction::girlBox2, {102, 103, 104}},
    {G::selectBox_DarkTavirel, UseAction::heroineBox, {63, 84, 83}},
    {G::selectBox_HoodTavirel, UseAction::heroineBox, {85, 86, 38}},
    {G::selectBox_PopstarTavirel, UseAction::heroineBox, {73, 91, 90}},
    {G::selectBox_SaintTavirel, UseAction::heroineBox, {97, 98, 99}},
    {G::girlSummonPessira, UseAction::use2},
    {G::girlSummonOmbrath, UseAction::use3},
    {static_cast<G>(179), UseAction::use1},
    {G::selectSomeGirl_Awaken, UseAction::girlServerBox},
    {G::selectSomeGirl_Special, UseAction::girlServerBox},
    {G::selectSomeGirl_Sarnavel, UseAction::girlServerBox},
    {G::GuildNameChange, UseAction::guildRename},
    {G::EmblemGoods, UseAction::emblem},
    {G::Callofbeast, UseAction::combine},
    {G::MysteryDungeonActBossTicket1, UseAction::actBoss},
    {static_cast<G>(366), UseAction::actBoss},
    {static_cast<G>(368), UseAction::actBoss},
    {G::MysteryDungeonActBossTicket4, UseAction::actBoss},
};

// Scans from the top and returns a copy of the first match, so a second row for the same kind
// would never be reached. An empty result sends ClickUseInvenItem on to the `type` cell.
std::optional<UseRow> UseRowOf(int32_t kind) {
  for (const UseRow& row : kUseRows) {
    if (static_cast<int32_t>(row.kind) == kind) return row;
  }
  return std::nullopt;
}

// Use-all of these asks first and is refused while the inventory it fills is full.
enum class AllGroup { none, girlBox, itemBox };

// Sorts a kind by which inventory its boxes fill. A kind not listed here gets none, and Use-all
// then sends its request at once, without a question or a check for room.
AllGroup AllGroupOf(int32_t kind) {
  switch (static_cast<G>(kind)) {
    case G::girlbox4: case static_cast<G>(26): case static_cast<G>(27): case G::girlbox7:
    case G::specialgirlrandombox: case G::randombox_somegirl:
      return AllGroup::girlBox;
    case G::item4: case static_cast<G>(15): case G::item6: case G::rankdomboxred: case G::item7:
      return AllGroup::itemBox;
    default:
      return AllGroup::none;
  }
}

// A position past the end gives an empty view, so a short parameter leads to an empty packet field
// and not to a read out of range. The view owns no characters: the text that was split has to
// outlive it.
std::string_view Field(const std::vector<std::string_view>& fields, size_t at) {
  return at < fields.size() ? fields[at] : std::string_view();
}

void Click() { SoundManager::Instance().Play(SoundType::SE_ButtonClick); }

// The pressed object may be gone by now; the effect is then left out and the use goes on.
void PlayPressEffect(const eng::ui::ObjectRef& obj) {
  if (eng::Object* effect = obj.get()) Util::PlayParticle(*effect);
}

}  // namespace

// Handles one press of Use for the selected goods. The tests run from special to general: owned
// count, `isuse` cell, kUseRows, `type` cell, and last a plain `usegoods` request with the chosen
// count. The first one that applies ends the method.
void ProcessButtonGoodsUsePart::ClickUseInvenItem(eng::ui::ObjectRef obj) {
  ProcessButton& ui = ControllerOf(*this);
  if (GameManagerGoodsTabsPart* game = LivePart<GameManagerGoodsTabsPart>()) game->resetScroll = false;
  Click();
  // The selection is kept in two forms: the text id goes into counts and requests, the index into
  // the goods table and kUseRows.
  const std::string id = std::to_string(item_choices::invengoodsclickgoodtype(ui));
  const int32_t kind = GDM::getgoodstypeindex(id);
  const int64_t owned = PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(id);
  // Emblem goods pass with a count of zero because their own case below tests ownership through
  // IsExistEmblem.
  if (owned == 0 && kind != static_cast<int32_t>(G::EmblemGoods)) return;
  // Just an exact "0" blocks the use; an empty cell lets it through. Use-all has the opposite
  // default and wants an exact "1".
  if (GDM::goodstype(kind, Goods::isuse) == "0") return;
  PlayPressEffect(obj);

  auto& request = PartOf<ProcessButtonRequestPart>(ui);
  auto& boxes = PartOf<ProcessButtonSelectBoxesPart>(ui);
  // The table has to be asked before the `type` cell, or a listed kind whose cell names a box
  // would open that box.
  if (const std::optional<UseRow> row = UseRowOf(kind)) {
    // The order within the row is the order of the arguments: darkitem_select ends up as
    // selectItem_3select(76, 77, 78, kind).
    const auto [a, b, c] = row->candidates;
    // Every case returns, so a kind with a row never reaches the code after this block. A new
    // action has to return as well, or it would also send the general request at the end.
    switch (row->action) {
      case UseAction::itemBox: return boxes.selectItem_3select(a, b, c, kind);
      case UseAction::goodsBox: return boxes.selectitem_3select_goods(a, b, c, kind);
      case UseAction::girlBox: return boxes.selectitem_3select_somegirl(a, b, c, kind);
      case UseAction::girlBox2: return boxes.selectitem_3select_somegirl2(a, b, c, kind);
      case UseAction::heroineBox: return boxes.selectitem_3select_tavirel(a, b, c, kind);
      case UseAction::use2: return request.sendtotalpacket(TP::usegoods, id, "2", false);
      case UseAction::use3: return request.sendtotalpacket(TP::usegoods, id, "3", false);
      case UseAction::use1: return request.sendtotalpacket(TP::usegoods, id, "1", false);
      // Nothing opens yet. The popup comes with the reply, in Header_getSelectSomeGirlBoxData.
      case UseAction::girlServerBox: return request.sendtotalpacket(TP::getSelectSomeGirlBoxData, id, "", false);
      case UseAction::rename: return OpenRename(false);
      case UseAction::guildRename: return GuildRename();
      // The second value of the request is the index of the chosen emblem here, not a fixed digit.
      // Without player data, or when the player lacks that emblem, nothing is sent.
      case UseAction::emblem: {
        const int32_t emblem = invengoodsclickemblemindex;
        const playerinfo* game = Player();
        if (game == nullptr || !game->IsExistEmblem(emblem)) return;
        return request.sendtotalpacket(TP::usegoods, id, std::to_string(emblem), false);
      }
      case UseAction::combine: return OpenCombine();
      case UseAction::actBoss:
        return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::mysteryDungeonSummonActBoss, id);
    }
  }

  const std::string_view type = GDM::goodstype(kind, Goods::type);
  const std::string_view value = GDM::goodstype(kind, Goods::value);
  // Both cells must be filled to open a box. An empty one, or a type other than "4" and "2", falls
  // through to the plain request.
  if (!type.empty() && !value.empty()) {
    if (type == "4") {
      return boxes.selectitem_3select_goods_list(
          ProcessButtonSelectBoxesPart::GetSelectItemGoods(std::to_string(kind), std::string(value)));
    }
    if (type == "2") return boxes.OpenSelectBox(std::to_string(kind), std::string(value));
  }
  // sendtotalpacket3 takes one value more than sendtotalpacket, and the count from GetUseCountAll
  // travels in it.
  request.sendtotalpacket3(TP::usegoods, id, "2", GetUseCountAll(), false);
}

// Handles one press of Use-all. Kinds that fill the girl or item inventory are checked for room
// and then confirmed by the player; the rest are sent straight away.
void ProcessButtonGoodsUsePart::ClickUseTenInvenItem(eng::ui::ObjectRef obj) {
  ProcessButton& ui = ControllerOf(*this);
  Click();
  if (GameManagerGoodsTabsPart* game = LivePart<GameManagerGoodsTabsPart>()) game->resetScroll = false;
  const std::string id = std::to_string(item_choices::invengoodsclickgoodtype(ui));
  const int32_t kind = GDM::getgoodstypeindex(id);
  // There is no exception for emblem goods here: a count of zero always ends the press.
  if (PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(id) == 0) return;
  if (GDM::goodstype(kind, Goods::isalluse) != "1") return;
  PlayPressEffect(obj);

  playerinfo* game = Player();
  auto& message = PartOf<ProcessButtonMessagePart>(ui);
  auto& confirm = PartOf<ProcessButtonConfirmPart>(ui);
  switch (AllGroupOf(kind)) {
    case AllGroup::girlBox:
      // Room is tested before the question, so the player isn't asked to confirm something that is
      // then refused. Without player data the test is skipped and the question still appears.
      if (game != nullptr && game->IsCurrentInventoryGirlFull()) {
        return message.MessageBox_TextKey(false, "", "SVR_TEXT_0446", "SVR_TEXT_0057", "main");
      }
      // The question carries its request as one text, id and second value joined by a comma: id 12
      // gives "12,3". That "3" is the same second value the direct request below uses.
      return confirm.askpopup({}, Ask::useGirlRandomBoxAll, id + ",3", true, 0.f);
    case AllGroup::itemBox:
      if (game != nullptr && game->IsCurrentInventoryItemFull()) {
        return message.MessageBox_TextKey(false, "", "SVR_TEXT_0446", "SVR_TEXT_0045", "main");
      }
      return confirm.askpopup({}, Ask::useItemRandomBoxAll, id + ",3", true, 0.f);
    case AllGroup::none:
      break;
  }
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::usegoods, id, "3", false);
  const G goods = static_cast<G>(kind);
  // These three kinds also put up a waiting popup once the request is out. Header_usegoods calls
  // for its removal when the reply comes.
  if (goods == G::skillbook4 || goods == G::darkstonerandombox || goods == G::randombox_studyroom_reward) {
    PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::useGoodsAll, "");
  }
}

// Lets only the guild master reach the rename popup. The tests build on each other: a guild, then
// a known master id, then a match with the player's own id. Each failure shows its own message.
void ProcessButtonGoodsUsePart::GuildRename() {
  ProcessButton& ui = ControllerOf(*this);
  auto& message = PartOf<ProcessButtonMessagePart>(ui);
  const playerinfo* game = Player();
  // Missing player data counts as guild 0 and is refused like a player without a guild.
  const int64_t guild = game != nullptr ? game->Data_int[playerinfo::ST_characterdata_int::guildindex] : 0;
  if (guild < 1) return message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_NOGUILD", "main");
  const GuildManager* guildManager = GuildManager::instance.get();
  const std::string master =
      guildManager != nullptr ? guildManager->guildData[static_cast<size_t>(GuildManager::SP_Guild::guildmasterid)] : "";
  // An empty master id means the guild data isn't there yet. It is requested and the player is
  // told to press again; the method doesn't wait for the answer.
  if (master.empty()) {
    guildcalls::SendUpdateGuildInfo(ui, "1");
    return message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_USEAGAINPLZ", "main");
  }
  if (FileManager::id != master) {
    return message.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_GUILDMASTERONLY", "main");
  }
  OpenRename(true);
}

// Player and guild renaming share one prefab. The flag changes two things: the title and the
// question type handed to the confirm button.
void ProcessButtonGoodsUsePart::OpenRename(bool guild) {
  ProcessButton& ui = ControllerOf(*this);
  // This is a reference, so the assignment below stores the new popup in the screens part, where
  // Closechangenickname looks for it. A copy would leave that method with the old one.
  auto& slot = PartOf<ProcessButtonScreensPart>(ui).changenicknameobj;
  // The earlier popup goes first, so repeated presses don't stack popups of which just the last
  // could be reached through the slot.
  if (eng::Object* open = slot.get()) open->destroy();
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("Option/changenickname2");
  eng::Object* popup = slot.get();
  if (popup == nullptr) return;
  if (auto* title = popup->find<eng::ui::Label>("Input/title")) {
    title->set_key(guild ? "PB_TEXT_CHANGEGUILDNAME" : "PB_TEXT_CHANGENICKNAME");
  }
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(popup->find("Input/button (1)"), "askpopupcheck", eng::ui::Arg{},
                        guild ? Ask::changeguildname : Ask::changenickname, std::string());
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "Closechangenickname");
  // The back key is given the Close button, so both ways out follow the same path.
  BackKeyManager::SetBackKeyAction(close);
}

// The test comes before the sound, so closing a popup that is already gone stays silent.
void ProcessButtonGoodsUsePart::Closechangenickname() {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).changenicknameobj.get();
  if (popup == nullptr) return;
  Click();
  popup->destroy();
}

// This popup is kept in no slot. Its buttons carry a reference to it, which is how the handlers
// know what to destroy.
void ProcessButtonGoodsUsePart::OpenCombine() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("UpGrade/SpecailItemCombinePopUp");
  if (popup == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(popup->find("Back"), "OnClickDestroyObj", eng::ui::ObjectRef(popup), eng::ui::ObjectRef{}, true);
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "OnClickDestroyObj", eng::ui::ObjectRef(popup), eng::ui::ObjectRef{}, true);
  click.AddOnClickEvent(popup->find("BtnSummon"), "OpenCallofbeast", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(close);
}

// Replaces the combine popup with a question. A popup that has already gone doesn't stop the
// question from opening.
void ProcessButtonGoodsUsePart::OpenCallofbeast(eng::ui::ObjectRef popup) {
  if (eng::Object* open = popup.get()) open->destroy();
  PartOf<ProcessButtonConfirmPart>(ControllerOf(*this)).askpopupnew({}, Ask::Callofbeast, "", 0.2f);
}

// The parameter holds two packet fields split by a comma: "12,3" sends "12" and "3". The pressed
// button is remembered in clickedTransform and disabled before sending, so a second press on it
// can't send the registration again.
void ProcessButtonGirlRegistrationPart::RegistGirl(eng::ui::ObjectRef obj,
                                                   ProcessButtonConfirmPart::eAskType /*asktype*/,
                                                   std::string param) {
  Click();
  const auto fields = net::SplitView(param, ',');
  if (eng::Object* button = obj.get()) {
    clickedTransform = button;
    if (auto* b = button->get<eng::ui::Button>()) b->set_enabled(false);
  }
  NetworkManager::Instance().SendPacket(PACKETTYPE::PT_registgirlslot, Field(fields, 0), Field(fields, 1));
}

// Reads the same two-field parameter as RegistGirl but leaves the pressed button as it is.
void ProcessButtonInventoryPart::RegistItem(eng::ui::ObjectRef /*obj*/, ProcessButtonConfirmPart::eAskType /*asktype*/,
                                            std::string param) {
  Click();
  const auto fields = net::SplitView(param, ',');
  NetworkManager::Instance().SendPacket(PACKETTYPE::PT_registitemslot, Field(fields, 0), Field(fields, 1));
}

// The request names the girl and leaves the second value empty, so it doesn't say whether she is
// to be locked or unlocked.
void ProcessButtonGirlRegistrationPart::LockGirl(int32_t girlIndex) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(TP::LockGirl, std::to_string(girlIndex), "",
                                                                       false);
}

// Works like LockGirl, with the unique index of the item as the first value.
void ProcessButtonInventoryPart::LockItem(int32_t uniqueIndex) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(TP::Lockitem, std::to_string(uniqueIndex), "",
                                                                       false);
}
