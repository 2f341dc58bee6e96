// The confirmation dialog: its build routine, the four layouts, the item-slot decoration,
// the item-disassembly popup of `ItemDissolveOnemore` and the plain warning dialog.
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/confirm_content.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/modal_hold.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Kind = ProcessButtonConfirmPart::eAskType;
using Item = GameDataManager::itemTemplate_;
using Goods = GameDataManager::goodstype_;

constexpr const char* kSearchWindow = "PopUP/SearchWindow";
constexpr const char* kMysteryWindow = "MysteryDungeon/MysteryYesNoPopup";
constexpr const char* kDisassemblePopup = "Return/ItemDisassemblePopup";
constexpr const char* kWarningPopup = "UpGrade/SpecailItemwarningPopUp";

// The kinds whose dialog is the mystery dungeon's; they keep the template's "Warnning".
bool IsMysteryKind(Kind kind) {
  const askcontent::KindRule* row = askcontent::RowOf(kind);
  return row != nullptr && row->mysteryWindow;
}

// Does nothing while no game controller lives.
void SetBackKeyFlag(bool on) {
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = on;
}

// Instantiates a window of the road into its slot; it holds the back key while it lives.
// Null, with the back key flag on again, when the content lacks the template.
eng::Object* OpenAskWindow(ProcessButton& ui, const char* path, eng::Handle<eng::Object>& slot) {
  eng::Object* window = PartOf<ProcessButtonCorePart>(ui).GetPrefabs(path);
  if (window == nullptr) {
    SetBackKeyFlag(true);
    return nullptr;
  }
  // Once the slot is filled, a later question finds this window alive and gives way to it.
  slot = window;
  ModalHold::On(*window);
  return window;
}

// The colour, dark mark and break stars of an item slot for `itemTemplate` row `itemId`.
void DecorateSlot(eng::Object& dialog, const std::string& slot, int32_t itemId) {
  const int32_t grade = combat_text::IntOr(GameDataManager::itemTemplate(itemId, Item::grade), 0);
  const std::string_view bigtypeText = GameDataManager::itemTemplate(itemId, Item::bigtype);
  const int32_t bigtype = combat_text::IntOr(bigtypeText, 0);
  if (auto* back = dialog.find<eng::ui::Sprite>(slot + "/Back")) {
    back->set_color(Util::Getitemcolorbygrade(grade));
    back->set_gradient(false);
  }
  ui::ShowAt(dialog, slot + "/Dark", bigtypeText == "2");
  // The star's sprite number counts from 0 at bigtype 8: 8 shows "11star1_Star0" and 16 shows
  // "11star1_Star8". Outside that range the star is hidden and its sprite left alone.
  const bool broken = bigtype >= 8 && bigtype <= 16;
  ui::ShowAt(dialog, slot + "/BreakStar", broken);
  if (broken) ui::SetSpriteAt(dialog, slot + "/BreakStar", "11star1_Star" + std::to_string(bigtype - 8));
}

// The icon of a slot: a plain sprite in "Icon" or an item in "Icon2".
void FillSlotIcon(eng::Object& dialog, const std::string& slot, const AskContent& content) {
  const bool item = content.iconStyle == AskContent::IconStyle::itemSlot;
  // Exactly one of the two icon nodes is shown, and the sprite below goes into that same one.
  ui::ShowAt(dialog, slot + "/Icon", !item);
  ui::ShowAt(dialog, slot + "/Icon2", item);
  ui::SetSpriteAt(dialog, slot + (item ? "/Icon2" : "/Icon"), content.icon);
  // An itemId below 1 gives no row to decorate by, so the slot keeps the template's look.
  if (item && content.itemId >= 1) DecorateSlot(dialog, slot, content.itemId);
}

// What it costs and what the player has, under `group` ("Type2/icon", "Type4/icon" ...).
void FillPrice(ProcessButton& ui, eng::Object& dialog, const std::string& group, const AskContent& content) {
  const std::string goods = std::to_string(content.costGoods);
  const std::string sprite = PartOf<ProcessButtonContentPart>(ui).rewardtypename(goods);
  const int64_t owned = PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(goods);
  ui::SetSpriteAt(dialog, group + "/need/type", sprite);
  ui::SetSpriteAt(dialog, group + "/current/type", sprite);
  // Only a shortage colours the amount: with a cost of 100, owning 99 shows red, while owning 100
  // keeps the template's colour.
  if (owned < content.cost) {
    if (auto* current = dialog.find<eng::ui::Label>(group + "/current/value")) current->set_color(Util::GetPriceRed());
  }
  ui::SetLabelAt(dialog, group + "/need/value", Util::ToPrice(content.cost));
  ui::SetLabelAt(dialog, group + "/current/value", Util::ToPrice(owned));
}

