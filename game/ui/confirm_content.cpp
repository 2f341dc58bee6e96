// Runs a kind's table row for the confirmation builder, and the reads its code uses.
#include "game/ui/confirm_content.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/net/game_manager_access.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/kind_tables.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

namespace askcontent {

namespace {

using ItemCol = GameDataManager::itemTemplate_;
using Girl = GameDataManager::somegirlTemplate_;
using Accessory = GameDataManager::AccessoryTemplate_;
using GoodsCol = GameDataManager::goodstype_;

// Indexed by the numeric value of a `SysCol`, so the order has to follow that enum. `Sys` uses it
// only to name a cell in its note.
constexpr const char* kSysColNames[] = {"id", "desc", "value1", "value2", "value3", "value4", "value5"};

// The inventories are keyed by number while callers hold the key as text. A key that does not
// parse gives null, the same as a record that is absent. The pointer leads into the map itself,
// not to a copy, so do not keep it past a change of the inventory.
template <class Map>
const typename Map::mapped_type* Find(const Map& records, std::string_view key) {
  const std::optional<int32_t> at = combat_text::ParseInt(key);
  if (!at) return nullptr;
  const auto found = records.find(*at);
  return found != records.end() ? &found->second : nullptr;
}

// In order, so that the line does not depend on the order the reads ran in.
std::string Joined(std::vector<std::string> parts) {
  // `parts` is a copy, so sorting it leaves the list kept by `Ask` in the order of its reads.
  std::sort(parts.begin(), parts.end());
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

}  // namespace

// Keeps references only: the row, the context and the content must outlive the `Ask`. `RunRow`
// creates it on the stack for a single build.
Ask::Ask(const KindRule& row, AskRuleContext& context, AskContent& content)
    : row_(row), context_(context), content_(content) {}

int64_t Ask::FieldNumber(size_t i, int32_t fallback) const {
  return combat_text::ParseInt(Field(i)).value_or(fallback);
}

int64_t Ask::ParamNumber(int32_t fallback) const { return combat_text::ParseInt(Param()).value_or(fallback); }

std::string Ask::Text(std::string_view key) {
  std::string text = TextManager::Instance().GetString(key);
  if (!text.empty()) return text;
  Missing("text \"" + std::string(key) + "\"");
  return std::string(key);
}

// When the key has no text, the key itself goes through the formatting and is shown, since `Text`
// returns it.
std::string Ask::Format(std::string_view key, std::span<const std::string> args) {
  return Util::FormatText(Text(key), args);
}

void Ask::Show(Look look) {
  using L = AskContent::Layout;
  using S = AskContent::IconStyle;
  struct Shape {
    L layout;
    bool icon;
    S style;
  };
  // Indexed by `Look`, so the entries must stay in that enum's order and a new look needs its
  // entry at the same place. For example `Look::priceItem` is 5 and picks Type2 with an icon in an
  // item slot.
  constexpr Shape kShapes[] = {
      {L::Type1, false, S::plain},   // text
      {L::Type1, true, S::plain},    // icon
      {L::Type1, true, S::itemSlot}, // item
      {L::Type2, false, S::plain},   // price
      {L::Type2, true, S::plain},    // priceIcon
      {L::Type2, true, S::itemSlot}, // priceItem
      {L::Type3, false, S::plain},   // type3
      {L::Type4, false, S::plain},   // type4
      {L::Type1, false, S::plain},   // disassembly
  };
  const Shape& shape = kShapes[static_cast<size_t>(look)];
  content_.layout = shape.layout;
  content_.iconStyle = shape.style;
  // Clearing both fields removes what an earlier call left. An icon set after `Show` stays, which
  // is why `RunRow` applies the look before the row's icon.
  if (!shape.icon) {
    content_.icon.clear();
    content_.itemId = 0;
  }
  // Assigned for every look, so code that calls `Show` again with another look also takes the
  // disassembly popup back.
  content_.disassemblyPopup = look == Look::disassembly;
}

// Sets the slot style itself, whatever look was applied before, and leaves the layout alone. A row
// below 1 gives an empty icon without reading the table, so nothing is noted as missing.
void Ask::Item(int32_t itemRow) {
  content_.iconStyle = AskContent::IconStyle::itemSlot;
  content_.itemId = itemRow;
  content_.icon = itemRow >= 1 ? std::string(Cell(GameDataManager::itemTemplate, itemRow, ItemCol::profile_src)) : "";
}

// `none` leaves the goods and amount already in the content. For a system row, goods 0 means that
// the goods come from the row too: with `value1` "3" and `value2` "500", `PayRow(row)` gives goods
// 3 and cost 500. With goods given, only the amount cell is read, so an empty goods cell is not
// noted.
void Ask::Pay(const Price& price) {
  switch (price.from) {
    case Price::From::none:
      return;
    case Price::From::fixed:
      return Pay(price.goods, price.amount);
    case Price::From::systemRow: {
      const int64_t goods = price.goods != 0 ? price.goods : Sys(price.row, price.goodsCell);
      return Pay(static_cast<int32_t>(goods), Sys(price.row, price.amountCell));
    }
  }
}

// A real 0 in the cell and an unreadable cell both return 0; only the second leaves a note, such
// as "systemdataTemplate 12 value2".
int64_t Ask::Sys(SysId row, SysCol cell) {
  const std::string_view text = GameDataManager::systemdataTemplate(row, cell);
  const std::optional<int64_t> value = combat_text::ParseLong(text);
  if (value) return *value;
  Missing("systemdataTemplate " + std::to_string(static_cast<int32_t>(row)) + " " +
          kSysColNames[static_cast<size_t>(cell)]);
  return 0;
}

// Without the range check a large id would wrap onto another row when narrowed: 4294967297 would
// become 1. Such ids and negative ones become -1 instead.
int32_t Ask::GridRow(int64_t row) { return row < 0 || row > INT32_MAX ? -1 : static_cast<int32_t>(row); }

int64_t Ask::NumberOf(std::string_view cell, const char* table, int32_t row, int32_t col) {
  const std::optional<int64_t> value = combat_text::ParseLong(cell);
  if (value) return *value;
  MissingCell(table, row, col);
  return 0;
}

// The row is the one after `GridRow`, so an id out of range is reported as -1.
void Ask::MissingCell(const char* table, int32_t row, int32_t col) {
  Missing(std::string(table) + " " + std::to_string(row) + " column " + std::to_string(col));
}

// The leading `::` is needed: inside the class, plain `Player()` would call this method again
// without end.
const playerinfo* Ask::Player() const { return ::Player(); }

std::string Ask::GoodsSprite(int64_t goods) { return PartOf<ProcessButtonContentPart>(ui()).rewardtypename(std::to_string(goods)); }

// Falls back in steps: the text, then the key, then nothing. An empty key is taken to mean that
// the row itself is lacking, so the note names the table and row. Otherwise the note has the same
// wording as in `Text`, so that `Missing` merges the two.
std::string Ask::Named(std::string text, std::string_view key, const char* table, int64_t row) {
  if (!text.empty()) return text;
  if (key.empty()) {
    Missing(std::string(table) + " " + std::to_string(row));
    return {};
  }
  Missing("text \"" + std::string(key) + "\"");
  return std::string(key);
}

// The tables are read with the narrowed row, but the note gets `itemRow` as it was asked for, so
// an id out of range stays recognizable in the warning. The other name methods do the same.
std::string Ask::ItemName(int64_t itemRow) {
  const int32_t row = GridRow(itemRow);
  return Named(GameDataManager::GetItemTemplateTextData(row, Idx(ItemCol::name)),
               GameDataManager::itemTemplate(row, ItemCol::name_key), "itemTemplate", itemRow);
}

std::string Ask::GirlName(int64_t girlId) {
  const int32_t row = GridRow(girlId);
  return Named(GameDataManager::GetSomeGirlName(std::to_string(girlId)),
               GameDataManager::somegirlTemplate(row, Girl::name_key), "somegirlTemplate", girlId);
}

std::string Ask::AccessoryName(int64_t accessoryRow) {
  const int32_t row = GridRow(accessoryRow);
  return Named(GameDataManager::GetAccessoryTemplateTextData(row, Idx(Accessory::name)),
               GameDataManager::AccessoryTemplate(row, Accessory::name_key), "AccessoryTemplate", accessoryRow);
}

std::string Ask::GoodsName(int64_t goodsRow) {
  const int32_t row = GridRow(goodsRow);
  return Named(GameDataManager::GetGoodsTypeTextData(row, Idx(GoodsCol::name)),
               GameDataManager::goodstype(row, GoodsCol::name_key), "goodstype", goodsRow);
}

// Leaves no note, for code to which an absent record is a normal case. Null also covers the time
// when there is no player state.
const playerinfo::ItemRecord* Ask::FindItem(std::string_view key) const {
  const playerinfo* player = Player();
  return player != nullptr ? Find(player->inventory_item, key) : nullptr;
}

const playerinfo::MemoryRecord* Ask::FindGirl(std::string_view key) const {
  const playerinfo* player = Player();
  return player != nullptr ? Find(player->inventory_memory, key) : nullptr;
}

const playerinfo::ItemRecord* Ask::NeedItem(std::string_view key) {
  return Noted(FindItem(key), "inventory_item", key);
}

const playerinfo::MemoryRecord* Ask::NeedGirl(std::string_view key) {
  return Noted(FindGirl(key), "inventory_memory", key);
}

const playerinfo::AccessoryRecord* Ask::NeedAccessory(std::string_view key) {
  const playerinfo* player = Player();
  return Noted(player != nullptr ? Find(player->inventory_Accessory, key) : nullptr, "inventory_Accessory", key);
}

// Drops repeats, so a cell read several times during one build appears once in the warning.
void Ask::Missing(std::string what) {
  for (const std::string& known : missing_) {
    if (known == what) return;
  }
  missing_.push_back(std::move(what));
}

namespace {

// The row's data, then its code; the sound and the tutorial pointer only when the dialog
// shows, and one warning for whatever the tables lacked.
AskRuleResult RunRow(const KindRule& row, AskRuleContext& context, AskContent& content) {
  Ask ask(row, context, content);
  ApplyNoAskOption(row.kind, content);
  if (row.title != nullptr) ask.Title(row.title);
  if (row.body != nullptr) {
    // The arguments are computed only when the row has a body key; `args` on a row without one
    // never runs.
    if (row.args != nullptr) {
      const Args args = row.args(ask);
      content.body = ask.Format(row.body, args);
    } else {
      content.body = ask.Text(row.body);
    }
  }
  ask.Show(row.look);
  if (row.icon != nullptr) ask.Icon(row.icon);
  ask.Pay(row.price);
  // Runs after the title, body, look, icon and price are in place, so it can replace any of them.
  // What it sets in the content is final except for the icon of a `priceSprite` row.
  if (row.own != nullptr) row.own(ask);
  // Leaving here skips the sound, the tutorial pointer and the warning, so the notes of a
  // cancelled dialog are dropped.
  if (ask.cancelled()) return AskRuleResult::cancel;
  // Has to follow `own`, which may have changed the goods through `Pay`; read earlier, the sprite
  // could belong to another goods than the price shown.
  if (row.priceSprite) ask.Icon(ask.GoodsSprite(content.costGoods));
  if (row.sound) SoundManager::Instance().Play(SoundType::Button12);
  if (row.tutorial) PartOf<ProcessButtonFramePart>(context.ui).UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE::none);
  if (!ask.missing().empty()) {
    eng::log_warning("confirmation {}: the tables lack {}", ProcessButtonConfirmPart::AskTypeNameOf(row.kind),
                     Joined(ask.missing()));
  }
  return AskRuleResult::show;
}

// One more than the last kind, because kind 0 has a slot too: a last value of 154 gives 155 slots.
constexpr size_t kKinds = ProcessButtonConfirmPart::kLastAskType + 1;

// The row of each kind; null for the kinds that keep the defaults. The features' groups are
// the ones they registered.
const std::array<const KindRule*, kKinds>& Rows() {
  // Gathered once, at the first call. Features have to register their kinds before that, as later
  // ones are not picked up, and the rows pointed to must stay in place from then on.
  static const std::array<const KindRule*, kKinds> rows =
      kinds::Gather<KindRule, kKinds>(UiConfirmKinds(), Features().confirmKinds, "confirmation");
  return rows;
}

}  // namespace

const KindRule* RowOf(Kind kind) {
  const auto value = static_cast<int32_t>(kind);
  if (value < 0 || value > ProcessButtonConfirmPart::kLastAskType) return nullptr;
  return Rows()[static_cast<size_t>(value)];
}

// The split reads the member `param_`, not the argument of nearly the same name, which has been
// moved from by then. This relies on `param_` being declared before `fields_`.
AskCall::AskCall(ProcessButton& ui, Kind kind, std::string param, eng::ui::ObjectRef obj)
    : ui_(ui), kind_(kind), param_(std::move(param)), fields_(net::SplitCopy(param_, ',')), obj_(obj) {}

ProcessButtonConfirmPart& AskCall::confirm() const { return PartOf<ProcessButtonConfirmPart>(ui_); }

const std::string& AskCall::Field(size_t i) const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string kNoField;
  return i < fields_.size() ? fields_[i] : kNoField;
}

