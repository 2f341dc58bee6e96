#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

// The kinds of confirmation dialog, 0 to 154, in value order. Written once: it expands into
// `ProcessButton::eAskType` and the table of its names.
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

struct AskContent;
struct AskRuleContext;
enum class AskRuleResult;

class ProcessButtonConfirmPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonConfirmPart> = true;

// The confirmation road: a button asks (`askpopupcheck` runs the kind's client-side checks
// first, `askpopup` does not), the builder shows one dialog of the kind after a delay, and
// Yes or No runs the kind's action after the dialog has closed. One dialog at a time lives
// in `askpopupobj`; a request that finds one open when its delay ends is dropped. The
// dialog holds the back key (`ModalHold`) and writes `GameManager::EnableBackKey` off while
// it is open; the answer's routine writes it on again.
class ProcessButtonConfirmPart {
 public:
#define GC_ASK_TYPE_ENUMERATOR(name, value) name = value,
  enum class eAskType : int32_t { GC_ASK_TYPE_LIST(GC_ASK_TYPE_ENUMERATOR) };
#undef GC_ASK_TYPE_ENUMERATOR
  static constexpr int32_t kLastAskType = 154;
  struct AskTypeName {
    int32_t value;
    std::string_view name;
  };
#define GC_ASK_TYPE_ENTRY(name, value) AskTypeName{value, #name},
  // Every kind in order, for logs and the list's own check.
  static constexpr std::array kAskTypeNames{GC_ASK_TYPE_LIST(GC_ASK_TYPE_ENTRY)};
#undef GC_ASK_TYPE_ENTRY
  // The kind's name, or the empty text for a value outside 0 to 154.
  static std::string_view AskTypeNameOf(eAskType kind);
  friend constexpr std::string_view ui_enum_name(eAskType) { return "ProcessButton::eAskType"; }

  // The object the last `askpopup` was given; some answers read it.
  eng::Handle<eng::Object> clickedObj;

  // Opens the dialog of `asktype` after `time` seconds, without any check; with the click
  // sound when `bSound`. Removes the tutorial pointer.
  void askpopup(eng::ui::ObjectRef obj, eAskType asktype, std::string param, bool bSound, float time);
  // The kind's client-side check: a refusal message, an action at once, or `askpopup`. A kind
  // without a check does nothing at all.
  void askpopupcheck(eng::ui::ObjectRef obj, eAskType asktype, std::string param);
  // A routine, not yet started: `askpopupcheck` after `time` seconds.
  eng::Routine delayaskpopupcheck(float time, eng::ui::ObjectRef obj, eAskType asktype, std::string param);

  // The builder's routine, not yet started: waits `time` seconds (0: the next frame), then
  // builds, fills and shows the dialog unless one is open already.
  eng::Routine delayaskpopup(float time, eAskType asktype, std::string param);
  // The plain warning dialog of `Callofbeast`: click sound, then `delayaskpopupnew` started.
  void askpopupnew(eng::ui::ObjectRef obj, eAskType asktype, std::string param, float time);
  eng::Routine delayaskpopupnew(float time, eAskType asktype, std::string param);

  // The answer: click sound when `bSound`, then `delaysearchaskYesNo` started.
  void searchaskYesNo(eng::ui::ObjectRef obj, bool bYes, eAskType asktype, std::string param, bool bSound);
  // Closes the dialog, waits 0.2 s, turns the back key on and runs the kind's Yes or No action.
  eng::Routine delaysearchaskYesNo(bool bYes, eAskType asktype, std::string param);

  // Where the builder finds the content rule of a kind: null means the content table
  // (`AskContentRuleOf`). Tests point it elsewhere to give a kind a rule of their own.
  using AskContentRule = AskRuleResult (*)(AskRuleContext& context, AskContent& content);
  AskContentRule (*askContentRuleOf)(eAskType kind) = nullptr;

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // What a kind's pending question holds while it waits: the PvP batch flag (56, 75) and the
  // "UpgradeAll" buttons (76, 77, 102; 98 the memory list's). Released when the question is
  // dropped, cancelled or answered No.
  void ReleaseAskHolds(eAskType asktype);
  // The refusal message box of a check or an answer: the texts of the two keys.
  void AskRefused(std::string_view titleKey, std::string_view descKey);
  void RunAskAction(bool bYes, eAskType asktype, const std::string& param);
};