// Shows the group of the chosen layout and fills it. The other groups are not hidden here, so the
// template must have them off; each question starts from a new window, so nothing is left over
// from an earlier one.
void FillLayout(ProcessButton& ui, eng::Object& dialog, const AskContent& content, Kind kind) {
  switch (content.layout) {
    case AskContent::Layout::Type1:
      ui::ShowAt(dialog, "Type1", true);
      // Without an icon the text moves from "Type1/desc" to the dialog's own "JustLabel", and the
      // slot is hidden with it.
      if (content.icon.empty()) {
        ui::ShowAt(dialog, "Type1/desc", false);
        ui::ShowAt(dialog, "JustLabel", true);
        ui::ShowAt(dialog, "Type1/Slot", false);
        if (auto* label = dialog.find<eng::ui::Label>("JustLabel")) {
          label->set_text(content.body);
          if (kind == Kind::BtnDisassembleAll) label->set_overflow(eng::ui::Overflow::resize_freely);
        }
      } else {
        FillSlotIcon(dialog, "Type1/Slot", content);
        ui::SetLabelAt(dialog, "Type1/desc", content.body);
      }
      return;
    case AskContent::Layout::Type2:
      ui::ShowAt(dialog, "Type2", true);
      // The icon's name decides between the two variants of this layout, and the price must go
      // under the one that is shown.
      ui::ShowAt(dialog, "Type2/icon", !content.icon.empty());
      ui::ShowAt(dialog, "Type2/noneicon", content.icon.empty());
      if (content.icon.empty()) {
        FillPrice(ui, dialog, "Type2/noneicon", content);
      } else {
        FillSlotIcon(dialog, "Type2/icon/Slot2", content);
        FillPrice(ui, dialog, "Type2/icon", content);
      }
      return;
    case AskContent::Layout::Type3:
      ui::ShowAt(dialog, "Type3", true);
      ui::SetLabelAt(dialog, "Type3/JustLabel", content.body);
      return;
    case AskContent::Layout::Type4:
      ui::ShowAt(dialog, "Type4", true);
      ui::SetLabelAt(dialog, "Type4/JustLabel", content.body);
      ui::ShowAt(dialog, "Type4/icon", true);
      FillPrice(ui, dialog, "Type4/icon", content);
      return;
  }
}

// The goods an item of `itemTemplate` row `itemId` at `level` gives back when disassembled.
struct Returned {
  int32_t goods;
  int64_t amount;
};
// The tests run from special to general, and their order matters: ids 160 to 162 win over their
// bigtype, and each bigtype bound relies on the higher ones having returned. Bigtype 17 gives one
// of goods 274, while 5 to 16 give one of goods 197. Below 4, only a level 1 item of bigtype 3
// gives 197; the rest give one of goods 36.
Returned DisassemblyReturn(int32_t itemId, int32_t level) {
  constexpr int32_t kExArousalPiece = 197, kExAwakenPiece2 = 274, kAwakenStone = 36;
  const int32_t bigtype = combat_text::IntOr(GameDataManager::itemTemplate(itemId, Item::bigtype), 0);
  if (itemId >= 160 && itemId <= 162) return {kExArousalPiece, 2};
  if (bigtype >= 17) return {kExAwakenPiece2, 1};
  if (bigtype >= 5) return {kExArousalPiece, 1};
  if (bigtype == 4) {
    // Bigtype 4 pays back in the goods it is priced in: a price of 25 returns 17. A price that
    // does not parse counts as 0.
    const int32_t goods = combat_text::IntOr(GameDataManager::itemTemplate(itemId, Item::pricetype), 0);
    const double price = combat_text::ParseDouble(GameDataManager::itemTemplate(itemId, Item::pricevalue)).value_or(0);
    return {goods, SeventyPercentOf(price)};
  }
  return {level == 1 && bigtype == 3 ? kExArousalPiece : kAwakenStone, 1};
}

