// The myth summon's road after the two confirmations: the power popup, the waiting popup, the
// request and the reply; and the total power the popup compares.
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/girls/game_manager_girls_header_part.h"
#include "game/girls/myth_rules.h"
#include "game/girls/owned_girl_lookup.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/girls/process_button_girl_myth_part.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/header/reply_header.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using M = GDM::GirlMythGroup_;
using I = GDM::itemTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using combat_text::IntOr;

using Totals = std::array<double, 3>;

// The equipped items' stats and rates. A slot whose item has no record adds nothing.
void AddItems(const playerinfo& player, Totals& totals, Totals& rates) {
  // Each slot holds an item's unique number, not its template id, so the stats take two lookups:
  // the inventory by unique number, then the item template by the id found there.
  static constexpr Int kSlots[] = {Int::itemslot_1, Int::itemslot_2, Int::itemslot_3,
                                   Int::itemslot_4, Int::itemslot_5, Int::itemslot_6};
  using Item = playerinfo::ST_Inventory_items;
  for (const Int slot : kSlots) {
    const int64_t unique = player.Data_int[slot];
    if (unique < 1) continue;
    // A unique number the inventory does not hold is passed over like an empty slot, so the result
    // has to be tested before it is read.
    const auto found = player.inventory_item.find(static_cast<int32_t>(unique));
    if (found == player.inventory_item.end()) continue;
    const int32_t id = found->second[Item::id];
    if (id < 1) continue;
    const int32_t level = found->second[Item::level];
    const int32_t bigtype = IntOr(GDM::itemTemplate(id, I::bigtype), 0);
    const I stats[] = {I::rich, I::manner, I::sexy};
    const I statRates[] = {I::richrate, I::mannerrate, I::sexyrate};
    // The flat stat and the rate are tested separately and scaled by different helpers, so an item
    // with a rate but no flat stat still counts. Index 0, 1, 2 means rich, manner, sexy here and
    // in Power; both lists and both totals must keep that order.
    for (size_t i = 0; i < 3; ++i) {
      const int64_t value = IntOr(GDM::itemTemplate(id, stats[i]), 0);
      if (value > 0) totals[i] += Util::GetmultiplebyLevel_base(value, level, 0, 0, "", 0, 0, 0, 0, "", 0, 0);
      const int64_t rate = IntOr(GDM::itemTemplate(id, statRates[i]), 0);
      if (rate > 0) rates[i] += Util::GetmultiplebyLevelItem_base(rate, level, bigtype);
    }
  }
}

