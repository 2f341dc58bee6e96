// The panti package popups: the repeat-purchase offers with a bonus row per purchase count
// reached, the five kinds of one builder and the mini package.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/object_ref.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/shop/packages/package_page_kit.h"
#include "game/shop/packages/package_rules.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using Bill = GameDataManager::billingTemplate_;
using Bonus = GameDataManager::RealPantiBonusReward_;
using Sys = GameDataManager::systemdataTemplate_;
using SysRow = GameDataManager::systemdataid;
using Str = playerinfo::ST_characterdata_string;
using PE = PurchaseEvent;
using T = Totalpacket_type;

constexpr const char* kRowList = "RealPantWindow/RealPantScrollview/RealpantList";
const eng::ui::Color kWaitTint{0.4f, 63.0f / 255.0f, 63.0f / 255.0f, 1.0f};
const eng::ui::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A bonus table read cell by cell, whichever of the two column enums it has.
struct BonusTable {
  // Row count including row 0, which the reading loop skips.
  int32_t rows = 0;
  // A plain function pointer, so one builder can read tables of different static types. It takes
  // the column as a number, because the tables do not share an enum.
  std::string_view (*cell)(int32_t row, int32_t col) = nullptr;
};

// Makes a reader for one grid. The lambda captures nothing, since the grid is a template argument,
// and that is what lets it convert to the function pointer. The column number is cast to the
// grid's own enum, so the tables must agree on column order for the shared builder to work.
template <auto& Grid>
BonusTable TableOf() {
  return {Grid.Rows(), [](int32_t row, int32_t col) {
            return Grid(row, static_cast<typename std::remove_cvref_t<decltype(Grid)>::Column>(col));
          }};
}

// One kind of the shared builder, or the mini package.
struct Kind {
  BonusTable table;
  // The packet a bonus row sends when one of the five shared kinds is claimed.
  T claim = T::None;
  // The system data row of the first-purchase bonus: value1 is the reward type, value2 its value,
  // value3 the text key of the package name and value4 the text key of the bonus description.
  SysRow firstPurchase{};
  UI_STATE state = UI_STATE::none;
  // Names of the title and first-payment pictures in the ImgText folder. The mini package leaves
  // both empty, as it writes labels instead.
  const char* title = "";
  const char* firstPayment = "";
  size_t windowField = 0;  // '#'-field of the package settings holding the sale window
  bool mini = false;
};

// Gives the settings of the five shared kinds and nothing for any other, the mini package
// included, which has MiniKind. Picture names do not follow the enum names: the copper kind uses
// the PurePantie pictures and the pure kind the VirginPantie ones, so don't pair them by name.
std::optional<Kind> KindOf(PE kind) {
  switch (kind) {
    case PE::RealPantiPackage:
      return Kind{TableOf<GDM::RealPantiBonusReward>(), T::GetRealPackage, SysRow::realPantiFirstPurchaseReward,
                  UI_STATE::RealPantiPackage, "RealPantieImgText", "RealPantieFirstImgText", 0};
    case PE::PurePantiPackage:
      return Kind{TableOf<GDM::PurePantiBonusReward>(), T::GetPurePackage, SysRow::purePantiFirstPurchaseReward,
                  UI_STATE::PurePantiPackage, "VirginPantieImgText", "VirginPantieFirstImgText", 10};
    case PE::TPantiPackage:
      return Kind{TableOf<GDM::TPantiBonusReward>(), T::GetTPantiPackage, SysRow::TPantiFirstPurchaseReward,
                  UI_STATE::TPantiPackage, "GoldPantieImgText", "GoldPantieFirstImgText", 12};
    case PE::SilverPantiPackage:
      return Kind{TableOf<GDM::SilverPantiBonusReward>(), T::GetSilverPantiPackage,
                  SysRow::SilverPantiFirstPurchaseReward, UI_STATE::SilverPantiPackage, "SilverPantieImgText",
                  "SilverPantieFirstImgText", 14};
    case PE::CopperPantiPackage:
      return Kind{TableOf<GDM::CopperPantiBonusReward>(), T::GetCopperPackage,
                  SysRow::CopperPantiFirstPurchaseReward, UI_STATE::CopperPantiPackage, "PurePantieImgText",
                  "PurePantieFirstImgText", 19};
    default:
      return std::nullopt;
  }
}