// Replaces the question window with the disassembly popup. param is the item's key in the
// inventory, not its template row; the row and the level come from the record found under that
// key.
void BuildDisassemblyPopup(ProcessButton& ui, Kind kind, const std::string& param) {
  // The question window goes first, since this popup has a slot of its own and takes over the
  // answer.
  if (eng::Object* dialog = PartOf<ProcessButtonScreensPart>(ui).askpopupobj.get()) dialog->destroy();
  const playerinfo* game = Player();
  const std::optional<int32_t> key = combat_text::ParseInt(param);
  const playerinfo::ItemRecord* record = nullptr;
  if (game != nullptr && key) {
    const auto found = game->inventory_item.find(*key);
    if (found != game->inventory_item.end()) record = &found->second;
  }
  // Covers a missing player, a param that is not a number and a key the inventory lacks. The flag
  // goes on again because delayaskpopup switched it off and no dialog is left to answer.
  if (record == nullptr) {
    eng::log_warning("item-disassembly question: no item \"{}\" in the inventory", param);
    SetBackKeyFlag(true);
    return;
  }
  const int32_t itemId = (*record)[playerinfo::ST_Inventory_items::id];
  const int32_t level = (*record)[playerinfo::ST_Inventory_items::level];

  eng::Object* popup =
      OpenAskWindow(ui, kDisassemblePopup, PartOf<ProcessButtonScreensPart>(ui).askitemdisassemblepopupobj);
  // OpenAskWindow has already switched the back key flag on again.
  if (popup == nullptr) return;
  const Returned back = DisassemblyReturn(itemId, level);

  const TextManager& texts = TextManager::Instance();
  ui::SetLabelAt(*popup, "BtnReturnYES/ReturnPoint", texts.GetString("PB_TEXT_YES"));
  ui::SetLabelAt(*popup, "BtnReturnNo/ReturnStoneText", texts.GetString("PB_TEXT_NO"));
  ui::SetLabelAt(*popup, "BgTopTitle/ResultMessage", texts.GetString("PB_TEXT_ITEMDISASSEMBLE"));
  ui::SetLabelAt(*popup, "WarningText1", texts.GetString("PB_TEXT_ITEMDISASSEMBLE_CHECK"));
  ui::SetLabelAt(*popup, "WarningText2", texts.GetString("PB_TEXT_DISASSEMBLEDITEMNEVERRESTORE"));
  ui::SetSpriteAt(*popup, "ItemBefore", std::string(GameDataManager::itemTemplate(itemId, Item::profile_src)));
  ui::SetLabelAt(*popup, "ItemBefore/ItemName", GameDataManager::GetItemTemplateTextData(itemId, Idx(Item::name)));
  ui::SetSpriteAt(*popup, "ItemAfter", std::string(GameDataManager::goodstype(back.goods, Goods::icon)));
  ui::SetLabelAt(*popup, "ItemAfter/ItemCount", std::to_string(back.amount));
  ui::SetLabelAt(*popup, "ItemAfter/ItemName", GameDataManager::GetGoodsTypeTextData(back.goods, Idx(Goods::name)));
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(popup->find("ItemBefore"), "OpenItemDetailPopup",
                                                     std::to_string(itemId));
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(popup->find("ItemAfter"), "opengoodsdetailpopup",
                                                     std::to_string(back.goods));
  popup->set_active(true);
  // Four arguments: the answer's click sound stays off.
  eng::Object* yes = popup->find("BtnReturnYES");
  eng::Object* no = popup->find("BtnReturnNo");
  // Both buttons carry the kind and the param, so the answer needs no state from this popup.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(yes, "searchaskYesNo", eng::ui::ObjectRef(yes), true, kind, param);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(no, "searchaskYesNo", eng::ui::ObjectRef(no), false, kind, param);
}

}  // namespace

// The name is found by the enum's number, so kAskTypeNames has to keep the enum's order. A value
// outside 0 to kLastAskType gives an empty view instead of reading past the table.
std::string_view ProcessButtonConfirmPart::AskTypeNameOf(eAskType kind) {
  const auto value = static_cast<int32_t>(kind);
  if (value < 0 || value > kLastAskType) return {};
  return kAskTypeNames[static_cast<size_t>(value)].name;
}

// A rule may ask for a field the param lacks: with "5,3", Field(2) is empty. The empty string is
// static because a reference to it is returned.
const std::string& AskRuleContext::Field(size_t i) const {
  static const std::string kEmpty;
  return i < fields.size() ? fields[i] : kEmpty;
}

