#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "game/girls/process_button_girls_part.h"
#include "game/items/process_button_items_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/network_manager.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/modal_hold.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/screen_parts.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace {

using Kind = ProcessButtonWaitingPart::eWaitingType;
using UI = ProcessButtonCorePart::UI_STATE;

// What each kind shows before its end action: its text key (kinds 2 and 6 choose theirs
// when they open), its seconds, and the screen whose tutorial markers are refreshed.
struct WaitKind {
  const char* text;
  float seconds;
  std::optional<UI> tutorial;
};
constexpr std::array<WaitKind, 24> kKinds{{
    {"PB_TEXT_TITLE", 2, std::nullopt},
    {"PB_TEXT_DOINGHUNTING", 0.5f, UI::none},
    {nullptr, 0.5f, UI::date},
    {"PB_TEXT_DOINGSEARCHING", 0.5f, std::nullopt},
    {"PB_TEXT_DOINGUPLOADPHOTO", 0.5f, UI::none},
    {"PB_TEXT_DOINGPUNISH", 0.5f, std::nullopt},
    {nullptr, 0.5f, UI::none},
    {"PB_TEXT_DOINGSUMMON", 0.5f, std::nullopt},
    {"PB_TEXT_DOINGSUMMON", 0, UI::none},
    {"PB_TEXT_DOINGASSEMBLE", 1, std::nullopt},
    {"PB_TEXT_DOINGRESELECT", 1, std::nullopt},
    {"PB_TEXT_FRIENDSHIPRISING", 7, std::nullopt},
    {"PB_TEXT_DOINGITEMALLUSE", 1, std::nullopt},
    {"PB_TEXT_DOINGHUNTING1", 1, std::nullopt},
    {"PB_TEXT_SEARCHINGOPPONENT", 1, std::nullopt},
    {"PB_TEXT_TITLE", 2, std::nullopt},
    {"PB_TEXT_SEARCHINGMONSTER", 0.5f, std::nullopt},
    {"PB_TEXT_DOINGRESELECT", 1, std::nullopt},
    {"PB_TEXT_INPROGRESS1", 5, std::nullopt},
    {"PB_TEXT_SUMMONGIRL_TITLE", 1, std::nullopt},
    {"PB_TEXT_ACCESSORY_COMPOSE_TITLE", 2, std::nullopt},
    {"PB_TEXT_SENDSCOUT", 1, std::nullopt},
    {"PB_TEXT_MYSTERYDUNGEONSUMMONACTBOSS", 2, std::nullopt},
    {"PB_TEXT_SEARCHINGOPPONENT", 1, std::nullopt},
}};

const WaitKind* Find(Kind kind) {
  const auto at = static_cast<size_t>(Idx(kind));
  return Idx(kind) >= 0 && at < kKinds.size() ? &kKinds[at] : nullptr;
}

// The upgrade text, or the evolve text for a level-5 item of grade 6.
std::string ItemUpgradeText(const std::string& uniqueIndex) {
  using Item = playerinfo::ST_Inventory_items;
  const playerinfo* game = Player();
  int32_t wanted = 0;
  if (game != nullptr && codec::ParseInt32(uniqueIndex, wanted)) {
    for (const auto& [key, item] : game->inventory_item) {
      if (item[Item::UniqueIndex] != wanted) continue;
      if (item[Item::level] == 5 && GameDataManager::itemTemplate(item[Item::id], GameDataManager::itemTemplate_::grade) == "6") {
        return loops::Text("PB_TEXT_DOINGITEMEVOLVE");
      }
      break;
    }
  }
  return loops::Text("PB_TEXT_DOINGITEMUPGRADE");
}

std::string Field(const std::string& param, int index) { return Util::getdataparse(param, index, ','); }

void SetBackKey(bool on) {
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = on;
}

void PlayTween(eng::Object* obj, bool forward) {
  auto* tween = obj != nullptr ? obj->get<eng::ui::Tween>() : nullptr;
  if (tween == nullptr) return;
  if (forward) {
    tween->play_forward();
    tween->reset_to_beginning();
  } else {
    tween->play_reverse();
  }
}

}  // namespace

float ProcessButtonWaitingPart::WaitingDuration(eWaitingType type) const {
  const WaitKind* kind = Find(type);
  if (kind == nullptr) return 0;
  if (type != Kind::dateOnce) return kind->seconds;
  const playerinfo* game = Player();
  const float girls = game != nullptr ? static_cast<float>(game->inventory_girl.size()) : 0;
  // A fifth of a second per found girl once that is longer, never shorter than the base.
  return std::max(kind->seconds, girls / 5);
}

