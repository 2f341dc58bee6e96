/*
 * Closes screens and popups for the controller, either as one sweep in a fixed order or singly by
 * number or by handle, and opens a few small layers and rule popups. The controller's screens part
 * holds the handles as shared state, and the routines here destroy what those handles point at.
 * Work that belongs to a feature goes through the optional hooks in Features().popups, which are
 * tested before they are called. Closing by handle does the most: it can refuse, switch to the
 * lobby, or pass the back key to what stays open, and it destroys the popup last so that its hooks
 * run while the popup still exists.
 */
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"

namespace {

using P = ProcessButtonScreensPart;
using Screen = eng::Handle<eng::Object> P::*;

// The screens the switch closes, in the order it closes them. The mystery-dungeon battle's
// two screens go right after the mystery-dungeon main screen.
constexpr Screen kTearDown[] = {
    &P::lightpackageobj,
    &P::vipstoreobj,
    &P::normalstoreobj,
    &P::date,
    &P::girldetail,
    &P::searchobj,
    &P::searchChoice,
    &P::rankingobj,
    &P::subRankingobj,
    &P::adventureobj,
    &P::tutorialeffectobj,
    &P::SearchChoice_Girldetail,
    &P::itemupgradeobj,
    &P::KillingTimeContentObj,
    &P::pvpStrong,
    &P::guildobj,
    &P::darkstonestoreobj,
    &P::setupobj,
    &P::girlstateobj,
    &P::girlstatelevelupobj,
    &P::dailypackageobj,
    &P::rankingeventobj,
    &P::rankingeventplayobj,
    &P::rankingeventrewardobj,
    &P::darkgirlobj,
    &P::dimentionCrackObj,
    &P::combatSelectObj,
    &P::diapackageobj,
    &P::LegendGirlDungeonMenuObj,
    &P::SpecialGirlEventObj,
    &P::AdmainPackage,
    &P::ChatOptionObj,
    &P::HanRiverPicnicMainObj,
    &P::PicnicPopUpObj,
    &P::PicnicRemainAttackTimeObj,
    &P::CountDownObj,
    &P::PicnicSpecialSkillObj,
    &P::TentSelectPopupObj,
    &P::StudyRoomObj,
    &P::StudySpeedUp,
    &P::WorldMapMainObj,
    &P::PeriodEventObj,
    &P::PeriodEventDetailObj,
    &P::TitleDefensePopUp,
    &P::selectMileageReward,
    &P::IllustrationObj,
    &P::TempPopupObj,
    &P::DirtyFightObj,
    &P::DirtyFightPvPObj,
    &P::DirtyFightNewsObj,
    &P::DirtyFightPopUpObj,
    &P::DirtyFightRankingObj,
    &P::DirtyFightRankingRewardListObj,
    &P::DirtyFightSelectGirlObj,
    &P::DirtyFightRuleObj,
    &P::ChaosCube,
    &P::PointStore,
    &P::GuildMembersContribution,
    &P::noticemessageobj,
    &P::noticemessageListobj,
    &P::MysteryDungeonMainObj,
    &P::MysteryDungeonSingularityObj,
    &P::MysteryDungeonSearchObj,
    &P::MysteryDungeonPVEObj,
    &P::MysteryDungeonEventStore,
    &P::MysteryDungeonSelectTreasure,
    &P::MysteryDungeonRankingObj,
    &P::MysteryDungeonRuleObj,
    &P::MysteryDungeonRuleSearchObj,
    &P::MarketObj,
    &P::MarketRuleObj,
    &P::itemdisassembleobj,
    &P::Background,
    &P::AutoDatePopup,
    &P::DateListPopUp,
    &P::GuildScoutPopUp,
    &P::GuildScoutMessagePopUp,
    &P::DirtyFightTotalEnterObj,
    &P::DirtyFightTotalObj,
    &P::DirtyFightTotalPvPObj,
    &P::DirtyFightTotalNewsObj,
    &P::DirtyFightTotalPopUpObj,
    &P::DirtyFightTotalRankingObj,
    &P::DirtyFightTotalRankingRewardListObj,
    &P::DirtyFightTotalSelectGirlObj,
    &P::DirtyFightTotalRuleObj,
    &P::HallofFameLobby,
    &P::HallofFame,
    &P::HallofFameRespectPopUp,
    &P::HallofFameRespectSettingPopUp,
    &P::OnePunchRanking,
    &P::OnePunchSelectGirl,
    &P::OnePunchBuffPopUp,
    &P::OnePunchReward,
    &P::MythGirlObj,
    &P::MythGirlTileObj,
    &P::dressRoomPopup,
    &P::AccessoryDisassembleObj,
    &P::girlAccessoryMainObj,
    &P::AccessoryEnchantObj,
    &P::AccessoryElementObj,
    &P::girlstateskillbookobj,
    &P::ContestMainObj,
    &P::ContestJoinPopUp,
    &P::ContestRewardObj,
    &P::FAQMainObj,
    &P::FAQQuestionObj,
    &P::FAQResponseObj,
    &P::FAQChatObj,
    &P::FAQQnaCategoryObj,
    &P::FAQAddChatObj,
    &P::UserInfoDetail,
    &P::ContestEnterPopUpObj,
    &P::ContestQuestionObj,
    &P::supplyRule,
    &P::myinfoobj,
    &P::attendanceRewardObj,
    &P::VipBounsPopUpObj,
    &P::MysteryDungeonSummonActBossPopUpObj,
    &P::LobbyRotationPackageObj,
    &P::dailymissionboxreawwrdobj,
    &P::GachaRateObj,
    &P::PowerMonthPackageObj,
    &P::PowerMonthPackageFinishObj,
    &P::SubEventRotationPackageObj,
    &P::PackageStoreObj,
    &P::GrowthPowerPackageObj,
    &P::MysteryDungeonLobbyObj,
    &P::MysteryDungeonRewardObj,
    &P::MysteryDungeonPackageRuleObj,
    &P::ServerOpenEventObj,
    &P::ServerOpenEventTipObj,
    &P::ZeroPackageObj,
};

// A handle that yields no object is skipped, so callers can pass the handle of a screen that was
// never opened or is already gone without testing it first.
void Destroy(const eng::Handle<eng::Object>& ref) {
  if (eng::Object* obj = ref.get()) obj->destroy();
}

// Without a player this gives 0, which a caller can't tell from a stored 0. In deletepopupobj a
// missing player therefore reads as guide mission 0 and falls under the "up to 4" rule.
int64_t Slot(playerinfo::ST_characterdata_int slot) {
  playerinfo* game = Player();
  return game != nullptr ? game->Data_int[slot] : 0;
}

}  // namespace

