// The ranking event's play screen after it is built: the refresh with the event store, the
// use buttons, the hit animations and the delayed use request.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/data/util_codec.h"
#include "game/events/events_links.h"
#include "game/events/running_events.h"
#include "game/events/process_button_event_play_part.h"
#include "game/events/process_button_event_effects_part.h"
#include "game/events/process_button_event_theme_part.h"
#include "game/events/ranking_event_screens.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using T = Totalpacket_type;
using Event = GameDataManager::rankingevent_;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Product = playerinfo::ST_rankingeventproduct;
using rankingevents::EventCell;

// Seconds between the tap and the request. No start delay in PlayThemeHit exceeds 1.0, so every
// effect and sound has been due before the request goes out; a longer animation delay needs a look
// at this value too.
constexpr float kUseDelay = 1.2f;
// Both tables are indexed by product number minus one, so their order has to follow items 1 to 4.
constexpr Product kHeld[] = {Product::item1count, Product::item2count, Product::item3count, Product::item4count};
constexpr Product kBuyable[] = {Product::item1buycount, Product::item2buycount, Product::item3buycount,
                                Product::item4buycount};

// A missing player counts as 0. The result of the parse is not checked, so the starting 0 is what
// stands for a cell that cannot be read.
int64_t Count(const playerinfo* player, Product slot) {
  int64_t count = 0;
  if (player != nullptr) codec::ParseInt64(player->Data_rankingevent[slot], count);
  return count;
}

// The product's column at `offset` (0 icon .. 7 point) of product `n` (1 to 4).
std::string ProductCell(const std::string& event, int32_t n, int32_t offset) {
  // Each product owns eight neighbouring columns starting at its icon, so column 5 of product 3
  // lies 8 * 2 + 5 = 21 places after item1icon. The enum must keep these blocks together and in
  // the same order.
  return EventCell(event, static_cast<Event>(Idx(Event::item1icon) + 8 * (n - 1) + offset));
}

// Takes a null object or one without a button and does nothing, so callers can pass the result of
// a lookup directly.
void ClearClicks(eng::Object* obj) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}

void SetEnabled(eng::Object* obj, bool on) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->set_enabled(on);
}

// The value steers this screen: 11 switches it to the tutorial, and 14 or more allows the count
// choice on the use button.
int64_t Guide(const ProcessButton& ui) {
  return PartOf<ProcessButtonContentPart>(ui).userintdata(Int::guidemission_curid);
}

// While the guide value is 11 the tutorial's objects replace the theme named by the event's row.
std::string ThemeFolder(const ProcessButton& ui, const std::string& event) {
  return Guide(ui) == 11 ? std::string("EventTutorial") : EventCell(event, Event::prefab_play);
}

struct Shots {
  eng::Object* shot = nullptr;
  eng::Object* bigShot = nullptr;
};

// Only "Event1", "Event6" and the tutorial carry shot objects.
Shots FindShots(eng::Object& screen, const std::string& folder, int32_t item) {
  // Items 3 and 4 share the big shot. Item 0, for nothing held, also lands there, but the use
  // button is not bound in that case.
  const char* name = item == 1 ? "SmallShot" : item == 2 ? "MediumShot" : "BigShot";
  std::string base;
  // "Event1" nests EventImage twice, unlike the other two folders.
  if (folder == "Event1") {
    base = "EventMain/Event1/EventImage/EventImage/";
  } else if (folder == "Event6" || folder == "EventTutorial") {
    base = "EventMain/" + folder + "/EventImage/";
  } else {
    return {};
  }
  // `bigShot` does not depend on the item, because the use-all button plays it whatever is used
  // first.
  return {screen.try_find(base + name), screen.try_find(base + "BigShot")};
}

}  // namespace