// A kind without a row gives -1, which NoAskIsSet and ApplyNoAskOption both take as having no such
// option.
int32_t NoAskIndexOf(ProcessButtonConfirmPart::eAskType kind) {
  const askcontent::KindRule* row = askcontent::RowOf(kind);
  return row != nullptr ? row->noAsk : -1;
}

// Crystals are counted by GetTotalCrystalCount instead of being read from their slot; the other
// amounts come straight from Data_int. Without a player the amount is 0.
int64_t AskPlayerSlot(PlayerSlotKinds::ST_characterdata_int slot) {
  const playerinfo* game = Player();
  if (game == nullptr) return 0;
  if (slot == PlayerSlotKinds::ST_characterdata_int::crystal) return game->GetTotalCrystalCount();
  return game->Data_int[slot];
}

// binary_setup holds one character per option, and only '1' means set: in "010" index 1 is set and
// index 0 is not. An index past the end, a negative one or a missing player counts as not set.
bool NoAskIsSet(int32_t index) {
  const playerinfo* game = Player();
  if (game == nullptr || index < 0) return false;
  const std::string& setup = game->Data_string[playerinfo::ST_characterdata_string::binary_setup];
  return static_cast<size_t>(index) < setup.size() && setup[static_cast<size_t>(index)] == '1';
}

// For a kind without the option only noAskIndex is written; showCheck and answerAtOnce keep the
// values they had.
void ApplyNoAskOption(ProcessButtonConfirmPart::eAskType kind, AskContent& content) {
  content.noAskIndex = NoAskIndexOf(kind);
  if (content.noAskIndex < 0) return;
  // An index of 0 or more can only have come from a row, so RowOf is not null here.
  content.showCheck = !askcontent::RowOf(kind)->noAskHidden;
  // This follows the player's setting even when the row hides the check box.
  content.answerAtOnce = NoAskIsSet(content.noAskIndex);
}

// The result is cut toward zero, not rounded: 15 gives 10.5 and so 10.
int64_t SeventyPercentOf(double amount) {
  // amount * 7 is exact for whole amounts and the division rounds once, so a whole result
  // (10 -> 7) is never truncated to the number below.
  const double value = std::trunc(amount * 7.0 / 10.0);
  // Casting NaN or infinity to an integer is undefined, so both become 0.
  if (!std::isfinite(value)) return 0;
  return static_cast<int64_t>(value);
}

// Asks the question of a kind after a wait: it opens the window, lets the kind's rule write the
// content, then fills the window and binds the answers. A question that is dropped, cannot open or
// is cancelled by its rule releases the kind's holds here, since no answer will come to do it.
eng::Routine ProcessButtonConfirmPart::delayaskpopup(float time, eAskType asktype, std::string param) {
  co_await eng::seconds(time);
  ProcessButton& ui = ControllerOf(*this);
  // Tested after the wait, not before it, so when two delayed questions overlap the first to open
  // wins.
  if (PartOf<ProcessButtonScreensPart>(ui).askpopupobj.alive()) {
    eng::log_debug("confirmation {} dropped: a dialog is open", AskTypeNameOf(asktype));
    ReleaseAskHolds(asktype);
    co_return;
  }
  SetBackKeyFlag(false);
  eng::Object* created = OpenAskWindow(ui, IsMysteryKind(asktype) ? kMysteryWindow : kSearchWindow,
                                       PartOf<ProcessButtonScreensPart>(ui).askpopupobj);
  if (created == nullptr) {
    ReleaseAskHolds(asktype);
    co_return;
  }
  // The rule may destroy the window while it runs. The handle shows that afterwards, which the raw
  // pointer cannot.
  const eng::Handle<eng::Object> dialog = created;

  AskContent content;
  content.title = TextManager::Instance().GetString("PB_TEXT_QUESTION");
  AskRuleContext context{ui, *created, asktype, param, net::SplitCopy(param, ',')};
  // askContentRuleOf is an optional override; while it is null, AskContentRuleOf picks the rule.
  const AskContentRule rule = askContentRuleOf != nullptr ? askContentRuleOf(asktype) : AskContentRuleOf(asktype);
  const AskRuleResult result = rule(context, content);
  if (result == AskRuleResult::cancel || !dialog.alive()) {
    // The rule asked nothing after all: the key the dialog took comes back.
    if (eng::Object* open = dialog.get()) open->destroy();
    SetBackKeyFlag(true);
    ReleaseAskHolds(asktype);
    co_return;
  }
  // Read from the context and not from the arguments, so a kind or param that the rule changed
  // there is the one the answer carries.
  const eAskType kind = context.asktype;
  const std::string& answerParam = context.param;

  ui::SetLabelAt(*created, "Name", content.title);
  ui::ShowAt(*created, "Check", content.showCheck);
  if (content.noAskIndex >= 0) {
    // Copied out of content because the click entry below outlives this routine.
    const int32_t iNoAskType = content.noAskIndex;
    ui::ShowAt(*created, "Check/CheckOn", NoAskIsSet(iNoAskType));
    if (auto* check = created->find<eng::ui::Button>("Check")) {
      ProcessButton* owner = &ui;
      check->on_click().append(eng::ui::callback_entry(
          &AsBehaviour(*owner), [owner, iNoAskType] {
            // The click is handed to the setupmode call that a feature registers; while there is
            // none, it does nothing.
            if (const auto& setupmode = Features().calls.setupmode) setupmode(*owner, iNoAskType);
          }));
    }
  }
  // created must not be used after this call: BuildDisassemblyPopup destroys that window before it
  // was shown and binds buttons of its own.
  if (content.disassemblyPopup) {
    BuildDisassemblyPopup(ui, kind, answerParam);
    co_return;
  }
  FillLayout(ui, *created, content, kind);
  // Tests the kind that was asked, because the template was chosen by it and not by the kind the
  // rule may have left.
  if (!IsMysteryKind(asktype)) ui::ShowAt(*created, "Warnning", false);
  // Activated only after filling, so the template's own texts are not seen.
  created->set_active(true);

  eng::Object* yes = created->find("Yes");
  eng::Object* no = created->find("No");
  // The fifth argument, true, turns the click sound on for an answer given by hand.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(no, "searchaskYesNo", eng::ui::ObjectRef(no), false, kind,
                                                     answerParam, true);
  if (content.answerAtOnce) {
    // Answered for the player: the dialog closes at once, without the click sound.
    searchaskYesNo(yes, true, kind, answerParam, false);
  } else {
    PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(yes, "searchaskYesNo", eng::ui::ObjectRef(yes), true, kind,
                                                       answerParam, true);
  }
}

