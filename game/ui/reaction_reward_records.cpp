// Reward reaction records (kind 119): the gain an action brought, shown on the screen the
// action came from. The goods themselves arrive by their own records; these only show them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/game_manager_ui_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/kind_tables.h"
#include "game/ui/process_button.h"
#include "game/ui/purchase_event.h"
#include "game/ui/reaction_reward_fields.h"
#include "game/ui/reaction_reward_kinds.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/reaction_reward_timing.h"

namespace replies {

// Both parts are read before either is tested. For Data "2#5#100#3" this gives goods 5 and amount
// 100. On none, `fields` already holds the reason, so callers return `fields.Failure()`.
std::optional<Gain> ReadGain(RewardFields& fields) {
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  if (!goods || !amount) return std::nullopt;
  return Gain{*goods, *amount};
}

// The target is passed on unchecked; the callers here have tested it before.
void FlyIn(ProcessButton& ui, eng::Object* target, const Gain& gain, bool big) {
  PartOf<ProcessButtonDetailPart>(ui).reactionreward(target, gain.goods, gain.amount, big);
}

namespace {

using GDM = GameDataManager;
using RT = reactionrewardtype;
using Tap = ProcessButtonCorePart::eMenuTap;

// One row fly-in: the screen, the walk below it and the size. In a walk, "<r>" is child
// [0] - 1, "<r0>" child [0], "<s>" child [3], "<c0>" child 0, "<built>" the row the recycling
// list built for item [0] - 1; "{0}" and "{3}" in a name stand for those parts as sent.
struct RowFlyIn {
  RT type;
  // Finds the object the walk starts from, at the time of the record. Null means the screen is
  // closed, which ends the record early rather than failing it.
  eng::Object* (*screen)(ProcessButton& ui);
  std::string_view walk;
  bool big;
};

eng::Object* Screen(const eng::Handle<eng::Object>& handle) { return handle.get(); }
// The member is a template argument, so each screen gets a plain function of its own whose address
// can stand in the constexpr table. The two templates below work the same way.
template <auto Field>
eng::Object* ScreenOf(ProcessButton& ui) {
  return Screen(PartOf<ProcessButtonScreensPart>(ui).*Field);
}
template <Tap tab>
eng::Object* TabOf(ProcessButton& ui) {
  return Screen(PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<std::size_t>(tab)]);
}
template <PurchaseEvent kind>
eng::Object* PackageOf(ProcessButton& ui) {
  // A null popup array is treated like a closed popup.
  const auto& popups = PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray;
  return popups ? Screen((*popups)[static_cast<std::size_t>(kind)]) : nullptr;
}
// The guild charge reward screen is not built yet: its records find it closed.
eng::Object* NoScreen(ProcessButton&) { return nullptr; }

using S = ProcessButtonScreensPart;
// Shared by six package rows. With Data "2#5#100#3" the walk takes child 1 of "RealpantList" and
// then the object named "itemslot_items_3".
constexpr std::string_view kPantiWalk = "RealPantWindow/RealPantScrollview/RealpantList/<r>/itemslot_items_{3}";

// Looked up by type, so the order of rows is free. Mind the base of each index: `<r>` and
// `<built>` take a part counted from 1, `<r0>` and `<s>` one counted from 0. A walk without marks,
// such as the one for `rankingeventdia`, needs neither part 0 nor part 3.
constexpr std::array kRowFlyIns{
    RowFlyIn{RT::dailypackage, &ScreenOf<&S::dailypackageobj>, "NormalScroll/Grid/<built>/Grid/<s>", true},
    RowFlyIn{RT::rankingeventdia, &ScreenOf<&S::rankingeventplayobj>, "EventStore/CurrentDia", false},
    RowFlyIn{RT::dailycharge, &ScreenOf<&S::dailypackageobj>, "NormalScroll/Grid2/<r>/Grid/<s>", true},
    RowFlyIn{RT::datepivot, &ScreenOf<&S::date>, "Tab/GageBack/Grid/pivot{0}button", false},
    RowFlyIn{RT::dailyreward, &TabOf<Tap::dailyReward>, "SelectScrollView/Grid/<r>/Rewardarea", false},
    RowFlyIn{RT::GuildChargeReward, &NoScreen, "Scroll/Grid/GuildChargeReward_item{0}/ScrollView/Grid/<s>", false},
    RowFlyIn{RT::realpantibounsreward, &PackageOf<PurchaseEvent::RealPantiPackage>, kPantiWalk, false},
    RowFlyIn{RT::purepantibounsreward, &PackageOf<PurchaseEvent::PurePantiPackage>, kPantiWalk, false},
    RowFlyIn{RT::TPantiBonusReward, &PackageOf<PurchaseEvent::TPantiPackage>, kPantiWalk, false},
    RowFlyIn{RT::SilverPantiBonusReward, &PackageOf<PurchaseEvent::SilverPantiPackage>, kPantiWalk, false},
    RowFlyIn{RT::MiniPantiBonusReward, &PackageOf<PurchaseEvent::MiniPantiPackage>, kPantiWalk, false},
    RowFlyIn{RT::CopperPantiBonusReward, &PackageOf<PurchaseEvent::CopperPantiPackage>, kPantiWalk, false},
    RowFlyIn{RT::PeriodEventReward, &ScreenOf<&S::PeriodEventDetailObj>, "Contents/Scroll View/Grid/<r0>/GridItem/<s>",
             true},
    RowFlyIn{RT::sendchattingcrystal, &ScreenOf<&S::ChatObj>, "Input/Sprite", true},
    RowFlyIn{RT::mysteryDungeonTreasure, &ScreenOf<&S::MysteryDungeonEventStore>, "MysteryStoreScrollView/Grid/<c0>/Icon",
             false},
    RowFlyIn{RT::AttendanceReward, &ScreenOf<&S::attendanceRewardObj>, "ItemGrid/<s>", true},
    RowFlyIn{RT::buyGuildStore, &ScreenOf<&S::guildstoreobj>, "Scroll/Grid/<r>/ProductImage", false},
};

// `ReactRow` runs this search at compile time, so a record pays nothing for the length of the
// table. Null means the type has no row.
constexpr const RowFlyIn* FindRowFlyIn(RT type) {
  for (const RowFlyIn& row : kRowFlyIns) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

constexpr bool Uses(std::string_view walk, std::string_view mark) { return walk.find(mark) != std::string_view::npos; }

// The parts of the Data a row's walk reads, found in the table once, not for every record.
struct WalkReads {
  bool row;    // part 0 as a row or item index
  bool text0;  // part 0 in a name
  bool slot;   // part 3, as a child index or in a name
};
constexpr WalkReads ReadsOf(std::string_view walk) {
  // "<r" is left open on purpose of matching: it finds both "<r>" and "<r0>". For `kPantiWalk` the
  // result is row true, text0 false and slot true.
  return {Uses(walk, "<r") || Uses(walk, "<built>"), Uses(walk, "{0}"), Uses(walk, "<s>") || Uses(walk, "{3}")};
}

// Walks `walk` from the screen, reading only the parts it names.
RewardTarget WalkRow(const DataRecord& record, eng::Object* screen, std::string_view walk, RewardFields& fields) {
  RewardTarget target(record, screen);
  // One step is one level down, either a marked child or a name. When a `Child`, `Built` or `Path`
  // call stops the walk, the later steps leave the target as it is.
  for (std::string_view step : net::SplitView(walk, '/')) {
    if (step == "<r>" || step == "<built>") {
      const std::optional<int32_t> row = fields.Int(0);
      // Leaving here keeps the target on the last object reached, not on null, so the caller has
      // to ask `fields.failed()` before it uses the target.
      if (!row) break;
      // Rows are sent counted from 1: a 2 means child 1. A sent 0 becomes child -1, which `Child`
      // turns into a failed record.
      if (step == "<r>") target.Child(*row - 1);
      else target.Built(*row - 1);
    } else if (step == "<r0>" || step == "<s>") {
      const std::optional<int32_t> n = fields.Int(step == "<r0>" ? 0 : 3);
      if (!n) break;
      // Used as sent, without subtracting 1: these parts count from 0.
      target.Child(*n);
    } else if (step == "<c0>") {
      target.Child(0);
    } else {
      std::string name(step);
      // Both marks are tried on each plain name, and each is replaced at its first place. With
      // part 0 sent as "3", "pivot{0}button" becomes "pivot3button"; a name without marks goes
      // through unchanged.
      for (const auto& [mark, part] : {std::pair{std::string_view("{0}"), 0}, std::pair{std::string_view("{3}"), 3}}) {
        const std::size_t at = name.find(mark);
        if (at == std::string::npos) continue;
        const std::optional<std::string_view> text = fields.Text(static_cast<std::size_t>(part));
        if (!text) return target;
        name.replace(at, mark.size(), *text);
      }
      target.Path(name);
    }
  }
  return target;
}

// Runs a table row in a fixed order: check the parts, find the screen, walk to the target, then
// start the fly-in. Bad parts fail the record, while a closed screen or an object that is not
// there ends it early.
RecordResult ShowRowFlyIn(const DataRecord& record, const RowFlyIn& row, WalkReads reads, RewardFields& fields) {
  // The parts are read before the screen is looked at, so bad Data fails with the screen closed.
  const std::optional<int32_t> goods = fields.Int(1);
  const std::optional<int64_t> amount = fields.Int64(2);
  // The values are dropped here, since `WalkRow` reads them again; these calls are made for the
  // failure they may set. Parts the walk does not use are not asked for, so "0#5#100" is enough
  // for `rankingeventdia`.
  if (reads.row) fields.Int(0);
  if (reads.text0) fields.Text(0);
  // Part 3 must be a number even where the walk pastes it into a name as text.
  if (reads.slot) fields.Int(3);
  if (fields.failed()) return fields.Failure();
  // This pair shows no fly-in and returns before any screen is looked up. It stands after the
  // checks, so bad Data still fails, and `*goods` is known to hold a value.
  if (row.type == RT::buyGuildStore && *goods == kGirlfriendGoods) return {};
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = row.screen(*ui);
  if (!Require(record, screen != nullptr, NameOfReactionReward(row.type))) return RecordResult::EndedEarly();
  RewardTarget target = WalkRow(record, screen, row.walk, fields);
  // Asked before the target, because a walk cut short by a bad part can still stand on an object.
  if (fields.failed()) return fields.Failure();
  // `Result` tells the two cases apart: a child index outside its parent fails the record, a
  // missing path or unbuilt row ends it early.
  if (target.at() == nullptr) return target.Result();
  // Played once the target is known, so a record that shows nothing stays silent.
  if (row.type == RT::datepivot) SoundManager::Instance().Play(SoundType::Ddororong01);
  PartOf<ProcessButtonDetailPart>(*ui).reactionreward(target.at(), *goods, *amount, row.big);
  return {};
}


// Value 3: every built treasure row whose own sprite is the used treasure's icon.
RecordResult ReactTreasure(const DataRecord& record, RewardFields& fields) {
  const std::optional<std::string_view> treasure = fields.Text(0);
  // The part is used as text below, yet it has to be a number; this read is there to record the
  // failure if it is not.
  fields.Int(0);
  const std::optional<Gain> gain = ReadGain(fields);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* property =
      PartOf<ProcessButtonCorePart>(*ui).MainUIObj[static_cast<std::size_t>(ProcessButtonCorePart::eMainUI::property)].get();
  eng::Object* window = property != nullptr ? property->try_find("treasure/treasureWindow") : nullptr;
  // The window can exist while it or a parent is hidden, so being found is not enough: it must be
  // active up to the root.
  if (!Require(record, window != nullptr && window->active_in_hierarchy(), "the treasure window")) {
    return RecordResult::EndedEarly();
  }
  // Rows are recognised by sprite name, so the treasure's name is first turned into its icon
  // through the goods type table.
  const std::string icon(GDM::goodstype(GDM::getgoodstypeindex(*treasure), GDM::goodstype_::icon));
  eng::Object* listObject = window->try_find("treasureScrollview/ProductList");
  auto* list = listObject != nullptr ? listObject->get<ScrollWrapper>() : nullptr;
  if (!Require(record, list != nullptr, "the treasure list")) return RecordResult::EndedEarly();
  // Goes through the data rows, not the built ones; a row without a built object or without a
  // sprite is passed over.
  for (int32_t i = 0; i < list->DataSize(); ++i) {
    eng::Object* item = list->GetItem(i);
    const auto* sprite = item != nullptr ? item->get<eng::ui::Sprite>() : nullptr;
    // There is no break: when several rows carry the icon, each gets the fly-in.
    if (sprite != nullptr && sprite->sprite_name() == icon) FlyIn(*ui, item, *gain, false);
  }
  return {};
}

// Shared by values 9 and 47, which differ in how they find `list` and `item`. `item` counts from
// 0, and the callers have already read part 0.
RecordResult ShowOnBuiltRow(const DataRecord& record, RewardFields& fields, std::string_view list, int32_t item) {
  const std::optional<Gain> gain = ReadGain(fields);
  const std::optional<int32_t> slot = fields.Int(3);
  if (fields.failed()) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*ui).diapackageobj.get();
  if (!Require(record, screen != nullptr, "the daily store")) return RecordResult::EndedEarly();
  RewardTarget target(record, screen);
  // From the screen to the list, to the row built for `item`, to that row's "Grid", to the reward
  // slot, counted from 0. The first step that does not succeed decides the result; the rest do
  // nothing.
  target.Path(list).Built(item).Path("Grid").Child(*slot);
  if (target.at() == nullptr) return target.Result();
  FlyIn(*ui, target.at(), *gain, true);
  return {};
}

// Value 9: a daily store row, found in the list of its tab.
RecordResult ReactDailyStore(const DataRecord& record, RewardFields& fields) {
  // Needed before the other parts, since the row decides which list is searched.
  const std::optional<int32_t> row = fields.Int(0);
  if (!row) return fields.Failure();
  // Just tab type "2" leads to the second list; any other value uses the first. The item index
  // from `DailyStoreItem` is counted within the same tab, so the two choices must agree.
  const std::string_view list = GDM::dailystore(*row, GDM::dailystore_::tabtype) == "2" ? "NormalScroll/Grid2" : "NormalScroll/Grid";
  return ShowOnBuiltRow(record, fields, list, DailyStoreItem(*row));
}

// Value 47: an event row of the daily store, always in the second list.
RecordResult ReactDailyStoreEvent(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> row = fields.Int(0);
  if (!row) return fields.Failure();
  const int32_t typeindex = net::Int32Or(GDM::dailyStoreEvent(*row, GDM::dailyStoreEvent_::typeindex));
  // The type index counts from 1 and list items from 0: index 3 is item 2.
  return ShowOnBuiltRow(record, fields, "NormalScroll/Grid2", typeindex - 1);
}

// Gives a value a step that shows nothing. A null entry would instead be logged as unregistered.
// The parts are not read, so any Data is accepted.
RecordResult ReactNothing(const DataRecord&, RewardFields&) { return {}; }

// Needs no screen and no walk, so parts 0 and 3 are ignored. Without a controller the gain is not
// shown, but the record is not marked as ended early.
RecordResult ReactHuntingTicket(const DataRecord& record, RewardFields& fields) {
  const std::optional<Gain> gain = ReadGain(fields);
  if (!gain) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui != nullptr) PartOf<ProcessButtonDetailPart>(*ui).GetSearchingRewardReaction(gain->goods, gain->amount);
  return {};
}

