// The daily-mission package: the five paid boxes under the free ones, the purchase popup
// and the box-reward popup.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/lobby/process_button_daily_mission_package_part.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/network_manager.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Pack = GameDataManager::DailyMissionPackage_;
using Bill = GameDataManager::billingTemplate_;

// The purchase popup reads its contents and its price from this product's billing row and sends
// the same number when buying, so what is shown and what is ordered stay together.
constexpr int32_t kPackageProduct = 475;
// The same number serves as the count of boxes and as the count of reward pairs in a package row.
// Changing it alters both kinds of loop.
constexpr int32_t kBoxes = 5;
constexpr eng::ui::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The package of this server from field 22 of `admin_realpantipackage`: '&' entries of
// "first_last*type". A single entry applies as well; no matching entry gives "1".
std::string PackageType() {
  const auto* settings = LivePart<GameManagerPremiumPackagesPart>();
  if (settings == nullptr) return "1";
  const std::vector<std::string_view> fields = net::SplitView(settings->admin_realpantipackage, '#');
  // Field 22 is the twenty-third, so a shorter setting falls back to type "1", just as an empty
  // field does.
  if (fields.size() <= 22 || fields[22].empty()) return "1";
  const int64_t server = ProcessButtonContentPart::ServerNumber().value_or(0);
  for (std::string_view entry : net::SplitView(fields[22], '&')) {
    const std::string_view range = net::FieldAt(entry, 0, '*');
    const std::optional<int64_t> first = net::ReadInt64(net::FieldAt(range, 0, '_'));
    const std::optional<int64_t> last = net::ReadInt64(net::FieldAt(range, 1, '_'));
    // An entry whose bounds cannot be read is passed over and the search goes on with the next
    // one.
    if (!first || !last) continue;
    // Both bounds are inclusive and the first matching entry wins. With "1_50*1&51_99*2", server
    // 60 fails the first entry and gets "2" from the second.
    if (*first <= server && server <= *last) return std::string(net::FieldAt(entry, 1, '*'));
  }
  return "1";
}

// The package rows of a type, in table order: box 1 first.
std::vector<int32_t> PackageRows(const std::string& type) {
  std::vector<int32_t> rows;
  const auto& table = GameDataManager::DailyMissionPackage;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    // A row with an empty index is skipped without ending the scan. The position in the result is
    // what ties a row to its box, so reordering the table's rows moves rewards between boxes.
    if (!table(row, Pack::index).empty() && table(row, Pack::type) == type) rows.push_back(row);
  }
  return rows;
}

Pack PairColumn(int32_t pair, bool value) {
  // Type and value columns alternate from rewardtype1 on: pair 0 uses offsets 0 and 1, pair 2 uses
  // offsets 4 and 5. This holds as long as the enum keeps the ten columns next to each other in
  // that order.
  return static_cast<Pack>(static_cast<int32_t>(Pack::rewardtype1) + 2 * pair + (value ? 1 : 0));
}

// The points needed for a box, as table text. Boxes count from 1 here, so callers holding an index
// from 0 add 1 first.
std::string_view Threshold(int32_t box) {
  return GameDataManager::dailymissionreward(box, GameDataManager::dailymissionreward_::getpoint);
}

void DrawReward(const std::string& kind, const std::string& amount, eng::Object* icon, eng::Object* name,
                eng::Object* button) {
  // Without the reward part nothing is drawn, and the icon and name keep what they had.
  if (GameManagerRewardPart* game = LivePart<GameManagerRewardPart>()) {
    game->GetTypeReward(kind, amount, icon, name, button, nullptr, ProcessButtonCorePart::UI_STATE::none, "", nullptr,
                        false, false);
  }
}

void SetColor(eng::Object* obj, eng::ui::Color color) {
  if (auto* widget = obj != nullptr ? obj->get<eng::ui::Widget>() : nullptr) widget->set_color(color);
}

}  // namespace

