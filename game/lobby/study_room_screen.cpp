// The study room: the chairs and their girls as the server describes them, the count-down,
// the selections that seat girls, finishing, buying chairs and the speed-up items.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/arg.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/grid.h"
#include "engine/ui/handlers.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/client/widgets/girl_picture.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/lobby/side_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/time_text.h"
#include "game/ui/ui_text.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using Sys = GDM::systemdataTemplate_;
using SysId = GDM::systemdataid;
using Room = GDM::StudyRoomData_;
using Mem = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using TP = Totalpacket_type;
using side_screens::ClearClicks;
using Ask = ProcessButtonConfirmPart::eAskType;

// A record of status 2 or more waits this long before the room shows it.
constexpr float kRecordPause = 1.5f;
// A running study closer to its end than this asks before a speed-up.
constexpr int64_t kLowSeconds = 300;
// Seating several girls at once and finishing all need at least this many chairs. The refusal text
// is the fixed PB_ROOMCHAIR_NEED6, so the number and that text belong together.
constexpr int32_t kMultiSeatChairs = 6;

// A study text's chairs, each its '*' fields; empty entries are skipped.
std::vector<std::vector<std::string>> Chairs(const std::string& data) {
  // Field 0 is the chair number, field 1 the girl's memory index and field 2 the end of her study.
  // An entry starting "3*41*" is chair 3 with girl 41; a '#' at the end adds no chair.
  std::vector<std::vector<std::string>> chairs;
  for (const std::string& entry : net::SplitCopy(data, '#')) {
    if (!entry.empty()) chairs.push_back(net::SplitCopy(entry, '*'));
  }
  return chairs;
}

// A chair with an empty or absent girl field is free. Code that reads field 1 relies on this check
// first.
bool Seated(const std::vector<std::string>& chair) { return chair.size() > 1 && !chair[1].empty(); }

// Seconds left of a chair's study; none when its end is not a date.
std::optional<int64_t> Left(const std::vector<std::string>& chair, int64_t now) {
  // A missing end field is passed on as an empty text rather than read past the end of the entry.
  const auto end = devicetime::Parse(chair.size() > 2 ? chair[2] : std::string());
  if (!end) return std::nullopt;
  // Zero or less means the study is over. Callers decide for themselves what an unreadable date
  // means.
  return *end - now;
}

// The current chair count is the row number: with three chairs, the cost comes from row 3.
std::string NextChairCost(const playerinfo& player) {
  return std::string(GDM::strudyRoomData(static_cast<int32_t>(player.Data_int[Int::studyChairCount]), Room::chairCost));
}

// Gives null for a girl the player does not hold. The pointer leads into the inventory itself, so
// it must not be kept across a change of it.
const playerinfo::MemoryRecord* Owned(const playerinfo& player, int32_t index) {
  const auto it = player.inventory_memory.find(index);
  return it != player.inventory_memory.end() ? &it->second : nullptr;
}

// A level below 2 shows the bare name; level 3 adds " +3".
std::string GirlLabel(const playerinfo::MemoryRecord& girl) {
  const std::string name = Util::GetGirlName(girl[Mem::id]);
  const int64_t level = net::Int64Or(girl[Mem::level]);
  return level < 2 ? name : name + " +" + std::to_string(level);
}

// Grades "5", "6" and "7" read value2, value3 and value4 of the system row; any other grade, an
// empty one too, reads value1. StudyCandidates adds the girl's transcendence on top.
int64_t FriendshipCap(std::string_view grade) {
  const Sys column = grade == "5" ? Sys::value2 : grade == "6" ? Sys::value3 : grade == "7" ? Sys::value4 : Sys::value1;
  return net::Int64Or(GDM::systemdataTemplate(SysId::skillfriendshipmax, column));
}

// Accepts a missing object, so a lookup can be passed straight in.
eng::ui::Button* ButtonOf(eng::Object* obj) { return obj != nullptr ? obj->get<eng::ui::Button>() : nullptr; }

// Reads a study text into the model, chair number -> fields.
void FillModel(playerinfo& player, const std::string& data) {
  // Clearing first drops chairs the new text no longer lists. If a number comes twice, the later
  // entry stays.
  player.Data_studyRoom.clear();
  for (auto& chair : Chairs(data)) {
    // The number is read before the fields are moved away. A chair without a readable number is
    // left out.
    if (const auto number = net::ReadInt32(chair[0])) player.Data_studyRoom[*number] = std::move(chair);
  }
}