// Can run again at any time while the screen is open: it fills the store, picks the item for the
// use button, binds the buttons anew and updates the tutorial or theme progress. It also brings
// the use buttons back after delaysendtotalpacketobj has unbound or disabled them.
void ProcessButtonEventPlayPart::updaterankingeventstore() {
  ProcessButton& self = ControllerOf(*this);
  const std::string event = RunningEventsOf(self).rankingeventindex;
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj.get();
  // Without a running event or an open play screen there is nothing to refresh.
  if (event.empty() || screen == nullptr) return;
  const playerinfo* player = Player();
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const auto& content = PartOf<ProcessButtonContentPart>(self);
  const int64_t crystal = content.userintdata(Int::crystal);

  for (int32_t n = 1; n <= 4; ++n) {
    eng::Object* product = screen->try_find("EventStore/Grid/Product" + std::to_string(n));
    if (product == nullptr) continue;
    ui::SetSpriteAt(product, "Icon", ProductCell(event, n, 0));
    ui::SetLabelAt(product, "desc", ProductCell(event, n, 2));
    ui::SetLabelAt(product, "ItemName", ProductCell(event, n, 1));
    // The conditional makes a temporary string, which the reference keeps alive to the end of this
    // loop pass. It is empty when there is no player.
    const std::string& left = player != nullptr ? player->Data_rankingevent[kBuyable[n - 1]] : std::string();
    // Only the exact text "0" hides the limit; an empty cell shows it like any other value.
    if (ProductCell(event, n, 6) == "0") {
      ui::ShowAt(product, "limit", false);
    } else {
      ui::ShowAt(product, "limit", true);
      ui::SetLabelAt(product, "limit", ui::Text("PB_TEXT_CANBUYCOUNT1") + left);
      // The dot is touched only for the first two products with a known count, and is on while at
      // least one purchase remains.
      if (n <= 2 && !left.empty()) ui::ShowAt(product, "RedDot", Count(player, kBuyable[n - 1]) >= 1);
    }
    const std::string priceKind = ProductCell(event, n, 4);
    if (!priceKind.empty()) ui::SetSpriteAt(product, "Button/price/Icon", content.rewardtypename(priceKind));
    ui::SetLabelAt(product, "Point", ui::Text("PB_TEXT_POINT") + ProductCell(event, n, 7));
    eng::Object* buy = product->find("Button");
    // Products 1 and 2 are bought from here with a price. Products 3 and 4 show a caption instead
    // and lead to OnClickBuyEventItem.
    if (n <= 2) {
      const std::string price = ProductCell(event, n, 5);
      ui::SetLabelAt(product, "Button/price", price);
      ClearClicks(buy);
      // Crystals are counted paid plus free whichever product they price.
      const int64_t owned =
          priceKind == "3" ? crystal : content.getintdatacountbygoodstype(priceKind);
      int64_t cost = 0;
      codec::ParseInt64(price, cost);
      // The charge popup needs both a remaining purchase and too little currency. With a price of
      // 300 and 250 owned, a count of 2 opens the popup, while a count of 0 sends the buy request
      // and leaves the answer to the server.
      if (Count(player, kBuyable[n - 1]) >= 1 && owned < cost) {
        click.AddOnClickEvent(buy, "askpopup", eng::ui::ObjectRef(screen), ProcessButtonConfirmPart::eAskType::gocharge,
                              std::string(n == 1 ? "1" : "3"));
      } else {
        click.AddOnClickEvent(buy, "sendtotalpacketobj", eng::ui::ObjectRef(product->find("Button/PressFX")),
                              T::rankingeventbuyitem, event, std::to_string(n));
      }
    } else {
      ui::ShowAt(product, "Button/Purchase", false);
      ui::ShowAt(product, "Button/centerLabel", true);
      ui::SetLabelAt(product, "Button/centerLabel", ui::Text(n == 3 ? "PB_TEXT_BUY" : "PB_TEXT_CHARGE"));
      ui::ShowAt(product, "Sprite (1)", false);
      ui::SetLabelAt(product, "Button/price", "");
      click.AddOnClickEvent(buy, "OnClickBuyEventItem", std::string("2"));
    }
  }

  int32_t item = 0;
  int64_t held = 0;
  // Takes the lowest-numbered item that is held: counts of 0, 3, 5 and 0 give item 2 with 3 held.
  // The loop stops as soon as `item` is set, so later counts are not added.
  for (int32_t k = 1; k <= 4 && item == 0; ++k) {
    if (Count(player, kHeld[k - 1]) >= 1) {
      item = k;
      held = Count(player, kHeld[k - 1]);
    }
  }
  ui::ShowAt(screen, "Button/Icon", item >= 1);
  // With nothing held, `item` is 0 and would address a column block before the first product,
  // hence the test.
  if (item >= 1) ui::SetSpriteAt(screen, "Button/Icon", ProductCell(event, item, 0));
  ui::SetLabelAt(screen, "CurrentItem", ui::Text("PB_TEXT_USE") + std::to_string(held) + ui::Text("PB_TEXT_PIECES"));
  ui::SetLabelAt(screen, "EventStore/CurrentDia", std::to_string(crystal));

  const std::string folder = ThemeFolder(self, event);
  const Shots shots = FindShots(*screen, folder, item);
  eng::Object* use = screen->find("Button");
  ClearClicks(use);
  eng::ui::ObjectRef press(screen->find("Button/PressFX"));
  // With no item the use button stays cleared, and a tap on it sends nothing.
  if (item >= 1) {
    // From guide value 14 on, holding 5 or more of the item opens the count choice; with 4 held a
    // tap uses one.
    if (Guide(self) >= 14 && held >= 5) {
      click.AddOnClickEvent(use, "ClickEventCountAll");
    } else {
      // The arguments follow the parameters of delaysendtotalpacketobj: delay, press effect, shot,
      // type, event, item and the number to use.
      click.AddOnClickEvent(use, "delaysendtotalpacketobj", kUseDelay, press, eng::ui::ObjectRef(shots.shot),
                            T::rankingeventplay, event, std::to_string(item), std::string("1"));
    }
  }
  // Cleared first, so the big shot follows the current item rather than the first refresh's.
  eng::Object* useAll = screen->find("BtnUseAll");
  ClearClicks(useAll);
  click.AddOnClickEvent(useAll, "OnClickRankingEventBtnALL", press, eng::ui::ObjectRef(shots.bigShot),
                        std::string("UseAll4"));
  // Undoes the disabling done when a use was tapped.
  SetEnabled(useAll, true);

  click.AddOnClickEvent(screen->find("Point/RewardButton"), "sendtotalpacket", T::getCoin, std::string(),
                        std::string());

  if (Guide(self) == 11) {
    eng::Object* tutorial = screen->find("EventMain/EventTutorial");
    if (tutorial != nullptr) {
      ui::SetSpriteAt(tutorial, "Button/Icon", "UIEventItem6WaterGun1");
      // The count is raised in _delaysendtotalpacketobj, which then calls this refresh: 0 is the
      // state before the hit, 1 the state after it, and higher counts change nothing here.
      if (tutorialHitCount == 0) {
        ui::ShowAt(tutorial, "EventImage/BG/05", true);
        ui::ShowAt(tutorial, "EventImage/BG/06", true);
      } else if (tutorialHitCount == 1) {
        ui::ShowAt(tutorial, "EventImage/BG/05", false);
        ui::ShowAt(tutorial, "EventImage/BG/06", false);
        ui::ShowAt(tutorial, "tutorialeffect", false);
        SetEnabled(tutorial->find("Button"), false);
        ui::SetLabelAt(tutorial, "EventImage/Label", "1/1");
        // One clear per build: every later refresh of this screen would ask the server again.
        if (!tutorialClearSent) {
          // Set before the send, so a refresh set off by the request itself would already find it
          // true.
          tutorialClearSent = true;
          PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(T::tutorialClear, "101", "", false);
        }
      }
    }
  } else {
    int64_t hitMax = 0;
    // An event whose hit maximum is missing, unreadable or below 1 has no progress to update.
    if (codec::ParseInt64(EventCell(event, Event::hitmaxcount), hitMax) && hitMax >= 1) {
      PartOf<ProcessButtonEventThemePart>(self).UpdateThemeProgress(*screen, folder);
    }
  }

  click.AddOnClickEvent(screen->find("GetWindow/Back"), "objsetactive", eng::ui::ObjectRef(screen->find("GetWindow")),
                        false);
}

