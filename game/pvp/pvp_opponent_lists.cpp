// The opponent lists of the server league and the cross-server league: rows one by one
// with a stamp, power colours, point previews, the choice of a row and the start of the
// fight; and the count-down while the cross-server league is closed.
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/common_function.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_lists_part.h"
#include "game/pvp/pvp_list_kit.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Tab = ProcessButtonCorePart::eMenuTap;
using Helpers = ProcessButtonHelpersPart;

// Parses the text as a whole number first, so the lists show the game's grouped number format and
// not the raw server text.
std::string Power(std::string_view text) { return Helpers::GetOverNumString(net::Int64Or(text), 0, "N0"); }

// Rewinding first makes the animation run from its start even if it has already played. An object
// without a scale tween is left alone.
void PlayScaleTween(eng::Object* obj) {
  if (obj == nullptr) return;
  if (auto* tween = eng::ui::find_tween<eng::ui::TweenScale>(*obj)) {
    tween->reset_to_beginning();
    tween->play_forward();
  }
}

// Can be null; the list builders give up without a player, while ColourPower carries on with a
// power of 0.
const playerinfo* ListPlayer() { return Player(); }

// After the last row: the hint to pick one.
void ShowHint(eng::Object* screen) {
  // The list can be closed during the wait after the last row, which leaves no screen here.
  if (screen == nullptr) return;
  eng::Object* hint = screen->find("SelectText");
  ui::SetActive(hint, true);
  PlayScaleTween(hint);
}

// My rank, name and power over a list.
void ShowMyInfo(eng::Object* screen, const playerinfo& player, const std::string& rank) {
  // The rank arrives as finished text because the leagues differ: the server list adds 1 to a
  // number counted from 0, the cross-server list passes on what the server sent.
  ui::SetLabelAt(screen, "MyInfoBG/MyRank", ui::Text("PB_TEXT_RANKING4") + rank + ui::Text("PB_TEXT_RANKING2"));
  ui::SetLabelAt(screen, "MyInfoBG/MyInfo", ui::EscapeMarkup(player.Data_string[playerinfo::ST_characterdata_string::nickname]));
  ui::SetLabelAt(screen, "MyInfoBG/MyPowerScore", Power(player.userRankPoint));
}

// Holds a handle and not a bare pointer, so that a row destroyed in the meantime can be recognised
// by alive().
void TrackRow(std::vector<std::pair<eng::Handle<eng::Object>, int32_t>>& rows, eng::Object* row, size_t k) {
  rows.emplace_back(eng::Handle<eng::Object>(row), static_cast<int32_t>(k));
}

}  // namespace

namespace pvplists {

// A friendship value that names a mark object: digits only, so the server cannot walk the tree.
bool IsMarkValue(std::string_view value) {
  // The value becomes part of an object path: "3000" leads to ".../Friendly3000", while text with
  // a slash or a sign for a negative number is refused.
  const std::optional<int32_t> n = net::ReadBareInt32(value);
  return n && *n >= 0;
}

// 59 gives "00:59", 3600 gives "01:00:00" and 3725 gives "01:02:05". Hours are not folded into
// days, so 90000 gives "25:00:00".
std::string RemainText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds >= 3600) return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Compares in percent of my power, with each lower bound belonging to the stronger colour. An
// enemy of 12000 against my 10000 is 120 percent, colour 2; exactly 135 percent is already colour
// 1. The negated test also catches a power that is not a number.
int32_t PowerColour(double enemyPower, double myPower) {
  // No own power to compare with: the weakest colour, not a division by zero.
  if (!(myPower > 0)) return 5;
  const double r = enemyPower / myPower * 100.0;
  if (r >= 135) return 1;
  if (r >= 105) return 2;
  if (r >= 95) return 3;
  if (r >= 75) return 4;
  return 5;
}

eng::ui::Color PowerColourValue(int32_t colour) {
  switch (colour) {
    case 1: return Util::PvPTotalEnemyColor1;
    case 2: return Util::PvPTotalEnemyColor2;
    case 3: return Util::PvPTotalEnemyColor3;
    case 4: return Util::PvPTotalEnemyColor4;
    default: return Util::PvPTotalEnemyColor5;
  }
}

