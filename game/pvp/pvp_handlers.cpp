/*
 * Enters the PvP methods of the UI controller in a table under text names, so that they can be
 * called by name. The methods belong to several parts (entry choice, fight series, lists, lobby,
 * hall and contest, ranking detail), but one function registers them for the whole controller.
 * Each key is the method's own name, and the parameter lists differ from method to method.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/pvp/process_button_hall_contest_part.h"
#include "game/pvp/process_button_pvp_lists_part.h"
#include "game/pvp/process_button_pvp_lobby_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/pvp/process_button_pvp_series_part.h"
#include "game/pvp/process_button_ranking_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

// The compiler checks the method pointer but not the text beside it. Renaming a method therefore
// compiles with its old key, and whatever looks up that key must change together with it.
void ProcessButtonPvpPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPvpPart::SelectPVPBasicOrTotal>("SelectPVPBasicOrTotal");
  t.add<&ProcessButtonPvpPart::EnterPVPBasicOrTotal>("EnterPVPBasicOrTotal");
  t.add<&ProcessButtonPvpPart::SendGetReward>("SendGetReward");
  t.add<&ProcessButtonPvpPart::SendPVPTotalNewsList>("SendPVPTotalNewsList");
  t.add<&ProcessButtonPvpSeriesPart::OpenStartPVP10Popup>("OpenStartPVP10Popup");
  t.add<&ProcessButtonPvpSeriesPart::OnClickCloseResultPVP5>("OnClickCloseResultPVP5");
  t.add<&ProcessButtonPvpSeriesPart::OnClickCloseResultPVP10>("OnClickCloseResultPVP10");
  t.add<&ProcessButtonPvpSeriesPart::InitResultPVP5>("InitResultPVP5");
  t.add<&ProcessButtonPvpSeriesPart::InitResultPVP10>("InitResultPVP10");
  t.add<&ProcessButtonPvpSeriesPart::OpenStartPVP10Popup1>("OpenStartPVP10Popup1");
  t.add<&ProcessButtonPvpSeriesPart::OpenStartPVP10PopupMultipleCount>("OpenStartPVP10PopupMultipleCount");
  t.add<&ProcessButtonPvpSeriesPart::OpenStartPVP10PopupLastCheck>("OpenStartPVP10PopupLastCheck");
  t.add<&ProcessButtonPvpSeriesPart::UseMultipleCount>("UseMultipleCount");
  t.add<&ProcessButtonPvpSeriesPart::CloseStartPVP10PopupMultipleCount>("CloseStartPVP10PopupMultipleCount");
  t.add<&ProcessButtonPvpSeriesPart::OpenStartPVP10MultipleCountRule>("OpenStartPVP10MultipleCountRule");
  // The keys keep the exact spelling of the methods, as in "StartPVPNomal", because a lookup by
  // text needs the same letters.
  t.add<&ProcessButtonPvpListsPart::SelectedPvPTotalList>("SelectedPvPTotalList");
  t.add<&ProcessButtonPvpListsPart::StartPVPNomal>("StartPVPNomal");
  t.add<&ProcessButtonPvpListsPart::StartPVPTotal>("StartPVPTotal");
  t.add<&ProcessButtonPvpListsPart::ClosePvPTotalList>("ClosePvPTotalList");
  t.add<&ProcessButtonPvpListsPart::UpdatePVPTotalDelayPopup>("UpdatePVPTotalDelayPopup");
  // Not every lobby method is entered: `ShowPvPTotalNews` and the two reward-list loaders are left
  // out, so this table gives no way to call them by name.
  t.add<&ProcessButtonPvpLobbyPart::sendpvppage>("sendpvppage");
  t.add<&ProcessButtonPvpLobbyPart::sendPvPTotalPage>("sendPvPTotalPage");
  t.add<&ProcessButtonPvpLobbyPart::SendEnterPVP>("SendEnterPVP");
  t.add<&ProcessButtonPvpLobbyPart::OnClickClosePvPTotalNews>("OnClickClosePvPTotalNews");
  t.add<&ProcessButtonPvpLobbyPart::totalrankingdata>("totalrankingdata");
  t.add<&ProcessButtonPvpLobbyPart::totalrankingTab>("totalrankingTab");
  t.add<&ProcessButtonPvpLobbyPart::OpenPVPRule>("OpenPVPRule");
  t.add<&ProcessButtonRankingDetailPart::OnUserInfoDetail>("OnUserInfoDetail");
  t.add<&ProcessButtonPvpSeriesPart::StartPVP5>("StartPVP5");
  t.add<&ProcessButtonPvpSeriesPart::StartPVP10>("StartPVP10");
  t.add<&ProcessButtonHallContestPart::HallofFameRule>("HallofFameRule");
  t.add<&ProcessButtonHallContestPart::OnClickContestQuestion>("OnClickContestQuestion");
  t.add<&ProcessButtonHallContestPart::CloseContestQustionPopUp>("CloseContestQustionPopUp");
}