// Redraws the five paid boxes from the player's slots. One string slot tells whether the package
// is bought and which boxes are taken, and the points slot tells which thresholds are reached. It
// can run repeatedly on the same list because old click bindings are cleared before new ones are
// added.
void ProcessButtonDailyMissionPackagePart::updatedailymissionpackage() {
  ProcessButton& ui = ControllerOf(*this);
  eng::Object* list = DailyMissionIconsOf(ControllerOf(*this)).Menu_DailyMissionList.get();
  if (list == nullptr) return;
  const std::vector<int32_t> rows = PackageRows(PackageType());
  const auto& content = PartOf<ProcessButtonContentPart>(ui);
  const int64_t points = content.userintdata(Int::dailymissionpoint);
  const std::string state = content.userintdata(Str::DailymissionPackage);
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* purchase = ui::FindAt(list, "PayReward/BtnPurchase");
  // Both branches below bind this button anew, so the earlier binding has to go first; otherwise a
  // button drawn before the purchase would keep its open-popup action beside the message.
  side_screens::ClearClicks(purchase);
  const auto bindMessage = [&ui](eng::Object* target, const char* textKey) {
    auto* button = target != nullptr ? target->get<eng::ui::Button>() : nullptr;
    if (button == nullptr) return;
    // The callback keeps the text key as a bare pointer and looks the text up when clicked. The
    // keys passed in are string literals, which live as long as the program; a temporary string's
    // buffer would not.
    button->on_click().append(eng::ui::callback_entry(&AsBehaviour(ui), [&ui, textKey] {
      PartOf<ProcessButtonMessagePart>(ui).MessageBox(false, "", ui::Text("PB_TEXT_DAILYMISSIONPACAGE_TITLE"),
                                                      ui::Text(textKey), "main");
    }));
  };
  // The callers check n against the number of rows first, since the index is used unchecked. The
  // box shows its first reward pair alone; the reward popup lists the rest. Because this also
  // clears the box's clicks, a new binding must be added after it, not before.
  const auto drawBox = [&](int32_t n, eng::Object* box) {
    const int32_t row = rows[static_cast<size_t>(n - 1)];
    const std::string kind(GameDataManager::DailyMissionPackage(row, Pack::rewardtype1));
    const std::string amount(GameDataManager::DailyMissionPackage(row, Pack::rewardval1));
    DrawReward(kind, amount, ui::FindAt(box, "IconItem"), nullptr, nullptr);
    ui::SetLabelAt(box, "GoodsNumb", amount);
    side_screens::ClearClicks(box);
  };
  // A state of at most one character means the package is not bought. A longer one is split at
  // '#', and its fourth field holds one flag per box, separated by '*'.
  if (state.size() > 1) {
    bindMessage(purchase, "SVR_TEXT_0193");
    const std::vector<std::string_view> fields = net::SplitView(state, '#');
    // With fewer than four fields the boxes stay as they were, though the purchase button already
    // has its message.
    if (fields.size() <= 3) return;
    const std::vector<std::string_view> flags = net::SplitView(fields[3], '*');
    // The loop stops at the shortest of three limits: the flags received, five boxes, and the rows
    // of this package type.
    for (int32_t n = 1; n <= static_cast<int32_t>(flags.size()) && n <= kBoxes; ++n) {
      if (n > static_cast<int32_t>(rows.size())) break;
      eng::Object* box = ui::FindAt(list, "PayReward/PayReward" + std::to_string(n));
      if (box == nullptr) continue;
      drawBox(n, box);
      ui::ShowAt(box, "Cover", false);
      // A flag other than "0" counts as taken, an empty one included.
      const bool taken = flags[static_cast<size_t>(n - 1)] != "0";
      const std::optional<int64_t> need = net::ReadInt64(Threshold(n));
      // With a threshold of 40 and 60 points, an untaken box is ready. At 30 points it is not, and
      // a threshold that cannot be read never makes a box ready.
      const bool ready = !taken && need && points >= *need;
      ui::ShowAt(box, "On", ready);
      SetColor(ui::FindAt(box, "IconItem"), taken ? kGrey : eng::ui::Color{});
      // A ready box claims its reward; a taken box, or one short of points, opens the list of its
      // contents instead. Both actions receive the box counted from 0.
      click.AddOnClickEvent(box, ready ? "SendDailyMissionPackage" : "OpenDailymissionPackageReward", n - 1);
    }
    return;
  }
  click.AddOnClickEvent(purchase, "OpenDailyMissionPackage");
  for (int32_t n = 1; n <= kBoxes && n <= static_cast<int32_t>(rows.size()); ++n) {
    eng::Object* box = ui::FindAt(list, "PayReward/PayReward" + std::to_string(n));
    if (box == nullptr) continue;
    const std::optional<int64_t> need = net::ReadInt64(Threshold(n));
    // The marker follows the points even before the purchase, so a player sees which boxes would
    // already be open. The click still gives just a message.
    ui::ShowAt(box, "On", need && points >= *need);
    ui::ShowAt(box, "Cover", true);
    drawBox(n, box);
    SetColor(ui::FindAt(box, "IconItem"), kGrey);
    bindMessage(box, "PB_TEXT_DAILYMISSIONPACAGE_DESC1");
  }
}

