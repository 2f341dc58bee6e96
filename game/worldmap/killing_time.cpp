// The three killing-time contents (the walking search, the photo upload, the punish game):
// their screens, actions and closing. The server counts; its record rebuilds the screen.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/random_source.h"
#include "game/data/text_fields.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/wait_kind_rules.h"
#include "game/worldmap/process_button_killing_time_part.h"

namespace {

using GDM = GameDataManager;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using Wait = ProcessButtonWaitingPart::eWaitingType;
using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using Kind = ProcessButtonKillingTimePart::killingcontent_type;

// What differs between the kinds as plain data: the screen's prefab, the format of its count
// label, the player counter it reads and the waiting type its clicks pass on.
struct KindLook {
  const char* prefab;
  const char* format;
  Int counter;
  Wait wait;
};

// Indexed by kind - 1.
constexpr KindLook kKinds[] = {
    {"WorldMap/killingtime_search", "{0}   /   {1}", Int::killing_search, Wait::eWaitingtype_killing_search},
    {"WorldMap/killingtime_facegram", "{0} / {1}", Int::killing_facegram, Wait::eWaitingtype_Killing_facegram},
    {"WorldMap/killingtime_Punish", "{0} / {1}", Int::killing_property, Wait::eWaitingtpye_Killing_property},
};

// Types 1, 2 and 3 give rows 0, 1 and 2 of the table; any other type gives null, which the caller
// has to check before it reads a row.
const KindLook* LookOf(int32_t type) { return type >= 1 && type <= 3 ? &kKinds[type - 1] : nullptr; }

int64_t MaxCount(int32_t type) {
  return net::Int64Or(GDM::Killingtimetemplate(type, GDM::Killingtimetemplate_::maxcount));
}

eng::Object* Album(ProcessButton& ui) {
  return PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(Tab::FaceGram)].get();
}

// Both reward values come from a single system data row that does not depend on the kind, so the
// search and photo screens show the same reward. The two paths only say where on the screen its
// sprite and label are. Without a live game manager the slot stays as it is.
void ShowReward(eng::Object* screen, std::string_view sprite, std::string_view label) {
  GameManager* game = LiveGameManager();
  if (game == nullptr) return;
  using System = GDM::systemdataTemplate_;
  const auto row = GDM::systemdataid::killingContentsLastReward;
  PartOf<GameManagerRewardPart>(*game).GetTypeReward(
      std::string(GDM::systemdataTemplate(row, System::value1)), std::string(GDM::systemdataTemplate(row, System::value2)),
      ui::FindAt(screen, sprite), ui::FindAt(screen, label), nullptr, nullptr, UI::none, "", nullptr, false, false);
}

}  // namespace

// Clearing playKillingLeg stops the footstep chain from starting its next step and lets
// KillingLegWork accept a click again. The screen itself is built 0.2 seconds later by the
// routine.
void ProcessButtonKillingTimePart::updatekillingtimecontent(eng::ui::ObjectRef /*obj*/, int32_t type) {
  playKillingLeg = false;
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  AsBehaviour(ControllerOf(*this)).start_routine(Delayupdatekillingtimecontent(0.2f, type));
}

eng::Routine ProcessButtonKillingTimePart::Delayupdatekillingtimecontent(float time, int32_t type) {
  co_await eng::seconds(time);
  BuildKillingContent(type);
}

