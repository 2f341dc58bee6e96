// The guild store: rows bought one at a time or, when ticked, the rest of their limit; the
// ticks are kept per account in the settings store; one button buys every ticked row.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/settings_store.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/process_button_guild_store_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/ui_text.h"

using namespace guildkit;

namespace {

using GDM = GameDataManager;
using Store = GDM::guildstore_;
using Str = playerinfo::ST_characterdata_string;

// The settings key joins server and account, so accounts on one device keep separate ticks: server
// 3 and id abc give "3_abcchoiceGuildStoreBuyAllCheck". Changing the format would leave the stored
// ticks unread.
std::string TicksKey() { return FileManager::ServerID + "_" + FileManager::id + "choiceGuildStoreBuyAllCheck"; }

// The bought count of row `row` (entry `row` of the '*' list; 0 when missing or empty).
int64_t BoughtCount(int32_t row) {
  const playerinfo* player = Player();
  // A negative row must stop here, because the cast to size_t below would turn it into a huge
  // position. With "0*2*5", row 2 gives 5; the store's rows start at 1, so entry 0 belongs to none
  // of them.
  if (player == nullptr || row < 0) return 0;
  return net::Int64Or(net::FieldAt(player->Data_string[Str::binary_GuildStore], static_cast<size_t>(row), '*'));
}

// A limit of "0" means no limit, not that nothing may be bought. The cell is compared as text.
bool Unlimited(int32_t row) { return GDM::guildstore(row, Store::MaxCount) == "0"; }

void Box(ProcessButton& ui, const char* text) {
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", text, "main");
}

}  // namespace

// Returns limit minus bought count: a limit of 10 with 3 bought leaves 7. The result can be 0 or
// negative, so buyers test for less than 1. An unlimited row would give 0 minus the bought count,
// which is why such rows must not be ticked.
int32_t ProcessButtonGuildStorePart::GuildStoreRestCount(int32_t row) {
  int64_t rest = 0;
  // Counts from the server near the 64-bit limits saturate instead of wrapping.
  if (__builtin_sub_overflow(net::Int64Or(GDM::guildstore(row, Store::MaxCount)), BoughtCount(row), &rest)) {
    // Subtracting a positive count can overflow only downwards and a negative one only upwards, so
    // the sign of the count picks the limit to return.
    rest = BoughtCount(row) > 0 ? INT64_MIN : INT64_MAX;
  }
  // Clamped before the narrowing, since a plain cast would cut off the high bits and could turn a
  // large rest into a small or negative one.
  return static_cast<int32_t>(std::clamp<int64_t>(rest, INT32_MIN, INT32_MAX));
}

