// The confirmation kinds of the girls (search, memory, dates, slots, skills, evolution, myth summons): the code of the
// kinds that compute something, their checks and answers, then their rows in kind order.
#include "game/girls/girls_kinds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/data/combat/list_text.h"
#include "game/events/tutorial_calls.h"
#include "game/girls/found_girls.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/girl_growth_rules.h"
#include "game/girls/girls_links.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_auto_date_switch_part.h"
#include "game/girls/process_button_found_girls_part.h"
#include "game/girls/process_button_girl_level_up_part.h"
#include "game/girls/process_button_girl_panel_part.h"
#include "game/girls/process_button_girl_upgrade_part.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_switch_part.h"

namespace askcontent {

namespace {

using GirlCol = GDM::somegirlTemplate_;

using SkillCol = GDM::girlskilltemplate_;

int64_t GirlGrade(int64_t girlId) {
  // Clamped before narrowing, because a plain cast could wrap a large id onto another girl's row:
  // 4294967297 would become 1, whereas here it becomes 2147483647. Negative ids all end at -1.
  const auto row = static_cast<int32_t>(std::clamp<int64_t>(girlId, -1, INT32_MAX));
  return GradeOf(GDM::somegirlTemplate(row, GirlCol::grade));
}

// A girl's name, with "+ " and her level from level 2 on.
std::string GirlWithLevel(Ask& a, const playerinfo::MemoryRecord& girl) {
  std::string name = a.GirlName(NumberOr0(girl[MemoryField::id]));
  const int64_t level = NumberOr0(girl[MemoryField::level]);
  return level >= 2 ? name + "+ " + std::to_string(level) : name;
}

// 1: the hunting price by the hunt's kind; the second and third kinds are free once a day.
void HuntingPrice(Ask& a) {
  // `param` is the text that names the hunt, `row` its price row, and `freeOnce` the slot that
  // holds its free tries; Slot::max marks a hunt that has none.
  struct Hunt {
    std::string_view param;
    SysId row;
    Slot freeOnce;
  };
  constexpr Hunt kHunts[] = {{"1", SysId::getgirlprice1, Slot::max},
                             {"2", SysId::getgirlprice2, Slot::dailyhuntingcount2},
                             {"3", SysId::getgirlprice3, Slot::dailyhuntingcount3},
                             {"10", SysId::luxuryhuntingprice, Slot::max}};
  for (const Hunt& hunt : kHunts) {
    if (hunt.param != a.Param()) continue;
    a.Pay(PayRow(hunt.row));
    // Runs after Pay so that the zero is the last value written to the cost. The hunt is free
    // while its slot still holds at least 1.
    if (hunt.freeOnce != Slot::max && a.Data(hunt.freeOnce) >= 1) a.content().cost = 0;
    return;
  }
}

// 5: the found girl's price (field 1 "1": the normal offer); otherwise `minuscrystal` comes
// off for each of the area's three searches that its count (field 0's slot) lacks. A price
// in money is not asked: the offer is taken at once.
void SearchOffer(Ask& a) {
  // Field 0 is the area, field 1 the kind of offer and field 2 the girl's template row.
  const int64_t girl = a.FieldNumber(2);
  const int64_t area = a.FieldNumber(0);
  int64_t goods = 0;
  int64_t amount = 0;
  if (a.Field(1) == "1") {
    goods = a.Number(GDM::somegirlTemplate, girl, GirlCol::getnormalType);
    amount = a.Number(GDM::somegirlTemplate, girl, GirlCol::getnormalValue);
  } else {
    // The three search count slots must lie side by side, as area 3 is reached by adding 2 to the
    // first. An area outside 1 to 3 counts as no searches. With a value of 100, a `minuscrystal`
    // of 10 and 1 search made, the price is 100 - 2 * 10 = 80.
    const int64_t searches = area >= 1 && area <= 3 ? a.Data(static_cast<Slot>(Idx(Slot::searchcount1) + area - 1)) : 0;
    goods = a.Number(GDM::somegirlTemplate, girl, GirlCol::getType);
    amount = a.Number(GDM::somegirlTemplate, girl, GirlCol::getValue) -
             (3 - searches) * a.Number(GDM::somegirlTemplate, girl, GirlCol::minuscrystal);
  }
  // Both offers come through here. The packet goes out while the dialog is still being filled, and
  // Cancel then keeps the question from being asked, so the same offer is not sent a second time
  // by a Yes.
  if (goods == Idx(G::money)) {
    NetworkManager::instance().SendPacket(PACKETTYPE::PT_girlchoicetry, a.Param());
    return a.Cancel();
  }
  a.Pay(static_cast<int32_t>(goods), amount);
}

// 7: the found girls made girlfriends at once: grades 4 to 6 (parameter "1"), else grade 7
// ("2"); the price shown is that of the very list the Yes sends.
void AllToMemory(Ask& a) {
  // Decides the list from the current filter, not from the parameter the question was opened with.
  // Without a player it falls back to type "2" with a price of 0.
  const playerinfo* player = a.Player();
  const GameManagerGirlFilterPart* game = LivePart<GameManagerGirlFilterPart>();
  const ProcessButton& ui = a.ui();
  const int32_t filter = game != nullptr ? game->filterType : 0;
  const std::string type =
      player != nullptr
          ? foundgirls::TakeAllType(*player, LinksAboveGirls().invenGirlFilterType(ui), filter)
          : "2";
  a.Title(type == "1" ? "PB_TEXT_MAKEALLGF456" : "PB_TEXT_MAKEALLGF7");
  // The Yes handler reads the parameter again, so the type worked out here has to be stored there;
  // otherwise title and price could describe one list and the packet another.
  a.SetParam(type);
  a.Pay(G::money, player != nullptr ? foundgirls::TakeAllGirls(*player, type, filter).total : 0);
}

// 9: the owned girl of field 0, by her grade.
void GirlEvolutionPrice(Ask& a) {
  // The field is the key of the owned record, while the grade hangs on the template id inside it.
  // An unknown key is priced with id 0.
  const playerinfo::MemoryRecord* girl = a.FindGirl(a.Field(0));
  const int64_t id = girl != nullptr ? NumberOr0((*girl)[MemoryField::id]) : 0;
  a.Pay(G::cash, PriceOfGrade(a, SysId::evolutiongirl, GirlGrade(id), 5));
}

// 12: the date's price (row field 1), 70 % of it while the date discount runs; the tutorial
// step goes on first.
void DatePrice(Ask& a) {
  using Date = GDM::dateTemplate_;
  const int64_t date = a.FieldNumber(1);
  const int64_t goods = a.Number(GDM::dateTemplate, date, Date::pricetype);
  int64_t amount = a.Number(GDM::dateTemplate, date, Date::pricevalue);
  // The discount changes the amount only and leaves the goods type alone: a date of 200 costs 140
  // while the event runs.
  if (PartOf<ProcessButtonContentPart>(a.ui()).isAdminEventcontent(ProcessButtonContentPart::GachaEvent::date_discount)) {
    amount = SeventyPercentOf(static_cast<double>(amount));
  }
  a.Pay(static_cast<int32_t>(goods), amount);
  tutorialcalls::ProcessTutorial(a.ui(), TutorialStateOf(a.ui()).tutorialsubindex, false);
}

// 20: the price of the next closed slot (characters 3 to 5 of the open-slot flags) before
// the question; none closed: the question alone.
void SlotOpenPrice(Ask& a) {
  const playerinfo* player = a.Player();
  if (player == nullptr) return;
  // One character per slot, with '0' for closed. In "111101" index 3 is open and index 4 closed,
  // so i is 1 and the price comes from the cell after value1.
  const std::string& open = player->Data_string[playerinfo::ST_characterdata_string::binary_slotopen];
  for (size_t i = 0; i < 3; ++i) {
    // The length is tested first because the flag string may be shorter than six characters; a
    // slot without a flag is passed over, not priced.
    if (open.size() > 3 + i && open[3 + i] == '0') {
      const auto cell = static_cast<SysCol>(Idx(SysCol::value1) + static_cast<int32_t>(i));
      const int64_t price = a.Sys(SysId::slotopenprice, cell);
      // Returns at the first closed slot, so one question covers one slot and the others wait for
      // their turn.
      return a.Body(std::to_string(price) + a.content().body);
    }
  }
}

// 27: the girl of record field 1 before the question.
void PlaceGirl(Ask& a) {
  // Puts the girl's name and level in front of the text the table row has already set; if no girl
  // is found, that text stays as it is.
  if (const playerinfo::MemoryRecord* girl = a.NeedGirl(a.Field(1))) a.Body(GirlWithLevel(a, *girl) + a.content().body);
}

// 28: the girl leaving her slot; without one the body is empty.
void TakeGirlOut(Ask& a) {
  // No record key means there is nothing to take out, so the question is dropped. A key whose girl
  // is not owned still asks, with an empty body.
  const std::optional<std::string> key = SlotRecordKey(a, Slot::girlslot1, 3);
  if (!key) return a.Cancel();
  const playerinfo::MemoryRecord* girl = a.FindGirl(*key);
  a.Body(girl != nullptr ? GirlWithLevel(a, *girl) + a.content().body : "");
}

// 37: each girl of `girlUpgradeList` by her grade.
void UpgradeGirlsPrice(Ask& a) {
  // The list holds record indexes, so each is turned into a template id before its grade is read.
  // Prices are added up per girl, and two girls of the same grade count twice. The check of this
  // kind refuses an empty list beforehand.
  const playerinfo* player = a.Player();
  int64_t total = 0;
  for (const int32_t index : GirlsStateOf(a.ui()).girlUpgradeList) {
    const int32_t id = player != nullptr ? player->GetmemoryGirlID(index) : 0;
    total += PriceOfGrade(a, SysId::girlupgradeprice, GirlGrade(id), 7);
  }
  a.Pay(G::cash, total);
}

// 40: the pointer on Yes while the guide mission asks for the special girl.
void SpecialGirlPointer(Ask& a) {
  // Shown only for mission 12 with no progress yet. The flag is set both ways, so a pointer left
  // visible by an earlier question is hidden again.
  const bool guided = a.Data(Slot::guidemission_curcount) == 0 && a.Data(Slot::guidemission_curid) == 12;
  if (eng::Object* effect = a.dialog().find("Yes/tutorialeffect")) effect->set_active(guided);
}

// 61: the skill's return price: the row's crystal, times the skill's condition value,
// times the count in part 1 of field 2.
Args SkillReturnPrice(Ask& a) {
  // Field 2 was put together by SkillReturnCheck, with the count after the '#'. For "5#3", a row
  // price of 10 and a condition value of 2, the text shows 10 * 2 * 3 = 60.
  const std::vector<std::string_view> parts = combat_text::Split(a.Field(2), '#');
  const int64_t count = parts.size() > 1 ? NumberOr0(parts[1]) : 0;
  const int64_t condition = a.Number(GDM::girlskilltemplate, a.FieldNumber(0), SkillCol::conditionvalue);
  return {std::to_string(a.Sys(SysId::returnGirlSkillMaterialPrice, SysCol::value1) * condition * count)};
}

// Names the material in the text of both level-up questions by the skill's upgrade type: type 205
// gives PB_TEXT_RAMEN. An upgrade type missing from the list fills the place with empty text, so a
// new material needs its own pair here.
Args SkillMaterial(Ask& a) {
  constexpr std::pair<int64_t, const char*> kMaterials[] = {
      {89, "PB_TEXT_DARKSTONE"},  {154, "PB_TEXT_DIMENSIONSTONE"},    {155, "PB_TEXT_CELESTIALSTONE"},
      {165, "PB_TEXT_DEVILHEAD"}, {166, "PB_TEXT_RANDOMLEGENDSTONE"}, {170, "PB_TEXT_BLOODSTONE"},
      {205, "PB_TEXT_RAMEN"},     {281, "PB_TEXT_UDON"},              {413, "PB_TEXT_REMEMBERSTONE"}};
  const int64_t type = a.Number(GDM::girlskilltemplate, a.FieldNumber(0), SkillCol::upgradetype);
  for (const auto& [material, key] : kMaterials) {
    if (material == type) return {a.Text(key)};
  }
  return {""};
}

// The skill's `upgradetype` (row field 0); -1 for no row.
int32_t SkillUpgradeType(std::string_view skillRow) {
  // Text that is no number and a cell that does not parse both give -1. The callers compare with 0
  // and 62, so an unknown skill does not pass for one that levels up unasked.
  const std::optional<int32_t> row = combat_text::ParseInt(skillRow);
  if (!row) return -1;
  return combat_text::IntOr(GDM::girlskilltemplate(*row, SkillCol::upgradetype), -1);
}

// Short ways to the shared girl state and the request part for the checks and answers below.
GirlsState& Girls(const AskCall& a) { return GirlsStateOf(a.ui()); }
ProcessButtonRequestPart& Requests(const AskCall& a) { return PartOf<ProcessButtonRequestPart>(a.ui()); }
// Sent as text inside the date packets, so the capitalised words are part of what goes over the
// wire.
std::string AutoDateFlag(const AskCall& a) { return Girls(a).autodate ? "True" : "False"; }

// 12: one date course in half a second, sent without a dialog.
void SendDateCourse(AskCall& a) {
  // Stands where other kinds open their question: it sends the date itself and never calls Opens.
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(a.ui());
  const eng::Micros now = AsBehaviour(a.ui()).world().wall_clock().now_unix();
  // Times are in microseconds. A send at 1,000,000 sets the mark to 1,500,000; a press at
  // 1,499,999 is dropped without a message, and one at 1,500,000 goes through.
  if (now < core.dategogotime) return;
  // The mark moves only when a date is really sent, so repeated early presses do not lengthen the
  // wait.
  core.dategogotime = now + 500'000;
  ParticleOfObj(a);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_dategetpoint, a.Field(0), a.Field(1) + "," + AutoDateFlag(a));
}

// 55: a skill of upgrade type 62 or 0 levels up without a question.
void SkillLevelUpCheck(AskCall& a) {
  // The direct request carries the same three fields that the question would have been opened
  // with. An unknown skill has type -1 and therefore gets the question.
  const int32_t type = SkillUpgradeType(a.Field(0));
  if (type == 62 || type == 0) {
    return Requests(a).sendtotalpacket3(Totalpacket_type::girlstatelevelup, a.Field(0), a.Field(1), a.Field(2), false);
  }
  Opens(a);
}

// 74: all levels of a type 0 skill without a question.
void SkillLevelUpAllCheck(AskCall& a) {
  // Here type 62 is asked about as well, unlike the single level-up above.
  if (SkillUpgradeType(a.Field(0)) != 0) return Opens(a);
  Requests(a).sendtotalpacket3(Totalpacket_type::girlstatelevelupAll, a.Field(0), a.Field(1), a.Field(2), false);
}

// 61: field 3 is the skill level and the count joined by '#'; the whole return must be paid
// for, not one unit of it.
void SkillReturnCheck(AskCall& a) {
  const std::vector<std::string_view> counts = combat_text::Split(a.Field(3), '#');
  // A level below 1, or one that does not parse, means there is nothing to give back, and is
  // refused before the cost is considered.
  if (combat_text::ParseLong(counts[0]).value_or(0) < 1) return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_NOSKILLTORETURN");
  const std::string second = counts.size() > 1 ? std::string(counts[1]) : std::string();
  // A missing or unreadable count is treated as one unit when the cost is worked out.
  const int32_t count = combat_text::IntOr(second, 1);
  // Compares the crystals held with the cost of the full count; holding exactly the cost is
  // enough.
  if (AskPlayerSlot(Slot::crystal) < girl_growth::SkillReturnCost(combat_text::IntOr(a.Field(0), -1), count)) {
    return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHDIA");
  }
  // Rebuilds the parameter, since the dialog expects the count behind field 2. Fields 7, 2, 5 and
  // "9#3" become "7,2,5#3", and SkillReturnPrice then finds 3 as the second part. Changing this
  // layout means changing that method too.
  a.Open(a.kind(), a.Field(0) + "," + a.Field(1) + "," + a.Field(2) + "#" + second);
}

// 83: below the girl's friendship limit only.
void FriendshipAllCheck(AskCall& a) {
  // The parameter is the key of the owned record; one that does not parse looks for -1. An unknown
  // girl is only logged, and no dialog opens.
  const auto girl = a.player().inventory_memory.find(combat_text::IntOr(a.Param(), -1));
  if (girl == a.player().inventory_memory.end()) {
    eng::log_warning("askpopupcheck {}: no owned girl \"{}\"", ProcessButtonConfirmPart::AskTypeNameOf(a.kind()),
                     a.Param());
    return;
  }
  const int64_t friendship = combat_text::ParseLong(girl->second[MemoryField::skillfriendship]).value_or(0);
  // The limit grows with transcendence: 200 on top of a base of 1000 gives 1200, so 1199 still
  // opens the question and 1200 is refused.
  const int64_t limit = combat_text::ParseLong(girl->second[MemoryField::transcendence]).value_or(0) +
                        SystemNumber(SysId::skillfriendshipmax, SysCol::value1);
  if (friendship < limit) return Opens(a);
  a.Refuse("PB_TEXT_FAILED", "PB_TEXT_MAXCOUNT");
}

// 40: the guide mission's special girl clears its tutorial instead of being bought.
void SpecialGirlYes(AskCall& a) {
  // Any mission other than 12 takes the ordinary way and requests the girl with the two fields.
  if (AskPlayerSlot(Slot::guidemission_curid) != 12) {
    return Requests(a).sendtotalpacket(Totalpacket_type::getdarkgirl, a.Field(0), a.Field(1), false);
  }
  // Only the tutorial start depends on this check; the clear request after it is sent either way.
  if (a.player().CheckTutorial(Idx(GDM::TutorialType_::vexmir_)))
    tutorialcalls::StartTutorial(a.ui(), GDM::TutorialType_::vexmir_, false);
  Requests(a).sendtotalpacket(Totalpacket_type::tutorialClear, "102", "moveLobby", false);
}

// One row per question. `check` runs before the dialog and may open it, refuse or act at once;
// `own` and `args` compute prices and text while it is filled; `yes` or `send` answers it.
// Designated fields must follow the order in which KindRule declares them. SummonMythGirl needs
// two rows: its Yes merely asks RealCheckSummonMythGirl with the same parameter, and the second
// Yes goes on.
constexpr KindRule kKinds[] = {
    {.kind = Kind::search_girl_retry,
     .title = "PB_TEXT_WILLYOUHUNTING",
     .look = Look::price,
     .own = HuntingPrice,
     .tutorial = true,
     .check =
         [](AskCall& a) {
           // The daily count limits area 1 only; other areas open the question even when it is 0.
           if (Girls(a).searchgirlAreaIndex == 1 && AskPlayerSlot(Slot::dailyhuntingcount) == 0) {
             return a.Refuse("PB_TEXT_FAILED", "PB_TEXT_USEDALLHUNTINGCOUNTS");
           }
           Opens(a);
         },
     .yes =
         [](AskCall& a) {
           // Sends the area kept in the shared state. The question's parameter served only to
           // choose the price.
           NetworkManager::instance().SendPacket(PACKETTYPE::PT_choicegirl_fromArea, Girls(a).searchgirlAreaIndex);
         }},
    {.kind = Kind::search_buycount,
     .title = "PB_TEXT_WILLYOUBUYHUNTINGTICKET",
     .look = Look::priceIcon,
     .icon = "Paper",
     .price = PayRow(G::cash, SysId::searchsystemdata, SysCol::value3),
     .yes = [](AskCall& a) { LinksAboveGirls().buyitem(a.ui(), 4, "0"); }},
    {.kind = Kind::search_getgirl,
     .title = "PB_TEXT_WILLYOUTALKTO",
     .look = Look::price,
     .own = SearchOffer,
     .tutorial = true,
     .check = OpensAtOnce,
     .send = ByPacket(PACKETTYPE::PT_girlchoicetry)},
    {.kind = Kind::firegirl,
     .title = "PB_TEXT_WILLYOUMAKEHERGF",
     .look = Look::priceIcon,
     .icon = "Currency",
     .price = PayRow(G::money, SysId::firegirl, SysCol::value4),
     .own =
         [](Ask& a) {
           // The price from the row is replaced by 0 while a free one is left for the day.
           if (a.Data(Slot::dailyfreemakegirlcount) >= 1) a.content().cost = 0;
         },
     .send = ByPacket(PACKETTYPE::PT_fireGirl),
     .noAsk = 17},
    {.kind = Kind::tomemory,
     .look = Look::price,
     .own = AllToMemory,
     .check =
         [](AskCall& a) {
           // With no found girls there is nothing to take, and the press ends without a message.
           if (a.player().inventory_girl.empty()) return;
           // Also silent when the filter matches no girl, except under filter type 1, where the
           // question opens regardless of the count.
           if (PartOf<GameManagerGirlFilterPart>(a.game()).filterTypegirlcount == 0 && PartOf<GameManagerGirlFilterPart>(a.game()).filterType != 1) return;
           a.Open(a.kind(), a.Param(), false);
         },
     .yes =
         [](AskCall& a) {
           // Filter "7" forces list "2"; otherwise the type that AllToMemory stored in the
           // parameter is sent.
           PartOf<ProcessButtonFoundGirlsPart>(a.ui()).SendGetAllInventoryGirl(
               LinksAboveGirls().invenGirlFilterType(a.ui()) == "7" ? "2" : a.Param());
         },
     .noAsk = 18},
    {.kind = Kind::evolutiongirl,
     .title = "PB_TEXT_WILLYOUEVOLVE",
     .look = Look::price,
     .own = GirlEvolutionPrice,
     .yes = [](AskCall& a) { NetworkManager::instance().SendPacket(PACKETTYPE::PT_evolution, "2", a.Param()); },
     .no =
         [](AskCall& a) {
           // A No makes the Upgrade button usable again. The clicked object may have been
           // destroyed while the question was open, hence the test.
           if (eng::Object* clicked = a.confirm().clickedObj.get()) EnableButtonAt(clicked, "Upgrade");
         },
     .noAsk = 29},
    {.kind = Kind::dategogo,
     .title = "PB_TEXT_WILLYOUDODATE",
     .look = Look::price,
     .own = DatePrice,
     .tutorial = true,
     .check = SendDateCourse,
     .yes =
         [](AskCall& a) {
           // The same packet as in SendDateCourse, but without the half-second limit.
           NetworkManager::instance().SendPacket(PACKETTYPE::PT_dategetpoint, a.Field(0),
                                                 a.Field(1) + "," + AutoDateFlag(a));
         }},
    {.kind = Kind::ToLobbyGirl,
     .title = "PB_TEXT_SENDTOLOBBY",
     .body = "PB_TEXT_LOBBYGIRLCHANGEDESC",
     .yes =
         [](AskCall& a) {
           // The tutorial moves on from its current sub-index before the request is sent.
           tutorialcalls::ProcessTutorial(a.ui(), TutorialStateOf(a.ui()).tutorialsubindex, false);
           NetworkManager::instance().SendPacket(PACKETTYPE::PT_choicemaingirl, a.Field(0), a.Field(1));
         }},
    {.kind = Kind::openslotindex,
     .title = "PB_TEXT_EXPANDSLOT",
     .body = "PB_TEXT_EXPANDSLOTTO",
     .look = Look::icon,
     .icon = "Dia",
     .own = SlotOpenPrice,
     .check = Opens,
     .send = ByPacket(PACKETTYPE::PT_openitemslot, Values::none)},
    {.kind = Kind::torelation,
     .title = "PB_TEXT_MOVETODATE",
     .body = "PB_TEXT_WILLYOUQUITSEARCH",
     .yes =
         [](AskCall& a) {
           PartOf<ProcessButtonSwitchPart>(a.ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::relation, "");
         }},
    {.kind = Kind::buyitem_searchmileage,
     .title = "PB_TEXT_HUNTINGREWARD",
     .body = "PB_TEXT_WILLYOUGETREWARD",
     .look = Look::icon,
     .icon = "giftbox",
     .send = ByPacket(PACKETTYPE::PT_searchreward, Values::none)},
    {.kind = Kind::registgirlslot,
     .title = "PB_TEXT_WILLYOUPLACEINSLOT",
     .body = "PB_TEXT_PLACEINSLOT",
     .own = PlaceGirl,
     .tutorial = true,
     .check = Opens,
     .send = ByPacket(PACKETTYPE::PT_registgirlslot, Values::fields01)},
    {.kind = Kind::unregistgirlslot,
     .title = "PB_TEXT_WILLYOUDISPLACEFROMSLOT",
     .body = "PB_TEXT_DISPLACEFROMSLOT",
     .own = TakeGirlOut,
     .send = ByPacket(PACKETTYPE::PT_registgirlslot, Values::fields01)},
    {.kind = Kind::upgradegirl,
     .title = "PB_TEXT_WILLYOUUPGRADE",
     .look = Look::price,
     .own = UpgradeGirlsPrice,
     .check =
         [](AskCall& a) {
           // Stops an empty selection here, so the price is summed over at least one girl.
           if (!Girls(a).girlUpgradeList.empty()) return Opens(a);
           a.Refuse("PB_TEXT_FAILED", "PB_TEXT_SELECTUPGRADEMATERIAL");
         },
     .yes = [](AskCall& a) { PartOf<ProcessButtonGirlUpgradePart>(a.ui()).SendPacketUpgradeGirl(); }},
    {.kind = Kind::SpecialGirl,
     .title = "PB_TEXT_SUMMONSPECIALGIRL",
     .body = "PB_TEXT_WILLYOUSUMMONSPECIALGIRL",
     .own = SpecialGirlPointer,
     .yes = SpecialGirlYes},
    {.kind = Kind::memoryGirlSlotAdd,
     .title = "PB_TEXT_ADDGIRLFRIEND",
     .body = "PB_TEXT_EXPAND5SLOTWITHDIA",
     .args = [](Ask& a) -> Args { return {a.Param()}; },
     .check =
         [](AskCall& a) {
           // Slots come in fives, and the integer division gives the purchases already made: with
           // 10 slots added, 10 / 5 + 1 makes this the third.
           BuySlotsCheck(a, AskPlayerSlot(Slot::memoryGirlSlotAdd) / 5 + 1, SysId::memoryGirlSlotAddPrice);
         },
     .send = ByTotal(Totalpacket_type::memoryGirlSlotAdd)},
    {.kind = Kind::girlStateLevelUp,
     .title = "PB_TEXT_SKILLLEVELUP",
     .body = "PB_TEXT_WILLYOULEVELUPSKILL",
     .args = SkillMaterial,
     .check = SkillLevelUpCheck,
     .send = ByTotal3(Totalpacket_type::girlstatelevelup, true),
     .noAsk = 9},
    {.kind = Kind::GarosugilRoadHunting,
     .title = "PB_TEXT_HUNTINGAVENUE",
     .body = "PB_TEXT_WILLYOUDOHUNTINGWITHDIA",
     .look = Look::icon,
     .icon = "Dia",
     .args = [](Ask& a) -> Args { return {std::to_string(a.Sys(SysId::luxuryhuntingprice, SysCol::value2))}; },
     .send = ByPacket(PACKETTYPE::PT_choicegirl_fromArea)},
    {.kind = Kind::returnGirlSkillMaterial,
     .title = "PB_TEXT_SKILLRETURN",
     .body = "PB_TEXT_WILLYOURETURNSKILLWITHDIA",
     .look = Look::icon,
     .icon = "Dia",
     .args = SkillReturnPrice,
     .check = SkillReturnCheck,
     .yes =
         [](AskCall& a) {
           // The return window is closed first, and then the parameter rebuilt by SkillReturnCheck
           // goes out whole, count included.
           PartOf<ProcessButtonGirlPanelPart>(a.ui()).CloseReturnGirlSkill();
           Requests(a).sendtotalpacket(Totalpacket_type::returnGirlSkillMaterial, a.Param(), "", false);
         },
     .noAsk = 11},
    {.kind = Kind::girlStateLevelUpAll,
     .title = "PB_TEXT_SKILLUPGRADEALL",
     .body = "PB_TEXT_SKILLUPGARDEALLCHECK",
     .args = SkillMaterial,
     .check = SkillLevelUpAllCheck,
     .send = ByTotal3(Totalpacket_type::girlstatelevelupAll, true),
     .noAsk = 10},
    {.kind = Kind::girlStateItemFriendshipAll,
     .title = "PB_TEXT_FRIENDSHIPALL",
     .body = "PB_TEXT_FRIENDSHIPALLCHECK",
     .check = FriendshipAllCheck,
     .yes = [](AskCall& a) { PartOf<ProcessButtonGirlLevelUpPart>(a.ui()).ClickGirlStateItemFriendshipAll(a.Param()); }},
    {.kind = Kind::evolutionGirlAll,
     .title = "PB_TEXT_EVOLUTIONGIRLALL_TITLE",
     .body = "PB_TEXT_EVOLUTIONGIRLALL_DESC",
     .yes =
         [](AskCall& a) {
           // The girls come from the list kept in the shared state, not from the parameter, so
           // that list must still be the intended one when Yes is pressed.
           Requests(a).sendtotalpacket(Totalpacket_type::evolutionGirlAll, Girls(a).evolutionAllGirlList, "", false);
         },
     .release = [](ProcessButton& ui) { EnableButtonAt(PropertyRoot(ui), "memory/MemoryWindow/Select/UpgradeAll"); }},
    {.kind = Kind::SevenevolutionGirlAll,
     .title = "PB_TEXT_SEVEN_EVOLUTIONGIRLALL_TITLE",
     .body = "PB_TEXT_SEVEN_EVOLUTIONGIRLALL_DESC",
     .yes = [](AskCall& a) { NetworkManager::instance().SendPacket(PACKETTYPE::PT_evolution, "4", a.Param(), ""); }},
    {.kind = Kind::useGirlRandomBoxAll,
     .title = "PB_TEXT_USEITEMRANDOMALL_TITLE",
     .body = "PB_TEXT_USEGIRLRANDOMALL_DESC",
     .args = BoxesToOpen,
     .send = ByTotal(Totalpacket_type::usegoods, Values::fields01),
     .noAsk = 22},
    {.kind = Kind::SummonMythGirl,
     .title = "PB_TEXT_SUMMONGIRL_TITLE",
     .body = "PB_TEXT_SUMMONGIRL_DESC",
     .check = OpensAtOnce,
     .yes = [](AskCall& a) { a.confirm().askpopupcheck({}, Kind::RealCheckSummonMythGirl, a.Param()); }},
    {.kind = Kind::AutoDateAll,
     .title = "PB_AUTODATE_POPUP_TITLE",
     .own =
         [](Ask& a) {
           // The text depends on the auto-date tab selected when the dialog is filled: tab 1 gives
           // the normal wording, and every other value the special one.
           a.Body(a.Text(GirlsStateOf(a.ui()).AutoDateSelectTab == 1 ? "PB_TEXT_ONDATENORMAL"
                                                                                       : "PB_TEXT_ONDATESPECIAL"));
         },
     .sound = true,
     .yes = [](AskCall& a) { PartOf<ProcessButtonAutoDateSwitchPart>(a.ui()).onclickautodateOnce(); },
     .noAsk = 23},
    {.kind = Kind::RealCheckSummonMythGirl,
     .title = "PB_TEXT_SUMMONGIRL_REAL_TITLE",
     .body = "PB_TEXT_SUMMONGIRL_REAL_DESC",
     .check = OpensAtOnce,
     .yes = [](AskCall& a) { PartOf<ProcessButtonMythSummonPart>(a.ui()).OpenSummonMythGirlHPDownWarningPopup(a.Param()); }},
};
// A row inserted out of kind order stops the build here instead of failing at run time.
static_assert(InKindOrder(kKinds));

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const KindRule> GirlsConfirmKinds() { return kKinds; }

}  // namespace askcontent
