// Records 107 (the lobby ranking screen) and 111 (the ranking lists of both PvP lobbies):
// the screen, one row per ranked player and the own entry.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/pvp_list_kit.h"
#include "game/pvp/ranking_cells.h"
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
using Tab = ProcessButtonCorePart::eMenuTap;
using GDM = GameDataManager;
using Cell = rankingcells::GirlCell;
using Entry = std::vector<std::string_view>;

// Cell roots of the lobby ranking rows and of the rows in the `pvp` tab.
constexpr const char* kMasks[3] = {"Profile/Mask", "Profile/Mask (1)", "Profile/Mask (2)"};
// Cell roots of the rows in the `pvpTotal` tab, whose prefab names them differently.
constexpr const char* kGirls[3] = {"Profile/Girl1", "Profile/Girl2", "Profile/Girl3"};
constexpr const char* kOwnTextures[3] = {"MyInfo/MyProfile/Texture", "MyInfo/MyProfile/Texture1",
                                         "MyInfo/MyProfile/Texture2"};
constexpr const char* kOwnPortraits[3] = {"MyInfo/MyProfile/Portrait1", "MyInfo/MyProfile/Portrait2",
                                          "MyInfo/MyProfile/Portrait3"};

// Reads a field past the end as empty text, so the optional tail of an entry can be read without a
// size test.
std::string_view At(const Entry& f, size_t i) { return i < f.size() ? f[i] : std::string_view{}; }

// Girl n (0 to 2) of an entry; costumes and friendship fall back when the entry lacks them.
rankingcells::Girl GirlOf(const Entry& f, size_t n, bool costumes, bool friendship) {
  // Ids sit in fields 3 to 5, levels in 6 to 8, costumes in 24 to 26 and friendship in 27 to 29,
  // so girl 1 takes fields 4, 7, 25 and 28. The fallback costume "0" counts as none. The views
  // point into the record's text and are good only as long as it is.
  return {At(f, 3 + n), At(f, 6 + n), costumes ? At(f, 24 + n) : std::string_view("0"),
          friendship ? At(f, 27 + n) : std::string_view{}};
}

// Every girl and item the entry will draw can be drawn, and its numbers parse.
RecordResult CheckEntry(const Entry& f, size_t need, Cell cell, bool costumes, bool items) {
  // The size test must come first, because the reads below index directly. Callers ask for at
  // least 23 fields, which covers the last item level (15 + 5 = 20) and the VIP grade in field 22.
  if (f.size() < need) return replies::TooFewParts("ranking entry", f.size(), need);
  if (!net::ReadInt32(f[1])) return replies::NotANumber("rank", f[1]);
  if (!net::ReadInt64(f[2])) return replies::NotANumber("score", f[2]);
  for (size_t n = 0; n < 3; ++n) {
    // Friendship is not passed, as `CheckGirl` does not look at it.
    if (auto why = rankingcells::CheckGirl(GirlOf(f, n, costumes, false), cell)) return RecordResult::Fail(*why);
  }
  // List rows show no equipment; with `items` false the loop ends before its first step.
  for (size_t n = 0; items && n < 6; ++n) {
    if (auto why = rankingcells::CheckItem(f[9 + n], f[15 + n])) return RecordResult::Fail(*why);
  }
  return {};
}

void DrawItems(eng::Object* screen, const Entry& f) {
  for (size_t n = 0; n < 6; ++n) {
    // The slot objects count from 1: n = 0 fills "Item (1)" from id field 9 and level field 15.
    rankingcells::DrawItem(ui::FindAt(screen, "MyInfo/List/Item (" + std::to_string(n + 1) + ")"), f[9 + n], f[15 + n]);
  }
}

// The own name comes from the local player data, not from field 0 of the entry, and is empty when
// there is no player.
std::string Nickname() {
  const playerinfo* player = Player();
  return player != nullptr ? ui::EscapeMarkup(player->Data_string[playerinfo::ST_characterdata_string::nickname]) : "";
}

eng::Object* TabScreen(ProcessButton& ui, Tab tab) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(tab)].get();
}

