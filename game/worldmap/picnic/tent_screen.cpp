// The picnic tent screen: the master, the three seats with the buttons the viewer may use,
// the traps and stuns by viewer, the tent's clock, the history and the experience refresh.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/arg.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/color.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/resources/resource_loader.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/picnic/picnic_page.h"
#include "game/worldmap/picnic/picnic_tent.h"
#include "game/worldmap/picnic/process_button_picnic_page_part.h"
#include "game/worldmap/picnic/process_button_picnic_skill_part.h"
#include "game/worldmap/picnic/process_button_picnic_tent_part.h"
#include "game/worldmap/world_map_red_point_queries.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;
using T = Totalpacket_type;
using Fields = std::vector<std::string_view>;

// Gives 0 when there is no player, so the tests below then read as "in no tent" and "no guard
// item" and need no null check of their own.
int64_t PlayerSlot(Int slot) {
  const playerinfo* player = Player();
  return player != nullptr ? player->Data_int[slot] : 0;
}

std::string N0(int64_t n) { return Util::ToPrice(n); }

std::string Format(const char* key, std::vector<std::string> args) {
  return Util::FormatText(ui::Text(key), args);
}

std::string Seat(int32_t n) { return std::to_string(n); }

// A missing object or a missing tween is skipped, so callers can pass the result of a lookup
// unchecked.
template <class Tw>
void SetTweenOn(eng::Object* obj, bool on) {
  if (auto* tween = obj != nullptr ? obj->get<Tw>() : nullptr) tween->set_enabled(on);
}

// The checked numbers of one record, read before anything is built so that a record that
// cannot be applied leaves the screen as it was.
struct Sitter {
  // Views into the record's text, not copies: a Sitter must not outlive that text, and what is
  // kept longer is copied into a std::string.
  Fields f;
  int64_t experience = 0, power = 0;
  // A `girl` of 0 means no girl, and the portrait then falls back to the NPC picture.
  int32_t girl = 0, costume = 0;
  // Set only for a seat whose field 4 is a time; an empty field, "0" and "1" leave it unset, and
  // the seat loop tells those apart by the raw text.
  std::optional<int64_t> guardEnd;
};

// The master's fields 3, 6, 7, 8 and 10 and the seat's 3, 6, 7 and 9 (the costume only
// with a girl); null when a field is missing or not a number.
std::optional<Sitter> ReadSitter(std::string_view record, bool master, int32_t& tentType) {
  Sitter s;
  s.f = net::SplitView(record, '#');
  const size_t girlField = master ? 8 : 7, costumeField = master ? 10 : 9;
  // Both kinds need at least nine fields. For a seat this is one more than its girl field asks
  // for, because the build reads the guild emblem in field 8 without checking again.
  if (s.f.size() <= (master ? girlField : size_t{8})) return std::nullopt;
  const std::optional<int64_t> exp = net::ReadInt64(s.f[3]), power = net::ReadInt64(s.f[6]);
  if (!exp || !power) return std::nullopt;
  s.experience = *exp;
  s.power = *power;
  if (master) {
    const std::optional<int32_t> kind = net::ReadInt32(s.f[7]);
    // The tent's end time is parsed here only to refuse a bad one; the build relies on this when
    // it dereferences the same parse for the timer.
    if (!kind || !devicetime::Parse(s.f[2])) return std::nullopt;
    tentType = *kind;
  }
  const std::string_view girl = s.f[girlField];
  if (!girl.empty() && girl != "0") {
    const std::optional<int32_t> id = net::ReadInt32(girl);
    // The costume field is required only with a girl, so a master's record then needs 11 fields
    // and a seat's 10, against 9 without one.
    if (!id || s.f.size() <= costumeField) return std::nullopt;
    s.girl = *id;
    // An empty costume counts as 0, while unreadable text becomes -1 and is refused by the next
    // test together with real negatives.
    s.costume = s.f[costumeField].empty() ? 0 : net::Int32Or(s.f[costumeField], -1);
    if (s.costume < 0) return std::nullopt;
  }
  if (!master) {
    const std::string_view guard = s.f[4];
    if (!guard.empty() && guard != "0" && guard != "1") {
      s.guardEnd = devicetime::Parse(guard);
      if (!s.guardEnd) return std::nullopt;
    }
  }
  return s;
}

}  // namespace