// The span points at the constant table that DestroyObjects walks, so it stays valid for the whole
// run and a reader sees the same screens in the same order.
std::span<const ProcessButtonPopupPart::ScreenField> ProcessButtonPopupPart::TearDownList() { return kTearDown; }

// Walks the table of member pointers and reads each handle from the screens part when its turn
// comes. A screen missing from the table survives the sweep: MainMissionObj, for example, has to
// be destroyed by name wherever it should go.
void ProcessButtonPopupPart::DestroyObjects() {
  ProcessButton& self = ControllerOf(*this);
  for (Screen screen : kTearDown) {
    Destroy(PartOf<ProcessButtonScreensPart>(self).*screen);
    // The hook is tied to this entry's place in the table. It runs after the main screen is
    // destroyed and before the next entry, whether or not the main screen was open. Taking the
    // entry out of the table would also stop the hook from running.
    if (screen == &P::MysteryDungeonMainObj) {
      if (const auto& close = Features().popups.closeMysteryDungeon) close();
    }
  }
  // Runs once, after the last screen in the table has been handled.
  if (const auto& close = Features().popups.closeCoffeeHouseRanking) close(self);
}

// The choice is reset before the screen is destroyed, so the hook can still find the screen if it
// is open.
void ProcessButtonPopupPart::inititemupgrade() {
  ProcessButton& self = ControllerOf(*this);
  if (const auto& reset = Features().popups.resetItemUpgrade) reset(self);
  Destroy(PartOf<ProcessButtonScreensPart>(self).itemupgradeobj);
}

