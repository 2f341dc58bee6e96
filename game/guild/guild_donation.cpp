// The daily donation: the window of donation rows, its rebuild after a donation and the
// badge that says today's donation is still open.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/process_button_guild_donation_part.h"
#include "game/guild/process_button_guild_members_part.h"
#include "game/net/file_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

using GDM = GameDataManager;
using Mission = GDM::guildmission_;
using Int = playerinfo::ST_characterdata_int;
using RP = ProcessButtonRedPointPart::redpointtype_;
using Info = GuildKinds::GuildinfoType;

std::string N0(int64_t value) { return Util::ToPrice(value); }

// The donation rows from 1 while the row has a price kind.
template <class Fn>
void ForEachMission(Fn&& fn) {
  // Row 0 is never drawn, and the walk ends at the first row without a price kind even if later
  // rows have one. With five rows where row 3 has an empty kind, fn gets 1 and 2 only. The
  // window's first drawing and its rebuild both use this walk, so they show the same rows.
  for (int32_t row = 1; row < GDM::guildmission.Rows() && !GDM::guildmission(row, Mission::pricetype).empty(); ++row) {
    fn(row);
  }
}

// Fills everything on a row except the state of its button, which callers set afterwards with
// DrawButton. Returns null when the item could not be made, and callers then skip that row.
eng::Object* AddRow(ProcessButton& ui, eng::Object* grid, int32_t row) {
  eng::Object* item = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("Guild/GuildDaily_item", grid, false);
  if (item == nullptr) return nullptr;
  // The price kind becomes a sprite name once and serves both pictures, the product and the price.
  const std::string price = PartOf<ProcessButtonContentPart>(ui).rewardtypename(GDM::guildmission(row, Mission::pricetype));
  ui::SetSpriteAt(item, "ProductImage", price);
  ui::SetSpriteAt(item, "Price/Sprite", price);
  ui::SetLabelAt(item, "GiveLevel", GDM::GetGuildMissionTextData(row, static_cast<int32_t>(Mission::title)));
  ui::SetLabelAt(item, "Price/Value", std::string(GDM::guildmission(row, Mission::pricevalue)));
  const auto desc = [row](Mission column) { return GDM::GetGuildMissionTextData(row, static_cast<int32_t>(column)); };
  // The four descriptions share one label: the first two stand on the first line, the last two on
  // the second, as in "a, b,\n c d".
  ui::SetLabelAt(item, "Result/Label", desc(Mission::rewarddesc1) + ", " + desc(Mission::rewarddesc2) + ",\n " +
                                           desc(Mission::rewarddesc3) + " " + desc(Mission::rewarddesc4));
  // The click is bound for each row, whatever its state, and carries the row number as text, "2"
  // for row 2. Whether it can be pressed is left to DrawButton, which hides or disables the
  // button.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(item->find("Button"), "ChangeGuildinfo", Info::guildmission,
                                                     std::to_string(row));
  return item;
}

// The row's button: open to donate, this row donated today, or hidden for another row.
void DrawButton(eng::Object& item, bool open, bool donatedHere) {
  auto* button = item.find<eng::ui::Button>("Button");
  // Another row took today's donation, so this one only loses its button; label, colour and sprite
  // need no update.
  if (!open && !donatedHere) {
    ui::ShowAt(item, "Button", false);
    return;
  }
  ui::SetLabelAt(item, "Button/Label", ui::Text(open ? "PB_TEXT_DONATE" : "PB_TEXT_DONATEFINISHED"));
  if (auto* label = item.find<eng::ui::Label>("Button/Label")) {
    // Colour parts run from 0 to 1, so the open label is 255, 249, 148 in bytes (0.9764706 * 255 =
    // 249), a pale yellow; the finished one is white.
    label->set_color(open ? eng::ui::Color{1, 0.9764706f, 0.5803922f, 1} : eng::ui::Color{1, 1, 1, 1});
  }
  ui::SetSpriteAt(item, "Button", open ? "BtnGoldRed1" : "BtnGoldBlue1");
  // The finished button stays visible but disabled, so it marks the row without allowing a second
  // donation from it.
  if (button != nullptr) button->set_enabled(open);
}

// The routine goes on after its caller has returned, so value is taken by copy; a reference to the
// caller's text would dangle after the wait.
eng::Routine RebuildDonation(ProcessButton& ui, float time, std::string value) {
  co_await eng::seconds(time);
  // The window is looked up after the wait, not before, because it can be closed or replaced
  // meanwhile. A closed window ends the routine quietly.
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui).guildmissionobj.get();
  if (window == nullptr) co_return;
  eng::Object* grid = window->find("Scroll/Grid");
  if (grid == nullptr) co_return;
  // The old rows go first, otherwise the new ones would be added beneath them.
  ClearChildren(grid);
  ForEachMission([&](int32_t row) {
    // No row is open after a donation, so open is always false here. With value "2", row 2 shows
    // as finished and the others lose their button. The match is on text, so "02" would mark no
    // row.
    if (eng::Object* item = AddRow(ui, grid, row)) DrawButton(*item, false, std::to_string(row) == value);
  });
  Reposition(grid);
}

}  // namespace

