// The girl screens the lobby's menus open: the girl search, the choice of found girls, the
// girl detail and the date.
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/util_codec.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/game_manager_girl_list_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_date_course_part.h"
#include "game/girls/process_button_found_girls_part.h"
#include "game/girls/process_button_girl_search_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/girls/process_button_search_count_part.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/lobby/process_button_talk_balloon_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Sys = GameDataManager::systemdataid;
using Col = GameDataManager::systemdataTemplate_;
using Ask = ProcessButtonConfirmPart::eAskType;

// `updatekillingtimecontent`'s content kind of the girl search.
constexpr int32_t kKillingTimeSearch = 1;

// Hands back 0 when the parser leaves `value` unwritten, because its result is not checked here.
int64_t SystemInt(Sys row, Col column) {
  int64_t value = 0;
  codec::ParseInt64(GameDataManager::systemdataTemplate(row, column), value);
  return value;
}

// The close button: with no action value to `fallback` through "ChangeUIClick", else
// through "delayChangeUI" to the state the value names.
void BindReturn(ProcessButton& ui, eng::Object* close, const std::string& actionvalue, UI fallback) {
  // `fallback` matters only when the action value is empty. In the other branch ReturnState
  // receives UI::lobby as its second argument, whatever `fallback` is.
  if (actionvalue.empty()) {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "ChangeUIClick", fallback);
  } else {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, menus::ReturnState(actionvalue, UI::lobby));
  }
  // The back key is given the same object as the click, so both ways out of the screen end in the
  // same action.
  BackKeyManager::SetBackKeyAction(close);
}

// Does nothing when the screen is null or when no grid is found at the path.
void RepositionGrid(eng::Object* screen, std::string_view path) {
  if (auto* grid = screen != nullptr ? screen->find<eng::ui::Grid>(path) : nullptr) grid->reposition();
}

}  // namespace

// The area picks a system data row, whose value1 names the reward sprite and value2 holds the
// price. The label shows the free uses left while there are some, else the price. For area 2 with
// dailyhuntingcount2 at 3, the label is the free-count text filled with 3; at 0 it is value2
// written by FormatN0.
ProcessButtonGirlSearchPart::SearchPrice ProcessButtonGirlSearchPart::SearchAgainPrice(int32_t area) const {
  const ProcessButton& self = ControllerOf(*this);
  const playerinfo* game = Player();
  // Without a player each slot reads as 0, so the label falls through to the price.
  const auto slot = [&](Int index) { return game != nullptr ? game->Data_int[index] : 0; };
  Sys row{};
  int64_t freeUses = 0;
  switch (area) {
    // Areas 1 and 10 have no daily counter here: `freeUses` stays 0 and they show their price.
    case 1: row = Sys::getgirlprice1; break;
    case 2: row = Sys::getgirlprice2; freeUses = slot(Int::dailyhuntingcount2); break;
    case 3: row = Sys::getgirlprice3; freeUses = slot(Int::dailyhuntingcount3); break;
    case 10: row = Sys::luxuryhuntingprice; break;
    // An area other than 1, 2, 3 or 10 gives a default SearchPrice and skips the table lookups
    // below.
    default: return {};
  }
  SearchPrice price;
  // The sprite is set from the row in both cases, so a free search still shows the currency of its
  // price.
  price.sprite = PartOf<ProcessButtonContentPart>(self).rewardtypename(GameDataManager::systemdataTemplate(row, Col::value1));
  if (freeUses >= 1) {
    const std::array<std::string, 1> count{std::to_string(freeUses)};
    price.label = Util::FormatText(TextManager::Instance().GetString("PB_TEXT_FREECOUNT"), count);
  } else {
    price.label = Util::FormatN0(static_cast<double>(SystemInt(row, Col::value2)));
  }
  return price;
}

// Keeps the new screen in `searchobj` before calling the other parts. The steps down to the null
// check run even when the prefab gives no screen; the button and label work after it needs one,
// and the caller gets null otherwise.
eng::Object* ProcessButtonGirlSearchPart::Build_searching(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonScreensPart>(self).searchobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/Search");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).searchobj.get();
  tutorialcalls::ProcessTutorial(self, 0, false);
  PartOf<ProcessButtonPopupPart>(self).ChangeLayerUI(ProcessButtonPopupPart::UI_LAYER_STATE::none, ProcessButtonWaitingPart::eWaitingType::none, "");
  PartOf<ProcessButtonTalkBalloonPart>(self).talkballon4 = false;
  PartOf<ProcessButtonTalkBalloonPart>(self).UpdateTalkballon();
  const playerinfo* player = menus::Player("the girl search");
  // A missing player counts as level 0, so each area that asks for a level above 0 gets the true
  // flag below.
  const int64_t level = player != nullptr ? player->Data_int[Int::lv] : 0;
  // value1 to value3 of the `searchlimitlv` row hold the levels for areas 1 to 3. Area 2, for
  // example, reads areaLevels[1], which is value2.
  const Col areaLevels[] = {Col::value1, Col::value2, Col::value3};
  for (int32_t area = 1; area <= 3; ++area) {
    const int64_t need = SystemInt(Sys::searchlimitlv, areaLevels[area - 1]);
    // The flag is true only below the needed level: with a need of 10, level 9 gives true and
    // level 10 gives false.
    LoadSearch(area, level < need, menus::Int32Or(need, 0));
  }
  PartOf<ProcessButtonSearchCountPart>(self).UpdateSearchCount(0);
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::searching);
  if (screen == nullptr) return nullptr;
  eng::Object* run = screen->find("RightMenu/Run");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(run, "updatekillingtimecontent", eng::ui::ObjectRef(run), kKillingTimeSearch);
  BindReturn(self, screen->find("Tab/Close"), actionvalue, UI::lobby);
  RepositionGrid(screen, "scrollview/NumberOfCace");
  eng::Object* buy = screen->find("SearchMiddleTab/BuySearchChance");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(buy, "askpopup", eng::ui::ObjectRef(buy), Ask::search_buycount, std::string("1"));
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("SearchGageBar (1)/RewardButton"), "OnClickSearchCountReward");
  // These two read player data, so without a player the ticket label and the reward effect keep
  // the prefab's state.
  if (player != nullptr) {
    ui::SetLabelAt(screen, "HuntingTicket/TicketScore", std::to_string(player->Data_int[Int::HuntingTicket]));
    // The effect shows on an exact match with value1 of `searchrewardmax`: with a maximum of 10 it
    // is on at a count of 10 and off at 9.
    ui::ShowAt(screen, "SearchGageBar (1)/RewardButton/OnEffect",
               player->Data_int[Int::searchcount] == SystemInt(Sys::searchrewardmax, Col::value1));
  }
  return screen;
}

