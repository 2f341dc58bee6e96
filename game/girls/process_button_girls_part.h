#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGirlsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlsPart> = true;

// The girl cards part of the UI controller: the working data of girl search, dates and
// the girl state screen.
class ProcessButtonGirlsPart {
 public:
  // The girl shown on the girl state screen; kept across controllers.
  static inline int32_t girlstateIndex = 0;

  // The girl voices now playing; `GirlVoice_Start` when none.
  SoundType playingFaceGramGirlVoice = SoundType::GirlVoice_Start;
  SoundType girlvoice = SoundType::GirlVoice_Start;
  bool isOverKillingProperty = true;
  std::map<int32_t, int32_t> top3girlListinInven, dateids;
  std::array<eng::Handle<eng::Object>, 4> searchchoiceItem{};
  std::array<int32_t, 4> searchitempricevalue_from{}, searchitempricevalue_to{};
  int32_t loadLastdategrade = 1;
  bool autodateServerReceiveFlag = true;
  std::vector<std::string> AutoDateList, AutoDateListNormal;
  int32_t AutoDateSelectTab = 1;
  int32_t CurrentEventGirlIndex = 1;
  int32_t girlstatetabindex = 1;
  int32_t iSelectMythGroup = 1;
  std::vector<int32_t> girlevolutionlistindex, girlUpgradeList;
  int32_t testgirlbuttonindex = 1;
  // The area of the last girl search (1, 2, 3 or 10).
  int32_t searchgirlAreaIndex = 0;
  // The girls chosen for evolving all at once, as the request takes them.
  std::string evolutionAllGirlList;

  // Seams.
  // Opens the girl detail screen for a girl (and costume), returning to `back`; bound by name.
  void ClickGirlDetail(int32_t girlId, int32_t costumeId, ProcessButtonCorePart::UI_STATE back, std::string direction,
                       std::string actionValue);
  void SendGetAllInventoryGirl(std::string grade);
  void SendPacketUpgradeGirl();
  void CloseReturnGirlSkill();
  void ClickGirlStateItemFriendshipAll(std::string girlIndex);
  void onclickautodateOnce();
  void OpenSummonMythGirlHPDownWarningPopup(std::string param);
  // Set by a friendship refresh for the girl friendship tab.
  bool ChangeGirlFriendShip = false;
  // The owned girl of the last girl state panel update.
  int32_t lastgirlstateindex = 0;

  // Seams.
  void dategrade(int32_t grade, bool serverupdate, bool firstEnter);
  void UpdateSearchCount(int32_t fromserver);
  void updategirlstate(int32_t girlindex);
  void Updategirllevelup(int32_t girlindex);
  void updateskillbook();
  void UpdateGirlUpgrade(bool fromServer);
  void UpdateFoodItemList(int32_t girlindex);

  // The date screen's gauge while it runs: from `dategagepointfrom` to `dategagepointTo` of
  // `datepointMax` in one second.
  bool isdategage = false;
  float dategagepointtime = 0;
  int32_t dategagepointfrom = 0, dategagepointTo = 0, datepointMax = 0, dategagegirlindex = 0;
  // Automatic dates: on or off, the course due next, its position in the course list, and
  // the girl record dated.
  bool autodate = false;
  int32_t autodateturn = 0;
  int32_t AutoDateCounter = 0;
  int32_t dategirldbindex = 0;

  // Seams.
  void click_relation_date(eng::ui::ObjectRef obj, int32_t index);
  void onclickautodate();
  void OnSendSummonMythGirl(std::string group, std::string data);
  // The girl detail's reaction cover is open.
  bool GirlReactionCoverOpened = false;

  // The price of searching area `area` (1, 2, 3 or 10) again as the choice screen shows it:
  // the goods sprite and the price with thousands separators, or the free-use text while
  // areas 2 and 3 have free uses left. Any other area: no sprite, price "0".
  struct SearchPrice {
    std::string sprite;
    std::string label = "0";
  };
  SearchPrice SearchAgainPrice(int32_t area) const;

  // Seams: the search screen's area entries and found-girl entries, the date's content and
  // the search and album buttons.
  void LoadSearch(int32_t index, bool block, int32_t needlevel);
  void LoadSearchChoice(int32_t index);
  void InitDate();
  void OnClickSearchCountReward();
  void sendsearchgirl(eng::ui::ObjectRef obj, std::string area, bool research);
  void OnClickGetAllHunting();

  // The builds of the girl screens (the screen switch calls them by state).
  eng::Object* Build_searching(std::string actionvalue);
  eng::Object* Build_girldetail(std::string actionvalue);
  eng::Object* Build_date(std::string actionvalue);
  eng::Object* Build_searchchoice(std::string actionvalue);
  // Seam: opens the myth girl summon (or its first-visit screen).
  void ChoiceOpenGirlMyth();
  // The myth girl summon's screen.
  eng::Object* Build_GirlMyth(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdateDateGauge(float dt);
  void UpdateSearchPrices(eng::Micros now);
  void TickAutoDate();
  ScreenParts dateParts;
  std::array<ScreenParts, 4> searchParts;
};