void EmptyGrid(eng::Object* grid) {
  side_screens::ClearGrid(grid);
  side_screens::Reposition(grid);
}

// This name is how later records, the count-down and the finish buttons find a seat again, so all
// of them must build it here. Chair 3 is "Study_item3".
std::string ChairName(int32_t chair) { return "Study_item" + std::to_string(chair); }

}  // namespace

// Only the caption is added here; callers pass a time above zero.
std::string ProcessButtonStudyRoomPart::RemainText(int64_t seconds) {
  return ui::Text("PB_TEXT_REMAINTIME") + timetext::Format(seconds, timetext::Form::padded);
}

// Returns null even when the room opened: the room is kept in `StudyRoomObj` of the screens part.
eng::Object* ProcessButtonStudyRoomPart::Build_StudyRoom(std::string /*actionvalue*/) {
  OpenStudy();
  return nullptr;
}

// Opens an empty room and asks the server for its content. The seats appear when the answer
// arrives through OnRecieveStudyData.
void ProcessButtonStudyRoomPart::OpenStudy() {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const playerinfo* player = Player();
  // An older room is destroyed before its handle is replaced; afterwards nothing here could reach
  // it.
  if (eng::Object* old = screens.StudyRoomObj.get()) old->destroy();
  screens.StudyRoomObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Study/Study");
  eng::Object* room = screens.StudyRoomObj.get();
  if (room == nullptr || player == nullptr) return;
  eng::Object* close = room->find("Close");
  click.AddOnClickEvent(close, "OnClickCloseToWorldMap");
  BackKeyManager::SetBackKeyAction(close);
  // This binding holds until the first record. DrawRoom then replaces it with
  // ChargeStudyRoomChair, which checks the chair limit before asking.
  click.AddOnClickEvent(room->find("Charge"), "askpopup", eng::ui::Arg{}, Ask::chargeStudySeat, NextChairCost(*player),
                        true, 0.2f);
  click.AddOnClickEvent(room->find("Rule"), "StudyRuleOnOff", true);
  // Removes the children the prefab brings along, so no seat shows before the server has described
  // it.
  EmptyGrid(room->find("GirlList/Grid"));
  SoundManager::Instance().PlayBGM(SoundType::BGM_StudyRoom);
  // Sent last, when the room is stored and able to take the answer.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(TP::getStudyRoomMain, "", "", false);
}

// One handler both opens and closes the rules: the Rule button passes true, the area behind them
// false.
void ProcessButtonStudyRoomPart::StudyRuleOnOff(bool onOff) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* room = PartOf<ProcessButtonScreensPart>(self).StudyRoomObj.get();
  if (room == nullptr) return;
  ui::ShowAt(room, "OnOff", onOff);
  eng::Object* back = room->find("OnOff/Back");
  // The same object gets its click at each call, so without clearing the handlers would pile up.
  ClearClicks(back);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(back, "StudyRuleOnOff", false);
}

// Only asks for confirmation. The purchase request itself is sent by ChargeStudyRoom.
void ProcessButtonStudyRoomPart::ChargeStudyRoomChair(std::string nextCost) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const int64_t most = net::Int64Or(GDM::systemdataTemplate(SysId::maxStudyChiarCount, Sys::value1));
  // At the limit from the system table the player gets a message and the confirmation does not
  // open.
  if (player->Data_int[Int::studyChairCount] == most) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("PB_ROOMCHAIR_TITLE"),
                                                      ui::Text("SVR_TEXT_0218"), "main");
    return;
  }
  PartOf<ProcessButtonConfirmPart>(self).askpopup(eng::ui::ObjectRef{}, Ask::chargeStudySeat, std::move(nextCost), true,
                                                  0.2f);
}

// Sends neither cost nor chair number; the request type alone says what is wanted.
void ProcessButtonStudyRoomPart::ChargeStudyRoom() {
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this)).sendtotalpacket(TP::chargeStudyChair, "", "", false);
}