void ProcessButtonWaitingPart::waitingpopup(eWaitingType waitingtype, std::string param) {
  ProcessButton& self = ControllerOf(*this);
  const WaitKind* kind = Find(waitingtype);
  if (kind == nullptr) {
    eng::log_error("waiting popup: no kind {}", Idx(waitingtype));
    return;
  }
  if (PartOf<ProcessButtonScreensPart>(self).waitingpopupobj.alive()) {
    eng::log_debug("waiting popup {} dropped: a wait is under way", Idx(waitingtype));
    return;
  }
  baseGageValue = 0;
  SetBackKey(false);
  const bool mystery = waitingtype == Kind::mysteryDungeonSearch || waitingtype == Kind::mysteryDungeonSummonActBoss;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs(mystery ? "MysteryDungeon/MysteryWaitingWindow" : "PopUP/WaitingWindow");
  PartOf<ProcessButtonScreensPart>(self).waitingpopupobj = popup;
  if (popup != nullptr) ModalHold::On(*popup);

  std::string text;
  if (waitingtype == Kind::eWaitingtype_girldate) {
    text = GameDataManager::systemdataTemplate(GameDataManager::systemdataid::cli_waiting_girldate,
                                               GameDataManager::systemdataTemplate_::value1);
  } else if (waitingtype == Kind::itemupgrade) {
    text = ItemUpgradeText(param);
  } else {
    text = loops::Text(kind->text);
  }
  if (kind->tutorial) PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(*kind->tutorial);
  if (popup != nullptr) loops::SetText(waitingParts.Get<eng::ui::Label>(*popup, "Name"), std::move(text));

  waitingTime = WaitingDuration(waitingtype);
  // The first step at once, so even a wait that ends in the next frame shows its gauge.
  AsBehaviour(self).invoke_repeating("waitingGage", 0.01f, 0.01f, [this] { waitingGage(); });
  waitingGage();
  waitType = waitingtype;
  waitParam = param;
  AsBehaviour(self).start_routine(watingStart(waitingTime, waitingtype, std::move(param)));
}

void ProcessButtonWaitingPart::waitingGage() {
  ProcessButton& self = ControllerOf(*this);
  if (waitingTime == 0) AsBehaviour(self).cancel_invoke("waitingGage");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).waitingpopupobj.get();
  if (popup == nullptr) {
    AsBehaviour(self).cancel_invoke("waitingGage");
    return;
  }
  // A wait of no length is over at once: its gauge is full.
  const float share = waitingTime > 0 ? baseGageValue / waitingTime : 1.0f;
  if (auto* bar = waitingParts.Get<eng::ui::ProgressBar>(*popup, "gagebox (1)/gagebar")) bar->set_value(share);
  // The gauge stops short of full: a 1 s wait at 0.8, a 2 s wait at 1.8. The small margin
  // keeps hundredths added up in floating point from missing their step.
  if (waitingTime > 0 && std::floor(baseGageValue + 0.2f + 1e-4f) / waitingTime >= 1) AsBehaviour(self).cancel_invoke("waitingGage");
  baseGageValue += 0.01f;
}

eng::Routine ProcessButtonWaitingPart::watingStart(float time, eWaitingType type, std::string param) {
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).waitingpopupobj.get()) popup->destroy();
  baseGageValue = 0;
  RunWaitEnd(type, param);
  SetBackKey(true);
}

void ProcessButtonWaitingPart::RunWaitEnd(eWaitingType type, const std::string& param) {
  ProcessButton& self = ControllerOf(*this);
  NetworkManager& network = NetworkManager::instance();
  switch (type) {
    case Kind::eWaitingtype_entersearchchoice:
      PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::searchchoice, "");
      break;
    case Kind::eWaitingtype_girldate:
      network.SendPacket(PACKETTYPE::PT_dategetpoint, Field(param, 0), Field(param, 1) + "," + (PartOf<ProcessButtonGirlsPart>(self).autodate ? "True" : "False"));
      break;
    case Kind::eWaitingtype_killing_search: {
      int32_t count = 0;
      if (codec::ParseInt32(param, count)) {
        network.SendPacket(PACKETTYPE::PT_killingcontentcount, count);
      } else {
        eng::log_warning("waiting popup: search count \"{}\" is not a number; nothing sent", param);
      }
      break;
    }
    case Kind::eWaitingtpye_Killing_property:
      PunishStep(param);
      break;
    case Kind::gachaitem:
      PartOf<ProcessButtonShopPart>(self).buyitem(7, "");
      break;
    case Kind::gachaitem10:
      PartOf<ProcessButtonShopPart>(self).buyitem(param == "1" ? 11 : 8, "");
      break;
    case Kind::chaoscubemake:
      PartOf<ProcessButtonWorldmapPart>(self).SendTotalPacketType(Totalpacket_type::chaoscubemake, Field(param, 0), Field(param, 1), Field(param, 2));
      break;
    case Kind::dirtyFightGirlReselect:
      PartOf<ProcessButtonWorldmapPart>(self).SendTotalPacketType(Totalpacket_type::dirtyFightReselectGirl, Field(param, 0), "", "");
      break;
    case Kind::pvpTotal:
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::loadPvPTotalList, "", "", false);
      break;
    case Kind::mysteryDungeonSearch:
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::MysteryDungeonSearch, "", "", false);
      break;
    case Kind::dirtyFightTotalGirlReselect:
      PartOf<ProcessButtonWorldmapPart>(self).SendTotalPacketType(Totalpacket_type::dirtyFightTotalReselectGirl, Field(param, 0), "", "");
      break;
    case Kind::summonmythgirl: {
      const std::string summon = Field(param, 0);
      PartOf<ProcessButtonGirlsPart>(self).OnSendSummonMythGirl(Util::getdataparse(summon, 0, '$'), Util::getdataparse(summon, 1, '$'));
      break;
    }
    case Kind::accessorycompose: {
      std::string chosen;
      for (const auto& [key, accessory] : PartOf<ProcessButtonItemsPart>(self).mapFindEvolution) {
        chosen += (chosen.empty() ? "" : "#") + std::to_string(accessory);
      }
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::AccessoryCompose, chosen, std::to_string(PartOf<ProcessButtonItemsPart>(self).g_iSelectGirlIndex), "", true);
      break;
    }
    case Kind::Scout:
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket3(Totalpacket_type::ScoutSetChatting, Field(param, 0), Field(param, 1), Field(param, 2), true);
      break;
    case Kind::mysteryDungeonSummonActBoss:
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacketString(Totalpacket_type::usegoods, param, "2", "");
      break;
    case Kind::pvp:
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::loadPvpList, "", "", false);
      break;
    default:
      // The kinds that only cover a request their caller has already sent.
      break;
  }
}