// Builds the store window or refreshes the open one, loads the stored ticks and then fills each
// row. The created flag decides between making new rows and reusing those already in the grid.
void ProcessButtonGuildStorePart::OpenGuildStore() {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  eng::Object* window = screens.guildstoreobj.get();
  // A window that still exists but is switched off counts as closed, and a new one is built in its
  // place.
  const bool created = window == nullptr || !window->active_self();
  if (created) {
    window = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildStore", screen, false);
    if (window == nullptr) return;
    screens.guildstoreobj = window;
  }
  Click();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* close = window->find("MainNameTab/Close");
  click.AddOnClickEvent(close, "openguildmenu", GuildKinds::guildmenu::none, true);
  click.AddOnClickEvent(window->find("backbutton"), "openguildmenu", GuildKinds::guildmenu::none, true);
  click.AddOnClickEvent(window->find("BtnGetAll"), "buyGuildItemStoreAll");
  BackKeyManager::SetBackKeyAction(close);

  if (eng::services::SettingsStore* settings = GamePlatform::settings) {
    // Read again at each opening and refresh. Without a settings store the text from the last tick
    // change stays in use.
    choiceGuildStoreBuyAllCheck = settings->get_text(TicksKey());
  }
  const std::vector<std::string_view> parts = net::SplitView(choiceGuildStoreBuyAllCheck, '&');
  // The text ends in '&', so "1,True&4,True&" splits into two ticks and an empty last part, which
  // the loop bound leaves out. The parts are views into the member string, which must not change
  // while the loop runs.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const std::vector<std::string_view> tick = net::SplitView(parts[i], ',');
    // A tick already in memory wins over the stored one, and an entry without a comma is skipped.
    if (tick.size() < 2 || guildStoreCheck.contains(std::string(tick[0]))) continue;
    // An unlimited row has no rest to buy; a stored tick of one is not taken back.
    const std::optional<int32_t> row = net::ReadInt32(tick[0]);
    if (!row || Unlimited(*row)) continue;
    guildStoreCheck.emplace(std::string(tick[0]), tick[1] == "True");
  }

  const std::vector<std::string>* mine = guildcalls::MyGuildMember();
  ui::SetLabelAt(window, "GuildMoney",
                 mine == nullptr ? "0"
                                 : Util::ToPrice(net::Int64Or(MemberField(*mine, M::myguildpoint))));

  eng::Object* grid = window->find("Scroll/Grid");
  if (grid == nullptr) return;
  auto& content = PartOf<ProcessButtonContentPart>(self);
  const int32_t level = net::Int32Or(Field(G::level));
  // Rows start at 1 and end with the table or at the first row without a price type, so a gap in
  // that column hides everything after it.
  for (int32_t n = 1; n < GDM::guildstore.Rows() && !GDM::guildstore(n, Store::pricetype).empty(); ++n) {
    // Store row n is child n - 1 of the grid, which holds because the rows were added in this same
    // order when the window was built.
    eng::Object* row = created ? PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Guild/GuildStore_item", grid, false)
                               : grid->child(static_cast<size_t>(n - 1));
    if (row == nullptr) continue;
    // The key comes from the Index column, yet the click handlers turn it back into a row number.
    // The column must therefore hold each row's own number, or a click would count the rest of
    // another row.
    const std::string key(GDM::guildstore(n, Store::Index));
    const std::string_view reward = GDM::guildstore(n, Store::rewardtype);
    ui::SetSpriteAt(row, "ProductImage", content.rewardtypename(reward));
    ui::SetLabelAt(row, "GiveLevel", content.rewardtypegoods(reward));
    const std::string_view price = GDM::guildstore(n, Store::pricevalue);
    // A price that does not read as a number leaves the amount blank and still shows the name of
    // the goods.
    const std::optional<int64_t> priceValue = net::ReadInt64(price);
    ui::SetLabelAt(row, "Price", fmt::format("{0} {1}", Util::GetGoodsName(GDM::guildstore(n, Store::pricetype)),
                                             priceValue ? Util::ToPrice(*priceValue) : std::string()));
    const std::string_view limitLevel = GDM::guildstore(n, Store::LimitGuildLevel);
    // The cover is shown below the required level: a limit of 5 covers the row for a guild at
    // level 4 and frees it at level 5.
    const bool covered = level < net::Int32Or(limitLevel);
    ui::ShowAt(row, "Button/Cover", covered);
    if (covered) {
      ui::SetLabelAt(row, "Button/Cover", fmt::format(fmt::runtime(ui::Text("PB_TEXT_GUILDLEVELABOVE")), limitLevel));
    }
    const std::string_view max = GDM::guildstore(n, Store::MaxCount);
    ui::SetLabelAt(row, "MaxBuy", max == "0" ? ui::Text("PB_TEXT_NOLIMIT")
                                             : fmt::format(fmt::runtime(ui::Text("PB_TEXT_BOUGHTCOUNT1")),
                                                           BoughtCount(n), max));
    if (const auto tick = guildStoreCheck.find(key); tick != guildStoreCheck.end()) {
      ui::ShowAt(row, "CheckBG/CheckOn", tick->second);
      ui::ShowAt(row, "CheckBG/CheckOff", !tick->second);
      if (tick->second) ui::SetLabelAt(row, "Button/Label", ui::Text("PB_TEXT_EXCHANGEALL"));
      // The rest is counted anew on each refresh, so after a purchase the buy-all button asks for
      // what is left and not for the amount at the time of the tick.
      choiceGuildStoreBuyAllindex[key] = GuildStoreRestCount(n);
    }
    click.AddOnClickEvent(row->find("Button"), "buyGuildItemStore", key);
    click.AddOnClickEvent(row->find("ProductImage/Sprite"), "opengoodsdetailpopup", std::string(reward));
    click.AddOnClickEvent(row->find("CheckBG"), "setGuildStoreBuyMax", eng::ui::ObjectRef(row), key);
  }
  // Reused rows already have their places, so the grid is laid out only after new rows were made.
  if (created) Reposition(grid);
}