// The raw text is kept at once, so a speed-up clicked during the pause already works with the
// newest record.
void ProcessButtonStudyRoomPart::OnRecieveStudyData(std::string status, std::string Data) {
  ProcessButton& self = ControllerOf(*this);
  stdStudyData = Data;
  // The model follows every record, also while the room is closed; only the screen waits.
  if (!PartOf<ProcessButtonScreensPart>(self).StudyRoomObj.alive()) {
    // With no room open there is nothing to animate or draw, so the model is filled directly and
    // no routine starts.
    if (playerinfo* player = Player()) FillModel(*player, Data);
    return;
  }
  // The texts are moved into the routine, because it may go on after this call has returned.
  AsBehaviour(self).start_routine(UpdateStudyData(std::move(status), std::move(Data)));
}

// Takes its texts by value: a reference could be gone once the routine resumes after the pause.
eng::Routine ProcessButtonStudyRoomPart::UpdateStudyData(std::string status, std::string Data) {
  stdStudyData = Data;
  if (net::Int32Or(status) >= 2) {
    co_await eng::seconds(kRecordPause);
    // The buttons were disabled when the finish was sent, so they get their clicks back here.
    SetStudyComplateBtnEnable(true);
    // Must come before DrawRoom, which replaces the old chairs in the model that this call
    // compares against.
    SetComplateStudyChair(Data);
  }
  // The room may have been closed during the pause. DrawRoom looks it up again and then only fills
  // the model.
  DrawRoom(status, Data);
}

// Compares the new text with the model still holding the old room. If chair 2 held girl 14 and is
// now free, the entry "2" -> "14" is made, and BuildSelection uses it to pick her again.
void ProcessButtonStudyRoomPart::SetComplateStudyChair(const std::string& Data) {
  complateStudyChair.clear();
  const playerinfo* player = Player();
  if (player == nullptr) return;
  for (const auto& chair : Chairs(Data)) {
    const auto number = net::ReadInt32(chair[0]);
    // A chair that still seats someone was not just emptied.
    if (!number || Seated(chair)) continue;
    const auto before = player->Data_studyRoom.find(*number);
    // A chair that was free before, or was not known, leaves no entry.
    if (before != player->Data_studyRoom.end() && Seated(before->second))
      complateStudyChair[chair[0]] = before->second[1];
  }
}

