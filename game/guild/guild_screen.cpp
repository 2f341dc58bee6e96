// The guild screen: its build with the join view and the lobby, the two lobby panels, the
// lobby's refresh from the guild state, the dungeon's tutorial gate, and the handlers that
// send what the player typed or chose (founding, joining, notice, join rule, guild chat).
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/events/tutorial_calls.h"
#include "game/guild/guild_kit.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_screen_states.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_guild_emblem_look_part.h"
#include "game/guild/process_button_guild_emblem_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

using namespace guildkit;

namespace {

using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using UI = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;
using RP = ProcessButtonRedPointPart::redpointtype_;
using MemberMenu = GuildKinds::GuildMemeberMenu;

ProcessButtonClickPart& ClickPart(ProcessButton& ui) { return PartOf<ProcessButtonClickPart>(ui); }
ProcessButtonRequestPart& Requests(ProcessButton& ui) { return PartOf<ProcessButtonRequestPart>(ui); }

// The player's guild number. This code takes 0 as being in no guild, and anything else brings up
// the lobby instead of the join view.
int64_t GuildIndex(ProcessButton& ui) { return PartOf<ProcessButtonContentPart>(ui).userintdata(Int::guildindex); }

void Box(ProcessButton& ui, const char* title, const char* text) {
  PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", title, text, "main");
}

// The applicants' badge of the member button: master and sub-master only, while someone waits.
void ShowApplicantBadge(eng::Object& screen) {
  // Grades are compared as text: "1" is the master and "2" the sub-master, matching
  // guildmembergrade. An empty grade returns early and leaves the badge as it was, neither shown
  // nor hidden.
  const std::string grade = SubField(Sub::mygrade);
  if (grade.empty()) return;
  const GuildManager* guild = State();
  const bool leader = grade == "1" || grade == "2";
  ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/MemberInfo/Reddot",
             leader && guild != nullptr && !guild->guildmembers_wait.empty());
}

// The charge-reward button is shown while the current ranking-event schedule row runs (to
// the end of the day after its end date); any unreadable part hides it.
bool ChargeRewardRunning(ProcessButton& ui) {
  const auto& events = RunningEventsOf(ui);
  const std::optional<int32_t> row = net::ReadInt32(events.rankingeventschduleindex);
  // Row 0 is refused along with negative numbers, and the upper bound is exclusive. An empty event
  // index also counts as no running event, even when the row number reads well.
  if (!row || events.rankingeventindex.empty() || *row < 1 || *row >= GDM::rankingeventschedule.Rows()) return false;
  using Col = GDM::rankingeventschdule_;
  const auto start = devicetime::Parse(GDM::rankingeventschedule(*row, Col::startdate));
  const auto end = devicetime::Parse(GDM::rankingeventschedule(*row, Col::enddate));
  if (!start || !end) return false;
  // "End date plus one day" is a calendar day: the whole day after the end date counts.
  const std::optional<int64_t> endDay = devicetime::Parse(devicetime::DateText(*end));
  if (!endDay) return false;
  // The start is inclusive and the end exclusive. With an end date of 10 March 15:00, endDay is 10
  // March 00:00, and two days on gives 12 March 00:00, so all of 11 March still counts.
  const int64_t now = devicetime::Now();
  return *start <= now && now < *endDay + 2 * 24 * 3600;
}

}  // namespace

// Decides by comparing the account id with the guild's two leader fields, not by the grade that
// updateGuild and the applicants' badge use. It needs no screen and no member list.
bool ProcessButtonGuildPart::IsGuildLeader() {
  // Without this test an empty id would equal an empty master or sub-master field, and a player
  // without an id would pass as leader.
  if (FileManager::id.empty()) return false;
  return FileManager::id == Field(G::guildmasterid) || FileManager::id == Field(G::GuildSubMasterID);
}

// Returns a pointer into the guild state's own member map, so the caller does not own it and
// should not keep it past a change of that map. Null means no guild state, no account id, or an id
// that is not in the list.
const std::vector<std::string>* ProcessButtonGuildPart::MyGuildMember() {
  const GuildManager* guild = State();
  if (guild == nullptr || FileManager::id.empty()) return nullptr;
  const auto it = guild->guildmembers.find(FileManager::id);
  return it != guild->guildmembers.end() ? &it->second : nullptr;
}