void OpenRankingScreen(ProcessButton& ui, bool myRankTab) {
  eng::Handle<eng::Object>& slot = PartOf<ProcessButtonScreensPart>(ui).rankingobj;
  // The handle is about to be overwritten, so the old screen has to be destroyed while it can
  // still be reached.
  if (eng::Object* old = slot.get()) old->destroy();
  slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("LobbyMenu/Ranking");
  eng::Object* screen = slot.get();
  if (screen == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = screen->find("Close");
  click.AddOnClickEvent(close, "ChangeUIClick", UI::lobby);
  // Both arrows share one handler and differ only in the -1 or 1 they pass; the two tabs do the
  // same with 1 and 0.
  click.AddOnClickEvent(screen->find("Class/Fillter/PageArrowL"), "totalrankingdata", int32_t{-1});
  click.AddOnClickEvent(screen->find("Class/Fillter/PageArrowR"), "totalrankingdata", int32_t{1});
  click.AddOnClickEvent(screen->find("TabMyRank"), "totalrankingTab", int32_t{1});
  click.AddOnClickEvent(screen->find("TabServerRank"), "totalrankingTab", int32_t{0});
  // The "Off" look belongs to the tab that is not selected: with `myRankTab` true it is hidden on
  // TabMyRank and shown on TabServerRank.
  ui::ShowAt(screen, "TabMyRank/TabMyRankOff", !myRankTab);
  ui::ShowAt(screen, "TabServerRank/TabServerRankOff", myRankTab);
  BackKeyManager::SetBackKeyAction(close);
  // Rows arrive later, one per record, so the grid has to start without any children the prefab
  // may bring.
  girl_screens::ClearGrid(screen->find("ItemScrollview/Grid"));
}

// The guild emblem of a list row: up to four layers joined by '&'.
RecordResult Emblem(ProcessButton& ui, eng::Object* row, std::string_view text) {
  eng::Object* emblem = ui::FindAt(row, "GuildEmblem");
  const std::vector<std::string_view> parts = net::SplitView(text, '&');
  if (parts.size() > 4) return RecordResult::Fail("guild emblem of " + std::to_string(parts.size()) + " layers");
  // Text under 5 characters or without a second layer counts as no emblem and hides the object;
  // "1&2" has two layers but only 3 characters, so it is hidden.
  if (text.size() < 5 || parts.size() < 2) {
    ui::SetActive(emblem, false);
    return {};
  }
  ui::SetActive(emblem, true);
  for (size_t i = 0; i < parts.size(); ++i) {
    // Layers are numbered by their place in the text, "0" to "3" at most, and go onto the same
    // emblem object.
    PartOf<ProcessButtonGuildEmblemLookPart>(ui).GuildEmblemUpdate(eng::ui::ObjectRef(emblem), std::to_string(i), std::string(parts[i]));
  }
  return {};
}

RecordResult RankingRow(ProcessButton& ui, eng::Object* screen, const DataRecord& record, const Entry& f) {
  // 23 fields are required. Costumes are used from 27 fields on and friendship from 30, the sizes
  // at which the last field of each group exists.
  if (RecordResult bad = CheckEntry(f, 23, Cell::portraitList, f.size() >= 27, false); bad.failed()) return bad;
  // The layer count is tested before the row is created, so a bad emblem adds no half-drawn row to
  // the grid. It is the same limit `Emblem` applies, which is why that call's result can be
  // ignored below.
  const std::vector<std::string_view> emblem =
      f.size() >= 24 && f[23].find('&') != std::string_view::npos ? net::SplitView(f[23], '&') : Entry{};
  if (emblem.size() > 4) return RecordResult::Fail("guild emblem of " + std::to_string(emblem.size()) + " layers");
  eng::Object* grid = ui::FindAt(screen, "ItemScrollview/Grid");
  eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("LobbyMenu/Ranking_item", grid, false);
  if (row == nullptr) return {};
  if (f.size() >= 24) Emblem(ui, row, f[23]);
  const int32_t rank = net::Int32Or(f[1]);
  ui::SetLabelAt(row, "Number", std::string(f[1]) + ui::Text("GM_RANKING"));
  eng::Object* medal = ui::FindAt(row, "Number/Class");
  ui::SetActive(medal, rank >= 1 && rank <= 3);
  if (rank >= 1 && rank <= 3) {
    // Ranks 1, 2 and 3 take the colours of grades 6, 5 and 4.
    if (auto* sprite = medal->get<eng::ui::Sprite>()) sprite->set_color(Util::Getitemcolorbygrade(7 - rank));
  }
  ui::SetSpriteAt(row, "Number/VIP/Grade", "LabelVip" + std::string(f[22]));
  rankingcells::HideBorders(row, kMasks, false);
  for (size_t n = 0; n < 3; ++n) {
    // The tier is left empty because this kind of cell reads its border from the friendship.
    rankingcells::DrawGirl(ui::FindAt(row, kMasks[n]), GirlOf(f, n, f.size() >= 27, f.size() >= 30), Cell::portraitList, {});
  }
  ui::SetLabelAt(row, "Profile/Label", ui::EscapeMarkup(f[0]));
  ui::SetLabelAt(row, "Score/Label", ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(f[2]), 0, "N0"));
  // The click gets its own copy of the whole entry text, since the views in `f` end with the
  // record.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(row->find("ChangeButton"), "OnUserInfoDetail", std::string(record.Data),
                                                     false, std::string());
  return {};
}