// A row fly-in value, found in the table above.
template <RT type>
RecordResult ReactRow(const DataRecord& record, RewardFields& fields) {
  static constexpr const RowFlyIn* row = FindRowFlyIn(type);
  // Stops the build when a value is sent to `ReactRow` without a row in `kRowFlyIns`; otherwise
  // `row->walk` below would go through null.
  static_assert(row != nullptr, "a row fly-in value has its row");
  static constexpr WalkReads reads = ReadsOf(row->walk);
  return ShowRowFlyIn(record, *row, reads, fields);
}

struct Branch {
  // Dispatch goes by position, not by this field. It is kept so that `ReactionRewardBranches` can
  // show whether entry n really holds value n.
  RT type;
  ReactionStep step;
};

// Entry n handles value n. A null step is the named feature's, which registers it
// (`FeatureRegistry::rewardReactions`).
constexpr std::array<Branch, kReactionRewardTypes> kBranches{{
    {RT::dailymissionreward, &ReactDailyMissionReward},
    {RT::useskillbook, nullptr},  // girls
    {RT::dailypackage, &ReactRow<RT::dailypackage>},
    {RT::treasure, &ReactTreasure},
    {RT::upgradefriendship, nullptr},  // girls
    {RT::guildmission, nullptr},  // guild
    {RT::dailymissionbox, nullptr},  // lobby
    {RT::rankingeventproduct, nullptr},  // events
    {RT::rankingeventdia, &ReactRow<RT::rankingeventdia>},
    {RT::dailystore, &ReactDailyStore},
    {RT::dailycharge, &ReactRow<RT::dailycharge>},
    {RT::datepivot, &ReactRow<RT::datepivot>},
    {RT::dailyreward, &ReactRow<RT::dailyreward>},
    {RT::rankingeventgetreward, &ReactRankingEventGetReward},
    {RT::pvpreward, &ReactPvpReward},
    {RT::dateratereward, nullptr},  // girls
    {RT::totalrewardopen, &ReactOpenRewardWindow},
    {RT::totalrewarditems, &ReactRewardWindowItem},
    {RT::dimentioncrackpoint, nullptr},  // battle
    {RT::GuildDungeonPoint, nullptr},  // battle
    {RT::LegendDungeonStore, nullptr},  // battle
    {RT::LegendDungeonPoint, nullptr},  // battle
    {RT::LegendDungeonRewardWindow, &ReactOpenRewardWindow},
    {RT::LegendDungeonRewardItems, &ReactLegendRewardItem},
    {RT::GuildChargeReward, &ReactRow<RT::GuildChargeReward>},
    {RT::upgradefriendship5, &ReactNothing},
    {RT::realpantibounsreward, &ReactRow<RT::realpantibounsreward>},
    {RT::PeriodEventReward, &ReactRow<RT::PeriodEventReward>},
    {RT::sendchattingcrystal, &ReactRow<RT::sendchattingcrystal>},
    {RT::ItemEvolutionAllTitle, &ReactOpenRewardWindow},
    {RT::ItemUpgradeAllTitle, &ReactOpenRewardWindow},
    {RT::ItemEvolutionOrUpgradeAllItems, &ReactItemAllItem},
    {RT::useGoodsAllTitle, &ReactOpenRewardWindow},
    {RT::useGoodsAllItem, &ReactUseGoodsItem},
    {RT::mysteryDungeonTreasure, &ReactRow<RT::mysteryDungeonTreasure>},
    {RT::purepantibounsreward, &ReactRow<RT::purepantibounsreward>},
    {RT::TPantiBonusReward, &ReactRow<RT::TPantiBonusReward>},
    {RT::DailySchedule, nullptr},  // worldmap
    {RT::SilverPantiBonusReward, &ReactRow<RT::SilverPantiBonusReward>},
    {RT::MiniPantiBonusReward, &ReactRow<RT::MiniPantiBonusReward>},
    {RT::CopperPantiBonusReward, &ReactRow<RT::CopperPantiBonusReward>},
    {RT::PostBoxMultiReceiveReward, &ReactPostBoxMultiReceive},
    {RT::AttendanceReward, &ReactRow<RT::AttendanceReward>},
    {RT::HuntingTicketReceiveReward, &ReactHuntingTicket},
    {RT::DailyMissionReceiveReward, nullptr},  // lobby
    {RT::GuideMissionReceiveReward, nullptr},  // events
    {RT::PostBoxSingleReceiveReward, nullptr},  // guild
    {RT::dailystoreEvent, &ReactDailyStoreEvent},
    {RT::buyGuildStore, &ReactRow<RT::buyGuildStore>},
    {RT::GrowthPowerPackage, &ReactGrowthPowerPackage},
    {RT::DailyMissionPackage, nullptr},  // lobby
}};

}  // namespace