// Loads the screen, binds its buttons, puts it on the main panel through guildui and then asks for
// the guild's data. It does not fill the labels itself: that is updateGuild's work, from the guild
// state.
void ProcessButtonGuildPart::OpenGuildUI(std::string actionvalue) {
  ProcessButton& self = ControllerOf(*this);
  auto& click = ClickPart(self);
  eng::Object* screen = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Guild/Guild");
  // A failed load returns before guildobj is set, so Build_Guild then hands back whatever that
  // field already held.
  if (screen == nullptr) return;
  PartOf<ProcessButtonScreensPart>(self).guildobj = screen;

  eng::Object* close = screen->find("MainNameTab/Close");
  // An action value of "1" makes the close button lead to the lobby; any other value, the empty
  // one included, leads to the world map. The back key is given the same button, so both ways out
  // agree.
  click.AddOnClickEvent(close, "ChangeUIClick", actionvalue == "1" ? UI::lobby : UI::WorldMap);
  BackKeyManager::SetBackKeyAction(close);

  using Sys = GDM::systemdataTemplate_;
  // The founding price comes from the createGuild system row: value1 is the reward type that picks
  // the sprite, value2 the text shown with it.
  const auto createGuild = GDM::systemdataid::createGuild;
  ui::SetSpriteAt(screen, "join/Create/Label (1)/Sprite",
                  PartOf<ProcessButtonContentPart>(self).rewardtypename(GDM::systemdataTemplate(createGuild, Sys::value1)));
  ui::SetLabelAt(screen, "join/Create/Label (1)", std::string(GDM::systemdataTemplate(createGuild, Sys::value2)));
  // Handlers are bound by name, with their arguments after it. The same handler opens the founding
  // form with true and closes it with false.
  click.AddOnClickEvent(screen->find("join/Create"), "ShowCreateGuild", true);
  click.AddOnClickEvent(screen->find("join/CreateGuild/back"), "ShowCreateGuild", false);
  click.AddOnClickEvent(screen->find("join/CreateGuild/Input/button"), "OnClickCreateGuild");

  // The first column holds node names of the screen, so the spelling MaserCommission has to stay
  // as the node has it. updateGuild uses the same paths to show or hide four of these buttons by
  // grade.
  static constexpr std::pair<const char*, MemberMenu> kMemberMenu[] = {
      {"GuildMember", MemberMenu::Show},       {"MaserCommission", MemberMenu::MasterCommission},
      {"MemberAppoint", MemberMenu::SubMasterAppoint}, {"MemberOut", MemberMenu::Ban},
      {"WaitingMember", MemberMenu::SignUp},   {"OutGuild", MemberMenu::ExitGuild},
      {"ChangeMaster", MemberMenu::ChangeMaster},
  };
  for (const auto& [name, menu] : kMemberMenu) {
    click.AddOnClickEvent(screen->find(std::string("GuildLobby/GuildPopup/GuildMember/Menu/") + name),
                          "OnClickGuildMenu", menu);
  }
  click.AddOnClickEvent(screen->find("GuildLobby/MainInfo/HeadHunting"), "OpenGuildScoutPopUp");
  // The bound value is empty because ChangeGuildinfo reads the notice from its input field at the
  // moment of the click.
  click.AddOnClickEvent(screen->find("GuildLobby/Notice/ConfirmButton"), "ChangeGuildinfo", GuildinfoType::guildnoti,
                        std::string());
  // Drawn from the guild state already at hand, since the request for new data goes out at the end
  // of this method.
  ShowApplicantBadge(*screen);
  // For the join rule nothing is read from the screen: the empty value bound here is sent as it
  // stands.
  click.AddOnClickEvent(screen->find("GuildLobby/MainInfo/JoinRule"), "ChangeGuildinfo", GuildinfoType::guildjointype,
                        std::string());
  click.AddOnClickEvent(screen->find("GuildLobby/MainInfo/OutputChat"), "OpenChat", int32_t{1});
  // The bound text is a placeholder argument; sendguildchatting replaces it with the content of
  // the input field.
  click.AddOnClickEvent(screen->find("GuildLobby/MenuGroup/Input/SendButton"), "sendguildchatting", std::string());

  // Several buttons may open the same menu, as MainInfo/Girl and Skill/Passive do, and ToBack uses
  // none to leave the skill menu. The dungeon is kept out of this table because its button has to
  // pass the tutorial gate first.
  static constexpr std::pair<const char*, guildmenu> kMenus[] = {
      {"GuildLobby/MainInfo/Girl", guildmenu::guildskill_passive},
      {"GuildLobby/Skill/Passive", guildmenu::guildskill_passive},
      {"GuildLobby/Skill/Active", guildmenu::guildskill_active},
      {"GuildLobby/Skill/ToBack", guildmenu::none},
      {"GuildLobby/MenuGroup/menu/GuildVisit", guildmenu::guildmission},
      {"GuildLobby/MenuGroup/menu/MemberInfo", guildmenu::GuildMember},
      {"GuildLobby/MenuGroup/menu/GuildStore", guildmenu::guildstore},
      {"GuildLobby/MenuGroup/menu/GuildRanking", guildmenu::guildranking},
      {"GuildLobby/MenuGroup/menu/GuildLobby", guildmenu::GuildLobby},
      {"GuildLobby/MainInfo/MakeEmblem", guildmenu::GuildEmblem},
      {"GuildLobby/MainInfo/ChargeReward", guildmenu::GuildCharge},
  };
  for (const auto& [path, menu] : kMenus) click.AddOnClickEvent(screen->find(path), "openguildmenu", menu, true);
  click.AddOnClickEvent(screen->find("GuildLobby/MenuGroup/menu/GuildDungeun"), "openguildmenu_checkTutorial",
                        guildmenu::guilddungeon);
  ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/GuildDungeun/Reddot",
             PartOf<ProcessButtonRedPointPart>(self).GetRedPointInfo(RP::guildDungeon));

  // The gift panel closes itself: the GuildGift button shows it, and a click on the panel hides it
  // again.
  eng::Object* gifts = screen->find("GuildLobby/MainInfo/GuildGift/OnOff");
  click.AddOnClickEvent(screen->find("GuildLobby/MainInfo/GuildGift"), "objsetactive", eng::ui::ObjectRef(gifts), true,
                        true, eng::ui::ObjectRef());
  click.AddOnClickEvent(gifts, "objsetactive", eng::ui::ObjectRef(gifts), false, true, eng::ui::ObjectRef());

  // The schedule decides whether the button is there at all. The dot on it is separate and follows
  // the argument of updateGuild.
  ui::ShowAt(screen, "GuildLobby/MainInfo/ChargeReward", ChargeRewardRunning(self));
  // The welcome voice is for guild members; a player who will see the join view does not hear it.
  if (GuildIndex(self) != 0) Play(SoundType::Voice_EnterGuild);
  // The panels are set before the data is asked for, so the screen opens in the main layout
  // whatever state the prefab was saved in.
  guildui(1, true);
  SendUpdateGuildInfo("");
  Play(SoundType::BGM_Lobby);
}

