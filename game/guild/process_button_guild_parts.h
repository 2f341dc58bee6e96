#pragma once

#include "game/guild/process_button_guild_part.h"

// The guild's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the guild edits this folder only.
class ProcessButtonGuildParts
    : public ProcessButtonGuildPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_GUILD_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonGuildPart)