// The item index of a daily store row inside its list: the rows of the other tab that share
// its type, counted back from it, are not in its list.
int32_t DailyStoreItem(int32_t row) {
  using C = GDM::dailystore_;
  const auto& table = GDM::dailystore;
  const std::string_view type = table(row, C::type);
  const std::string_view tab = table(row, C::tabtype);
  const int32_t typeindex = net::Int32Or(table(row, C::typeindex));
  // The searches below start at `row` and go down to 1, so there is nothing to count for a smaller
  // row.
  if (row < 1) return typeindex - 1;
  if (tab == "1") {
    int32_t others = 0;
    // Counts back through the unbroken run of rows of the same type. If rows 1 to 3 share a type
    // with indexes 1 to 3 and row 2 is on tab "2", row 3 gives 3 - 1 - 1 = 1, the second item of
    // its list.
    for (int32_t r = row; r >= 1 && table(r, C::type) == type; --r) {
      if (table(r, C::tabtype) == "2") ++others;
    }
    return typeindex - 1 - others;
  }
  if (tab == "2") {
    // Here the nearest earlier row of tab "1" marks where the list begins. With type index 5 and a
    // tab "1" row of index 3 before it, the item is 5 - 3 - 1 = 1. If there is no such row, the
    // plain index below is used.
    for (int32_t r = row; r >= 1; --r) {
      if (table(r, C::tabtype) == "1") return typeindex - net::Int32Or(table(r, C::typeindex)) - 1;
    }
  }
  return typeindex - 1;
}

