#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/net/request_kinds.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng::ui {
class UiTemplate;
}  // namespace eng::ui

class ProcessButtonHelpersPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonHelpersPart> = true;

// Small helpers that screens of every feature share.
class ProcessButtonHelpersPart {
 public:
  // The amount is `num`, or `doublenum` truncated when `num` is 0. From 10^12 up: whole
  // trillions and "PB_TEXT_TRILLION" (with one decimal below 100); from 10^8 up the same
  // with hundred millions and "PB_TEXT_HUNDREDMILLION"; below, the number in `format`
  // ("N0", "N1", or plain digits for the empty format; a non-zero `doublenum` with the
  // empty format is "N1" when its fraction exceeds 0.1, else "N0").
  static std::string GetOverNumString(int64_t num, double doublenum, std::string_view format);

  // Character `index` of a '0'/'1' flag text (the box, slot and charge flags of the player
  // state); '0' past its end, so a short text reads as "not yet".
  static char FlagAt(std::string_view flags, std::size_t index);

  // The stored UI template at the full path, shared rather than copied; null when the
  // content lacks it.
  std::shared_ptr<const eng::ui::UiTemplate> GetPrefab(std::string_view path);
  // The template at the full path built under `parent` at position 0 and scale 1; null,
  // with an error line, when the content lacks it or there is no parent.
  eng::Object* GetPrefabsBaseWithPath(std::string_view path, eng::Object* parent);

  // Springs the scroll view `obj` so that item `MoveItemPos` (counted from 1) comes to the
  // start of the view: its panel goes to (`MoveItemPos` - 1) item sizes along y for a
  // vertical list (`MoveY`), along x otherwise. The item size is `fImteSize` when above 0,
  // else the content bounds laid out by the list's grid (or the scroll view's content size
  // without a grid) divided by `ItemMax`. Nothing for `MoveItemPos` 0 or less; an item size
  // that cannot be worked out is logged and nothing moves. Without `bNowStart` the spring
  // starts after `fStopTime` seconds, from where the panel is then.
  void MoveScroll(eng::ui::ObjectRef obj, bool MoveY, int32_t ItemMax, int32_t MoveItemPos, float MoveSpeed,
                  bool bNowStart, float fImteSize, float fStopTime);
  // A routine, not yet started: waits `fWaitTime` seconds (game time), then calls `_action`.
  eng::Routine WaitForSecond(std::function<void()> _action, float fWaitTime);

  // Days from today's weekday to `waitDay` (1 Sunday to 7 Saturday): 0 to 6 ahead, and
  // -6 to 0 back; 0 for today.
  static int32_t GetAddDayForWaitDay(int32_t waitDay);
  static int32_t GetMinusDayForWaitDay(int32_t waitDay);

  // The request `type` with empty data; the handler form plays `Button12` first and sends
  // `value` as its data.
  void sendpacket(PACKETTYPE type);
  void sendpacketvalue(PACKETTYPE type, int32_t value);

  // Owned girls whose template row has that `girlClass` (or `group`) text; records without
  // a girl id above 0 are left out.
  int32_t GetGirlClassCount(std::string_view compareGirlClass) const;
  int32_t GetGirlGroupCount(std::string_view compareGirlType) const;

  // Opens the picture tutorial "Tutorial/imagetutorial" on page 1 of the pages the table
  // lists, for the number of seconds the game tables give; the frame turns its pages.
  void StartImageTutorial();
  // A routine, not yet started: refreshes the tutorial highlight in the next frame.
  eng::Routine delayupdatetoturlaieffect();
  // A routine, not yet started: waits for the game-service sign-in, checked once a frame,
  // then links the signed-in account to the stored guest account (`PT_GameCenterLink` with
  // "user id,guest id", when they differ). A sign-in that does not come within
  // `kGameCenterLinkTimeout` seconds (real time) ends it with a failure message.
  eng::Routine WhileGameCenterLink();
  static constexpr float kGameCenterLinkTimeout = 30;
};
