#pragma once

#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_reward_reactions_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"

// The controller's own parts (this folder's machinery) in one base, from which the complete
// class (game/stage/process_button_class.h) derives.
class ProcessButtonMachineryParts : public ProcessButtonCorePart,
                                    public ProcessButtonScreensPart,
                                    public ProcessButtonClickPart,
                                    public ProcessButtonMessagePart,
                                    public ProcessButtonPopupPart,
                                    public ProcessButtonRedPointPart,
                                    public ProcessButtonHelpersPart,
                                    public ProcessButtonSwitchPart,
                                    public ProcessButtonNavigationPart,
                                    public ProcessButtonRequestPart,
                                    public ProcessButtonContentPart,
                                    public ProcessButtonFramePart,
                                    public ProcessButtonWaitingPart,
                                    public ProcessButtonConfirmPart,
                                    public ProcessButtonDetailPart,
                                    public ProcessButtonRewardReactionsPart {};
