#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSummonPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSummonPart> = true;

// The summon windows of the UI controller: the girl and accessory windows inside the summon
// store, their mileage, list and rate popups, and the reveal of a pull's results.
class ProcessButtonSummonPart {
 public:
  // The summon windows inside the summon store: the girl window and the accessory window
  // (opened from the entry buttons, or from a girl's accessory screen), their close with the
  // sale question, the server's event settings and the event banner and girls.
  void entergacha10(eng::ui::ObjectRef obj);
  void entergacha10_Accessory(eng::ui::ObjectRef obj);
  void gotoVipStore_Accessory();
  void CloseGacha(eng::ui::ObjectRef obj, std::string gachatype, bool reset);
  void GetAdminEventContent();
  std::string GetAdminEventcontent(ProcessButtonContentPart::GachaEvent contenttype) const;
  static constexpr int32_t kAccessoryItems = 0, kAccessoryDate = 1, kAccessoryBanner = 3;
  std::string getAccessoryGachaData(int32_t index) const;
  bool isAdminEventAccessoryGacha() const;
  void GetEventGirlDetail(eng::Object* parent);

  // Which of the girl price mode's showings: the window's opening, a pull's result, a close.
  enum class GachaPriceShow { enter, result, close };
  void ShowGirlPriceMode(GachaPriceShow show);
  void ShowAccessoryPriceMode(bool result);
  void ShowGirlEventPanel();
  void ShowAccessoryBanner();

  // "GachaBanner_" + name as the target's texture, from the real-time content first.
  void SetGachaBanner(eng::Object* target, const std::string& name);

  // The window whose close waits for the sale question's answer.
  eng::ui::ObjectRef tempCloseObject;

  // The girl window's mileage counter with its buttons, and the mileage reward girls.
  void RefreshGachaMileage();
  void BuildGachaMileageRewards();
  void OnClickGachaMileage();
  void OnClickGachaMileageInfo();
  void CloseSelectMileageReward();

  // The list and rate popups of the two windows. The girl ones ask the server, which
  // answers both under one sub-kind: the reply is read as the request that was sent.
  enum class GachaListRequest { none, list, rate };
  GachaListRequest GachaListAsked = GachaListRequest::none;
  void GetGachGirlLIst();
  void GetGachaGirlRate();
  void OpenGachGirlLIst(std::string girlList);
  void OpenGachaGirlRate(std::string girlList, std::string total);
  void GetAccessoryLIst();
  void OpenAccessoryRate();
  void CloseGachGirlLIst(eng::ui::ObjectRef obj, eng::ui::ObjectRef parantObject);
  void CloseGachaRate(eng::ui::ObjectRef obj, eng::ui::ObjectRef parantObject);

  // The window's list panel shown and emptied, its grid; the rate popup opened anew.
  eng::Object* OpenListPanel(std::string_view window, eng::Object* parentClose);
  eng::Object* OpenRatePopup(eng::Object* parentClose);

  // The event settings' reply: the store's event banner is hidden.
  void SetEventContent();
  void buyitem(int32_t buytype, std::string itemid);

  // The reveal of a ten-pull's results: ten cards 0.2 s apart from the reply on, the
  // eleventh apart at 2.0 s; nothing once the summon store is gone.
  void updategacha10(std::string GachaItems);
  void updategacha10_Accessory(std::string GachaItems);
  void SetGachaItem(eng::Object* items, std::string rewardType, std::string rewardValue, std::string showEffect,
                    bool AccessoryGachaFlag);
  void SetShowEffect(eng::Object* items, std::string showEffect);
  eng::Routine delaysetactive(eng::ui::ObjectRef obj, bool flag, float time);
  void DrawGachaResults(std::string_view window, std::string_view card, const std::string& items, bool accessory);
  void BindResultDetail(eng::Object* card, const std::string& kind, const std::string& value);
};
