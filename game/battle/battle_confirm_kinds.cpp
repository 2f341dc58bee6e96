// The confirmation kinds of the legend and mystery dungeons and the dimension crack: the code of the kinds
// that compute something, then their rows in kind order.
#include <algorithm>
#include <string>
#include <string_view>

#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_fwd.h"

namespace askcontent {

namespace {

// 57: the ticket of the legend dungeon in the parameter.
void LegendDungeonTicket(Ask& a) {
  constexpr Goods kTickets[] = {G::money,
                                G::DimentionDungeonTicket, G::DarkDungeonTicket, G::CelestialDungeonTicket,
                                G::GirlClassEXDungeonTicket, G::BloodDungeonTicket, G::SpecialDungeonTicket,
                                G::DimentionDungeonTicket, G::DarkDungeonTicket, G::CelestialDungeonTicket};
  const int64_t dungeon = Exactly(a.Param()).value_or(0);
  a.Pay(dungeon >= 1 && dungeon <= 9 ? kTickets[dungeon] : G::money, 1);
}

using StageCol = GDM::MysteryDungeonStageTemplate_;

// The total of a column over the stage rows `first` to `last`, kept inside the table.
int64_t StageTotal(Ask& a, int64_t first, int64_t last, StageCol col) {
  const int64_t top = GDM::MysteryDungeonStageTemplate.Rows() - 1;
  int64_t total = 0;
  for (int64_t row = std::max<int64_t>(first, 0); row <= std::min(last, top); ++row) {
    total += a.Number(GDM::MysteryDungeonStageTemplate, row, col);
  }
  return total;
}

// 79: the legend dungeon in the parameter.
void LegendDungeonLater(Ask& a) {
  constexpr const char* kBodies[] = {nullptr,
                                     "PB_TEXT_WILLYOUENTERDIMENSIONDUNGEON", "PB_TEXT_WILLYOUENTERDARKDUNGEON",
                                     "PB_TEXT_WILLYOUENTERCELESTIALDUNGEON", "PB_TEXT_WILLYOUENTERGIRLCLASSEXDUNGEON",
                                     nullptr, nullptr,
                                     "PB_TEXT_WILLYOUENTERDIMENSIONDUNGEON", "PB_TEXT_WILLYOUENTERDARKDUNGEON",
                                     "PB_TEXT_WILLYOUENTERCELESTIALDUNGEON"};
  const int64_t dungeon = Exactly(a.Param()).value_or(0);
  if (dungeon >= 1 && dungeon <= 9 && kBodies[dungeon] != nullptr) a.Body(a.Text(kBodies[dungeon]));
}

// 89 and 90: the dungeon's gem stone (field 0) by the size of the offer (field 2).
void LegendGemPrice(Ask& a) {
  constexpr Goods kGems[] = {G::money, G::DimentionGemStone, G::DarkGemStone, G::CelestialGemStone,
                             G::GirlClassEXGemStone, G::BloodGemStone, G::SpecialGemStone};
  const int64_t dungeon = Exactly(a.Field(0)).value_or(0);
  const std::string& size = a.Field(2);
  const int64_t amount = size == "2" ? 8000 : size == "1" ? 10000 : size == "0" ? 15500 : 100;
  a.Pay(dungeon >= 1 && dungeon <= 6 ? kGems[dungeon] : G::money, amount);
}

// 128 and 129: the act and stage of the target (field 1); stage "0" reads as 1.
Args TargetStage(Ask& a) {
  const int64_t stage = a.FieldNumber(1);
  std::string number(a.Cell(GDM::MysteryDungeonStageTemplate, stage, StageCol::Stage));
  return {std::string(a.Cell(GDM::MysteryDungeonStageTemplate, stage, StageCol::Act)), number == "0" ? "1" : number};
}

// 128 and 129: the move rewards of the stages passed between field 0 and field 1; none, or
// nothing to pay: the text alone.
void MoveStageReward(Ask& a) {
  const int64_t from = a.FieldNumber(0);
  const int64_t to = a.FieldNumber(1);
  if (from == to) return;
  const int64_t first = to < from ? to : from + 1;
  const int64_t last = to < from ? from - 1 : to;
  const int64_t total = StageTotal(a, first, last, StageCol::MoveRewardValue);
  if (total <= 0) return;
  a.Show(Look::price);
  a.Pay(static_cast<int32_t>(a.Number(GDM::MysteryDungeonStageTemplate, last, StageCol::MoveRewardType)), total);
}

// The stage coins of a move (131, 133): part 1 of field 0 the current stage, part 2 the
// coins held, field 1 the target.
struct CoinMove {
  int64_t kill;     // what the current stage asks
  int64_t held;     // the coins held
  int64_t between;  // what the stages between ask
};

CoinMove CoinsOfMove(Ask& a) {
  const int64_t from = NumberOr0(Piece(a.Field(0), '#', 1));
  const int64_t held = NumberOr0(Piece(a.Field(0), '#', 2));
  const int64_t to = a.FieldNumber(1);
  const int64_t kill = a.Number(GDM::MysteryDungeonStageTemplate, from, StageCol::killCondition);
  const int64_t between = to > from ? StageTotal(a, from + 1, to - 1, StageCol::killCondition)
                                    : StageTotal(a, to + 1, from - 1, StageCol::killCondition);
  return {kill, held, between};
}

// 131: the coins still missing here, and those of the stages between.
void MoveWithCoins(Ask& a) {
  const CoinMove move = CoinsOfMove(a);
  const int64_t missing = move.kill - std::min(move.kill, move.held);
  if (move.between < 1) return a.Body("PB_TEXT_MYSTERY_MOVESTAGE_USECOIN", {std::to_string(missing)});
  a.Body("PB_TEXT_MYSTERY_MOVESTAGE_USECOIN2",
         {std::to_string(missing), std::to_string(move.between), std::to_string(move.between + missing)});
}

constexpr KindRule kKinds[] = {
    {.kind = Kind::LegendDungeonJoin, .title = "PB_TEXT_LEGENDDUNGEONENTERREQUEST", .look = Look::price,
     .own = LegendDungeonTicket},
    {.kind = Kind::LegendDungeonEnterLater, .title = "PB_TEXT_LEGENDDUNGEONENTER", .own = LegendDungeonLater},
    {.kind = Kind::goToLegendDungeonTicketStore, .title = "SVR_TEXT_0194", .body = "SVR_TEXT_0198"},
    {.kind = Kind::recovery_DimentionCrack_Girl, .title = "PB_TEXT_DIMENSIONCRACK",
     .body = "PB_TEXT_USERECOVERTICKETCHECK", .look = Look::icon, .icon = "DimensionEntryTicket"},
    {.kind = Kind::recovery_LegendDungeon_Girl, .title = "PB_TEXT_LEGENDDUNGEON",
     .body = "PB_TEXT_USERECOVERTICKETCHECK",
     .look = Look::icon, .icon = "CommonEntryTicket"},
    {.kind = Kind::LegendDungeonBuyItem, .title = "PB_TEXT_BUYIT", .look = Look::price, .own = LegendGemPrice},
    {.kind = Kind::LegendDungeonBuyItemExternalShop, .title = "PB_TEXT_BUYIT", .look = Look::price,
     .own = LegendGemPrice},
    {.kind = Kind::MysteryDungeonOpenTreasure},
    {.kind = Kind::LegendDungeonBuyAllitem, .title = "PB_TEXT_LEGENDDUNGEON", .body = "PB_TEXT_BUYALLCHECK"},
    {.kind = Kind::mysteryDungeonOpenStage, .title = "PB_TEXT_MYSTERYDUNGEON_STAGE_OPEN_TITLE", .look = Look::priceIcon,
     .priceSprite = true,
     .own = [](Ask& a) {
       const int64_t stage = a.FieldNumber(0);
       a.Pay(static_cast<int32_t>(a.Number(GDM::MysteryDungeonStageTemplate, stage, StageCol::RewardType)),
             a.Number(GDM::MysteryDungeonStageTemplate, stage, StageCol::RewardValue));
     }},
    {.kind = Kind::mysteryDungeonMoveOtherActStage, .title = "PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE",
     .body = "PB_TEXT_MOVESTAGE_DESC", .look = Look::type3, .args = TargetStage, .own = MoveStageReward},
    {.kind = Kind::mysteryDungeonMoveStage, .title = "PB_TEXT_MYSTERYDUNGEON_MOVE_ACTSTAGE_TITLE",
     .body = "PB_TEXT_MOVESTAGE_DESC", .look = Look::type3, .args = TargetStage, .own = MoveStageReward},
    {.kind = Kind::mysteryDungeonMoveStageUseCoin, .title = "PB_TEXT_MOVESTAGE_TITLE", .look = Look::type3,
     .own = MoveWithCoins},
    {.kind = Kind::mysteryDungeonUseStageCoin, .title = "PB_TEXT_MOVESTAGE_TITLE", .look = Look::priceIcon,
     .priceSprite = true,
     .own = [](Ask& a) {
       const CoinMove move = CoinsOfMove(a);
       a.Pay(G::MysteryDungeonStageCoin, move.kill + move.between - move.held);
     }},
    {.kind = Kind::mysteryDungeonAttackOtherStageCheck, .title = "PB_TEXT_ATTACK_OTHER_STAGE_TITLE",
     .body = "PB_TEXT_MYSTERY_ATTACK_OTHER_STAGE", .look = Look::type4,
     .own = [](Ask& a) {
       const int64_t monster = NumberOr0(Piece(a.Field(0), '#', 1));
       a.Pay(G::MysteryDungeonStageCoin, a.Number(GDM::MysteryDungeonMonsterTemplate, monster,
                                                  GDM::MysteryDungeonMonsterTemplate_::AttackOtherStageValue));
     }},
    {.kind = Kind::mysteryDungeonAttackOtherStage},
    {.kind = Kind::LegendDungeonOnlyOneJoinCheck, .title = "PB_TEXT_LEGENDDUNGEONENTER",
     .body = "PB_TEXT_LEGENDDUNGEON_CHOOSEONE_CHECK"},
    {.kind = Kind::MysteryDungeonResetGirl, .title = "PB_TEXT_MYSTERYRESETGIRLTITLE",
     .body = "PB_TEXT_MYSTERYRESETGIRLDESC",
     .look = Look::type3,
     .args = [](Ask& a) -> Args {
       const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Param());
       return {girl != nullptr ? a.GirlName(NumberOr0((*girl)[MemoryField::id])) : ""};
     }},
    {.kind = Kind::GoToMysteryDungeonShop, .title = "SVR_TEXT_MYSTERY_POPUP_TITLE",
     .body = "PB_TEXT_MYSTERYDUNGEONSTORE",
     .look = Look::type3},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> BattleConfirmKinds() { return kKinds; }

}  // namespace askcontent
