/*
 * Writes the player's stored data into the labels and sprites of the lobby's top bar, the profile
 * and any open guild or supply screen. Both update methods start from the first main root and
 * return without drawing when there is none. UpdateUserInfo covers currencies and guild amounts,
 * UpdateStat the level, emblem, powers and nickname. They read the current data afresh, so they
 * can be called after any change, and the goods count-up calls both when it ends.
 */
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "game/ui/topbar/number_text.h"
#include "game/ui/topbar/supply_stat_sums.h"
#include "game/ui/ui_text.h"

namespace {

using Slot = playerinfo::ST_characterdata_int;

eng::Object* FirstMainRoot(ProcessButton* ui) {
  // The null test has to come first, since PartOf is given the dereferenced controller.
  if (ui == nullptr || PartOf<ProcessButtonCorePart>(*ui).MainUIObj.empty()) return nullptr;
  return PartOf<ProcessButtonCorePart>(*ui).MainUIObj.front().get();
}

std::string Amount(int64_t value, std::string_view format) {
  return ProcessButtonHelpersPart::GetOverNumString(value, 0, format);
}

// The grade of the first `LVgradetable` row among 1 to 9 whose level band holds `level`.
std::optional<std::string> LevelGrade(int64_t level) {
  using Col = GameDataManager::LVgradetable_;
  // Rows are tried in ascending order, so if bands overlap the lower row wins.
  for (int32_t row = 1; row <= 9; ++row) {
    const auto low = net::ReadBareInt32(GameDataManager::LVgradetable(row, Col::minlevel));
    const auto high = net::ReadBareInt32(GameDataManager::LVgradetable(row, Col::maxlevel));
    // A row with an unreadable bound is passed over and the search goes on.
    if (!low || !high) continue;
    // The upper bound is exclusive: with a band from 10 to 20, level 19 matches and level 20 is
    // left to a later row.
    if (*low <= level && level < *high) return std::string(GameDataManager::LVgradetable(row, Col::grade));
  }
  return std::nullopt;
}

}  // namespace

void GameManagerTopBarPart::UpdateUserInfo() {
  ::playerinfo& playerinfo = Player(ControllerOf(*this));
  ProcessButton* ui = LiveProcessButton();
  eng::Object* main = FirstMainRoot(ui);
  if (main == nullptr) return;
  const auto& slots = playerinfo.Data_int;
  // Crystals come from userintdata rather than straight from the slots; the same value is reused
  // for the guild mission screen below.
  const int64_t crystal = PartOf<ProcessButtonContentPart>(*ui).userintdata(Slot::crystal);
  // Money and cash go through GetOverNumString, while crystals are written with all their digits.
  // A running count-up writes full digits to these same two labels, so its closing redraw restores
  // this format.
  ui::SetLabelAt(*main, "Goods/Currency/CurrencyCount", Amount(slots[Slot::money], "N0"));
  ui::SetLabelAt(*main, "Goods/Paper/IconPaperCount", Amount(slots[Slot::cash], "N0"));
  ui::SetLabelAt(*main, "Goods/Dia/DiaCount", topbar::FormatNumber(crystal, "N0"));
  if (eng::Object* dia = main->find("Goods/Dia"))
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(dia, "onClickLobbydia");
  ui::SetSpriteAt(*main, "Profile/VipGradeSprite", "LabelVip" + std::to_string(slots[Slot::vipTotalcrystallastgrade]));

  // What follows belongs to the guild screens, so nothing more is drawn while the guild screen is
  // closed.
  if (PartOf<ProcessButtonScreensPart>(*ui).guildobj.get() == nullptr) return;
  if (eng::Object* mission = PartOf<ProcessButtonScreensPart>(*ui).guildmissionobj.get()) {
    ui::SetLabelAt(*mission, "GuildGoods/Dia/GuildMoney", topbar::FormatNumber(crystal, "N0"));
    ui::SetLabelAt(*mission, "GuildGoods/BasicDonation/GuildMoney", topbar::FormatNumber(slots[Slot::guildgivecard1], "N0"));
    ui::SetLabelAt(*mission, "GuildGoods/MiddleDonation/GuildMoney", topbar::FormatNumber(slots[Slot::guildgivecard2], "N0"));
    ui::SetLabelAt(*mission, "GuildGoods/HighDonation/GuildMoney", topbar::FormatNumber(slots[Slot::guildgivecard3], "N0"));
  }
  if (eng::Object* store = PartOf<ProcessButtonScreensPart>(*ui).guildstoreobj.get()) {
    const GuildManager* guild = GuildManager::instance.get();
    if (guild == nullptr) return;
    const auto member = guild->guildmembers.find(FileManager::id);
    // The position of the points field in a member's row, used both for the size check and for the
    // read.
    const auto at = static_cast<std::size_t>(Idx(GuildManager::ST_Guildmember::myguildpoint));
    // Both tests guard the index below: the player may be absent from the member list, or the row
    // may be too short to hold the points.
    if (member == guild->guildmembers.end() || member->second.size() <= at) return;
    // Text that is not a number leaves the old label in place and is logged, instead of showing a
    // false zero.
    if (const auto points = net::ReadBareInt32(member->second[at])) {
      ui::SetLabelAt(*store, "GuildMoney", topbar::FormatNumber(int64_t{*points}, "N0"));
    } else {
      eng::log_warning("GameManager::UpdateUserInfo: guild points are not a number: {}", member->second[at]);
    }
  }
}