// The package popup is fetched only after switchdiapackage has run, since that call is what may
// open it. If no popup is there, nothing is rebound.
void ProcessButtonEventPlayPart::OnClickBuyEventItem(std::string index) {
  ProcessButton& self = ControllerOf(*this);
  LinksAboveEvents().switchdiapackage(self, index);
  eng::Object* daily = PartOf<ProcessButtonScreensPart>(self).dailypackageobj.get();
  if (daily == nullptr) return;
  eng::Object* close = daily->find("MainNameTab/Close");
  // Closing the popup asks the server for the play info of the running event, so purchases made
  // there can reach the play screen.
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(close, "sendtotalpacket", T::rankingeventplayinfo,
                                                       RunningEventsOf(self).rankingeventindex,
                                                       std::string("1"));
  // The back key gets the same button, so both ways of leaving send the request.
  BackKeyManager::SetBackKeyAction(close);
}

// Uses all held items with one request. It reads the counts at the tap rather than at the last
// refresh, and sends nothing when none of the four is at least 1.
void ProcessButtonEventPlayPart::OnClickRankingEventBtnALL(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2,
                                                           std::string flag) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  std::array<std::string, 4> counts;
  bool any = false;
  for (size_t i = 0; i < counts.size(); ++i) {
    // The counts stay as the player's own text because they are joined into the request; without a
    // player they remain empty and the message box follows.
    if (player != nullptr) counts[i] = player->Data_rankingevent[kHeld[i]];
    any = any || Count(player, kHeld[i]) >= 1;
  }
  if (!any) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_NOITEMUSABLE",
                                                              "main");
    return;
  }
  // For event 7 with counts 2, 0, 1 and 0 the values are "UseAll4|7" and "2#0#1#0". All four
  // places are sent even when a count is zero or empty, so the position tells the item.
  PartOf<ProcessButtonEventPlayPart>(self).delaysendtotalpacketobj(
      kUseDelay, obj, obj2, T::rankingeventplayAll, flag + "|" + RunningEventsOf(self).rankingeventindex,
      counts[0] + "#" + counts[1] + "#" + counts[2] + "#" + counts[3], "1");
}