// Switches the lobby between its main panel (1) and the member popup (2). Each branch sets the
// parts the other one changes, so a node added to one needs its counterpart in the other. Another
// uitype changes no panel, though the click is still made when onButtonSound is set.
void ProcessButtonGuildPart::guildui(int32_t uitype, bool onButtonSound) {
  ProcessButton& self = ControllerOf(*this);
  if (onButtonSound) Click();
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  if (uitype == 1) {
    eng::Object* close = screen->find("MainNameTab/Close");
    // The back key has to follow the close button that is visible. Each branch points it at its
    // own, or the key would act on a hidden button.
    BackKeyManager::SetBackKeyAction(close);
    ui::SetActive(close, true);
    ui::ShowAt(screen, "GuildLobby/GuildPopup", false);
    ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember", false);
    ui::ShowAt(screen, "GuildLobby/MainInfo", true);
    ui::ShowAt(screen, "GuildLobby/Skill", false);
    ui::ShowAt(screen, "GuildLobby/Notice", true);
    // Sent on each switch to the main panel, also when the player comes back from the member
    // popup.
    Requests(self).sendtotalpacket(T::getguilddungeoninfo, "ForRedPoint", "", false);
    // The member list is asked for once while joinFirsttime is set. The flag is dropped before the
    // request, so returning to this panel does not ask again. The three-argument overload is used
    // here, which makes no click of its own.
    if (GuildIndex(self) != 0 && joinFirsttime) {
      joinFirsttime = false;
      SendUpdateGuildMembers("0", "-2", "JoinRefresh");
    }
    // The donation red point is worked out before the badge below reads it; in the other order the
    // badge would show the earlier result.
    guildcalls::UpdateGuildDailyDonateRedPoint(ControllerOf(*this));
    ui::ShowAt(screen, "GuildLobby/MenuGroup/menu/GuildVisit/Reddot",
               PartOf<ProcessButtonRedPointPart>(self).GetRedPointInfo(RP::guildDailyDonate));
  } else if (uitype == 2) {
    ui::ShowAt(screen, "GuildLobby/GuildPopup/MemberClose", true);
    ui::ShowAt(screen, "GuildLobby/GuildPopup", true);
    ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember", true);
    ui::ShowAt(screen, "GuildLobby/MainInfo", false);
    ui::ShowAt(screen, "GuildLobby/Skill", false);
    ui::ShowAt(screen, "GuildLobby/Notice", false);
    ui::ShowAt(screen, "MainNameTab/Close", false);
    // The popup's own close button returns to the main panel through guildui(1) and does not leave
    // the guild screen, which is why the screen's main close button is hidden meanwhile.
    eng::Object* close = screen->find("GuildLobby/GuildPopup/MemberClose");
    ClickPart(self).AddOnClickEvent(close, "guildui", int32_t{1}, true);
    BackKeyManager::SetBackKeyAction(close);
  }
}

