#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "engine/ui/click_list.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButton;
namespace eng {
class Object;
}

class ProcessButtonMessagePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMessagePart> = true;

// The message box: a title, a text, at most one icon, an optional success effect and one
// close button, in the shared slot `messageBoxpopup`. There is one box at a time; a box
// asked for while the slot holds a live popup waits in a short queue and opens when the
// slot is free again. The back key is off while a box is open (it holds the back key, see
// `ModalHold`).
class ProcessButtonMessagePart {
 public:
  // What a layout puts on its close button; none means the default close.
  using ClickAction = std::optional<eng::ui::ClickEntry>;

  // The general layout ("PopUP/IntroMessage"). `iconname` empty means no icon; otherwise
  // `icontype` says how it is read: "main", "Girl", "UIEventItem" (sprite names),
  // "EmblemGoods", "CostumeGoods", "illustrationGoods", "AccessoryGoods" (rows of their
  // tables), anything else an item row.
  void MessageBox(bool effectsucces, std::string iconname, std::string title, std::string desc,
                  std::string icontype, ClickAction _action = std::nullopt);
  // The same with a title key and a text key.
  void MessageBox_TextKey(bool effectsucces, std::string iconname, std::string titleKey, std::string descKey,
                          std::string icontype, ClickAction _action = std::nullopt);
  // The enhancement layout and the mystery-dungeon layout: title and text only.
  void MessageBoxNew(bool effectsucces, std::string iconname, std::string title, std::string desc,
                     std::string icontype, ClickAction _action = std::nullopt);
  void MessageBoxMysteryDungeon(bool effectsucces, std::string iconname, std::string title, std::string desc,
                                std::string icontype, ClickAction _action = std::nullopt);
  // The update notice of a compulsory content version; its button leaves for the title.
  void ShowPatchMessageBox();

  // How many boxes may wait; one more is dropped with a warning.
  static constexpr std::size_t kMaxQueuedBoxes = 4;
  std::size_t QueuedMessageBoxes() const { return queuedBoxes.size(); }

 protected:
  // Opens the next waiting box once the slot is free; the controller's frame calls it.
  void ShowQueuedMessageBox();

 private:
  enum class Layout { general, enhancement, mysteryDungeon };
  struct Box {
    Layout layout = Layout::general;
    bool effectsucces = false;
    std::string iconname, title, desc, icontype;
    ClickAction action;
  };
  // False when the slot is taken (the box is queued instead).
  bool OpenBox(Box box);
  void Queue(Box box);
  void FillIcon(eng::Object& popup, const std::string& iconname, const std::string& icontype);

  std::deque<Box> queuedBoxes;
};
