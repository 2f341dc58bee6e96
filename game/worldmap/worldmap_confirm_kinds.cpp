// The confirmation kinds of the adventure sweeps and the tent: the code of the kinds
// that compute something, then their rows in kind order.
#include <string>
#include <string_view>

#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/ui_text.h"

namespace askcontent {

namespace {

// 47: the tent's opening item by field 1 ("0" normal, "1" power tent).
void TentOpenPrice(Ask& a) {
  if (a.Field(1) == "0") a.Pay(G::tentOpenItem, 1);
  if (a.Field(1) == "1") a.Pay(G::powerTentOpenItem, 1);
}

// 113 and 114: only from VIP grade 5; below it the refusal shows instead.
void VipFiveOnly(Ask& a) {
  if (a.Data(Slot::vipTotalcrystallastgrade) > 4) return;
  PartOf<ProcessButtonMessagePart>(a.ui()).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_VIPORLEVEL9", "main");
  a.Cancel();
}

constexpr KindRule kKinds[] = {
    {.kind = Kind::TentOpenItem, .title = "PB_TEXT_WILLYOUOPENTENT", .look = Look::price, .own = TentOpenPrice,
     .sound = true},
    {.kind = Kind::TentSeatFight, .body = "PB_TEXT_WILLYOUTAKEHISSEAT",
     .args = [](Ask& a) -> Args { return {ui::EscapeMarkup(a.Field(2)), a.Field(3)}; },
     .own = [](Ask& a) { a.content().title.clear(); }},
    {.kind = Kind::TentUserGuardItem, .title = "PB_TEXT_WILLYOUUSEEGGITEM", .look = Look::price,
     .price = Pay(G::tentGuardItem)},
    {.kind = Kind::sweepAdventure, .title = "PB_TEXT_SWEEPADVENTURE", .body = "PB_TEXT_SWEEPADVENTUREDESC"},
    {.kind = Kind::sweepAdventureAll, .title = "PB_TEXT_SWEEPADVENTUREALL_TITLE",
     .body = "PB_TEXT_SWEEPADVENTUREALL_DESC",
     .own = VipFiveOnly},
    {.kind = Kind::GetPieceAllSelectAdventure, .title = "PB_TEXT_GETPIECEALLSELECTADVENTURE_TITLE",
     .body = "PB_TEXT_GETPIECEALLSELECTADVENTURE_DESC", .own = VipFiveOnly},
    {.kind = Kind::TentTrap, .title = "PB_TEXT_TRAPQUESTION", .body = "PB_TEXT_DIRTYFIGHT_REMAINITEM",
     .look = Look::icon, .args = [](Ask& a) -> Args { return {std::to_string(a.Data(Slot::trap)), ""}; },
     .own = [](Ask& a) { a.Icon(a.GoodsSprite(Idx(G::trap))); }},
    {.kind = Kind::useExpulsion, .title = "PB_TEXT_ASK_USE_EXPULSION_TITLE", .look = Look::priceIcon,
     .priceSprite = true, .price = Pay(G::Expulsion)},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> WorldmapConfirmKinds() { return kKinds; }

}  // namespace askcontent
