// The handlers the lobby's event screens and the daily-mission package bind by name.
#include "engine/ui/handlers.h"
#include "game/events/lobbyevents/process_button_faq_part.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/lobby/process_button_daily_mission_package_part.h"
#include "game/ui/process_button_access.h"

// Ties the handler names that screens and click events carry as plain strings to member functions
// of four controller parts: notices, lobby events, inquiries and the daily mission package. A
// click set up with AddOnClickEvent names its handler by such a string and hands over the
// arguments. The strings must therefore match their users letter for letter, odd spellings
// included.
void ProcessButtonLobbyEventsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonLobbyEventsPart;
  using N = ProcessButtonNoticesPart;
  using F = ProcessButtonFaqPart;
  // The notice rows attach this name with the whole '#' record, the notice key and false, which
  // fill the handler's three parameters in that order, so a change on one side needs the other.
  t.add<&N::OpenNoticeMessageDetatil>("OpenNoticeMessageDetatil");
  t.add<&P::ShowAttendanceRewardDetail>("ShowAttendanceRewardDetail");
  t.add<&P::GetAttendanceReward>("GetAttendanceReward");
  t.add<&P::CloseAttendanceReward>("CloseAttendanceReward");
  t.add<&P::ChangeServerOpenEventTab>("ChangeServerOpenEventTab");
  t.add<&P::ChangeServerOpenEventInfoTab>("ChangeServerOpenEventInfoTab");
  t.add<&P::OpenEventExplain>("OpenEventExplain");
  t.add<&P::OpenServerOpenEventTip>("OpenServerOpenEventTip");
  t.add<&P::SendHallofFameRespectRank>("SendHallofFameRespectRank");
  t.add<&F::OpenFAQQuestion>("OpenFAQQuestion");
  t.add<&F::OpenFAQResponse>("OpenFAQResponse");
  t.add<&F::OpenFAQQuestionTypePoPUp>("OpenFAQQuestionTypePoPUp");
  t.add<&F::SelectFAQQuestionType>("SelectFAQQuestionType");
  t.add<&F::CloseFAQQuestonPopUp>("CloseFAQQuestonPopUp");
  t.add<&F::SendFAQ>("SendFAQ");
  t.add<&F::CloseFAQPopUp>("CloseFAQPopUp");
  // An inquiry row attaches this name to three of its objects, with the inquiry's key as the
  // argument.
  t.add<&F::OpenFAQChat>("OpenFAQChat");
  t.add<&F::AddFAQChat>("AddFAQChat");
  t.add<&F::AddFAQChatting>("AddFAQChatting");
  t.add<&F::CloseFAQAddChat>("CloseFAQAddChat");
  t.add<&F::FinishFAQ>("FinishFAQ");
  t.add<&F::CloseFAQChat>("CloseFAQChat");
  using D = ProcessButtonDailyMissionPackagePart;
  t.add<&D::OpenDailyMissionPackage>("OpenDailyMissionPackage");
  t.add<&D::SendDailyMissionPackage>("SendDailyMissionPackage");
  t.add<&D::OpenDailymissionPackageReward>("OpenDailymissionPackageReward");
}
