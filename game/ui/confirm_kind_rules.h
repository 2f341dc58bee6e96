#pragma once

// Every confirmation kind as its table row writes it: the content (the title and body keys,
// the layout, a fixed icon, a price from the tables, and code only for what a kind
// computes), the pre-check, and what Yes and No do. Each feature writes the rows of its own
// kinds in its folder (<feature>_confirm_kinds.cpp), with the code they name;
// confirm_content.cpp runs a row's content for the builder, confirm_prechecks.cpp its check
// and confirm_actions.cpp its answers.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/object_ref.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/confirm_content.h"
#include "game/ui/kind_tables.h"

namespace eng {
class Object;
}
class GameManager;

namespace askcontent {

using Kind = ProcessButtonConfirmPart::eAskType;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using Goods = PlayerGoodsKinds::goodsType;
using SysId = GameDataManager::systemdataid;
using SysCol = GameDataManager::systemdataTemplate_;
using Args = std::vector<std::string>;
using G = Goods;
using GDM = GameDataManager;
using ItemCol = GameDataManager::itemTemplate_;
using ItemField = playerinfo::ST_Inventory_items;
using MemoryField = playerinfo::ST_Inventory_memory;
using AccessoryField = playerinfo::ST_Inventory_Accessory;

// A number cell or field; 0 when it is not one.
inline int64_t NumberOr0(std::string_view text) { return net::Int64Or(text); }

// How a kind lays its content out.
enum class Look : uint8_t {
  text,         // Type1: the body alone
  icon,         // Type1 with a plain sprite beside the body
  item,         // Type1 with an item slot beside the body
  price,        // Type2: what it costs and what the player has; the body is not shown
  priceIcon,    // Type2 with a plain sprite
  priceItem,    // Type2 with an item slot
  type3,        // Type3: text only
  type4,        // Type4: text and price
  disassembly,  // the item-disassembly popup instead of the dialog
};

// A price of the tables, goods x amount: fixed, a fixed goods times a cell of a
// `systemdataTemplate` row, or the row's goods cell times its amount cell.
struct Price {
  enum class From : uint8_t { none, fixed, systemRow };
  From from = From::none;
  // The goods; 0: the row's `goodsCell`.
  int32_t goods = 0;
  SysId row{};
  SysCol goodsCell = SysCol::value1;
  SysCol amountCell = SysCol::value2;
  int64_t amount = 0;
};
constexpr Price Pay(Goods goods, int64_t amount = 1) {
  return {.from = Price::From::fixed, .goods = static_cast<int32_t>(goods), .amount = amount};
}
// Goods `value1` x `value2` of the row.
constexpr Price PayRow(SysId row) { return {.from = Price::From::systemRow, .row = row}; }
// `goods` x the row's `cell`.
constexpr Price PayRow(Goods goods, SysId row, SysCol cell) {
  return {.from = Price::From::systemRow, .goods = static_cast<int32_t>(goods), .row = row, .amountCell = cell};
}

class Ask;
class AskCall;

// A Yes that only sends one request made of the parameter or its fields: the request
// helper, the `Totalpacket_type` (or, for `packet`, the `PACKETTYPE`) and the values.
struct Send {
  enum class Via : uint8_t {
    none,         // not a plain request: the row's `yes` runs
    total,        // sendtotalpacket: two values
    total3Sound,  // sendtotalpacket3 with the click-sound flag
    total3Quiet,  // sendtotalpacket3 without it
    string,       // sendtotalpacketString: three values
    packet,       // NetworkManager::SendPacket: the values joined by ','
  };
  enum class Values : uint8_t { param, field0, fields01, fields012, none };
  Via via = Via::none;
  int32_t type = 0;
  Values values = Values::param;
};
using Values = Send::Values;
constexpr Send ByTotal(Totalpacket_type type, Values values = Values::param) {
  return {Send::Via::total, static_cast<int32_t>(type), values};
}
// Fields 0 to 2 by `sendtotalpacket3`, with or without its click-sound flag.
constexpr Send ByTotal3(Totalpacket_type type, bool sound) {
  return {sound ? Send::Via::total3Sound : Send::Via::total3Quiet, static_cast<int32_t>(type), Values::fields012};
}
constexpr Send ByString(Totalpacket_type type, Values values) {
  return {Send::Via::string, static_cast<int32_t>(type), values};
}
constexpr Send ByPacket(PACKETTYPE type, Values values = Values::param) {
  return {Send::Via::packet, static_cast<int32_t>(type), values};
}

// One kind's row. Null keys keep the default title (the text of "PB_TEXT_QUESTION") or
// leave the body empty. `args` fills the body key's placeholders; `own` runs after the row's
// data is applied and may change anything of it or cancel. The kind's don't-ask-again
// option is applied first.
struct KindRule {
  Kind kind;
  const char* title = nullptr;
  const char* body = nullptr;
  Look look = Look::text;
  const char* icon = nullptr;
  // The icon is the sprite of the price's goods, as the row or its code left it.
  bool priceSprite = false;
  Price price{};
  Args (*args)(Ask&) = nullptr;
  void (*own)(Ask&) = nullptr;
  // The click sound `Button12` when the dialog shows.
  bool sound = false;
  // The tutorial pointer refreshed when the dialog shows.
  bool tutorial = false;