// Dereferences without a test, so it and `player()`, which builds on it, may be called only while
// the game stage's controller lives.
GameManager& AskCall::game() const { return *LiveGameManager(); }

playerinfo& AskCall::player() const { return Player(game()); }

void AskCall::Open(Kind kind, std::string param, bool sound, float delay) const {
  confirm().askpopup(obj_, kind, std::move(param), sound, delay);
}

void AskCall::Refuse(std::string_view titleKey, std::string_view descKey) const {
  confirm().AskRefused(titleKey, descKey);
}

void Opens(AskCall& a) { a.Open(a.kind(), a.Param()); }

void OpensAtOnce(AskCall& a) { a.OpenAtOnce(a.kind(), a.Param()); }

void EnableButtonAt(eng::Object* root, std::string_view path) {
  if (root == nullptr) return;
  if (auto* button = root->find<eng::ui::Button>(path)) button->set_enabled(true);
}

namespace {

// Kind 0, values outside the list and the kinds without a row: the defaults as the
// builder set them.
AskRuleResult KeepDefaults(AskRuleContext& /*context*/, AskContent& /*content*/) { return AskRuleResult::show; }

// A rule receives only the context and the content, so the kind is fixed as a template argument,
// one function per kind. Rewriting `asktype` during the build therefore does not change which row
// runs.
template <size_t K>
AskRuleResult RuleOfKind(AskRuleContext& context, AskContent& content) {
  // The row must exist; `AskContentRuleOf` ensures this by handing out these functions only for
  // kinds that have one.
  return RunRow(*Rows()[K], context, content);
}

template <size_t... K>
constexpr std::array<ProcessButtonConfirmPart::AskContentRule, kKinds> MakeRules(std::index_sequence<K...>) {
  return {&RuleOfKind<K>...};
}

// Element i is `RuleOfKind<i>`, for kinds without a row as well. The table holds only functions;
// each looks up its row when it is called.
constexpr auto kRules = MakeRules(std::make_index_sequence<kKinds>());

}  // namespace

}  // namespace askcontent

ProcessButtonConfirmPart::AskContentRule AskContentRuleOf(ProcessButtonConfirmPart::eAskType kind) {
  const auto value = static_cast<int32_t>(kind);
  // The sign is tested before the cast to `size_t`, where a negative value would become a huge
  // index.
  if (value < 0 || value > ProcessButtonConfirmPart::kLastAskType) return &askcontent::KeepDefaults;
  if (askcontent::Rows()[static_cast<size_t>(value)] == nullptr) return &askcontent::KeepDefaults;
  return askcontent::kRules[static_cast<size_t>(value)];
}