// A gap of more than 50 points changes the preview, and at most one of the two cases can apply.
// With 1200 points of mine, bonus 5, win 10 and loss 8: an enemy at 1300 gives win 15 and loss 8,
// an enemy at 1100 gives win 10 and loss 16. A gap of exactly 50 changes nothing.
PointPreview ServerLeaguePreview(int64_t myPoints, std::string_view enemyPoints, int64_t bonus, int64_t win,
                                 int64_t loss) {
  int64_t h = net::Int64Or(enemyPoints);
  // An opponent with 0 points is compared as if he had 1000; the row itself still shows the 0.
  if (h == 0) h = 1000;
  PointPreview p{win, loss};
  if (myPoints + 50 < h) p.win += bonus;
  if (myPoints > h + 50) p.loss *= 2;
  return p;
}

// Unreadable powers count as 0. Either side at 0 ends in colour 5: mine through PowerColour's
// first test, the enemy's through a ratio of 0.
void ColourPower(eng::Object* row, std::string_view power) {
  const playerinfo* player = ListPlayer();
  const double mine = player != nullptr ? net::ReadDouble(player->userRankPoint).value_or(0.0) : 0.0;
  const eng::ui::Color colour = PowerColourValue(PowerColour(net::ReadDouble(power).value_or(0.0), mine));
  if (auto* label = row->find<eng::ui::Label>("PowerScore")) label->set_color(colour);
  if (auto* frame = row->find<eng::ui::Sprite>("PowerFrame")) frame->set_color(colour);
}

void ShowItem(eng::Object* slot, std::string_view id, bool crossServer) {
  if (slot == nullptr) return;
  if (crossServer) {
    // The border starts with its tiers off, so a slot that returns early on an unreadable id does
    // not keep the tier of another item.
    ui::ShowAt(slot, "ItemBorder", true);
    for (const char* tier : {"ItemBorder/Tier4", "ItemBorder/Tier5", "ItemBorder/Tier8"}) ui::ShowAt(slot, tier, false);
    if (id.empty()) {
      // Only the cross-server list hides an empty slot; the server list falls through to the next
      // test and leaves it as the template has it.
      slot->set_active(false);
      return;
    }
  }
  if (id.empty()) return;
  const std::optional<int32_t> item = net::ReadInt32(id);
  if (!item) {
    eng::log_warning("PvP list: item \"{}\" is not an item id; its slot keeps its look", id);
    return;
  }
  if (auto* sprite = slot->get<eng::ui::Sprite>()) {
    sprite->set_sprite_name(std::string(GDM::itemTemplate(*item, GDM::itemTemplate_::profile_src)));
  }
  // The server list stops at the sprite; tier border and stars belong to the cross-server look.
  if (!crossServer) return;
  ShowItemGrade(slot, GDM::itemTemplate(*item, GDM::itemTemplate_::bigtype));
}

// Sets each mark on or off on every call, so a slot can be reused for another item without a reset
// of the tiers before.
void ShowItemGrade(eng::Object* slot, std::string_view bigtype) {
  ui::ShowAt(slot, "ItemBorder/Tier5", bigtype == "6");
  ui::ShowAt(slot, "ItemBorder/Tier4", bigtype == "7");
  ui::ShowAt(slot, "ItemBorder/Tier8", bigtype == "17");
  const int32_t big = net::Int32Or(bigtype, -1);
  // The star sprites count from 0: `bigtype` "8" takes "11star1_Star0", "12" takes Star4 and "16"
  // Star8. Text that is no number becomes -1 and shows no stars.
  const bool stars = big >= 8 && big <= 16;
  ui::ShowAt(slot, "BreakStar", stars);
  if (stars) ui::SetSpriteAt(slot, "BreakStar", "11star1_Star" + std::to_string(big - 8));
}