// Fills the screen of one kind from the player's counter and wires its buttons. It can run again
// on a screen that is already open: labels, dots and covers are set anew, and handlers are cleared
// before they are added. It changes no counter, so a repeated call only redraws.
void ProcessButtonKillingTimePart::BuildKillingContent(int32_t type) {
  ProcessButton& self = ControllerOf(*this);
  const KindLook* look = LookOf(type);
  if (look == nullptr) {
    eng::log_warning("killing-time content: kind {} is none of the three; nothing built", type);
    return;
  }
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  // The photo upload hangs on the album, so without the album nothing is built for this kind.
  if (type == static_cast<int32_t>(Kind::facegram)) {
    eng::Object* album = Album(self);
    if (album == nullptr) return;
    ui::ShowAt(album, "Upload/tutorialeffect", false);
  }
  // A live screen is filled again in place. CloseKillingContent destroys it, and the next build
  // then loads the prefab of its own kind.
  if (!screens.KillingTimeContentObj.alive()) screens.KillingTimeContentObj = PartOf<ProcessButtonCorePart>(self).GetPrefabs(look->prefab);
  eng::Object* screen = screens.KillingTimeContentObj.get();
  if (screen == nullptr) return;
  // The counter runs up to the maximum, and -1 stands for finished. With a maximum of 5, a count
  // of 3 fills the gauge to 0.6, while -1 shows the finished text and a full gauge, because the
  // maximum is put in its place.
  const int64_t c = PartOf<ProcessButtonContentPart>(self).userintdata(look->counter);
  const int64_t m = MaxCount(type);
  const bool finished = c == -1;
  const std::string args[] = {std::to_string(c), std::to_string(m)};
  ui::SetLabelAt(screen, "Gage/LabelCount", finished ? ui::Text("PB_TEXT_FINISHED1") : Util::FormatText(look->format, args));
  const int64_t shown = finished ? m : c;
  if (auto* gage = screen->find<eng::ui::ProgressBar>("Gage/Gage")) {
    // The test on the maximum keeps a table value of 0 from being divided by; the gauge then stays
    // empty.
    gage->set_value(m > 0 ? static_cast<float>(static_cast<double>(shown) / static_cast<double>(m)) : 0.0f);
  }
  // The reward is open only while the count equals the maximum. At 3 of 5 the cover stays on, at 5
  // of 5 it comes off, and at -1 it is on again.
  const bool reachable = !finished && c == m;
  ui::ShowAt(screen, "Reward/CoverOnOff", !reachable);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(self);
  const std::string kind = std::to_string(type);
  if (type == static_cast<int32_t>(Kind::search)) {
    ui::ShowAt(screen, "Reward/Dot", reachable);
    ui::ShowAt(screen, "Image/Dot", !finished && c < m);
    ShowReward(screen, "GetList/Slot (1)/Sprite", "GetList/Slot (1)/Label");
    eng::Object* image = ui::FindAt(screen, "Image");
    girl_screens::ClearClicks(image);
    click.AddOnClickEvent(image, "KillingLegWork", look->wait, kind);
  } else if (type == static_cast<int32_t>(Kind::facegram)) {
    ui::ShowAt(screen, "Reward/Dot", reachable);
    const std::string& photos = PartOf<ProcessButtonContentPart>(self).userintdata(Str::killing_facegrambinary);
    // The string holds one character per photo, '1' for an uploaded one, and positions past its
    // end count as not uploaded. "101" therefore marks images 1 and 3 as finished. Image names
    // count from 1 but the click passes n - 1, the position in the string, which KillingFaceGram
    // reads back.
    for (int32_t n = 1; n <= 6; ++n) {
      const std::string base = "ImageGrid/Image (" + std::to_string(n) + ")";
      const bool uploaded = static_cast<size_t>(n - 1) < photos.size() && photos[static_cast<size_t>(n - 1)] == '1';
      ui::ShowAt(screen, base + "/Finish", uploaded);
      const bool dot = !uploaded && shown < m;
      ui::ShowAt(screen, base + "/Dot", dot);
      // The particles are stopped where no dot is due: on uploaded photos, and on the remaining
      // ones once the count is full.
      if (!dot) {
        if (auto* fx = screen->find<eng::ui::ParticlePlayer>(base + "/fx")) fx->stop();
      }
      eng::Object* image = ui::FindAt(screen, base + "/Image");
      girl_screens::ClearClicks(image);
      click.AddOnClickEvent(image, "KillingFaceGram", look->wait, kind + "," + std::to_string(n - 1));
    }
    ShowReward(screen, "Slot (1)/Sprite", "Slot (1)/Label");
    PartOf<ProcessButtonFramePart>(self).UpdateTutorialEffect(UI::facegram);
  } else {
    // Here the click passes k itself, counted from 1, because Routine_KillingProperty puts it
    // straight into the image's name.
    for (int32_t k = 1; k <= 3; ++k) {
      eng::Object* image = ui::FindAt(screen, "ImageGrid/Image" + std::to_string(k));
      girl_screens::ClearClicks(image);
      click.AddOnClickEvent(image, "KillingProperty", look->wait, kind + "," + std::to_string(k));
    }
  }
  eng::Object* back = ui::FindAt(screen, "ToLobby");
  girl_screens::ClearClicks(back);
  // The finished state is fixed in the handler at build time, so closing acts on the state of the
  // last build, not on the counter at the moment of the click.
  click.AddOnClickEvent(back, "CloseKillingContent", type, finished);
  eng::Object* reward = ui::FindAt(screen, type == static_cast<int32_t>(Kind::property) ? "Reward/Button" : "Reward");
  girl_screens::ClearClicks(reward);
  click.AddOnClickEvent(reward, "sendRewardKillingContent", type);
  BackKeyManager::SetBackKeyAction(back);
}