// Redraws the screen from the guild state without asking for that state. A player without a guild
// gets the join view and an early return; a member gets the lobby with its texts, bar, emblem and
// the buttons for the member's grade. bChargeReward affects the dot of the charge-reward button
// and nothing else.
void ProcessButtonGuildPart::updateGuild(bool bChargeReward) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  if (GuildIndex(self) == 0) {
    ui::ShowAt(screen, "join", true);
    ui::ShowAt(screen, "GuildLobby", false);
    // The member popup hides the main close button, so it is brought back here. A player who has
    // just left the guild from that popup would otherwise have no way out of the join view.
    eng::Object* close = screen->find("MainNameTab/Close");
    ui::SetActive(close, true);
    ui::ShowAt(screen, "GuildLobby/GuildPopup/MemberClose", false);
    BackKeyManager::SetBackKeyAction(close);
    // The list of guilds to join is requested on every refresh that finds the player without a
    // guild.
    Requests(self).sendtotalpacket(T::getguildlist, "", "", false);
    return;
  }
  ui::ShowAt(screen, "join", false);
  ui::ShowAt(screen, "GuildLobby", true);

  // Names and the notice come from players: shown with the mark-up off.
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/Info/Label", ui::EscapeMarkup(Field(G::name)));
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/Info/level/Label", Field(G::level));
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/Info/Money/value", Field(G::guildpoint));
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/Info/Member/value",
                 Field(G::membercount) + "/" + Field(G::guildmembermax));
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/JoinRule/Value", Util::getguildjoinrule(Field(G::jointype)));
  // The input field keeps the notice as written, so that the master edits the real text, while the
  // label over it gets the escaped form. Putting the escaped text into the field would send the
  // escapes back with the next change.
  if (auto* notice = screen->find<eng::ui::InputField>("GuildLobby/Notice/Input/InputButton")) {
    notice->set_value(Field(G::title));
    ui::TrySetLabelAt(&notice->object(), "Label", ui::EscapeMarkup(Field(G::title)));
  }
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/Info/Ranking/Label", SubField(Sub::rank) + ui::Text("PB_TEXT_RANKING2"));
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/MyClass/Value", Util::getguildgradestring(SubField(Sub::mygrade)));
  const GuildManager* guild = State();
  // Without a guild state the first number is 0, so the line still reads as a count, for example
  // 0/12.
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/MyMission/Value",
                 std::to_string(guild != nullptr ? guild->getMissionCheckGuildmembercount() : 0) + "/" +
                     Field(G::membercount));

  // 64-bit integer arithmetic truncated toward zero; a need of 0 gives an empty bar.
  const int64_t exp = net::Int64Or(Field(G::guildexp));
  // The experience needed stands in the row of the next level: a guild at level 4 reads row 5.
  const int32_t level = net::Int32Or(Field(G::level));
  const int64_t need = net::Int64Or(GDM::guildlevel(level + 1, GDM::guildlevel_::needguildpoint));
  auto* back = screen->find<eng::ui::Sprite>("GuildLobby/MainInfo/EXP/Back");
  // The bar is scaled against the width of its background, so both sprites must be found before
  // either is used.
  if (auto* gage = screen->find<eng::ui::Sprite>("GuildLobby/MainInfo/EXP/gage"); gage != nullptr && back != nullptr) {
    // The product in 128 bits: a server's experience near the 64-bit limit must not wrap.
    const auto full = static_cast<__int128>(back->width());
    // With a background 200 wide, 1 point of 3 gives 200 * 1 / 3 = 66. The multiplication comes
    // first, because 1 / 3 in integers would already be 0.
    gage->set_width(need == 0 ? 0.0f : static_cast<float>(full * exp / need));
  }
  ui::SetLabelAt(screen, "GuildLobby/MainInfo/EXP/Label", std::to_string(exp) + "/" + std::to_string(need));

  if (auto* input = screen->find<eng::ui::InputField>("GuildLobby/MenuGroup/Input/Input")) {
    // The listener is replaced, not added, since this method runs on every refresh and listeners
    // would pile up. The lambda captures nothing and looks up the live part when it is called, so
    // it holds no pointer to a part that may be gone by then.
    input->on_change().replace(eng::ui::callback_entry(input, [] {
      if (auto* guild = LivePart<ProcessButtonGuildPart>()) guild->ChageGuildChatMessage();
    }));
  }

  // The emblem is one text with its parts joined by '&': "3&1&0&7" fills the four entries with 3,
  // 1, 0 and 7. A text with fewer than four parts is ignored as a whole, and the entries keep
  // their earlier values.
  const std::vector<std::string> emblem = net::SplitCopy(Field(G::guild_emblem), '&');
  if (emblem.size() >= 4) std::copy_n(emblem.begin(), 4, PartOf<ProcessButtonGuildEmblemPart>(*this).stdGuildEmblem.begin());
  eng::Object* layers = screen->find("GuildLobby/MainInfo/MakeEmblem/GuildEmblem");
  // The position in the array is also the layer's index, so the order of the four parts must not
  // change.
  for (size_t i = 0; i < PartOf<ProcessButtonGuildEmblemPart>(*this).stdGuildEmblem.size(); ++i) {
    PartOf<ProcessButtonGuildEmblemLookPart>(*this).GuildEmblemUpdate(eng::ui::ObjectRef(layers), std::to_string(i), PartOf<ProcessButtonGuildEmblemPart>(*this).stdGuildEmblem[i]);
  }
  ui::ShowAt(screen, "GuildLobby/MainInfo/ChargeReward/Label/Dot", bChargeReward);

  const std::string grade = SubField(Sub::mygrade);
  // The master alone gets the notice controls and the two appointment buttons; the sub-master
  // shares the ban and applicant buttons. An empty grade matches neither, so all six are hidden
  // until the grade is known.
  const bool master = grade == "1", leader = master || grade == "2";
  ui::ShowAt(screen, "GuildLobby/Notice/Input/InputButton", master);
  ui::ShowAt(screen, "GuildLobby/Notice/ConfirmButton", master);
  ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember/Menu/MaserCommission", master);
  ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember/Menu/MemberAppoint", master);
  ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember/Menu/MemberOut", leader);
  ui::ShowAt(screen, "GuildLobby/GuildPopup/GuildMember/Menu/WaitingMember", leader);
}

