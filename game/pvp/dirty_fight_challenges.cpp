// The road from a chosen opponent to the challenge request, in both leagues: the
// girl-select popup, the stabbing-ticket popup with its points preview, the requests, the
// nickname search and the guild and server lists.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/battle/dirtyfight/dirty_fight_records.h"
#include "game/battle/dirtyfight/dirty_fight_league.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/client/back_key_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/util_helpers.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/girls/girl_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/net/reply_text.h"
#include "game/pvp/contest_kit.h"
#include "game/pvp/dirty_fight_league_kit.h"
#include "game/pvp/dirty_fight_league_rules.h"
#include "game/pvp/process_button_dirty_fight_challenge_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/ui/user_text.h"

namespace {

using GDM = GameDataManager;
using Slot = PlayerSlotKinds::ST_characterdata_int;
using Mem = playerinfo::ST_Inventory_memory;
using T = Totalpacket_type;
using Ask = ProcessButtonConfirmPart::eAskType;
namespace rules = dirtyfight_league;

// Revenge tints a girl's Select button with this colour for a red offer and with the next one for
// any other offer that isn't finished.
constexpr eng::ui::Color kRecoverColor{0.8f, 0.03529412f, 0.0f, 1.0f};
constexpr eng::ui::Color kFreshColor{1.0f, 0.8352941f, 0.0f, 1.0f};

// Records are lists of strings indexed by the enum's value. A short record gives an empty string
// instead of a read past its end: with four entries, a field numbered 6 comes back empty.
std::string Field(const std::vector<std::string>& record, Mem field) {
  const size_t i = static_cast<size_t>(field);
  return i < record.size() ? record[i] : std::string();
}

// The character picture of an owned girl: her portrait, or her costume's.
std::string PortraitOf(int32_t girlId, int32_t girlIndex) {
  // girlId picks the template row, while girlIndex names the owned girl whose worn costume is
  // looked up. With no player present the costume counts as 0, so the template's profile picture
  // is used.
  const playerinfo* player = Player();
  const int32_t costume = player != nullptr ? player->GetEquipCostume(girlIndex) : 0;
  if (costume > 0) return "P" + std::string(GDM::GirlCostume(costume, GDM::GirlCostume_::full_src));
  return std::string(GDM::somegirlTemplate(girlId, GDM::somegirlTemplate_::profile_src));
}

}  // namespace

// This handler and its Total twin only fix the league flag. A change meant for both leagues
// belongs in Revenge.
void ProcessButtonDirtyFightChallengePart::OnClickDirtyFightRevenge(std::string enemyID, std::string screenType,
                                                                 bool bPenalty, std::string historyIndex,
                                                                 bool setPenalty) {
  Revenge(false, std::move(enemyID), std::move(screenType), bPenalty, std::move(historyIndex), setPenalty);
}

void ProcessButtonDirtyFightChallengePart::OnClickDirtyFightTotalRevenge(std::string enemyID, std::string screenType,
                                                                      bool bPenalty, std::string historyIndex,
                                                                      bool setPenalty) {
  Revenge(true, std::move(enemyID), std::move(screenType), bPenalty, std::move(historyIndex), setPenalty);
}