Kind MiniKind() {
  Kind mini{TableOf<GDM::MiniPantiBonusReward>(), T::GetMiniPantiPackage, SysRow::MiniPantiFirstPurchaseReward,
            UI_STATE::none, "", "", 16};
  mini.mini = true;
  return mini;
}

// The enum value is the position in the popup array, so a kind passed here must lie inside it. The
// result is null when the array does not exist or the popup is gone, and callers must check for
// that.
eng::Object* PopupOf(ProcessButton& ui, PE kind) {
  const auto& popups = PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray;
  return popups ? (*popups)[static_cast<size_t>(kind)].get() : nullptr;
}

// "start month, start day" and "end month, day, hour, minute" of the sale window; the
// mini package's field is a '$' list whose first entry is its window.
std::string PeriodText(const std::string& name, std::string_view settings, size_t field) {
  // Cut twice: from "x#s,e$y", field 1 is "s,e$y", and its first '$' entry is "s,e", the start and
  // the end.
  std::string_view window = net::FieldAt(settings, field, '#');
  window = net::FieldAt(window, 0, '$');
  const std::optional<int64_t> start = devicetime::Parse(net::FieldAt(window, 0, ','));
  const std::optional<int64_t> end = devicetime::Parse(net::FieldAt(window, 1, ','));
  // A moment that did not parse gives empty text, so the period line is still built, with blanks
  // in those places. Going through a number drops the leading zero: "03" becomes 3.
  const auto part = [](std::optional<int64_t> moment, int what) -> std::string {
    if (!moment) return "";
    const std::string date = devicetime::DateText(*moment);  // yyyy-MM-dd
    const int64_t inDay = *moment - timetext::StartOfDay(*moment);
    switch (what) {
      case 0: return std::to_string(net::Int32Or(std::string_view(date).substr(5, 2)));
      case 1: return std::to_string(net::Int32Or(std::string_view(date).substr(8, 2)));
      // Hours and minutes come from the seconds since the start of the day. 45000 seconds give
      // 45000 / 3600 = 12 hours and 750 % 60 = 30 minutes. Minutes are not padded, so five past
      // shows as 5.
      case 2: return std::to_string(inDay / 3600);
      default: return std::to_string(inDay / 60 % 60);
    }
  };
  return packages::Format("PB_TEXT_PACKAGEPERIOD", {name, part(start, 0), part(start, 1)}) +
         packages::Format("PB_TEXT_MONTHDAY", {part(end, 0), part(end, 1), part(end, 2), part(end, 3)});
}

// The slot itself is passed as the button, so the whole slot belongs to the reward. Without a
// GoodsIcon or a live reward part the slot is left as it was.
void DrawReward(eng::Object& slot, std::string_view type, std::string_view value) {
  auto* game = LivePart<GameManagerRewardPart>();
  eng::Object* icon = slot.try_find("GoodsIcon");
  if (game == nullptr || icon == nullptr) return;
  game->GetTypeReward(std::string(type), std::string(value), icon, slot.try_find("name"), &slot, nullptr, UI_STATE::none,
                      "", nullptr, false, false);
}

}  // namespace

