#pragma once

#include "game/guild/process_button_chat_part.h"
#include "game/guild/process_button_guild_charge_part.h"
#include "game/guild/process_button_guild_contribution_part.h"
#include "game/guild/process_button_guild_donation_part.h"
#include "game/guild/process_button_guild_emblem_part.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/guild/process_button_guild_members_part.h"
#include "game/guild/process_button_guild_menus_part.h"
#include "game/guild/process_button_guild_store_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/guild/process_button_guild_scout_part.h"
#include "game/guild/process_button_letters_part.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/guild/process_button_notes_part.h"

// The guild's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the guild edits this folder only.
class ProcessButtonGuildParts
    : public ProcessButtonGuildPart,
      public ProcessButtonChatPart,
      public ProcessButtonMailboxPart,
      public ProcessButtonLettersPart,
      public ProcessButtonNotesPart,
      public ProcessButtonGuildScoutPart,
      public ProcessButtonGuildChargePart,
      public ProcessButtonGuildContributionPart,
      public ProcessButtonGuildDonationPart,
      public ProcessButtonGuildEmblemPart,
      public ProcessButtonGuildEmblemLookPart,
      public ProcessButtonGuildMembersPart,
      public ProcessButtonGuildMenusPart,
      public ProcessButtonGuildStorePart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_GUILD_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonGuildPart) \
  X(ProcessButtonChatPart) \
  X(ProcessButtonMailboxPart) \
  X(ProcessButtonLettersPart) \
  X(ProcessButtonNotesPart) \
  X(ProcessButtonGuildScoutPart) \
  X(ProcessButtonGuildChargePart) \
  X(ProcessButtonGuildContributionPart) \
  X(ProcessButtonGuildDonationPart) \
  X(ProcessButtonGuildEmblemPart) \
  X(ProcessButtonGuildEmblemLookPart) \
  X(ProcessButtonGuildMembersPart) \
  X(ProcessButtonGuildMenusPart) \
  X(ProcessButtonGuildStorePart)
