// Record 211: the one-punch ranking screen, the way to the girl selection; its ST is a
// sub-command ("0" opens the screen, "1" to "3" fill it, "11" and "12" the reward screen).
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/battle/boss/power_ups.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/replies/data_record.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using GDM = GameDataManager;

// Ranks arrive counted from zero, so "0" is shown as 1 followed by the ranking text.
std::string RankText(std::string_view rank) { return std::to_string(net::Int64Or(rank) + 1) + ui::Text("GM_RANKING"); }

// The score truncated, not rounded.
std::string Score(std::string_view score) {
  // A score that can't be read counts as 0. The fraction is cut before formatting, so 1999.7 is
  // passed on as 1999.
  const double value = std::trunc(net::ReadDouble(score).value_or(0.0));
  return ProcessButtonHelpersPart::GetOverNumString(0, value, "N0");
}

// Replaces any ranking screen with a fresh one and wires its buttons. The rows, the banner and the
// player's own line stay unfilled until later records bring them.
void OpenRanking(ProcessButton& self, const playerinfo& player) {
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.OnePunchRanking.get()) {
    girl_screens::ClearGrid(old->try_find("NormalScroll/Grid"));
    old->destroy();
  }
  screens.OnePunchRanking = PartOf<ProcessButtonCorePart>(self).GetPrefabs("OnePunch/OnePunchRanking");
  eng::Object* screen = screens.OnePunchRanking.get();
  // Without a screen the music, the clicks and the back key are left as they were.
  if (screen == nullptr) return;
  SoundManager::Instance().Play(SoundType::BGM_EventLobby);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* close = ui::FindAt(screen, "MainNameTab/Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UI::WorldMap);
  click.AddOnClickEvent(ui::FindAt(screen, "RankReward"), "ChangeUIClick", UI::OnePunchRankingReward);
  click.AddOnClickEvent(ui::FindAt(screen, "BtnGoOnOneOne"), "ChangeUIClick", UI::OnePunchSelectGirl);
  click.AddOnClickEvent(ui::FindAt(screen, "Rule"), "OnClickOnePunchRule");
  // The back key gets the same object as the close button, so both lead to the world map.
  BackKeyManager::SetBackKeyAction(close);
  ui::ShowAt(screen, "RankReward/On", player.IsOnePunchTotalReWardOn());
}

// The winners' banner: the n-th non-empty entry names the n-th place.
void FillBanner(eng::Object* screen, std::string_view data) {
  // The place counts only entries that hold something: in "a#b#Ann**c#d#Bob" the empty middle
  // entry is skipped, so Ann is first and Bob second. An entry with fewer than three parts still
  // takes a place, with an empty name.
  int n = 1;
  for (std::string_view entry : net::SplitView(data, '*')) {
    if (entry.empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(entry, '#');
    const std::string name(f.size() > 2 ? f[2] : std::string_view{});
    const std::string text =
        n == 1 ? ui::Text("GM_RANKING3") + name : std::to_string(n) + ui::Text("GM_RANKING2") + name;
    // The suffix is "st" for every place, so the second winner goes to "2st/ID"; the objects in
    // the prefab have to carry exactly these names.
    ui::TrySetLabelAt(screen, "WinerBanner/Back/RankerImg/" + std::to_string(n) + "st/ID", text);
    ++n;
  }
}

// Adds one ranking row. The fields are, in order, rank, score, girl ID, costume, nickname and
// stone count; a line with any other number of fields is logged and dropped before a row is
// created.
void AddRow(ProcessButton& self, eng::Object* screen, std::string_view data) {
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  if (f.size() != 6) {
    eng::log_warning("one punch ranking row without its six fields: '{}'", data);
    return;
  }
  eng::Object* grid = ui::FindAt(screen, "NormalScroll/Grid");
  eng::Object* row = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("OnePunch/OnePunchRanking_item", grid, false);
  if (row == nullptr) return;
  ui::SetLabelAt(row, "Number", RankText(f[0]));
  ui::SetLabelAt(row, "Score/Label", Score(f[1]));
  ui::SetLabelAt(row, "nickname", std::string(f[4]));
  const std::string girl(f[2]);
  std::string icon = CommonFunction::GetSameTextureGirlID(girl);
  // "0" means that no other girl's texture stands in, so the girl's own ID names the icon: ID 12
  // gives "Girl12". A worn costume overrides this with its own icon name, used without the prefix.
  if (icon == "0") icon = girl;
  const int32_t costume = net::Int32Or(f[3]);
  ui::SetSpriteAt(row, "IconGirl",
                  costume > 0 ? std::string(GDM::GirlCostume(costume, GDM::GirlCostume_::icon)) : "Girl" + icon);
  const int32_t stones = net::Int32Or(f[5]);
  // The material table is keyed by the girl's group, not by her ID. A group without an entry hides
  // the stone, and the iterator is dereferenced only under `shown`.
  const auto material = GDM::DungeonPowerUpMaterialData.find(
      std::string(GDM::somegirlTemplate(net::Int32Or(girl), GDM::somegirlTemplate_::group)));
  const bool shown = stones > 0 && material != GDM::DungeonPowerUpMaterialData.end();
  ui::ShowAt(row, "IconStone", shown);
  ui::ShowAt(row, "IconStoneText", shown);
  if (shown) {
    // The table's goods ID may be the general by-type stone, which the girl's type then turns into
    // a concrete one.
    const int32_t stone = bossbattle::GetPowerUpStoneType(
        net::Int32Or(material->second[1]), GDM::somegirlTemplate(net::Int32Or(girl), GDM::somegirlTemplate_::type));
    ui::SetSpriteAt(row, "IconStone", Util::GetGoodsIcon(stone));
    ui::SetLabelAt(row, "IconStoneText", "x" + std::string(f[5]));
  }
  // Rows come one per record, so the grid is laid out again after each.
  girl_screens::Reposition(grid);
}

}  // namespace