// Opens the waiting popup and sends nothing itself; the count packet of the search goes out from
// killingLegFootstep after the third step. Clicks during a running chain are ignored without a
// message, while a finished or full counter is answered with one.
void ProcessButtonKillingTimePart::KillingLegWork(ProcessButtonWaitingPart::eWaitingType waitingtype, std::string param) {
  if (playKillingLeg) return;
  ProcessButton& self = ControllerOf(*this);
  const int64_t count = PartOf<ProcessButtonContentPart>(self).userintdata(Int::killing_search);
  if (count < 0 || count >= MaxCount(static_cast<int32_t>(Kind::search))) {
    PartOf<ProcessButtonMessagePart>(self).MessageBox_TextKey(false, "", "SVR_TEXT_0446", "SVR_TEXT_0369", "main");
    return;
  }
  SoundManager::Instance().Play(SoundType::SE_LegWork);
  PartOf<ProcessButtonWaitingPart>(self).waitingpopup(waitingtype, std::move(param));
}

void ProcessButtonKillingTimePart::KillingFaceGram(ProcessButtonWaitingPart::eWaitingType /*waitingtype*/,
                                                std::string param) {
  ProcessButton& self = ControllerOf(*this);
  // The parameter is the kind and the photo's position, split at the comma. The fields are views
  // into param, so param must stay unchanged until the packet is built. A missing, unreadable or
  // negative position is logged and dropped before it is used as an index.
  const std::vector<std::string_view> fields = net::SplitView(param, ',');
  const std::optional<int32_t> photo = fields.size() > 1 ? net::ReadInt32(fields[1]) : std::nullopt;
  if (!photo || *photo < 0) {
    eng::log_warning("photo upload: \"{}\" names no photo; nothing sent", param);
    return;
  }
  const std::string& photos = PartOf<ProcessButtonContentPart>(self).userintdata(Str::killing_facegrambinary);
  // A photo already marked '1' is left without sound, message or packet.
  if (static_cast<size_t>(*photo) < photos.size() && photos[static_cast<size_t>(*photo)] == '1') return;
  SoundManager::Instance().Play(SoundType::SE_FaceGram);
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_killingcontentcount,
                                        std::string(fields[0]) + "," + std::to_string(*photo));
}

// Takes a tap only when the previous one has run its course: isOverKillingProperty is false from
// the start of the routine until its wait ends. A finished counter of -1 needs its own test, since
// it would pass the comparison with the limit.
void ProcessButtonKillingTimePart::KillingProperty(ProcessButtonWaitingPart::eWaitingType /*waitingtype*/,
                                                std::string param) {
  if (!isOverKillingProperty) return;
  ProcessButton& self = ControllerOf(*this);
  const int64_t count = PartOf<ProcessButtonContentPart>(self).userintdata(Int::killing_property);
  // The table's maximum where it has one; three taps otherwise.
  const int64_t table = MaxCount(static_cast<int32_t>(Kind::property));
  const int64_t limit = table > 0 ? table : 3;
  if (count == -1 || count >= limit) return;
  SoundManager::Instance().Play(SoundType::SE_Punish);
  AsBehaviour(self).start_routine(Routine_KillingProperty(std::move(param)));
}

// Plays one tap: tweens, a taunt and the hit particles at once, then after half a second the voice
// and the packet. With the parameter "3,2" the image is "ImageGrid/Image2" and the packet carries
// "3", so which image was tapped is not sent.
eng::Routine ProcessButtonKillingTimePart::Routine_KillingProperty(std::string param) {
  ProcessButton& self = ControllerOf(*this);
  isOverKillingProperty = false;
  const std::vector<std::string> fields = net::SplitCopy(param, ',');
  const std::string k = fields.size() > 1 ? fields[1] : "";
  if (eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).KillingTimeContentObj.get()) {
    // The two literals are spelled out as std::string because the braced list needs one element
    // type, and the first element is already a std::string.
    for (std::string path : {"ImageGrid/Image" + k, std::string("siner"), std::string("Message")}) {
      eng::Object* obj = screen->try_find(path);
      waitkinds::PlayTween(obj, true);
    }
    static constexpr const char* kTaunts[] = {"PB_TEXT_MAKEMESTRONGER", "PB_TEXT_ADAMANTYAP", "PB_TEXT_ADAMANTYAP1"};
    ui::SetLabelAt(screen, "Message/Label", ui::Text(kTaunts[GameRandom().Range(0, 3)]));
    if (auto* hit = screen->find<eng::ui::ParticlePlayer>("Hit")) hit->play();
  }
  co_await eng::seconds(0.5f);
  SoundManager::Instance().Play(SoundType::Voice_Punish);
  // Taps are let in again before the packet is sent, without waiting for its answer.
  isOverKillingProperty = true;
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_killingcontentcount, fields.empty() ? std::string() : fields[0]);
}