// Sums the three stats over the owned girls, then adds a girl who is not owned yet and the worn
// items, and lets PowerOfTotals make one number of them. An empty sub-group and a new girl of 0
// give the present power; real values give the power as it would stand after a summon.
int64_t Power(playerinfo& player, const std::string& withoutSubGroup, int32_t newGirl) {
  Totals totals{}, rates{};
  // Both the empty text and "0" mean that nobody is left out. Without this test an empty argument
  // would match, and drop, owned girls whose own sub-group is empty.
  const bool exclude = !withoutSubGroup.empty() && withoutSubGroup != "0";
  for (const auto& [index, record] : player.inventory_memory) {
    const int32_t id = IntOr(record[F::id], 0);
    if (id < 1) continue;
    const std::string_view subGroup = GDM::somegirlTemplate(id, G::subGroup);
    // The whole sub-group drops out, not one girl: with "7" left out, three owned girls of
    // sub-group 7 all stop counting.
    if (exclude && subGroup != "0" && subGroup == withoutSubGroup) continue;
    const PlayerinfoCombat::OwnedGirlStats stats = player.GetOwnedGirlStats(index, false);
    totals[0] += stats.rich;
    totals[1] += stats.manner;
    totals[2] += stats.sexy;
  }
  // She has no inventory record for GetOwnedGirlStats to read, so her stats are built here from
  // her template. An id below 1 adds nobody.
  if (newGirl >= 1) {
    std::string skills;
    // Thirty pieces are written, with "0" for an empty skill, so a piece's position still tells
    // which skill it is: skill 12 followed by none starts "12_0*0_0*". The cast needs the thirty
    // skill columns to follow skill1 without a gap.
    for (int32_t n = 0; n < 30; ++n) {
      const std::string_view skill = GDM::somegirlTemplate(newGirl, static_cast<G>(static_cast<int32_t>(G::skill1) + n));
      skills += (skill.empty() ? std::string("0") : std::string(skill)) + "_0*";
    }
    const std::string_view grade = GDM::somegirlTemplate(newGirl, G::grade);
    const std::string_view group = GDM::somegirlTemplate(newGirl, G::group);
    const int32_t addstatup = player.GetAddStatUp(group, grade, newGirl, 0, false);
    // Her bonuses come from the player-wide tables as an owned girl's would.
    const int32_t effect = player.girlSkillEffectUp.GetAddSkillEffectGirl(newGirl) +
                           player.girlSkillEffectUp.GetAddSkillEffectGroup(newGirl);
    const int32_t picnic = player.getPicnicSkillEffect(std::to_string(newGirl), group, nullptr);
    const std::string illustrations = player.Getillustration(newGirl, "");
    PlayerinfoCombat::ItemSetCounts sets;
    // This call fills the counts that the next line reads, so the two cannot change places.
    player.getItemSetDictionary(sets);
    const int32_t setRate = PlayerinfoCombat::getItemSetStatRate(group, sets);
    const G base[] = {G::rich, G::manner, G::sexy};
    for (size_t i = 0; i < 3; ++i) {
      // The 1 stands where AddItems passes an item's level, so she is reckoned at level 1, with
      // every skill count at 0 from the text built above.
      totals[i] += Util::GetmultiplebyLevel_base(IntOr(GDM::somegirlTemplate(newGirl, base[i]), 0), 1, IntOr(grade, 0), 0,
                                                 skills, addstatup, 0, picnic, effect, illustrations, setRate, 0);
    }
  }
  // Items count once, after the girls, whichever girls were left out. Their rates stay apart from
  // the totals because PowerOfTotals takes them as an argument of its own.
  AddItems(player, totals, rates);
  return myth::PowerOfTotals(totals, rates, {player.Data_int[Int::stat_rich], player.Data_int[Int::stat_manner],
                                             player.Data_int[Int::stat_sexy]});
}

}  // namespace

// The present power: nobody left out and nobody added. Without a player it is 0.
int64_t ProcessButtonGirlMythPart::CalcMyHP() {
  playerinfo* player = Player();
  return player != nullptr ? Power(*player, "", 0) : 0;
}

// An id that is not a number is read as 0, which adds no girl but still leaves the sub-group out.
int64_t ProcessButtonGirlMythPart::CalcMyHPWithoutGirlSubGroup(std::string withoutGirlSubGroup, std::string newGirlID) {
  playerinfo* player = Player();
  return player != nullptr ? Power(*player, withoutGirlSubGroup, IntOr(newGirlID, 0)) : 0;
}

