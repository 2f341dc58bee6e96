/*
 * Gives the game controller one handler for each battle reply header routed to it. Every handler
 * takes the same read-only header and returns nothing, and the class holds no data, so whatever a
 * handler changes lives in other objects. The trait specialisation marks the class as a controller
 * part.
 */
#pragma once

#include "game/net/header/reply_header.h"
#include "game/net/game_manager_part_trait.h"

// Declared ahead so that the trait below can name the class before its definition.
class GameManagerBattleHeaderPart;
// A specialisation has to be seen before the first use that would instantiate the general
// template, so it stands ahead of the class.
template <>
inline constexpr bool kIsGameManagerPart<GameManagerBattleHeaderPart> = true;

// The reply header cases of battles, routed here by `GameManager::ReceiveDataHeader`.
// The legend dungeon's one-kill cases (252, 314) are seams (battle_header_seams.cpp).
class GameManagerBattleHeaderPart {
 public:
  void Header_PT_finishbattlefield(const ReplyHeader& header);  // `PACKETTYPE::PT_finishbattlefield` 30
  void Header_PT_startguilddungeon(const ReplyHeader& header);  // `PACKETTYPE::PT_startguilddungeon` 43
  void Header_PT_StartDimentionCrack(const ReplyHeader& header);  // `PACKETTYPE::PT_StartDimentionCrack` 50
  // From here on the numbers belong to `Totalpacket_type`, not to `PACKETTYPE` as in the three
  // above, so a number identifies a case only together with its enum.
  void Header_OnePunchSelectGirl(const ReplyHeader& header);  // `Totalpacket_type::OnePunchSelectGirl` 245
  void Header_OnePunchStart(const ReplyHeader& header);  // `Totalpacket_type::OnePunchStart` 246
  void Header_DimentionCrackAttack(const ReplyHeader& header);  // `Totalpacket_type::DimentionCrackAttack` 46
  void Header_GuildDungeonAttack(const ReplyHeader& header);  // `Totalpacket_type::GuildDungeonAttack` 53
  void Header_MysteryDungeonAttackMonster(const ReplyHeader& header);  // `Totalpacket_type::MysteryDungeonAttackMonster` 149
  void Header_LegendDungeonAttack(const ReplyHeader& header);  // `Totalpacket_type::LegendDungeonAttack` 60
  void Header_DimentionCrackAttackOneKill(const ReplyHeader& header);  // `Totalpacket_type::DimentionCrackAttackOneKill` 240
  void Header_LegendDungeonUseAllitem(const ReplyHeader& header);  // `Totalpacket_type::LegendDungeonUseAllitem` 251
  void Header_LegendDungeonAttackAll(const ReplyHeader& header);  // `Totalpacket_type::LegendDungeonAttackAll` 252
  // The `Total` cases have numbers of their own (308 against 60 for the plain attack), so each
  // twin is routed to its own handler.
  void Header_LegendDungeonAttackTotal(const ReplyHeader& header);  // `Totalpacket_type::LegendDungeonAttackTotal` 308
  void Header_LegendDungeonUseAllitemTotal(const ReplyHeader& header);  // `Totalpacket_type::LegendDungeonUseAllitemTotal` 313
  void Header_LegendDungeonAttackAllTotal(const ReplyHeader& header);  // `Totalpacket_type::LegendDungeonAttackAllTotal` 314
};
