#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/singleton.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/network_manager.h"
#include "game/ui/confirm_content.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/process_button_waiting_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace confirm_test {

using Kind = ProcessButtonConfirmPart::eAskType;
using Slot = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using test_support::GridRows;

// The keys the confirmation road shows; each one's text is the key itself, so a message box
// reads "TITLE_KEY / TEXT_KEY", unless the entry gives a text after '|'.
inline const char* const kKeys[] = {
    "PB_TEXT_QUESTION", "PB_TEXT_FAILED", "PB_TEXT_USEDALLHUNTINGCOUNTS", "PB_TEXT_NICKNAME",
    "PB_TEXT_NICKNAMECONDITION", "PB_TEXT_NICKNAMECONDITION1", "PB_TEXT_UNFITWORD", "PB_TEXT_SELECTUPGRADEMATERIAL",
    "PB_TEXT_NOTENOUGHDIA", "PB_TEXT_VIPORLEVEL4", "SVR_TEXT_0011", "PB_TEXT_LEGENDDUNGEONENTER",
    "PB_TEXT_GIRLCLASSEXDUNGEONNOTENTER", "PB_TEXT_LEGENDTRAINDUNGEON_NEED2GIRL", "PB_TEXT_SELECTMATERIALITEM",
    "PB_TEXT_NOSKILLTORETURN", "PB_TEXT_CHAOSCUBE", "PB_TEXT_CANTOPENNEXTNOW", "PB_TEXT_NOTENOUGHMATERIAL",
    "PB_TEXT_SELECTEDWRONGEMBLEM", "PB_TEXT_NOTENOUGHENTRYCOUNT", "PB_TEXT_MAXCOUNT", "PB_TEXT_GUILDMASTERSONLY",
    "SVR_TEXT_0375", "SVR_TEXT_0518", "PB_TEXT_UPGRADEITEM", "PB_TEXT_UPGRADEITEMNONMATERIAL",
    "PB_TEXT_ACCESSORY_ENCHANT_TITLE", "PB_TEXT_UPGRADEACCESSORYNONMATERIAL", "SVR_TEXT_0417",
    "SVR_TEXT_0538|SVR_TEXT_0538 {0}", "ITEM_RING|Ring",
    "SVR_TEXT_0351", "SVR_TEXT_0352", "PB_TEXT_SUN", "PB_TEXT_MON", "PB_TEXT_THES", "PB_TEXT_WED",
    "PB_TEXT_THURS", "PB_TEXT_FRI", "PB_TEXT_SAT", "PB_TEXT_NOTENOUGHSLOT", "SVR_TEXT_0158", "SVR_TEXT_0450",
    "PB_TEXT_SERVERDIRTYFIGHT", "GM_FAIL", "SVR_TEXT_0072", "SVR_TEXT_TENT_NO_EXPULSION", "PB_TEXT_YES",
    "PB_TEXT_NO", "PB_TEXT_ITEMDISASSEMBLE", "PB_TEXT_ITEMDISASSEMBLE_CHECK", "PB_TEXT_DISASSEMBLEDITEMNEVERRESTORE",
    "SVR_TEXT_TITLE_CALLOFBEAST",
};

