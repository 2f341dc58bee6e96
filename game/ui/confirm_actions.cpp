// What Yes and No of each confirmation kind do, after the dialog has closed.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/web_links.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/items/process_button_items_part.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/confirm_content.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

// The application's page in the store, opened by the review-event question; a setting of
// the build (empty: the question opens nothing).
#ifndef GC_STORE_PAGE_URL
#define GC_STORE_PAGE_URL ""
#endif

namespace {

using Kind = ProcessButtonConfirmPart::eAskType;
using Wait = ProcessButtonWaitingPart::eWaitingType;
using TP = Totalpacket_type;
using PT = PACKETTYPE;
using Slot = playerinfo::ST_characterdata_int;
using SysId = GameDataManager::systemdataid;
using SysCol = GameDataManager::systemdataTemplate_;


NetworkManager& Net() { return NetworkManager::instance(); }

void EnableButton(eng::Object* root, std::string_view path) {
  if (root == nullptr) return;
  if (auto* button = root->find<eng::ui::Button>(path)) button->set_enabled(true);
}

void Destroy(eng::Handle<eng::Object>& field) {
  if (eng::Object* obj = field.get()) obj->destroy();
}

// The answers that only send a request made of the parameter or its fields.
enum class Values { param, field0, fields01, fields012, none };
enum class Via {
  total,        // sendtotalpacket: two values
  total3Sound,  // sendtotalpacket3 with the click-sound flag
  total3Quiet,  // sendtotalpacket3 without it
  string,       // sendtotalpacketString: three values
  packetType,   // SendTotalPacketType: the first field and two empty values
  packet,       // NetworkManager::SendPacket: the values joined by ','
};
struct Send {
  Kind kind;
  Via via;
  int32_t type;  // the Totalpacket_type or, for `packet`, the PACKETTYPE
  Values values;
};
constexpr int32_t T(TP type) { return static_cast<int32_t>(type); }
constexpr int32_t P(PT type) { return static_cast<int32_t>(type); }
constexpr Send kSends[] = {
    {Kind::search_getgirl, Via::packet, P(PT::PT_girlchoicetry), Values::param},
    {Kind::firegirl, Via::packet, P(PT::PT_fireGirl), Values::param},
    {Kind::sellitem, Via::packet, P(PT::PT_sellitem), Values::fields01},
    {Kind::registitem, Via::packet, P(PT::PT_registitemslot), Values::fields01},
    {Kind::unregistitem, Via::packet, P(PT::PT_registitemslot), Values::fields01},
    {Kind::openslotindex, Via::packet, P(PT::PT_openitemslot), Values::none},
    {Kind::buyitem_searchmileage, Via::packet, P(PT::PT_searchreward), Values::none},
    {Kind::nickname, Via::packet, P(PT::PT_GET_SET_NICK_UNIQUE), Values::param},
    {Kind::registgirlslot, Via::packet, P(PT::PT_registgirlslot), Values::fields01},
    {Kind::unregistgirlslot, Via::packet, P(PT::PT_registgirlslot), Values::fields01},
    {Kind::enterguilddungeon, Via::packet, P(PT::PT_startguilddungeon), Values::param},
    {Kind::GarosugilRoadHunting, Via::packet, P(PT::PT_choicegirl_fromArea), Values::param},
    {Kind::SevenItemEvolutionAll, Via::packet, P(PT::PT_SevenEvolution), Values::param},
    {Kind::GuildMasterCommission, Via::total3Sound, T(TP::changeguildmemberinfo), Values::fields012},
    {Kind::GuildSubMasterAppoint, Via::total3Sound, T(TP::changeguildmemberinfo), Values::fields012},
    {Kind::GuildMemberBan, Via::total, T(TP::deleteguilduser), Values::param},
    {Kind::memoryGirlSlotAdd, Via::total, T(TP::memoryGirlSlotAdd), Values::param},
    {Kind::picnicSkillUp, Via::total, T(TP::PicnicUpgradeSkill), Values::param},
    {Kind::invenItemSlotAdd, Via::total, T(TP::invenItemSlotAdd), Values::param},
    {Kind::girlStateLevelUp, Via::total3Sound, T(TP::girlstatelevelup), Values::fields012},
    {Kind::mileageBoxUpgradeCrystal, Via::total, T(TP::GetGachaMileage), Values::fields01},
    {Kind::dirtyFightReselect, Via::packetType, T(TP::dirtyFightReselectGirl), Values::field0},
    {Kind::girlStateLevelUpAll, Via::total3Sound, T(TP::girlstatelevelupAll), Values::fields012},
    {Kind::guildemblem, Via::total, T(TP::guildemblemmark), Values::field0},
    {Kind::recovery_GuildDungeon_Girl, Via::total, T(TP::recoveryGuildDungeonAttackGirls), Values::param},
    {Kind::recovery_DimentionCrack_Girl, Via::total, T(TP::recoveryDimentionCrackAttackGirls), Values::fields01},
    {Kind::recovery_LegendDungeon_Girl, Via::total, T(TP::recoveryLegendDungeonAttackGirls), Values::fields01},
    {Kind::guildemblemBuy, Via::total, T(TP::guildemblembuy), Values::field0},
    {Kind::LegendDungeonBuyItem, Via::total3Quiet, T(TP::LegendDungeonBuyEquipItem), Values::fields012},
    {Kind::LegendDungeonBuyItemExternalShop, Via::total3Quiet, T(TP::LegendDungeonBuyEquipItemByExternalShop),
     Values::fields012},
    {Kind::ContinueMarketPlayTicket, Via::total, T(TP::ChargeMarketGame), Values::none},
    {Kind::dirtyFightTotalReselect, Via::packetType, T(TP::dirtyFightTotalReselectGirl), Values::field0},
    {Kind::useItemRandomBoxAll, Via::total, T(TP::usegoods), Values::fields01},
    {Kind::useGirlRandomBoxAll, Via::total, T(TP::usegoods), Values::fields01},
    {Kind::sweepAdventure, Via::total, T(TP::SweepAdventure), Values::param},
    {Kind::itemTranscendence, Via::total, T(TP::ItemTranscendence), Values::param},
    {Kind::OpenAccessorySlot, Via::string, T(TP::AccessorySlotOpen), Values::fields01},
    {Kind::AccessoryEnchant, Via::total3Sound, T(TP::AccessoryEnchant), Values::fields012},
    {Kind::FAQFinish, Via::total, T(TP::SetFAQChatFinish), Values::param},
    {Kind::chaosCubeItemUpgrade, Via::total, T(TP::chaosCubeItemUpgrade), Values::param},
    {Kind::chaosCubeItemUnregister, Via::total, T(TP::chaosCubeItemUnregister), Values::param},
    {Kind::chaosCubeAccessoryUpgrade, Via::total, T(TP::chaosCubeAccessoryUpgrade), Values::param},
    {Kind::MysteryDungeonResetGirl, Via::total, T(TP::MysteryDungeonSelectGirlAttackReset), Values::param},
};

// Sends the request of a kind of `kSends`; false for any other kind.
bool SendSimple(ProcessButton& ui, Kind kind, const std::string& param, const std::vector<std::string_view>& pieces) {
  const Send* send = nullptr;
  for (const Send& entry : kSends) {
    if (entry.kind == kind) send = &entry;
  }
  if (send == nullptr) return false;
  auto field = [&pieces](size_t i) { return i < pieces.size() ? std::string(pieces[i]) : std::string(); };
  std::string a, b, c;
  switch (send->values) {
    case Values::param: a = param; break;
    case Values::field0: a = field(0); break;
    case Values::fields01: a = field(0), b = field(1); break;
    case Values::fields012: a = field(0), b = field(1), c = field(2); break;
    case Values::none: break;
  }
  const auto type = static_cast<TP>(send->type);
  switch (send->via) {
    case Via::total: PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(type, a, b, false); break;
    case Via::total3Sound: PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(type, a, b, c, true); break;
    case Via::total3Quiet: PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(type, a, b, c, false); break;
    case Via::string: PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketString(type, a, b, c); break;
    case Via::packetType: PartOf<ProcessButtonWorldmapPart>(ui).SendTotalPacketType(type, a, "", ""); break;
    case Via::packet: {
      const auto packet = static_cast<PT>(send->type);
      if (send->values == Values::none) {
        Net().SendPacket(packet);
      } else if (send->values == Values::fields01) {
        Net().SendPacket(packet, a, b);
      } else {
        Net().SendPacket(packet, a);
      }
      break;
    }
  }
  return true;
}

// The indexes as the disassembly requests take them: each followed by '#'.
template <class List>
std::string HashList(const List& list) {
  std::string out;
  for (const auto& index : list) out += std::to_string(index) + "#";
  return out;
}

}  // namespace

