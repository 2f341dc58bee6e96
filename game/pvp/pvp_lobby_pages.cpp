// The PvP lobbies' smaller panels: ranking pages and weeks, the cross-server fight history,
// the rank classes with their season rewards, the overall ranking's page and tab, the rule.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/lookups/gamedata_lookups.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/pvp/process_button_pvp_lobby_part.h"
#include "game/pvp/pvp_list_kit.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Tab = ProcessButtonCorePart::eMenuTap;
using T = Totalpacket_type;
using Goods = playerinfo::goodsType;

// Takes the controller from the caller, unlike a lookup through the live part; the result can be
// null and callers check it.
eng::Object* TabScreen(ProcessButton& ui, Tab tab) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(tab)].get();
}

// Updates both stored indexes in place and returns the page to request. A changed week restarts at
// page 1 before the step is added: page 3 of week 0 with week 1 and step +1 gives page 2. At the
// ends the clamp holds, so page 4 with +1 requests page 4 again.
int32_t PageStep(int32_t& page, int32_t& week, int32_t pageplus, int32_t iWeek) {
  if (iWeek != week) {
    week = iWeek;
    page = 1;
  }
  page = std::clamp(page + pageplus, 1, 4);
  return page;
}

// The "/Score" text of a rank class: a rank, a range of ranks, or a point threshold.
template <class Col>
std::string ClassScore(const GameGrid<Col>& table, int32_t row) {
  // Only `pointtype` "1" reads the two columns as ranks; otherwise `startpoint` alone is a point
  // threshold. Ranks "4" and "10" give a range text with both numbers, while "1" and "1" give the
  // single rank.
  const std::string start(table(row, Col::startpoint));
  const std::string end(table(row, Col::endpoint));
  if (table(row, Col::pointtype) != "1") return start + ui::Text("PB_TEXT_ABOVESCORE");
  if (start == end) return start + ui::Text("PB_TEXT_RANKING1");
  return start + ui::Text("PB_TEXT_FROMRANKING1") + end + ui::Text("PB_TEXT_RANKING1");
}

// The name comes from the caller because each league has its own text lookup, while the icon
// column has the same name in both tables.
template <class Col>
void ClassLook(eng::Object* cell, const GameGrid<Col>& table, int32_t row, std::string name) {
  ui::SetLabelAt(cell, "rank/ClassLabel", std::move(name));
  pvplists::SetClassIcon(cell->find("rank/ClassIcon"), table(row, Col::iconid));
}

}  // namespace

namespace pvplists {

// Accepts a null target or one without a texture widget and does nothing then.
void SetClassIcon(eng::Object* target, std::string_view iconid) {
  auto* texture = target != nullptr ? target->get<eng::ui::Texture>() : nullptr;
  if (texture == nullptr) return;
  // The path is built from table data, so it must pass IsContentKey before anything is loaded. An
  // empty id or a rejected path leads to a null asset, like a picture that could not be loaded.
  const std::string path = "ClassIcon/" + std::string(iconid);
  // A class row the tables leave empty has no icon to load.
  const AssetRef asset =
      !iconid.empty() && ui::IsContentKey(path, "PvP class icon") ? ResourceLoader::Load_Texture(path) : nullptr;
  const auto found = asset != nullptr ? asset->texture() : nullptr;
  // Writing the empty name matters: otherwise the widget would keep the picture it had before.
  texture->set_texture_name(found != nullptr ? found->name : std::string());
}

}  // namespace pvplists

// The server league's page index lives in PvpState, its week index in this part; PageStep updates
// both. The request is sent even when the clamp leaves the page unchanged.
void ProcessButtonPvpLobbyPart::sendpvppage(int32_t pageplus, int32_t iWeek) {
  SoundManager::Instance().Play(SoundType::paper01);
  PvpState& state = PvpStateOf(ControllerOf(*this));
  // Turning a page ends the state of a first lobby visit, so the flag must be off before the reply
  // arrives.
  state.firstPVPLobby = false;
  const int32_t page = PageStep(state.pvppageindex, pvpWeekIndex, pageplus, iWeek);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::enterpvp, std::to_string(page), std::to_string(iWeek), false);
}

// Same steps as sendpvppage for the cross-server league, except that page and week are both kept
// in this part.
void ProcessButtonPvpLobbyPart::sendPvPTotalPage(int32_t pageplus, int32_t iWeek) {
  SoundManager::Instance().Play(SoundType::paper01);
  PvpStateOf(ControllerOf(*this)).firstPVPTotalLobby = false;
  const int32_t page = PageStep(pvpTotalPageIndex, pvpTotalWeekIndex, pageplus, iWeek);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::enterPvPTotal, std::to_string(page), std::to_string(iWeek), false);
}