namespace {

// The hit animation of a theme: effects and sounds from the tap, each with its delay.
void PlayThemeHit(ProcessButton& ui, eng::Object& screen, const std::string& folder, eng::ui::ObjectRef shot) {
  // The routines are all started at once and none waits for another, so each delay counts from the
  // tap. Changing one step does not shift the rest. A folder not named below plays nothing, and
  // the request still follows.
  auto& events = PartOf<ProcessButtonEventEffectsPart>(ui);
  auto& run = AsBehaviour(ui);
  SoundManager& sound = SoundManager::Instance();
  const std::string base = "EventMain/" + folder + "/";
  // Paths are relative to the theme's folder, and an object the theme lacks becomes an empty
  // reference.
  const auto at = [&](const char* path) { return eng::ui::ObjectRef(screen.try_find(base + path)); };
  if (folder == "EventTutorial") {
    run.start_routine(events.delayplayparticle(0.4f, shot));
    run.start_routine(events.delaytweenposition(0.5f, at("EventImage/Girl")));
    sound.Play(SoundType::SE_WaterGun, 0.4f);
  } else if (folder == "Event1") {
    run.start_routine(events.delaytweenposition(0.0f, at("EventImage/EventImage/Shoes")));
    run.start_routine(events.delayplayparticle(0.4f, shot));
    run.start_routine(events.delaytweenscale(0.6f, at("EventImage/EventImage/Ice")));
    run.start_routine(events.delaytweencolor(0.6f, at("EventImage/EventImage/Ice")));
    sound.Play(SoundType::SE_EventPee);
    sound.Play(SoundType::SE_EventPee, 0.4f);
  } else if (folder == "Event2") {
    run.start_routine(events.delaytweenposition(0.0f, at("EventImage/Fist")));
    run.start_routine(events.delaytweenscale(1.0f, at("EventImage/Man")));
    run.start_routine(events.delaytweencolor(0.7f, at("EventImage/Man")));
    run.start_routine(events.delaytweencolor(0.7f, at("EventImage/Man/Scar")));
    run.start_routine(events.delaytweenposition(0.4f, at("EventImage/Man")));
    run.start_routine(events.delayplayparticle(0.7f, at("EventImage/Man/punch_fx")));
    sound.Play(SoundType::SE_EventMan, 1.0f);
    sound.Play(SoundType::SE_EventManHit, 0.6f);
  } else if (folder == "Event3") {
    const auto& data = PartOf<ProcessButtonEventPlayPart>(ui);
    run.start_routine(events.delaytweenposition(0.3f, at("EventImage/Foot")));
    run.start_routine(events.delaytweenRotation(0.6f, at("EventImage/Foot")));
    // The other cat effect is kept for a store count of exactly 5 once the first-count flag is
    // off.
    const bool final = data.eventstorecount == 5 && !data.bfirsteventstorecount;
    run.start_routine(
        events.delayplayparticle(0.04f, at(final ? "EventImage/Cat/Cat_final_fx" : "EventImage/Cat/Cat_normal_fx")));
    sound.Play(SoundType::SE_EventCat, 0.6f);
  } else if (folder == "Event4") {
    run.start_routine(events.delaytweenposition(0.0f, at("EventImage/Girl")));
    // This and the particle routine share the 0.5 delay. The one that activates is started first,
    // and that order should stay, since the particle plays on the object being switched on.
    run.start_routine(events.delaysetactive(0.5f, at("EventImage/girl_cloth"), true));
    run.start_routine(events.delayplayparticle(0.5f, at("EventImage/girl_cloth")));
    sound.Play(SoundType::SE_singgozip, 0.4f);
  } else if (folder == "Event5") {
    run.start_routine(events.delaytweenposition(0.0f, at("EventImage/Cat")));
    run.start_routine(events.delaysetactive(0.5f, at("EventImage/punch_fx"), true));
    run.start_routine(events.delayplayparticle(0.5f, at("EventImage/punch_fx")));
    run.start_routine(events.delaytweencolor(0.2f, at("EventImage/target/Cat2")));
    run.start_routine(events.delaytweenposition(0.4f, at("EventImage/target")));
    sound.Play(SoundType::SE_EventManHit, 0.6f);
  } else if (folder == "Event6") {
    run.start_routine(events.delayplayparticle(0.4f, shot));
    run.start_routine(events.delaytweenposition(0.5f, at("EventImage/Girl")));
    sound.Play(SoundType::SE_WaterGun, 0.4f);
  } else if (folder == "Event7" || folder == "Event8") {
    // Both themes move Girl and LastGirl together, whichever of them is showing.
    run.start_routine(events.delayplayparticle(0.4f, shot));
    run.start_routine(events.delaytweenposition(0.5f, at("EventImage/Girl")));
    run.start_routine(events.delaytweenposition(0.5f, at("EventImage/LastGirl")));
    run.start_routine(events.delaysetactive(0.5f, at("EventImage/girl_cloth"), true));
    run.start_routine(events.delayplayparticle(0.5f, at("EventImage/girl_cloth")));
    sound.Play(SoundType::SE_singgozip, 0.4f);
  }
}

}  // namespace