// A costume id above 0 wins over the girl's own picture. Otherwise girls that share a picture use
// the id of the shared one, and the answer "0" means there is none, so girl "12" becomes "Girl12".
std::string GirlIcon(std::string_view girlId, std::string_view costumeId) {
  if (net::Int32Or(costumeId) > 0) {
    return std::string(GDM::GirlCostume(net::Int32Or(costumeId), GDM::GirlCostume_::icon));
  }
  std::string shared = CommonFunction::GetSameTextureGirlID(girlId);
  return "Girl" + (shared == "0" ? std::string(girlId) : shared);
}

}  // namespace pvplists

// Both leagues share the closing handler and differ only in the start handler. The back key is
// tied to the close button, so leaving that way also resets the selection and the tracked rows.
void ProcessButtonPvpListsPart::BindListButtons(eng::Object* screen, const char* startHandler) {
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(*this);
  eng::Object* close = screen->find("Close");
  click.AddOnClickEvent(close, "ClosePvPTotalList", eng::ui::ObjectRef(screen));
  BackKeyManager::SetBackKeyAction(close);
  click.AddOnClickEvent(screen->find("BtnSelect/base"), startHandler, eng::ui::ObjectRef(screen));
}

// `myInfo` holds my rank and my points split by '#'; `enemyItem` holds the opponents, each closed
// by '@'. This method fills the fixed parts and hands the rows to DelayShowPvPList.
void ProcessButtonPvpListsPart::SetPvPList(std::string myInfo, std::string enemyInfo, std::string enemyItem) {
  (void)enemyInfo;  // header field 4 carries nothing the list shows
  const playerinfo* player = ListPlayer();
  eng::Object* screen = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("PvpContents/PVPNormalSelect");
  if (screen == nullptr || player == nullptr) return;
  ui::SetLabelAt(screen, "TabName", ui::Text("PB_TEXT_PVPFIELD"));
  BindListButtons(screen, "StartPVPNomal");
  const std::string_view rank = net::FieldAt(myInfo, 0, '#');
  const std::optional<int64_t> myRank = net::ReadInt64(rank);
  if (!myRank) eng::log_warning("PvP list: my rank \"{}\" is not a number; shown as 0", rank);
  // The server counts ranks from 0, so "4" is shown as 5. The fallback of -1 turns an unreadable
  // rank into 0.
  ShowMyInfo(screen, *player, std::to_string(myRank.value_or(-1) + 1));
  // Every opponent ends in '@': text after the last one is an opponent cut short.
  const std::string_view tail = std::string_view(enemyItem).substr(enemyItem.rfind('@') + 1);
  if (!tail.empty()) {
    eng::log_warning("PvP list (the reply to {}, header field 5): the opponent list's last entry \"{}\" has no "
                     "closing '@'; dropped",
                     NetworkManager::ApplyingRequestName(), tail.substr(0, 60));
  }
  // Choice and tracked rows belong to one list, so both are emptied before the routine adds the
  // first new row.
  PvPEnemyCurrentIndex = -1;
  pvpListRows.clear();
  // The routine takes its strings by value since it outlives this call; references to these
  // parameters would dangle after its first wait.
  AsBehaviour(ControllerOf(*this)).start_routine(DelayShowPvPList(std::move(myInfo), std::move(enemyItem), eng::ui::ObjectRef(screen)));
}

