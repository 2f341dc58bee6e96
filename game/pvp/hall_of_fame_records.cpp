// Records 207 (a title button of the hall-of-fame lobby, with the king record it keeps)
// and 251 (the respect ranking screen).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/object_ref.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/hall_of_fame_list.h"
#include "game/pvp/process_button_hall_contest_part.h"
#include "game/pvp/pvp_state.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;

// Applies one record at a time to screens and state owned by other parts. A lobby record's ST
// picks a title button, and the button's layout decides how many '#' fields the text must have and
// which labels they fill; layout C goes to ApplyLegends instead. The raw text is then kept in the
// PvP state under the same number the click handler receives. The ranking is a sequence: ST "1"
// replaces the lobby with a new screen, which later "3" rows and the "4" line of the player fill.
// Malformed text is reported before labels or stored entries change.
enum class Layout { A, B, C, D };

// The position in the table is the button's number minus one, so the order is part of the record
// format: ST "18" reaches index 17, the legend button. Inserting or reordering rows would send
// records to the wrong buttons.
struct TitleButton {
  const char* name;
  Layout layout;
};

// Buttons 1 to 22 of the lobby's scroll view.
constexpr std::array<TitleButton, 22> kButtons{{
    {"BtnDirtyFightTotalKing", Layout::A}, {"BtnPvpServerKing", Layout::A}, {"BtnDimensionWeathy", Layout::A},
    {"BtnDimensionSense", Layout::A},      {"BtnDimensionGanzi", Layout::A}, {"BtnGuildDirtyFightKing", Layout::B},
    {"BtnDirtyFightKing", Layout::B},      {"BtnPvpKing", Layout::B},        {"BtnSummonKing", Layout::B},
    {"BtnAdventureKing", Layout::B},       {"BtnEvolutionKing", Layout::B},  {"BtnComposeKing", Layout::B},
    {"ReinforceKing", Layout::B},          {"BtnSkillKing", Layout::B},      {"BtnFriendlyKing", Layout::B},
    {"BtnMoneyKing", Layout::B},           {"BtnTicketKing", Layout::B},     {"BtnLegendEmblem1", Layout::C},
    {"BtnOnePunch", Layout::A},            {"BtnEventChampion", Layout::D},  {"BtnTotalPowerKing", Layout::B},
    {"BtnMainEventKing", Layout::B},
}};

// Legend buttons are named BtnLegendEmblem1 to BtnLegendEmblem4. Only the first stands in the
// table, because one record numbered 18 carries the whole legend list.
constexpr size_t kLegendButtons = 4;

// Used for a title without a holder. If the image can't be loaded, the texture name is set to
// empty, so an earlier picture's name isn't kept.
void ShowShadow(eng::Object* button) {
  auto* texture = button->find<eng::ui::Texture>("Texture");
  if (texture == nullptr) return;
  const AssetRef loaded = ResourceLoader::Load_Texture("Image/HallofFameShadow");
  const auto found = loaded != nullptr ? loaded->texture() : nullptr;
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

void ShowPortrait(eng::Object* button, int32_t girl, int32_t costume) {
  eng::Object* target = ui::FindAt(button, "Texture");
  if (auto* picture = target != nullptr ? target->get<SetGirlTexture>() : nullptr) picture->SetTexture(girl, costume, false);
}

// The legend list of button 18: each entry on its legend button, kept under its number.
RecordResult ApplyLegends(ProcessButton& ui, eng::Object* scroll, std::string_view data) {
  // The first pass only collects and checks, so a list with a bad entry or too many entries
  // changes neither a button nor the stored legends.
  std::vector<std::string_view> entries;
  for (std::string_view entry : net::SplitView(data, '*')) {
    if (entry.empty()) continue;
    const size_t fields = net::SplitView(entry, '#').size();
    // An entry without any '#' counts as blank and is skipped, while one with two to five fields
    // fails the whole record. The highest field read below is f[5], hence the minimum of six.
    if (fields < 2) continue;
    if (fields < 6) return replies::TooFewParts("a legend entry", fields, 6);
    entries.push_back(entry);
  }
  if (entries.size() > kLegendButtons) {
    return RecordResult::Fail(std::to_string(entries.size()) + " legend entries for " + std::to_string(kLegendButtons) +
                              " legend buttons");
  }
  auto& legends = PvpStateOf(ui).hallofFameLegendList;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Numbers count the kept entries, not the positions in the text: if the second of three
    // entries is blank, the third becomes legend 2.
    const std::string n = std::to_string(i + 1);
    const std::vector<std::string_view> f = net::SplitView(entries[i], '#');
    eng::Object* button = ui::FindAt(scroll, "BtnLegendEmblem" + n);
    if (button != nullptr) {
      ui::ShowAt(button, "Cover", true);
      ui::SetLabelAt(button, "MasterBg/MasterName", ui::EscapeMarkup(f[0]));
      ui::SetSpriteAt(button, "Emblem", "EmblemGoods" + std::string(f[5]));
      PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(button, "EnterHallofFameLegend", n);
    }
    // Stored even when the button wasn't found. The key equals the argument given to the click
    // handler, so both must keep using n.
    legends[n] = std::string(entries[i]);
  }
  return {};
}

}  // namespace