namespace {

// Fills both popup layouts. originIndex is the billing row on sale. With bUpdate false the bonus
// rows are created anew; with true the existing rows are found by name and rewritten. Missing
// widgets are skipped one by one, so a layout without a product block still gets its bonus rows.
void FillPanti(ProcessButton& ui, eng::Object& popup, bool bUpdate, int32_t originIndex, const Kind& kind) {
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  const GameManagerPremiumPackagesPart* settings = LivePart<GameManagerPremiumPackagesPart>();
  const playerinfo* player = Player();
  const std::string name = ui::Text(GDM::systemdataTemplate(kind.firstPurchase, Sys::value3));
  const std::string period = PeriodText(name, settings != nullptr ? settings->admin_realpantipackage : "", kind.windowField);
  eng::Object* product = popup.try_find("Product/Product1");

  if (kind.mini) {
    ui::TrySetLabelAt(&popup, "Name/Label", name);
    ui::TrySetLabelAt(&popup, "Label (1)", period);
  } else {
    ui::TrySetLabelAt(&popup, "period", period);
    packages::SetTextureAt(&popup, "Name/Texture", "ImgText/", kind.title);
    packages::SetTextureAt(product, "Desc (1)/FirstImgText", "ImgText/", kind.firstPayment);
    ui::TrySetLabelAt(product, "NameTab/Label", name + ui::Text("PB_TEXT_PACKAGE"));
  }
  if (product != nullptr) {
    for (int32_t n = 0; n < 8; ++n) {
      eng::Object* slot = product->try_find("itemslot_items_" + std::to_string(n));
      if (slot == nullptr) continue;
      // Three columns per reward: type, value and description. Slot 7 reads 21 columns after the
      // first.
      const auto col = [n](Bill first) { return static_cast<Bill>(static_cast<int32_t>(first) + 3 * n); };
      const std::string_view type = GDM::billingTemplate(originIndex, col(Bill::rewardtype1));
      // Set on each pass in both directions, so a slot hidden for one product comes back when the
      // next one has a reward there.
      slot->set_active(!type.empty());
      if (type.empty()) continue;
      DrawReward(*slot, type, GDM::billingTemplate(originIndex, col(Bill::rewardvalue1)));
      if (kind.mini) ui::TrySetLabelAt(slot, "name", std::string(GDM::billingTemplate(originIndex, col(Bill::rewarddesc1))));
    }
    // The first-payment bonus.
    const std::string_view firstType = GDM::systemdataTemplate(kind.firstPurchase, Sys::value1);
    const std::string firstText =
        name + packages::Format("PB_TEXT_FIRSTPAYMENT", {ui::Text(GDM::systemdataTemplate(kind.firstPurchase, Sys::value4))});
    eng::Object* first = product->try_find("Desc (1)");
    // The mini popup hides the block when there is no first-purchase reward; the other kinds draw
    // it regardless.
    if (kind.mini && firstType.empty()) {
      ui::SetActive(first, false);
    } else if (first != nullptr) {
      if (eng::Object* sprite = first->try_find("Sprite"); sprite != nullptr) {
        if (auto* game = LivePart<GameManagerRewardPart>()) {
          game->GetTypeReward(std::string(firstType), std::string(GDM::systemdataTemplate(kind.firstPurchase, Sys::value2)),
                              sprite, nullptr, sprite, nullptr, kind.mini ? UI_STATE::none : kind.state, "", nullptr,
                              false, false);
        }
      }
      // In the mini popup "Desc (1)" is the label itself, while in the others it is a block with a
      // Label below it.
      ui::TrySetLabelAt(kind.mini ? product : first, kind.mini ? "Desc (1)" : "Label", firstText);
    }
  }

  // Purchase count, then one claim flag per bonus row: "5#1*0*0" means five purchases with the
  // first bonus claimed. The text is copied into a local because the flags below are views into
  // it, so it must live unchanged until the rows are drawn.
  const std::string data = player != nullptr ? player->Data_string[kind.mini ? Str::MiniPackageData : Str::RealPackageData] : "";
  const int64_t bought = net::Int64Or(net::FieldAt(data, 0, '#'));
  const std::vector<std::string_view> flags = net::SplitView(net::FieldAt(data, 1, '#'), '*');
  const int64_t limit = net::Int64Or(GDM::billingTemplate(originIndex, Bill::MaxBuyCount));

  eng::Object* list = popup.try_find(kRowList);
  // A refresh keeps the rows, since it looks them up by name further down.
  if (!bUpdate) packages::EmptyList(list, "");
  if (product != nullptr) {
    if (eng::Object* info = product->try_find("Desc (1)/Info")) {
      eng::Object* panel = info->try_find("OnOff");
      click.AddOnClickEvent(info, "OnClickSetActive", eng::ui::ObjectRef(panel), int32_t{0});
      click.AddOnClickEvent(info->try_find("OnOff/Back"), "OnClickSetActive", eng::ui::ObjectRef(panel), int32_t{1});
    }
    // The ranking belongs to the shared kinds alone, and all five ask for it with the same packet
    // type.
    if (!kind.mini) {
      click.AddOnClickEvent(product->try_find("BtnRanking"), "sendtotalpacket", T::GetRealPantiRankingTotal, std::string(),
                            std::string());
    }
  }
  if (!kind.mini) click.AddOnClickEvent(popup.try_find("Explain"), "OpenRealPantiRankingRule");

  // Purchase counts at which the bonuses open. Reading starts at row 1 and stops at the first
  // empty index, so unlocks[k] belongs to table row k + 1; the loop below depends on that step.
  std::vector<int64_t> unlocks;
  for (int32_t i = 1; i < kind.table.rows; ++i) {
    const std::string_view index = kind.table.cell(i, static_cast<int32_t>(Bonus::index));
    if (index.empty()) break;
    unlocks.push_back(net::Int64Or(index));
  }
  // Decides how many bonus rows are drawn from the purchases, the limit and the unlock counts. Its
  // shown value must not exceed the number of unlocks, because the loop indexes them directly.
  const packages::PantiRows shown = packages::PantiRowsShown(bought, limit, unlocks);
  const std::string rowName = kind.mini ? "MiniPanti_Item" : "RealPanti_Item";
  const std::string rowTemplate = kind.mini ? "PackageLobby/MiniPanti_Item" : "PackageLobby/RealPanti_Item";
  for (int32_t k = 0; k < shown.shown; ++k) {
    const int32_t i = k + 1;
    const int64_t f = unlocks[static_cast<size_t>(k)];
    eng::Object* row = nullptr;
    if (bUpdate) {
      row = list != nullptr ? list->try_find(rowName + std::to_string(i)) : nullptr;
    } else if (list != nullptr) {
      row = PartOf<ProcessButtonCorePart>(ui).GetPrefabsBase(rowTemplate, list, false);
      // The name counts from 1, so the first row ends in 1. The refresh branch above builds the
      // same name; change the two together.
      if (row != nullptr) row->set_name(rowName + std::to_string(i));
    }
    if (row == nullptr) continue;
    ui::TrySetLabelAt(row, "LabelTex/Count", ui::Text("PB_TEXT_BENEFIT") + std::to_string(k + 1));
    for (int32_t j = 0; j < 3; ++j) {
      eng::Object* slot = row->try_find("itemslot_items_" + std::to_string(j));
      if (slot == nullptr) continue;
      // Column 0 is skipped and each slot takes three columns. Slot 2 reads its type at 7, its
      // value at 8 and, in the mini package, its text at 9.
      const std::string_view type = kind.table.cell(i, 1 + 3 * j);
      const std::string_view value = kind.table.cell(i, 2 + 3 * j);
      // A bonus slot needs both a type and a value, whereas a product slot above is shown on the
      // type alone.
      slot->set_active(!type.empty() && !value.empty());
      if (type.empty() || value.empty()) continue;
      ui::TryShowAt(slot, "ItemIcon", false);
      DrawReward(*slot, type, value);
      if (kind.mini) ui::TrySetLabelAt(slot, "name", std::string(kind.table.cell(i, 3 + 3 * j)));
    }
    const char* key = "PB_TEXT_WAIT";
    auto* tint = row->try_find<eng::ui::Sprite>("LabelTex/Purchase/Sprite");
    // A row has three states. With five purchases and flags 1, 0, 0, a row opening at 1 is
    // finished, one opening at 3 can be received, and one opening at 10 still waits. The count is
    // tested first, so the flag of a row not yet reached is not looked at.
    if (bought < f) {
      ui::TryShowAt(row, "Cover", false);
      if (tint != nullptr) tint->set_color(kWaitTint);
    } else {
      if (tint != nullptr) tint->set_color(kWhite);
      // A flag the server left out counts as not claimed: the claim is the server's to refuse.
      const std::string_view flag = static_cast<size_t>(k) < flags.size() ? flags[static_cast<size_t>(k)] : "0";
      if (flag == "0") {
        ui::TryShowAt(row, "Cover", false);
        key = "PB_TEXT_RECEIVE";
      } else {
        key = "PB_TEXT_FINISHED1";
        // On a refresh the cover comes 0.7 seconds late, while a newly built row has it at once.
        // The routine keeps a handle because the popup can close during the wait, and a raw
        // pointer would then dangle.
        if (bUpdate) {
          const eng::Handle<eng::Object> later = row->handle();
          AsBehaviour(ui).start_routine(PartOf<ProcessButtonHelpersPart>(ui).WaitForSecond(
              [later] { ui::TryShowAt(later.get(), "Cover", true); }, 0.7f));
        } else {
          ui::TryShowAt(row, "Cover", true);
        }
      }
    }
    ui::TrySetLabelAt(row, "LabelTex/Purchase", ui::Text(key));
    // The progress stops at the goal: 12 purchases against a goal of 10 show 10 and 10, and 5
    // purchases show 5 and 10.
    ui::TrySetLabelAt(row, "LabelTex/Label", packages::Format("PB_TEXT_GETIFBUYCOUNTABOVE",
                                                              {std::to_string(std::min(f, bought)), std::to_string(f)}));
    if (kind.mini) {
      // Claims count from 0, although the row names count from 1, so the first row sends 0. The
      // mini handler knows its packet type; the shared one has to be told it.
      click.AddOnClickEvent(row->try_find("LabelTex/Purchase"), "OnClickMiniPantiSubProduct", i - 1);
    } else {
      click.AddOnClickEvent(row->try_find("LabelTex/Purchase"), "OnClickRealPantiSubProduct", i - 1, kind.claim);
    }
  }
  packages::Relayout(list);

  if (product != nullptr) {
    // The mini popup counts against the limit even past it; the others against the last row.
    const int64_t most = kind.mini || bought < limit ? limit : shown.last;
    // With a limit of 10, four purchases show 4 and 10 in any kind. Twelve show 12 and 10 in the
    // mini popup, but 12 and the last shown row's number in the others.
    ui::TrySetLabelAt(product, "LabelTex/BuyCount",
                      packages::Format("PB_TEXT_CANBUYCOUNT", {std::to_string(bought), std::to_string(most)}));
    if (!kind.mini) {
      ui::TrySetLabelAt(product, "LabelTex/Purchase",
                        packages::Format("PB_TEXT_PRICEWITHCOMMA", {std::string(GDM::billingTemplate(originIndex, Bill::price))}));
    }
    click.AddOnClickEvent(product->try_find("LabelTex/Purchase"), "SendBillingCheckInit", originIndex);
  }
}

}  // namespace