// Builds one row per step and then waits. The screen is held as a reference that is resolved anew
// after each wait, because the player may close the list in between.
eng::Routine ProcessButtonPvpListsPart::DelayShowPvPList(std::string myInfo, std::string enemyItem, eng::ui::ObjectRef list) {
  using Sys = GDM::systemdataTemplate_;
  const std::vector<std::string> pieces = net::SplitCopy(enemyItem, '@');
  const int64_t g = net::Int64Or(net::FieldAt(myInfo, 1, '#'));
  // The columns of `pvpWinLossPoint` used below are value1 for the bonus, value2 for the win and
  // value3 for the loss.
  const auto sys = [](Sys col) { return net::Int64Or(GDM::systemdataTemplate(GDM::systemdataid::pvpWinLossPoint, col)); };
  // The piece after the last '@' is not an opponent: "a@b@" splits into "a", "b" and an empty
  // text, and only the first two are visited.
  for (size_t k = 0; k + 1 < pieces.size(); ++k) {
    eng::Object* screen = list.get();
    if (screen == nullptr) co_return;
    // Field order: 0 nickname, 1 to 3 girl sprites, 4 to 9 items, 10 rank, 11 to 13 friendship, 14
    // points, 15 power. The views point into `pieces`, which has to stay unchanged while they are
    // in use.
    const std::vector<std::string_view> f = net::SplitView(pieces[k], '#');
    if (f.size() < 16) {
      eng::log_warning("PvP list: opponent {} has {} of its 16 fields; no row", k, f.size());
      continue;
    }
    eng::Object* row = PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("PvpContents/PVPNormalSelect_Item",
                                                                           screen->find("ItemScrollview/Grid"), false);
    if (row == nullptr) co_return;
    TrackRow(pvpListRows, row, k);
    SoundManager::Instance().Play(SoundType::SE_PVPResultStamp);
    // A rank of "-1" stands for an opponent without one.
    ui::SetLabelAt(row, "Server", f[10] == "-1" ? std::string("UNRANK") : std::string(f[10]) + " " + ui::Text("GM_RANKING"));
    const std::string points = f[14].empty() ? std::string("0") : std::string(f[14]);
    ui::SetLabelAt(row, "Rank", points + " " + ui::Text("PB_TEXT_POINT1"));
    ui::SetLabelAt(row, "PowerScore", Power(f[15]));
    pvplists::ColourPower(row, f[15]);
    const pvplists::PointPreview p =
        pvplists::ServerLeaguePreview(g, f[14], sys(Sys::value1), sys(Sys::value2), sys(Sys::value3));
    ui::SetLabelAt(row, "WinPoint", std::to_string(p.win));
    ui::SetLabelAt(row, "LosePoint", "-" + std::to_string(p.loss));
    // k is the position in the server's reply and also counts skipped opponents. StartPVPNomal
    // sends this number back, so it must not be replaced by the row's place in the grid.
    PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(row, "SelectedPvPTotalList", list, static_cast<int32_t>(k));
    ui::SetLabelAt(row, "ID", ui::EscapeMarkup(f[0]));
    for (size_t n = 1; n <= 6; ++n) pvplists::ShowItem(row->find("ItemInfo/Item" + std::to_string(n)), f[3 + n], false);
    for (size_t n = 1; n <= 3; ++n) {
      const std::string girl = "GirlInfo/girl" + std::to_string(n);
      // These fields are sprite names already, unlike the cross-server list, where GirlIcon builds
      // the name from ids.
      ui::SetSpriteAt(row, girl, std::string(f[n]));
      const std::string_view love = f[10 + n];
      // "0" means no friendship mark. Other values are checked first because they are appended to
      // the object path.
      if (love != "0" && pvplists::IsMarkValue(love)) ui::TryShowAt(row, girl + "/FriendlyBorder/Friendly" + std::string(love), true);
    }
    // The grid is laid out again after each new row, before its animation and the wait.
    girl_screens::Reposition(screen->find("ItemScrollview/Grid"));
    PlayScaleTween(row);
    co_await eng::seconds(0.28f);
  }
  // Reached only when the loop runs to its end; a closed list or a row that could not be built
  // leaves the routine earlier, without the hint.
  ShowHint(list.get());
}