// Opens the menu in two steps: it starts the dungeon tutorial if CheckTutorial says so, then
// leaves a repeating call to open the menu once no tutorial window is left.
void ProcessButtonGuildPart::openguildmenu_checkTutorial(guildmenu menutype) {
  ProcessButton& self = ControllerOf(*this);
  const playerinfo* player = Player();
  const auto tutorial = GDM::TutorialType_::guildDungeonContentTutorial;
  if (player != nullptr && player->CheckTutorial(static_cast<int32_t>(tutorial))) {
    tutorialcalls::StartTutorial(self, tutorial, false);
  }
  // The repeating call carries no argument, so the chosen menu waits in this field. A second click
  // overwrites it, and the later choice wins.
  OpenGuildMenutype = menutype;
  // Cancelled before it is started, so clicking twice leaves one waiting call instead of two that
  // would each open the menu.
  AsBehaviour(self).cancel_invoke("Openguildmenu_afterTutorial");
  // No initial delay, then once a second: without a tutorial the menu opens on the first call, and
  // after one it may open up to a second late.
  AsBehaviour(self).invoke_repeating("Openguildmenu_afterTutorial", 0, 1,
                                     [&self] { PartOf<ProcessButtonGuildPart>(self).Openguildmenu_afterTutorial(); });
}