// Draws or refreshes one of the five shared popups. The popup must already be in the popup array,
// as nothing is opened here.
void ProcessButtonPremiumStorePart::UpdateRealpantiUpdate(bool bUpdate, int32_t originIndex, PurchaseEvent currentPackage) {
  eng::log_debug("ProcessButton::UpdateRealpantiUpdate({}, {}, {})", bUpdate, originIndex, static_cast<int32_t>(currentPackage));
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PopupOf(self, currentPackage);
  const std::optional<Kind> kind = KindOf(currentPackage);
  // A refresh after the popup closed has nothing to draw; another kind has no table.
  if (popup == nullptr || !kind) return;
  FillPanti(self, *popup, bUpdate, originIndex, *kind);
}

// The mini package's counterpart, with a fixed popup slot and its own settings, so it takes no
// kind.
void ProcessButtonPremiumStorePart::UpdateMiniPantiUpdate(bool bUpdate, int32_t originIndex) {
  eng::log_debug("ProcessButton::UpdateMiniPantiUpdate({}, {})", bUpdate, originIndex);
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PopupOf(self, PE::MiniPantiPackage);
  if (popup == nullptr) return;
  FillPanti(self, *popup, bUpdate, originIndex, MiniKind());
}

// Claims one bonus. The row travels as text, and the packet type tells the server which package it
// belongs to.
void ProcessButtonPremiumStorePart::OnClickRealPantiSubProduct(int32_t index, Totalpacket_type packetType) {
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(packetType, std::to_string(index), "", false);
}

// Goes through the shared handler, which also plays the click sound, so none is played here.
void ProcessButtonPremiumStorePart::OnClickMiniPantiSubProduct(int32_t index) {
  OnClickRealPantiSubProduct(index, Totalpacket_type::GetMiniPantiPackage);
}
