// The dimension crack lobby's calendar look (background, term, count-down) and its
// ranking-reward popup.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/battle/battle_links.h"
#include "game/battle/boss/boss_pictures.h"
#include "game/battle/boss/crack_lobby_texts.h"
#include "game/battle/boss/process_button_crack_lobby_part.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Crack = GDM::DimentionCrackTemplate_;
using Reward = GDM::DimentionCrackReward_;
using Goods = playerinfo::goodsType;

// One reward of a band in its slot: a goods icon, or the picture of the girl, item, emblem
// or accessory it gives.
void DrawRewardSlot(ProcessButton& self, eng::Object* slot, int32_t kind, std::string_view count) {
  // One count field serves two meanings here: an amount for goods, and the id of the girl, item,
  // emblem or accessory for the other kinds.
  auto& content = PartOf<ProcessButtonContentPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const std::string kindText = std::to_string(kind);
  const std::string icon = content.rewardtypename(kindText);
  const std::string texture = content.rewardtypenametexture(kindText);
  // Both icons go off first, and the girl and item branches switch their own back on, so a slot
  // shows one of them at most.
  ui::ShowAt(slot, "GirlIcon", false);
  ui::ShowAt(slot, "ItemIcon", false);
  bool goodsSlot = false;
  // A sprite name from rewardtypename wins over the branches below. They are reached when it is
  // empty, and the last of them draws the texture name instead.
  if (!icon.empty()) {
    ui::ShowAt(slot, "Sprite2", false);
    ui::SetSpriteAt(slot, "Sprite3", icon);
    ui::ShowAt(slot, "Sprite3", true);
    ui::ShowAt(slot, "Texture", false);
    goodsSlot = true;
  } else if (kind == Idx(Goods::somegirl)) {
    ui::ShowAt(slot, "GirlIcon", true);
    // The count is the girl's id here, so "12" asks for the sprite "Girl12", and the same text
    // selects her name and her detail popup.
    ui::SetSpriteAt(slot, "GirlIcon", "Girl" + std::string(count));
    ui::SetLabelAt(slot, "needlevel", Util::GetGirlName(std::string(count)));
    click.AddOnClickEvent(slot, "openGirlDetailpopup", std::string(count));
  } else if (kind == Idx(Goods::item)) {
    const int32_t id = net::Int32Or(count);
    ui::ShowAt(slot, "ItemIcon", true);
    ui::SetSpriteAt(slot, "ItemIcon", std::string(GDM::itemTemplate(id, GDM::itemTemplate_::profile_src)));
    ui::SetLabelAt(slot, "needlevel", GDM::GetItemTemplateTextData(id, Idx(GDM::itemTemplate_::name)));
    click.AddOnClickEvent(slot, "OpenItemDetailPopup", std::string(count));
  } else if (kind == Idx(Goods::EmblemGoods)) {
    for (const char* hidden : {"Sprite2", "Sprite3"}) ui::ShowAt(slot, hidden, false);
    ui::ShowAt(slot, "EmblemTitle", true);
    ui::SetSpriteAt(slot, "EmblemTitle", std::string(GDM::emblemexpire(net::Int32Or(count), GDM::ExpireEmblem_::icon)));
    ui::SetLabelAt(slot, "needlevel", "");
    click.AddOnClickEvent(slot, "openemblemdetailpopup", std::string(count));
  } else if (kind == Idx(Goods::AccessoryGoods)) {
    for (const char* hidden : {"Sprite2", "Sprite3"}) ui::ShowAt(slot, hidden, false);
    // The accessory is drawn into the EmblemTitle object by GetTypeReward. This branch sets no
    // label or click itself, and without a live reward part or a title object that call is
    // skipped.
    eng::Object* title = ui::FindAt(slot, "EmblemTitle");
    ui::SetActive(title, true);
    if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>(); game != nullptr && title != nullptr) {
      game->GetTypeReward(kindText, std::string(count), title, nullptr, slot, nullptr,
                          ProcessButtonCorePart::UI_STATE::none, "", nullptr, true, false);
    }
  } else {
    for (const char* hidden : {"Texture", "Sprite2", "Sprite3"}) ui::ShowAt(slot, hidden, false);
    ui::ShowAt(slot, "EventIcon", true);
    ui::SetSpriteAt(slot, "EventIcon", texture);
    goodsSlot = true;
  }
  ui::ShowAt(slot, "needlevel", true);
  ui::ShowAt(slot, "desc", false);
  ui::ShowAt(slot, "ItemGrade", false);
  // The kinds that carry an id leave here. Going on would print that id as an amount and replace
  // the detail popup bound above with the goods one.
  if (!goodsSlot) return;
  // An amount appears from 2 up: "1" gives an empty label, "300" gives "300".
  ui::SetLabelAt(slot, "needlevel", net::Int64Or(count) >= 2 ? std::string(count) : std::string());
  // Goods are described by their kind alone, so the click carries the kind and not the amount.
  click.AddOnClickEvent(slot, "opengoodsdetailpopup", kindText);
}

}  // namespace