// Redraws the room from one record and rebuilds the model on the way. Status "1" makes the seats
// anew; any other status updates the existing ones, found by name.
void ProcessButtonStudyRoomPart::DrawRoom(const std::string& status, const std::string& Data) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* room = PartOf<ProcessButtonScreensPart>(self).StudyRoomObj.get();
  playerinfo* player = Player();
  if (player == nullptr) return;
  if (room == nullptr) {
    FillModel(*player, Data);
    return;
  }
  auto& click = PartOf<ProcessButtonClickPart>(self);
  eng::Object* grid = room->find("GirlList/Grid");
  if (status == "1") EmptyGrid(grid);
  eng::Object* charge = room->find("Charge");
  // These buttons outlive a single record, so the old click goes before the new one is added. The
  // cost is bound afresh, as the chair count may have grown.
  ClearClicks(charge);
  click.AddOnClickEvent(charge, "ChargeStudyRoomChair", NextChairCost(*player));
  player->Data_studyRoom.clear();
  eng::Object* speed = room->find("BtnSpeedStudy");
  ClearClicks(speed);
  click.AddOnClickEvent(speed, "OnClickSpeedStudy");
  const int64_t now = devicetime::Now();
  int32_t seated = 0;
  int32_t finished = 0;
  for (auto& chair : Chairs(Data)) {
    const auto number = net::ReadInt32(chair[0]);
    if (!number) continue;
    // Stored before the seat is looked up, so the model stays complete even when a seat has no
    // object. The fields are copied because they are still read below.
    player->Data_studyRoom[*number] = chair;
    eng::Object* seat = nullptr;
    if (status == "1") {
      seat = PartOf<ProcessButtonCorePart>(self).GetPrefabsBase("Study/Study_item", grid, false);
      if (seat != nullptr) seat->set_name(ChairName(*number));
    } else if (grid != nullptr) {
      // No seat is created on this path; a chair without an object is skipped, and is not counted
      // as seated either.
      seat = grid->try_find(ChairName(*number));
    }
    if (seat == nullptr) continue;
    // A free chair shows its button for seating a girl and needs none of the steps below.
    if (!Seated(chair)) {
      ui::ShowAt(seat, "Chair", true);
      ui::ShowAt(seat, "Girl", false);
      eng::Object* toStudy = seat->find("Chair/ToStudy");
      ClearClicks(toStudy);
      click.AddOnClickEvent(toStudy, "OnClickToStudy", *number, false);
      continue;
    }
    ui::ShowAt(seat, "Chair", false);
    ui::ShowAt(seat, "Girl", true);
    ++seated;
    const int32_t index = net::Int32Or(chair[1]);
    // For a girl not in the inventory the picture and name are left as they are; time and finish
    // are still set.
    if (const playerinfo::MemoryRecord* girl = Owned(*player, index)) {
      if (auto* picture = seat->find<SetGirlTexture>("Girl/Girl")) {
        picture->SetTexture(net::Int32Or((*girl)[Mem::id]), player->GetEquipCostume(index), false);
      }
      ui::SetLabelAt(seat, "Girl/Name", GirlLabel(*girl));
    }
    // A study whose end has come, also exactly now, is finished.
    const int64_t left = Left(chair, now).value_or(0);
    // An end that is not a date counts as 0 seconds left here, so the seat shows as finished.
    // TickStudyRoom skips such a chair instead.
    ui::ShowAt(seat, "Girl/Time", left > 0);
    ui::ShowAt(seat, "Girl/Finish", left <= 0);
    if (left <= 0) {
      eng::Object* finish = seat->find("Girl/Finish");
      // The seat may still carry the click of an earlier study with another girl.
      ClearClicks(finish);
      click.AddOnClickEvent(finish, "OnClickToStudyComplate", *number, index);
      ++finished;
    } else {
      ui::SetLabelAt(seat, "Girl/Time", RemainText(left));
    }
  }
  // Seats may have been added or changed, so the grid is laid out once after the loop.
  side_screens::Reposition(grid);
  const int32_t chairs = static_cast<int32_t>(player->Data_int[Int::studyChairCount]);
  eng::Object* all = room->find("AllClear");
  ui::SetLabelAt(room, "AllClear/Label", ui::Text("PB_TEXT_SELECTALL"));
  ClearClicks(all);
  ui::ShowAt(room, "AllClear/Cover", false);
  // One button, two tasks: a single finished study is enough to make it finish all, otherwise it
  // seats girls on the free chairs. With all chairs busy and none finished it has no click.
  if (finished > 0) {
    ui::SetLabelAt(room, "AllClear/Label", ui::Text("PB_TEXT_FINISHALL"));
    click.AddOnClickEvent(all, "OnClickToStudyComplateAll");
  } else if (seated < chairs) {
    click.AddOnClickEvent(all, "OnClickToStudyAll", seated, chairs);
  }
  // Occupied over owned chairs, such as "4/6".
  ui::SetLabelAt(room, "Number", std::to_string(seated) + "/" + std::to_string(chairs));
}

// Works from the model and the seats DrawRoom made, and asks the server for nothing. It updates
// the remaining times and turns a seat to finished when its time is up.
void ProcessButtonStudyRoomPart::TickStudyRoom(int64_t now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* room = PartOf<ProcessButtonScreensPart>(self).StudyRoomObj.get();
  const playerinfo* player = Player();
  if (room == nullptr || player == nullptr) return;
  auto& click = PartOf<ProcessButtonClickPart>(self);
  bool turned = false;
  for (const auto& [chair, record] : player->Data_studyRoom) {
    eng::Object* seat = room->try_find("GirlList/Grid/" + ChairName(chair));
    // Free chairs have no time to count, and a chair without an object has nowhere to show it.
    if (seat == nullptr || !Seated(record)) continue;
    const auto left = Left(record, now);
    const auto girl = net::ReadInt32(record[1]);
    if (!left || !girl) continue;
    eng::Object* time = seat->find("Girl/Time");
    // The time label being active marks a seat that has not turned yet. Hiding it means the next
    // ticks do not bind the finish click again.
    if (*left <= 0 && time != nullptr && time->active_self()) {
      time->set_active(false);
      eng::Object* finish = seat->find("Girl/Finish");
      ui::SetActive(finish, true);
      ClearClicks(finish);
      click.AddOnClickEvent(finish, "OnClickToStudyComplate", chair, *girl);
      turned = true;
    } else if (*left > 0 && time != nullptr) {
      if (auto* label = time->get<eng::ui::Label>()) label->set_text(RemainText(*left));
    }
  }
  // The shared button changes only when a seat has just turned.
  if (!turned) return;
  auto* allLabel = room->find<eng::ui::Label>("AllClear/Label");
  const std::string allDone = ui::Text("PB_TEXT_FINISHALL");
  // If the label already says finish all, the click was bound along with it, by DrawRoom or an
  // earlier tick.
  if (allLabel == nullptr || allLabel->text() == allDone) return;
  allLabel->set_text(allDone);
  eng::Object* all = room->find("AllClear");
  // Removes the click for seating girls; otherwise a press would run both tasks.
  ClearClicks(all);
  click.AddOnClickEvent(all, "OnClickToStudyComplateAll");
}