// Builds the girl-select popup for one opponent. Each girl who can still fight gets a button
// carrying the whole challenge as one '#'-joined string, which CheckChallenge, TicketToFight and
// Challenge later split again by position.
void ProcessButtonDirtyFightChallengePart::Revenge(bool total, std::string enemyID, std::string screenType,
                                                bool bPenalty, std::string historyIndex, bool setPenalty) {
  ProcessButton& ui = ControllerOf(*this);
  if (!total) SoundManager::Instance().Play(SoundType::Button12);
  ProcessButtonMessagePart& box = PartOf<ProcessButtonMessagePart>(ui);
  // Picking oneself stops here, before the penalty flag or an already open popup is touched.
  if (rules::IsOwnId(enemyID, FileManager::id, total)) {
    box.MessageBox_TextKey(false, "", "PB_TEXT_FAILED", "PB_TEXT_SELECTANOTHERUSER", "main");
    return;
  }
  // The penalty flag is one member shared by both leagues, and TicketInfo reads it later for the
  // points preview. With setPenalty false, the value from an earlier call stays in force.
  if (setPenalty) {
    bDirtyfightPenalty = bPenalty;
    // The penalty box is a notice, not a refusal: the girl selection still opens after it.
    if (bPenalty) {
      const std::array<std::string, 1> figure{std::to_string(rules::PenaltyThreshold(total))};
      box.MessageBox(false, "", ui::Text("PB_TEXT_SELECTATTACKOVERUSERTITLE"),
                     UtilHelpers::FormatText(ui::Text("PB_TEXT_SELECTATTACKOVERUSERDESC"), figure), "main");
    }
  }

  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui);
  eng::Handle<eng::Object>& slot = total ? screens.DirtyFightTotalSelectGirlObj : screens.DirtyFightSelectGirlObj;
  // The old popup goes before its handle is overwritten, since afterwards nothing here could reach
  // it. Each league has its own handle, so opening one leaves the other's popup alone.
  if (eng::Object* old = slot.get()) old->destroy();
  ProcessButtonCorePart& core = PartOf<ProcessButtonCorePart>(ui);
  eng::Object* popup =
      core.GetPrefabs(total ? "DirtyFight/DirtyFightTotalSelectGirl" : "SelectPopUp/SelectGirl");
  // The handle is stored before the null test, so a prefab that fails to load leaves an empty
  // handle and not one to the destroyed popup.
  slot = popup;
  if (popup == nullptr) return;
  eng::Object* grid = ui::FindAt(popup, "Panel/Grid");
  girl_screens::ClearGrid(grid);
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  // Close and the back key are wired before the records are checked. If there are no records, the
  // player still gets a popup that can be dismissed, only with an empty grid.
  eng::Object* close = ui::FindAt(popup, "Close");
  click.AddOnClickEvent(close, "DestroyGameObject", eng::ui::ObjectRef(popup), false);
  BackKeyManager::SetBackKeyAction(close);

  const dirtyfight::LeagueRecords* records = rules::RecordsOf(total);
  if (records == nullptr || grid == nullptr) return;
  const ProcessButtonContentPart& content = PartOf<ProcessButtonContentPart>(ui);
  // The lists are pointers into the live league records, not copies, so they are good only while
  // those records exist. They are used within this loop and not kept.
  const rules::GirlLists lists{&records->challenges.used, &records->challenges.complete,
                               &records->challenges.usedDoubleScore};
  // Ticket counts are read once, so each girl in the list is judged against the same stock.
  const int64_t entryTickets = content.userintdata(Slot::EntryTicket);
  const int64_t infiniteTickets = content.userintdata(Slot::infiniteEntryTicket);
  for (const std::vector<std::string>& girl : records->allMyGirlList) {
    eng::Object* item = core.GetPrefabsBase(
        total ? "DirtyFight/DirtyFightTotalSelectGirl_item" : "SelectPopUp/SelectGirl_item", grid, false);
    if (item == nullptr) continue;
    const std::string key = Field(girl, Mem::index);
    const int32_t id = net::Int32Or(Field(girl, Mem::id));
    contest::SetCharacterPicture(ui::FindAt(item, "Girl/Girl"), id, PortraitOf(id, net::Int32Or(key)));
    const int32_t level = net::Int32Or(Field(girl, Mem::level));
    std::string name = UtilHelpers::GetGirlName(std::to_string(id));
    // The suffix starts at level 2: level 1 shows the bare name, level 3 adds " +3".
    if (level >= 2) name += " +" + std::to_string(level);
    ui::SetLabelAt(item, "Girl/Name", name);
    ui::SetLabelAt(item, "Girl/CurrentAmount", Field(girl, Mem::skillfriendship));
    // Both marks are hidden first, whatever state the prefab has, and then one of them is switched
    // on according to the offer.
    ui::ShowAt(item, "Select", false);
    ui::ShowAt(item, "Girl/Finish", false);

    // The offer decides the button's look, its label and the kind code that goes into the click
    // data. A finished girl keeps her place in the grid but gets no click event, so she can't be
    // chosen.
    const rules::Offer offer = rules::OfferFor(key, lists, entryTickets, infiniteTickets, screenType);
    if (offer.look == rules::Offer::Look::finished) {
      ui::ShowAt(item, "Girl/Finish", true);
      continue;
    }
    eng::Object* select = ui::FindAt(item, "Select");
    ui::SetActive(select, true);
    if (auto* sprite = select != nullptr ? select->get<eng::ui::Sprite>() : nullptr) {
      sprite->set_color(offer.look == rules::Offer::Look::red ? kRecoverColor : kFreshColor);
    }
    ui::SetLabelAt(item, "Select/Label", ui::Text(offer.labelKey));
    // The double-score mark is set only for a gold offer; for other looks it stays as the prefab
    // has it.
    if (offer.look == rules::Offer::Look::gold) ui::ShowAt(item, "Select/doubleScore", offer.doubleScoreMark);
    // The field order is a contract: opponent, kind, girl index, history index, screen type.
    // Opponent 77 with kind 3, girl 12, history 5 and screen "news" gives "77#3#12#5#news".
    // CheckChallenge reads fields 1 and 2 by position, so new fields belong at the end, and no
    // value may itself contain '#'.
    click.AddOnClickEvent(select, total ? "CheckChallengeAvailableTotal" : "CheckChallengeAvailable",
                          enemyID + "#" + offer.kind + "#" + key + "#" + historyIndex + "#" + screenType);
  }
  // The layout runs once, after the last item has been added.
  girl_screens::Reposition(grid);
}