// The lobby's week switch calls this with a page and a week as text. It does not touch the stored
// page and week itself; if the stored week still differs at the next arrow click, PageStep sees
// the change and counts from page 1.
void ProcessButtonPvpLobbyPart::SendEnterPVP(Totalpacket_type type, std::string value1, std::string value2) {
  SoundManager::Instance().Play(SoundType::paper01);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(type, std::move(value1), std::move(value2), true);
}

// The data holds fights split by '#', each with '*' between nickname, points and result. The panel
// has ten fixed rows, 0 to 9, so further fights are not shown; an empty text hides the rows.
void ProcessButtonPvpLobbyPart::ShowPvPTotalNews(std::string data) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* lobby = TabScreen(self, Tab::pvpTotal);
  if (lobby == nullptr) return;
  ui::ShowAt(lobby, "History", true);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* close = lobby->find("History/Close");
  click.AddOnClickEvent(close, "OnClickClosePvPTotalNews");
  click.AddOnClickEvent(lobby->find("History/Back"), "OnClickClosePvPTotalNews");
  // The back key takes the close button's action, so it goes through the same clean-up in
  // OnClickClosePvPTotalNews.
  BackKeyManager::SetBackKeyAction(close);
  const std::vector<std::string_view> fights = net::SplitView(data, '#');
  for (size_t k = 0; k < fights.size() && k <= 9; ++k) {
    eng::Object* row = lobby->find("History/RankBack/List/ResultItemPVP10_" + std::to_string(k));
    if (row == nullptr) continue;
    if (fights[k].empty()) {
      // A later reply leaves no row of an earlier one standing at a position it does not fill.
      row->set_active(false);
      continue;
    }
    const std::vector<std::string_view> f = net::SplitView(fights[k], '*');
    row->set_active(true);
    ui::SetLabelAt(row, "nickname", ui::EscapeMarkup(f[0]));
    // Fields 1 and 2 may be missing. Only a result of "1" is a win; a short entry such as "abc*15"
    // counts as lost and shows "-15".
    const std::string points(f.size() > 1 ? f[1] : std::string_view{});
    const bool won = f.size() >= 3 && f[2] == "1";
    ui::SetLabelAt(row, "Score/Label", (won ? "+" : "-") + points);
    ui::ShowAt(row, "Score/Result/Win", won);
    ui::ShowAt(row, "Score/Result/Lose", !won);
  }
  // Hides the rows after the last fight: with three fights, rows 3 to 9. Otherwise a longer
  // earlier history would show through.
  for (size_t k = fights.size(); k <= 9; ++k) {
    ui::ShowAt(lobby, "History/RankBack/List/ResultItemPVP10_" + std::to_string(k), false);
  }
}

// Puts the panel back to its blank state: result marks off, rows hidden, and the click handlers
// removed because ShowPvPTotalNews binds them again at each opening.
void ProcessButtonPvpLobbyPart::OnClickClosePvPTotalNews() {
  SoundManager::Instance().PlayClick();
  eng::Object* lobby = TabScreen(ControllerOf(*this), Tab::pvpTotal);
  if (lobby == nullptr) return;
  for (int k = 0; k <= 9; ++k) {
    eng::Object* row = lobby->find("History/RankBack/List/ResultItemPVP10_" + std::to_string(k));
    ui::ShowAt(row, "Score/Result/Win", false);
    ui::ShowAt(row, "Score/Result/Lose", false);
    ui::SetActive(row, false);
  }
  girl_screens::ClearClicks(lobby->find("History/Close"));
  girl_screens::ClearClicks(lobby->find("History/Back"));
  ui::ShowAt(lobby, "History", false);
}

// The grid's cells are named "1" to "9" after the table rows they show, so cell and row share the
// index. A cell the lobby lacks is skipped without shifting the others.
void ProcessButtonPvpLobbyPart::Loadpvpranktemplate() {
  using C = GDM::pvpranktemplate_;
  ProcessButton& self = ControllerOf(*this);
  eng::Object* lobby = TabScreen(self, Tab::pvp);
  if (lobby == nullptr) return;
  const auto& table = GDM::pvpranktemplate;
  for (int32_t i = 1; i <= 9; ++i) {
    eng::Object* cell = lobby->find("MyInfo/OnOff/Grid/" + std::to_string(i));
    if (cell == nullptr) continue;
    ui::SetLabelAt(cell, "Score", ClassScore<C>(table, i));
    const std::pair<C, C> rewards[] = {{C::rewardtype, C::rewardvalue}, {C::rewardtype2, C::rewardvalue2}};
    const char* places[] = {"RewardDia", "RewardDia2"};
    for (size_t r = 0; r < 2; ++r) {
      const std::string type(table(i, rewards[r].first));
      const std::string place(places[r]);
      // The type column alone decides whether a reward place shows; an empty type hides the place
      // and leaves its icon and value untouched.
      ui::ShowAt(cell, place, !type.empty());
      if (type.empty()) continue;
      ui::SetSpriteAt(cell, place + "/Icon", PartOf<ProcessButtonContentPart>(self).rewardtypename(type));
      ui::SetLabelAt(cell, place + "/Value", std::string(table(i, rewards[r].second)));
    }
    ClassLook<C>(cell, table, i, GDM::GetPVPRankTextData(i, static_cast<int32_t>(C::name)));
  }
}