// Filters the inventory, then sorts by friendship and by the percentage towards the next.
std::vector<int32_t> ProcessButtonStudyRoomPart::StudyCandidates(const playerinfo& player) {
  std::vector<std::tuple<int64_t, int64_t, int32_t>> girls;
  for (const auto& [index, girl] : player.inventory_memory) {
    const int32_t id = net::Int32Or(girl[Mem::id]);
    // Leaves out records without a valid girl id and girls who already sit in the room.
    if (id < 1 || player.IsStudyGirlInStudyRoom(index)) continue;
    const int64_t friendship = net::Int64Or(girl[Mem::skillfriendship]);
    // With a grade cap of 10 and transcendence 2 the limit is 12: a girl at 11 is offered, one at
    // 12 is not.
    const int64_t cap = FriendshipCap(GDM::somegirlTemplate(id, G::grade)) + net::Int64Or(girl[Mem::transcendence]);
    if (friendship >= cap) continue;
    girls.emplace_back(friendship, net::Int64Or(girl[Mem::skillfriendship_per]), index);
  }
  // Ascending on both keys, then reversed: ties of both keys keep the higher index first.
  std::stable_sort(girls.begin(), girls.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  std::vector<int32_t> out;
  // Girls 4 and 9 at friendship 3 and 50 percent and girl 2 at friendship 5 come out as 2, 9, 4.
  for (auto it = girls.rbegin(); it != girls.rend(); ++it) out.push_back(std::get<2>(*it));
  return out;
}

// Builds the popup for both kinds of selection: one girl for `chairIndex`, or several, where the
// chair number is not used. The caller destroys an older popup first.
eng::Object* ProcessButtonStudyRoomPart::BuildSelection(bool multiple, int32_t chairIndex) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  auto& core = PartOf<ProcessButtonCorePart>(self);
  const playerinfo* player = Player();
  screens.StudySelectGirlObj = core.GetPrefabs("Study/StudySelectGirl");
  eng::Object* popup = screens.StudySelectGirlObj.get();
  if (popup == nullptr || player == nullptr) return nullptr;
  eng::Object* close = popup->find("Close");
  click.AddOnClickEvent(close, "DestroyGameObject", eng::ui::ObjectRef(popup), true);
  BackKeyManager::SetBackKeyAction(close);
  // Picks from an earlier popup must not count in this one. The single selection does not touch
  // them.
  if (multiple) selectStudyGirls.clear();
  eng::Object* grid = popup->find("SelectScrollView/Grid");
  // The girls to pick in advance are collected here and clicked after the list is built.
  std::vector<std::pair<eng::Object*, int32_t>> picks;
  for (const int32_t index : StudyCandidates(*player)) {
    // The pointer cannot be null: StudyCandidates takes its indexes from this same inventory.
    const playerinfo::MemoryRecord& girl = *Owned(*player, index);
    const int32_t id = net::Int32Or(girl[Mem::id]);
    eng::Object* item = core.GetPrefabsBase("Study/StudySelectGirl_item", grid, false);
    if (item == nullptr) break;
    std::string picture = "Girl_" + std::to_string(id) + "/" + std::string(GDM::somegirlTemplate(id, G::profile_src));
    // The multiple selection shows the profile picture; only the single one shows a worn costume,
    // where 0 means none.
    const int32_t costume = multiple ? 0 : player->GetEquipCostume(index);
    if (costume >= 1) {
      picture =
          "Girl_" + std::to_string(id) + "/P" + std::string(GDM::GirlCostume(costume, GDM::GirlCostume_::full_src));
    }
    if (auto* texture = item->find<eng::ui::Texture>("Girl/Girl")) texture->set_texture_name(picture);
    ui::SetLabelAt(item, "Girl/Name", GirlLabel(girl));
    const int64_t percent = net::Int64Or(girl[Mem::skillfriendship_per]);
    ui::SetLabelAt(item, "Girl/CurrentFriendShipBG/CurrentAmount", std::string(girl[Mem::skillfriendship]));
    if (auto* bar = item->find<eng::ui::ProgressBar>("Girl/CurrentFriendShipBG/GageBorder/Gage")) {
      // The bar runs from 0 to 1, so 45 percent is set as 0.45.
      bar->set_value(static_cast<float>(percent) / 100.0f);
    }
    ui::SetLabelAt(item, "Girl/CurrentFriendShipBG/GageBorder/Label", std::to_string(percent) + "%");
    eng::Object* select = item->find("Select");
    if (multiple) {
      click.AddOnClickEvent(select, "OnClickSelectStudyGirls", eng::ui::ObjectRef(item), index);
      for (const auto& [chair, left] : complateStudyChair) {
        // A girl who has just left a chair is picked again, provided she is still a candidate; one
        // who reached her cap is not in this loop.
        if (left == std::to_string(index)) picks.emplace_back(item, index);
      }
    } else {
      click.AddOnClickEvent(select, "OnClickSelectStudyGirl", chairIndex, index);
    }
  }
  // Goes through the click handler so that the same limit, marks and count apply. With two free
  // chairs and three such girls, the third stays unpicked.
  for (const auto& [item, index] : picks) OnClickSelectStudyGirls(eng::ui::ObjectRef(item), index);
  side_screens::Reposition(grid);
  return popup;
}