void ProcessButtonDirtyFightChallengePart::CheckChallengeAvailable(std::string data, std::string /*state*/) {
  CheckChallenge(false, std::move(data));
}

void ProcessButtonDirtyFightChallengePart::CheckChallengeAvailableTotal(std::string data, std::string /*state*/) {
  CheckChallenge(true, std::move(data));
}

// Decides what follows the choice of a girl. Kinds 3 and 5 need a stabbing ticket and open the
// ticket popup; any other kind, or data without a second field, goes to a confirmation popup with
// the data unchanged.
void ProcessButtonDirtyFightChallengePart::CheckChallenge(bool total, std::string data) {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  const std::string_view kind = f.size() > 1 ? f[1] : std::string_view();
  if (kind != "3" && kind != "5") {
    PartOf<ProcessButtonConfirmPart>(ui).askpopup({}, total ? Ask::dirtyFightTotalChallenge : Ask::dirtyFightChallenge,
                                                  data, true, 0.2f);
    return;
  }
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui);
  eng::Handle<eng::Object>& slot = total ? screens.StabbingTicketSelectTotalObj : screens.StabbingTicketSelectObj;
  if (eng::Object* old = slot.get()) old->destroy();
  eng::Object* popup = PartOf<ProcessButtonCorePart>(ui).GetPrefabs("DirtyFight/StabbingTicketSelect");
  // The chosen ticket is reset to 0 together with the new popup, so a choice made in an earlier
  // popup can't carry over. The numbers in kItems start at 1, which leaves 0 to mean that nothing
  // is chosen.
  slot = popup;
  (total ? dirtyfightChallengeTicketIndexTotal : dirtyfightChallengeTicketIndex) = 0;
  if (popup == nullptr) return;
  ui::SetLabelAt(popup, "Label", ui::Text("PB_TEXT_SELECT_STABBING_PLEASE"));
  const std::string girlKey = f.size() > 2 ? std::string(f[2]) : std::string();
  struct Item {
    int32_t number;
    const char* path;
    Slot count;
  };
  // These numbers are what TicketInfo receives as its index, and it finds the row to highlight by
  // the same order and the same paths. A new ticket has to be added in both tables.
  static constexpr Item kItems[] = {{1, "StabbingTicketSelect_Item", Slot::StabbingTicket},
                                    {2, "SuperStabbingTicketSelect_Item", Slot::superStabbingTicket},
                                    {3, "HyperStabbingTicketSelect_Item", Slot::hyperStabbingTicket}};
  ProcessButtonClickPart& click = PartOf<ProcessButtonClickPart>(ui);
  const ProcessButtonContentPart& content = PartOf<ProcessButtonContentPart>(ui);
  for (const Item& item : kItems) {
    eng::Object* obj = ui::FindAt(popup, item.path);
    if (obj == nullptr) continue;
    // The button sends the ticket number and the girl's index, which TicketInfo needs to tell
    // whether her double score is already spent.
    click.AddOnClickEvent(ui::FindAt(obj, "BtnStabbing"),
                          total ? "OnClickChallengeTicketInfoTotal" : "OnClickChallengeTicketInfo", item.number,
                          girlKey);
    const int64_t count = content.userintdata(item.count);
    // The count is white while tickets remain and red at zero. The colour is only a hint: the
    // row's button is bound either way.
    const std::array<std::string, 2> args{count > 0 ? "[FFFFFF]" : "[FA0000]", std::to_string(count)};
    ui::SetLabelAt(obj, "Count", UtilHelpers::FormatText(ui::Text("PB_TEXT_DIRTYFIGHT_REMAINITEM"), args));
  }
  // The fight button carries the data as it arrived, still with the old kind. The ticket picked in
  // the meantime is read from the member when the button is pressed.
  click.AddOnClickEvent(ui::FindAt(popup, "Button"),
                        total ? "OnClickChallengeTicketToFightTotal" : "OnClickChallengeTicketToFight", data);
  eng::Object* close = ui::FindAt(popup, "Close");
  click.AddOnClickEvent(close, total ? "OnClickStabbingTicketSelectTotalClose" : "OnClickStabbingTicketSelectClose");
  BackKeyManager::SetBackKeyAction(close);
}

