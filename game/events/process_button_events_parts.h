#pragma once

#include "game/events/lobbyevents/process_button_faq_part.h"
#include "game/events/lobbyevents/process_button_lobby_events_part.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/events/missions/process_button_guide_missions_part.h"
#include "game/events/missions/process_button_mission_pointers_part.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_event_dots_part.h"
#include "game/events/process_button_event_effects_part.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/process_button_event_rewards_part.h"
#include "game/events/process_button_event_theme_part.h"
#include "game/events/process_button_event_ticks_part.h"
#include "game/events/process_button_sub_event_list_part.h"
#include "game/events/process_button_sub_events_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_image_tutorial_part.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/events/process_button_typewriter_part.h"
#include "game/events/tutorial/process_button_guide_speech_part.h"
#include "game/events/tutorial/process_button_start_choice_part.h"
#include "game/events/tutorial/process_button_tutorial_sound_part.h"

// The events' parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the events edits this folder only.
class ProcessButtonEventsParts
    : public ProcessButtonEventsPart,
      public ProcessButtonEventDataPart,
      public ProcessButtonTutorialPart,
      public ProcessButtonLobbyEventsPart,
      public ProcessButtonNoticesPart,
      public ProcessButtonFaqPart,
      public ProcessButtonEventDotsPart,
      public ProcessButtonSubEventsPart,
      public ProcessButtonEventPlayPart,
      public ProcessButtonEventTicksPart,
      public ProcessButtonEventEffectsPart,
      public ProcessButtonEventThemePart,
      public ProcessButtonEventRewardsPart,
      public ProcessButtonSubEventListPart,
      public ProcessButtonTypewriterPart,
      public ProcessButtonTutorialSoundPart,
      public ProcessButtonImageTutorialPart,
      public ProcessButtonGuideMissionsPart,
      public ProcessButtonMissionPointersPart,
      public ProcessButtonGuideSpeechPart,
      public ProcessButtonStartChoicePart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_EVENTS_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonEventsPart) \
  X(ProcessButtonEventDataPart) \
  X(ProcessButtonTutorialPart) \
  X(ProcessButtonLobbyEventsPart) \
  X(ProcessButtonNoticesPart) \
  X(ProcessButtonFaqPart) \
  X(ProcessButtonEventDotsPart) \
  X(ProcessButtonSubEventsPart) \
  X(ProcessButtonEventPlayPart) \
  X(ProcessButtonEventTicksPart) \
  X(ProcessButtonEventEffectsPart) \
  X(ProcessButtonEventThemePart) \
  X(ProcessButtonEventRewardsPart) \
  X(ProcessButtonSubEventListPart) \
  X(ProcessButtonTypewriterPart) \
  X(ProcessButtonTutorialSoundPart) \
  X(ProcessButtonImageTutorialPart) \
  X(ProcessButtonGuideMissionsPart) \
  X(ProcessButtonMissionPointersPart) \
  X(ProcessButtonGuideSpeechPart) \
  X(ProcessButtonStartChoicePart)