RecordResult GameManagerPvpPart::Record_HallofFameData(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* lobby = replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).HallofFameLobby, "the hall of fame");
  if (lobby == nullptr) return {};
  const std::optional<int32_t> number = net::ReadInt32(record.ST);
  // The range is checked before the subtraction and the cast to an index, so "0", "23" or text
  // that isn't a number leaves the lobby as it is.
  if (!number || *number < 1 || *number > static_cast<int32_t>(kButtons.size())) return {};
  const TitleButton title = kButtons[static_cast<size_t>(*number - 1)];
  eng::Object* scroll = ui::FindAt(lobby, "BtnListScrollView");
  if (scroll == nullptr) return {};
  if (title.layout == Layout::C) return ApplyLegends(*ui, scroll, record.Data);
  eng::Object* button = scroll->try_find(title.name);
  if (button == nullptr) return {};

  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  // Stars belong to buttons 3 to 5 only and are optional there: ten fields are still a valid
  // record, and the eleventh holds the count.
  const bool stars = f.size() >= 11 && *number >= 3 && *number <= 5;
  // More than one field means the title has a holder; empty text or a single field takes the
  // vacant branch below.
  if (f.size() > 1) {
    // Everything is read before anything changes, so a bad record keeps the old entry.
    const size_t need = title.layout == Layout::A ? 10 : 9;
    // The minimum follows the popularity field, the last one the layout needs: index 9 for layout
    // A, index 8 for B and D.
    if (f.size() < need) return replies::TooFewParts("Data", f.size(), need);
    if (!net::ReadInt32(f[1])) return replies::NotANumber("the girl id", f[1]);
    if (!net::ReadInt32(f[2])) return replies::NotANumber("the costume id", f[2]);
    if (stars && !net::ReadInt32(f[10])) return replies::NotANumber("the star count", f[10]);
  }
  // Layout B has no server part in its name, so the server label is cleared with or without a
  // holder.
  if (title.layout == Layout::B) ui::SetLabelAt(button, "MasterBg/MasterServer", "");
  if (f.size() <= 1) {
    ShowShadow(button);
    if (title.layout != Layout::B) ui::SetLabelAt(button, "MasterBg/MasterServer", "");
    ui::SetLabelAt(button, "MasterBg/MasterName", ui::Text("GM_TEXT_HALLOFFAME_NONEUSER"));
  } else {
    ui::ShowAt(button, "Cover", true);
    // Both reads were checked above, which is what makes dereferencing them here valid.
    ShowPortrait(button, *net::ReadInt32(f[1]), *net::ReadInt32(f[2]));
    if (title.layout == Layout::B) {
      ui::SetLabelAt(button, "MasterBg/MasterName", ui::EscapeMarkup(f[0]));
      const std::vector<std::string_view> layers = net::SplitView(f[5], '&');
      // The emblem is redrawn only from text of at least five characters with two or more '&'
      // layers. Otherwise the emblem on the button stays untouched. Each layer is passed with its
      // position, starting at "0".
      if (f[5].size() >= 5 && layers.size() >= 2) {
        eng::Object* emblem = ui::FindAt(button, "GuildEmblem");
        for (size_t i = 0; i < layers.size(); ++i) {
          PartOf<ProcessButtonGuildEmblemLookPart>(*ui).GuildEmblemUpdate(eng::ui::ObjectRef(emblem), std::to_string(i),
                                                                std::string(layers[i]));
        }
      }
      ui::SetLabelAt(button, "popular/PopularCount", std::string(f[8]));
    } else {
      const halloffame::CrossServerName name = halloffame::SplitCrossServerName(f[0]);
      ui::SetLabelAt(button, "MasterBg/MasterServer", ui::EscapeMarkup(name.server));
      ui::SetLabelAt(button, "MasterBg/MasterName", ui::EscapeMarkup(name.name));
      ui::SetSpriteAt(button, "Grade", "LabelVip" + std::string(f[3]));
      ui::SetLabelAt(button, "popular/PopularCount", std::string(f[title.layout == Layout::D ? 8 : 9]));
      if (stars) {
        const int32_t count = *net::ReadInt32(f[10]);
        ui::ShowAt(button, "WinnerStar", true);
        // Sets all five stars, hiding as well as showing, so a lower count corrects an earlier
        // one: 3 shows star1 to star3 and hides star4 and star5.
        for (int32_t s = 1; s <= 5; ++s) ui::ShowAt(button, "WinnerStar/star" + std::to_string(s), s <= count);
      }
    }
  }
  // Vacant titles get the click and the stored entry too, so a title that lost its holder
  // overwrites the old record.
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(button, "EnterHallofFame", std::string(record.ST));
  PvpStateOf(*ui).hallofFameList[std::string(record.ST)] = std::string(record.Data);
  return {};
}