void ProcessButtonPicnicTentPart::OnClickTent(std::string tentIndex) {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(T::PicnicGetTentInfo, tentIndex, "", false);
}

void ProcessButtonPicnicTentPart::OnClickSeat(std::string index) { OnClickTent(std::move(index)); }

void ProcessButtonPicnicTentPart::ClosePicnicTent() {
  ProcessButton& self = ControllerOf(*this);
  // Makes the next build play the opening tween again; rebuilds of a tent that stays open leave it
  // out.
  picnicFirstInput = true;
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* tent = screens.HanRiverPicnicTentObj.get()) tent->destroy();
  screens.HanRiverPicnicTentObj = {};
  // A player who sits in no tent goes back to the picnic page to choose one; a player with a tent
  // goes to the world map, its red points being asked for first.
  if (PlayerSlot(Int::currentTentIndex) < 1) {
    PartOf<ProcessButtonPicnicPagePart>(*this).OpenPicnicUI();
    return;
  }
  GetWorldMapForRedPointOf(ControllerOf(*this));
  PartOf<ProcessButtonSwitchPart>(self).ChangeUI(ProcessButtonCorePart::UI_STATE::WorldMap, "");
}

// Checks the whole record first, then replaces the open tent with a newly built one. False means
// only that the record could not be read, which the caller reports as a failure; having no game
// manager, an empty tent number or no prefab returns true. The order matters after the check:
// shared state is reset, the master and seats fill it again, and the trap display and the clocks
// use it last.
bool ProcessButtonPicnicTentPart::PicnicTentBuild(std::string_view data) {
  ProcessButton& self = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(self);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  GameManager* game = LiveGameManager();
  if (game == nullptr) return true;
  GameManagerWorldmapPart& clocks = PartOf<GameManagerWorldmapPart>(*game);

  const picnic::TentData tent = picnic::SplitTentData(data);
  if (tent.tent.empty()) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "GM_FAIL", "GM_WRONGCALL", "main");
    return true;
  }
  // The tent number goes into requests and button arguments, so only a number is taken.
  const std::optional<int32_t> number = net::ReadInt32(tent.tent);
  int32_t tentType = 0;
  // Record 0 is the master's and the only one that sets `tentType`, which picks the prefab and
  // enters every experience rate below.
  const std::optional<Sitter> master =
      number && !tent.records.empty() ? ReadSitter(tent.records[0], true, tentType) : std::nullopt;
  // An empty entry is a free seat. Seat n sits at n - 1 here, as it does in `TentTrapInfo`,
  // `TentinUser` and `TentGuardTime`.
  std::array<std::optional<Sitter>, 3> seats;
  bool readable = master.has_value();
  // Stops at the first taken seat that cannot be read. A seat with no record stays free, and
  // records after the third seat are ignored.
  for (size_t n = 1; readable && n <= 3; ++n) {
    if (n >= tent.records.size()) continue;
    const Fields f = net::SplitView(tent.records[n], '#');
    if (!picnic::SeatTaken(f)) continue;
    int32_t unused = 0;
    seats[n - 1] = ReadSitter(tent.records[n], false, unused);
    readable = seats[n - 1].has_value();
  }
  // Nothing on the screen has been touched yet, so refusing here leaves the tent shown before
  // intact.
  if (!readable) {
    eng::log_warning("ProcessButton: picnic tent record \"{}\" cannot be read", ui::EscapeMarkup(data));
    return false;
  }
  const std::string index = std::to_string(*number);

  if (eng::Object* main = screens.HanRiverPicnicMainObj.get()) main->set_active(false);
  // Set again below when the viewer is the master or holds one of the seats; without this reset
  // the view of an earlier tent would carry over.
  canSeeTrap = false;
  if (eng::Object* old = screens.HanRiverPicnicTentObj.get()) old->destroy();
  if (eng::Object* old = screens.TentSelectPopupObj.get()) old->destroy();
  screens.TentSelectPopupObj = {};
  clocks.tentIndexForExp = index;
  clocks.stareTentIndex = index;
  // The guards of the tent shown before are not this tent's: their expiry would ask again
  // and write over this tent's labels.
  clocks.TentGuardTime = {};
  TentinUser = {};

  const Fields& m = master->f;
  screens.HanRiverPicnicTentObj =
      PartOf<ProcessButtonCorePart>(self).GetPrefabs(tentType >= 1 ? "PicnicEvent/SocialEvent3" : "PicnicEvent/SocialEvent2");
  eng::Object* screen = screens.HanRiverPicnicTentObj.get();
  if (screen == nullptr) return true;
  // The tween runs only for the first build since the screen was closed. On later builds it is
  // switched off, so a refresh does not make the tent pop open again.
  if (auto* open = screen->get<eng::ui::TweenScale>()) {
    open->set_enabled(picnicFirstInput);
    if (picnicFirstInput) {
      open->reset_to_beginning();
      open->play_forward();
    }
  }
  picnicFirstInput = false;
  // Hidden by default; the seat loop shows it again only when the viewer's own seat is trapped.
  ui::ShowAt(screen, "Panel/Master/Girl/TalkBox", false);
  // Clears the button's clicks before adding the new one, so one press runs one handler, and
  // returns the button so that the back key can be given the same one as "Close".
  auto bind = [&](std::string_view path, const char* method, auto... args) {
    eng::Object* button = ui::FindAt(screen, path);
    girl_screens::ClearClicks(button);
    click.AddOnClickEvent(button, method, args...);
    return button;
  };
  bind("Skill", "OnClickSpecialSkill");
  BackKeyManager::SetBackKeyAction(bind("Close", "ClosePicnicTent"));
  bind("Rule", "OnClickPicnicTentRule");

  // The emblem is a '&'-separated list whose positions are the layer numbers: "3&7&1" sets layer 0
  // to "3", 1 to "7" and 2 to "1". With fewer than two layers the mark is hidden.
  const auto guildMark = [&](const std::string& path, std::string_view emblem) {
    eng::Object* mark = ui::FindAt(screen, path);
    const Fields layers = net::SplitView(emblem, '&');
    ui::SetActive(mark, layers.size() >= 2);
    if (layers.size() < 2) return;
    for (size_t i = 0; i < layers.size(); ++i) {
      PartOf<ProcessButtonGuildEmblemLookPart>(self).GuildEmblemUpdate(eng::ui::ObjectRef(mark), std::to_string(i),
                                                            std::string(layers[i]));
    }
  };
  const auto portrait = [&](const std::string& path, const Sitter& s) {
    eng::Object* picture = ui::FindAt(screen, path);
    if (picture == nullptr) return;
    if (s.girl != 0) {
      if (auto* setter = picture->get<SetGirlTexture>()) setter->SetTexture(s.girl, s.costume, false);
      return;
    }
    if (auto* texture = picture->get<eng::ui::Texture>()) {
      const AssetRef npc = ResourceLoader::Load_NPC("FriendNPC");
      const auto image = npc != nullptr ? npc->texture() : nullptr;
      texture->set_texture_name(image != nullptr ? image->name : "FriendNPC");
    }
  };

  // The master's emblem is optional, since the check above guarantees only fields 0 to 8.
  if (m.size() >= 10) guildMark("Panel/Master/GuildMark", m[9]);
  // Names are player text, so they are escaped before they reach a label that would otherwise read
  // markup in them.
  const std::string masterName = ui::EscapeMarkup(m[0]);
  ui::SetLabelAt(screen, "Panel/Master/Name", masterName);
  ui::SetLabelAt(screen, "Panel/Master/Power",
                 ui::Text("GM_TEMP1") + ProcessButtonHelpersPart::GetOverNumString(master->power, 0, "N0"));
  // The master's rate is worked out from 10 and a seat's from 0. `PicnicTentExp` passes the same
  // numbers, and the two must stay equal or a refresh would change the rate shown.
  ui::SetLabelAt(screen, "Panel/Master/Exp",
                 Format("GM_TEMP2", {N0(master->experience), std::to_string(picnic::ExpRate(10, m[5], tentType))}));
  portrait("Panel/Master/Girl", *master);
  ui::SetLabelAt(screen, "RoomMaster/Label", index + ui::Text("GM_NUMBERTENT"));
  ui::SetLabelAt(screen, "RoomMaster", ui::Text("GM_TEMP3") + masterName);
  ui::SetLabelAt(screen, "ExpInfo", Format("GM_TEMP4", {N0(picnic::PowerUnits(master->power))}));
  clocks.TentTime = std::string(m[2]);
  // Read once, so that the tent's timer and all three guards are measured against the same moment.
  const int64_t now = devicetime::Now();
  ui::SetLabelAt(screen, "Timer", ui::Text("GM_TEMP5") + picnic::TimeLeft(*devicetime::Parse(m[2]), now));
  const bool viewerIsMaster = m[1] == FileManager::id;
  if (viewerIsMaster) canSeeTrap = true;
  TentTrapInfo = {};
  // Fields 11 to 13 hold the traps of seats 1 to 3, so all 14 fields must be there. Empty or
  // unreadable ones count as 0, and only the value 1 is treated as a trap from here on.
  if (m.size() >= 14) {
    for (size_t i = 0; i < 3; ++i) TentTrapInfo[i] = m[11 + i].empty() ? 0 : net::Int32Or(m[11 + i], 0);
  }

  const playerinfo* player = Player();
  // Without a player, or with rank points that cannot be read, this is 0, and the fight buttons of
  // seats with any power are then disabled.
  const int64_t viewerPower = player != nullptr ? net::Int64Or(player->userRankPoint, 0) : 0;
  const bool inNoTent = PlayerSlot(Int::currentTentIndex) < 1;
  for (int32_t n = 1; n <= 3; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    const std::string user = "Panel/User" + Seat(n);
    // The tent and seat as one argument: seat 2 of tent 12 is "12,2".
    const std::string seatArg = index + "," + Seat(n);
    eng::Object* girl = ui::FindAt(screen, user + "/Girl/GirlTrap/Girl");
    SetTweenOn<eng::ui::TweenPosition>(girl, false);
    SetTweenOn<eng::ui::TweenRotation>(girl, false);
    eng::Object* sit = ui::FindAt(screen, user + "/SitIcon");
    eng::Object* fight = ui::FindAt(screen, "Panel/Fight" + Seat(n));
    eng::Object* guardItem = ui::FindAt(screen, "Panel/GuardItem" + Seat(n));
    eng::Object* guardLabel = ui::FindAt(screen, "Panel/GuardItemLabel" + Seat(n));
    // A free seat hides everything that belongs to a sitter and shows the sit button, which joins
    // only for a viewer who is in no tent yet.
    if (!seats[i]) {
      for (const std::string& path : {user + "/GuildMark", user + "/Girl", "Panel/Fight" + Seat(n),
                                      "Panel/GuardItem" + Seat(n), "Panel/GuardItemLabel" + Seat(n),
                                      user + "/Girl/Exp/Back"}) {
        ui::ShowAt(screen, path, false);
      }
      for (const char* label : {"/Girl/Name", "/Girl/Power", "/Girl/Exp"}) ui::SetLabelAt(screen, user + label, "");
      ui::SetActive(sit, true);
      if (inNoTent) {
        girl_screens::ClearClicks(sit);
        click.AddOnClickEvent(sit, "OnClickTentJoin", seatArg);
      } else {
        clocks.SetDisableJoinSeats(eng::ui::ObjectRef(sit));
      }
      TentinUser[i] = false;
      continue;
    }
    const Sitter& s = *seats[i];
    const Fields& f = s.f;
    const bool mine = f[1] == FileManager::id;
    TentinUser[i] = true;
    eng::Object* trapFx = ui::FindAt(screen, user + "/Girl/GirlTrap");
    // Without a trap the seat's scale and colour tweens are switched off; with one they are left
    // as the prefab has them.
    if (TentTrapInfo[i] != 1) {
      SetTweenOn<eng::ui::TweenScale>(trapFx, false);
      SetTweenOn<eng::ui::TweenColor>(trapFx, false);
    } else if (mine) {
      ui::ShowAt(screen, "Panel/Master/Girl/TalkBox", true);
    }
    guildMark(user + "/GuildMark", f[8]);
    ui::SetLabelAt(screen, user + "/Girl/Name", ui::EscapeMarkup(f[0]));
    ui::SetLabelAt(screen, user + "/Girl/Power",
                   ui::Text("GM_TEMP1") + ProcessButtonHelpersPart::GetOverNumString(s.power, 0, ""));
    ui::SetLabelAt(screen, user + "/Girl/Exp",
                   Format(TentTrapInfo[i] == 1 ? "GM_TEXT_TENTEXP0" : "GM_TEMP2",
                          {N0(s.experience), std::to_string(picnic::ExpRate(0, f[5], tentType))}));
    if (!mine) {
      ui::SetActive(guardItem, false);
    } else {
      // The guard button appears only on the viewer's own seat, and only while the player holds at
      // least one guard item.
      if (PlayerSlot(Int::tentGuardItem) < 1) {
        ui::SetActive(guardItem, false);
      } else {
        ui::SetActive(guardItem, true);
        ui::SetLabelAt(guardItem, "Label", ui::Text("GM_TENTPROTECTIONUSE"));
        girl_screens::ClearClicks(guardItem);
        click.AddOnClickEvent(guardItem, "askpopup", eng::ui::Arg{}, Ask::TentUserGuardItem, seatArg, true, 0.0f);
      }
      // Sitting in any seat lets the viewer see the traps of all three.
      canSeeTrap = true;
    }
    ui::SetActive(sit, false);
    ui::ShowAt(screen, user + "/Girl", true);
    portrait(user + "/Girl/GirlTrap/Girl", s);
    // A fight needs a viewer in no tent with at least the sitter's power: 5000 may challenge 5000,
    // but not 5001.
    if (inNoTent && viewerPower >= s.power) {
      if (!mine) ui::SetActive(guardItem, false);
      girl_screens::ClearClicks(fight);
      click.AddOnClickEvent(fight, "OnClickSeatFight",
                            index + "," + Seat(n) + "," + std::string(f[0]) + "," + std::to_string(s.power));
    } else {
      clocks.SetDisableSeats(eng::ui::ObjectRef(fight));
    }
    const std::string_view guard = f[4];
    // Offers the kick button to the master alone, and only against a sitter strictly weaker than
    // the master; equal power is not enough. It is called for the guard values "0" and "1", so a
    // sitter with a timed guard gets no kick button.
    const auto expulsion = [&] {
      if (!viewerIsMaster || s.power >= master->power) return;
      eng::Object* kick = ui::FindAt(screen, "Panel/BtnKickAss" + Seat(n));
      ui::SetLabelAt(kick, "Label", ui::Text("GM_TEXT_ITEMEXPULSION"));
      ui::SetActive(kick, true);
      girl_screens::ClearClicks(kick);
      click.AddOnClickEvent(kick, "askpopup", eng::ui::Arg{}, Ask::useExpulsion, seatArg, true, 0.0f);
    };
    if (guard == "1") {
      expulsion();
      ui::SetActive(guardItem, false);
      ui::SetActive(guardLabel, false);
    } else if (guard == "0") {
      expulsion();
    } else if (s.guardEnd) {
      ui::SetLabelAt(guardItem, "Label", ui::Text("GM_TENTPROTECTIONING"));
      SetTweenOn<eng::ui::TweenScale>(ui::FindAt(guardItem, "Label"), true);
      // Only a guard with time left blocks the seat; one that has run out leaves the fight button
      // as it was set above.
      if (*s.guardEnd > now) {
        if (viewerIsMaster) {
          eng::Object* egg = ui::FindAt(screen, "Panel/breakEgg" + Seat(n));
          ui::SetActive(egg, true);
          girl_screens::ClearClicks(egg);
          click.AddOnClickEvent(egg, "askpopup", eng::ui::Arg{}, Ask::useBreakEgg, seatArg, true, 0.0f);
        }
        ui::ShowAt(screen, user + "/Girl/Label", true);
        if (auto* left = guardLabel != nullptr ? guardLabel->get<eng::ui::Label>() : nullptr) {
          left->set_text(picnic::ShortTimeLeft(*s.guardEnd, now));
        }
        // Copied because `guard` views the record's text, while the clocks go on using the time
        // after this call.
        clocks.TentGuardTime[i] = std::string(guard);
        // Must come after the fight button was set up above, since it takes back the click a
        // strong enough viewer was just given.
        clocks.SetDisableSeats(eng::ui::ObjectRef(fight));
        clocks.SetDisableGuardItemButton(eng::ui::ObjectRef(guardItem), eng::ui::ObjectRef(guardLabel));
      }
    }
  }

  // Trap positions show only to the master and the seated; anyone else sees a stun where
  // a trap has caught a seated player, and nothing of the free trapped seats.
  for (size_t i = 0; i < 3; ++i) {
    const std::string user = "Panel/User" + Seat(static_cast<int32_t>(i) + 1);
    const bool trapped = TentTrapInfo[i] == 1;
    // Decided only after all seats were read, because the viewer may hold the last one: checking
    // inside the seat loop would hide seat 1's trap from a viewer in seat 3.
    if (canSeeTrap) {
      ui::ShowAt(screen, user + "/Trap", trapped && !TentinUser[i]);
      if (trapped && TentinUser[i]) ui::ShowAt(screen, user + "/Stun", true);
    } else {
      ui::ShowAt(screen, user + "/Trap", false);
      if (TentinUser[i]) ui::ShowAt(screen, user + "/Stun", trapped);
    }
  }
  PartOf<ProcessButtonPicnicSkillPart>(*this).UpdatePicnicSkillRedPoint();
  // Comes last because the clocks run on the tent and guard times stored above.
  clocks.RestartTentClocks();
  return true;
}