void ProcessButtonDailyMissionPackagePart::OpenDailyMissionPackage() {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  // The previous popup held in this slot is destroyed first, so two never stand on top of each
  // other. The slot stores a handle, which is why it is resolved and tested before use.
  if (eng::Object* open = screens.GrowthPowerPackageObj.get()) open->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("PurchaseEvent/DailyMissionPurchase");
  if (popup == nullptr) return;
  screens.GrowthPowerPackageObj = popup->handle();
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "DestroyGameObject", eng::ui::ObjectRef(popup), true);
  BackKeyManager::SetBackKeyAction(close);
  click.AddOnClickEvent(popup->find("BtnRule"), "OpenRule", std::string("Rule/DailyMissionPurchaseRule"));
  const std::string type = PackageType();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  const auto addItem = [&core](eng::Object* grid, const std::string& kind, const std::string& amount) {
    eng::Object* item = core.GetPrefabsBase("PayReward_Item", grid, true);
    if (item != nullptr) DrawReward(kind, amount, item->find("IconItem"), item->find("name"), item);
  };
  eng::Object* contents = popup->find("Grid1");
  side_screens::ClearGrid(contents);
  // Up to eight rewards, with three columns per reward: the third one's type lies 6 columns after
  // rewardtype1 and its value 6 after rewardvalue1. The first empty type ends the list.
  for (int32_t k = 0; k < 8; ++k) {
    const auto kindCol = static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * k);
    const std::string kind(GameDataManager::billingTemplate(kPackageProduct, kindCol));
    if (kind.empty()) break;
    const auto amountCol = static_cast<Bill>(static_cast<int32_t>(Bill::rewardvalue1) + 3 * k);
    addItem(contents, kind, std::string(GameDataManager::billingTemplate(kPackageProduct, amountCol)));
  }
  side_screens::Reposition(contents);
  const std::array<std::string, 1> price{std::string(GameDataManager::billingTemplate(kPackageProduct, Bill::price))};
  ui::SetLabelAt(popup, "Price", Util::FormatText(ui::Text("PB_TEXT_NWON"), price));
  click.AddOnClickEvent(popup->find("Price/BtnPrice"), "SendBillingCheckInit", kPackageProduct);
  // Seven days of every box, per kind in the order the kinds first appear.
  std::vector<std::pair<std::string, int64_t>> totals;
  for (int32_t row : PackageRows(type)) {
    for (int32_t pair = 0; pair < kBoxes; ++pair) {
      const std::string kind(GameDataManager::DailyMissionPackage(row, PairColumn(pair, false)));
      // An empty type ends this row's pairs, so pairs placed after a gap do not enter the weekly
      // total.
      if (kind.empty()) break;
      const int64_t amount = net::Int64Or(GameDataManager::DailyMissionPackage(row, PairColumn(pair, true)));
      // A linear search over a vector keeps the kinds in order of first appearance, which a sorted
      // map would not.
      auto it = totals.begin();
      while (it != totals.end() && it->first != kind) ++it;
      if (it == totals.end()) {
        totals.emplace_back(kind, amount);
      } else {
        it->second += amount;
      }
    }
  }
  eng::Object* week = popup->find("Grid2");
  side_screens::ClearGrid(week);
  // The sums cover one day until this point. If box 1 gives 10 of a kind and box 3 gives 5 more,
  // the total is 15 and the popup shows 105.
  for (const auto& [kind, total] : totals) addItem(week, kind, std::to_string(total * 7));
  side_screens::Reposition(week);
}

// Takes the box counted from 0, as bound in updatedailymissionpackage, and sends it as text.
// Nothing changes locally: the box looks taken once the player's slot says so and the boxes are
// redrawn.
void ProcessButtonDailyMissionPackagePart::SendDailyMissionPackage(int32_t box) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket,
                                        std::to_string(Idx(Totalpacket_type::DailyMissionPackageReward)),
                                        std::to_string(box), "");
}

void ProcessButtonDailyMissionPackagePart::OpenDailymissionPackageReward(int32_t box) {
  ProcessButton& ui = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(ui);
  if (eng::Object* open = screens.dailymissionboxreawwrdobj.get()) open->destroy();
  auto& core = PartOf<ProcessButtonCorePart>(ui);
  eng::Object* popup = core.GetPrefabs("MainUI/DailymissionBoxReward");
  if (popup == nullptr) return;
  screens.dailymissionboxreawwrdobj = popup->handle();
  // The index counts from 0 but Threshold counts from 1, hence the added 1.
  ui::SetLabelAt(popup, "Container/title", std::string(Threshold(box + 1)) + ui::Text("PB_TEXT_GOODJOBREWARD"));
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  click.AddOnClickEvent(popup->find("backbutton"), "deletepopupobj", popup->handle());
  const std::vector<int32_t> rows = PackageRows(PackageType());
  eng::Object* grid = popup->find("Container/Grid");
  // The title and back button are already set up here, so an index without a package row leaves a
  // popup that can be closed but lists nothing.
  if (grid == nullptr || box < 0 || box >= static_cast<int32_t>(rows.size())) return;
  const int32_t row = rows[static_cast<size_t>(box)];
  const auto& content = PartOf<ProcessButtonContentPart>(ui);
  for (int32_t pair = 0; pair < kBoxes; ++pair) {
    const std::string kind(GameDataManager::DailyMissionPackage(row, PairColumn(pair, false)));
    const std::string amount(GameDataManager::DailyMissionPackage(row, PairColumn(pair, true)));
    // Unlike the weekly total, a pair missing its type or amount is skipped and the later pairs
    // are still shown.
    if (kind.empty() || amount.empty()) continue;
    eng::Object* slot = core.GetPrefabsBase("itemslot_items2", grid, true);
    if (slot == nullptr) break;
    ui::SetSpriteAt(slot, "Sprite", content.rewardtypename(kind));
    ui::ShowAt(slot, "desc", true);
    ui::SetLabelAt(slot, "desc", amount);
    click.AddOnClickEvent(slot, "opengoodsdetailpopup", kind);
  }
  side_screens::Reposition(grid);
}