// The part of a mail row that shows goods of that kind.
std::string_view MailRowIcon(eng::Object& row, int32_t goods, const std::string& goodsIcon) {
  // Returns the name of a child, not the object; the names are literals, so the view stays valid
  // after the call. A missing "GoodsIcon" or sprite leaves `icon` null, and the kind alone
  // decides.
  const eng::Object* goodsObject = row.try_find("GoodsIcon");
  const auto* icon = goodsObject != nullptr ? goodsObject->get<eng::ui::Sprite>() : nullptr;
  // A matching sprite wins over the kind, so the switch is reached just when "GoodsIcon" does not
  // show these goods.
  if (icon != nullptr && icon->sprite_name() == goodsIcon) return "GoodsIcon";
  switch (goods) {
    case 21:
      // `icon` is tested first, and it can be non-null only if `goodsObject` is, so the object can
      // be asked for its active state. A hidden "giftbox_4" gives "ItemIcon".
      return icon != nullptr && icon->sprite_name() == "giftbox_4" && goodsObject->active_in_hierarchy() ? "GoodsIcon"
                                                                                                        : "ItemIcon";
    case 23: return "GirlIcon";
    case 50: case 51: return "EventIcon";
    case 237: case 239: case 243: case 322: return "EmblemTitle";
    default: return "GoodsIcon";
  }
}

