// The rank-reward lists of both dirty-fight leagues and the one-punch ranking's reward
// window, with their season claims. A claim clears its flag and dot once the server says
// it succeeded, so a refused claim keeps them.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/dirty_fight_league_kit.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/pvp/process_button_dirty_fight_rank_reward_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using UI = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;

// Gives "1" plus the rank text when both ends match, and for "4" and "10" the start, the `from`
// text, the end and the rank text. The ends are compared as text, so "1" and "01" would count as a
// range.
std::string RankRange(std::string_view start, std::string_view end, const char* from, const char* rank) {
  if (start == end) return std::string(start) + ui::Text(rank);
  return std::string(start) + ui::Text(from) + std::string(end) + ui::Text(rank);
}

// Does nothing at all if the path or its sprite is missing. Otherwise it also turns the part on,
// which matters for icons that RewardSlot has just hidden.
void SpriteAt(eng::Object* slot, std::string_view path, std::string sprite, const char* atlas = nullptr) {
  eng::Object* part = ui::FindAt(slot, path);
  auto* s = part != nullptr ? part->get<eng::ui::Sprite>() : nullptr;
  if (s == nullptr) return;
  part->set_active(true);
  // The atlas is switched before the name is set, so that the name is looked up in the right
  // atlas. Without an atlas argument the sprite keeps the one it has.
  if (atlas != nullptr) s->set_atlas(atlas);
  s->set_sprite_name(std::move(sprite));
}

// One reward slot of kind `t` and value `v` under `grid`; every detail popup opens with the
// value (a guild emblem's with the emblem, not with its kind).
void RewardSlot(ProcessButton& ui, eng::Object* grid, const std::string& t, const std::string& v) {
  eng::Object* slot = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase("itemslot_items_dailypackage", grid, true);
  if (slot == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  const ProcessButtonContentPart& content = PartOf<ProcessButtonContentPart>(ui);
  // Both icons are hidden before the kind is looked at; the branch that needs one turns it on
  // again through SpriteAt. Hiding them afterwards would blank the reward.
  ui::ShowAt(slot, "GirlIcon", false);
  ui::ShowAt(slot, "ItemIcon", false);
  const int32_t kind = net::Int32Or(t);
  const int32_t id = net::Int32Or(v);
  // A single piece shows no number: a value of "1" gives an empty text, while "500" gives "500".
  const std::string amount = net::Int64Or(v) >= 2 ? v : std::string();
  std::string needlevel;
  const std::string goods = content.rewardtypename(t);
  const auto hideSprites = [slot] {
    ui::ShowAt(slot, "Sprite2", false);
    ui::ShowAt(slot, "Sprite3", false);
  };
  // A kind with a goods name is drawn as goods whatever its number is, so this test has to come
  // before the checks on `kind`.
  if (!goods.empty()) {
    ui::ShowAt(slot, "Sprite2", false);
    ui::ShowAt(slot, "Texture", false);
    SpriteAt(slot, "Sprite3", goods);
    needlevel = amount;
    // This popup gets the kind `t`, as does the one in the last branch. The amount says nothing
    // about which goods these are, whereas in the branches between them the value names the reward
    // itself.
    click.AddOnClickEvent(slot, "opengoodsdetailpopup", t);
  } else if (kind == 23) {
    SpriteAt(slot, "GirlIcon", "Girl" + v);
    // For a girl, an item or goods, `needlevel` is filled with a name or an amount. The emblem,
    // background and costume branches leave it empty.
    needlevel = UtilHelpers::GetGirlName(v);
    click.AddOnClickEvent(slot, "openGirlDetailpopup", v);
  } else if (kind == 21) {
    SpriteAt(slot, "ItemIcon", std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)));
    needlevel = GDM::GetItemTemplateTextData(id, static_cast<int32_t>(GDM::itemTemplate_::name));
    // The table lookups above use the numeric id, but the popup handler receives the value as
    // text.
    click.AddOnClickEvent(slot, "OpenItemDetailPopup", v);
  } else if (kind == 220) {
    SpriteAt(slot, "EmblemIcon", std::string(GDM::Guildemblem(id, GDM::GuildEmblem_::image)));
    hideSprites();
    click.AddOnClickEvent(slot, "OpenGuildEmblemDetailPopup", v);
  } else if (kind == 237) {
    SpriteAt(slot, "EmblemTitle", std::string(GDM::emblemexpire(id, GDM::ExpireEmblem_::icon)));
    hideSprites();
    click.AddOnClickEvent(slot, "openemblemdetailpopup", v);
  } else if (kind == 239) {
    // Backgrounds and costumes are drawn on the same EmblemTitle sprite as the expiring emblems,
    // so each names the atlas that holds its icon. Kind 237 keeps the atlas set in the prefab.
    SpriteAt(slot, "EmblemTitle", std::string(GDM::Expirebackground(id, GDM::Expirebackground_::icon)), "uibackground");
    hideSprites();
    click.AddOnClickEvent(slot, "openBackGrounddetailpopup", v);
  } else if (kind == 243) {
    SpriteAt(slot, "EmblemTitle", std::string(GDM::GirlCostume(id, GDM::GirlCostume_::icon)), "uicostume");
    hideSprites();
    click.AddOnClickEvent(slot, "openCostumedetailpopup", v);
  } else if (kind == 322) {
    hideSprites();
    // This kind is drawn by the reward part. If none is live, the slot still gets the closing
    // steps below, only without its picture.
    if (GameManagerRewardPart* reward = LivePart<GameManagerRewardPart>()) {
      reward->GetTypeReward(t, v, ui::FindAt(slot, "EmblemTitle"), nullptr, slot, nullptr, UI::none, "", nullptr, true,
                            false);
    }
  } else {
    // Kinds without a goods name or a branch of their own land here and use the texture name on
    // EventIcon, with the amount shown as for goods.
    ui::ShowAt(slot, "Texture", false);
    hideSprites();
    SpriteAt(slot, "EventIcon", content.rewardtypenametexture(t));
    needlevel = amount;
    click.AddOnClickEvent(slot, "opengoodsdetailpopup", t);
  }
  ui::ShowAt(slot, "needlevel", true);
  // The label is written even when the text is empty, so whatever text the prefab holds does not
  // show under the reward.
  ui::SetLabelAt(slot, "needlevel", needlevel);
  ui::ShowAt(slot, "desc", false);
  ui::ShowAt(slot, "ItemGrade", false);
}