RecordResult GameManagerPvpPart::Record_HallofFameRankData(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // A reference to the part's own handle, so assigning it below is what lets the later records
  // find the new screen.
  eng::Handle<eng::Object>& rank = PartOf<ProcessButtonHallContestPart>(*ui).HallofFameRespectRank;
  if (record.ST == "1") {
    if (eng::Object* lobby = PartOf<ProcessButtonScreensPart>(*ui).HallofFameLobby.get()) lobby->destroy();
    // The old screen must go before the handle is reassigned, since the handle is what this code
    // reaches it by.
    if (eng::Object* old = rank.get()) old->destroy();
    rank = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("HallofFame/HallofFameRanking");
    if (eng::Object* screen = rank.get()) {
      eng::Object* close = screen->find("Close");
      PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, UI::HallofFame);
      // The back key is given the same close button, so both ways out lead to the hall of fame
      // state.
      BackKeyManager::SetBackKeyAction(close);
    }
    return {};
  }
  if (record.ST != "2" && record.ST != "3" && record.ST != "4") return {};
  eng::Object* screen = replies::OpenScreen(record, rank, "the respect ranking");
  if (screen == nullptr) return {};
  const std::vector<std::string_view> f = net::SplitView(record.Data, '#');
  // Checked ahead of the "2" case, so a heading record that is too short is reported although its
  // fields aren't shown.
  if (f.size() < 4) return replies::TooFewParts("Data", f.size(), 4);
  // ST "2" names the best player, a heading this screen has no place for.
  if (record.ST == "2") return {};
  const std::string place = std::string(f[0]) + ui::Text("GM_RANKING2");
  // One record adds one row. "12#Ann#340#5" gives place 12 with the ranking suffix, the name Ann,
  // score 340 and the sprite LabelVip5.
  if (record.ST == "3") {
    eng::Object* grid = ui::FindAt(screen, "NormalScroll/Grid");
    eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("HallofFame/HallofFameRanking_item", grid, false);
    if (row != nullptr) {
      ui::SetLabelAt(row, "Number", place);
      ui::SetLabelAt(row, "nickname", ui::EscapeMarkup(f[1]));
      ui::SetLabelAt(row, "Score/RespectScore", std::string(f[2]));
      ui::SetSpriteAt(row, "Grade", "LabelVip" + std::string(f[3]));
    }
    // Rows arrive in separate records, so the grid is laid out again after each one.
    girl_screens::Reposition(grid);
    return {};
  }
  // Only ST "4" gets this far: the same four fields fill the fixed MyInfo block, so a repeated
  // record overwrites it instead of adding a row.
  ui::SetLabelAt(screen, "MyInfo/Number", place);
  ui::SetLabelAt(screen, "MyInfo/nickname", ui::EscapeMarkup(f[1]));
  ui::SetLabelAt(screen, "MyInfo/Score/ScoreText", std::string(f[2]));
  ui::SetSpriteAt(screen, "MyInfo/VipGrade", "LabelVip" + std::string(f[3]));
  return {};
}