int64_t GuildLeaveCost(const ProcessButton& ui) {
  const int64_t stored = PartOf<ProcessButtonGuildPart>(ui).MytransperCost;
  return stored > 0 ? stored + stored / 2 : 0;
}

void ProcessButtonConfirmPart::ReleaseAskHolds(eAskType asktype) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* property = PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  switch (asktype) {
    case eAskType::gogopvp5:
    case eAskType::gogopvp10:
      if (battlefieldPVP* pvp = battlefieldPVP::instance) pvp->readyPVPContinuity = false;
      return;
    case eAskType::ItemEvolutionAll:
    case eAskType::ItemUpgradeAll:
    case eAskType::SevenItemEvolutionAll:
      return EnableButton(property, "ItemList/ItemWindow/Select/UpgradeAll");
    case eAskType::evolutionGirlAll:
      return EnableButton(property, "memory/MemoryWindow/Select/UpgradeAll");
    default:
      return;
  }
}

void ProcessButtonConfirmPart::searchaskYesNo(eng::ui::ObjectRef /*obj*/, bool bYes, eAskType asktype,
                                             std::string param, bool bSound) {
  if (bSound) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(ControllerOf(*this)).start_routine(delaysearchaskYesNo(bYes, asktype, std::move(param)));
}

eng::Routine ProcessButtonConfirmPart::delaysearchaskYesNo(bool bYes, eAskType asktype, std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  Destroy(PartOf<ProcessButtonScreensPart>(ui).askpopupobj);
  Destroy(PartOf<ProcessButtonScreensPart>(ui).askitemdisassemblepopupobj);
  co_await eng::seconds(0.2f);
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
  RunAskAction(bYes, asktype, param);
  if (!bYes) AsBehaviour(ui).start_routine(PartOf<ProcessButtonHelpersPart>(ui).delayupdatetoturlaieffect());
}