// Every delayed request passes through here. A use also unbinds the button and plays the theme's
// hit at once, while other types go straight to the delayed send. The work after the wait is done
// by _delaysendtotalpacketobj.
void ProcessButtonEventPlayPart::delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2,
                                                         Totalpacket_type type, std::string value, std::string value2,
                                                         std::string value4) {
  ProcessButton& self = ControllerOf(*this);
  const bool use = type == T::rankingeventplay || type == T::rankingeventplayAll;
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).rankingeventplayobj.get();
  if (use && screen != nullptr) {
    // Unbound until the next refresh, so a second tap sends nothing.
    ClearClicks(screen->find("Button"));
    // This must choose the same folder as ThemeFolder, from which the shot in `obj2` was found.
    // The tutorial branch leaves "BtnUseAll" enabled.
    if (Guide(self) == 11) {
      PlayThemeHit(self, *screen, "EventTutorial", obj2);
    } else {
      PlayThemeHit(self, *screen, EventCell(RunningEventsOf(self).rankingeventindex, Event::prefab_play), obj2);
      SetEnabled(screen->find("BtnUseAll"), false);
    }
  }
  // A use sends the ranking tab and the number together, so tab "1" with one use gives "1#1". For
  // other types `value4` is dropped and the third value is empty.
  std::string value3 = use ? RunningEventsOf(self).rankingeventplaytab + "#" + value4 : std::string();
  auto& events = PartOf<ProcessButtonEventPlayPart>(self);
  AsBehaviour(self).start_routine(
      events._delaysendtotalpacketobj(time, obj, obj2, type, std::move(value), std::move(value2), std::move(value3)));
}

// The strings are taken by value so that the routine owns them across the wait; references would
// dangle once the tap handler has returned.
eng::Routine ProcessButtonEventPlayPart::_delaysendtotalpacketobj(float time, eng::ui::ObjectRef obj,
                                                                  eng::ui::ObjectRef /*obj2*/, Totalpacket_type type,
                                                                  std::string value, std::string value2,
                                                                  std::string value3) {
  // The press effect belongs to the single use only; the use-all request passes the same object
  // but does not play it.
  if (type == T::rankingeventplay) {
    if (eng::Object* effect = obj.get()) Util::PlayParticle(*effect);
  }
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  // The effect and click sound above run at the tap, and everything below runs `time` seconds
  // later.
  co_await eng::seconds(time);
  ProcessButton& self = ControllerOf(*this);
  // The guide value is read after the wait, so its state at that moment decides. In the tutorial
  // no use request is sent: the hit is counted locally, and the refresh then shows the result and
  // reports the clear.
  if (Guide(self) == 11) {
    ++tutorialHitCount;
    updaterankingeventstore();
    co_return;
  }
  // The type travels as its number in text, followed by the three values in the order the caller
  // built them.
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_Totalpacket, std::to_string(Idx(type)), value, value2, value3);
}
