#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Object;
namespace ui {
class UiTemplate;
}
}  // namespace eng

// Message and yes/no popups built from the application package's own templates, so
// they work on the title stage before any content or UI controller exists; and the
// two girl id remaps of the girl table.
class CommonFunction {
 public:
  CommonFunction() = delete;

  // A template of the application package by path ("Defalut/Prefabs/MessagePopup");
  // null when the package lacks it. The resource loader installs its own.
  using TemplateSource =
      std::function<std::shared_ptr<const eng::ui::UiTemplate>(std::string_view path)>;
  static void SetBuiltInTemplateSource(TemplateSource source);

  // The new popup, placed under "base" of the UI root, or null when the template is
  // missing. The caller owns it and destroys it, as a rule from its own action; the
  // action is added after what the template's button already calls.
  static eng::Object* ShowMessagePopup(std::string_view Title, std::string_view Desc,
                                       std::function<void()> ButtonAction);
  // The texts of the keys in the language current now.
  static eng::Object* ShowMessagePopup_TextKey(std::string_view titleKey, std::string_view descKey,
                                               std::function<void()> ButtonAction);
  static eng::Object* ShowYesOrNoPopup(std::string_view Title, std::string_view Desc,
                                       std::function<void()> YesAction,
                                       std::function<void()> NoAction);

  // The girl whose pictures (voice set) a girl uses; "0" when her own. Id 0, an empty
  // text and "0" give "0" without reading the girl table; a text that is not a
  // number gives "0" too.
  static std::string GetSameTextureGirlID(int32_t girlID);
  static std::string GetSameTextureGirlID(std::string_view girlID);
  static std::string GetMainGirlID(int32_t girlID);
  static std::string GetMainGirlID(std::string_view girlID);
};