namespace {

// The step of each value: the table's own, then the ones the features registered.
const std::array<ReactionStep, kReactionRewardTypes>& RewardSteps() {
  // Built once, on the first call, and kept for the life of the program. Features have to be
  // registered before that call; a later registration does not reach this table.
  static const std::array<ReactionStep, kReactionRewardTypes> steps = [] {
    std::array<ReactionStep, kReactionRewardTypes> out{};
    // The table's own steps go in before the registered ones, so the fill works on an array where
    // null marks the values left to features.
    for (std::size_t i = 0; i < kBranches.size(); ++i) out[i] = kBranches[i].step;
    kinds::FillRegistered(std::span<ReactionStep>(out), Features().rewardReactions, "reward reaction");
    return out;
  }();
  return steps;
}

}  // namespace

bool RewardReactionHasStep(int32_t value) {
  // The range is tested before the index is used, so any int32 may be asked. The first call also
  // builds the step table.
  return value >= 0 && value < kReactionRewardTypes && RewardSteps()[static_cast<std::size_t>(value)] != nullptr;
}

std::array<reactionrewardtype, kReactionRewardTypes> ReactionRewardBranches() {
  // Taken from `kBranches` itself, so it gives the same answer whether or not the features have
  // registered.
  std::array<reactionrewardtype, kReactionRewardTypes> types{};
  for (std::size_t i = 0; i < kBranches.size(); ++i) types[i] = kBranches[i].type;
  return types;
}

}  // namespace replies

RecordResult GameManagerUiPart::Record_reactionreward(const DataRecord& record) {
  // The reaction kind comes from ST, the rest from Data. ST "9" runs `ReactDailyStore`, a number
  // such as "60" is past the last value and is passed over, and text that is not a number fails
  // the record.
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the reaction kind", record.ST);
  // Taken as unsigned, so a negative value is past the end too.
  if (static_cast<uint32_t>(*type) >= static_cast<uint32_t>(replies::kReactionRewardTypes)) return {};
  // Holds views into `record.Data` rather than copies, so it must not outlive the record. It is
  // passed to the step by reference and ends with this call.
  replies::RewardFields fields(record.Data);
  // Held here, so a record costs a look at the guard, not a call.
  static const auto& steps = replies::RewardSteps();
  const replies::ReactionStep step = steps[static_cast<std::size_t>(*type)];
  // Reached for a value left to a feature that did not register its step. It is logged with the
  // record's index, but the record does not fail.
  if (step == nullptr) {
    eng::log_error("reply record {}: reward reaction {} has no step registered", record.index, *type);
    return {};
  }
  return step(record, fields);
}