RecordResult RankingOwn(eng::Object* screen, const Entry& f) {
  // Runs before anything is drawn, so a refused entry leaves the own panel as it was.
  if (RecordResult bad = CheckEntry(f, 23, Cell::portraitOwn, f.size() >= 27, true); bad.failed()) return bad;
  // `RankingRow` adds rows without laying them out. The own entry does it for them, so it has to
  // come after the rows.
  girl_screens::Reposition(ui::FindAt(screen, "ItemScrollview/Grid"));
  ui::SetLabelAt(screen, "MyInfo/Number", std::string(f[1]) + ui::Text("GM_RANKING"));
  ui::SetSpriteAt(screen, "MyInfo/MyProfile/VIP/Sprite", "LabelVip" + std::string(f[22]));
  DrawItems(screen, f);
  for (const char* root : kOwnTextures) ui::ShowAt(ui::FindAt(screen, root), "FriendlyBorder/Friendly3000", false);
  const GameManagerBattlePart* battle = LivePart<GameManagerBattlePart>();
  for (size_t n = 0; n < 3; ++n) {
    // The border map counts slots from 1, so n = 0 reads slot 1. Without a battle part the tier is
    // empty and no border shows.
    const std::string tier =
        battle != nullptr ? rankingcells::TierOf(battle->MySlotGirlBorderInfo, static_cast<int32_t>(n + 1)) : "";
    rankingcells::DrawGirl(ui::FindAt(screen, kOwnTextures[n]), GirlOf(f, n, f.size() >= 27, false), Cell::portraitOwn, tier);
  }
  ui::SetLabelAt(screen, "MyInfo/MyProfile/Label", Nickname());
  ui::SetLabelAt(screen, "MyInfo/Score/point", ProcessButtonHelpersPart::GetOverNumString(net::Int64Or(f[2]), 0, ""));
  return {};
}

// The class icon and name of a rank and point in either league.
void DrawClass(eng::Object* item, const Entry& f, bool total, const char* icon, const char* label) {
  // Rank and point together pick a row of the league's class table, and that row supplies both
  // icon and name. `total` has to select the same league in all three lookups, as row numbers of
  // one table mean nothing in the other.
  const int32_t rank = net::Int32Or(f[1]);
  const int32_t point = net::Int32Or(f[2]);
  const int32_t row = total ? GDM::GetPVPTotalRanktemplateID(rank, point) : GDM::GetPVPRanktemplateID(rank, point);
  const std::string_view iconid =
      total ? GDM::pvpTotalRankTemplate(row, GDM::pvpTotalRankTemplate_::iconid) : GDM::pvpranktemplate(row, GDM::pvpranktemplate_::iconid);
  pvplists::SetClassIcon(ui::FindAt(item, icon), iconid);
  ui::SetLabelAt(item, label, total ? GDM::GetPVPTotalRankTextData(row, 2) : GDM::GetPVPRankTextData(row, 2));
}

