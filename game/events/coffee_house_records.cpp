// The coffee house's records and the score report's header: the ranking score on the main
// page, the reward flag with the buttons and the world-map marker it lights, the ranking rows.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/ranking_event_lists.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/minigame_window.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/net/header/reply_header.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

// The world-map marker's window: 22:00 to 23:55 by default, every day, its end excluded;
// it runs on past midnight.
const minigame::WindowRule kMarkerWindow{22, 6900, "", false, lobby::WindowEnds::startOnly, false};

// Tints for the reward popup's button: yellow while the reward can be claimed, green otherwise.
// Channels run from 0 to 1, so 235 of 255 is about 0.92.
constexpr eng::ui::Color kClaimYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr eng::ui::Color kDoneGreen{0, 1, 0, 1};


// The open coffee-house main page (the market's page has no ranking score).
eng::Object* CoffeePage(ProcessButton& ui) {
  // MarketObj can hold either page, so the presence of the score label tells them apart. Callers
  // get null both when no page is open and when the other page is in the slot.
  eng::Object* page = PartOf<ProcessButtonScreensPart>(ui).MarketObj.get();
  return page != nullptr && page->try_find("MyRank/MyRankScore") != nullptr ? page : nullptr;
}

}  // namespace

// The page is checked before the data, so a score that arrives while the page is closed is never
// parsed. A score that cannot be read is reported through the result, unlike in
// Header_SetCoffeeHouseScore, which returns nothing and can only log.
RecordResult GameManagerLobbyPart::Record_SetCoffeeHousePlayScore(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* page = CoffeePage(*ui);
  if (!replies::Require(record, page != nullptr, "the coffee-house page")) return {};
  if (record.Data.empty()) {
    // Empty data means there is no score to show, so it hides the label instead of counting as a
    // bad number.
    ui::ShowAt(page, "MyRank/MyRankScore", false);
    return {};
  }
  const std::optional<int32_t> score = net::ReadInt32(record.Data);
  // Parsing comes before the label is shown, so a bad value leaves the page as it was.
  if (!score) return replies::NotANumber("the score", record.Data);
  ui::ShowAt(page, "MyRank/MyRankScore", true);
  ui::SetLabelAt(page, "MyRank/MyRankScore", Util::ToPrice(int64_t{*score}));
  return {};
}

// ST carries the flag and Data the reward type. The flag is parsed before anything is stored or
// drawn, so a bad one changes nothing. The popup, the coffee page and the world map are each
// updated only if open, and none of them is required.
RecordResult GameManagerLobbyPart::Record_SetCoffeeHouserewardflag(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  auto& part = PartOf<ProcessButtonCoffeeHouseRankingPart>(*ui);
  const std::optional<bool> read = net::ReadBool(record.ST);
  if (!read) return RecordResult::Fail("the reward flag \"" + std::string(record.ST) + "\" is neither True nor False");
  // Stored before any screen is looked at, so the flag is kept even when all three are closed.
  part.CoffeeRewardFlag = *read;
  const bool flag = part.CoffeeRewardFlag;
  auto& screens = PartOf<ProcessButtonScreensPart>(*ui);
  auto& dots = PartOf<ProcessButtonRedPointPart>(*ui);
  if (eng::Object* reward = screens.rankingeventrewardobj.get()) {
    if (auto* claim = reward->try_find<eng::ui::Sprite>("Button")) claim->set_color(flag ? kClaimYellow : kDoneGreen);
    ui::TrySetLabelAt(reward, "Button/Label", ui::Text(flag ? "PB_TEXT_RECEIVE" : "PB_TEXT_FINISHED1"));
  }
  if (eng::Object* page = CoffeePage(*ui)) {
    ui::ShowAt(page, "BtnReward", flag);
    // The red point is only ever switched on in this method; a False flag hides the button but
    // does not clear the point.
    if (flag) dots.SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::worldMap, true);
  }
  if (eng::Object* map = screens.WorldMapMainObj.get()) {
    const auto& content = PartOf<ProcessButtonContentPart>(*ui);
    // The marker has two independent causes: a waiting reward, or an open window with at least one
    // ticket. With the flag False, an open window and 1 ticket light it, while 0 tickets leave it
    // dark.
    const bool open =
        minigame::WindowOpen(content.GetContentsOnOffData(playerinfo::ContentsOnOffCategories::CoffeeShop),
                             devicetime::Now(), kMarkerWindow) &&
        content.userintdata(playerinfo::ST_characterdata_int::CoffeeHouseTicket) >= 1;
    ui::TryShowAt(map, "Scroll/Texture/Bakery/Sprite", flag || open);
    if (flag || open) dots.SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::worldMap, true);
  }
  // Both an empty value and "0" fall back to "190", so the stored index is never empty. This runs
  // whichever screens are open.
  part.CoffeeHouseRewardTypeIndex = record.Data.empty() || record.Data == "0" ? "190" : std::string(record.Data);
  return {};
}

// ST selects the target: "12" and "13" go to the rank reward popup, "2" and "3" to the
// coffee-house ranking. Other values are rejected first, before the controller is needed.
RecordResult GameManagerLobbyPart::Record_CoffeeHouserankingdata(const DataRecord& record) {
  const bool popup = record.ST == "12" || record.ST == "13";
  if (!popup && record.ST != "2" && record.ST != "3") return replies::UnknownCase(record);
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (popup) {
    // The rank reward popup's list, drawn as the ranking event draws it.
    eng::Object* reward = replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).rankingeventrewardobj,
                                              "the rank reward popup");
    if (reward == nullptr) return {};
    rankinglists::ScoreEntry entry;
    // The whole entry is read before the popup is touched, so a malformed one is returned as a
    // failure without a half-filled row.
    if (RecordResult read = rankinglists::Read(record.Data, 4, entry); read.failed()) return read;
    if (record.ST == "12") {
      rankinglists::AddRewardPopupRow(*ui, *reward, entry);
    } else {
      rankinglists::FillRewardPopupOwnEntry(*ui, *reward, entry);
    }
    return {};
  }
  auto& part = PartOf<ProcessButtonCoffeeHouseRankingPart>(*ui);
  if (replies::OpenScreen(record, part.CoffeeHouseRanking, "the coffee-house ranking")) {
    // The row text is handed over unparsed; ST "3" only sets the first argument to true.
    part.AddCoffeeHouseRankingRow(record.ST == "3", std::string(record.Data));
  }
  return {};
}

// The score comes from field 3 of the reply header. A failed reply or a closed page leaves
// everything as it is; an empty field hides the label.
void GameManagerLobbyHeaderPart::Header_SetCoffeeHouseScore(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* page = ui != nullptr ? CoffeePage(*ui) : nullptr;
  if (!header.success || page == nullptr) return;
  const std::string& score = header.field(3);
  // Empty text is let past this test because it is a valid "no score". Something like "12a" is
  // logged and the old score stays visible.
  if (!score.empty() && !net::ReadInt64(score)) {
    eng::log_warning("coffee house: score '{}' is not a number; the shown score stays", score);
    return;
  }
  ui::ShowAt(page, "MyRank/MyRankScore", !score.empty());
  if (!score.empty()) ui::SetLabelAt(page, "MyRank/MyRankScore", Util::ToPrice(std::string_view(score)));
}