// The rows of a ten-pair rank table from row 1 until an empty `index`, under `list`.
template <class Grid>
void RankRows(ProcessButton& ui, eng::Object* list, const Grid& table, const char* rowTemplate, const char* title) {
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(ui);
  // Row 0 is not shown, and the first blank `index` ends the table, so a gap hides every row after
  // it.
  for (int32_t r = 1; r < table.Rows() && !table.Cell(r, 0).empty(); ++r) {
    eng::Object* row = core.GetPrefabsBase(rowTemplate, list, false);
    if (row == nullptr) continue;
    // Columns 2 and 3 are the first and last rank of the row.
    ui::SetLabelAt(row, title, RankRange(table.Cell(r, 2), table.Cell(r, 3), "PB_TEXT_FROMRANKING", "PB_TEXT_RANKING"));
    eng::Object* slots = ui::FindAt(row, "Grid");
    for (int32_t pair = 0; pair < 10; ++pair) {
      // Pairs start at column 4: pair 0 is columns 4 and 5, pair 9 is columns 22 and 23. A table
      // used here therefore needs 24 columns.
      const std::string t(table.Cell(r, 4 + 2 * pair)), v(table.Cell(r, 5 + 2 * pair));
      // A pair with either half empty makes no slot, but the pairs after it are still read, so
      // blanks in the middle of a row are allowed.
      if (!t.empty() && !v.empty()) RewardSlot(ui, slots, t, v);
    }
    // The slots are laid out only once the row has all of them, and the list once it has all its
    // rows.
    girl_screens::Reposition(slots);
  }
  girl_screens::Reposition(list);
}

// Replaces whatever window the handle still holds, so opening a list twice leaves one copy. The
// handle is updated in the screens part, where the close methods and claim replies look for the
// window; it becomes null if the prefab fails to load.
eng::Object* OpenList(ProcessButton& ui, eng::Handle<eng::Object>& slot, const char* path) {
  if (eng::Object* old = slot.get()) old->destroy();
  eng::Object* list = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  slot = list;
  return list;
}

}  // namespace

void ProcessButtonDirtyFightRankRewardPart::OnClickDirtyFightRankReward() {
  SoundManager::Instance().Play(SoundType::Button12);
  LoadDirtyPvPRanktemplate();
}

