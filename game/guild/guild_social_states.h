#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ProcessButton;

// The chat, mailbox, note and scout data that many screens, replies and tests read or
// clear, apart from the parts that draw them: a change to those parts leaves their readers
// alone.

// Chat channels shown ("1") or hidden, the lines read so far by line number, the open chat
// window's channel (0 normal, -1 all servers, above 0 the guild) and the last line read of
// each channel.
struct GuildChatState {
  std::string ServerChatFlag = "1", GuildChatFlag = "1", MysteryShareChatFlag = "1",
              MysteryShareChatFlagFirst = "1";
  std::string TotalChatFlag = "0";
  std::map<int32_t, std::string> dicChatting, dicservertotalChatting, dicguildChatting;
  int32_t chatmode = 0;
  int32_t lastchattingindex = 0, lastchattingindexguild = 0, lastchattingindexservertotal = 0;
};
GuildChatState& GuildChatStateOf(ProcessButton& ui);
const GuildChatState& GuildChatStateOf(const ProcessButton& ui);

struct MailboxState {
  // Delayed mailbox rebuilds still waiting.
  int32_t getpostFinishedCnt = 0;
  // The mailbox rows in display order: copies of the mails as the last list build saw
  // them, so a mail removed since cannot leave a row reading freed memory.
  std::vector<std::pair<int32_t, std::array<std::string, 10>>> FedexData;
};
MailboxState& MailboxStateOf(ProcessButton& ui);
const MailboxState& MailboxStateOf(const ProcessButton& ui);

struct NoteState {
  // The price of a whispered note.
  std::string NotePrice = "100";
  // The guilds and members of the note-recipient search.
  std::map<int32_t, std::string> NoteGuildListDict, NoteGuildMemberDict;
  // The note list shows players (else guilds).
  bool isGuildMemberOnclick = false;
};
NoteState& NoteStateOf(ProcessButton& ui);
const NoteState& NoteStateOf(const ProcessButton& ui);

struct ScoutState {
  // The scout transfer cost attached to the player's guild membership; 0 when none.
  int32_t MytransperCost = 0;
  // The scouting expiry in days, set with `MytransperCost`.
  int32_t GuildExpireDay = 0;
  // The members the player has scouted already (first field of each entry the record lists).
  std::vector<std::string> scoutedInfo;
};
ScoutState& ScoutStateOf(ProcessButton& ui);
const ScoutState& ScoutStateOf(const ProcessButton& ui);