// Relies on `searchgirlAreaIndex` being set before the screen is built, since both the price of
// another search and the area it sends come from it.
eng::Object* ProcessButtonFoundGirlsPart::Build_searchchoice(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonScreensPart>(self).searchChoice = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/Search_Choice");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).searchChoice.get();
  tutorialcalls::ProcessTutorial(self, 0, false);
  // Without a screen nothing further happens: no sound is played and the four stored entries are
  // left alone.
  if (screen == nullptr) return nullptr;
  eng::Object* close = screen->find("Tab/Close");
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::searching);
  BackKeyManager::SetBackKeyAction(close);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("SearchGageBar/Sprite"), "askpopup", eng::ui::Arg{}, Ask::buyitem_searchmileage,
                       std::string());
  PartOf<ProcessButtonSearchCountPart>(self).UpdateSearchCount(0);
  const ProcessButtonGirlSearchPart::SearchPrice price =
      PartOf<ProcessButtonGirlSearchPart>(self).SearchAgainPrice(GirlsStateOf(self).searchgirlAreaIndex);
  ui::SetSpriteAt(screen, "Research/ButtonLabel (1)/Sprite", price.sprite);
  ui::SetLabelAt(screen, "Research/ButtonLabel (1)", price.label);
  // The area index becomes text at this moment, so the button keeps sending the area whose price
  // is on its label even if the state changes later.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("Research"), "sendsearchgirl", eng::ui::Arg{}, std::to_string(GirlsStateOf(self).searchgirlAreaIndex),
                       true);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(screen->find("GetAll"), "OnClickGetAllHunting");
  SoundManager::Instance().Play(SoundType::SE_GachaGirl);
  // The stored entries count from 0 while LoadSearchChoice counts from 1, so slot 0 is loaded as
  // choice 1 and slot 3 as choice 4.
  for (int32_t i = 0; i < 4; ++i) {
    // The previous entry goes before the load; afterwards the slot is read afresh, because `old`
    // points at a destroyed object.
    if (eng::Object* old = GirlsStateOf(self).searchchoiceItem[static_cast<std::size_t>(i)].get()) old->destroy();
    LoadSearchChoice(i + 1);
    if (eng::Object* entry = GirlsStateOf(self).searchchoiceItem[static_cast<std::size_t>(i)].get()) {
      entry->set_active(true);
      if (eng::Object* fx = entry->find("Result/SpwanFX")) Util::PlayParticle(*fx);
    }
  }
  PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::searchchoice);
  RepositionGrid(screen, "scrollview/NumberOfCace");
  return screen;
}

// Replaces the stored detail screen and returns whatever the prefab call gave, which can be null.
eng::Object* ProcessButtonGirlsPart::Build_girldetail(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  // Must come before the handle is overwritten, or the former detail screen would stay alive with
  // nothing here pointing to it.
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).girldetail.get()) old->destroy();
  PartOf<ProcessButtonScreensPart>(self).girldetail = PartOf<ProcessButtonCorePart>(self).GetPrefabs("GirlInfomation/GirlDetail");
  const GameManagerGirlListPart* game = LivePart<GameManagerGirlListPart>();
  // The normal-girl list, the banner and the name sprite of the FaceGram tab are hidden only when
  // the girl list part exists and its `NomalGirlLoad` flag is set.
  if (game != nullptr && game->NomalGirlLoad) {
    eng::Object* album = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<std::size_t>(ProcessButtonCorePart::eMenuTap::FaceGram)].get();
    for (const char* path : {"NormalGirlList", "Banner", "FaceGramName/Sprite"}) ui::ShowAt(album, path, false);
  }
  return PartOf<ProcessButtonScreensPart>(self).girldetail.get();
}

// `date` is assigned before InitDate runs, so InitDate can already reach the new screen through
// it. The close button leads to UI::relation rather than to the lobby.
eng::Object* ProcessButtonDateCoursePart::Build_date(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonScreensPart>(self).date = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Date/date");
  tutorialcalls::ProcessTutorial(self, 0, false);
  // The tutorial effect is requested with a delay of 0.4 here, while the two search screens update
  // it directly.
  tutorialcalls::delayUpdateTutorialEffect(self, UI::date, 0.4f);
  InitDate();
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).date.get();
  if (screen != nullptr) {
    eng::Object* close = screen->find("Tab/Close");
    PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "ChangeUIClick", UI::relation);
    BackKeyManager::SetBackKeyAction(close);
  }
  // Outside the null check, so the voice plays even when no screen was made.
  SoundManager::Instance().Play(SoundType::Voice_Date);
  return screen;
}
