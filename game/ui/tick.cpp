// The once-a-second tick: the pass in its order, and its sections for the adventure, the
// daily schedule, the packages, the guild, the PvP tabs, the study room and the mailbox.
// The ranking-event sections are in tick_events.cpp, the automatic dates in tick_dates.cpp.
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/guild/process_button_guild_part.h"
#include "game/net/game_manager.h"
#include "game/net/request_kinds.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"
#include "game/ui/time_text.h"

namespace {

using loops::LabelText;
using loops::SetActive;
using loops::SetText;
using loops::Shown;
using loops::Text;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Label = eng::ui::Label;
using timetext::Form;

constexpr int64_t kDay = 86400;
// Seconds from 0001-01-01 to 1970-01-01: the ice-piece reset time counts from year 1.
constexpr int64_t kYear1ToUnix = 62'135'596'800;

int32_t IntOr0(std::string_view text) {
  int32_t value = 0;
  return codec::ParseInt32(text, value) ? value : 0;
}

// The ice-piece reset once all six adventure boxes are taken: the seconds allowed between
// resets (shortened by the VIP grade) and the seconds since the last one.
struct IcePiece {
  bool allTaken = false;
  int64_t limit = 0;
  int64_t elapsed = 0;
  int64_t lastReset = 0;
};

IcePiece IcePieceState(const ProcessButton& self, int64_t now) {
  using System = GameDataManager::systemdataTemplate_;
  IcePiece ice;
  const std::string boxes = PartOf<ProcessButtonContentPart>(self).userintdata(Str::binary_adventurebox);
  ice.allTaken = true;
  for (size_t box = 0; box < 6; ++box) ice.allTaken = ice.allTaken && ProcessButtonHelpersPart::FlagAt(boxes, box) == '1';
  const int64_t grade = PartOf<ProcessButtonContentPart>(self).userintdata(Int::vipTotalcrystallastgrade);
  ice.limit = IntOr0(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::IcePieceInitTime, System::value1));
  if (grade >= 1) {
    ice.limit -= IntOr0(GameDataManager::vipTemplate(grade, GameDataManager::vipTemplate_::IcePieceInitReduceTime));
  }
  ice.lastReset = PartOf<ProcessButtonContentPart>(self).userintdata(Int::IcePieceTime);
  ice.elapsed = now + kYear1ToUnix - ice.lastReset;
  return ice;
}

std::string ResetText(std::string_view value) {
  const std::string args[] = {std::string(value)};
  return Util::FormatText(Text("PB_TEXT_UNTILREWARDRESET"), args);
}

// 23:59:59 of the next such weekday (0 Sunday to 6 Saturday), today when it is that day.
int64_t EndOfComing(int32_t weekday, int64_t now) {
  const int32_t days = (weekday - timetext::Weekday(now) + 7) % 7;
  return timetext::StartOfDay(now) + days * kDay + kDay - 1;
}

void RebindOnly(ProcessButton& self, eng::Object* target, std::string_view method) {
  if (auto* button = target != nullptr ? target->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(target, std::string(method));
}

}  // namespace

void ProcessButtonFramePart::updateforsec() {
  ProcessButton& self = ControllerOf(*this);
  const int64_t now = devicetime::Now();
  const int64_t serverNow = now - PartOf<ProcessButtonCorePart>(self).ServerTimeGap / eng::k_micros_per_second;
  // A closed screen forgets its pending expiry, so opening it again asks once more.
  if (!PartOf<ProcessButtonScreensPart>(self).adventureobj.alive() && !PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.alive()) icePieceReset.Clear();
  if (!PartOf<ProcessButtonScreensPart>(self).guildobj.alive()) {
    guildSkillRefresh.Clear();
    guildGiftRefresh.Clear();
  }
  TickAdventure(now);
  TickDailySchedule(now);
  TickPackageRows(PartOf<ProcessButtonScreensPart>(self).dailypackageobj.get(), "NormalScroll/Grid", now);
  TickGuild(now);
  TickRankingEvent(serverNow);
  TickRankingEventPlay(serverNow);
  TickPeriodEvent(serverNow);
  TickLobbyBanner(serverNow);
  TickAutoDate();
  TickPvpTabs(now);
  TickPackageRows(PartOf<ProcessButtonScreensPart>(self).diapackageobj.get(), "NormalScroll/Grid2", now);
  TickStudyRoom(now);
  TickMailbox(now);
}