// The popup is built under the cross-server tab, so nothing opens when that tab is gone. The rest
// follows SetPvPList: bind the buttons, empty the choice and the rows, then start the routine.
void ProcessButtonPvpListsPart::SetPvPTotalList(std::string myRank, std::string list, std::string resultPoint) {
  eng::Object* tab = PartOf<ProcessButtonCorePart>(*this).menuTapObj[static_cast<size_t>(Tab::pvpTotal)].get();
  const playerinfo* player = ListPlayer();
  if (tab == nullptr || player == nullptr) return;
  eng::Object* screen = PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("PvpContents/PVPSelect", tab, false);
  if (screen == nullptr) return;
  BindListButtons(screen, "StartPVPTotal");
  ShowMyInfo(screen, *player, myRank);
  PvPEnemyCurrentIndex = -1;
  pvpListRows.clear();
  AsBehaviour(ControllerOf(*this)).start_routine(DelayShowPvPTotalList(std::move(list), std::move(resultPoint), eng::ui::ObjectRef(screen)));
}

eng::Routine ProcessButtonPvpListsPart::DelayShowPvPTotalList(std::string list, std::string resultPoint,
                                                         eng::ui::ObjectRef listScreen) {
  // The first '`' block lists the opponents, split by '$'. Block k + 1 holds the friendship values
  // of opponent k, split by '~', so opponent 0 reads block 1. `resultPoint` has one "win#loss"
  // pair per opponent, also split by '$'.
  const std::vector<std::string> blocks = net::SplitCopy(list, '`');
  const std::vector<std::string> entries = net::SplitCopy(blocks[0], '$');
  const std::vector<std::string> previews = net::SplitCopy(resultPoint, '$');
  for (size_t k = 0; k < entries.size(); ++k) {
    eng::Object* screen = listScreen.get();
    if (screen == nullptr) co_return;
    // An empty entry is passed over but still counts, so the later opponents keep their positions
    // in the blocks, the previews and the reply.
    if (entries[k].empty()) continue;
    const std::vector<std::string_view> f = net::SplitView(entries[k], '#');
    // Required fields used here: 0 nickname, 1 rank, 2 points, 3 to 5 girl ids, 9 to 14 items and
    // 21 power. The costumes from field 24 on are optional and are checked one by one.
    if (f.size() < 22) {
      eng::log_warning("PvP list: cross-server opponent {} has {} fields, fewer than 22; no row", k, f.size());
      continue;
    }
    eng::Object* row =
        PartOf<ProcessButtonCorePart>(*this).GetPrefabsBase("MenuTap/PVPSelect_Item", screen->find("ItemScrollview/Grid"), false);
    if (row == nullptr) co_return;
    TrackRow(pvpListRows, row, k);
    SoundManager::Instance().Play(SoundType::SE_PVPResultStamp);
    PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(row, "SelectedPvPTotalList", listScreen, static_cast<int32_t>(k));
    ui::SetLabelAt(row, "ID", ui::EscapeMarkup(f[0]));
    ui::SetLabelAt(row, "Server", std::string(f[1]) + ui::Text("PB_TEXT_RANKING2"));
    ui::SetLabelAt(row, "Rank", std::string(f[2]) + ui::Text("PB_TEXT_POINT1"));
    const std::vector<std::string_view> loves =
        k + 1 < blocks.size() ? net::SplitView(blocks[k + 1], '~') : std::vector<std::string_view>{};
    for (size_t n = 1; n <= 3; ++n) {
      eng::Object* girl = row->find("GirlInfo/girl" + std::to_string(n));
      const std::string_view id = f[2 + n];
      if (girl == nullptr) continue;
      // An id below 1 is an empty place in the team; its picture is hidden.
      if (net::Int32Or(id) < 1) {
        girl->set_active(false);
        continue;
      }
      // Girl 1 takes field 24, girl 2 field 25 and girl 3 field 26. A costume that was not sent
      // becomes "0", which makes GirlIcon use the girl's own or shared picture.
      const std::string_view costume = f.size() > 24 && 23 + n < f.size() ? f[23 + n] : std::string_view("0");
      if (auto* sprite = girl->get<eng::ui::Sprite>()) sprite->set_sprite_name(pvplists::GirlIcon(id, costume));
      const std::string_view love = n - 1 < loves.size() ? loves[n - 1] : std::string_view{};
      // Both spellings of the 3000 value light the same mark. The value is compared with fixed
      // texts and not put into the path, so others light nothing.
      if (love == "3000" || love == "3000&Skillmax") ui::TryShowAt(girl, "FriendlyBorder/Friendly3000", true);
      if (love == "4000") ui::TryShowAt(girl, "FriendlyBorder/Friendly4000", true);
    }
    for (size_t n = 1; n <= 6; ++n) pvplists::ShowItem(row->find("ItemInfo/Item" + std::to_string(n)), f[8 + n], true);
    ui::SetLabelAt(row, "PowerScore", Power(f[21]));
    pvplists::ColourPower(row, f[21]);
    const std::vector<std::string_view> preview =
        k < previews.size() ? net::SplitView(previews[k], '#') : std::vector<std::string_view>{};
    // Only a complete pair is shown: "12#8" gives "+12" and "-8" with the point text. Anything
    // else hides both labels, so that the template's numbers do not appear as a forecast.
    const bool two = preview.size() == 2;
    ui::ShowAt(row, "WinPoint", two);
    ui::ShowAt(row, "LosePoint", two);
    if (two) {
      ui::SetLabelAt(row, "WinPoint", "+" + std::string(preview[0]) + ui::Text("PB_TEXT_POINT1"));
      ui::SetLabelAt(row, "LosePoint", "-" + std::string(preview[1]) + ui::Text("PB_TEXT_POINT1"));
    }
    girl_screens::Reposition(screen->find("ItemScrollview/Grid"));
    PlayScaleTween(row);
    co_await eng::seconds(0.4f);
  }
  ShowHint(listScreen.get());
}

