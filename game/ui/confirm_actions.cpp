// What Yes and No of each confirmation kind do, after the dialog has closed.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/web_links.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/ui/confirm_content.h"
#include "game/ui/process_button.h"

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
    case Via::total: ui.sendtotalpacket(type, a, b, false); break;
    case Via::total3Sound: ui.sendtotalpacket3(type, a, b, c, true); break;
    case Via::total3Quiet: ui.sendtotalpacket3(type, a, b, c, false); break;
    case Via::string: ui.sendtotalpacketString(type, a, b, c); break;
    case Via::packetType: ui.SendTotalPacketType(type, a, "", ""); break;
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
  const int64_t stored = ui.MytransperCost;
  return stored > 0 ? stored + stored / 2 : 0;
}

void ProcessButtonConfirmPart::ReleaseAskHolds(eAskType asktype) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* property = ui.MainUIObj[static_cast<size_t>(ProcessButton::eMainUI::property)].get();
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
  ControllerOf(*this).start_routine(delaysearchaskYesNo(bYes, asktype, std::move(param)));
}

eng::Routine ProcessButtonConfirmPart::delaysearchaskYesNo(bool bYes, eAskType asktype, std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  Destroy(ui.askpopupobj);
  Destroy(ui.askitemdisassemblepopupobj);
  co_await eng::seconds(0.2f);
  if (GameManager* game = GameManager::instance.get()) game->EnableBackKey = true;
  RunAskAction(bYes, asktype, param);
  if (!bYes) ui.start_routine(ui.delayupdatetoturlaieffect());
}

