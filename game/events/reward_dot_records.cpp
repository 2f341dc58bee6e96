// The records by which the server says a reward can be claimed (the lobby's event dot, the
// ranking-event and sub-event reward dots) and the one that redraws the profile emblem.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/game_manager_events_part.h"
#include "game/events/process_button_events_part.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/net/game_manager_settings_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_worldmap_part.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using RP = ProcessButtonRedPointPart::redpointtype_;

constexpr eng::ui::Color kClaimYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr eng::ui::Color kDoneGreen{0, 1, 0, 1};


void ShowIn(const eng::Handle<eng::Object>& screen, std::string_view path, bool on) {
  if (eng::Object* root = screen.get()) ui::TryShowAt(root, path, on);
}

}  // namespace

// Kind 53: the lobby profile's title emblem; the worn one, or the level class without one.
RecordResult GameManagerEventsPart::Record_UpdateCurrentEmblem(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(*ui).MainUIObj[0].get();
  auto* emblem = lobby != nullptr ? lobby->try_find<eng::ui::Sprite>("Profile/TitleEmblem") : nullptr;
  if (!replies::Require(record, emblem != nullptr, "the lobby's title emblem")) return {};
  const auto& content = PartOf<ProcessButtonContentPart>(*ui);
  const int64_t worn = content.userintdata(Int::currentEmblem);
  const int64_t expiring = content.userintdata(Int::currentExpireEmblem);
  if (record.Data == "1") {
    emblem->set_atlas("uititleemblem");
    if (worn >= 1) {
      emblem->set_sprite_name("Emblem" + std::to_string(worn));
    } else if (expiring >= 1) {
      emblem->set_sprite_name("Emblem" + std::to_string(expiring));
    }
    return {};
  }
  if (worn >= 1 || expiring >= 1) return {};
  using L = GameDataManager::LVgradetable_;
  const int64_t level = content.userintdata(Int::lv);
  for (int32_t row = 1; row <= 9; ++row) {
    const std::optional<int64_t> low = net::ReadInt64(GameDataManager::LVgradetable(row, L::minlevel));
    const std::optional<int64_t> high = net::ReadInt64(GameDataManager::LVgradetable(row, L::maxlevel));
    if (low && high && *low <= level && *high > level) {
      emblem->set_sprite_name("Class" + std::string(GameDataManager::LVgradetable(row, L::grade)));
      break;
    }
  }
  return {};
}

// Kind 256: the lobby event icon's dot, on, or left to its once-a-day showing.
RecordResult GameManagerEventsPart::Record_NowrankingeventLobbyReddot(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const bool on = record.Data == "1";
  PartOf<ProcessButtonLobbyMenuPart>(*ui).LobbyEventIconReddot = on;
  PartOf<ProcessButtonCorePart>(*ui).LobbyEventReddotOnce = !on;
  return {};
}

// Kind 259: the reward dots of the ranking event (ST "1"), of a sub-event ("2" to "7") or
// of the server reward ("8" to "10"), and the claim button of the open reward screen.
RecordResult GameManagerEventsPart::Record_NowSubRankingeventReddot(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  auto& screens = PartOf<ProcessButtonScreensPart>(*ui);
  auto& dots = PartOf<ProcessButtonRedPointPart>(*ui);
  const eng::Handle<eng::Object>& banner = PartOf<ProcessButtonCorePart>(*ui).LobbyrankingeventBanner;
  const eng::Handle<eng::Object>& reward = screens.rankingeventrewardobj;
  const std::string_view st = record.ST;
  if (st == "1") {
    const std::vector<std::string_view> flags = net::SplitView(record.Data, '#');
    if (flags.size() < 3) return RecordResult::Fail("the three reward flags are not all there");
    ShowIn(banner, "Hunting/Reddot", false);
    ShowIn(screens.rankingeventobj, "RankReward/Dot", false);
    struct Row {
      const char* solo;
      const char* server;
      RP point;
      bool rankDot;
    };
    const Row rows[] = {{"EventAll/Solo/RedDot", "EventServer/Solo/RedDot", RP::rankingEventReward_personal, true},
                        {"EventAll/Guild/RedDot", "EventServer/Guild/RedDot", RP::rankingEventReward_guild, true},
                        {"EventAll/All/RedDot", nullptr, RP::rankingEventReward_total, false}};
    for (size_t i = 0; i < 3; ++i) {
      const bool on = flags[i] == "1";
      if (on) {
        ShowIn(banner, "Hunting/Reddot", true);
        if (rows[i].rankDot) ShowIn(screens.rankingeventobj, "RankReward/Dot", true);
      }
      ShowIn(reward, rows[i].solo, on);
      if (rows[i].server != nullptr) ShowIn(reward, rows[i].server, on);
      dots.SetRedPointInfo(rows[i].point, on);
    }
    PartOf<ProcessButtonEventsPart>(*ui).mainEventRewardButtonReddot("0");
    return {};
  }
  bool flag = false;
  if (!st.empty()) {
    const std::optional<bool> read = net::ReadBool(record.Data);
    if (!read) return RecordResult::Fail("the reward flag \"" + std::string(record.Data) + "\" is neither True nor False");
    flag = *read;
  }
  const std::optional<int32_t> target = net::ReadInt32(st);
  if (target && *target >= 2 && *target <= 7) {
    if (screens.subRankingobj.alive()) {
      const auto& rows = PartOf<ProcessButtonEventsPart>(*ui).subEventListDict;
      if (auto it = rows.find(*target); it != rows.end()) ShowIn(it->second, "Dot", flag);
    }
    ShowIn(screens.rankingeventobj, "RankReward/Dot", flag);
  } else if (target && *target >= 8 && *target <= 10) {
    if (eng::Object* map = screens.WorldMapMainObj.get()) {
      ui::TryShowAt(map, "TopIconPanel/ServerDimention/On", false);
      GameManagerSettingsPart* settings = LivePart<GameManagerSettingsPart>();
      const std::optional<int64_t> start =
          settings != nullptr ? devicetime::Parse(settings->admin_serverStartDate) : std::nullopt;
      const std::optional<int64_t> days = net::ReadInt64(PartOf<ProcessButtonWorldmapPart>(*ui).GetContentsOpenTerms(
          PlayerContentKinds::ContentsOpenTermCategories::dimentionCrackTotal));
      if (!start || !days) return RecordResult::Fail("the server dimension's opening day cannot be read");
      if (*start + *days * 86400 <= devicetime::Now()) ui::TryShowAt(map, "TopIconPanel/ServerDimention/On", flag);
    }
    ShowIn(screens.rankingeventobj, "BtnNormalReward/Dot", flag);
  }
  if (eng::Object* screen = reward.get()) {
    ui::TrySetLabelAt(screen, "Button/Label", ui::Text(flag ? "PB_TEXT_RECEIVE" : "PB_TEXT_FINISHED1"));
    if (auto* claim = screen->try_find<eng::ui::Sprite>("Button")) claim->set_color(flag ? kClaimYellow : kDoneGreen);
    ui::TryShowAt(screen, "Button/Dot", flag);
  }
  return {};
}
