// The handlers the lobby's event screens and the daily-mission package bind by name.
#include "engine/ui/handlers.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/lobby/process_button_daily_mission_package_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonLobbyEventsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonLobbyEventsPart;
  t.add<&P::OpenNoticeMessageDetatil>("OpenNoticeMessageDetatil");
  t.add<&P::ShowAttendanceRewardDetail>("ShowAttendanceRewardDetail");
  t.add<&P::GetAttendanceReward>("GetAttendanceReward");
  t.add<&P::CloseAttendanceReward>("CloseAttendanceReward");
  t.add<&P::ChangeServerOpenEventTab>("ChangeServerOpenEventTab");
  t.add<&P::ChangeServerOpenEventInfoTab>("ChangeServerOpenEventInfoTab");
  t.add<&P::OpenEventExplain>("OpenEventExplain");
  t.add<&P::OpenServerOpenEventTip>("OpenServerOpenEventTip");
  t.add<&P::SendHallofFameRespectRank>("SendHallofFameRespectRank");
  t.add<&P::OpenFAQQuestion>("OpenFAQQuestion");
  t.add<&P::OpenFAQResponse>("OpenFAQResponse");
  t.add<&P::OpenFAQQuestionTypePoPUp>("OpenFAQQuestionTypePoPUp");
  t.add<&P::SelectFAQQuestionType>("SelectFAQQuestionType");
  t.add<&P::CloseFAQQuestonPopUp>("CloseFAQQuestonPopUp");
  t.add<&P::SendFAQ>("SendFAQ");
  t.add<&P::CloseFAQPopUp>("CloseFAQPopUp");
  t.add<&P::OpenFAQChat>("OpenFAQChat");
  t.add<&P::AddFAQChat>("AddFAQChat");
  t.add<&P::AddFAQChatting>("AddFAQChatting");
  t.add<&P::CloseFAQAddChat>("CloseFAQAddChat");
  t.add<&P::FinishFAQ>("FinishFAQ");
  t.add<&P::CloseFAQChat>("CloseFAQChat");
  using D = ProcessButtonDailyMissionPackagePart;
  t.add<&D::OpenDailyMissionPackage>("OpenDailyMissionPackage");
  t.add<&D::SendDailyMissionPackage>("SendDailyMissionPackage");
  t.add<&D::OpenDailymissionPackageReward>("OpenDailymissionPackageReward");
}