// Seats one girl on a given chair. The count and the button for several girls have no use here and
// are hidden.
void ProcessButtonStudyRoomPart::OnClickToStudy(int32_t chairIndex, bool /*bAll*/) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).StudySelectGirlObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* popup = BuildSelection(false, chairIndex);
  ui::ShowAt(popup, "GirlNumbBG", false);
  ui::ShowAt(popup, "BtnSelectAll", false);
}

// Chair and girl travel as one text to the confirmation, such as "3,41".
void ProcessButtonStudyRoomPart::OnClickSelectStudyGirl(int32_t chairIndex, int32_t girlIndex) {
  PartOf<ProcessButtonConfirmPart>(ControllerOf(*this))
      .askpopup(eng::ui::ObjectRef{}, Ask::selectStudyGirl,
                std::to_string(chairIndex) + "," + std::to_string(girlIndex), true, 0.2f);
}

// Does not read the number of seated girls passed in; free chairs are worked out from the player's
// data when they are needed.
void ProcessButtonStudyRoomPart::OnClickToStudyAll(int32_t /*currentStudyGirlCount*/, int32_t currentUserChairCount) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).StudySelectGirlObj.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  // Too few chairs gives a message only, and no selection is opened.
  if (currentUserChairCount < kMultiSeatChairs) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("PB_TEXT_SELECTALL"),
                                                      ui::Text("PB_ROOMCHAIR_NEED6"), "main");
    return;
  }
  eng::Object* popup = BuildSelection(true, 0);
  if (popup == nullptr) return;
  // With no girl picked in advance nothing has written the count yet, so it is set once here.
  ShowSelectionCount();
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("BtnSelectAll"), "OnClickSelectStudyGirlAll");
}

void ProcessButtonStudyRoomPart::ShowSelectionCount() {
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).StudySelectGirlObj.get();
  const playerinfo* player = Player();
  if (popup == nullptr || player == nullptr) return;
  // Free chairs are those owned less those in use. With 6 owned, 2 in use and 3 girls picked the
  // label reads "3/4".
  const int64_t free = player->Data_int[Int::studyChairCount] - player->GetSitChairCount();
  ui::SetLabelAt(popup, "GirlNumbBG/GirlNumb", std::to_string(selectStudyGirls.size()) + "/" + std::to_string(free));
}