void ProcessButtonGuildPart::Openguildmenu_afterTutorial() {
  ProcessButton& self = ControllerOf(*this);
  // While the tutorial window lives, this call does nothing and leaves the repetition running to
  // try again.
  if (PartOf<ProcessButtonScreensPart>(self).Tutorialobj.alive()) return;
  // The repetition has to end here, or the menu would be opened again every second.
  AsBehaviour(self).cancel_invoke("Openguildmenu_afterTutorial");
  guildcalls::openguildmenu(ControllerOf(*this), OpenGuildMenutype, true);
}

// The form for buttons: it makes the click and sends two values. The three-argument overload sends
// the same request kind silently, for calls the code makes by itself.
void ProcessButtonGuildPart::SendUpdateGuildMembers(std::string value1, std::string value2) {
  Click();
  Requests(ControllerOf(*this)).sendtotalpacket(T::getguildmembers, std::move(value1), std::move(value2), false);
}

void ProcessButtonGuildPart::SendUpdateGuildMembers(std::string value1, std::string value2, std::string value3) {
  Requests(ControllerOf(*this))
      .sendtotalpacket3(T::getguildmembers, std::move(value1), std::move(value2), std::move(value3), false);
}

// The text goes along as the request's first value; OpenGuildUI passes an empty one.
void ProcessButtonGuildPart::SendUpdateGuildInfo(std::string stdInUI) {
  Requests(ControllerOf(*this)).sendtotalpacket(T::getguildinfo, std::move(stdInUI), "", false);
}

void ProcessButtonGuildPart::SendRequestJoinGuild(std::string guildIndex) {
  Play(SoundType::Button12);
  Requests(ControllerOf(*this)).sendtotalpacket(T::requestjoinguild, std::move(guildIndex), "", false);
}

void ProcessButtonGuildPart::ShowCreateGuild(bool isActive) {
  ProcessButton& self = ControllerOf(*this);
  Click();
  eng::Object* screen = Screen(self);
  if (screen == nullptr) return;
  // The form is switched after 0.02 seconds through a routine, not at once. The routine gets an
  // ObjectRef and no bare pointer, because it runs after this method has returned.
  AsBehaviour(self).start_routine(PartOf<ProcessButtonCorePart>(self).delayobjsetactive(
      0.02f, eng::ui::ObjectRef(screen->find("join/CreateGuild")), isActive, eng::ui::ObjectRef()));
}

// The name is taken, cleaned and checked by the request helper (createguild).
void ProcessButtonGuildPart::OnClickCreateGuild() {
  Click();
  Requests(ControllerOf(*this)).sendtotalpacket(T::createguild, "", "", false);
}