void GameManagerTopBarPart::UpdateStat() {
  ::playerinfo& playerinfo = Player(ControllerOf(*this));
  ProcessButton* ui = LiveProcessButton();
  eng::Object* main = FirstMainRoot(ui);
  if (main == nullptr) return;
  const auto& slots = playerinfo.Data_int;
  const int64_t level = slots[Slot::lv];
  ui::SetLabelAt(*main, "Profile/Level", "LV" + std::to_string(level));

  // currentEmblem takes precedence over currentExpireEmblem; 0 means neither is set.
  int64_t emblem = 0;
  if (slots[Slot::currentEmblem] >= 1) {
    emblem = slots[Slot::currentEmblem];
  } else if (slots[Slot::currentExpireEmblem] >= 1) {
    emblem = slots[Slot::currentExpireEmblem];
  }
  if (emblem >= 1) {
    // Without an emblem the sprite follows the level's grade, and if no row holds the level the
    // sprite stays as it was.
    ui::SetSpriteAt(*main, "Profile/TitleEmblem", "Emblem" + std::to_string(emblem));
  } else if (const auto grade = LevelGrade(level)) {
    ui::SetSpriteAt(*main, "Profile/TitleEmblem", "Class" + *grade);
  }

  // Runs even with the supply screen closed, and so also rebuilds the bonus tables as a side
  // effect.
  const SupplyStatSums sums = GatherSupplyStatSums(playerinfo);
  if (eng::Object* supply = PartOf<ProcessButtonScreensPart>(*ui).supplyobj.get()) {
    // The slot is narrowed to 32 bits before it becomes a double.
    const auto stat = [&](Slot s) { return static_cast<double>(static_cast<int32_t>(slots[s])); };
    // The rate is a percentage on top of the whole sum: 500 from girls and items, 100 from the
    // slot and a rate of 10 give 660.
    const double money = (sums.richRate + 100) / 100 * (sums.rich + stat(Slot::stat_rich));
    const double ticket = (sums.mannerRate + 100) / 100 * (sums.manner + stat(Slot::stat_manner));
    const double ganzi = (sums.sexyRate + 100) / 100 * (sums.sexy + stat(Slot::stat_sexy));
    const auto whole = [](double v) { return static_cast<int64_t>(std::trunc(v)); };
    ui::SetLabelAt(*supply, "Power/Money/CurrencyCount", Amount(whole(money), "N0"));
    ui::SetLabelAt(*supply, "Power/Ticket/IconPaperCount", Amount(whole(ticket), "N0"));
    ui::SetLabelAt(*supply, "Power/Ganzi/GanziCount", Amount(whole(ganzi), "N0"));
    // The total is truncated only after adding, so it can exceed the sum of the three shown
    // numbers: three powers of 10.6 show as 10 each, but the total as 31.
    ui::SetLabelAt(*supply, "Power/Power/PowerScore", Amount(whole(money + ticket + ganzi), "N0"));
  }

  ui::SetLabelAt(*main, "Profile/ID", ui::EscapeMarkup(playerinfo.Data_string[playerinfo::ST_characterdata_string::nickname]));
  if (eng::Object* id = main->find("Profile/ID")) {
    // The handler is looked up by this text; BindHandlers registers it under the same name, and
    // the state is the argument it receives.
    PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(id, "ChangeUIClick", ProcessButtonCorePart::UI_STATE::MyInfo);
  }
}