// Moves the mark to the clicked row and remembers its position for TakeSelection. No request is
// sent until the start button is pressed.
void ProcessButtonPvpListsPart::SelectedPvPTotalList(eng::ui::ObjectRef list, int32_t index) {
  eng::Object* screen = list.get();
  if (screen == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* grid = screen->find("ItemScrollview/Grid");
  if (grid == nullptr) return;
  // Clears the mark on each child of the grid first, so at most the rows of the new position carry
  // it afterwards.
  for (size_t i = 0; i < grid->child_count(); ++i) ui::ShowAt(grid->child(i), "Select", false);
  // A skipped position has no row, so rows are found by the position they were built for.
  for (const auto& [row, position] : pvpListRows) {
    if (position == index && row.alive()) ui::ShowAt(row.get(), "Select", true);
  }
  PvPEnemyCurrentIndex = index;
}

// Shared first step of both start buttons. Without a choice it shows a message, leaves the list
// open and returns -1, on which the callers stop.
int32_t ProcessButtonPvpListsPart::TakeSelection(eng::ui::ObjectRef list) {
  SoundManager::Instance().Play(SoundType::Button12);
  // Must be read before the list is closed, because ClosePvPTotalList sets the index back to -1.
  const int32_t position = PvPEnemyCurrentIndex;
  if (position < 0) {
    PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_SELECTOPPONENT", "main");
    return -1;
  }
  ClosePvPTotalList(list);
  return position;
}

void ProcessButtonPvpListsPart::StartPVPNomal(eng::ui::ObjectRef list) {
  const int32_t position = TakeSelection(list);
  if (position < 0) return;
  // A reference into the shared PvpState, not a copy: the chosen goods go out with the request,
  // and the clearing afterwards keeps them from going along with the next fight too.
  std::string& pvpgoods = PvpStateOf(ControllerOf(*this)).pvpgoods;
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_StartPVP, pvpgoods, std::to_string(position));
  pvpgoods.clear();
}

// Sends only the position; the cross-server fight carries no goods.
void ProcessButtonPvpListsPart::StartPVPTotal(eng::ui::ObjectRef list) {
  const int32_t position = TakeSelection(list);
  if (position < 0) return;
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_StartPVPTotal, std::to_string(position));
}