// Sends the kind and changes neither the screen nor a counter here.
void ProcessButtonKillingTimePart::sendRewardKillingContent(int32_t type) {
  NetworkManager::instance().SendPacket(PACKETTYPE::PT_killingcontentreward, type);
}

// Destroys the content screen and hands the back key to the close button of the screen beneath it,
// which is a different one for each kind. Without that step the back key would still point at the
// "ToLobby" button of the destroyed screen.
void ProcessButtonKillingTimePart::CloseKillingContent(int32_t type, bool isOver) {
  ProcessButton& self = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::SE_ButtonClick);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* screen = screens.KillingTimeContentObj.get()) screen->destroy();
  if (type == static_cast<int32_t>(Kind::property)) {
    if (eng::Object* property = PartOf<ProcessButtonCorePart>(self).MainUIObj[2].get()) {
      BackKeyManager::SetBackKeyAction(property->try_find("Close"));
    }
  } else if (type == static_cast<int32_t>(Kind::facegram)) {
    eng::Object* album = Album(self);
    if (album == nullptr) return;
    if (eng::Object* glows = screens.tutorialeffectobj.get()) {
      // The first glow has no number in its name, so the six are "facegram_killing" and then
      // "facegram_killing2" to "facegram_killing6".
      for (int32_t n = 1; n <= 6; ++n) {
        ui::TryShowAt(glows, n == 1 ? "facegram_killing" : "facegram_killing" + std::to_string(n), false);
      }
    }
    if (!isOver) ui::ShowAt(album, "Upload/On", true);
    BackKeyManager::SetBackKeyAction(album->try_find("FaceGramName/Sprite"));
  } else if (type == static_cast<int32_t>(Kind::search)) {
    eng::Object* search = screens.searchobj.get();
    if (search == nullptr) return;
    // The search menu shows either its running look or its finish mark, so the three switches have
    // to change together.
    ui::ShowAt(search, "RightMenu/On", !isOver);
    ui::ShowAt(search, "RightMenu/Run/FXOnOff", !isOver);
    ui::ShowAt(search, "RightMenu/Run/Border/Finish", isOver);
    BackKeyManager::SetBackKeyAction(search->try_find("Tab/Close"));
  }
}

// Shows one footprint for 0.67 seconds and then starts itself for the next. From a count of 1 the
// footprints 01, 02 and 03 follow one another, and the packet goes out after the third, about 2
// seconds after the start. Clearing playKillingLeg during the first or second step ends the chain
// with nothing sent.
eng::Routine ProcessButtonKillingTimePart::killingLegFootstep(int32_t count, std::string param) {
  ProcessButton& self = ControllerOf(*this);
  const std::string step = "Image/Footstep/0" + std::to_string(count);
  if (eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).KillingTimeContentObj.get()) {
    ui::TryShowAt(screen, step, true);
  }
  co_await eng::seconds(0.67f);
  // This has to come before the last line of the routine, which moves param away. A parameter that
  // is no number sends nothing.
  if (count == 3) {
    if (const std::optional<int32_t> value = net::ReadInt32(param)) {
      NetworkManager::instance().SendPacket(PACKETTYPE::PT_killingcontentcount, *value);
    }
  }
  // The screen is looked up a second time because it may have been closed during the wait; a
  // pointer kept from before could then be dangling.
  if (eng::Object* screen = PartOf<ProcessButtonScreensPart>(self).KillingTimeContentObj.get()) {
    ui::TryShowAt(screen, step, false);
  }
  if (playKillingLeg && count <= 2) AsBehaviour(self).start_routine(killingLegFootstep(count + 1, std::move(param)));
}

// Hides the footprints 01 to 05, more than a chain started at 1 shows. It leaves playKillingLeg
// alone, so a running chain goes on showing its next steps until that flag is cleared or the third
// step is done.
void ProcessButtonKillingTimePart::stopLeg() {
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).KillingTimeContentObj.get();
  if (screen == nullptr) return;
  for (int32_t n = 1; n <= 5; ++n) ui::TryShowAt(screen, "Image/Footstep/0" + std::to_string(n), false);
}

// The lobby's build calls it; date prices no longer change with the time of day, so it has
// nothing to do.
void ProcessButtonKillingTimePart::updategirldateprice() {}
