// Records 264 (the total power ranking popup of the package lobby) and 272 (the ranking of
// the server-open event screen). Both read missing fields as empty text.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/object_ref.h"
#include "game/client/util.h"
#include "game/events/game_manager_events_part.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/process_button_ranking_detail_part.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

std::string Field(std::string_view data, int index) { return Util::getdataparse(data, index, '#'); }

}  // namespace

RecordResult GameManagerPvpPart::Record_ShowRealPantiRankingTotal(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // A reference to the part's own handle, so assigning the new popup below stores it where the
  // later row records look.
  eng::Handle<eng::Object>& popup = PartOf<ProcessButtonRankingDetailPart>(*ui).realPantiRankingTotalObj;
  if (record.ST == "1") {
    // A second opening replaces the first popup, so none is left without its reference.
    if (eng::Object* old = popup.get()) old->destroy();
    popup = PartOf<ProcessButtonCorePart>(*ui).GetPrefabs("PackageLobby/RealPantiRankingPopup");
    if (eng::Object* open = popup.get()) {
      // The button destroys exactly the popup it sits in, as its object is bound to the click.
      PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(open->find("Close"), "OnClickDestroyObj", eng::ui::ObjectRef(open));
    }
    return {};
  }
  // Any other ST is ignored without a report, unlike in `Record_rankingdata`.
  if (record.ST != "2") return {};
  eng::Object* screen = replies::OpenScreen(record, popup, "the total power ranking popup");
  if (screen == nullptr) return {};
  eng::Object* grid = ui::FindAt(screen, "Ranking/Grid");
  eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("PackageLobby/RealPantiRankingPopup_Item", grid, false);
  if (row == nullptr) return {};
  ui::SetLabelAt(row, "Server", ui::EscapeMarkup(Field(record.Data, 0)));
  ui::SetLabelAt(row, "ID", ui::EscapeMarkup(Field(record.Data, 1)));
  // Power is the last field used: 0 is the server, 1 the name, 2 the VIP grade, 3 the title emblem
  // and 4 the power.
  const std::string power = Field(record.Data, 4);
  const std::optional<int64_t> score = net::ReadInt64(power);
  // Text that is not a number is reported as a failure rather than shown as 0.
  if (!score) return replies::NotANumber("total power", power);
  ui::SetLabelAt(row, "PowerScore", ProcessButtonHelpersPart::GetOverNumString(*score, 0, "N0"));
  // The field completes the sprite's name, so "3" selects "LabelVip3"; the emblem below works the
  // same way.
  ui::SetSpriteAt(row, "Grade", "LabelVip" + Field(record.Data, 2));
  ui::SetSpriteAt(row, "IconTitleEmblem", "EmblemGoods" + Field(record.Data, 3));
  // No closing record follows the rows here, so the grid is laid out again after each one.
  girl_screens::Reposition(grid);
  return {};
}

RecordResult GameManagerPvpPart::Record_serverOpenRankingEventData(const DataRecord& record) {
  // "1" adds a row to the list and "2" fills the own rank panel; anything else returns before a
  // screen is looked up.
  if (record.ST != "1" && record.ST != "2") return {};
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* screen =
      replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).ServerOpenEventObj, "the server-open event screen");
  if (screen == nullptr) return {};
  // A nickname is free text, so its markup is escaped to show as written and not restyle the
  // label.
  const std::string nickname = ui::EscapeMarkup(Field(record.Data, 0));
  const std::string rank = Field(record.Data, 1);
  // The arguments run against the field order: field 3 goes first, then field 2.
  const std::string point =
      PartOf<GameManagerEventsPart>(*this).GetServerOpenEventPointReturnType(Field(record.Data, 3), Field(record.Data, 2));
  // The own entry is written into fixed labels, so a repeated record overwrites the last one
  // instead of adding to it.
  if (record.ST == "2") {
    ui::ShowAt(screen, "RankInfo", true);
    // Turned off once there is a rank to show, after the panel itself has been switched on.
    ui::ShowAt(screen, "RankInfo/Label (1)", false);
    ui::SetLabelAt(screen, "RankInfo/Rank", rank);
    ui::SetLabelAt(screen, "RankInfo/nickname", nickname);
    ui::SetLabelAt(screen, "RankInfo/Score", point);
    return {};
  }
  eng::Object* grid = ui::FindAt(screen, "RankScrollview/RankGrid");
  eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("OpenEvent/OpenEventRank_Item", grid, false);
  if (row == nullptr) return {};
  // The medals start hidden, then ranks 1 to 3 switch on their own: "2" shows "Rank/Rank2", while
  // "4" shows none.
  for (const char* medal : {"Rank/Rank1", "Rank/Rank2", "Rank/Rank3"}) ui::ShowAt(row, medal, false);
  // Compares the text itself, so the path is built only from these three values.
  if (rank == "1" || rank == "2" || rank == "3") ui::ShowAt(row, "Rank/Rank" + rank, true);
  ui::SetLabelAt(row, "Rank", rank);
  ui::SetLabelAt(row, "Name", nickname);
  ui::SetLabelAt(row, "Score", point);
  girl_screens::Reposition(grid);
  return {};
}