// Used by the close button, the back key and TakeSelection. A row routine that is still waiting
// finds no screen at its next step and ends.
void ProcessButtonPvpListsPart::ClosePvPTotalList(eng::ui::ObjectRef list) {
  SoundManager::Instance().PlayClick();
  if (eng::Object* screen = list.get()) {
    girl_screens::ClearGrid(screen->find("ItemScrollview/Grid"));
    screen->destroy();
  }
  // Reset even if the screen is already gone, so that no old choice is left for the next list.
  PvPEnemyCurrentIndex = -1;
  pvpListRows.clear();
}

// `remain` is the opening time as a date text, not a number of seconds. The message box may appear
// at once or have to queue, so the handles saved here let UpdatePVPTotalDelayPopup find the right
// box later.
void ProcessButtonPvpListsPart::OpenPVPTotalDelayPopup(std::string remain) {
  PVPTotalRemainTime = std::move(remain);
  ProcessButtonMessagePart& message = PartOf<ProcessButtonMessagePart>(*this);
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(*this).messageBoxpopup;
  // A copy is needed: `slot` is a reference and changes when the new box opens, and the comparison
  // afterwards needs the old value.
  const eng::Handle<eng::Object> before = slot;
  message.MessageBox_TextKey(false, "", "PB_TEXT_SERVERPVPFIELD", "PB_TEXT_SERVERPVPDELAY_DESC", "main");
  // A box that had to wait in the queue is not the one in the slot yet.
  pvpTotalDelayBoxQueued = !slot.alive() || slot == before;
  pvpTotalDelayBox = pvpTotalDelayBoxQueued ? eng::Handle<eng::Object>{} : slot;
  pvpTotalDelayBoxBefore = before;
  eng::Behaviour& self = AsBehaviour(ControllerOf(*this));
  // Cancelling first leaves a single timer when the popup is opened again during a count-down. The
  // new one fires at once and then every second.
  self.cancel_invoke("UpdatePVPTotalDelayPopup");
  self.invoke_repeating("UpdatePVPTotalDelayPopup", 0, 1, [this] { UpdatePVPTotalDelayPopup(); });
}

// Runs once a second in two stages: while the box is queued it waits for its turn, and after that
// it rewrites the remaining time until the date has passed or the box is gone.
void ProcessButtonPvpListsPart::UpdatePVPTotalDelayPopup() {
  eng::Behaviour& self = AsBehaviour(ControllerOf(*this));
  ProcessButtonMessagePart& message = PartOf<ProcessButtonMessagePart>(*this);
  const eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(*this).messageBoxpopup;
  if (pvpTotalDelayBoxQueued) {
    // Ours is the box shown once the queue ahead of it has drained.
    if (message.QueuedMessageBoxes() > 0 || !slot.alive() || slot == pvpTotalDelayBoxBefore) {
      if (!slot.alive() && message.QueuedMessageBoxes() == 0) self.cancel_invoke("UpdatePVPTotalDelayPopup");
      return;
    }
    pvpTotalDelayBox = slot;
    pvpTotalDelayBoxQueued = false;
  }
  eng::Object* box = pvpTotalDelayBox.get();
  // Stops once the player has closed the box or another one has taken the slot, so the count-down
  // does not run on without its popup.
  if (box == nullptr || slot != pvpTotalDelayBox) {
    self.cancel_invoke("UpdatePVPTotalDelayPopup");
    return;
  }
  const std::optional<int64_t> end = devicetime::Parse(PVPTotalRemainTime);
  if (!end) {
    eng::log_warning("PvP: the cross-server opening time \"{}\" is no date; no count-down", PVPTotalRemainTime);
    self.cancel_invoke("UpdatePVPTotalDelayPopup");
    return;
  }
  const int64_t now = devicetime::Now();
  ui::SetLabelAt(box, "Message2", Util::FormatText(ui::Text("PB_TEXT_SERVERPVPDELAY_DESC"),
                                                   std::array<std::string, 1>{pvplists::RemainText(*end - now)}));
  // The test is strict, so at the opening second itself "00:00" is shown and the timer runs once
  // more. That later tick still shows "00:00", as RemainText cuts negative values to 0, and then
  // ends it.
  if (now > *end) self.cancel_invoke("UpdatePVPTotalDelayPopup");
}