void ProcessButtonWaitingPart::PunishStep(const std::string& param) {
  ProcessButton& self = ControllerOf(*this);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_killingcontentcount, Field(param, 0));
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).KillingTimeContentObj.get();
  if (screen == nullptr) return;
  PlayTween(screen->find("ImageGrid/Image" + Field(param, 1)), true);
  PlayTween(screen->find("siner"), true);
  PlayTween(screen->find("Message"), true);
  static constexpr const char* kCries[] = {"PB_TEXT_AHSTOPPLZ", "PB_TEXT_AHSTOPPLZ1", "PB_TEXT_AHSTOPPLZ2"};
  loops::SetText(screen->find<eng::ui::Label>("Message/Label"), loops::Text(kCries[GameRandom().Range(0, 3)]));
  // Off and on again restarts its effect.
  eng::Object* hit = screen->find("Hit");
  loops::SetActive(hit, false);
  loops::SetActive(hit, true);
}

eng::Routine ProcessButtonWaitingPart::afterwating(float time, eWaitingType type, std::string param) {
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).KillingTimeContentObj.get();
  if (type != Kind::eWaitingtpye_Killing_property || screen == nullptr) co_return;
  PlayTween(screen->find("ImageGrid/Image" + param), false);
  PlayTween(screen->find("siner"), false);
  PlayTween(screen->find("Message"), false);
  loops::SetActive(screen->find("Message"), true);
}

void ProcessButtonWaitingPart::DestroyWaitingPopupObj() {
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).waitingpopupobj.get()) popup->destroy();
}

void ProcessButtonWaitingPart::Loading() {
  using Girl = GameDataManager::somegirlTemplate_;
  ProcessButton& self = ControllerOf(*this);
  if (PartOf<ProcessButtonScreensPart>(self).Loadingobj.alive()) return;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUp/Loading");
  PartOf<ProcessButtonScreensPart>(self).Loadingobj = popup;
  if (popup == nullptr) return;
  ModalHold::On(*popup);
  const int32_t girl = GameRandom().Range(23, 37);
  if (eng::Object* picture = popup->find("girl")) {
    auto* texture = picture->get<SetGirlTexture>();
    if (texture == nullptr) texture = &picture->add<SetGirlTexture>();
    texture->SetTexture(girl, 0, true);
  }
  if (auto* star = popup->find<eng::ui::Sprite>("Girl/Star")) {
    star->set_sprite_name("Star" + std::string(GameDataManager::somegirlTemplate(girl, Girl::grade)));
  }
  loops::SetText(popup->find<eng::ui::Label>("Girl/name"), Util::GetGirlName(std::to_string(girl)));
  int64_t stats = 0;
  for (Girl stat : {Girl::rich, Girl::manner, Girl::sexy}) {
    int64_t value = 0;
    if (codec::ParseInt64(GameDataManager::somegirlTemplate(girl, stat), value)) stats += value;
  }
  loops::SetText(popup->find<eng::ui::Label>("Girl/State/Value"), std::to_string(stats));
  if (eng::Object* gauge = popup->find("LodingGage/Gage")) {
    if (auto* tween = gauge->get<eng::ui::TweenWidth>()) {
      tween->set_duration(2.5f);
      tween->reset_to_beginning();
      tween->play_forward();
    }
  }
  AsBehaviour(self).start_routine(delayLoading());
}

eng::Routine ProcessButtonWaitingPart::delayLoading() {
  SetBackKey(false);
  co_await eng::seconds(2.5f);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).Loadingobj.get()) popup->destroy();
  SetBackKey(true);
}