// Builds the window and works out from the members part's last check date and id whether a
// donation was made today. Does nothing without a guild screen.
void ProcessButtonGuildDonationPart::OpenGuildDonation(bool tween) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  eng::Object* window = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildDaily", screen, false);
  if (window == nullptr) return;
  // RebuildDonation finds the window through this reference.
  PartOf<ProcessButtonScreensPart>(self).guildmissionobj = window;
  if (!tween) {
    if (auto* position = window->get<eng::ui::TweenPosition>()) position->set_enabled(false);
  }
  Click();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* close = window->find("MainNameTab/Close");
  click.AddOnClickEvent(close, "CloseGuildDonate");
  click.AddOnClickEvent(window->find("backbutton"), "CloseGuildDonate");
  BackKeyManager::SetBackKeyAction(close);
  auto& content = PartOf<ProcessButtonContentPart>(self);
  ui::SetLabelAt(window, "GuildGoods/Dia/GuildMoney", N0(content.userintdata(Int::crystal)));
  ui::SetLabelAt(window, "GuildGoods/BasicDonation/GuildMoney", N0(content.userintdata(Int::guildgivecard1)));
  ui::SetLabelAt(window, "GuildGoods/MiddleDonation/GuildMoney", N0(content.userintdata(Int::guildgivecard2)));
  ui::SetLabelAt(window, "GuildGoods/HighDonation/GuildMoney", N0(content.userintdata(Int::guildgivecard3)));

  // -1 means no donation today. It is set on each opening so that a value from an earlier opening
  // or day does not linger.
  alreadyguildmission = -1;
  if (IsToday(PartOf<ProcessButtonGuildMembersPart>(*this).lastjoincheckdatetime_UserID) && !PartOf<ProcessButtonGuildMembersPart>(*this).lastjoincheck_UserID.empty()) {
    // The id counts only when its date is today; text that is not a number also gives -1.
    alreadyguildmission = net::Int32Or(PartOf<ProcessButtonGuildMembersPart>(*this).lastjoincheck_UserID, -1);
  }
  eng::Object* grid = window->find("Scroll/Grid");
  if (grid == nullptr) return;
  ForEachMission([&](int32_t row) {
    if (eng::Object* item = AddRow(self, grid, row)) {
      // With -1 each row is open, as -1 < 1. With 2, row 2 shows as finished and the others lose
      // their button.
      DrawButton(*item, alreadyguildmission < 1, alreadyguildmission == row);
    }
  });
  Reposition(grid);
}

// Returns at once; the rows change after time seconds. value is the number of the donated row as
// text.
void ProcessButtonGuildDonationPart::delayreactionrefreshGuildMission(float time, std::string value) {
  ProcessButton& self = ControllerOf(*this);
  AsBehaviour(self).start_routine(RebuildDonation(self, time, std::move(value)));
}

// Copies the player's last check into the members part, where OpenGuildDonation reads it, and then
// sets the badges from the cached copy. Each early return leaves the badges as they were.
void ProcessButtonGuildDonationPart::UpdateGuildDailyDonateRedPoint() {
  ProcessButton& self = ControllerOf(*this);
  if (PartOf<ProcessButtonContentPart>(self).userintdata(Int::guildindex) <= 0) return;
  const GuildManager* guild = State();
  if (guild == nullptr) return;
  // The player's own record is the one under the player's user id.
  if (const std::vector<std::string>* mine = guildcalls::MyGuildMember()) {
    PartOf<ProcessButtonGuildMembersPart>(*this).lastjoincheckdatetime_UserID = MemberField(*mine, M::lastjoincheckdatetime);
    PartOf<ProcessButtonGuildMembersPart>(*this).lastjoincheck_UserID = MemberField(*mine, M::lastjoincheck_id);
    // Date and row id are joined with '#', the separator that the reading below splits on, so
    // field 0 is the date and field 1 the row.
    alreadyguildmissionData[FileManager::id] = PartOf<ProcessButtonGuildMembersPart>(*this).lastjoincheckdatetime_UserID + "#" + PartOf<ProcessButtonGuildMembersPart>(*this).lastjoincheck_UserID;
  }
  alreadyguildmission = -1;
  if (guild->guildmembers.empty() || alreadyguildmissionData.empty()) return;
  if (const auto it = alreadyguildmissionData.find(FileManager::id); it != alreadyguildmissionData.end()) {
    const std::string_view date = net::FieldAt(it->second, 0, '#');
    const std::string_view row = net::FieldAt(it->second, 1, '#');
    if (!date.empty() && IsToday(date)) {
      // An empty row keeps the former value, while text that is not a number becomes -1.
      if (!row.empty()) myalreadyguildmission = net::Int32Or(row, -1);
    } else {
      myalreadyguildmission = -1;
    }
  }
  auto& redpoints = PartOf<ProcessButtonRedPointPart>(self);
  // myalreadyguildmission drives the badge, alreadyguildmission the window's buttons. -1 lights
  // three badges; a row above 0 clears only the donation badge and leaves guild and worldMap as
  // they are; 0 changes nothing.
  if (myalreadyguildmission == -1) {
    redpoints.SetRedPointInfo(RP::guild, true);
    redpoints.SetRedPointInfo(RP::guildDailyDonate, true);
    redpoints.SetRedPointInfo(RP::worldMap, true);
  } else if (myalreadyguildmission > 0) {
    redpoints.SetRedPointInfo(RP::guildDailyDonate, false);
  }
}

// Lets callers that hold only the controller refresh the badge without knowing the part.
void guildcalls::UpdateGuildDailyDonateRedPoint(ProcessButton& ui) {
  PartOf<ProcessButtonGuildDonationPart>(ui).UpdateGuildDailyDonateRedPoint();
}