// Buttons find these methods by name, so the texts must stay equal to the ones used when a click
// is bound, such as the close button's in OpenDimentionCrackRankingReward.
void ProcessButtonCrackLobbyPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonCrackLobbyPart::OpenDimentionCrackRankingReward>("OpenDimentionCrackRankingReward");
  t.add<&ProcessButtonCrackLobbyPart::CloseDimentionCrackRankingReward>("CloseDimentionCrackRankingReward");
}

// Gives the id of the crack whose row the lobby shows, and stores on the way whether a crack is
// open now and that row as a number.
std::string ProcessButtonCrackLobbyPart::FollowDimentionCrackRotation() {
  ProcessButton& self = ControllerOf(*this);
  const BattleLinks& world = LinksAboveBattle();
  std::string id = PartOf<ProcessButtonContentPart>(self).GetCurrentDimentionCrack();
  // This must be stored before an empty id is replaced below. Afterwards the id holds the
  // weekday's row, and a closed day would count as open.
  world.IsCollectDimentionCrackTime(self) = !id.empty();
  // Outside its open days the lobby still shows today's weekday row.
  if (id.empty()) id = ProcessButtonContentPart::DimentionCrackOfWeekday(timetext::Weekday(devicetime::Now()));
  // The index takes the replaced id as well, so on a closed day it still points at the row of the
  // current weekday.
  world.currentDimentionCrackEventIndex(self) = net::Int32Or(id);
  return id;
}

void ProcessButtonCrackLobbyPart::ShowDimentionCrackLobbyTerm(eng::Object* lobby, int32_t row, int64_t now) {
  if (lobby == nullptr) return;
  const std::string_view background = GDM::dimentionCrackTemplate(row, Crack::BackGround);
  // A row without a background leaves the picture that is already in place.
  if (!background.empty()) {
    bossbattle::pictures::SetBackground(ui::FindAt(lobby, "Map/Back"), "PvpResource/" + std::string(background));
  }
  const cracklobby::Term term = cracklobby::TermAt(now);
  // Label "1" takes the dates and label "2" the fixed text. With datesLabel set, "2" is hidden and
  // the text goes to "1"; otherwise the two swap.
  ui::ShowAt(lobby, term.datesLabel ? "2" : "1", false);
  ui::SetLabelAt(lobby, term.datesLabel ? "1" : "2", term.text);
}

// Refreshes the count-down and, with it, the rotation, so a lobby left open past midnight moves on
// to the new day's crack.
void ProcessButtonCrackLobbyPart::UpdateDimentionCrackTime(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* lobby = PartOf<ProcessButtonScreensPart>(self).dimentionCrackObj.get();
  // Without a lobby nothing is touched, neither the stored index nor the open flag.
  if (lobby == nullptr) return;
  // The returned id is not needed here; the call is made for the two values it stores. Its weekday
  // fallback reads the device clock itself, while the count-down below uses the moment passed in.
  FollowDimentionCrackRotation();
  ui::SetLabelAt(lobby, "time", cracklobby::CountDownText(now));
}