  // The pre-check `askpopupcheck` runs: it refuses, acts at once or opens the dialog
  // (`AskCall::Open`). Null: the check does nothing at all for the kind.
  void (*check)(AskCall&) = nullptr;
  // Yes: the plain request of `send`, or else `yes`; neither: Yes does nothing.
  Send send{};
  void (*yes)(AskCall&) = nullptr;
  // No, after `release`; null: nothing of its own.
  void (*no)(AskCall&) = nullptr;
  // Gives back what the pending question holds (a flag, a button turned off while it asks)
  // when the question is dropped, cancelled or answered No.
  void (*release)(ProcessButton&) = nullptr;

  // The kind's don't-ask-again option: its character of `binary_setup`; -1: none. Its
  // toggle "Check" shows unless `noAskHidden`.
  int32_t noAsk = -1;
  bool noAskHidden = false;
  // The dialog is the mystery dungeon's window, which keeps its "Warnning".
  bool mysteryWindow = false;
};

// Rows strictly in kind order, so that no kind has two.
constexpr bool InKindOrder(std::span<const KindRule> rows) { return kinds::InKindOrder(rows); }

// The game's own group (ui_confirm_kinds.cpp). Each feature that owns kinds writes its group
// in <feature>_confirm_kinds.cpp and registers it (`FeatureRegistry::confirmKinds`); each
// group is in kind order.
std::span<const KindRule> UiConfirmKinds();

// The kind's row; null for a kind without one (nothing to show, check or answer) and for
// values outside the list.
const KindRule* RowOf(Kind kind);

// One run of a kind's pre-check or of its Yes or No answer, as its row's code sees it. The
// walks run a row's code only while the game stage's controller lives.
class AskCall {
 public:
  AskCall(ProcessButton& ui, Kind kind, std::string param, eng::ui::ObjectRef obj = {});

  ProcessButton& ui() const { return ui_; }
  ProcessButtonConfirmPart& confirm() const;
  Kind kind() const { return kind_; }
  const std::string& Param() const { return param_; }
  // Field i of the parameter (split at ','), or the empty text past the last one.
  const std::string& Field(size_t i) const;
  size_t FieldCount() const { return fields_.size(); }
  // The object the pre-check was given (often the button's press effect); none in an answer.
  eng::ui::ObjectRef Obj() const { return obj_; }
  GameManager& game() const;
  playerinfo& player() const;

  // `askpopup` with the call's object: the dialog of `kind` after `delay` seconds, with the
  // click sound when `sound`. `OpenAtOnce`: no delay.
  void Open(Kind kind, std::string param, bool sound = true, float delay = 0.2f) const;
  void OpenAtOnce(Kind kind, std::string param, bool sound = true) const { Open(kind, std::move(param), sound, 0.0f); }
  // The refusal message box: the texts of the two keys.
  void Refuse(std::string_view titleKey, std::string_view descKey) const;

