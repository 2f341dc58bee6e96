/*
 * Builds message and yes/no popups from templates and looks up two id columns of the girl table. A
 * popup call gets its template from the one installed source, instantiates it under the UI's
 * "base" object, fills labels by child name and appends the caller's actions to the buttons. The
 * source has to be installed before the first popup call, or that call logs an error and returns
 * null. The girl lookups share one helper and do not use the source.
 */
#include "game/client/common_function.h"

#include "engine/core/cover.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/ui_manager.h"
#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/client/object_helpers.h"

namespace {

// Built on first use, so it can be set at any point of start-up; it stays empty until
// `SetBuiltInTemplateSource` fills it.
CommonFunction::TemplateSource& Templates() {
  static CommonFunction::TemplateSource source;
  return source;
}

// "base" under the UI root: the title's or the game's, whichever exists.
eng::Object* PopupParent() {
  if (auto* root = eng::world().find_global("UI Root")) {
    if (auto* base = root->try_find("base")) return base;
  }
  // Reached when there is no "UI Root" or it has no "base"; with no UI manager either, the parent
  // is null.
  if (auto* ui = UIManager::instance.get()) return ui->object().try_find("base");
  return nullptr;
}

eng::Object* Instantiate(std::string_view path) {
  // Calling an empty `std::function` would throw, so an unset source is turned into null and takes
  // the same path as a missing template.
  auto source = Templates() ? Templates()(path) : nullptr;
  if (source == nullptr) {
    eng::log_error("CommonFunction: built-in template {} is missing", path);
    return nullptr;
  }
  eng::Object& popup = source->instantiate(PopupParent());
  eng::mark_popup(popup, true);
  return &popup;
}

// An empty action is never appended, and a path without a button drops the action silently: the
// popup still shows.
void AddAction(eng::Object& popup, std::string_view path, std::function<void()> action) {
  if (!action) return;
  if (auto* button = popup.find<eng::ui::Button>(path)) {
    button->on_click().append(eng::ui::callback_entry(nullptr, std::move(action)));
  }
}

std::string GirlCell(std::string_view girlID, GameDataManager::somegirlTemplate_ column) {
  if (girlID.empty() || girlID == "0") return "0";
  // Text that does not parse ends as "0", the same answer as for no girl, so callers cannot tell
  // the two apart.
  auto id = combat_text::ParseInt(girlID);
  if (!id) return "0";
  return std::string(GameDataManager::somegirlTemplate(*id, column));
}

}  // namespace

void CommonFunction::SetBuiltInTemplateSource(TemplateSource source) {
  Templates() = std::move(source);
}

eng::Object* CommonFunction::ShowMessagePopup(std::string_view Title, std::string_view Desc,
                                              std::function<void()> ButtonAction) {
  eng::Object* popup = Instantiate("Defalut/Prefabs/MessagePopup");
  if (popup == nullptr) return nullptr;
  ui::SetLabelAt(*popup, "ResultMessage", std::string(Title));
  ui::SetLabelAt(*popup, "Message2", std::string(Desc));
  AddAction(*popup, "Back (1)", std::move(ButtonAction));
  return popup;
}

eng::Object* CommonFunction::ShowMessagePopup_TextKey(std::string_view titleKey,
                                                      std::string_view descKey,
                                                      std::function<void()> ButtonAction) {
  // Opened with blank texts so the button wiring is shared; the keys are looked up only once the
  // popup exists.
  eng::Object* popup = ShowMessagePopup("", "", std::move(ButtonAction));
  if (popup == nullptr) return nullptr;
  const TextManager& texts = TextManager::Instance();
  ui::SetLabelAt(*popup, "ResultMessage", texts.GetString(titleKey));
  ui::SetLabelAt(*popup, "Message2", texts.GetString(descKey));
  return popup;
}

eng::Object* CommonFunction::ShowYesOrNoPopup(std::string_view Title, std::string_view Desc,
                                              std::function<void()> YesAction,
                                              std::function<void()> NoAction) {
  eng::Object* popup = Instantiate("Defalut/Prefabs/YesOrNoPopup");
  if (popup == nullptr) return nullptr;
  // The label is switched on here, so the description shows even if the template keeps it
  // inactive.
  if (auto* text = popup->find("JustLabel")) text->set_active(true);
  ui::SetLabelAt(*popup, "Name", std::string(Title));
  ui::SetLabelAt(*popup, "JustLabel", std::string(Desc));
  AddAction(*popup, "Yes", std::move(YesAction));
  AddAction(*popup, "No", std::move(NoAction));
  return popup;
}

std::string CommonFunction::GetSameTextureGirlID(int32_t girlID) {
  // The temporary string lives until the call returns, so the view passed on stays valid; 0
  // becomes "0" and skips the table.
  return GetSameTextureGirlID(std::to_string(girlID));
}

std::string CommonFunction::GetSameTextureGirlID(std::string_view girlID) {
  return GirlCell(girlID, GameDataManager::somegirlTemplate_::sameTextureGirlID);
}

std::string CommonFunction::GetMainGirlID(int32_t girlID) {
  return GetMainGirlID(std::to_string(girlID));
}

std::string CommonFunction::GetMainGirlID(std::string_view girlID) {
  return GirlCell(girlID, GameDataManager::somegirlTemplate_::mainGirlID);
}
