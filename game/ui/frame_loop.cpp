#include <algorithm>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_adventure.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button.h"
#include "game/ui/time_text.h"

namespace {

using Slot = PlayerSlotKinds::ST_characterdata_int;
using UI = ProcessButton::UI_STATE;

constexpr eng::Micros kSecond = eng::k_micros_per_second;
constexpr eng::Micros kStep = 20'000;  // the typewriter, the search prices and the mission gauge
constexpr eng::Micros kChatPoll = 5 * kSecond;
constexpr eng::Micros kTalkBalloonCheck = 60 * kSecond;
constexpr eng::Micros kFlyInLife = 500'000;
constexpr float kImageTutorialPage = 7;
constexpr int32_t kChatLimit = 80;

size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// Characters (UTF-8 code points) of a text.
int32_t Utf8Count(std::string_view text) {
  int32_t count = 0;
  for (size_t at = 0; at < text.size(); at += Utf8Length(text[at])) ++count;
  return count;
}

// The bytes of the first `limit` characters.
size_t Utf8Prefix(std::string_view text, int32_t limit) {
  size_t at = 0;
  for (int32_t n = 0; n < limit && at < text.size(); ++n) at += Utf8Length(text[at]);
  return std::min(at, text.size());
}

}  // namespace

using loops::SetText;
using loops::Shown;

void ProcessButtonFramePart::UpdateFrame() {
  ProcessButton& self = ControllerOf(*this);
  const float dt = self.world().clock().delta_seconds();
  const eng::Micros now = self.world().wall_clock().now_unix();
  UpdateBattles(dt);
  UpdateDateGauge(dt);
  UpdateVipMileage(dt);
  UpdateImageTutorial(dt);
  UpdateTalkBalloons(now);
  UpdateTypewriter(now);
  UpdateSearchPrices(now);
  UpdateVipStoreWeek(now);
  UpdatePvpEntry(now);
  UpdateChat(now);
  UpdateDailyMissionGauge(now);
  UpdateDuelHistory(now);
  UpdateRewardFlyIns(now);
  UpdatePurchaseIcons();
  if (self.secondcheck < now) {
    updateforsec();
    self.secondcheck = now + kSecond;
  }
}

void ProcessButtonFramePart::UpdateBattles(float dt) {
  if (battlefieldPVP* pvp = battlefieldPVP::instance) pvp->update(dt);
  battlefieldadventure* adventure = battlefieldadventure::instance;
  if (adventure != nullptr && !ControllerOf(*this).Tutorialobj.alive()) adventure->update(dt);
}

void ProcessButtonFramePart::UpdateDateGauge(float dt) {
  ProcessButton& self = ControllerOf(*this);
  if (!self.isdategage) return;
  const auto clear = [&self] {
    self.isdategage = false;
    self.dategagepointtime = 0;
    self.dategagepointfrom = self.dategagepointTo = self.datepointMax = self.dategagegirlindex = 0;
  };
  eng::Object* screen = self.date.get();
  if (screen == nullptr) {
    clear();
    return;
  }
  self.dategagepointtime += dt;
  // The gauge stops at its target: the last frame of the second would otherwise carry it
  // past. Within a tenth of a millisecond of the second counts as there.
  const float t = self.dategagepointtime >= 0.9999f ? 1.0f : self.dategagepointtime;
  const float value = t * static_cast<float>(self.dategagepointTo - self.dategagepointfrom) +
                      static_cast<float>(self.dategagepointfrom);
  const auto* back = dateParts.Get<eng::ui::Sprite>(*screen, "Tab/GageBack");
  const float width = back != nullptr ? back->width() : 0;
  const float perPoint = self.datepointMax > 0 ? width / static_cast<float>(self.datepointMax) : 0;
  SetText(dateParts.Get<eng::ui::Label>(*screen, "Tab/GageBack/Label"),
          fmt::format("{} / {}", static_cast<int32_t>(value), self.datepointMax));
  if (auto* gauge = dateParts.Get<eng::ui::Sprite>(*screen, "Tab/GageBack/CurrentGage")) {
    gauge->set_width(static_cast<float>(static_cast<int32_t>(value * perPoint)));
  }
  if (auto* target = dateParts.Get<eng::ui::Sprite>(*screen, "Tab/GageBack/CurrentGage2")) {
    target->set_width(static_cast<float>(static_cast<int32_t>(static_cast<float>(self.dategagepointTo) * perPoint)));
  }
  if (eng::Object* girl = dateParts.Get(*screen, "Girl")) {
    eng::Vec3 at = girl->position();
    at.x = value * perPoint - 278;
    girl->set_position(at);
  }
  if (t >= 1) clear();
}