// Rebuilds the history list of the open tent; false means only that no tent is open. Empty data
// leaves the list cleared, and an entry that cannot be read is logged and skipped without losing
// the others.
bool ProcessButtonPicnicTentPart::PicnicTentHistory(std::string_view data) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).HanRiverPicnicTentObj.get();
  if (screen == nullptr) return false;
  eng::Object* grid = ui::FindAt(screen, "HistoryScroll/Grid");
  girl_screens::ClearGrid(grid);
  if (!data.empty()) {
    struct Kind {
      const char* key;
      // Whether the text also takes the entry's second name, field 1; without it only field 0 is
      // passed.
      bool second;
      // Unset keeps the label's own colour.
      std::optional<eng::ui::Color> color;
    };
    // Indexed by the entry's field 3, "0" to "7", so the order of the rows must not change.
    static const std::array<Kind, 8> kKinds{{
        {"GM_TENT_TEMP1", true, eng::ui::Color{255 / 255.f, 16 / 255.f, 16 / 255.f, 1}},
        {"GM_TENT_TEMP2", true, eng::ui::Color{49 / 255.f, 221 / 255.f, 31 / 255.f, 1}},
        {"GM_TENT_TEMP3", false, std::nullopt},
        {"GM_TENT_TEMP4", false, eng::ui::Color{253 / 255.f, 197 / 255.f, 56 / 255.f, 1}},
        {"GM_TENT_TEMP6", true, eng::ui::Color{255 / 255.f, 16 / 255.f, 16 / 255.f, 1}},
        {"GM_TENT_TEMP7", true, eng::ui::Color{49 / 255.f, 221 / 255.f, 31 / 255.f, 1}},
        {"GM_TENT_TEMP8", true, eng::ui::Color{224 / 255.f, 221 / 255.f, 0, 1}},
        {"GM_TENT_TEMP9", true, eng::ui::Color{224 / 255.f, 221 / 255.f, 0, 1}},
    }};
    Fields entries = net::SplitView(data, '*');
    // Entries are '*'-closed, so the piece after the last '*' is dropped: "a*b*" leaves a and b.
    // An unclosed last entry is dropped with it.
    entries.pop_back();
    for (size_t i = 0; i < entries.size(); ++i) {
      const Fields f = net::SplitView(entries[i], '#');
      const std::optional<int64_t> when = f.size() >= 4 ? devicetime::Parse(f[2]) : std::nullopt;
      if (!when) {
        eng::log_warning("ProcessButton: picnic history entry \"{}\" cannot be read", ui::EscapeMarkup(entries[i]));
        continue;
      }
      eng::Object* item = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("PicnicEvent/TentHistory_item", grid, false);
      if (item == nullptr) continue;
      item->set_name("TentHistory_item" + std::to_string(i));
      // Counts down from the number of entries, so of five the first is 5 and the last 1. A
      // skipped entry still uses up its number.
      ui::SetLabelAt(item, "Number", std::to_string(entries.size() - i));
      // Seconds since midnight, split below into a clock time: 45296 gives 12:34:56.
      const int64_t day = *when - timetext::StartOfDay(*when);
      auto two = [](int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
      ui::SetLabelAt(item, "Time", two(day / 3600) + ":" + two(day / 60 % 60) + ":" + two(day % 60));
      // Only a single digit is taken as a kind. With any other value, or 8 and 9, the row stays
      // with its number and time but gets no text.
      const std::optional<int32_t> kind = f[3].size() == 1 ? net::ReadInt32(f[3]) : std::nullopt;
      if (!kind || *kind < 0 || *kind > 7) continue;
      const Kind& k = kKinds[static_cast<size_t>(*kind)];
      std::vector<std::string> args{ui::EscapeMarkup(f[0])};
      if (k.second) args.push_back(ui::EscapeMarkup(f[1]));
      ui::SetLabelAt(item, "Id", Util::FormatText(ui::Text(k.key), args));
      if (k.color) {
        if (auto* label = item->find<eng::ui::Label>("Id")) label->set_color(*k.color);
      }
    }
  }
  girl_screens::Reposition(grid);
  return true;
}