void ProcessButtonFramePart::TickAdventure(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).adventureobj.get();
  if (screen == nullptr) return;
  const IcePiece ice = IcePieceState(self, now);
  auto* iceLabel = adventureParts.Get<Label>(*screen, "IcePiece/Time");
  if (!ice.allTaken) {
    SetText(iceLabel, ResetText("-"));
    icePieceReset.Clear();
  } else if (ice.limit < ice.elapsed) {
    SetText(iceLabel, ResetText("-"));
    if (icePieceReset.Due(std::to_string(ice.lastReset))) {
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::initAdventureIcePiece, "", "", false);
    }
  } else {
    SetText(iceLabel, ResetText(timetext::Format(ice.lastReset + ice.limit - (now + kYear1ToUnix), Form::plain)));
    icePieceReset.Clear();
  }

  using System = GameDataManager::systemdataTemplate_;
  const int64_t grade = PartOf<ProcessButtonContentPart>(self).userintdata(Int::vipTotalcrystallastgrade);
  const int64_t maxKeys =
      10 + IntOr0(GameDataManager::vipTemplate(grade, GameDataManager::vipTemplate_::AddMaxAdventureKey));
  std::string keyText = "-";
  if (PartOf<ProcessButtonContentPart>(self).userintdata(Int::adventurekey) < maxKeys) {
    const auto regen = GameDataManager::systemdataid::AdventureKeyRegenTime;
    const int64_t hours = IntOr0(GameDataManager::systemdataTemplate(regen, System::value1));
    const int64_t minutes = IntOr0(GameDataManager::systemdataTemplate(regen, System::value2));
    const auto last = devicetime::Parse(PartOf<ProcessButtonContentPart>(self).userintdata(Str::adventurekeyregentime));
    if (hours * 3600 + minutes * 60 < 0 || !last) return;
    const int64_t left = minutes * 60 - (now - *last);
    // With an hour or more to go the hours are shown too, not cut off.
    keyText = timetext::Format(left, left >= 3600 ? Form::longHours : Form::shortForm);
  }
  SetText(adventureParts.Get<Label>(*screen, "MyInfo/totalkey/LabelTime"), keyText);
  if (eng::Object* stage = PartOf<ProcessButtonScreensPart>(self).adventureStageobj.get()) {
    SetText(adventureStageParts.Get<Label>(*stage, "MyInfo/totalkey/LabelTime"), keyText);
  }
}

void ProcessButtonFramePart::TickDailySchedule(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).DailyScheduleObj.get();
  eng::Object* grid = screen != nullptr ? screen->find("DailyScheduleScrollView/Grid") : nullptr;
  if (grid == nullptr) return;
  if (eng::Object* row = grid->try_find("AdventureBox")) {
    const IcePiece ice = IcePieceState(self, now);
    if (ice.allTaken && ice.elapsed < ice.limit) {
      SetText(row->find<Label>("BtnStat"), timetext::Format(ice.limit - ice.elapsed, Form::padded));
    } else if (ice.allTaken && icePieceReset.Due(std::to_string(ice.lastReset))) {
      PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::initAdventureIcePiece, "", "", false);
    }
  }
  if (eng::Object* row = grid->try_find("TentBox")) {
    const auto end = devicetime::Parse(LabelText(*row, "TimeText"));
    if (!end) return;
    SetText(row->find<Label>("ScheduleText"), Text("PB_TEXT_DAILYSCHEDULE_TENT"));
    SetText(row->find<Label>("BtnStat"), timetext::Format(*end - now, Form::clock));
  }
}

void ProcessButtonFramePart::TickPackageRows(eng::Object* screen, std::string_view grid, int64_t now) {
  eng::Object* rows = screen != nullptr ? screen->find(grid) : nullptr;
  if (rows == nullptr) return;
  const std::string text = timetext::Format(timetext::StartOfDay(now) + kDay - now, Form::clock);
  for (size_t i = 0; i < rows->child_count(); ++i) SetText(rows->child(i)->find<Label>("remaintime/Label"), text);
}

