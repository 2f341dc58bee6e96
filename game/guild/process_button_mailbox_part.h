#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/object_ref.h"
#include "game/guild/guild_social_states.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMailboxPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMailboxPart> = true;

// The mailbox: list build, row rendering, claims and the bundle and package popups.
class ProcessButtonMailboxPart : public MailboxState {
 public:
  // The mail each claimed row stood for, by the row position text sent with the claim, so
  // the single-receive fly-in starts from that mail's row wherever it is now.
  std::map<std::string, int32_t> claimedMailByPosition;

  void UpdatePostboxList();
  void OnRefreshFedex(eng::ui::ObjectRef obj, int32_t index);
  void SendGetPostbox(eng::ui::ObjectRef popup, std::string id, std::string position);
  void OpenPostBoxPopUp_Multi(std::string RewardType, std::string RewardValue, std::string PostBoxID,
                              std::string TitleText);
  void OpenPackageBoxReward(eng::ui::ObjectRef popup, std::string id, std::string position, int32_t packageIndex);
  // The mailbox row now showing the mail claimed with that row position text; null when
  // none was claimed with it or its row is gone.
  eng::Object* ClaimedMailRow(std::string_view position);
  // The expiry text of a mail row for a time left in seconds.
  static std::string MailTimeLeft(int64_t seconds);

  // One mailbox rebuild `time` seconds from now, while the mailbox is open; rebuilds that
  // overlap end in one, when the last of them ends.
  void delayUpdatePostboxList(float time);

  // The mail screen's build (the screen switch calls it by state).
  eng::Object* Build_Fedex(std::string actionvalue);
};