// The parameter is a row of the myth group table, a '$', then inventory indexes parted by '#'.
// "12$5#9" means row 12 and the owned girls 5 and 9. It is taken apart here for the two power
// figures only; the Yes button passes it on whole.
void ProcessButtonMythSummonPart::OpenSummonMythGirlHPDownWarningPopup(std::string param) {
  ProcessButton& ui = ControllerOf(*this);
  auto& myth = PartOf<ProcessButtonGirlMythPart>(ui);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  playerinfo* player = Player();
  if (player == nullptr) return;
  // Held in the one-small-popup slot, so a screen switch closes it with the rest.
  if (eng::Object* old = screens.TempPopupObj.get()) old->destroy();
  screens.TempPopupObj = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("SummonMyth/SummonMythWarningPopup");
  eng::Object* popup = screens.TempPopupObj.get();
  if (popup == nullptr) return;
  const std::string row = Util::getdataparse(param, 0, '$');
  const std::string newGirl(GDM::GirlMythGroupTemplate(IntOr(row, 0), M::makelink));
  const std::string indexes = Util::getdataparse(param, 1, '$');
  // Only the first girl decides which sub-group is left out; the indexes after her are not looked
  // at here.
  const std::string first = Util::getdataparse(indexes, 0, '#');
  // Without a required girl no sub-group is left out.
  std::string subGroup;
  if (!first.empty()) {
    // The text holds an inventory index, while the sub-group column is keyed by template id, hence
    // the step between. An index that gives no id leaves the sub-group empty.
    const int32_t id = player->GetmemoryGirlID(IntOr(first, 0));
    if (id >= 1) subGroup = std::string(GDM::somegirlTemplate(id, G::subGroup));
  }
  const int64_t before = myth.CalcMyHP();
  const int64_t after = myth.CalcMyHPWithoutGirlSubGroup(subGroup, newGirl);
  ui::SetLabelAt(popup, "PowerDown/ID", player->Data_string[Str::nickname]);
  ui::SetLabelAt(popup, "PowerDown/PowerDownText/PoweBeforeNumb", std::to_string(before));
  ui::SetLabelAt(popup, "PowerDown/PowerDownText/PoweAfterNumb", std::to_string(after));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  // Yes gets the popup as well as the parameter because SendSummonMythGirl closes it itself. No
  // only destroys the popup, so nothing is sent.
  click.AddOnClickEvent(popup->find("BtnYes"), "SendSummonMythGirl", eng::ui::ObjectRef(popup), param);
  click.AddOnClickEvent(popup->find("BtnNo"), "OnClickDestroyObj", eng::ui::ObjectRef(popup));
}

// No request leaves from here. The popup is closed, the sound starts and the parameter moves on to
// the waiting popup; the packet itself is made in OnSendSummonMythGirl.
void ProcessButtonGirlMythPart::SendSummonMythGirl(eng::ui::ObjectRef obj, std::string param) {
  if (eng::Object* popup = obj.get()) popup->destroy();
  SoundManager::Instance().Play(SoundType::SE_MythGirSummon);
  PartOf<ProcessButtonWaitingPart>(*this).waitingpopup(ProcessButtonWaitingPart::eWaitingType::summonmythgirl, std::move(param));
}

void ProcessButtonMythSummonPart::OnSendSummonMythGirl(std::string group, std::string data) {
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket3(Totalpacket_type::SummonMythGirl, std::move(group),
                                                          std::move(data), "", false);
}

// A failed reply changes nothing on screen. A good one carries the entry in field 3, the group in
// field 4 and the new girl in field 5.
void ProcessButtonGirlMythPart::ApplySummonHeader(const ReplyHeader& header) {
  if (!header.success) return;
  const std::optional<int32_t> group = combat_text::ParseInt(header.field(4));
  const std::optional<int32_t> row = combat_text::ParseInt(header.field(3));
  const std::optional<int32_t> girl = combat_text::ParseInt(header.field(5));
  // All three are read before anything is updated, so a reply with one bad field leaves the screen
  // as it was instead of half changed. The test is for a missing number, so a 0 passes.
  if (!group || !row || !girl) {
    eng::log_warning("myth summon: the reply does not name the group, the entry and the girl: {}", header.Describe());
    return;
  }
  // Group and entry are plain integers of the same type, so swapping them would still compile. The
  // sub type takes field 4 and the type takes field 3.
  UpdateSubTypeGirlMyth(*group);
  UpdateTypeGirlMyth(*row);
  PartOf<ProcessButtonGirlEvolutionPart>(*this).ShowGirlEvolveResult(*girl);
}

void GameManagerGirlsHeaderPart::Header_SummonMythGirl(const ReplyHeader& header) {
  // With no live part the reply is dropped; nothing is kept for later.
  if (auto* part = LivePart<ProcessButtonGirlMythPart>()) part->ApplySummonHeader(header);
}