RecordResult PvpRow(ProcessButton& ui, eng::Object* lobby, const Entry& f, std::string_view entry, bool total) {
  // Rows of the `pvp` tab must have 27 fields, so their costumes are there; rows of the `pvpTotal`
  // tab may stop at 23 and then count as wearing none.
  const bool costumes = !total || f.size() >= 27;
  if (RecordResult bad = CheckEntry(f, total ? 23 : 27, Cell::iconList, costumes, false); bad.failed()) return bad;
  eng::Object* grid = ui::FindAt(lobby, "ItemScrollview/Grid");
  eng::Object* row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(total ? "MenuTap/PVPSever_item" : "MenuTap/PVP_item", grid, false);
  if (row == nullptr) return {};
  ui::SetLabelAt(row, "Number", std::string(f[1]) + ui::Text("GM_RANKING"));
  DrawClass(row, f, total, "Container/ClassIcon", "Container/ClassLabel");
  ui::SetLabelAt(row, "Container/VIP", "VIP " + std::string(f[22]));
  const auto& roots = total ? kGirls : kMasks;
  rankingcells::HideBorders(row, roots, true);
  const GameManagerBattlePart* battle = LivePart<GameManagerBattlePart>();
  // For a `total` row the text is first padded to 30 fields, then one border value is added per
  // girl. An entry of 27 fields gets three empty ones (27 to 29), so the values added in the loop
  // land in 30, 31 and 32.
  std::string passed(entry);
  if (total) {
    // The popup reads the friendship of a cross-server row from fields 30 to 32.
    for (size_t have = f.size(); have < 30; ++have) passed += '#';
  }
  for (size_t n = 0; n < 3; ++n) {
    // Filled by `Record_PVPrankingdata` from the same record just before this call. The map is
    // shared between rows, so that order is what ties the borders to this player.
    const std::string tier =
        battle != nullptr ? rankingcells::TierOf(battle->EnemySlotGirlBorderInfo, static_cast<int32_t>(n + 1)) : "";
    const rankingcells::Girl girl = GirlOf(f, n, costumes, false);
    rankingcells::DrawGirl(ui::FindAt(row, roots[n]), girl, Cell::iconList, tier);
    if (!total) continue;
    // An empty slot sends no border, even if the map holds a tier for it.
    const char* border = net::Int32Or(girl.id) >= 1 ? rankingcells::TierBorder(tier) : nullptr;
    // Turns the border back into the lowest friendship number that gives it in `FriendshipBorder`:
    // 4001 for the 4000 border, 3001 for the 3000 one. No border is sent as an empty field, which
    // keeps the later girls in their places.
    const std::string_view shown = border == nullptr                                  ? ""
                                   : std::string_view(border).ends_with("4000") ? "4001"
                                                                                  : "3001";
    passed += "#" + std::string(shown);
  }
  ui::SetLabelAt(row, "Profile/Label", ui::EscapeMarkup(f[0]));
  ui::SetLabelAt(row, "Score/Label", std::string(f[2]));
  // Passes the extended text rather than the raw entry; for the `pvp` tab the two are equal.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(row->find("ChangeButton"), "OnUserInfoDetail", passed, total,
                                                     std::string());
  return {};
}

RecordResult PvpOwn(eng::Object* lobby, const Entry& f, bool total) {
  // The `pvpTotal` entry carries wins and losses in field 30 and so needs 31 fields. The 27 of the
  // other league already cover the costumes, so they can be read in both cases.
  if (RecordResult bad = CheckEntry(f, total ? 31 : 27, Cell::iconOwn, true, true); bad.failed()) return bad;
  int64_t wins = 0;
  int64_t losses = 0;
  std::string winText, lossText;
  if (total) {
    // "12*8" gives 12 wins and 8 losses, shown as 60%. A missing or unreadable half fails here,
    // before the panel is touched.
    const std::vector<std::string_view> wl = net::SplitView(f[30], '*');
    const std::optional<int32_t> w = net::ReadInt32(wl[0]);
    const std::optional<int32_t> l = wl.size() > 1 ? net::ReadInt32(wl[1]) : std::nullopt;
    if (!w || !l) return replies::NotANumber("wins and losses", f[30]);
    wins = *w;
    losses = *l;
    winText = std::string(wl[0]);
    lossText = std::string(wl[1]);
  } else if (const playerinfo* player = Player()) {
    // The `pvp` entry has no win count, so the local player data supplies it. With no player the
    // two number labels are empty and the rate is 0%.
    wins = player->Data_int[playerinfo::ST_characterdata_int::pvpwincount];
    losses = player->Data_int[playerinfo::ST_characterdata_int::pvplosecount];
    winText = std::to_string(wins);
    lossText = std::to_string(losses);
  }
  // `PvpRow` leaves its rows without a layout, so the own entry has to follow them here as well.
  girl_screens::Reposition(ui::FindAt(lobby, "ItemScrollview/Grid"));
  ui::SetLabelAt(lobby, "MyInfo/Number", std::string(f[1]) + ui::Text("GM_RANKING"));
  DrawItems(lobby, f);
  // The panel stays in the tab between entries, so both borders of the last drawing are cleared
  // before the tiers are applied.
  rankingcells::HideBorders(lobby, kOwnPortraits, true);
  const GameManagerBattlePart* battle = LivePart<GameManagerBattlePart>();
  for (size_t n = 0; n < 3; ++n) {
    const std::string tier =
        battle != nullptr ? rankingcells::TierOf(battle->MySlotGirlBorderInfo, static_cast<int32_t>(n + 1)) : "";
    rankingcells::DrawGirl(ui::FindAt(lobby, kOwnPortraits[n]), GirlOf(f, n, true, false), Cell::iconOwn, tier);
  }
  ui::SetLabelAt(lobby, "MyInfo/MyProfile/Label", Nickname());
  ui::SetLabelAt(lobby, "MyInfo/MyProfile/point", std::string(f[2]));
  DrawClass(lobby, f, total, "MyInfo/Class/icon", "MyInfo/Class/label");
  ui::SetLabelAt(lobby, "Info/Winpercentvalue", std::to_string(pvplists::WinRate(wins, losses)) + "%");
  ui::SetLabelAt(lobby, "Info/WinNumbervalue", winText);
  ui::SetLabelAt(lobby, "Info/LoseNumbervalue", lossText);
  return {};
}

}  // namespace