// Unlike the other two reward windows, this one fills nine rows that already exist in the prefab,
// named "1" to "9" after their table row. A row missing from the prefab is skipped.
void ProcessButtonDirtyFightRankRewardPart::LoadDirtyPvPRanktemplate() {
  using C = GDM::DirtyPvPRankTemplate_;
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* list =
      OpenList(ui, PartOf<ProcessButtonScreensPart>(ui).DirtyFightRankingRewardListObj, "DirtyFight/DirtyFightRewardList");
  if (list == nullptr) return;
  eng::Object* close = ui::FindAt(list, "Close");
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "CloseDirtyFightRewarList");
  BackKeyManager::SetBackKeyAction(close);
  const ProcessButtonContentPart& content = PartOf<ProcessButtonContentPart>(ui);
  for (int32_t i = 1; i <= 9; ++i) {
    eng::Object* row = ui::FindAt(list, "Grid/" + std::to_string(i));
    if (row == nullptr) continue;
    const auto cell = [i](C c) { return std::string(GDM::DirtyPvPRank(i, c)); };
    // The beta label is hidden once the row starting at "1" gives more than 500 as its first
    // reward. At exactly 500 the label is left alone.
    if (cell(C::startpoint) == "1" && net::Int64Or(cell(C::rewardvalue)) > 500) ui::ShowAt(list, "betaLabel", false);
    std::string score;
    // Point type "1" marks a rank, which may be a single place or a range; other types are a score
    // that the player has to reach.
    if (cell(C::pointtype) == "1") {
      // Equal ends give a single place, such as "1" with the rank text. This is tested first, so
      // it holds for row 9 as well.
      if (cell(C::startpoint) == cell(C::endpoint)) {
        score = cell(C::startpoint) + ui::Text("PB_TEXT_RANKING1");
      } else if (i < 9) {
        score = RankRange(cell(C::startpoint), cell(C::endpoint), "PB_TEXT_FROMRANKING1", "PB_TEXT_RANKING1");
      } else {
        // The last row is open-ended: only its start is shown, and its end point is not used.
        score = cell(C::startpoint) + ui::Text("PB_TEXT_FROMRANKING1");
      }
    } else {
      score = cell(C::startpoint) + ui::Text("PB_TEXT_ABOVESCORE");
    }
    ui::SetLabelAt(row, "Score", score);
    static constexpr struct {
      const char* slot;
      C type, value;
    } kRewards[] = {{"RewardDia", C::rewardtype, C::rewardvalue},
                    {"RewardDia2", C::rewardtype2, C::rewardvalue2},
                    {"RewardDia3", C::rewardtype3, C::rewardvalue3}};
    for (const auto& reward : kRewards) {
      const std::string type = cell(reward.type);
      eng::Object* slot = ui::FindAt(row, reward.slot);
      // A row may have fewer than three rewards. The unused slot is hidden, and the loop goes on
      // because each slot is judged by itself.
      if (type.empty()) {
        ui::SetActive(slot, false);
        continue;
      }
      ui::SetSpriteAt(slot, "Icon", content.rewardtypename(type));
      ui::SetLabelAt(slot, "Value", cell(reward.value));
    }
    // The class name comes from the text table and the icon id from the rank table, both under the
    // same row number.
    ui::SetLabelAt(row, "rank/ClassLabel", GDM::GetDirtyRankTextData(i, static_cast<int32_t>(C::name)));
    dirtyfight_league::SetClassIcon(ui::FindAt(row, "rank/ClassIcon"), cell(C::iconid));
  }
}

void ProcessButtonDirtyFightRankRewardPart::OnClickDirtyFightTotalRankReward(bool isDirtyFightEnter) {
  SoundManager::Instance().Play(SoundType::Button12);
  LoadDirtyPvPTotalRanktemplate(isDirtyFightEnter);
}

// The list can be opened from two screens, and the flag only decides which one Close returns to.
// It is not stored; it lives on in the choice of click handler.
void ProcessButtonDirtyFightRankRewardPart::LoadDirtyPvPTotalRanktemplate(bool isDirtyFightEnter) {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* list = OpenList(ui, PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalRankingRewardListObj,
                               "DirtyFight/DirtyFightEnterReward");
  if (list == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(list, "MainNameTab/Close");
  click.AddOnClickEvent(close, isDirtyFightEnter ? "CloseDirtyFightTotalRewarListInEnter"
                                                 : "CloseDirtyFightTotalRewarListInLobby");
  BackKeyManager::SetBackKeyAction(close);
  const playerinfo* player = Player();
  // The dot reflects the player's stored claim flag at the moment of opening. A later successful
  // claim hides it through Header_dirtyPvPTotalRewardLatestSeason, without rebuilding the window.
  ui::ShowAt(list, "BtnGetReward/Dot", player != nullptr && player->IsDirtyfightTotalReWardOn());
  click.AddOnClickEvent(ui::FindAt(list, "BtnGetReward"), "OnClickGetDirtyFightTotalRankReward");
  RankRows(ui, ui::FindAt(list, "RewardScroll/Grid"), GDM::DirtyPvPTotalRank, "DirtyFight/DirtyFightEnterReward_item",
           "RewardTitle");
}

// The list may already be gone, so it is destroyed only if the handle still finds it; the change
// of screen happens either way.
void ProcessButtonDirtyFightRankRewardPart::CloseDirtyFightRewarList() {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* list = PartOf<ProcessButtonScreensPart>(ui).DirtyFightRankingRewardListObj.get()) list->destroy();
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::DirtyFight);
}