void ProcessButtonDirtyFightChallengePart::OnClickChallengeTicketInfo(int32_t index, std::string girlIndex) {
  TicketInfo(false, index, girlIndex);
}

void ProcessButtonDirtyFightChallengePart::OnClickChallengeTicketInfoTotal(int32_t index, std::string girlIndex) {
  TicketInfo(true, index, girlIndex);
}

// Remembers the picked ticket, moves the highlight and rewrites the popup's label with the
// expected points. Nothing is sent; TicketToFight uses the stored number later.
void ProcessButtonDirtyFightChallengePart::TicketInfo(bool total, int32_t index, const std::string& girlIndex) {
  ProcessButton& ui = ControllerOf(*this);
  ProcessButtonScreensPart& screens = PartOf<ProcessButtonScreensPart>(ui);
  eng::Object* popup = (total ? screens.StabbingTicketSelectTotalObj : screens.StabbingTicketSelectObj).get();
  // A click that comes after the popup is gone must not change the stored choice, so this test
  // stands before the assignment.
  if (popup == nullptr) return;
  (total ? dirtyfightChallengeTicketIndexTotal : dirtyfightChallengeTicketIndex) = index;
  static constexpr const char* kItems[] = {"StabbingTicketSelect_Item", "SuperStabbingTicketSelect_Item",
                                           "HyperStabbingTicketSelect_Item"};
  for (int32_t i = 0; i < 3; ++i) {
    // The index starts at 1 and the loop at 0: index 2 lights the second row and turns the other
    // two off.
    ui::ShowAt(popup, std::string(kItems[i]) + "/BtnStabbing/SelectStabbing", i + 1 == index);
  }
  const dirtyfight::LeagueRecords* records = rules::RecordsOf(total);
  const std::vector<std::string>* spent = records != nullptr ? &records->challenges.usedDoubleScore : nullptr;
  // A girl has her double score until her index appears in the spent list. Without league records
  // nothing counts as spent, so the preview shows the double.
  const bool doubleAvailable = spent == nullptr || std::find(spent->begin(), spent->end(), girlIndex) == spent->end();
  const GameManagerBonusSettingsPart* settings = LivePart<GameManagerBonusSettingsPart>();
  // The preview triples only for the flag "1", as the duel's points do.
  const bool tripleOn = settings != nullptr && settings->dirtyFightDoubleFlag == "1";
  const std::optional<rules::TicketPreview> preview =
      rules::PreviewOf(index, doubleAvailable, tripleOn, bDirtyfightPenalty);
  // Without a preview the label keeps its former text, though the choice and the highlight have
  // already changed.
  if (!preview) return;
  // The order of the arguments must match the placeholders of the text: colour tag, figure,
  // double-score note, points. When the double is spent, the note is empty and the tag is white
  // instead of red.
  const std::array<std::string, 4> args{doubleAvailable ? "[FF0000]" : "[FFFFFF]", std::to_string(preview->figure),
                                        doubleAvailable ? ui::Text("PB_TEXT_STABBING_DOUBLE_SCORE") : std::string(),
                                        std::to_string(preview->points)};
  ui::SetLabelAt(popup, "Label", UtilHelpers::FormatText(ui::Text("PB_TEXT_STABBING_TICKET_INFO"), args));
}

void ProcessButtonDirtyFightChallengePart::OnClickChallengeTicketToFight(std::string data) {
  TicketToFight(false, std::move(data));
}

void ProcessButtonDirtyFightChallengePart::OnClickChallengeTicketToFightTotal(std::string data) {
  TicketToFight(true, std::move(data));
}