void ProcessButtonCrackLobbyPart::OpenDimentionCrackRankingReward() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The popup is kept in the screens part, because UpdateDimentionCrackReward and
  // CloseDimentionCrackRankingReward look it up there.
  screens.rankingeventrewardobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("EventMenu/EventReward");
  eng::Object* popup = screens.rankingeventrewardobj.get();
  if (popup == nullptr) return;
  eng::Object* close = ui::FindAt(popup, "MainNameTab/Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "CloseDimentionCrackRankingReward");
  // The back key now acts through the close button, so both ways out run the same handler.
  BackKeyManager::SetBackKeyAction(close);
  // The rewards come from the local table, so the popup is filled before the ranking request goes
  // out and does not wait for its answer.
  UpdateDimentionCrackReward();
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(
      Totalpacket_type::DimentionCrackRanking, PartOf<ProcessButtonContentPart>(self).GetCurrentDimentionCrack(), "2",
      false);
}

// Rebuilds the whole popup from the reward table, so it can be called again while the popup is
// open; with the popup closed it does nothing.
void ProcessButtonCrackLobbyPart::UpdateDimentionCrackReward() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).rankingeventrewardobj.get();
  if (popup == nullptr) return;
  auto& core = PartOf<ProcessButtonCorePart>(self);
  // The loop below empties this grid by destroying its first child until none is left, so it
  // relies on destroy() taking the child out of the grid at once. Without it a second call would
  // list the bands twice.
  eng::Object* grid = ui::FindAt(popup, "NormalScroll/Grid");
  while (grid != nullptr && grid->child_count() > 0) grid->child(0)->destroy();
  const auto& bands = GDM::dimentionCrackReward;
  // Reading starts at row 1 and ends at the first row with an empty Index, so a gap in the table
  // hides the bands after it.
  for (int32_t r = 1; grid != nullptr && r < bands.Rows() && !bands(r, Reward::Index).empty(); ++r) {
    eng::Object* band = core.GetPrefabsBase("EventMenu/EventReward_item", grid, false);
    if (band == nullptr) continue;
    ui::SetLabelAt(band, "st", cracklobby::BandRankText(bands(r, Reward::StartRank), bands(r, Reward::EndRank)));
    eng::Object* slots = ui::FindAt(band, "Grid");
    for (int32_t n = 0; n < 5; ++n) {
      // Kind and count lie side by side, in five pairs from RewardType1 on: n = 0 reads offsets 0
      // and 1, n = 2 reads offsets 4 and 5. The columns of the enum must keep that order.
      const auto kindCol = static_cast<Reward>(Idx(Reward::RewardType1) + 2 * n);
      const std::string_view kind = bands(r, kindCol);
      const std::string_view count = bands(r, static_cast<Reward>(Idx(kindCol) + 1));
      // A half-filled pair is skipped, not taken as the end, so later pairs of the band are still
      // drawn.
      if (kind.empty() || count.empty()) continue;
      const std::optional<int32_t> k = net::ReadInt32(kind);
      // An unreadable kind costs the band this one slot and leaves a warning with its row; the
      // other slots go on.
      if (!k) {
        eng::log_warning("ProcessButton: the dimension crack reward band {} has the goods kind '{}'", r, kind);
        continue;
      }
      eng::Object* slot = core.GetPrefabsBase("itemslot_items_dailypackage", slots, true);
      if (slot != nullptr) DrawRewardSlot(self, slot, *k, count);
    }
    // The slots are laid out once the band has them all.
    if (auto* g = slots != nullptr ? slots->get<eng::ui::Grid>() : nullptr) g->reposition();
  }
  ui::SetLabelAt(popup, "MainNameTab/Label", ui::Text("PB_TEXT_DIMENSIONCRACKREWARD"));
  ui::SetLabelAt(popup, "MainNameTab/EventDesc", ui::Text("PB_TEXT_EVENTENDREWARDGET"));
  for (const char* hidden : {"EventServer", "EventAll"}) ui::ShowAt(popup, hidden, false);
  ui::ShowAt(popup, "NormalScroll/Grid", true);
  for (const char* hidden :
       {"NormalScroll/Grid2", "NormalScroll/Grid3", "NormalScroll/Grid4", "AllServerScroll/Grid4"}) {
    ui::ShowAt(popup, hidden, false);
  }
  // The bands are placed last, after the grid has been filled and shown.
  if (auto* g = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) g->reposition();
  ui::ShowAt(popup, "Button", false);
}

void ProcessButtonCrackLobbyPart::CloseDimentionCrackRankingReward() {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // A popup that is already gone gives null here, so a second close plays its sound and does
  // nothing more.
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(*this).rankingeventrewardobj.get()) popup->destroy();
}