void ProcessButtonDirtyFightRankRewardPart::CloseDirtyFightTotalRewarListInLobby() {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* list = PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalRankingRewardListObj.get()) list->destroy();
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::DirtyFightTotal);
}

// Shares its window handle with the lobby variant and differs only in the screen it goes back to.
void ProcessButtonDirtyFightRankRewardPart::CloseDirtyFightTotalRewarListInEnter() {
  ProcessButton& ui = ControllerOf(*this);
  if (eng::Object* list = PartOf<ProcessButtonScreensPart>(ui).DirtyFightTotalRankingRewardListObj.get()) list->destroy();
  PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(UI::DirtyFightTotalEnter);
}

// The click only sends the request. The flag and the dot stay untouched until the reply arrives,
// so a claim without an answer can be tried again.
void ProcessButtonDirtyFightRankRewardPart::OnClickGetDirtyFightRankReward() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::dirtyPvPRewardLatestSeason, "", "", false);
}

void ProcessButtonDirtyFightRankRewardPart::OnClickGetDirtyFightTotalRankReward() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::dirtyPvPTotalRewardLatestSeason, "", "", false);
}

// Uses the same row builder as the total league's list, with its own table, row prefab and title
// label. Both tables must therefore keep the same column layout.
void ProcessButtonDirtyFightRankRewardPart::LoadOnePunchRanktemplate() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* window = OpenList(ui, PartOf<ProcessButtonScreensPart>(ui).OnePunchReward, "EventMenu/EventReward");
  if (window == nullptr) return;
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = ui::FindAt(window, "MainNameTab/Close");
  // Close goes straight to the shared screen change with the ranking as its argument, so this
  // window has no close method of its own.
  click.AddOnClickEvent(close, "ChangeUIClick", UI::OnePunchRanking);
  BackKeyManager::SetBackKeyAction(close);
  const auto& dots = PartOf<ProcessButtonRedPointPart>(ui).redpointinfo;
  const size_t dot = static_cast<size_t>(ProcessButtonRedPointPart::redpointtype_::onePunchTotal);
  // The red-point data may not have arrived yet; it is tested before being indexed, and without it
  // the dot is hidden.
  ui::ShowAt(window, "Button/Dot", dots.has_value() && (*dots)[dot]);
  click.AddOnClickEvent(ui::FindAt(window, "Button"), "OnClickGetOnePunchTotalRankReward");
  ui::ShowAt(window, "EventServer", false);
  RankRows(ui, ui::FindAt(window, "NormalScroll/Grid"), GDM::OnePunchReward, "EventMenu/EventReward_item", "st");
}

void ProcessButtonDirtyFightRankRewardPart::OnClickGetOnePunchTotalRankReward() {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::OnePunchRankingReward, "", "", false);
}

// The season claims' replies: only a success clears the flag and its dot.
void GameManagerPvpHeaderPart::Header_dirtyPvPRewardLatestSeason(const ReplyHeader& header) {
  if (!header.success) return;
  // The flag and the dot are cleared independently: the player data is updated even when no
  // screens part is live, so a window opened later reads the new state.
  if (playerinfo* player = Player()) player->SetDirtyFightRewardOnData("0");
  // This league's dot sits on the reward button of the main screen, whereas the other two claims
  // clear a dot inside the reward window itself.
  if (ProcessButtonScreensPart* s = LivePart<ProcessButtonScreensPart>()) ui::TryShowAt(s->DirtyFightObj.get(), "btnReward/On", false);
}

void GameManagerPvpHeaderPart::Header_dirtyPvPTotalRewardLatestSeason(const ReplyHeader& header) {
  if (!header.success) return;
  if (playerinfo* player = Player()) player->SetDirtyFightTotalRewardOnData("0");
  if (ProcessButtonScreensPart* s = LivePart<ProcessButtonScreensPart>()) {
    // The window can be closed while the claim is under way, so the handle is looked up only now
    // and not kept from the click.
    ui::TryShowAt(s->DirtyFightTotalRankingRewardListObj.get(), "BtnGetReward/Dot", false);
  }
}

void GameManagerPvpHeaderPart::Header_OnePunchRankingReward(const ReplyHeader& header) {
  if (!header.success) return;
  if (playerinfo* player = Player()) player->SetOnePunchTotalRewardOnData("0");
  // The path must match the one LoadOnePunchRanktemplate uses when it sets the dot, or the dot
  // would stay lit after a successful claim.
  if (ProcessButtonScreensPart* s = LivePart<ProcessButtonScreensPart>()) ui::TryShowAt(s->OnePunchReward.get(), "Button/Dot", false);
}