void ProcessButtonConfirmPart::RunAskAction(bool bYes, eAskType asktype, const std::string& param) {
  ProcessButton& ui = ControllerOf(*this);
  GameManager* game = GameManager::instance.get();
  if (game == nullptr) {
    eng::log_warning("confirmation {} answered without a game stage controller", AskTypeNameOf(asktype));
    return;
  }
  playerinfo& player = game->playerinfo;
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
        return ui.ChangeUI(ProcessButton::UI_STATE::lobby, "");
      case eAskType::TentTrap:
        return ui.sendtotalpacket(TP::PicnicOpenTent, field(0), field(1), false);
      default:
        return;
    }
  }

  if (SendSimple(ui, asktype, param, pieces)) return;
  switch (asktype) {
    case eAskType::search_girl_retry:
      return Net().SendPacket(PT::PT_choicegirl_fromArea, ui.searchgirlAreaIndex);
    case eAskType::search_buycount:
      return ui.buyitem(4, "0");
    case eAskType::buyitem_normalstore:
      return ui.buyitem(5, param);
    case eAskType::buyitem_vipstore:
      return ui.buyitem(3, field(0) + "," + field(4));
    case eAskType::tomemory:
      return ui.SendGetAllInventoryGirl(ui.invenGirlFilterType == "7" ? "2" : param);
    case eAskType::evolutionitem:
      return Net().SendPacket(PT::PT_evolution, "1", param);
    case eAskType::evolutiongirl:
      return Net().SendPacket(PT::PT_evolution, "2", param);
    case eAskType::dategogo:
      return Net().SendPacket(PT::PT_dategetpoint, field(0), field(1) + "," + (ui.autodate ? "True" : "False"));
    case eAskType::ToLobbyGirl:
      ui.ProcessTutorial(ui.tutorialsubindex, false);
      return Net().SendPacket(PT::PT_choicemaingirl, field(0), field(1));
    case eAskType::torelation:
      return ui.ChangeUI(ProcessButton::UI_STATE::relation, "");
    case eAskType::gachaitem:
      if (AskPlayerSlot(Slot::invenitemslot) - static_cast<int64_t>(player.inventory_item.size()) < 1) {
        return AskRefused("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHSLOT");
      }
      return ui.waitingpopup(Wait::gachaitem, param);
    case eAskType::gachaitem10:
      return ui.waitingpopup(Wait::gachaitem10, param);
    case eAskType::gocharge:
      ui.ChangeUI(ProcessButton::UI_STATE::store, "");
      ui.loadstore(4);
      if (param == "1") return ui.changestoretab(3);
      if (param == "2") return ui.changestoretab(2);
      if (param == "3") return ui.changestoretab(1);
      return;
    case eAskType::buyitem_darkstorn1:
      return ui.buyitem(9, param);
    case eAskType::buyitem_darkstorn2:
      return ui.buyitem(10, param);
    case eAskType::buybilling:
      if (param == "4" || param == "5" || param == "6" || param == "7" || param == "8") {
        ui.SendBillingCheckInit(combat_text::IntOr(param, 0));
      }
      return;
    case eAskType::gogopvp:
      SoundManager::Instance().StopSE(SoundType::SE_Victory);
      SoundManager::Instance().StopSE(SoundType::SE_Lose);
      return ui.waitingpopup(Wait::pvp, "");
    case eAskType::guildout:
      if (ui.MytransperCost <= 0 || AskPlayerSlot(Slot::crystal) >= GuildLeaveCost(ui)) {
        ui.sendtotalpacket(TP::outguild, std::to_string(AskPlayerSlot(Slot::guildindex)), "", false);
        ui.dicguildChatting.clear();
        return;
      }
      return AskRefused("SVR_TEXT_0158", "SVR_TEXT_0450");
    case eAskType::guilddungeonopen:
    case eAskType::guilddungeonopenDia: {
      const std::string id(GameDataManager::guilddungeon(combat_text::IntOr(param, -1), GameDataManager::guilddungeon_::id));
      return ui.sendtotalpacket(asktype == eAskType::guilddungeonopen ? TP::guilddungeonopen : TP::guilddungeonopenDia,
                                id, "", false);
    }
    case eAskType::upgradegirl:
      return ui.SendPacketUpgradeGirl();
    case eAskType::dailystore: {
      const std::string count = pieces.size() >= 3 ? field(2) : "1";
      return ui.sendtotalpacket(field(1) == "1" ? TP::dailystore : TP::dailyStoreEvent,
                                field(0) + "," + field(1) + "," + count, "", false);
    }
    case eAskType::exitgame:
      return game->GameQuit();
    case eAskType::SpecialGirl:
      if (AskPlayerSlot(Slot::guidemission_curid) != 12) {
        return ui.sendtotalpacket(TP::getdarkgirl, field(0), field(1), false);
      }
      if (player.CheckTutorial(Idx(GameDataManager::TutorialType_::vexmir_))) {
        ui.StartTutorial(GameDataManager::TutorialType_::vexmir_, false);
      }
      return ui.sendtotalpacket(TP::tutorialClear, "102", "moveLobby", false);
    case eAskType::changenickname:
    case eAskType::changeguildname:
      ui.sendtotalpacket(asktype == eAskType::changenickname ? TP::changenickname : TP::ChangeGuildName, param, "",
                         false);
      return Destroy(ui.changenicknameobj);
    case eAskType::GuildMasterChange:
      return ui.sendtotalpacket(TP::GuildMasterChange, std::to_string(AskPlayerSlot(Slot::guildindex)), "", false);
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
      if (ui.sendingItemDissolve) return;
      ui.sendtotalpacket(TP::DissolveAwakenItem, param, "", false);
      ui.sendingItemDissolve = true;
      ui.start_routine(ui.delaySendingDissolveFlagChange());
      return;
    case eAskType::TentOpenItem:
      return ui.OnClickReady(param);
    case eAskType::TentSeatFight:
      return ui.OnClickSeatFight(param);
    case eAskType::TentUserGuardItem:
      return ui.OnClickUseTentGuardItem(param);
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
      if (asktype == eAskType::gogopvp5) return ui.StartPVP5();
      return ui.StartPVP10(combat_text::IntOr(param, 0));
    }
    case eAskType::LegendDungeonJoin:
      return ask(eAskType::LegendDungeonOnlyOneJoinCheck, "57&" + param);
    case eAskType::LegendDungeonEnterLater:
      return ask(eAskType::LegendDungeonOnlyOneJoinCheck, "79&" + param);
    case eAskType::chargeStudySeat:
      return ui.ChargeStudyRoom();
    case eAskType::item7Upgrade:
      return ui.ItemUpgradeSelect();
    case eAskType::returnGirlSkillMaterial:
      ui.CloseReturnGirlSkill();
      return ui.sendtotalpacket(TP::returnGirlSkillMaterial, param, "", false);
    case eAskType::dirtyFightChallenge:
      return ui.OnClickDirtyFightChallenge(param);
    case eAskType::selectStudyGirl:
      ui.sendtotalpacket(TP::sitStudyChair, field(0), field(1), false);
      return Destroy(ui.StudySelectGirlObj);
    case eAskType::chaosCheck: {
      const int32_t recipe = combat_text::IntOr(field(0), -1);
      if (GameDataManager::ChaosGroupTemplate.Cell(recipe, 1) == "2") return ask(eAskType::chaosCheckGirl, param);
      return ui.waitingpopup(Wait::chaoscubemake, param);
    }
    case eAskType::getamericanoPackageSReward:
      if (param == "0") return ui.sendtotalpacket(TP::getamericanoPackageSReward, "0", "", false);
      return ui.SendBillingCheckInit(combat_text::IntOr(param, 0));
    case eAskType::ItemEvolutionAll:
      return ui.SendItemEvolutionAll();
    case eAskType::ItemUpgradeAll:
      return ui.SendItemUpgradeEvolutionAll();
    case eAskType::gogopvpTotal:
      return ui.waitingpopup(Wait::pvpTotal, "");
    case eAskType::goTodirtyFightTotalTicketStore:
      return ui.GoToPointStore();
    case eAskType::goToLegendDungeonTicketStore:
      return ui.GoToLobbyStore();
    case eAskType::girlStateItemFriendshipAll:
      return ui.ClickGirlStateItemFriendshipAll(param);
    case eAskType::MysteryDungeonOpenTreasure:
      ui.sendtotalpacket(TP::MysteryDungeonOpenTreasure, field(0), field(1), false);
      return Destroy(ui.MysteryDungeonSelectTreasure);
    case eAskType::BtnDisassembleAll: {
      static const std::vector<int32_t> kNone;
      const std::vector<int32_t>& list = param == "0"   ? ui.ItemDissassembleList
                                         : param == "1" ? ui.ItemDissassembleChoiceList
                                                        : kNone;
      ui.isDisassembleAllMake0item = true;
      return ui.sendtotalpacket(TP::itemDisassembleAll, HashList(list), std::to_string(ui.iDissassembleType), false);
    }
    case eAskType::PointStoreBuy:
      if (field(2) == "0" && pieces.size() > 3) return ui.sendtotalpacket(TP::buyPointStore, field(0), field(3), false);
      return ui.sendtotalpacket(TP::buyPointStore, field(0), "", false);
    case eAskType::dirtyFightEnter: {
      if (param.empty()) return;
      if (param == "8") return ui.sendtotalpacket(TP::DirtyFightTotalMainInfo, "", "", false);
      const std::optional<int32_t> index = combat_text::ParseInt(param);
      if (!index || *index < 0) {
        eng::log_warning("dirty-fight entry: \"{}\" is no entry index", param);
        return;
      }
      const std::optional<int64_t> price =
          combat_text::ParseLong(GameDataManager::systemdataTemplate.Cell(Idx(SysId::dirtyFightAddEnterDia), *index + 2));
      if (AskPlayerSlot(Slot::MortalFightTicket) < 1) return ask(eAskType::goTodirtyFightTotalTicketStore, "");
      if (AskPlayerSlot(Slot::crystal) < price.value_or(0)) return AskRefused("PB_TEXT_SERVERDIRTYFIGHT", "SVR_TEXT_0450");
      return ui.sendtotalpacket(TP::DirtyFightTotalMainInfo, "", "", false);
    }
    case eAskType::dirtyFightTotalChallenge:
      return ui.OnClickDirtyFightTotalChallenge(param);
    case eAskType::evolutionGirlAll:
      return ui.sendtotalpacket(TP::evolutionGirlAll, ui.evolutionAllGirlList, "", false);
    case eAskType::buyGirlPrivateItem:
      if (ui.getintdatacountbygoodstype(field(0)) < combat_text::ParseLong(field(1)).value_or(0)) {
        return AskRefused("GM_FAIL", "SVR_TEXT_0072");
      }
      return ui.sendtotalpacket3(TP::BuyGirlPrivateItem, field(4), field(5), field(3), true);
    case eAskType::useBreakEgg:
      if (ui.getintdatacountbygoodstype("277") > 0) return ui.OnClickBreakEgg(TP::breakTentEgg, field(0), field(1));
      return AskRefused("GM_FAIL", "SVR_TEXT_0072");
    case eAskType::SevenevolutionGirlAll:
      return Net().SendPacket(PT::PT_evolution, "4", param, "");
    case eAskType::CheckNoToAsk:
      return ui.setupmode(combat_text::IntOr(field(0), 0));
    case eAskType::LegendDungeonBuyAllitem:
      if (BattleFieldLegendDungeon* dungeon = BattleFieldLegendDungeon::Instance.get()) dungeon->OnClickBuyAllitemOK();
      return;
    case eAskType::SummonMythGirl:
      return askpopupcheck({}, eAskType::RealCheckSummonMythGirl, param);
    case eAskType::AutoDateAll:
      return ui.onclickautodateOnce();
    case eAskType::speedStudyRemainLowMinutes:
      return ui.sendtotalpacket(TP::studyRoomSpeedUp, field(1), "", false);
    case eAskType::RealCheckSummonMythGirl:
      return ui.OpenSummonMythGirlHPDownWarningPopup(param);
    case eAskType::moveGuildbyScout:
      Destroy(ui.GuildScoutMessagePopUp);
      return ui.sendtotalpacket3(TP::ScoutAck, field(0), field(1), field(2), true);
    case eAskType::sweepAdventureAll:
      return ui.OnClickSweepAllAdventure();
    case eAskType::GetPieceAllSelectAdventure:
      return ui.OnClickGetPieceAllSelectAdventure();
    case eAskType::buyCoustom:
      Destroy(ui.GuildScoutMessagePopUp);
      return ui.sendtotalpacket3(TP::buyCoustomStore, param, "", "", true);
    case eAskType::startCoffeeHouse:
      if (ui.MarketObj.alive()) ui.sendtotalpacket(TP::startCoffeeHouseGame, "", "", false);
      return;
    case eAskType::mysteryDungeonOpenStage:
      if (ui.MysteryDungeonOpenFloorObj.alive()) {
        return ui.sendtotalpacket(TP::MysteryDungeonOpenStage, field(0), "", false);
      }
      return ui.sendtotalpacket3(TP::MysteryDungeonOpenStage, field(0), "", "MysteryDungeonMain", true);
    case eAskType::Callofbeast:
      return ui.sendtotalpacketString(TP::usegoods, std::to_string(ui.invengoodsclickgoodtype), "2", "");
    case eAskType::OpenAccessoryEquip:
      return ui.sendtotalpacketString(TP::AccessoryEquip, field(0), field(1), std::to_string(ui.iSelectSlotAccessory - 1));
    case eAskType::AccessoryDisassemble: {
      bool highGrade = false, enchanted = false;
      for (const auto& [key, record] : player.inventory_Accessory) {
        using Acc = playerinfo::ST_Inventory_Accessory;
        if (combat_text::IntOr(record[Acc::girlindex], 0) > 0) continue;  // worn
        const int32_t index = combat_text::IntOr(record[Acc::index], -1);
        const auto& chosen = ui.SeletedDisassembleAccessory;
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
      return ui.sendtotalpacket(TP::AccessoryDecomposition, HashList(ui.SeletedDisassembleAccessory),
                                std::to_string(ui.g_iSelectGirlIndex), false);
    case eAskType::AccessoryEvolution:
      return ui.sendtotalpacket3(TP::AccessoryEvolution, field(0), field(1), std::to_string(ui.g_iSelectGirlIndex), true);
    case eAskType::AccessoryEvolutionElement:
      return ui.sendtotalpacket3(TP::AccessoryElementEvolution, field(0), field(1), "", true);
    case eAskType::AccessoryCompose:
      return ui.waitingpopup(Wait::accessorycompose, param);
    case eAskType::mysteryDungeonMoveOtherActStage:
    case eAskType::mysteryDungeonMoveStage:
      if (ui.MysteryDungeonOpenFloorObj.alive()) {
        return ui.sendtotalpacket(TP::MysteryDungeonMoveStage, field(1), "", false);
      }
      return ui.sendtotalpacket3(TP::MysteryDungeonMoveStage, field(1), "", "MysteryDungeonMain", false);
    case eAskType::chaosCheckGirl:
      return ui.waitingpopup(Wait::chaoscubemake, param);
    case eAskType::mysteryDungeonMoveStageUseCoin:
      return ask(eAskType::mysteryDungeonUseStageCoin, param);
    case eAskType::TentTrap:
      return ui.SetTentTrap(param);
    case eAskType::mysteryDungeonUseStageCoin: {
      const std::optional<int64_t> stage = combat_text::ParseLong(combat_text::Split(field(0), '#')[0]);
      const std::optional<int64_t> next = combat_text::ParseLong(field(1));
      const TP type = stage && next && *stage + 1 == *next ? TP::MysteryDungeonOpenStage : TP::MysteryDungeonMoveStage;
      if (ui.MysteryDungeonOpenFloorObj.alive()) return ui.sendtotalpacket(type, field(1), "1", false);
      return ui.sendtotalpacket3(type, field(1), "1", "MysteryDungeonMain", false);
    }
    case eAskType::useExpulsion: {
      if (AskPlayerSlot(Slot::Expulsion) < 1) return AskRefused("GM_FAIL", "SVR_TEXT_TENT_NO_EXPULSION");
      eng::Object* tent = ui.HanRiverPicnicTentObj.get();
      if (tent == nullptr) {
        eng::log_warning("expulsion answered while the tent screen is closed; nothing is sent");
        return;
      }
      const std::string user = "Panel/User" + field(1);
      eng::Object* hit = tent->find(user + "/HitFx");
      eng::Object* tween = tent->find(user + "/Girl/GirlTrap/Girl");
      ui.start_routine(ui._delayPicnicAttackSendTotalPacket(1.2f, hit, tween, TP::TentExpulsion, field(0), field(1)));
      return;
    }
    case eAskType::AccessoryUnEquip:
      return ui.sendtotalpacketString(TP::AccessoryUnEquip, field(0), std::to_string(ui.iSelectSlotAccessory - 1), "");
    case eAskType::mysteryDungeonAttackOtherStageCheck:
      return ui.sendtotalpacket(TP::MysteryDungeonStartFight, std::string(combat_text::Split(field(0), '#')[0]), "1",
                                false);
    case eAskType::goToAccessoryDisassemble:
      return ui.GoToAccessoryDisassemble();
    case eAskType::goToGachaStore:
      ui.ChangeUI(ProcessButton::UI_STATE::vipstore, "");
      return ui.entergacha10_Accessory({});
    case eAskType::goToAccessory:
      return ui.GoToAccessory();
    case eAskType::AccessoryEquipEvolution:
      return ask(eAskType::AccessoryEvolution, field(0) + "," + field(1));
    case eAskType::GameCenterLink:
      ui.start_routine(ui.WhileGameCenterLink());
      return;
    case eAskType::MoveContestSelectGirlPowerUp:
      return ui.MoveContestSelectGirlPowerUp();
    case eAskType::gotoStoreForBuyUpgradeGoods:
      ui.setBackKeyChoasCube = true;
      SoundManager::Instance().Play(SoundType::BGM_Lobby);
      return ui.ChangeUI(ProcessButton::UI_STATE::diapackage, "");
    case eAskType::gachasale:
      return ui.CloseGacha({}, param, false);
    case eAskType::reviewEvent:
      ui.sendtotalpacket(TP::attendReviewEvent, "1", "", false);
      if (std::string_view(GC_STORE_PAGE_URL).empty()) {
        eng::log_debug("review event: this build has no store page to open");
      } else {
        ui.webLinkURL(GC_STORE_PAGE_URL);
      }
      return ui.ChangeUI(ProcessButton::UI_STATE::lobby, "");
    case eAskType::gogopvpLobby:
      return ui.waitingpopup(Wait::pvp, "");
    case eAskType::LegendDungeonOnlyOneJoinCheck: {
      const std::vector<std::string_view> parts = combat_text::Split(param, '&');
      if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return;
      if (parts[0] == "57") return ui.sendtotalpacket(TP::LegendDungeonJoin, std::string(parts[1]), "", false);
      if (parts[0] == "79") return ui.sendtotalpacket(TP::LegendDungeonEnterLater, std::string(parts[1]), "", false);
      return;
    }
    case eAskType::GoToMysteryDungeonShop:
      return ui.OnClickMysteryDungeonEventStore(false, true);
    default:
      // The kinds without an action of their own, and values outside the list.
      return;
  }
}