// Twelve classes with up to six rewards each, laid out by the same shared index of cell and table
// row. It also needs the live reward part, which fills the icons.
void ProcessButtonPvpLobbyPart::LoadPvPTotalRankTemplate() {
  using C = GDM::pvpTotalRankTemplate_;
  ProcessButton& self = ControllerOf(*this);
  eng::Object* lobby = TabScreen(self, Tab::pvpTotal);
  GameManagerRewardPart* reward = LivePart<GameManagerRewardPart>();
  if (lobby == nullptr || reward == nullptr) return;
  const auto& table = GDM::pvpTotalRankTemplate;
  const std::pair<C, C> pairs[] = {{C::rewardtype, C::rewardvalue},   {C::rewardtype2, C::rewardvalue2},
                                   {C::rewardtype3, C::rewardvalue3}, {C::rewardtype4, C::rewardvalue4},
                                   {C::rewardtype5, C::rewardvalue5}, {C::rewardtype6, C::rewardvalue6}};
  for (int32_t i = 1; i <= 12; ++i) {
    eng::Object* cell = lobby->find("MyInfo/OnOff/Scroll View/Grid/" + std::to_string(i));
    if (cell == nullptr) continue;
    ui::SetLabelAt(cell, "Score", ClassScore<C>(table, i));
    for (size_t j = 0; j < 6; ++j) {
      eng::Object* place = cell->find("RewardList/Grid/Reward" + std::to_string(j + 1));
      const std::string type(table(i, pairs[j].first));
      const std::string value(table(i, pairs[j].second));
      if (place == nullptr) continue;
      // Here a reward needs both type and value, whereas the server league's table asks only for
      // the type.
      place->set_active(!type.empty() && !value.empty());
      if (type.empty() || value.empty()) continue;
      reward->GetTypeRewardOnlyGoodsName(type, value, place->find("Icon"), place->find("Value"), nullptr, nullptr);
      const int32_t kind = net::Int32Or(type, -1);
      // For these kinds the label keeps what GetTypeRewardOnlyGoodsName left in it; for the others
      // the table's plain value replaces it. The test must therefore follow that call. A type that
      // is no number becomes -1 and takes the plain value.
      const bool named = kind == static_cast<int32_t>(Goods::item) || kind == static_cast<int32_t>(Goods::somegirl) ||
                         kind == static_cast<int32_t>(Goods::girlfriend) || kind == static_cast<int32_t>(Goods::EmblemGoods) ||
                         kind == static_cast<int32_t>(Goods::BackgorundGoods) || kind == static_cast<int32_t>(Goods::CostumeGoods);
      if (!named) ui::SetLabelAt(place, "Value", value);
    }
    ClassLook<C>(cell, table, i, GDM::GetPVPTotalRankTextData(i, static_cast<int32_t>(C::name)));
  }
}

// The page moves within 1 to 8 and is requested for the tab chosen last. At either end the same
// page is requested again.
void ProcessButtonPvpLobbyPart::totalrankingdata(int32_t addpage) {
  SoundManager::Instance().PlayClick();
  totalrankingpage = std::clamp(totalrankingpage + addpage, 1, 8);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_getranking, totalrankingpage, totalrankingtab);
}

// Only the tab changes: from page 5 of one tab the request asks for page 5 of the other.
void ProcessButtonPvpLobbyPart::totalrankingTab(int32_t tab) {
  SoundManager::Instance().PlayClick();
  totalrankingtab = tab;
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_getranking, totalrankingpage, tab);
}

void ProcessButtonPvpLobbyPart::OpenPVPRule() {
  SoundManager::Instance().PlayClick();
  eng::Object* rule = PartOf<ProcessButtonCorePart>(*this).GetPrefabs("Rule/PvpLobbyRule");
  if (rule == nullptr) return;
  // Back destroys the popup through the shared handler; its reference to the popup is bound here,
  // on each opening.
  PartOf<ProcessButtonClickPart>(*this).AddOnClickEvent(rule->find("Back"), "OnClickDestroyObj", eng::ui::ObjectRef(rule),
                                                        eng::ui::ObjectRef(), true);
}