 private:
  ProcessButton& ui_;
  Kind kind_;
  std::string param_;
  std::vector<std::string> fields_;
  eng::ui::ObjectRef obj_;
};

// The checks most kinds share: open the kind's own dialog with the parameter as given,
// after 0.2 s or at once, with the click sound.
void Opens(AskCall& a);
void OpensAtOnce(AskCall& a);
// Enables the button at `path` under `root`, when both are there.
void EnableButtonAt(eng::Object* root, std::string_view path);
// A cell of a `systemdataTemplate` row as a number; 0 when it is not one.
int64_t SystemNumber(SysId row, SysCol cell);
// The property root (`MainUIObj` element 2) that holds the item and girl lists; null
// while it is not built.
eng::Object* PropertyRoot(const ProcessButton& ui);
// 52 and 54: `steps` times `value1` of the price row, refused while the player's crystal
// is short; else the kind opens with the price as its parameter.
void BuySlotsCheck(AskCall& a, int64_t steps, SysId priceRow);
// The particle effect of the pre-check's object, when it was given one.
void ParticleOfObj(const AskCall& a);
// 23, 41 and 84: the name typed into `changenicknameobj`'s "Input", cleaned of blanks and
// field separators, must be 2 to 8 allowed characters and no forbidden word; then the kind
// opens with the cleaned name.
void NameCheck(AskCall& a);
// 41 and 84: sends the checked name by `type` and closes the name input.
void SendNameAndClose(AskCall& a, Totalpacket_type type);

// One build of a kind's content as its row's code sees it. Every read of the tables, the
// texts and the player's records notes what is missing; the builder's caller logs one
// warning per dialog that lacked anything, and the dialog still shows (a missing text as
// its key, a missing number as 0).
class Ask {
 public:
  Ask(const KindRule& row, AskRuleContext& context, AskContent& content);

  ProcessButton& ui() const { return context_.ui; }
  // The dialog being built (not yet shown).
  eng::Object& dialog() const { return context_.dialog; }
  Kind kind() const { return row_.kind; }
  const std::string& Param() const { return context_.param; }
  // Field i of the parameter (split at ','), or the empty text past the last one.
  const std::string& Field(size_t i) const { return context_.Field(i); }
  size_t FieldCount() const { return context_.fields.size(); }
  // Field i, or the whole parameter, as a 32-bit whole number; `fallback` when it is not one.
  int64_t FieldNumber(size_t i, int32_t fallback = 0) const;
  int64_t ParamNumber(int32_t fallback = 0) const;

  // What the Yes and No buttons carry instead of the kind and parameter asked for.
  void SetParam(std::string param) { context_.param = std::move(param); }
  void SetKind(Kind kind) { context_.asktype = kind; }
  // Nothing shows: the builder destroys the dialog and gives the back key back.
  void Cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

  AskContent& content() { return content_; }

  // The text of a key; the key itself, noted as missing, when the tables have none.
  std::string Text(std::string_view key);
  // The text of a key with {0}, {1} ... replaced by `args`.
  std::string Format(std::string_view key, std::span<const std::string> args);
  std::string Format(std::string_view key, std::initializer_list<std::string> args) {
    return Format(key, std::span<const std::string>(args.begin(), args.size()));
  }
  void Title(std::string_view key) { content_.title = Text(key); }
  void Body(std::string text) { content_.body = std::move(text); }
  void Body(std::string_view key, std::initializer_list<std::string> args) { content_.body = Format(key, args); }

  // The layout; a look without an icon clears the icon.
  void Show(Look look);
  void Icon(std::string sprite) { content_.icon = std::move(sprite); }
  // An item slot with the picture of `itemTemplate` row `itemRow`, decorated by that row.
  void Item(int32_t itemRow);
  void Pay(int32_t goods, int64_t amount) {
    content_.costGoods = goods;
    content_.cost = amount;
  }
  void Pay(Goods goods, int64_t amount) { Pay(static_cast<int32_t>(goods), amount); }
  void Pay(const Price& price);

