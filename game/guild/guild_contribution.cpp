// The two contribution lists: the guild members' summed scores, best first, and the
// all-server list of players with their servers.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/process_button_guild_contribution_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

// Both contribution lists share one slot, so opening either destroys the one shown before. The
// slot takes the new object even when the prefab gives null, and the caller has to check the
// result.
eng::Object* OpenList(ProcessButton& ui, std::string_view path) {
  auto& slot = PartOf<ProcessButtonScreensPart>(ui).GuildMembersContribution;
  if (eng::Object* open = slot.get()) open->destroy();
  eng::Object* list = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  slot = list;
  return list;
}

}  // namespace

// Opens the window, sets its close action and leaves the filling to
// `UpdateGuildmemberscontribution`, which can also refill a window already open.
void ProcessButtonGuildContributionPart::OpenGuildmemberscontribution(std::string stdGuild, std::string stdEventIndex,
                                                          std::string stdMemberData) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* list = OpenList(self, "Guild/GuildContributeList");
  if (list == nullptr) return;
  eng::Object* close = list->find("Close");
  // Worked out before `stdGuild` is moved away below. Any value but "0" means the dungeon list,
  // and the close action carries this so that closing knows where to return.
  const bool dungeon = stdGuild != "0";
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseGuildContribution", dungeon);
  BackKeyManager::SetBackKeyAction(close);
  UpdateGuildmemberscontribution(std::move(stdGuild), std::move(stdEventIndex), std::move(stdMemberData));
}

// Entries are separated by '&', member fields by '#', and the score follows '$'. Two entries of
// one member ending in "$30" and "$20" become a single row with 50.
void ProcessButtonGuildContributionPart::UpdateGuildmemberscontribution(std::string stdGuild, std::string /*stdEventIndex*/,
                                                            std::string stdMemberData) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* list = PartOf<ProcessButtonScreensPart>(self).GuildMembersContribution.get();
  if (list == nullptr) return;
  ui::SetLabelAt(list, "ContentsTextBG/ContentsText",
                 "[F0E300]" + ui::EscapeMarkup(Field(G::name)) + "[-] " +
                     ui::Text(stdGuild != "0" ? "PB_TEXT_GUILDDUNGEON2" : "PB_TEXT_GUILDFIGHTEVENT") +
                     ui::Text("PB_TEXT_CONTRIBUTION"));
  // One row per member: the first record kept, the scores of all its entries summed.
  std::vector<std::vector<std::string>> records;
  // Maps a member id to a position in `records`; a position stays right when the vector grows,
  // where a pointer to a record would not.
  std::map<std::string, size_t> byId;
  for (std::string_view entry : net::SplitView(stdMemberData, '&')) {
    if (entry.empty()) continue;
    const size_t dollar = entry.find('$');
    // Without a '$' the whole entry is the record and its score counts as 0.
    std::vector<std::string> record = net::SplitCopy(entry.substr(0, dollar), '#');
    const int64_t score = dollar == std::string_view::npos ? 0 : net::Int64Or(entry.substr(dollar + 1));
    // Short records are padded so that the lookups by field below stay in range. A record that
    // ends before its id gets an empty one, and all such records share one row.
    if (record.size() < static_cast<size_t>(M::max)) record.resize(static_cast<size_t>(M::max));
    // `records.size()` is read before the push, so it is the position the new record will take.
    // For an id already known, the stored position stays.
    const auto [at, added] = byId.try_emplace(record[static_cast<size_t>(M::id)], records.size());
    if (added) {
      // The record's own contribution field is reset, so the sum holds only the scores after '$'.
      record[static_cast<size_t>(M::Contribution)] = "0";
      records.push_back(std::move(record));
    }
    std::string& sum = records[at->second][static_cast<size_t>(M::Contribution)];
    int64_t total = 0;
    // A sum past the 64-bit limits stays at the limit instead of wrapping.
    if (__builtin_add_overflow(net::Int64Or(sum), score, &total)) total = score > 0 ? INT64_MAX : INT64_MIN;
    sum = std::to_string(total);
  }
  // The stable sort keeps members with equal sums in the order of the data: 30, 50, 30 becomes 50,
  // then the two 30s as they came.
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    return net::Int64Or(MemberField(a, M::Contribution)) > net::Int64Or(MemberField(b, M::Contribution));
  });
  eng::Object* grid = list->find("SelectScrollView/Grid");
  ClearChildren(grid);
  if (grid == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  for (const auto& record : records) {
    eng::Object* row = core.GetPrefabsBase("Guild/GuildContributeList_Item", grid, false);
    if (row == nullptr) continue;
    ui::SetLabelAt(row, "GuildGrade", Util::getguildgradestring(MemberField(record, M::grade)));
    ui::SetLabelAt(row, "GuildMemberName", ui::EscapeMarkup(MemberField(record, M::nickname)));
    const int64_t sum = net::Int64Or(MemberField(record, M::Contribution));
    ui::SetLabelAt(row, "ContributeScore", ProcessButtonHelpersPart::GetOverNumString(sum, 0, ""));
    if (auto* score = row->find<eng::ui::Label>("ContributeScore")) {
      // Green for 1 and above, red for a negative sum, white for zero.
      score->set_color(sum >= 1 ? Util::Getgreen() : sum < 0 ? Util::GetPriceRed() : Util::GetPricewhite());
    }
  }
  Reposition(grid);
}