// Routes the record by its sub-command. "0" has to come before "1" to "3", because those are
// dropped while no ranking screen exists; likewise "11" and "12" need a reward screen, which this
// method doesn't open. Every recognised sub-command returns the same empty result, even when its
// screen is absent.
RecordResult GameManagerBattlePart::Record_OnePunchRankingData(const DataRecord& record) {
  ProcessButton* self = LiveProcessButton();
  playerinfo* game = Player();
  if (self == nullptr || game == nullptr) return {};
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(*self);
  // Both screens are looked up before the dispatch. Once "0" has run, this pointer no longer
  // stands for the current screen, so that branch must not go on to use it.
  eng::Object* ranking = screens.OnePunchRanking.get();
  eng::Object* reward = screens.OnePunchReward.get();
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  const std::string_view st = record.ST;
  if (st != "0" && st != "1" && st != "2" && st != "3" && st != "11" && st != "12") return replies::UnknownCase(record);
  // The player's own line and a reward line read their parts by place.
  const std::size_t need = st == "11" ? 6 : st == "3" || st == "12" ? 4 : 0;
  // "11" needs exactly six fields, while "3" and "12" accept extra ones after the fourth. "2" is
  // not measured here because AddRow checks its own line, and "0" and "1" have no minimum.
  if (need > 0 && (st == "11" ? f.size() != need : f.size() < need)) {
    replies::ShortEntry(record, "the ranking line", record.Data, f.size(), need);
    return {};
  }
  if (record.ST == "0") {
    OpenRanking(*self, *game);
  } else if (record.ST == "1" && ranking != nullptr) {
    FillBanner(ranking, record.Data);
  } else if (record.ST == "2" && ranking != nullptr) {
    AddRow(*self, ranking, record.Data);
  } else if (record.ST == "3" && ranking != nullptr && f.size() > 3) {
    ui::SetLabelAt(ranking, "MyInfo/Number", RankText(f[0]));
    ui::SetLabelAt(ranking, "MyInfo/Score/ScoreText", Score(f[1]));
    ui::SetLabelAt(ranking, "MyInfo/nickname", std::string(f[2]));
    ui::SetSpriteAt(ranking, "MyInfo/VipGrade", "LabelVip" + std::string(f[3]));
    ui::ShowAt(ranking, "MyInfo/Number/VIP", false);
  } else if (record.ST == "11" && reward != nullptr && f.size() == 6) {
    eng::Object* grid = ui::FindAt(reward, "inback/BelowScroll/Grid");
    eng::Object* row = PartOf<ProcessButtonCorePart>(*self).GetPrefabsBase("EventMenu/EventContents_item", grid, false);
    if (row == nullptr) return {};
    // Only fields 0, 1 and 4 of the six are shown in a reward row: rank, score and nickname.
    ui::SetLabelAt(row, "Number", RankText(f[0]));
    ui::SetLabelAt(row, "Score/Label", Score(f[1]));
    ui::SetLabelAt(row, "nickname", std::string(f[4]));
    ui::ShowAt(row, "GuildEmblem", false);
    girl_screens::Reposition(grid);
  } else if (record.ST == "12" && reward != nullptr && f.size() > 3) {
    // The line has the same order as for "3", but the VIP grade is written as text here instead of
    // choosing a sprite.
    ui::SetLabelAt(reward, "inback/MyInfo/Number", RankText(f[0]));
    ui::SetLabelAt(reward, "inback/MyInfo/Score/Label", Score(f[1]));
    ui::SetLabelAt(reward, "inback/MyInfo/nickname", std::string(f[2]));
    ui::SetLabelAt(reward, "inback/MyInfo/Number/VIP", "VIP " + std::string(f[3]));
  }
  return {};
}
