#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonPvpPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPvpPart::SelectPVPBasicOrTotal>("SelectPVPBasicOrTotal");
  t.add<&ProcessButtonPvpPart::EnterPVPBasicOrTotal>("EnterPVPBasicOrTotal");
  t.add<&ProcessButtonPvpPart::SendGetReward>("SendGetReward");
  t.add<&ProcessButtonPvpPart::SendPVPTotalNewsList>("SendPVPTotalNewsList");
  t.add<&ProcessButtonPvpPart::OpenStartPVP10Popup>("OpenStartPVP10Popup");
  t.add<&ProcessButtonPvpPart::OnClickCloseResultPVP5>("OnClickCloseResultPVP5");
  t.add<&ProcessButtonPvpPart::OnClickCloseResultPVP10>("OnClickCloseResultPVP10");
  t.add<&ProcessButtonPvpPart::InitResultPVP5>("InitResultPVP5");
  t.add<&ProcessButtonPvpPart::InitResultPVP10>("InitResultPVP10");
  t.add<&ProcessButtonPvpPart::OpenStartPVP10Popup1>("OpenStartPVP10Popup1");
  t.add<&ProcessButtonPvpPart::OpenStartPVP10PopupMultipleCount>("OpenStartPVP10PopupMultipleCount");
  t.add<&ProcessButtonPvpPart::OpenStartPVP10PopupLastCheck>("OpenStartPVP10PopupLastCheck");
  t.add<&ProcessButtonPvpPart::UseMultipleCount>("UseMultipleCount");
  t.add<&ProcessButtonPvpPart::CloseStartPVP10PopupMultipleCount>("CloseStartPVP10PopupMultipleCount");
  t.add<&ProcessButtonPvpPart::OpenStartPVP10MultipleCountRule>("OpenStartPVP10MultipleCountRule");
  t.add<&ProcessButtonPvpPart::SelectedPvPTotalList>("SelectedPvPTotalList");
  t.add<&ProcessButtonPvpPart::StartPVPNomal>("StartPVPNomal");
  t.add<&ProcessButtonPvpPart::StartPVPTotal>("StartPVPTotal");
  t.add<&ProcessButtonPvpPart::ClosePvPTotalList>("ClosePvPTotalList");
  t.add<&ProcessButtonPvpPart::UpdatePVPTotalDelayPopup>("UpdatePVPTotalDelayPopup");
  t.add<&ProcessButtonPvpPart::sendpvppage>("sendpvppage");
  t.add<&ProcessButtonPvpPart::sendPvPTotalPage>("sendPvPTotalPage");
  t.add<&ProcessButtonPvpPart::SendEnterPVP>("SendEnterPVP");
  t.add<&ProcessButtonPvpPart::OnClickClosePvPTotalNews>("OnClickClosePvPTotalNews");
  t.add<&ProcessButtonPvpPart::totalrankingdata>("totalrankingdata");
  t.add<&ProcessButtonPvpPart::totalrankingTab>("totalrankingTab");
  t.add<&ProcessButtonPvpPart::OpenPVPRule>("OpenPVPRule");
  t.add<&ProcessButtonPvpPart::OnUserInfoDetail>("OnUserInfoDetail");
  t.add<&ProcessButtonPvpPart::StartPVP5>("StartPVP5");
  t.add<&ProcessButtonPvpPart::StartPVP10>("StartPVP10");
  t.add<&ProcessButtonPvpPart::HallofFameRule>("HallofFameRule");
  t.add<&ProcessButtonPvpPart::OnClickContestQuestion>("OnClickContestQuestion");
  t.add<&ProcessButtonPvpPart::CloseContestQustionPopUp>("CloseContestQustionPopUp");
}