void ProcessButtonFramePart::TickGuild(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* guild = PartOf<ProcessButtonScreensPart>(self).guildobj.get();
  if (guild == nullptr) return;
  if (Shown(guild->try_find("GuildLobby/Skill")) && Shown(guild->try_find("GuildLobby/Skill/Active/On"))) {
    eng::Object* grid = guild->find("GuildLobby/Skill/Scroll/Grid");
    for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
      eng::Object* row = grid->child(i);
      auto* label = row->try_find<Label>("Label");
      if (label == nullptr || !label->object().active_self()) continue;
      const std::string endText = LabelText(*row, "hidelabel");
      const auto end = devicetime::Parse(endText);
      if (!end) continue;
      if (*end - now < 0) {
        if (guildSkillRefresh.Due(endText)) {
          PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::getguildskill, "", "", false);
          PartOf<ProcessButtonGuildPart>(self).openguildmenu(ProcessButtonGuildPart::guildmenu::guildskill_active, true);
        }
        break;
      }
      // Total hours, so a skill of several days does not read as less than one.
      label->set_text(Text("PB_TEXT_DURATIONTIME") + timetext::Format(*end - now, Form::padded));
    }
  }
  if (Shown(guild->try_find("GuildLobby/MainInfo/GuildGift/OnOff"))) {
    eng::Object* grid = guild->find("GuildLobby/MainInfo/GuildGift/OnOff/Scroll/Grid");
    for (size_t i = 0; grid != nullptr && i < grid->child_count(); ++i) {
      eng::Object* row = grid->child(i);
      const std::string endText = LabelText(*row, "hidelabel");
      if (endText.empty()) continue;
      const auto end = devicetime::Parse(endText);
      if (!end) continue;
      if (*end - now < 0) {
        if (guildGiftRefresh.Due(endText)) {
          PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::getguildskill, "", "", false);
          PartOf<ProcessButtonGuildPart>(self).updateguildbuff();
        }
        break;
      }
      SetText(row->find<Label>("Time"), timetext::Format(*end - now, Form::padded));
    }
  }
}

void ProcessButtonFramePart::TickPvpTabs(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  using Tab = ProcessButtonCorePart::eMenuTap;
  const auto show = [now](eng::Object* tab, int64_t end) {
    if (tab == nullptr) return;
    SetText(tab->find<Label>("MyInfo/Time"), std::to_string(timetext::WholeDays(end - now)) + Text("PB_TEXT_DAY2") +
                                                 timetext::Format(end - now, Form::clock));
  };
  show(PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(Tab::pvp)].get(), EndOfComing(0, now));
  const bool sunday = PartOf<ProcessButtonPvpPart>(self).pvpRewardDay.empty() || PartOf<ProcessButtonPvpPart>(self).pvpRewardDay == "0";
  show(PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(Tab::pvpTotal)].get(), EndOfComing(sunday ? 0 : 5, now));
}

void ProcessButtonFramePart::TickStudyRoom(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* room = PartOf<ProcessButtonScreensPart>(self).StudyRoomObj.get();
  const GameManager* game = GameManager::instance.get();
  if (room == nullptr || game == nullptr) return;
  bool finished = false;
  for (const auto& [chair, record] : game->playerinfo.Data_studyRoom) {
    eng::Object* seat = room->try_find(fmt::format("GirlList/Grid/Study_item{}", chair));
    if (seat == nullptr || record.size() <= 1 || record[1].empty()) continue;
    const auto end = devicetime::Parse(record.size() > 2 ? record[2] : std::string());
    int32_t girl = 0;
    if (!end || !codec::ParseInt32(record[1], girl)) continue;
    eng::Object* time = seat->find("Girl/Time");
    if (*end - now <= 0 && time != nullptr && time->active_self()) {
      time->set_active(false);
      eng::Object* done = seat->find("Girl/Finish");
      SetActive(done, true);
      if (auto* button = done != nullptr ? done->get<eng::ui::Button>() : nullptr) button->on_click().clear();
      PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(done, "OnClickToStudyComplate", chair, girl);
      finished = true;
    } else if (*end - now > 0 && time != nullptr) {
      SetText(time->get<Label>(), Text("PB_TEXT_REMAINTIME") + timetext::Format(*end - now, Form::clock));
    }
  }
  if (!finished) return;
  auto* allLabel = room->find<Label>("AllClear/Label");
  const std::string allDone = Text("PB_TEXT_FINISHALL");
  if (allLabel == nullptr || allLabel->text() == allDone) return;
  allLabel->set_text(allDone);
  RebindOnly(self, room->find("AllClear"), "OnClickToStudyComplateAll");
}

void ProcessButtonFramePart::TickMailbox(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tab = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::Fedex)].get();
  if (tab == nullptr) return;
  eng::Object* list = tab->find("ProductScrollview/MissionList");
  if (list == nullptr) return;
  if (auto* wrapper = list->get<ScrollWrapper>()) {
    wrapper->ScrollView(tab->find<eng::ui::ScrollView>("ProductScrollview"));
  }
  for (size_t i = 0; i < list->child_count(); ++i) {
    eng::Object* row = list->child(i);
    if (!row->active_self()) continue;
    const auto end = devicetime::Parse(LabelText(*row, "residual/residual"));
    if (!end) continue;
    const int64_t left = *end - now;
    const std::string clock = timetext::Format(left, Form::clock);
    SetText(row->find<Label>("residual/Time"),
            timetext::WholeDays(left) <= 0 ? clock
                                           : std::to_string(timetext::WholeDays(left)) + Text("PB_TEXT_DAY") + " " + clock);
  }
}