void ProcessButtonConfirmPart::RunAskAction(bool bYes, eAskType asktype, const std::string& param) {
  ProcessButton& ui = ControllerOf(*this);
  GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  if (game == nullptr) {
    eng::log_warning("confirmation {} answered without a game stage controller", AskTypeNameOf(asktype));
    return;
  }
  playerinfo& player = Player(ControllerOf(*game));
  const std::vector<std::string_view> pieces = combat_text::Split(param, ',');
  auto field = [&pieces](size_t i) { return i < pieces.size() ? std::string(pieces[i]) : std::string(); };
  auto ask = [&](eAskType kind, std::string p, bool sound = true, float delay = 0.2f) {
    askpopup({}, kind, std::move(p), sound, delay);
  };

  if (!bYes) {
    ReleaseAskHolds(asktype);
    switch (asktype) {
      case eAskType::evolutiongirl:
        if (eng::Object* clicked = clickedObj.get()) EnableButton(clicked, "Upgrade");
        return;
      case eAskType::exitgame:
        return PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
      case eAskType::TentTrap:
        return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::PicnicOpenTent, field(0), field(1), false);
      default:
        return;
    }
  }

  if (SendSimple(ui, asktype, param, pieces)) return;
  switch (asktype) {
    case eAskType::search_girl_retry:
      return Net().SendPacket(PT::PT_choicegirl_fromArea, PartOf<ProcessButtonGirlsPart>(ui).searchgirlAreaIndex);
    case eAskType::search_buycount:
      return PartOf<ProcessButtonShopPart>(ui).buyitem(4, "0");
    case eAskType::buyitem_normalstore:
      return PartOf<ProcessButtonShopPart>(ui).buyitem(5, param);
    case eAskType::buyitem_vipstore:
      return PartOf<ProcessButtonShopPart>(ui).buyitem(3, field(0) + "," + field(4));
    case eAskType::tomemory:
      return PartOf<ProcessButtonGirlsPart>(ui).SendGetAllInventoryGirl(PartOf<ProcessButtonItemsPart>(ui).invenGirlFilterType == "7" ? "2" : param);
    case eAskType::evolutionitem:
      return Net().SendPacket(PT::PT_evolution, "1", param);
    case eAskType::evolutiongirl:
      return Net().SendPacket(PT::PT_evolution, "2", param);
    case eAskType::dategogo:
      return Net().SendPacket(PT::PT_dategetpoint, field(0), field(1) + "," + (PartOf<ProcessButtonGirlsPart>(ui).autodate ? "True" : "False"));
    case eAskType::ToLobbyGirl:
      PartOf<ProcessButtonTutorialPart>(ui).ProcessTutorial(PartOf<ProcessButtonTutorialPart>(ui).tutorialsubindex, false);
      return Net().SendPacket(PT::PT_choicemaingirl, field(0), field(1));
    case eAskType::torelation:
      return PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::relation, "");
    case eAskType::gachaitem:
      if (AskPlayerSlot(Slot::invenitemslot) - static_cast<int64_t>(player.inventory_item.size()) < 1) {
        return AskRefused("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHSLOT");
      }
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::gachaitem, param);
    case eAskType::gachaitem10:
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::gachaitem10, param);
    case eAskType::gocharge:
      PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::store, "");
      PartOf<ProcessButtonShopPart>(ui).loadstore(4);
      if (param == "1") return PartOf<ProcessButtonShopPart>(ui).changestoretab(3);
      if (param == "2") return PartOf<ProcessButtonShopPart>(ui).changestoretab(2);
      if (param == "3") return PartOf<ProcessButtonShopPart>(ui).changestoretab(1);
      return;
    case eAskType::buyitem_darkstorn1:
      return PartOf<ProcessButtonShopPart>(ui).buyitem(9, param);
    case eAskType::buyitem_darkstorn2:
      return PartOf<ProcessButtonShopPart>(ui).buyitem(10, param);
    case eAskType::buybilling:
      if (param == "4" || param == "5" || param == "6" || param == "7" || param == "8") {
        PartOf<ProcessButtonShopPart>(ui).SendBillingCheckInit(combat_text::IntOr(param, 0));
      }
      return;
    case eAskType::gogopvp:
      SoundManager::Instance().StopSE(SoundType::SE_Victory);
      SoundManager::Instance().StopSE(SoundType::SE_Lose);
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::pvp, "");
    case eAskType::guildout:
      if (PartOf<ProcessButtonGuildPart>(ui).MytransperCost <= 0 || AskPlayerSlot(Slot::crystal) >= GuildLeaveCost(ui)) {
        PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::outguild, std::to_string(AskPlayerSlot(Slot::guildindex)), "", false);
        PartOf<ProcessButtonGuildPart>(ui).dicguildChatting.clear();
        return;
      }
      return AskRefused("SVR_TEXT_0158", "SVR_TEXT_0450");
    case eAskType::guilddungeonopen:
    case eAskType::guilddungeonopenDia: {
      const std::string id(GameDataManager::guilddungeon(combat_text::IntOr(param, -1), GameDataManager::guilddungeon_::id));
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(asktype == eAskType::guilddungeonopen ? TP::guilddungeonopen : TP::guilddungeonopenDia,
                                id, "", false);
    }
    case eAskType::upgradegirl:
      return PartOf<ProcessButtonGirlsPart>(ui).SendPacketUpgradeGirl();
    case eAskType::dailystore: {
      const std::string count = pieces.size() >= 3 ? field(2) : "1";
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(field(1) == "1" ? TP::dailystore : TP::dailyStoreEvent,
                                field(0) + "," + field(1) + "," + count, "", false);
    }
    case eAskType::exitgame:
      return game->GameQuit();
    case eAskType::SpecialGirl:
      if (AskPlayerSlot(Slot::guidemission_curid) != 12) {
        return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::getdarkgirl, field(0), field(1), false);
      }
      if (player.CheckTutorial(Idx(GameDataManager::TutorialType_::vexmir_))) {
        PartOf<ProcessButtonTutorialPart>(ui).StartTutorial(GameDataManager::TutorialType_::vexmir_, false);
      }
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::tutorialClear, "102", "moveLobby", false);
    case eAskType::changenickname:
    case eAskType::changeguildname:
      PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(asktype == eAskType::changenickname ? TP::changenickname : TP::ChangeGuildName, param, "",
                         false);
      return Destroy(PartOf<ProcessButtonScreensPart>(ui).changenicknameobj);
    case eAskType::GuildMasterChange:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::GuildMasterChange, std::to_string(AskPlayerSlot(Slot::guildindex)), "", false);
    case eAskType::ItemDissolve: {
      const auto item = player.inventory_item.find(combat_text::IntOr(param, -1));
      if (item == player.inventory_item.end()) return;
      const int32_t id = item->second[playerinfo::ST_Inventory_items::id];
      const int32_t bigtype =
          combat_text::IntOr(GameDataManager::itemTemplate(id, GameDataManager::itemTemplate_::bigtype), 0);
      if ((item->second[playerinfo::ST_Inventory_items::level] == 1 && bigtype > 2) || bigtype == 4) {
        return ask(eAskType::ItemDissolveOnemore, param, true, 0.0f);
      }
      [[fallthrough]];
    }
    case eAskType::ItemDissolveOnemore:
      // One dissolve on the way at a time: a second answer before the guard clears sends nothing.
      if (PartOf<ProcessButtonItemsPart>(ui).sendingItemDissolve) return;
      PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::DissolveAwakenItem, param, "", false);
      PartOf<ProcessButtonItemsPart>(ui).sendingItemDissolve = true;
      AsBehaviour(ui).start_routine(PartOf<ProcessButtonItemsPart>(ui).delaySendingDissolveFlagChange());
      return;
    case eAskType::TentOpenItem:
      return PartOf<ProcessButtonWorldmapPart>(ui).OnClickReady(param);
    case eAskType::TentSeatFight:
      return PartOf<ProcessButtonWorldmapPart>(ui).OnClickSeatFight(param);
    case eAskType::TentUserGuardItem:
      return PartOf<ProcessButtonWorldmapPart>(ui).OnClickUseTentGuardItem(param);
    case eAskType::gogopvp5:
    case eAskType::gogopvp10: {
      const int64_t fights = asktype == eAskType::gogopvp5 ? 5 : 10;
      const int32_t goods = combat_text::IntOr(GameDataManager::systemdataTemplate(SysId::pvpinfo, SysCol::value1), 0);
      const int64_t price = combat_text::ParseLong(GameDataManager::systemdataTemplate(SysId::pvpinfo, SysCol::value2)).value_or(0);
      const int32_t slot =
          combat_text::IntOr(GameDataManager::goodstype(goods, GameDataManager::goodstype_::linkintdata), -1);
      const int64_t owned = slot >= 0 && slot < Idx(Slot::max) ? player.Data_int[static_cast<Slot>(slot)] : 0;
      if (owned < price * (fights - AskPlayerSlot(Slot::pvpcount))) {
        ReleaseAskHolds(asktype);
        if (goods >= 1 && goods <= 3) return ask(eAskType::gocharge, std::to_string(goods), false);
        return AskRefused("PB_TEXT_FAILED", "SVR_TEXT_0011");
      }
      if (asktype == eAskType::gogopvp5) return PartOf<ProcessButtonPvpPart>(ui).StartPVP5();
      return PartOf<ProcessButtonPvpPart>(ui).StartPVP10(combat_text::IntOr(param, 0));
    }
    case eAskType::LegendDungeonJoin:
      return ask(eAskType::LegendDungeonOnlyOneJoinCheck, "57&" + param);
    case eAskType::LegendDungeonEnterLater:
      return ask(eAskType::LegendDungeonOnlyOneJoinCheck, "79&" + param);
    case eAskType::chargeStudySeat:
      return PartOf<ProcessButtonStudyRoomPart>(ui).ChargeStudyRoom();
    case eAskType::item7Upgrade:
      return PartOf<ProcessButtonItemsPart>(ui).ItemUpgradeSelect();
    case eAskType::returnGirlSkillMaterial:
      PartOf<ProcessButtonGirlsPart>(ui).CloseReturnGirlSkill();
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::returnGirlSkillMaterial, param, "", false);
    case eAskType::dirtyFightChallenge:
      return PartOf<ProcessButtonPvpPart>(ui).OnClickDirtyFightChallenge(param);
    case eAskType::selectStudyGirl:
      PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::sitStudyChair, field(0), field(1), false);
      return Destroy(PartOf<ProcessButtonScreensPart>(ui).StudySelectGirlObj);
    case eAskType::chaosCheck: {
      const int32_t recipe = combat_text::IntOr(field(0), -1);
      if (GameDataManager::ChaosGroupTemplate.Cell(recipe, 1) == "2") return ask(eAskType::chaosCheckGirl, param);
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::chaoscubemake, param);
    }
    case eAskType::getamericanoPackageSReward:
      if (param == "0") return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::getamericanoPackageSReward, "0", "", false);
      return PartOf<ProcessButtonShopPart>(ui).SendBillingCheckInit(combat_text::IntOr(param, 0));
    case eAskType::ItemEvolutionAll:
      return PartOf<ProcessButtonItemsPart>(ui).SendItemEvolutionAll();
    case eAskType::ItemUpgradeAll:
      return PartOf<ProcessButtonItemsPart>(ui).SendItemUpgradeEvolutionAll();
    case eAskType::gogopvpTotal:
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::pvpTotal, "");
    case eAskType::goTodirtyFightTotalTicketStore:
      return PartOf<ProcessButtonNavigationPart>(ui).GoToPointStore();
    case eAskType::goToLegendDungeonTicketStore:
      return PartOf<ProcessButtonNavigationPart>(ui).GoToLobbyStore();
    case eAskType::girlStateItemFriendshipAll:
      return PartOf<ProcessButtonGirlsPart>(ui).ClickGirlStateItemFriendshipAll(param);
    case eAskType::MysteryDungeonOpenTreasure:
      PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::MysteryDungeonOpenTreasure, field(0), field(1), false);
      return Destroy(PartOf<ProcessButtonScreensPart>(ui).MysteryDungeonSelectTreasure);
    case eAskType::BtnDisassembleAll: {
      static const std::vector<int32_t> kNone;
      const std::vector<int32_t>& list = param == "0"   ? PartOf<ProcessButtonItemsPart>(ui).ItemDissassembleList
                                         : param == "1" ? PartOf<ProcessButtonItemsPart>(ui).ItemDissassembleChoiceList
                                                        : kNone;
      PartOf<ProcessButtonItemsPart>(ui).isDisassembleAllMake0item = true;
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::itemDisassembleAll, HashList(list), std::to_string(PartOf<ProcessButtonItemsPart>(ui).iDissassembleType), false);
    }
    case eAskType::PointStoreBuy:
      if (field(2) == "0" && pieces.size() > 3) return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::buyPointStore, field(0), field(3), false);
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::buyPointStore, field(0), "", false);
    case eAskType::dirtyFightEnter: {
      if (param.empty()) return;
      if (param == "8") return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::DirtyFightTotalMainInfo, "", "", false);
      const std::optional<int32_t> index = combat_text::ParseInt(param);
      if (!index || *index < 0) {
        eng::log_warning("dirty-fight entry: \"{}\" is no entry index", param);
        return;
      }
      const std::optional<int64_t> price =
          combat_text::ParseLong(GameDataManager::systemdataTemplate.Cell(Idx(SysId::dirtyFightAddEnterDia), *index + 2));
      if (AskPlayerSlot(Slot::MortalFightTicket) < 1) return ask(eAskType::goTodirtyFightTotalTicketStore, "");
      if (AskPlayerSlot(Slot::crystal) < price.value_or(0)) return AskRefused("PB_TEXT_SERVERDIRTYFIGHT", "SVR_TEXT_0450");
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::DirtyFightTotalMainInfo, "", "", false);
    }
    case eAskType::dirtyFightTotalChallenge:
      return PartOf<ProcessButtonPvpPart>(ui).OnClickDirtyFightTotalChallenge(param);
    case eAskType::evolutionGirlAll:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::evolutionGirlAll, PartOf<ProcessButtonGirlsPart>(ui).evolutionAllGirlList, "", false);
    case eAskType::buyGirlPrivateItem:
      if (PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(field(0)) < combat_text::ParseLong(field(1)).value_or(0)) {
        return AskRefused("GM_FAIL", "SVR_TEXT_0072");
      }
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::BuyGirlPrivateItem, field(4), field(5), field(3), true);
    case eAskType::useBreakEgg:
      if (PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype("277") > 0) return PartOf<ProcessButtonWorldmapPart>(ui).OnClickBreakEgg(TP::breakTentEgg, field(0), field(1));
      return AskRefused("GM_FAIL", "SVR_TEXT_0072");
    case eAskType::SevenevolutionGirlAll:
      return Net().SendPacket(PT::PT_evolution, "4", param, "");
    case eAskType::CheckNoToAsk:
      return PartOf<ProcessButtonSetupPart>(ui).setupmode(combat_text::IntOr(field(0), 0));
    case eAskType::LegendDungeonBuyAllitem:
      if (BattleFieldLegendDungeon* dungeon = BattleFieldLegendDungeon::Instance.get()) dungeon->OnClickBuyAllitemOK();
      return;
    case eAskType::SummonMythGirl:
      return askpopupcheck({}, eAskType::RealCheckSummonMythGirl, param);
    case eAskType::AutoDateAll:
      return PartOf<ProcessButtonGirlsPart>(ui).onclickautodateOnce();
    case eAskType::speedStudyRemainLowMinutes:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::studyRoomSpeedUp, field(1), "", false);
    case eAskType::RealCheckSummonMythGirl:
      return PartOf<ProcessButtonGirlsPart>(ui).OpenSummonMythGirlHPDownWarningPopup(param);
    case eAskType::moveGuildbyScout:
      Destroy(PartOf<ProcessButtonScreensPart>(ui).GuildScoutMessagePopUp);
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::ScoutAck, field(0), field(1), field(2), true);
    case eAskType::sweepAdventureAll:
      return PartOf<ProcessButtonWorldmapPart>(ui).OnClickSweepAllAdventure();
    case eAskType::GetPieceAllSelectAdventure:
      return PartOf<ProcessButtonWorldmapPart>(ui).OnClickGetPieceAllSelectAdventure();
    case eAskType::buyCoustom:
      Destroy(PartOf<ProcessButtonScreensPart>(ui).GuildScoutMessagePopUp);
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::buyCoustomStore, param, "", "", true);
    case eAskType::startCoffeeHouse:
      if (PartOf<ProcessButtonScreensPart>(ui).MarketObj.alive()) PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::startCoffeeHouseGame, "", "", false);
      return;
    case eAskType::mysteryDungeonOpenStage:
      if (PartOf<ProcessButtonScreensPart>(ui).MysteryDungeonOpenFloorObj.alive()) {
        return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::MysteryDungeonOpenStage, field(0), "", false);
      }
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::MysteryDungeonOpenStage, field(0), "", "MysteryDungeonMain", true);
    case eAskType::Callofbeast:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketString(TP::usegoods, std::to_string(PartOf<ProcessButtonItemsPart>(ui).invengoodsclickgoodtype), "2", "");
    case eAskType::OpenAccessoryEquip:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketString(TP::AccessoryEquip, field(0), field(1), std::to_string(PartOf<ProcessButtonItemsPart>(ui).iSelectSlotAccessory - 1));
    case eAskType::AccessoryDisassemble: {
      bool highGrade = false, enchanted = false;
      for (const auto& [key, record] : player.inventory_Accessory) {
        using Acc = playerinfo::ST_Inventory_Accessory;
        const int32_t index = combat_text::IntOr(record[Acc::index], -1);
        const auto& chosen = PartOf<ProcessButtonItemsPart>(ui).SeletedDisassembleAccessory;
        if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) continue;
        const int32_t id = combat_text::IntOr(record[Acc::id], -1);
        highGrade = highGrade ||
                    combat_text::IntOr(GameDataManager::AccessoryTemplate(id, GameDataManager::AccessoryTemplate_::grade), 0) > 5;
        enchanted = enchanted || combat_text::IntOr(record[Acc::enchant], 0) > 1;
      }
      if (highGrade || enchanted) {
        return ask(eAskType::AccessoryDisassembleEnchant, highGrade && enchanted ? "0" : highGrade ? "1" : "2");
      }
      [[fallthrough]];
    }
    case eAskType::AccessoryDisassembleEnchant:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::AccessoryDecomposition, HashList(PartOf<ProcessButtonItemsPart>(ui).SeletedDisassembleAccessory),
                                std::to_string(PartOf<ProcessButtonItemsPart>(ui).g_iSelectGirlIndex), false);
    case eAskType::AccessoryEvolution:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::AccessoryEvolution, field(0), field(1), std::to_string(PartOf<ProcessButtonItemsPart>(ui).g_iSelectGirlIndex), true);
    case eAskType::AccessoryEvolutionElement:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::AccessoryElementEvolution, field(0), field(1), "", true);
    case eAskType::AccessoryCompose:
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::accessorycompose, param);
    case eAskType::mysteryDungeonMoveOtherActStage:
    case eAskType::mysteryDungeonMoveStage:
      if (PartOf<ProcessButtonScreensPart>(ui).MysteryDungeonOpenFloorObj.alive()) {
        return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::MysteryDungeonMoveStage, field(1), "", false);
      }
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(TP::MysteryDungeonMoveStage, field(1), "", "MysteryDungeonMain", false);
    case eAskType::chaosCheckGirl:
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::chaoscubemake, param);
    case eAskType::mysteryDungeonMoveStageUseCoin:
      return ask(eAskType::mysteryDungeonUseStageCoin, param);
    case eAskType::TentTrap:
      return PartOf<ProcessButtonWorldmapPart>(ui).SetTentTrap(param);
    case eAskType::mysteryDungeonUseStageCoin: {
      const std::optional<int64_t> stage = combat_text::ParseLong(combat_text::Split(field(0), '#')[0]);
      const std::optional<int64_t> next = combat_text::ParseLong(field(1));
      const TP type = stage && next && *stage + 1 == *next ? TP::MysteryDungeonOpenStage : TP::MysteryDungeonMoveStage;
      if (PartOf<ProcessButtonScreensPart>(ui).MysteryDungeonOpenFloorObj.alive()) return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(type, field(1), "1", false);
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket3(type, field(1), "1", "MysteryDungeonMain", false);
    }
    case eAskType::useExpulsion: {
      if (AskPlayerSlot(Slot::Expulsion) < 1) return AskRefused("GM_FAIL", "SVR_TEXT_TENT_NO_EXPULSION");
      eng::Object* tent = PartOf<ProcessButtonScreensPart>(ui).HanRiverPicnicTentObj.get();
      if (tent == nullptr) {
        eng::log_warning("expulsion answered while the tent screen is closed; nothing is sent");
        return;
      }
      const std::string user = "Panel/User" + field(1);
      eng::Object* hit = tent->find(user + "/HitFx");
      eng::Object* tween = tent->find(user + "/Girl/GirlTrap/Girl");
      AsBehaviour(ui).start_routine(PartOf<ProcessButtonRequestPart>(ui)._delayPicnicAttackSendTotalPacket(1.2f, hit, tween, TP::TentExpulsion, field(0), field(1)));
      return;
    }
    case eAskType::AccessoryUnEquip:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacketString(TP::AccessoryUnEquip, field(0), std::to_string(PartOf<ProcessButtonItemsPart>(ui).iSelectSlotAccessory - 1), "");
    case eAskType::mysteryDungeonAttackOtherStageCheck:
      return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::MysteryDungeonStartFight, std::string(combat_text::Split(field(0), '#')[0]), "1",
                                false);
    case eAskType::goToAccessoryDisassemble:
      return PartOf<ProcessButtonItemsPart>(ui).GoToAccessoryDisassemble();
    case eAskType::goToGachaStore:
      PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::vipstore, "");
      return PartOf<ProcessButtonShopPart>(ui).entergacha10_Accessory({});
    case eAskType::goToAccessory:
      return PartOf<ProcessButtonItemsPart>(ui).GoToAccessory();
    case eAskType::AccessoryEquipEvolution:
      return ask(eAskType::AccessoryEvolution, field(0) + "," + field(1));
    case eAskType::GameCenterLink:
      AsBehaviour(ui).start_routine(PartOf<ProcessButtonHelpersPart>(ui).WhileGameCenterLink());
      return;
    case eAskType::MoveContestSelectGirlPowerUp:
      return PartOf<ProcessButtonPvpPart>(ui).MoveContestSelectGirlPowerUp();
    case eAskType::gotoStoreForBuyUpgradeGoods:
      PartOf<ProcessButtonItemsPart>(ui).setBackKeyChoasCube = true;
      SoundManager::Instance().Play(SoundType::BGM_Lobby);
      return PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::diapackage, "");
    case eAskType::gachasale:
      return PartOf<ProcessButtonShopPart>(ui).CloseGacha({}, param, false);
    case eAskType::reviewEvent:
      PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::attendReviewEvent, "1", "", false);
      if (std::string_view(GC_STORE_PAGE_URL).empty()) {
        eng::log_debug("review event: this build has no store page to open");
      } else {
        PartOf<ProcessButtonCorePart>(ui).webLinkURL(GC_STORE_PAGE_URL);
      }
      return PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
    case eAskType::gogopvpLobby:
      return PartOf<ProcessButtonWaitingPart>(ui).waitingpopup(Wait::pvp, "");
    case eAskType::LegendDungeonOnlyOneJoinCheck: {
      const std::vector<std::string_view> parts = combat_text::Split(param, '&');
      if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
      if (parts[0] == "57") return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::LegendDungeonJoin, std::string(parts[1]), "", false);
      if (parts[0] == "79") return PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(TP::LegendDungeonEnterLater, std::string(parts[1]), "", false);
      return;
    }
    case eAskType::GoToMysteryDungeonShop:
      return PartOf<ProcessButtonWorldmapPart>(ui).OnClickMysteryDungeonEventStore(false, true);
    default:
      // The kinds without an action of their own, and values outside the list.
      return;
  }
}