// The game stage at the start of the game, with the texts above and a record of what the
// confirmation road did since the test began. The road runs on no screen: the fixture waits
// for the lobby's entry replies and leaves the lobby, so the lobby's chat poll stays out of
// the record.
class ConfirmRoad : public GameStageFixture {
 protected:
  using Screen = ProcessButtonCorePart::UI_STATE;

  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(Screen::none, "");
    std::vector<std::string> rows;
    for (const char* key : kKeys) rows.push_back(fmt(key));
    m_rows.Fill(GDM::stringTableSystem, rows);
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
    Mark();
  }

  playerinfo& Player() { return ::Player(game()); }
  int64_t& Data(Slot slot) { return Player().Data_int[slot]; }
  std::string& SetupFlags() { return Player().Data_string[playerinfo::ST_characterdata_string::binary_setup]; }
  // The don't-ask-again character `index` set, the others '0'.
  void SetNoAsk(int32_t index) {
    SetupFlags() = std::string(42, '0');
    SetupFlags()[static_cast<size_t>(index)] = '1';
  }

  eng::Object* Dialog() { return PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(); }
  eng::Object* Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  // "TITLE / TEXT" of the open message box; empty when none is open.
  std::string BoxText() {
    eng::Object* box = Box();
    if (box == nullptr) return "";
    auto text = [box](const char* path) {
      auto* label = box->try_find<eng::ui::Label>(path);
      return label != nullptr ? label->text() : std::string("?");
    };
    return text("ResultMessage") + " / " + text("Message2");
  }
  void CloseBox() {
    if (eng::Object* box = Box()) box->destroy();
    step();
  }
  std::string Text(eng::Object* root, const char* path) {
    auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  bool Active(eng::Object* root, const char* path) {
    eng::Object* obj = root != nullptr ? root->try_find(path) : nullptr;
    return obj != nullptr && obj->active_self();
  }

  // Clicks a button of the open dialog and lets the answer's pause pass.
  void Click(const char* path, eng::Object* root = nullptr) {
    eng::Object* from = root != nullptr ? root : Dialog();
    ASSERT_NE(from, nullptr) << "no dialog to answer";
    auto* button = from->try_find<eng::ui::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    button->click();
    advance(0.25f);
  }
  // Opens a dialog without checks and waits until it is built.
  void Ask(Kind kind, const std::string& param) {
    PartOf<ProcessButtonConfirmPart>(ui()).askpopup({}, kind, param, false, 0.0f);
    step(2);
  }

  // The requests of the request helpers since the test began, as "sub,value,value,value"
  // data texts (the form of a `PT_Totalpacket`'s data), with the world-map form's seam
  // lines after them.
  std::vector<std::string> Sent() const { return SentBefore(log_lines().size()); }
  // The other game requests since the test began, as "kind data".
  std::vector<std::string> Packets() const { return PacketsBefore(log_lines().size()); }
  // Calls of the tutorial and mission entry points since the test began (their own debug
  // lines, "ProcessButton::" + name + arguments).
  std::vector<std::string> Calls(std::string_view name) const { return LinesOf("ProcessButton::", name); }
  // Seam calls since the test began whose line starts with "seam ProcessButton::" + name.
  std::vector<std::string> Seams(std::string_view name) const { return LinesOf("seam ProcessButton::", name); }
  std::vector<std::string> LinesOf(std::string_view lead, std::string_view name) const {
    std::vector<std::string> out;
    const std::string prefix = std::string(lead) + std::string(name);
    for (size_t i = m_logStart; i < log_lines().size(); ++i) {
      const std::string& line = log_lines()[i].text;
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(lead.size()));
    }
    return out;
  }
  // Everything the road did since the test began, in one list: the dialogs the recording
  // rule was asked for ("dialog KIND PARAM"), requests ("send ..."), other game requests
  // ("packet KIND DATA"), the open message box ("box TITLE / TEXT"), then in their order the
  // screen switches ("screen 6", "screen 6 \"value\"") and the calls into other features
  // ("seam Name(args)"). A switch to the lobby ends the record: what follows is the lobby's
  // own entry, which the lobby's tests pin.
  std::vector<std::string> Outcome() const {
    const size_t end = LobbyEntryLine();
    std::vector<std::string> out;
    for (const std::string& asked : AskedRuleLog()) out.push_back("dialog " + asked);
    for (const std::string& sent : SentBefore(end)) out.push_back("send " + sent);
    for (const std::string& packet : PacketsBefore(end)) out.push_back("packet " + packet);
    if (const std::string box = const_cast<ConfirmRoad*>(this)->BoxText(); !box.empty()) out.push_back("box " + box);
    // Calls that run under every case: the tutorial pointer's refresh (tested where it
    // matters), the lobby's girl timer started by the entry before the test, and the builds
    // of screens not built yet (the switch's own tests cover them).
    static constexpr std::string_view kQuiet[] = {"SendTotalPacketType", "UpdateTutorialEffect_new",
                                                  "UpdateTalkballon", "UpdateLobbyGirlTime", "Build_"};
    // A wait opened by the answer, as "seam waitingpopup(KIND, PARAM)".
    const ProcessButton& road = const_cast<ConfirmRoad*>(this)->ui();
    if (PartOf<ProcessButtonWaitingPart>(road).waitParam != kNoWait) {
      out.push_back(fmt::format("seam waitingpopup({}, \"{}\")", static_cast<int>(PartOf<ProcessButtonWaitingPart>(road).waitType), PartOf<ProcessButtonWaitingPart>(road).waitParam));
    }
    constexpr std::string_view kSeam = "seam ProcessButton::";
    // The tutorial and mission entry points the answers call, as "call Name(args)".
    static constexpr std::string_view kCalls[] = {"StartTutorial(", "ProcessTutorial(", "DelayStartTutorial(",
                                                  "delayUpdateTutorialEffect(", "updatemission(", "ClickMission("};
    constexpr std::string_view kCall = "ProcessButton::";
    for (size_t i = m_logStart; i < end; ++i) {
      const std::string& line = log_lines()[i].text;
      if (const std::string screen = ScreenSwitchAt(i); !screen.empty()) {
        out.push_back(screen);
        continue;
      }
      if (line.rfind(kCall, 0) == 0) {
        const std::string call = line.substr(kCall.size());
        for (std::string_view name : kCalls) {
          if (call.rfind(name, 0) == 0) out.push_back("call " + call);
        }
        continue;
      }
      if (line.rfind(kSeam, 0) != 0) continue;
      const std::string call = line.substr(kSeam.size());
      bool quiet = false;
      for (std::string_view name : kQuiet) quiet = quiet || call.rfind(name, 0) == 0;
      if (!quiet) out.push_back("seam " + call);
    }
    if (end < log_lines().size()) out.push_back(ScreenSwitchAt(end));
    return out;
  }
  // The outcome, then the box and the dialog closed for the next case (on no screen again).
  std::vector<std::string> TakeOutcome() {
    std::vector<std::string> out = Outcome();
    CloseBox();
    if (eng::Object* dialog = Dialog()) dialog->destroy();
    if (PartOf<ProcessButtonCorePart>(ui()).curUIState != Screen::none) {
      PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(Screen::none, "");
      SettleRequests();
    }
    // A wait still under way ends here, its end action not run.
    PartOf<ProcessButtonWaitingPart>(ui()).DestroyWaitingPopupObj();
    AsBehaviour(ui()).stop_all_routines();
    AsBehaviour(ui()).cancel_invoke("waitingGage");
    step();
    return out;
  }
  void SetCrystal(int64_t crystal) {
    Data(Slot::crystal) = crystal;
    Data(Slot::freeCrystal) = 0;
  }
  // Rows 1 to the highest one given; a row not given holds only its id.
  void FillRows(GameGridBase& grid, const std::map<int32_t, std::string>& rows) {
    std::vector<std::string> text;
    const int32_t last = rows.empty() ? 0 : rows.rbegin()->first;
    for (int32_t row = 1; row <= last; ++row) {
      const auto given = rows.find(row);
      text.push_back(given != rows.end() ? given->second : std::to_string(row));
    }
    m_rows.Fill(grid, text);
  }

  // Forgets what was recorded so far.
  void Mark() {
    m_logStart = log_lines().size();
    m_requestMark = RequestCount();
    PartOf<ProcessButtonWaitingPart>(ui()).waitParam = kNoWait;
    peer().clear_requests();
    AskedRuleLog().clear();
  }
  static std::vector<std::string>& AskedRuleLog();

  // The wait parameter before any wait of the case opened.
  static constexpr const char* kNoWait = "\x01no wait";
  GridRows m_rows;
  size_t m_logStart = 0;
  size_t m_requestMark = 0;

 private:
  static constexpr std::string_view kSwitch = "ProcessButton::ChangeUI(";
  static constexpr std::string_view kConnect = "Connect to server : ";

  // The first log line of a switch to the lobby since the test began, or the end of the log.
  size_t LobbyEntryLine() const {
    const std::string lobby = std::string(kSwitch) + std::to_string(static_cast<int>(Screen::lobby)) + ", ";
    for (size_t i = m_logStart; i < log_lines().size(); ++i) {
      if (log_lines()[i].text.rfind(lobby, 0) == 0) return i;
    }
    return log_lines().size();
  }
  // How many game requests, `PT_Totalpacket` ones or the others, went out before log line `end`:
  // the server link writes one line for each.
  size_t RequestsBefore(size_t end, bool totalpacket) const {
    const std::string address = NetworkManager::GameServerAddress();
    size_t count = 0;
    for (size_t i = m_logStart; i < end && i < log_lines().size(); ++i) {
      const std::string& line = log_lines()[i].text;
      if (line.rfind(kConnect, 0) != 0 || line.compare(kConnect.size(), address.size(), address) != 0) continue;
      const bool isTotal = line.find("(PT_Totalpacket ", kConnect.size()) != std::string::npos;
      const bool isTime = line.find("(PT_checktime)", kConnect.size()) != std::string::npos;
      if (isTotal == totalpacket && !isTime) ++count;
    }
    return count;
  }
  std::vector<std::string> SentBefore(size_t end) const {
    std::vector<std::string> out = SentTotalpackets(m_requestMark);
    out.resize(std::min(out.size(), RequestsBefore(end, true)));
    // The world-map form goes straight to its seam.
    constexpr std::string_view kPrefix = "seam ProcessButton::SendTotalPacketType(";
    for (size_t i = m_logStart; i < end; ++i) {
      const std::string& line = log_lines()[i].text;
      if (line.rfind(kPrefix, 0) != 0) continue;
      std::string data;
      for (char c : line.substr(kPrefix.size(), line.size() - kPrefix.size() - 1)) {
        if (c != '"') data += c;
      }
      for (size_t at; (at = data.find(", ")) != std::string::npos;) data.replace(at, 2, ",");
      out.push_back(data);
    }
    return out;
  }
  std::vector<std::string> PacketsBefore(size_t end) const {
    std::vector<std::string> out;
    for (const auto& r : m_peerRequests()) out.push_back(std::to_string(r.kind) + " " + r.field("data"));
    out.resize(std::min(out.size(), RequestsBefore(end, false)));
    return out;
  }
  static std::string fmt(std::string_view entry) {
    const size_t bar = entry.find('|');
    const std::string key(entry.substr(0, bar));
    const std::string text(bar == std::string_view::npos ? key : std::string(entry.substr(bar + 1)));
    return key + "," + text + "," + text + "," + text + "," + text;
  }
  std::vector<localserver::RecordedRequest> m_peerRequests() const {
    std::vector<localserver::RecordedRequest> out;
    for (auto& r : const_cast<ConfirmRoad*>(this)->peer().requests()) {
      if (r.server == localserver::ServerRole::game && r.kind != 40 && r.kind != 34) out.push_back(r);
    }
    return out;
  }
};

// A content rule that records what it was asked and keeps the defaults; for tests that
// look at the road around the dialog rather than at its texts.
struct AskedRule {
  static inline std::vector<std::string> asked;
  static AskRuleResult Rule(AskRuleContext& context, AskContent& /*content*/) {
    asked.push_back(std::to_string(static_cast<int>(context.asktype)) + " " + context.param);
    return AskRuleResult::show;
  }
  static ProcessButtonConfirmPart::AskContentRule Of(ProcessButtonConfirmPart::eAskType /*kind*/) { return &Rule; }
};

inline std::vector<std::string>& ConfirmRoad::AskedRuleLog() { return AskedRule::asked; }

}  // namespace confirm_test