// Entry to the plain warning dialog. The sound and the removal of the tutorial effect happen at
// the click; only the dialog itself waits for the given time.
void ProcessButtonConfirmPart::askpopupnew(eng::ui::ObjectRef /*obj*/, eAskType asktype, std::string param,
                                           float time) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* effect = PartOf<ProcessButtonScreensPart>(ui).tutorialeffectobj.get()) effect->destroy();
  AsBehaviour(ui).start_routine(delayaskpopupnew(time, asktype, std::move(param)));
}

// Uses the same slot as delayaskpopup, so the two dialogs exclude each other and one answer
// routine closes either. No content rule runs here: the title depends on the kind, and the body
// label is shown without text.
eng::Routine ProcessButtonConfirmPart::delayaskpopupnew(float time, eAskType asktype, std::string param) {
  co_await eng::seconds(time);
  ProcessButton& ui = ControllerOf(*this);
  if (PartOf<ProcessButtonScreensPart>(ui).askpopupobj.alive()) co_return;
  SetBackKeyFlag(false);
  eng::Object* dialog = OpenAskWindow(ui, kWarningPopup, PartOf<ProcessButtonScreensPart>(ui).askpopupobj);
  // The back key flag is on again at this point, as OpenAskWindow restores it when the template is
  // missing.
  if (dialog == nullptr) co_return;
  const TextManager& texts = TextManager::Instance();
  ui::SetLabelAt(*dialog, "Name",
                 texts.GetString(asktype == eAskType::Callofbeast ? "SVR_TEXT_TITLE_CALLOFBEAST" : "PB_TEXT_QUESTION"));
  if (auto* label = dialog->find<eng::ui::Label>("JustLabel")) {
    label->object().set_active(true);
    label->set_text("");
    if (asktype == eAskType::BtnDisassembleAll) label->set_overflow(eng::ui::Overflow::resize_freely);
  }
  dialog->set_active(true);
  eng::Object* yes = dialog->find("BtnYes");
  eng::Object* no = dialog->find("BtnNo");
  // This template names its buttons differently, but they lead to the same handler, with the kind
  // and param unchanged from the call.
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(yes, "searchaskYesNo", eng::ui::ObjectRef(yes), true, asktype,
                                                     param);
  PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(no, "searchaskYesNo", eng::ui::ObjectRef(no), false, asktype,
                                                     param);
}