void ProcessButtonFramePart::UpdateVipMileage(float dt) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = self.vipstoreobj.get();
  if (store == nullptr) {
    self.vipTime = 0;
    return;
  }
  if (self.vipmileageLastvalue < self.vipmileageCurvalue) {
    const int32_t shown = Util::GetUniformVelocity(0, self.vipmileageCurvalue, self.vipTime, 1.0f);
    self.vipmileageLastvalue = shown;
    self.vipTime += dt;
    auto* gauge = vipParts.Get<eng::ui::Sprite>(*store, "UserInfo/Gage");
    auto* gauge2 = vipParts.Get<eng::ui::Sprite>(*store, "UserInfo/Gage2");
    auto* label = vipParts.Get<eng::ui::Label>(*store, "UserInfo/Label");
    if (self.vipmileagegrade < 5) {
      const auto share = [](int32_t part, int32_t whole) {
        return whole > 0 ? eng::ui::clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0.0f;
      };
      if (gauge != nullptr) gauge->set_fill_amount(share(shown, self.vipmileageCurvalue));
      if (gauge2 != nullptr) gauge2->set_fill_amount(share(self.vipmileageCurvalue, self.vipmileageMax));
      SetText(label, fmt::format("{}/{}", shown, self.vipmileageMax));
    } else {
      if (gauge != nullptr) gauge->set_width(0);
      if (gauge2 != nullptr) gauge2->set_width(0);
      SetText(label, "Max");
    }
  }
  if (self.vipmileageLastvalue == self.vipmileageCurvalue) self.vipTime = 0;
}

void ProcessButtonFramePart::UpdateImageTutorial(float dt) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tutorial = self.imagetutorial.get();
  if (tutorial == nullptr) return;
  self.imagetutorialtime += dt;
  self.imagetutorialcurtime += dt;
  if (self.imagetutorialcurtime >= self.imagetutorialmaxtime) {
    tutorial->destroy();
    self.imagetutorialtime = self.imagetutorialcurtime = 0;
    self.imagetutorialindex = 1;
    self.imagetutorialmaxcount = 0;
    return;
  }
  if (self.imagetutorialtime >= kImageTutorialPage) imagetutorialNext(1);
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "gage/Label"),
          fmt::format("{}%", static_cast<int32_t>(self.imagetutorialcurtime / self.imagetutorialmaxtime * 100)));
}

void ProcessButtonFramePart::imagetutorialNext(int32_t step) {
  ProcessButton& self = ControllerOf(*this);
  self.imagetutorialindex += step;
  if (self.imagetutorialindex < 1) self.imagetutorialindex = self.imagetutorialmaxcount;
  if (self.imagetutorialindex > self.imagetutorialmaxcount) self.imagetutorialindex = 1;
  self.imagetutorialtime = 0;
  eng::Object* tutorial = self.imagetutorial.get();
  if (tutorial == nullptr) return;
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "page"),
          fmt::format("{}/{}", self.imagetutorialindex, self.imagetutorialmaxcount));
  if (auto* picture = imageTutorialParts.Get<eng::ui::Texture>(*tutorial, "Texture")) {
    const std::string path = "Tutorial/" + std::string(GameDataManager::imagetutorialtemplate(
                                               self.imagetutorialindex, GameDataManager::imagetutorialtemplate_::texture));
    const AssetRef asset = BuiltinResources::Load(path);
    picture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? path : std::string());
  }
}

void ProcessButtonFramePart::UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state) {
  ControllerOf(*this).UpdateTutorialEffect_new(state);
}

void ProcessButtonFramePart::UpdateTalkBalloons(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  if (self.talkballonchecktime >= now) return;
  if (!self.talkballon1 && self.talkballon1time < now) self.talkballon1 = true;
  if (!self.talkballon2 && self.talkballon2time < now) self.talkballon2 = true;
  if (!self.talkballon4 && self.talkballon4time < now) self.talkballon4 = true;
  self.UpdateTalkballon();
  self.talkballonchecktime = now + kTalkBalloonCheck;
}