  // A cell of a `systemdataTemplate` row as a number; 0, noted, when it is absent, empty
  // or not a number.
  int64_t Sys(SysId row, SysCol cell);
  // A cell of a game table as it stands; empty, noted, when absent or empty.
  template <class Grid>
  std::string_view Cell(const Grid& grid, int64_t row, typename Grid::Column col) {
    const int32_t at = GridRow(row);
    const std::string_view cell = grid(at, col);
    if (cell.empty()) MissingCell(grid.Name(), at, static_cast<int32_t>(col));
    return cell;
  }
  // A cell of a game table as a number; 0, noted, when it is not one.
  template <class Grid>
  int64_t Number(const Grid& grid, int64_t row, typename Grid::Column col) {
    const int32_t at = GridRow(row);
    return NumberOf(grid(at, col), grid.Name(), at, static_cast<int32_t>(col));
  }
  // The player's slot (`crystal` is bought and free crystal together).
  int64_t Data(Slot slot) const { return AskPlayerSlot(slot); }
  // The player state; null while no game stage runs.
  const playerinfo* Player() const;

  // The sprite of a goods kind (`rewardtypename`).
  std::string GoodsSprite(int64_t goods);
  // Names in the current language, by table row (girls by girl id); the name's key,
  // noted, when its text is missing; empty, noted, when the row is.
  std::string ItemName(int64_t itemRow);
  std::string GirlName(int64_t girlId);
  std::string AccessoryName(int64_t accessoryRow);
  std::string GoodsName(int64_t goodsRow);

  // The player's records by their key (a decimal text); null when there is none. The
  // `Need` forms note the missing record.
  const playerinfo::ItemRecord* FindItem(std::string_view key) const;
  const playerinfo::MemoryRecord* FindGirl(std::string_view key) const;
  const playerinfo::ItemRecord* NeedItem(std::string_view key);
  const playerinfo::MemoryRecord* NeedGirl(std::string_view key);
  const playerinfo::AccessoryRecord* NeedAccessory(std::string_view key);

  // Notes something the dialog needed and the tables or records lack.
  void Missing(std::string what);
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  static int32_t GridRow(int64_t row);
  int64_t NumberOf(std::string_view cell, const char* table, int32_t row, int32_t col);
  void MissingCell(const char* table, int32_t row, int32_t col);
  std::string Named(std::string text, std::string_view key, const char* table, int64_t row);
  template <class Record>
  const Record* Noted(const Record* record, const char* inventory, std::string_view key) {
    if (record == nullptr) Missing(std::string(inventory) + " record \"" + std::string(key) + "\"");
    return record;
  }

  const KindRule& row_;
  AskRuleContext& context_;
  AskContent& content_;
  bool cancelled_ = false;
  std::vector<std::string> missing_;
};

// Code that kinds of several features share (confirm_kind_helpers.cpp).
// The parameter, a name the player typed (shown as typed), before the body's text.
void TypedNameBeforeBody(Ask& ask);
// The cell of a price row for a grade: 4 `value1`, 5 `value2` ... up to `topGrade`; 0 for
// any other grade.
int64_t PriceOfGrade(Ask& a, SysId row, int64_t grade, int64_t topGrade);
// A grade cell ("4" ...) as a number; 0 for anything else.
int64_t GradeOf(std::string_view cell);
// The record a slot question is about. Field 0 "2": the record in field 1 (none below 1);
// "3": the record in the player's slot numbered by field 1, from `first` (nothing at all
// when the slot is empty); any other: none.
std::optional<std::string> SlotRecordKey(Ask& a, Slot first, int64_t slots);
// Piece `i` of a text split at `sep`; empty past the last.
std::string_view Piece(std::string_view text, char sep, size_t i);
// 105 and 106: the boxes of goods row field 0 that can be opened at once: no more than the
// inventory has room for, and at most 50 items.
Args BoxesToOpen(Ask& a);
// The whole number whose decimal text is exactly `text`; nothing otherwise ("07" is not 7).
inline std::optional<int64_t> Exactly(std::string_view text) { return net::ReadCanonicalInt64(text); }

}  // namespace askcontent