// A click turns the pick of a girl on or off, and the marks on her row and the map change
// together.
void ProcessButtonStudyRoomPart::OnClickSelectStudyGirls(eng::ui::ObjectRef item, int32_t girlIndex) {
  const playerinfo* player = Player();
  eng::Object* row = item.get();
  if (player == nullptr || row == nullptr) return;
  const int64_t free = player->Data_int[Int::studyChairCount] - player->GetSitChairCount();
  if (selectStudyGirls.contains(girlIndex)) {
    ui::ShowAt(row, "Select/on", false);
    ui::ShowAt(row, "Select/Label", true);
    selectStudyGirls.erase(girlIndex);
  } else {
    // The limit applies only to adding, so a full selection can still be reduced. At the limit the
    // click ends here without sound or change.
    if (static_cast<int64_t>(selectStudyGirls.size()) >= free) return;
    ui::ShowAt(row, "Select/on", true);
    ui::ShowAt(row, "Select/Label", false);
    selectStudyGirls[girlIndex] = 1;
  }
  SoundManager::Instance().Play(SoundType::Button12);
  ShowSelectionCount();
}

// Sends the picked girls, not all that are listed. With none picked the popup simply stays open.
void ProcessButtonStudyRoomPart::OnClickSelectStudyGirlAll() {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  if (selectStudyGirls.empty() || player == nullptr) return;
  SoundManager::Instance().Play(SoundType::Button12);
  std::string chairs, girls;
  int32_t candidate = 1;
  // Both lists grow in the same step, so the first chair belongs to the first girl. The map's
  // order makes that the lowest girl index.
  for (const auto& [girl, one] : selectStudyGirls) {
    const int32_t chair = player->GetUnUseChairInStudyRoom(candidate);
    // A chair number beyond those owned cancels the whole action: nothing is sent, and popup and
    // picks stay.
    if (chair > player->Data_int[Int::studyChairCount]) return;
    // The next search starts behind the chair just taken, so no chair is given out twice. Girls 12
    // and 30 on chairs 2 and 4 are sent as "2#4" and "12#30".
    candidate = chair + 1;
    chairs += (chairs.empty() ? "" : "#") + std::to_string(chair);
    girls += (girls.empty() ? "" : "#") + std::to_string(girl);
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(TP::sitSutdyChairMulti, chairs, girls, false);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).StudySelectGirlObj.get()) popup->destroy();
  selectStudyGirls.clear();
}

// Asks the server to finish one study; the seat changes only when the new record arrives.
void ProcessButtonStudyRoomPart::OnClickToStudyComplate(int32_t chairIndex, int32_t girlIndex) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(ControllerOf(*this))
      .sendtotalpacket(TP::studyComplate, std::to_string(chairIndex), std::to_string(girlIndex), false);
  // Keeps a second click from sending the finish again before the server has answered. The reply
  // or a record of status 2 or more gives the buttons back.
  SetStudyComplateBtnEnable(false);
}

// Needs the same number of chairs as seating several girls; otherwise only the message is shown.
void ProcessButtonStudyRoomPart::OnClickToStudyComplateAll() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  if (player->Data_int[Int::studyChairCount] < kMultiSeatChairs) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox(false, "", ui::Text("PB_TEXT_SELECTALL"),
                                                      ui::Text("PB_ROOMCHAIR_NEED6"), "main");
    return;
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(TP::studyComplateAll, "", "", false);
  SetStudyComplateBtnEnable(false);
}

// Acts on the button that covers all chairs and on each seat in the model together, since a
// pending finish of one kind blocks the other too. Seats without an object are passed over.
void ProcessButtonStudyRoomPart::SetStudyComplateBtnEnable(bool bEnable) {
  eng::Object* room = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).StudyRoomObj.get();
  const playerinfo* player = Player();
  if (room == nullptr || player == nullptr) return;
  if (auto* all = ButtonOf(room->find("AllClear"))) all->set_enabled(bEnable);
  for (const auto& [chair, record] : player->Data_studyRoom) {
    if (auto* finish = ButtonOf(room->try_find("GirlList/Grid/" + ChairName(chair) + "/Girl/Finish")))
      finish->set_enabled(bEnable);
  }
}