// Updates just the experience labels of the open tent, without a rebuild. All numbers are read
// before the first label is written, so false leaves the labels unchanged; with no tent open, or
// no records in the data, there is nothing to do and it returns true.
bool ProcessButtonPicnicTentPart::PicnicTentExp(std::string_view data) {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).HanRiverPicnicTentObj.get();
  if (screen == nullptr) return true;
  const picnic::TentData tent = picnic::SplitTentData(data);
  if (!tent.hasDot || tent.tent.empty() || tent.records.empty()) return true;
  const Fields m = net::SplitView(tent.records[0], '#');
  const std::optional<int64_t> masterExp = m.size() > 7 ? net::ReadInt64(m[3]) : std::nullopt;
  const std::optional<int32_t> tentType = m.size() > 7 ? net::ReadInt32(m[7]) : std::nullopt;
  if (!masterExp || !tentType) return false;
  std::array<std::optional<int64_t>, 3> seatExp;
  for (size_t n = 1; n < tent.records.size() && n <= 3; ++n) {
    const Fields f = net::SplitView(tent.records[n], '#');
    // A record with fewer than two fields is a free seat; its entry stays unset and its label is
    // left alone.
    if (f.size() < 2) continue;
    // More than five fields are needed because the rate below reads field 5 as well as the
    // experience in field 3.
    seatExp[n - 1] = f.size() > 5 ? net::ReadInt64(f[3]) : std::nullopt;
    if (!seatExp[n - 1]) return false;
  }
  ui::SetLabelAt(screen, "Panel/Master/Exp",
                 Format("GM_TEMP2", {N0(*masterExp), std::to_string(picnic::ExpRate(10, m[5], *tentType))}));
  for (size_t n = 1; n <= 3; ++n) {
    // A set entry also proves that record n exists and is long enough, so the split below needs no
    // further check.
    if (!seatExp[n - 1]) continue;
    const Fields f = net::SplitView(tent.records[n], '#');
    ui::SetLabelAt(screen, "Panel/User" + std::to_string(n) + "/Girl/Exp",
                   Format("GM_TEMP2", {N0(*seatExp[n - 1]), std::to_string(picnic::ExpRate(0, f[5], *tentType))}));
  }
  return true;
}