// The numbers are a contract with the callers, so an existing one can't be reassigned. Cases 2 and
// 5 name screens that the tear-down table also holds; 1, 3 and 4 are not in that table, so
// DestroyObjects leaves them standing. Any other number does nothing.
void ProcessButtonPopupPart::deletepopup(int32_t value) {
  ProcessButton& self = ControllerOf(*this);
  switch (value) {
    case 1: Destroy(PartOf<ProcessButtonScreensPart>(self).MainMissionObj); break;
    case 2: Destroy(PartOf<ProcessButtonScreensPart>(self).KillingTimeContentObj); break;
    case 3: Destroy(PartOf<ProcessButtonScreensPart>(self).reactionobject_lvgradeup); break;
    case 4: Destroy(PartOf<ProcessButtonScreensPart>(self).EventpackageItemObj); break;
    case 5: Destroy(PartOf<ProcessButtonScreensPart>(self).GuildMembersContribution); break;
    default: break;
  }
}

// The popup is closed first, so the later refresh of the effect finds it gone. The refresh is
// asked for even when the number matches no popup.
void ProcessButtonPopupPart::deletepopup_updateLobbyEffect(int32_t type) {
  deletepopup(type);
  if (const auto& later = Features().popups.lobbyTutorialEffectLater) later(ControllerOf(*this));
}

// The routine is started on the controller's behaviour, because a part is not itself the object
// that runs routines.
void ProcessButtonPopupPart::DelayDeletePopup(int32_t value, float time) {
  AsBehaviour(ControllerOf(*this)).start_routine(DelayDeletePopupRoutine(value, time));
}

// The number and the time are taken by value, so they stay valid across the wait. The handle is
// looked up only after the wait: if the popup was closed and opened again meanwhile, the new one
// is what gets closed.
eng::Routine ProcessButtonPopupPart::DelayDeletePopupRoutine(int32_t value, float time) {
  co_await eng::seconds(time);
  deletepopup(value);
}

// Runs in three steps: checks that may refuse or redirect the close, then the click sound, then
// one follow-up chosen by which popup is closing, and last the destroy. A dead handle ends it at
// once, without a sound.
void ProcessButtonPopupPart::deletepopupobj(eng::ui::ObjectRef obj) {
  if (!obj.alive()) return;
  ProcessButton& self = ControllerOf(*this);
  SoundManager& sound = SoundManager::Instance();
  using Slot_ = playerinfo::ST_characterdata_int;
  // Read once before any hook or switch runs, so the checks here and the stat tutorial test
  // further down work from the same mission id.
  const int64_t guideId = Slot(Slot_::guidemission_curid);

  if (obj == PartOf<ProcessButtonScreensPart>(self).Tutorialobj) {
    if (const auto& closed = Features().popups.tutorialClosed) closed(self);
  }
  if (obj == PartOf<ProcessButtonScreensPart>(self).SearchChoice_Girldetail) {
    const auto& voicePlaying = Features().popups.girlVoicePlaying;
    // During guide missions up to 4 the detail popup can't be closed while the voice plays: with
    // id 3 and a playing voice the click does nothing and makes no sound. An unset hook counts as
    // not playing.
    if (guideId <= 4 && voicePlaying && voicePlaying(self)) return;
    // With id 8 and a count of 0, closing leads to the lobby instead. With id 8 and a count of 1
    // this is passed over, the voice is stopped and the popup closes in the usual way.
    if (guideId == 8 && Slot(Slot_::guidemission_curcount) <= 0) {
      // The mission popup is destroyed by hand because the tear-down table doesn't list it.
      Destroy(PartOf<ProcessButtonScreensPart>(self).MainMissionObj);
      // The switch's tear-down closes the detail popup.
      PartOf<ProcessButtonSwitchPart>(self).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
      return;
    }
    // Reached only when the close goes ahead, so a refused close leaves the voice running.
    if (const auto& stopVoice = Features().popups.stopGirlVoice) stopVoice(self);
  }
  sound.Play(SoundType::SE_ButtonClick);

  // The first matching branch wins, so at most one follow-up runs for a close.
  if (obj == PartOf<ProcessButtonScreensPart>(self).EventpackageItemObj) {
    PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE::lobby);
    if (const auto& update = Features().popups.updateMission) update(self);
    if (eng::Object* store = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::store)].get()) {
      // The store is made active before its close button takes the back key and tab 4 is loaded.
      // If the store's root doesn't exist, all three steps are skipped.
      store->set_active(true);
      BackKeyManager::SetBackKeyAction(store->find("Tab/Close"));
      if (const auto& load = Features().popups.loadStore) load(self, 4);
    }
  } else if (obj == PartOf<ProcessButtonScreensPart>(self).SearchChoice_Girldetail) {
    playerinfo* game = Player();
    // Uses the id read at the top. Since a playing voice already refused the close at id 4, the
    // tutorial can start from here only once the voice is silent.
    if (guideId == 4 && game != nullptr &&
        game->CheckTutorial(Idx(GameDataManager::TutorialType_::getstat1))) {
      if (const auto& start = Features().popups.startStatTutorial) start(self);
    }
  } else if (obj == PartOf<ProcessButtonScreensPart>(self).girlstateobj) {
    // The skill book popup has its own handle, so it is closed explicitly along with the girl
    // state screen.
    Destroy(PartOf<ProcessButtonScreensPart>(self).girlstateskillbookobj);
  } else if (obj == PartOf<ProcessButtonScreensPart>(self).totalrewardobj) {
    if (eng::Object* pvp = PartOf<ProcessButtonCorePart>(self).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::pvp)].get()) {
      if (eng::Object* dot = pvp->find("MyInfo/GetReward/Dot")) dot->set_active(false);
    }
  } else if (obj == PartOf<ProcessButtonScreensPart>(self).lightpackageobj) {
    PartOf<ProcessButtonSwitchPart>(self).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
  } else if (PartOf<ProcessButtonScreensPart>(self).AutoDatePopup.alive()) {
    // This branch and the next ask what is open, not which popup is closing, so they are reached
    // only when obj matched none of the handles above.
    if (eng::Object* relation = PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::relation)].get()) {
      BackKeyManager::SetBackKeyAction(relation->find("Top/Close"));
    }
  } else if (eng::Object* dateList = PartOf<ProcessButtonScreensPart>(self).DateListPopUp.get()) {
    // The date list is still open under the closed auto-date popup: its own close takes the key.
    BackKeyManager::SetBackKeyAction(dateList->try_find("Back"));
  }
  // The handle is asked again here, after the follow-ups, because the light package's switch to
  // the lobby may already have torn its screen down.
  Destroy(obj);
}

