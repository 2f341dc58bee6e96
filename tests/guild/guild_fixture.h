/*
 * Gives the guild, chat, mailbox and notes cases a running game stage whose texts are predictable,
 * and short ways to reach the parts and objects they check. SetUp first lets the lobby's requests
 * settle and then replaces the system strings, so cases can compare whole labels and boxes. The
 * accessors look up the current object at each call, and the reading helpers turn a missing object
 * into a visible mismatch instead of a crash. ListMails and Mail build the server's text by hand,
 * so their separators must match what the reply handler splits on.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

// Declarations are enough here because the parts appear only as default template arguments. The
// body of an accessor is compiled when a case calls it, and only then must the part's full header
// be included.
class ProcessButtonGuildPart;
class ProcessButtonChatPart;
class ProcessButtonMailboxPart;
class ProcessButtonLettersPart;
class ProcessButtonNotesPart;
class ProcessButtonGuildScoutPart;
class ProcessButtonGuildMenusPart;
class ProcessButtonGuildMembersPart;
class ProcessButtonGuildStorePart;
class ProcessButtonGuildEmblemPart;
class ProcessButtonGuildChargePart;
class ProcessButtonGuildDonationPart;

namespace guild_test {

using Slot = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;

// The keys the mailbox, chat and notes show; each one's text is the key itself (or the text
// after '|'), so a message box reads "TITLE_KEY / TEXT_KEY".
inline const char* const kKeys[] = {
    "PB_TEXT_DAY| d", "PB_TEXT_DAYSAGO| d ago", "PB_TEXT_HOURSAGO| h ago", "PB_TEXT_MINUTESAGO| min ago",
    "PB_TEXT_SECONDSAGO| s ago", "PB_TEXT_RECEIVEALL", "PB_TEXT_NOPOST", "PB_TEXT_NOTENOUGHITEMSLOT",
    "PB_TEXT_CHATTING", "PB_TEXT_UNFITWORD", "PB_TEXT_SELECTPARTNER", "PB_TEXT_FAILED", "PB_TEXT_NOTENOUGHDIA",
    "PB_TEXT_MSGPLZ", "PB_TEXT_NOTICE", "PB_TEXT_CONTENTPLZ1", "PB_TEXT_CONTENTPLZ", "PB_TEXT_LOOK",
    "PB_TEXT_RANDOMSOMEGIRL", "PB_TEXT_MSG", "PB_TEXT_SCOUT", "MAIL_TITLE_KEY|Gift {0} of {1} {2}",
    "SVR_TEXT_0142", "SVR_TEXT_0011", "SVR_TEXT_ALREADYSENDSCOUT|{0} has an offer", "PB_TEXT_SCOUTRECIVERCOST|{0} gets {1}",
    "PB_TEXT_INPUTTEXTTOUCH", "GM_WRONGCALL", "PB_TEXT_GUILDMASTERSONLY", "PB_TEXT_SELECTCHECKBOX",
    "PB_TEXT_USEDALLBUYCOUNTS", "PB_TEXT_EXCHANGE", "PB_TEXT_EXCHANGEALL", "PB_TEXT_DONATE", "PB_TEXT_DONATEFINISHED",
    "PB_TEXT_INPUTAGAIN", "PB_TEXT_INPUTPLZ", "PB_TEXT_NICKNAME", "PB_TEXT_NICKNAMECONDITION", "PB_TEXT_CREATEGUILD",
    "PB_TEXT_GUILDNOTICE", "PB_TEXT_BOUGHTCOUNT1|{0}/{1}", "PB_TEXT_NOLIMIT", "PB_TEXT_RANKING3|{0}. {1}", "PB_TEXT_SELECTEDWRONGEMBLEM",
    "PB_TEXT_MAKEGUILDMARK", "PB_TEXT_MAKEGUILDMARKCHECK",
};

// The game stage at the start of the game with the texts above, the lobby's entry replies
// handled.
class GuildStage : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The entry requests are finished before the table is changed, so their replies do not run in
    // the middle of a case.
    SettleRequests();
    std::vector<std::string> rows;
    for (const char* entry : kKeys) {
      const std::string text(entry);
      const size_t bar = text.find('|');
      const std::string key = text.substr(0, bar);
      // An entry without '|' shows its own key; "PB_TEXT_DAYSAGO| d ago" splits into the key and "
      // d ago", with the leading space kept so that "1" becomes "1 d ago".
      const std::string shown = bar == std::string::npos ? key : text.substr(bar + 1);
      // The same text goes into all four text columns, so the result does not depend on which one
      // is read. The row is split at commas, so a text added to kKeys must not contain one.
      rows.push_back(key + "," + shown + "," + shown + "," + shown + "," + shown);
    }
    m_rows.Fill(GDM::stringTableSystem, rows);
    // Runs after the fill so that the text manager is handed the system table with the new rows in
    // it.
    TextManager::Instance().SetStringTable(GDM::stringTableDev, GDM::stringTableUI, GDM::stringTableSystem);
  }

  // The guild's parts; a test that calls one includes that part's header.
  template <class Part = ProcessButtonGuildPart>
  Part& guild() { return PartOf<Part>(ui()); }
  // Being a template delays the use of the part until a call, as for each accessor below.
  template <class Part = ProcessButtonChatPart>
  Part& chat() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonMailboxPart>
  Part& mailbox() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonLettersPart>
  Part& letters() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonNotesPart>
  Part& notes() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonGuildScoutPart>
  Part& scout() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonGuildMenusPart>
  Part& guildMenus() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonGuildMembersPart>
  Part& members() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonGuildStorePart>
  Part& store() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonGuildEmblemPart>
  Part& emblem() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonGuildChargePart>
  Part& charge() { return PartOf<Part>(ui()); }
  template <class Part = ProcessButtonGuildDonationPart>
  Part& donation() { return PartOf<Part>(ui()); }
  playerinfo& player() { return Player(game()); }
  // The mailbox's slot in the menu tabs. The pointer can be null, so a case brings the screen up
  // first, for instance with ListMails.
  eng::Object* MailScreen() {
    return PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::Fedex)].get();
  }
  // Null until the chat has been opened; callers that search in it directly must open it first.
  eng::Object* Chat() { return PartOf<ProcessButtonScreensPart>(ui()).ChatObj.get(); }
  eng::Object* Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  // "TITLE / TEXT" of the open message box (closed at once); empty when none is open.
  std::string TakeBox() {
    // Gives a box requested by the last action one step to appear before it is looked for.
    step(1);
    eng::Object* box = Box();
    if (box == nullptr) return "";
    auto text = [box](const char* path) {
      auto* label = box->try_find<eng::ui::Label>(path);
      // A missing label reads "?", so the comparison fails with a readable text.
      return label != nullptr ? label->text() : std::string("?");
    };
    const std::string out = text("ResultMessage") + " / " + text("Message2");
    // The box is removed and one step run, so that a second TakeBox returns "" unless another box
    // was opened. The case that expects one box a click depends on this.
    box->destroy();
    step(1);
    return out;
  }
  // The mailbox list reply with these mails ('#' fields) and the note price.
  void ListMails(const std::vector<std::string>& mails, const std::string& price = "100") {
    std::string list;
    for (const std::string& mail : mails) list += (list.empty() ? "" : ",") + mail;
    // Mails are joined by ',' and the three parts of the reply by '|': two mails a and b at price
    // 100 give "13,True|a,b|100". A mail field must therefore hold neither character.
    PartOf<GameManagerCorePart>(game()).getpostboxlist("13,True|" + list + "|" + price);
    step(1);
  }
  // The mailbox row showing data index `i`.
  eng::Object* Row(int32_t i) {
    eng::Object* list = MailScreen()->find("ProductScrollview/MissionList");
    // Asks the scroll wrapper by data index, as the order of the child objects need not be that of
    // the data.
    return list->get<ScrollWrapper>()->GetItem(i);
  }
  // "(missing)" keeps an absent label apart from one that is present but empty, which several
  // cases expect.
  static std::string LabelAt(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "(missing)";
  }
  static std::string SpriteAt(eng::Object* root, const std::string& path) {
    auto* sprite = root != nullptr ? root->find<eng::ui::Sprite>(path) : nullptr;
    return sprite != nullptr ? sprite->sprite_name() : "(missing)";
  }
  // An absent object counts as not shown, so a false result alone does not tell whether the path
  // exists.
  static bool ShownAt(eng::Object* root, const std::string& path) {
    eng::Object* at = root != nullptr ? root->find(path) : nullptr;
    return at != nullptr && at->active_self();
  }

  // Shared by SetUp and the cases, which fill further tables with it before the call that reads
  // them.
  test_support::GridRows m_rows;
};

// A mail's ten fields.
inline std::string Mail(const std::string& id, const std::string& from, const std::string& kinds,
                        const std::string& values, const std::string& title = "t", const std::string& end = "",
                        const std::string& useKey = "", const std::string& args = "") {
  // The sixth field is fixed as "d" and the seventh is empty. Mail("1", "master", "3", "5") gives
  // "1#master#3#5#t#d####": ten fields, with the last four empty.
  return id + "#" + from + "#" + kinds + "#" + values + "#" + title + "#d##" + end + "#" + useKey + "#" + args;
}

}  // namespace guild_test