// Shows the three speed-up items with their effect and price from the system table, and the
// player's `skillexp` to pay with.
void ProcessButtonStudyRoomPart::OnClickSpeedStudy() {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  auto& click = PartOf<ProcessButtonClickPart>(self);
  const playerinfo* player = Player();
  if (eng::Object* old = screens.StudySpeedUp.get()) old->destroy();
  SoundManager::Instance().Play(SoundType::Button12);
  screens.StudySpeedUp = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Study/SpeedStudyPopUp");
  eng::Object* popup = screens.StudySpeedUp.get();
  if (popup == nullptr || player == nullptr) return;
  ui::SetLabelAt(popup, "Label (1)", std::to_string(player->Data_int[Int::skillexp]));
  // The order matches the item numbers: item n takes row n - 1, and n is also what the request
  // carries.
  constexpr SysId kRows[] = {SysId::studyRoomSpeedUpItem1, SysId::studyRoomSpeedUpItem2, SysId::studyRoomSpeedUpItem3};
  for (int32_t n = 1; n <= 3; ++n) {
    const std::string item = "SpeedUp" + std::to_string(n);
    const SysId row = kRows[n - 1];
    // The table holds the effect as negative seconds: -1800 is shown as 30 minutes.
    ui::SetLabelAt(popup, item + "/TimeLess/SpeedUpScore",
                   std::to_string(-net::Int64Or(GDM::systemdataTemplate(row, Sys::value1)) / 60) + "분");
    // The price is stored as a negative change as well, so its sign is turned for display.
    ui::SetLabelAt(popup, item + "/PointPrice",
                   std::to_string(-net::Int64Or(GDM::systemdataTemplate(row, Sys::value2))));
    eng::Object* use = popup->find(item + "/BtnUse");
    // Each button brings its item number as text and the effect to play at the click.
    click.AddOnClickEvent(use, "OnClickSpeedStudyItemUse", std::to_string(n),
                          eng::ui::ObjectRef(popup->find(item + "/BtnUse/UseEffect/Fireworks_03 (3)")));
  }
  click.AddOnClickEvent(popup->find("Close"), "CloseSpeedStudy");
}

void ProcessButtonStudyRoomPart::CloseSpeedStudy() {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  if (eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).StudySpeedUp.get()) popup->destroy();
  // Fetches the room again, so the times shown match the server's after any item used.
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(TP::getStudyRoomMain, "", "", false);
}

// Warns before an item is spent on studies that are nearly over; otherwise the request goes out at
// once.
void ProcessButtonStudyRoomPart::OnClickSpeedStudyItemUse(std::string item, eng::ui::ObjectRef particle) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* effect = particle.get()) Util::PlayParticle(*effect);
  SoundManager::Instance().Play(SoundType::Button12);
  const playerinfo* player = Player();
  if (player == nullptr) return;
  const int64_t now = devicetime::Now();
  std::string names;
  // Uses the text of the last record, which is kept even before the room has drawn it.
  for (const auto& chair : Chairs(stdStudyData)) {
    if (!Seated(chair)) continue;
    const auto left = Left(chair, now);
    // Only studies with 1 to 299 seconds left are named. At exactly 300, at 0 or below, or with an
    // unreadable end the chair gives no warning.
    if (!left || *left <= 0 || *left >= kLowSeconds) continue;
    if (const playerinfo::MemoryRecord* girl = Owned(*player, net::Int32Or(chair[1]))) {
      names += Util::GetGirlName((*girl)[Mem::id]) + "#";
    }
  }
  if (!names.empty()) {
    // Each name ends in '#' and the item number follows a comma, so two girls and item 2 give
    // "A#B#,2". The request is not sent here, as the player has yet to confirm.
    PartOf<ProcessButtonConfirmPart>(self).askpopup(eng::ui::ObjectRef{}, Ask::speedStudyRemainLowMinutes,
                                                    names + "," + item, true, 0.2f);
    return;
  }
  PartOf<ProcessButtonRequestPart>(self).sendtotalpacket(TP::studyRoomSpeedUp, item, "", false);
}

// Any reply to a finish gives the finish buttons back, not only a failed one: a success
// whose study record never comes would leave them dead.
void GameManagerLobbyHeaderPart::Header_studyComplate(const ReplyHeader& /*header*/) {
  // There may be no live part when the reply arrives; then there are no buttons to give back.
  if (auto* room = LivePart<ProcessButtonStudyRoomPart>()) room->SetStudyComplateBtnEnable(true);
}

// Finishing all disabled the seats' own buttons as well, so this reply frees the same set as the
// single finish.
void GameManagerLobbyHeaderPart::Header_studyComplateAll(const ReplyHeader& /*header*/) {
  if (auto* room = LivePart<ProcessButtonStudyRoomPart>()) room->SetStudyComplateBtnEnable(true);
}
