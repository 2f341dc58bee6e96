#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/object_ref.h"

#include "game/ui/process_button_fwd.h"

// The kinds of confirmation dialog, 0 to 154, in value order. Written once: it expands into
// `ProcessButton::eAskType`.
#define GC_ASK_TYPE_LIST(X) \
  X(none, 0) X(search_girl_retry, 1) X(search_buycount, 2) X(buyitem_normalstore, 3) \
  X(buyitem_vipstore, 4) X(search_getgirl, 5) X(firegirl, 6) X(tomemory, 7) X(evolutionitem, 8) \
  X(evolutiongirl, 9) X(evolutiongirl7, 10) X(sellitem, 11) X(dategogo, 12) X(registitem, 13) \
  X(unregistitem, 14) X(upgradeitem, 15) X(ToLobbyGirl, 16) X(gogohunting, 17) X(giveuphunting, 18) \
  X(rewrdsearchcount, 19) X(openslotindex, 20) X(torelation, 21) X(buyitem_searchmileage, 22) \
  X(nickname, 23) X(gachaitem, 24) X(gachaitem10, 25) X(gocharge, 26) X(registgirlslot, 27) \
  X(unregistgirlslot, 28) X(buyitem_darkstorn1, 29) X(buyitem_darkstorn2, 30) X(buybilling, 31) \
  X(gogopvp, 32) X(guildout, 33) X(enterguilddungeon, 34) X(enteradventure, 35) \
  X(guilddungeonopen, 36) X(upgradegirl, 37) X(dailystore, 38) X(exitgame, 39) X(SpecialGirl, 40) \
  X(changenickname, 41) X(GuildMasterCommission, 42) X(GuildSubMasterAppoint, 43) \
  X(GuildMemberBan, 44) X(GuildMasterChange, 45) X(ItemDissolve, 46) X(TentOpenItem, 47) \
  X(TentSeatFight, 48) X(guilddungeonopenDia, 49) X(TentUserGuardItem, 50) X(girlReturnToStone, 51) \
  X(memoryGirlSlotAdd, 52) X(picnicSkillUp, 53) X(invenItemSlotAdd, 54) X(girlStateLevelUp, 55) \
  X(gogopvp5, 56) X(LegendDungeonJoin, 57) X(chargeStudySeat, 58) X(item7Upgrade, 59) \
  X(GarosugilRoadHunting, 60) X(returnGirlSkillMaterial, 61) X(dirtyFightChallenge, 62) \
  X(dirtyFightStabbing, 63) X(useRecoveryTicket, 64) X(useInfiniteTicket, 65) \
  X(guilddungeonopenFree, 66) X(mileageBoxUpgradeCrystal, 67) X(ItemDissolveOnemore, 68) \
  X(selectStudyGirl, 69) X(chaosSeal, 70) X(chaosCheck, 71) X(dirtyFightReselect, 72) \
  X(getamericanoPackageSReward, 73) X(girlStateLevelUpAll, 74) X(gogopvp10, 75) \
  X(ItemEvolutionAll, 76) X(ItemUpgradeAll, 77) X(guildemblem, 78) X(LegendDungeonEnterLater, 79) \
  X(gogopvpTotal, 80) X(goTodirtyFightTotalTicketStore, 81) X(goToLegendDungeonTicketStore, 82) \
  X(girlStateItemFriendshipAll, 83) X(changeguildname, 84) X(recovery_GuildDungeon_Girl, 85) \
  X(recovery_DimentionCrack_Girl, 86) X(recovery_LegendDungeon_Girl, 87) X(guildemblemBuy, 88) \
  X(LegendDungeonBuyItem, 89) X(LegendDungeonBuyItemExternalShop, 90) \
  X(MysteryDungeonOpenTreasure, 91) X(ContinueMarketPlayTicket, 92) X(BtnDisassembleAll, 93) \
  X(PointStoreBuy, 94) X(dirtyFightEnter, 95) X(dirtyFightTotalChallenge, 96) \
  X(dirtyFightTotalReselect, 97) X(evolutionGirlAll, 98) X(buyGirlPrivateItem, 99) \
  X(useBreakEgg, 100) X(SevenevolutionGirlAll, 101) X(SevenItemEvolutionAll, 102) \
  X(CheckNoToAsk, 103) X(LegendDungeonBuyAllitem, 104) X(useItemRandomBoxAll, 105) \
  X(useGirlRandomBoxAll, 106) X(SummonMythGirl, 107) X(AutoDateAll, 108) X(sweepAdventure, 109) \
  X(speedStudyRemainLowMinutes, 110) X(RealCheckSummonMythGirl, 111) X(moveGuildbyScout, 112) \
  X(sweepAdventureAll, 113) X(GetPieceAllSelectAdventure, 114) X(buyCoustom, 115) \
  X(startCoffeeHouse, 116) X(itemTranscendence, 117) X(mysteryDungeonOpenStage, 118) \
  X(Callofbeast, 119) X(OpenAccessoryEquip, 120) X(OpenAccessorySlot, 121) \
  X(AccessoryDisassemble, 122) X(AccessoryDisassembleEnchant, 123) X(AccessoryEnchant, 124) \
  X(AccessoryEvolution, 125) X(AccessoryEvolutionElement, 126) X(AccessoryCompose, 127) \
  X(mysteryDungeonMoveOtherActStage, 128) X(mysteryDungeonMoveStage, 129) X(chaosCheckGirl, 130) \
  X(mysteryDungeonMoveStageUseCoin, 131) X(TentTrap, 132) X(mysteryDungeonUseStageCoin, 133) \
  X(useExpulsion, 134) X(AccessoryUnEquip, 135) X(mysteryDungeonAttackOtherStageCheck, 136) \
  X(mysteryDungeonAttackOtherStage, 137) X(goToAccessoryDisassemble, 138) X(goToGachaStore, 139) \
  X(goToAccessory, 140) X(AccessoryEquipEvolution, 141) X(FAQFinish, 142) X(GameCenterLink, 143) \
  X(chaosCubeItemUpgrade, 144) X(chaosCubeItemUnregister, 145) X(chaosCubeAccessoryUpgrade, 146) \
  X(MoveContestSelectGirlPowerUp, 147) X(gotoStoreForBuyUpgradeGoods, 148) X(gachasale, 149) \
  X(reviewEvent, 150) X(gogopvpLobby, 151) X(LegendDungeonOnlyOneJoinCheck, 152) \
  X(MysteryDungeonResetGirl, 153) X(GoToMysteryDungeonShop, 154)

// The confirmation road: a dialog of one `eAskType` kind, opened after a delay.
class ProcessButtonConfirmPart {
 public:
#define GC_ASK_TYPE_ENUMERATOR(name, value) name = value,
  enum class eAskType : int32_t { GC_ASK_TYPE_LIST(GC_ASK_TYPE_ENUMERATOR) };
#undef GC_ASK_TYPE_ENUMERATOR
  static constexpr int32_t kLastAskType = 154;
  friend constexpr std::string_view ui_enum_name(eAskType) { return "ProcessButton::eAskType"; }

  // Seam: opens the dialog of `asktype` after `time` seconds, without any check; with the
  // click sound when `bSound`.
  void askpopup(eng::ui::ObjectRef obj, eAskType asktype, std::string param, bool bSound, float time);
};
