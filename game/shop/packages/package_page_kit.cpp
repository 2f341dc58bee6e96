/*
 * Supplies the package pages with count-down and label texts, pictures, list handling and close
 * buttons. The time texts all work on whole seconds and build on one split of a span into hours,
 * minutes and seconds. The widget helpers accept a null root or a path that finds nothing and then
 * do nothing, so pages can call them on templates that lack a part. Clicks are attached by handler
 * name through the click part.
 */
#include "game/shop/packages/package_page_kit.h"

#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace packages {

namespace {

// Expects a number from 0 up; a negative one would read like "0-5". SplitSpan therefore cuts its
// span at zero first.
std::string Two(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string Format(std::string_view key, std::vector<std::string> args) {
  return Util::FormatText(ui::Text(key), std::span<const std::string>(args));
}

SpanParts SplitSpan(int64_t span) {
  if (span < 0) span = 0;
  // Hours are not wrapped at 24. For 93,909 seconds: 26 hours, then 1,565 minutes % 60 = 5, then 9
  // seconds.
  return {std::to_string(span / 3600), Two(span / 60 % 60), Two(span % 60)};
}

std::string HoursMinutesSeconds(int64_t span, bool seconds) {
  const SpanParts parts = SplitSpan(span);
  return parts.hours + ":" + parts.minutes + (seconds ? ":" + parts.seconds : std::string());
}

LobbyAndPopup VipBonusTexts(int64_t left) {
  if (left <= 0) {
    const std::string ended = ui::Text("PB_TEXT_EVENTBUFFTIMEREND");
    return {ended, ended};
  }
  // 86,399 seconds reads "23:59:59" and 86,400 reads one day; days round down, so 172,799 is still
  // one.
  const std::string value = left < 86400 ? HoursMinutesSeconds(left) : std::to_string(left / 86400) + ui::Text("PB_TEXT_DAY");
  return {Format("PB_TEXT_VIPBOUNSREMAINTIMEINLOBBY", {value}), Format("PB_TEXT_VIPBOUNSREMAINTIMEINPOPUP", {value})};
}

std::string SpecialPriceLobbyText(int64_t left) {
  if (left <= 0) return ui::Text("PB_TEXT_ENDSALING");
  return Format("PB_TEXT_SPECIALPACKAGEREMAINTIMEINLOBBY", {HoursMinutesSeconds(left, false)});
}

std::string GoodsAmountLabel(std::string_view type, std::string_view amount, std::string_view name) {
  // A type that is no number becomes -1 and so takes the last form, with the name.
  const int64_t kind = net::Int64Or(type, -1);
  if (kind == 1 || kind == 2) return std::string(amount);
  if (kind == 3 || kind == 12 || kind == 397) return std::string(amount) + ui::Text("GM_VAL");
  return std::string(name) + "\n" + std::string(amount) + ui::Text("GM_VAL");
}

std::string GoodsAmountLabel(std::string_view type, std::string_view value) {
  return GoodsAmountLabel(type, value, Util::GetGoodsName(type));
}

std::string DateTimeText(int64_t moment) {
  const int64_t inDay = moment - timetext::StartOfDay(moment);
  return devicetime::DateText(moment) + " " + Two(inDay / 3600) + ":" + Two(inDay / 60 % 60) + ":" + Two(inDay % 60);
}

int64_t ServerNow(const ProcessButton& ui) {
  // The gap is held in microseconds while the clock counts seconds; the integer division drops any
  // fraction of a second.
  return devicetime::Now() - PartOf<ProcessButtonCorePart>(ui).ServerTimeGap / eng::k_micros_per_second;
}

void SetTextureAt(eng::Object* root, std::string_view path, std::string_view folder, std::string_view name) {
  auto* texture = root != nullptr ? root->try_find<eng::ui::Texture>(path) : nullptr;
  if (texture == nullptr) return;
  // Only `name` is tested for a slash, since `folder` may rightly contain some; the joined path
  // then goes through the content key check.
  const bool oneName = name.find('/') == std::string_view::npos;
  const std::string asset = std::string(folder) + std::string(name);
  if (!oneName || !ui::IsContentKey(asset, "package picture")) {
    if (!oneName) eng::log_warning("package picture \"{}\" names a folder; none is shown", name);
    // Clearing the name keeps a reused widget from showing its previous picture.
    texture->set_texture_name(std::string());
    return;
  }
  const AssetRef loaded = ResourceLoader::Load_Texture(asset);
  texture->set_texture_name(loaded != nullptr && loaded->texture() != nullptr ? asset : std::string());
}

void EmptyList(eng::Object* root, std::string_view path) {
  eng::Object* list = root == nullptr ? nullptr : path.empty() ? root : root->try_find(path);
  if (list == nullptr) return;
  while (list->child_count() > 0) {
    eng::Object* old = list->child(0);
    // Detaching comes first so that the child leaves the list at once; the loop ends on
    // child_count and would not end if children stayed attached until a later destruction.
    old->set_parent(nullptr);
    old->destroy();
  }
}

void Relayout(eng::Object* root, std::string_view path) {
  eng::Object* list = root == nullptr ? nullptr : path.empty() ? root : root->try_find(path);
  if (list == nullptr) return;
  if (auto* grid = list->get<eng::ui::Grid>()) grid->reposition();
}

void BindPageClose(ProcessButton& ui, eng::Object* close, const std::string& actionValue) {
  // Without a close button the back key is left with whatever action it had.
  if (close == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(ui);
  if (actionValue.empty()) {
    click.AddOnClickEvent(close, "ChangeUI", UI_STATE::lobby, std::string());
  } else {
    // The state is the second argument here, after an empty one, while ChangeUI takes it first.
    click.AddOnClickEvent(close, "delayChangeUI", eng::ui::Arg{}, menus::ReturnState(actionValue, UI_STATE::lobby));
  }
  BackKeyManager::SetBackKeyAction(close);
}

// Unlike BindPageClose, this leaves the back key alone.
void BindLobby(ProcessButton& ui, eng::Object* button) {
  if (button != nullptr) PartOf<ProcessButtonClickPart>(ui).AddOnClickEvent(button, "ChangeUI", UI_STATE::lobby, std::string());
}

}  // namespace packages