// Uses the same slot and close action as the guild's list, but passes false, so closing never
// leads to the dungeon menu.
void ProcessButtonGuildContributionPart::OpenServerContribution(std::string stdMemberData) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* list = OpenList(self, "Contribute/ServerContributeList");
  if (list == nullptr) return;
  eng::Object* close = list->find("Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseGuildContribution", false);
  BackKeyManager::SetBackKeyAction(close);
  ui::SetLabelAt(list, "ContentsTextBG/ContentsText", ui::Text("PB_TEXT_SERVERCONTRIBUTION"));
  UpdateServerContribution(std::move(stdMemberData));
}

// Unlike the guild's list, rows are neither summed nor sorted; they appear in the order received.
void ProcessButtonGuildContributionPart::UpdateServerContribution(std::string stdMemberData) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* list = PartOf<ProcessButtonScreensPart>(self).GuildMembersContribution.get();
  // Data that arrives after the list was closed finds no grid and is dropped.
  eng::Object* grid = list != nullptr ? list->find("SelectScrollView/Grid") : nullptr;
  if (grid == nullptr) return;
  ClearChildren(grid);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // Rows are separated by '$' and fields by '#': "S1#A#500$S2#B#300" gives two rows of server,
  // name and score.
  for (std::string_view row : net::SplitView(stdMemberData, '$')) {
    if (row.empty()) continue;
    eng::Object* item = core.GetPrefabsBase("Contribute/ServerContributeList_item", grid, false);
    if (item == nullptr) continue;
    ui::SetLabelAt(item, "ServerName", ui::EscapeMarkup(net::FieldAt(row, 0, '#')));
    ui::SetLabelAt(item, "MemberName", ui::EscapeMarkup(net::FieldAt(row, 1, '#')));
    // The score is shown as the text received, without being read as a number.
    ui::SetLabelAt(item, "ContributeScore", ui::EscapeMarkup(net::FieldAt(row, 2, '#')));
  }
  Reposition(grid);
}

// The guild list opened from the dungeon goes back to it; every other list only closes.
void ProcessButtonGuildContributionPart::CloseGuildContribution(bool toDungeon) {
  ProcessButton& self = ControllerOf(*this);
  // Returning to the dungeon also needs the guild screen to be there; without it the list is
  // closed like the others.
  if (toDungeon && Screen(self) != nullptr) {
    guildcalls::openguildmenu(ControllerOf(*this), GuildKinds::guildmenu::guilddungeon, true);
    return;
  }
  // The slot is read at the moment of closing, so this removes whichever of the two lists is open.
  PartOf<ProcessButtonPopupPart>(self).deletepopupobj(
      eng::ui::ObjectRef(PartOf<ProcessButtonScreensPart>(self).GuildMembersContribution.get()));
}