void ProcessButtonFramePart::UpdateTypewriter(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = self.Tutorialobj.get();
  if (popup == nullptr) {
    self.soundOverCount = 0;
    SoundManager::Instance().StopSE(self.playingSESound_tutorial);
    return;
  }
  if (self.tutorialtimecheck >= now) return;
  self.tutorialtimecheck = now + kStep;
  const std::string& full = self.tutorialtextfull;
  auto at = static_cast<size_t>(std::max(self.tutorialtextindex, 0));
  if (at < full.size()) {
    // One character a step, a whole UTF-8 sequence; a backslash brings the next one along.
    const bool escape = full[at] == '\\';
    size_t next = std::min(full.size(), at + Utf8Length(full[at]));
    if (escape && next < full.size()) next = std::min(full.size(), next + Utf8Length(full[next]));
    self.tutorialtext.append(full, at, next - at);
    self.tutorialtextindex = static_cast<int32_t>(next);
  } else if (++self.soundOverCount > 5) {
    self.soundOverCount = 0;
    SoundManager::Instance().StopSE(self.playingSESound_tutorial);
  }
  SetText(tutorialParts.Get<eng::ui::Label>(*popup, "Contents"), self.tutorialtext);
}

void ProcessButtonFramePart::UpdateSearchPrices(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  if (self.searchitemtime >= now) return;
  self.searchitemtime = now + kStep;
  if (self.SearchChoice_Girldetail.alive()) return;
  for (size_t i = 0; i < self.searchchoiceItem.size(); ++i) {
    eng::Object* choice = self.searchchoiceItem[i].get();
    if (choice == nullptr) continue;
    int32_t& price = self.searchitempricevalue_from[i];
    const int32_t target = self.searchitempricevalue_to[i];
    if (target <= 0 || target >= price) continue;
    --price;
    if (!Shown(searchParts[i].TryGet(*choice, "Result/failback"))) {
      SetText(searchParts[i].Get<eng::ui::Label>(*choice, "ButtonSpe/Icon/Amount"), std::to_string(price));
    }
  }
}

void ProcessButtonFramePart::UpdateVipStoreWeek(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* store = self.vipstoreobj.get();
  if (store == nullptr || self.vipstoretimecheck >= now) return;
  self.vipstoretimecheck = now + kSecond;
  eng::Object* list = vipParts.Get(*store, "ProductScrollview/ProductList");
  if (list == nullptr) return;
  const int64_t seconds = devicetime::Now();
  const int32_t weekday = timetext::Weekday(seconds);
  const int32_t toMonday = weekday == 1 ? 7 : (8 - weekday) % 7;
  const int64_t left = timetext::StartOfDay(seconds) + toMonday * 86400LL - seconds;
  const std::string text = left <= 86400 ? timetext::Format(left, timetext::Form::clock)
                                         : loops::Text("GM_TENT_REMAIN_TIME1") +
                                               std::to_string(timetext::WholeDays(left)) + loops::Text("PB_TEXT_DAY");
  for (size_t i = 0; i < list->child_count(); ++i) {
    eng::Object* product = list->child(i);
    eng::Object* cover = product->try_find("timecover");
    if (cover == nullptr || !cover->active_self()) continue;
    SetText(cover->find<eng::ui::Label>("cover"), text);
  }
}

void ProcessButtonFramePart::UpdatePvpEntry(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tab = self.menuTapObj[static_cast<size_t>(ProcessButton::eMenuTap::pvp)].get();
  const battlefieldPVP* pvp = battlefieldPVP::instance;
  if (tab == nullptr || (pvp != nullptr && pvp->PVPFieldObj.alive())) return;
  if (self.pvpchecktime >= now) return;
  self.pvpchecktime = now + kSecond;
  auto* label = pvpParts.Get<eng::ui::Label>(*tab, "BtnReady/base/Fillter/Number/label");
  if (self.userintdata(Slot::pvpcount) > 4) {
    SetText(label, "-");
    return;
  }
  SetText(label, fmt::format("{}:{}", self.pvptime / 60, self.pvptime % 60));
  --self.pvptime;
  // Asked again each second while the count-down stays out (the PvP lobby build that
  // answers sets it anew), but never over a request still on its way.
  if (self.pvptime <= 0 && !NetworkManager::instance().sendPacket) {
    self.sendtotalpacket(Totalpacket_type::enterpvp, std::to_string(self.pvppageindex), "", false);
  }
}