// Turns the picked ticket into a kind code, puts it in place of the one in the data and hands the
// result to Challenge. An empty code means no usable choice, and the player is asked to pick a
// ticket.
void ProcessButtonDirtyFightChallengePart::TicketToFight(bool total, std::string data) {
  const std::string_view kind = rules::TicketKind(total ? dirtyfightChallengeTicketIndexTotal
                                                        : dirtyfightChallengeTicketIndex);
  if (kind.empty()) {
    PartOf<ProcessButtonMessagePart>(*this).MessageBox_TextKey(false, "", "PB_TEXT_FAILED",
                                                                "PB_TEXT_SELECT_STABBING_PLEASE", "main");
    return;
  }
  std::vector<std::string_view> f = net::SplitView(data, '#');
  // Data with a single field is padded so that writing f[1] stays in range.
  if (f.size() < 2) f.resize(2);
  // Only the kind changes. If the ticket's code were "K", "77#3#12#5#news" would become
  // "77#K#12#5#news". The fields are views into data, so data must live until JoinFields has built
  // the new string.
  f[1] = kind;
  Challenge(total, rules::JoinFields(f));
}

void ProcessButtonDirtyFightChallengePart::OnClickStabbingTicketSelectTotalClose() {
  PartOf<ProcessButtonPopupPart>(*this).DestroyGameObject(
      PartOf<ProcessButtonScreensPart>(*this).StabbingTicketSelectTotalObj.get(), true);
}

void ProcessButtonDirtyFightChallengePart::OnClickDirtyFightChallenge(std::string data) { Challenge(false, data); }

void ProcessButtonDirtyFightChallengePart::OnClickDirtyFightTotalChallenge(std::string data) { Challenge(true, data); }

// Last step of both roads, with or without a ticket. The kind field alone selects the request
// type, and the full string is sent along unchanged. A kind with no request for this league ends
// here without a message.
void ProcessButtonDirtyFightChallengePart::Challenge(bool total, const std::string& data) {
  const std::vector<std::string_view> f = net::SplitView(data, '#');
  const std::optional<T> request = rules::ChallengeRequest(f.size() > 1 ? f[1] : std::string_view(), total);
  if (!request) return;
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(*request, data, "", false);
}

void ProcessButtonDirtyFightChallengePart::OnClickDirtyFightSearch() {
  ProcessButton& ui = ControllerOf(*this);
  SoundManager::Instance().Play(SoundType::Button12);
  eng::Object* news = PartOf<ProcessButtonScreensPart>(ui).DirtyFightNewsObj.get();
  // If the news screen or its input field is gone, the typed text counts as empty and the player
  // gets the notice asking for content.
  auto* input = news != nullptr ? news->find<eng::ui::InputField>("SearchBar/searchbarBg") : nullptr;
  const std::string typed = input != nullptr ? input->value() : std::string();
  ProcessButtonMessagePart& box = PartOf<ProcessButtonMessagePart>(ui);
  // The name goes into a request: the separators out and the forbidden words refused.
  std::string name;
  const bool allowed = ui::CleanAndCheckUserText(typed, ui::UserTextKind::base, name);
  // Emptiness is tested before the word check, so text that cleans down to nothing gets the notice
  // for empty input. What is sent is the cleaned name, not the typed text.
  if (name.empty()) {
    box.MessageBox_TextKey(false, "", "PB_TEXT_NOTICE", "PB_TEXT_CONTENTPLZ1", "main");
    return;
  }
  if (!allowed) {
    box.MessageBox_TextKey(false, "", "PB_TEXT_NOTICE", "PB_TEXT_UNFITWORD", "main");
    return;
  }
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(T::DirtyFightSearchUser, name, "", false);
}

// The guild list and the server list are the two ways to browse for opponents. Each request goes
// out with an empty payload, and the matching Select handler then asks for the members of the
// chosen entry.
void ProcessButtonDirtyFightChallengePart::OnClickLoadGuildList() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::DirtyFightLoadGuildList, "", "", false);
}

void ProcessButtonDirtyFightChallengePart::OnClickLoadServerList() {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::DirtyFightTotalLoadServerList, "", "", false);
}

void ProcessButtonDirtyFightChallengePart::OnClickDirtyFightGuildSelect(std::string guildID) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::DirtyFightLoadGuildMemberList, guildID, "", false);
}

void ProcessButtonDirtyFightChallengePart::OnClickDirtyFightServerSelect(std::string serverIndex) {
  SoundManager::Instance().Play(SoundType::Button12);
  PartOf<ProcessButtonRequestPart>(*this).sendtotalpacket(T::DirtyFightTotalLoadServerMemberList, serverIndex, "",
                                                          false);
}