// Sends one changed guild field, named by the number of its type: "1" for the notice, "3" for the
// join rule. For the notice the passed value is ignored and replaced by the cleaned text of the
// input field; other types send it unchanged.
void ProcessButtonGuildPart::ChangeGuildinfo(GuildinfoType type, std::string value) {
  ProcessButton& self = ControllerOf(*this);
  Play(SoundType::Button12);
  if (type == GuildinfoType::guildnoti) {
    eng::Object* screen = Screen(self);
    auto* input = screen != nullptr ? screen->find<eng::ui::InputField>("GuildLobby/Notice/Input/InputButton") : nullptr;
    // Copied before the field is emptied. The emptying happens whatever the checks below decide,
    // so a refused notice is not left in the field.
    const std::string typed = input != nullptr ? input->value() : std::string();
    if (input != nullptr) {
      input->set_value("");
      ui::TrySetLabelAt(&input->object(), "Label", "");
    }
    // The prompt text counts as nothing typed, and in both cases the method ends without a message
    // or a request.
    if (typed.empty() || typed == ui::Text("PB_TEXT_MSGPLZ")) return;
    // On success the cleaned text lands in value, which is what gets sent. On failure the player
    // sees a box and nothing goes out.
    if (!ui::CleanAndCheckUserText(typed, ui::UserTextKind::notice, value)) {
      Box(self, "PB_TEXT_GUILDNOTICE", "PB_TEXT_UNFITWORD");
      return;
    }
  }
  Requests(self).sendtotalpacket(T::changeguildinfo, std::to_string(static_cast<int32_t>(type)), std::move(value),
                                 false);
}

// The argument matters solely when the screen or its input field cannot be found; otherwise the
// field's content takes its place.
void ProcessButtonGuildPart::sendguildchatting(std::string text) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* screen = Screen(self)) {
    if (auto* input = screen->find<eng::ui::InputField>("GuildLobby/MenuGroup/Input/Input")) {
      text = input->value();
      input->set_value("");
      ui::TrySetLabelAt(&input->object(), "Label", "");
    }
  }
  Play(SoundType::Button12);
  if (text.empty() || text == ui::Text("PB_TEXT_MSGPLZ")) return;
  std::string cleaned;
  if (!ui::CleanAndCheckUserText(text, ui::UserTextKind::base, cleaned)) {
    Box(self, "PB_TEXT_CHATTING", "PB_TEXT_UNFITWORD");
    return;
  }
  const int64_t guild = GuildIndex(self);
  const int32_t last = guild >= 1 ? GuildChatStateOf(self).lastchattingindexguild : GuildChatStateOf(self).lastchattingindex;
  Requests(self).sendtotalpacket3(T::sendchatting, std::to_string(last), cleaned, std::to_string(guild), false);
}

// Runs on each change of the chat field, through the listener set in updateGuild. It counts
// characters, not bytes, so a letter of several bytes adds one; a missing field shows 0/80.
void ProcessButtonGuildPart::ChageGuildChatMessage() {
  eng::Object* screen = Screen(ControllerOf(*this));
  if (screen == nullptr) return;
  auto* input = screen->find<eng::ui::InputField>("GuildLobby/MenuGroup/Input/Input");
  const size_t count = input != nullptr ? ui::CharacterCount(input->value()) : 0;
  ui::SetLabelAt(screen, "GuildLobby/MenuGroup/Input/Input/length", fmt::format("{}/80", count));
}

namespace guildcalls {

// These free functions take the ProcessButton and find the guild part themselves, so callers need
// not handle the part. They add no logic, and a change of behaviour belongs in the methods.
void SendUpdateGuildInfo(ProcessButton& ui, std::string stdInUI) {
  PartOf<ProcessButtonGuildPart>(ui).SendUpdateGuildInfo(std::move(stdInUI));
}
void SendUpdateGuildMembers(ProcessButton& ui, std::string value1, std::string value2) {
  PartOf<ProcessButtonGuildPart>(ui).SendUpdateGuildMembers(std::move(value1), std::move(value2));
}
void guildui(ProcessButton& ui, int32_t uitype, bool onButtonSound) {
  PartOf<ProcessButtonGuildPart>(ui).guildui(uitype, onButtonSound);
}
void updateGuild(ProcessButton& ui, bool bChargeReward) { PartOf<ProcessButtonGuildPart>(ui).updateGuild(bChargeReward); }
// The leader test and the member lookup are static and read shared data, so they need no
// ProcessButton.
bool IsGuildLeader() { return ProcessButtonGuildPart::IsGuildLeader(); }
const std::vector<std::string>* MyGuildMember() { return ProcessButtonGuildPart::MyGuildMember(); }

}  // namespace guildcalls