// A plain close with none of deletepopupobj's checks, follow-ups or back key changes. The sound
// depends on the flag alone, so it plays even if the object is already gone.
void ProcessButtonPopupPart::DestroyGameObject(eng::ui::ObjectRef obj, bool onButtonClick) {
  if (onButtonClick) SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  Destroy(obj);
}

void ProcessButtonPopupPart::OpenRule(std::string stringPath) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPopupPrefabs(stringPath);
  // The click has already sounded by now; without a popup there is no button to wire and the back
  // key keeps its earlier action.
  if (popup == nullptr) return;
  eng::Object* back = popup->find("Back");
  // The button and the back key share one target, so both ways of closing run the same handler
  // with this popup as its argument.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "OnClickDestroyObj", eng::ui::ObjectRef(popup));
  BackKeyManager::SetBackKeyAction(back);
}

void ProcessButtonPopupPart::Onclick_close() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  Destroy(PartOf<ProcessButtonScreensPart>(self).messageBoxpopup);
  // The back key is enabled again even if no message box was open. Without a live game manager
  // part there is nothing to set.
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
}

// Looks at the message box alone; other open popups don't make this true.
bool ProcessButtonPopupPart::IsShowPopup() const { return PartOf<ProcessButtonScreensPart>(*this).messageBoxpopup.alive(); }

// Both layers are destroyed before the state is looked at, so the two are never left showing
// together, and asking for the same layer again builds a new one. Any state other than the two
// handled here just closes them.
void ProcessButtonPopupPart::ChangeLayerUI(UI_LAYER_STATE state, ProcessButtonWaitingPart::eWaitingType /*waitingtype*/,
                                           std::string /*param*/) {
  ProcessButton& self = ControllerOf(*this);
  Destroy(PartOf<ProcessButtonScreensPart>(self).girlinfo);
  Destroy(PartOf<ProcessButtonScreensPart>(self).popupMessage);
  if (state == UI_LAYER_STATE::GirlInfor) {
    PartOf<ProcessButtonScreensPart>(self).girlinfo = PartOf<ProcessButtonCorePart>(self).GetPrefabs("ETC/layer_GirlInfo");
  } else if (state == UI_LAYER_STATE::NotEnoughMessage) {
    PartOf<ProcessButtonScreensPart>(self).popupMessage = PartOf<ProcessButtonCorePart>(self).GetPrefabs("PopUP/PopUpMassage");
  }
}