namespace pvplists {

// Multiplies before dividing, as whole-number division would otherwise give 0 for all but a
// perfect record. The result is cut, not rounded: 2 wins and 1 loss give 200 / 3 = 66. No games
// give 0 instead of a division by zero.
int64_t WinRate(int64_t wins, int64_t losses) {
  const int64_t games = wins + losses;
  return games >= 1 ? wins * 100 / games : 0;
}

}  // namespace pvplists

// ST "0" and "1" build the screen with one of the two tabs selected, "2" adds a row and "3" fills
// the own entry. The opening record has to come first, since rows and own entry need the live
// screen.
RecordResult GameManagerPvpPart::Record_rankingdata(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  if (record.ST == "0" || record.ST == "1") {
    OpenRankingScreen(*ui, record.ST == "1");
    return {};
  }
  if (record.ST != "2" && record.ST != "3") return replies::UnknownCase(record);
  eng::Object* screen = replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).rankingobj, "the ranking screen");
  if (screen == nullptr) return {};
  // The fields are views into `record.Data` and are used only during this call.
  const Entry f = net::SplitView(record.Data, '#');
  return record.ST == "2" ? RankingRow(*ui, screen, record, f) : RankingOwn(screen, f);
}

RecordResult GameManagerPvpPart::Record_PVPrankingdata(const DataRecord& record) {
  // The entry comes before the first backtick, the border tiers of girls 1 to 3 after it. An empty
  // marker is stored as an empty tier and so clears that slot's border.
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '`');
  const bool row = record.ST == "2" || record.ST == "5";
  if (row && parts.size() >= 4) {
    // Stored before the controller and tab are looked up, so the tiers are updated even when no
    // row can be drawn.
    if (GameManagerBattlePart* battle = LivePart<GameManagerBattlePart>()) {
      for (int32_t slot = 1; slot <= 3; ++slot) battle->EnemySlotGirlBorderInfo[slot] = std::string(parts[static_cast<size_t>(slot)]);
    }
  } else if (row && parts.size() > 1) {
    // Reached with one or two markers; a row with none at all passes without a warning.
    eng::log_warning("PvP ranking row with {} border markers of 3; the borders stay as they were", parts.size() - 1);
  }
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const std::string_view st = record.ST;
  if (st != "1" && st != "2" && st != "3" && st != "4" && st != "5" && st != "6") return replies::UnknownCase(record);
  // "4", "5" and "6" do for the `pvpTotal` tab what "1", "2" and "3" do for `pvp`: clear the list,
  // add a row, fill the own entry.
  const bool total = st == "4" || st == "5" || st == "6";
  eng::Object* lobby = TabScreen(*ui, total ? Tab::pvpTotal : Tab::pvp);
  if (lobby == nullptr) return {};
  if (st == "1" || st == "4") {
    // The tab itself is kept, so the rows of the previous list have to be removed before new ones
    // are added.
    girl_screens::ClearGrid(ui::FindAt(lobby, "ItemScrollview/Grid"));
    return {};
  }
  const Entry f = net::SplitView(parts[0], '#');
  if (st == "2" || st == "5") return PvpRow(*ui, lobby, f, parts[0], total);
  return PvpOwn(lobby, f, total);
}