void ProcessButtonFramePart::UpdateChat(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  const int64_t guild = self.userintdata(Slot::guildindex);
  if (eng::Object* chat = self.ChatObj.get()) {
    auto* input = chatParts.Get<eng::ui::InputField>(*chat, "Input/Input");
    auto* typed = chatParts.Get<eng::ui::Label>(*chat, "Input/Input/Label");
    if (typed != nullptr) {
      std::string text = typed->text();
      if (Utf8Count(text) > kChatLimit) {
        text.resize(Utf8Prefix(text, kChatLimit));
        if (input != nullptr) input->set_value(text);
        typed->set_text(text);
      }
      SetText(chatParts.Get<eng::ui::Label>(*chat, "Input/Input/length"), fmt::format("{}/{}", Utf8Count(text), kChatLimit));
    }
    if (self.chattingupdatetime >= now) return;
    self.chattingupdatetime = now + kChatPoll;
    if (self.chatmode == -1) {
      self.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(self.lastchattingindexservertotal), "-1",
                           false);
    } else if (self.chatmode > 0 && guild > 0) {
      self.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(self.lastchattingindexguild),
                           std::to_string(guild), false);
    } else if (self.chatmode == 0) {
      self.sendtotalpacket(Totalpacket_type::updatechatting, std::to_string(self.lastchattingindex), "0", false);
    }
    return;
  }
  if (self.chattingupdatetime >= now) return;
  self.chattingupdatetime = now + kChatPoll;
  const battlefieldPVP* pvp = battlefieldPVP::instance;
  if (self.curUIState == UI::lobby && (pvp == nullptr || !pvp->isPVP5)) {
    self.sendtotalpacket3(Totalpacket_type::updatechatting_lobby, std::to_string(guild), "0",
                          self.ServerChatFlag + "#" + self.GuildChatFlag + "#" + self.TotalChatFlag, false);
  } else if (self.guildobj.alive()) {
    self.sendtotalpacket(Totalpacket_type::updatechatting_lobby, std::to_string(guild), "1", false);
  }
}

void ProcessButtonFramePart::UpdateDailyMissionGauge(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* list = self.Menu_DailyMissionList.get();
  const GameManager* game = GameManager::instance.get();
  if (!self.Menu_DailyMission.alive() || !Shown(list) || (game != nullptr && game->popup.alive())) return;
  if (self.dailymissionboxtime >= now) return;
  self.dailymissionboxtime = now + kStep;
  const int64_t points = self.userintdata(Slot::dailymissionpoint);
  if (points == 0) self.lastdailymissionpoint = 0;
  int32_t full = 0;
  codec::ParseInt32(GameDataManager::dailymissionreward(5, GameDataManager::dailymissionreward_::getpoint), full);
  if (auto* bar = dailyMissionParts.Get<eng::ui::ProgressBar>(*list, "GageBorder/Gage")) {
    bar->set_value(full > 0 ? static_cast<float>(self.lastdailymissionpoint) / static_cast<float>(full) : 0);
  }
  if (points == self.lastdailymissionpoint + 1) {
    for (int32_t box = 1; box <= 5; ++box) self.dailymissionboxOnOff(box, "Box" + std::to_string(box));
  }
  if (self.lastdailymissionpoint < points) ++self.lastdailymissionpoint;
}

void ProcessButtonFramePart::UpdateDuelHistory(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  if (!Shown(self.DirtyFightTotalObj.get()) || self.dirtyFightHistoryUpdateTime >= now) return;
  if (self.DirtyFightHistoryAutoUpdate.empty() || self.DirtyFightHistoryAutoUpdate == "1") {
    self.sendtotalpacket(Totalpacket_type::dirtyFightHistoryUpdateTime, "", "", false);
    self.dirtyFightHistoryUpdateTime = now + kSecond;
  }
}

void ProcessButtonFramePart::UpdateRewardFlyIns(eng::Micros now) {
  auto& flyIns = ControllerOf(*this).reaction_reward_list;
  for (auto it = flyIns.begin(); it != flyIns.end(); ++it) {
    if (it->second >= now - kFlyInLife) continue;
    if (eng::Object* obj = it->first.get()) obj->destroy();
    flyIns.erase(it);
    return;
  }
}

void ProcessButtonFramePart::UpdatePurchaseIcons() {
  ProcessButton& self = ControllerOf(*this);
  if (!self.MainUIObj[static_cast<size_t>(ProcessButton::eMainUI::lobby)].alive()) return;
  eng::Object* grid = self.LobbymenuObj[static_cast<size_t>(ProcessButton::eLobbyMenu::LobbyPurchaseItemGrid)].get();
  if (grid == nullptr) return;
  const eng::Object* rotation = self.LobbyIconRotationPackageObj.get();
  for (size_t i = 0; i < grid->child_count(); ++i) {
    eng::Object* icon = grid->child(i);
    bool& started = self.playFlag_purchaseFX.try_emplace(static_cast<int32_t>(i), false).first->second;
    eng::Object* fx = icon->try_find("FX");
    if (fx == nullptr || (icon == rotation && self.rotationCover)) continue;
    fx->set_active(true);
    const auto* shine = fx->try_find<eng::ui::AnimationPlayer>("Reflection/Reflection");
    if ((shine == nullptr || !shine->playing()) && !started) {
      self.start_routine(self.delayplayFX(3, static_cast<int32_t>(i), icon, "purchase"));
      started = true;
    }
  }
}