void ProcessButtonGuildStorePart::buyGuildItemStore(std::string index) {
  ProcessButton& self = ControllerOf(*this);
  Play(SoundType::Button12);
  const int32_t row = net::Int32Or(index);
  const auto tick = guildStoreCheck.find(index);
  // A tick changes the meaning of the row's button: with a limit of 10 and 3 bought, a ticked row
  // asks for 7 and an unticked one for 1.
  const int32_t quantity = tick != guildStoreCheck.end() && tick->second ? GuildStoreRestCount(row) : 1;
  // A ticked row bought out has nothing left to ask for.
  if (quantity < 1) return Box(self, "PB_TEXT_USEDALLBUYCOUNTS");
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::buyguildstore, index,
                                                         std::to_string(quantity), false);
}

// Flips a row's tick and keeps three things in step: guildStoreCheck, the amounts that buy-all
// sends, and the stored text. The row object serves for drawing alone, so the tick changes even if
// it is gone.
void ProcessButtonGuildStorePart::setGuildStoreBuyMax(eng::ui::ObjectRef obj, std::string index) {
  Play(SoundType::Button12);
  eng::Object* row = obj.get();
  const int32_t n = net::Int32Or(index);
  const auto label = [row](const char* key) {
    if (row != nullptr) ui::SetLabelAt(row, "Button/Label", ui::Text(key));
  };
  const auto show = [row](bool on) {
    if (row == nullptr) return;
    ui::ShowAt(row, "CheckBG/CheckOn", on);
    ui::ShowAt(row, "CheckBG/CheckOff", !on);
  };
  if (auto tick = guildStoreCheck.find(index); tick != guildStoreCheck.end()) {
    tick->second = !tick->second;
    show(tick->second);
    if (!tick->second) {
      choiceGuildStoreBuyAllindex.erase(index);
      label("PB_TEXT_EXCHANGE");
      // Erased last, because the iterator is invalid afterwards. An unticked row is removed rather
      // than kept as false, so the next click on it takes the branch for a new tick.
      guildStoreCheck.erase(tick);
    } else {
      label("PB_TEXT_EXCHANGEALL");
      choiceGuildStoreBuyAllindex[index] = GuildStoreRestCount(n);
    }
  } else {
    // A row without a limit has no rest to buy at once.
    if (Unlimited(n)) return;
    guildStoreCheck.emplace(index, true);
    show(true);
    label("PB_TEXT_EXCHANGEALL");
    choiceGuildStoreBuyAllindex[index] = GuildStoreRestCount(n);
  }
  choiceGuildStoreBuyAllCheck.clear();
  // The text is rebuilt from the whole map: ticks on 1 and 4 give "1,True&4,True&". The closing
  // '&' is needed, as OpenGuildStore drops the last part when it reads the text back.
  for (const auto& [key, on] : guildStoreCheck) choiceGuildStoreBuyAllCheck += key + ",True&";
  if (eng::services::SettingsStore* settings = GamePlatform::settings) {
    // A failed write is logged and the ticks in memory stay, so they hold for the running session.
    if (!settings->set_text(TicksKey(), choiceGuildStoreBuyAllCheck).ok()) {
      eng::log_warning("guild store: the ticks were not stored");
    }
  }
}

void ProcessButtonGuildStorePart::buyGuildItemStoreAll() {
  ProcessButton& self = ControllerOf(*this);
  // A click while a batch is under way is dropped without sound or message, so the same rows are
  // not asked for twice.
  if (buyAllFlag) return;
  Play(SoundType::Button12);
  if (choiceGuildStoreBuyAllindex.empty()) return Box(self, "PB_TEXT_SELECTCHECKBOX");
  std::string list;
  for (const auto& [key, count] : choiceGuildStoreBuyAllindex) {
    // Rows that are bought out are left out of the request: rests of 7, 0 and 1 for rows 2, 3 and
    // 5 give "2#7&5#1&".
    if (count >= 1) list += key + "#" + std::to_string(count) + "&";
  }
  // Differs from the empty case above: rows are ticked, but none has anything left, so the player
  // gets another message.
  if (list.empty()) return Box(self, "PB_TEXT_USEDALLBUYCOUNTS");
  // Raised after both refusals and just before sending, so a refused click does not block the next
  // one.
  buyAllFlag = true;
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(Totalpacket_type::buyguildstoreAll, list, "", false);
}

// The part itself serves as the state, so what a caller changes through this reference, such as
// buyAllFlag, is what the handlers above read.
GuildStoreState& GuildStoreStateOf(ProcessButton& ui) { return PartOf<ProcessButtonGuildStorePart>(ui); }
