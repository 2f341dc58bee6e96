// Guild, chat and social list records: the guild's members, applicants and join list, the
// guild skills, the three chat channels and the note and scouting popups arrive one record
// per entry, with records that clear a list, switch the guild menu or ask for a fresh list.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/guild/game_manager_guild_part.h"
#include "game/guild/guild_calls.h"
#include "game/guild/guild_screen_states.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_guild_members_part.h"
#include "game/guild/process_button_guild_menus_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/guild/process_button_guild_scout_part.h"
#include "game/guild/process_button_letters_part.h"
#include "game/guild/process_button_notes_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/net/reply_text.h"
#include "game/replies/player_text.h"
#include "game/replies/record_cases.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"

namespace {

using Members = std::map<std::string, std::vector<std::string>>;

// Applies guild, chat and social records to the guild state and to the open screens. A handler
// checks the record's text, then changes GuildManager or one of the screen states, or passes the
// values to a ProcessButton part. ST names the sub-case or carries an argument, and Data often
// holds fields split by '#'. Member and join lists come as a clearing record followed by one
// record per entry, so an entry applied before its clear would be lost. Unreadable numbers are
// returned as failures.
GuildManager* Guild(const DataRecord& record) {
  GuildManager* guild = GuildManager::instance.get();
  return replies::Require(record, guild != nullptr, "the guild state") ? guild : nullptr;
}

// Adds a member record under its user id (part 0). One that is present already is replaced,
// with a log line, rather than failing the reply.
void AddMember(const DataRecord& record, Members& members) {
  std::vector<std::string> fields = net::SplitCopy(record.Data, '#');
  // The id is copied out first, because the next line moves the fields into the map.
  std::string id = fields.front();
  // For an id that is already a key, try_emplace adds nothing and returns the existing entry with
  // added false; its value is then replaced below.
  auto [at, added] = members.try_emplace(std::move(id), std::move(fields));
  if (!added) {
    eng::log_info("reply record {} ({}): member \"{}\" is present already; the new record replaces it", record.index,
                  replies::NameOfKind(record.kind), at->first);
    at->second = net::SplitCopy(record.Data, '#');
  }
}

// The chat channels by record kind.
enum Channel { kLobby = 0, kGuild = 1, kServerTotal = 2 };

// The lobby's chat preview label; null when the lobby root is not there.
eng::ui::Label* LobbyChatPreview(const DataRecord& record, ProcessButton& ui) {
  // Null also comes back when the lobby is there but has no such label, so callers have one test
  // for both.
  eng::Object* lobby = replies::OpenScreen(
      record, PartOf<ProcessButtonCorePart>(ui).MainUIObj[Idx(ProcessButtonCorePart::eMainUI::lobby)], "the lobby");
  return lobby != nullptr ? lobby->find<eng::ui::Label>("Chat/Input/Label") : nullptr;
}

// Kinds 113, 114 and 154: a chat line kept under its line number.
RecordResult ChatLineRecord(const DataRecord& record, int channel) {
  ProcessButton* ui = LiveProcessButton();
  // A line number of "-1" marks a preview and not a line to keep: the newest text goes straight to
  // a label, and nothing enters the maps. The server-wide channel has no preview, so it stops
  // here.
  if (record.ST == "-1") {
    if (channel == kServerTotal) return {};
    const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
    // A preview with fewer than three parts is dropped without a failure, since parts 1 and 2 are
    // both shown.
    if (parts.size() < 3 || (ui = replies::Controller(record)) == nullptr) return {};
    if (channel == kLobby) {
      if (eng::ui::Label* preview = LobbyChatPreview(record, *ui)) {
        // The first code colours the name and "[-]" ends that colour, so the message keeps the
        // label's own. Both texts are escaped, so that brackets typed by a player are not read as
        // further codes.
        preview->set_text("[FABF51]" + replies::EscapeMarkup(parts[1]) + "[-]  " + replies::EscapeMarkup(parts[2]));
      }
    } else if (eng::Object* window =
                   replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).guildobj, "the guild window")) {
      ui::SetLabelAt(*window, "GuildLobby/MainInfo/OutputChat/value", replies::EscapeMarkup(parts[2]));
      ui::SetLabelAt(*window, "GuildLobby/MainInfo/OutputChat/Id", replies::EscapeMarkup(parts[1]));
    }
    return {};
  }
  const std::optional<int32_t> line = net::ReadInt32(record.ST);
  if (!line) return replies::NotANumber("the chat line number", record.ST);
  if ((ui = replies::Controller(record)) == nullptr) return {};
  // The channel picks the map once, by reference, so a single insert below serves all three. The
  // ternary chain leaves the server-wide map for any channel that is neither lobby nor guild.
  std::map<int32_t, std::string>& lines = channel == kLobby ? GuildChatStateOf(*ui).dicChatting
                                          : channel == kGuild
                                              ? GuildChatStateOf(*ui).dicguildChatting
                                              : GuildChatStateOf(*ui).dicservertotalChatting;
  // A line number that is present keeps its older line.
  lines.try_emplace(*line, record.Data);
  return {};
}

}  // namespace

RecordResult GameManagerGuildPart::Record_updateguild(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGuildPart::updateGuild, false);
}

// Changes one field of a stored member. ST is the member's id and Data is "position#value": with
// "3#25", field 3 of that member becomes "25". Further parts are ignored.
RecordResult GameManagerGuildPart::Record_updateguildmember(const DataRecord& record) {
  GuildManager* guild = Guild(record);
  // An empty member list means there is nothing to update, so the record passes quietly. Once the
  // list has entries, an unknown id is a failure.
  if (guild == nullptr || guild->guildmembers.empty()) return {};
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (parts.size() < 2) return replies::TooFewParts("Data", parts.size(), 2);
  const std::optional<int32_t> position = net::ReadInt32(parts[0]);
  if (!position) return replies::NotANumber("the field position", parts[0]);
  const auto member = guild->guildmembers.find(std::string(record.ST));
  if (member == guild->guildmembers.end()) {
    return RecordResult::Fail("no guild member \"" + std::string(record.ST) + '"');
  }
  // The bound is this member's own field count, because AddMember stores as many fields as the
  // record brought. The negative test has to come before the cast to size_t.
  if (*position < 0 || static_cast<std::size_t>(*position) >= member->second.size()) {
    return RecordResult::Fail("field " + std::to_string(*position) + " is outside the member's record");
  }
  member->second[static_cast<std::size_t>(*position)].assign(parts[1]);
  return {};
}

RecordResult GameManagerGuildPart::Record_updateguildmenu(const DataRecord& record) {
  const std::optional<int32_t> menu = net::ReadInt32(record.ST);
  if (!menu) return replies::NotANumber("the guild menu", record.ST);
  // The number is cast as it comes. One that has no case in openguildmenu still closes the open
  // sub-windows, but opens none.
  return replies::Call(record, &ProcessButtonGuildMenusPart::openguildmenu,
                       static_cast<GuildKinds::guildmenu>(*menu), true);
}

RecordResult GameManagerGuildPart::Record_updateguildui(const DataRecord& record) {
  const std::optional<int32_t> type = net::ReadInt32(record.ST);
  if (!type) return replies::NotANumber("the guild view", record.ST);
  if (ProcessButton* ui = replies::Controller(record)) {
    // The view is switched first and the members are asked for afterwards, with the same two "0"
    // arguments as the GuildMember case of openguildmenu.
    guildcalls::guildui(*ui, *type, true);
    guildcalls::SendUpdateGuildMembers(*ui, "0", "0");
  }
  return {};
}

RecordResult GameManagerGuildPart::Record_UpdateGuildInfo(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGuildPart::SendUpdateGuildInfo, std::string(record.ST));
}

RecordResult GameManagerGuildPart::Record_UpdateGuildMembers(const DataRecord& record) {
  using Send = void (ProcessButtonGuildPart::*)(std::string, std::string);
  // The cast fixes the two-string signature; if the name has overloads, Call could not deduce the
  // type from the bare address.
  return replies::Call(record, static_cast<Send>(&ProcessButtonGuildPart::SendUpdateGuildMembers),
                       std::string(record.ST), std::string(record.Data));
}

RecordResult GameManagerGuildPart::Record_UpdateGuildMemberList(const DataRecord& record) {
  if (record.ST == "-2") return {};
  // The modes do not follow the order of the ST values: "0" gives 1, "3" gives 2, "4" gives 3, "2"
  // gives 4 and "1" gives 5. Any other text apart from "-2" is not refused and runs with mode 0.
  int32_t mode = 0;
  if (record.ST == "0") {
    mode = 1;
  } else if (record.ST == "3") {
    mode = 2;
  } else if (record.ST == "4") {
    mode = 3;
  } else if (record.ST == "2") {
    mode = 4;
  } else if (record.ST == "1") {
    mode = 5;
  }
  return replies::Call(record, &ProcessButtonGuildMembersPart::UpdateGuildMemberList, mode);
}

RecordResult GameManagerGuildPart::Record_guildmembers(const DataRecord& record) {
  GuildManager* guild = Guild(record);
  if (guild == nullptr) return {};
  const std::string_view sub = record.ST;
  // ST sorts by list: "1" to "4" work on the members, "11" and "12" on the waiting applicants, and
  // "21" empties both.
  if (sub == "1") {
    guild->guildmembers.clear();
  } else if (sub == "11") {
    guild->guildmembers_wait.clear();
  } else if (sub == "21") {
    guild->guildmembers.clear();
    guild->guildmembers_wait.clear();
  } else if (sub == "2" || sub == "3" || sub == "4") {
    AddMember(record, guild->guildmembers);
    // All three kinds store the member; "3" then redraws the guild view and "4" updates the
    // donation red dot. With "2" nothing is drawn, so the controller is not even looked up, and a
    // long list can be stored without a redraw per entry.
    ProcessButton* ui = sub == "2" ? nullptr : replies::Controller(record);
    if (ui != nullptr && sub == "3") guildcalls::guildui(*ui, 1, false);
    if (ui != nullptr && sub == "4") guildcalls::UpdateGuildDailyDonateRedPoint(*ui);
  } else if (sub == "12") {
    std::vector<std::string> fields = net::SplitCopy(record.Data, '#');
    // std::move is only a cast here, so front() still reads the id for the key, and the fields
    // move in the assignment that follows. An applicant who is present already is replaced without
    // the log line that AddMember writes.
    guild->guildmembers_wait[fields.front()] = std::move(fields);
  } else {
    return replies::UnknownCase(record);
  }
  return {};
}

RecordResult GameManagerGuildPart::Record_guildinfos(const DataRecord& record) {
  // Unknown sub-cases are reported before the window is looked up, so they fail even while the
  // guild window is closed.
  if (record.ST != "1" && record.ST != "2" && record.ST != "3") return replies::UnknownCase(record);
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  using G = GuildManager::SP_Guild;
  // The number of parts needed is the index of membercount plus one. The part lambda below indexes
  // without a check of its own, so a field read through it must not lie beyond membercount.
  constexpr std::size_t kRowParts = Idx(G::membercount) + 1;
  if (record.ST == "2" && parts.size() < kRowParts) return replies::TooFewParts("Data", parts.size(), kRowParts);
  ProcessButton* ui = replies::Controller(record);
  eng::Object* window =
      ui != nullptr ? replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).guildobj, "the guild window")
                    : nullptr;
  eng::Object* grid = window != nullptr ? window->find("join/Scroll/Grid") : nullptr;
  // With the guild window closed there is no list to change, and the record ends without a
  // failure.
  if (grid == nullptr) return {};

  if (record.ST == "1") {
    // Rows are taken from the end, and the count is read anew on each pass. The loop relies on
    // destroy lowering child_count at once; if rows left the grid only later, it would not end.
    while (grid->child_count() > 0) {
      eng::Object* row = grid->child(grid->child_count() - 1);
      row->world().destroy(*row);
    }
    return {};
  }
  // The layout runs once, on its own record after the rows, and not for each "2" record.
  if (record.ST == "3") {
    if (auto* layout = grid->get<eng::ui::Grid>()) layout->reposition();
    return {};
  }
  eng::Object* row = PartOf<ProcessButtonCorePart>(*ui).GetPrefabsBase("Guild/Guild_item", grid, false);
  if (row == nullptr) return {};
  const auto part = [&parts](G field) { return parts[static_cast<std::size_t>(Idx(field))]; };
  const TextManager& texts = TextManager::Instance();
  ui::SetLabelAt(*row, "Name", replies::EscapeMarkup(part(G::name)));
  ui::SetLabelAt(*row, "level", std::string(part(G::level)));
  ui::SetLabelAt(*row, "membercount", std::string(part(G::membercount)) + "/" + std::string(part(G::guildmembermax)));
  // Join type "1" is free entry and "2" needs approval; any other value is shown as closed.
  const std::string_view join = part(G::jointype);
  ui::SetLabelAt(*row, "jointype",
                 texts.GetString(join == "1" ? "GM_GUILD_FREE" : join == "2" ? "GM_GUILD_APPROVAL" : "GM_GUILD_NO"));
  const int64_t waiting = Player(ControllerOf(*this)).Data_int[PlayerSlotKinds::ST_characterdata_int::guildwaitingindex];
  // An index below 1 means no application is waiting, so a guild id of "0" cannot match an unset
  // value. The comparison is on text: 42 matches the id "42" but would not match "042".
  const bool applied = waiting >= 1 && std::to_string(waiting) == part(G::id);
  ui::SetLabelAt(*row, "button", texts.GetString(applied ? "GM_GUILD_APPROVAL" : "GM_JOIN"));
  if (auto* sprite = row->find<eng::ui::Sprite>("button/Sprite")) {
    sprite->set_color(applied ? eng::ui::Color{0.8666667f, 0.23921569f, 0.18431373f, 1}
                              : eng::ui::Color{0.3764706f, 0.81960785f, 0.7176471f, 1});
  }
  // The click carries the guild id as its own copy, because the parts are only views into the
  // record. It is attached whether or not an application is already waiting.
  PartOf<ProcessButtonClickPart>(*ui).AddOnClickEvent(row->find("button"), "SendRequestJoinGuild",
                                                      std::string(part(G::id)));
  return {};
}

// Stores both skill lists, then redraws the buffs. Both counts are checked before the state is
// touched, so a short list changes neither half; updateguildbuff walks ten entries of each.
RecordResult GameManagerGuildPart::Record_guildskilldata(const DataRecord& record) {
  const std::size_t passive = net::SplitView(record.ST, '#').size();
  if (passive < 10) return replies::TooFewParts("ST", passive, 10);
  const std::size_t active = net::SplitView(record.Data, '#').size();
  if (active < 10) return replies::TooFewParts("Data", active, 10);
  // The state has to be written before the redraw, which reads it. Without a guild state the
  // redraw is still called and returns at its own check.
  if (GuildManager* guild = Guild(record)) guild->setguildskill(record.ST, record.Data);
  return replies::Call(record, &ProcessButtonGuildMenusPart::updateguildbuff);
}

RecordResult GameManagerGuildPart::Record_UpdateGuildStore(const DataRecord& record) {
  // This goes through the menu switch and not straight to the store, so the other sub-windows
  // close, while a store window that is already active is kept.
  return replies::Call(record, &ProcessButtonGuildMenusPart::openguildmenu, GuildKinds::guildmenu::guildstore,
                       true);
}

RecordResult GameManagerGuildPart::Record_UpdateGuildChargeRedPoint(const DataRecord& record) {
  // An empty ST means no change and is no failure; any other text must be readable as a truth
  // value.
  if (record.ST.empty()) return {};
  const std::optional<bool> on = replies::ToTruth(record.ST);
  if (!on) return RecordResult::Fail("ST is not True or False");
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // The stored flag follows both values, whereas the red dot is only ever switched on from here.
  GuildChargeStateOf(*ui).guildChargeReddot = *on;
  // False leaves the red dot as it is.
  if (*on)
    PartOf<ProcessButtonRedPointPart>(*ui).SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::guild, true);
  return {};
}

RecordResult GameManagerGuildPart::Record_clearGuildStoreCheck(const DataRecord& record) {
  if (eng::services::SettingsStore* settings = GamePlatform::settings) {
    // The key joins the server, an underscore, the id and a fixed name, so other accounts and
    // servers keep their saved choice. The fixed name must stay the same as where the setting is
    // written.
    const std::string key = FileManager::ServerID + "_" + FileManager::id + "choiceGuildStoreBuyAllCheck";
    // A failed removal is only logged; the choices held in memory below are cleared all the same.
    if (!settings->remove(key).ok()) eng::log_warning("reply record clearGuildStoreCheck: \"{}\" not removed", key);
  }
  if (ProcessButton* ui = replies::Controller(record)) {
    GuildStoreStateOf(*ui).guildStoreCheck.clear();
    GuildStoreStateOf(*ui).choiceGuildStoreBuyAllindex.clear();
    GuildStoreStateOf(*ui).choiceGuildStoreBuyAllCheck.clear();
  }
  return {};
}

RecordResult GameManagerGuildPart::Record_chattingitem(const DataRecord& record) {
  return ChatLineRecord(record, kLobby);
}

RecordResult GameManagerGuildPart::Record_guildchattingitem(const DataRecord& record) {
  return ChatLineRecord(record, kGuild);
}

RecordResult GameManagerGuildPart::Record_servertotalchatting(const DataRecord& record) {
  return ChatLineRecord(record, kServerTotal);
}

RecordResult GameManagerGuildPart::Record_servertotalchattingIndexList(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const std::vector<std::string_view> kept = net::SplitView(record.ST, '#');
  std::erase_if(GuildChatStateOf(*ui).dicservertotalChatting, [&kept](const auto& entry) {
    return std::find(kept.begin(), kept.end(), std::to_string(entry.first)) == kept.end();
  });
  return {};
}

RecordResult GameManagerGuildPart::Record_updateguildChattingClear(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  GuildChatStateOf(*ui).dicguildChatting.clear();
  // The lobby's preview label is emptied along with the guild lines, while the lobby's own lines
  // in dicChatting stay.
  if (eng::ui::Label* preview = LobbyChatPreview(record, *ui)) preview->set_text("");
  return {};
}

RecordResult GameManagerGuildPart::Record_whisperGuildList(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonNotesPart::noteGuildMemberList, std::string(record.ST));
}

RecordResult GameManagerGuildPart::Record_whisperGuildMemberInfo(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonNotesPart::noteGuildMemberInfo, std::string(record.ST));
}

// A search answer takes the same path as Record_whisperGuildMemberInfo, so a change to
// noteGuildMemberInfo affects both kinds.
RecordResult GameManagerGuildPart::Record_whisperSearch(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonNotesPart::noteGuildMemberInfo, std::string(record.ST));
}

RecordResult GameManagerGuildPart::Record_whisperHistory(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonLettersPart::ShowNoteInfo, std::string(record.ST));
}

RecordResult GameManagerGuildPart::Record_ScoutGuildList(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGuildScoutPart::ScoutGuildList, std::string(record.ST));
}

RecordResult GameManagerGuildPart::Record_ScoutGuildMemberInfo(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGuildScoutPart::ScoutGuildMemberList, std::string(record.ST));
}

// Shares ScoutGuildMemberList with Record_ScoutGuildMemberInfo, in the way the two whisper kinds
// share one method.
RecordResult GameManagerGuildPart::Record_ScoutSearch(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGuildScoutPart::ScoutGuildMemberList, std::string(record.ST));
}

RecordResult GameManagerGuildPart::Record_ScoutHistory(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonGuildScoutPart::ShowScoutInfo, std::string(record.ST));
}

RecordResult GameManagerGuildPart::Record_UpdateGuildScoutHistory(const DataRecord& record) {
  // Without a scout history this record ends its own work; the records after it still apply.
  if (record.ST.find('&') == std::string_view::npos) return RecordResult::EndedEarly();
  // ST reads cost&days&list, where the list splits by '*' and each entry by '#'. "500&7&a#x*b#y"
  // gives a cost of 500, 7 days and the entries "a" and "b".
  const std::vector<std::string_view> parts = net::SplitView(record.ST, '&');
  if (parts.size() < 3) return replies::TooFewParts("ST", parts.size(), 3);
  const std::optional<int32_t> cost = net::ReadInt32(parts[0]);
  if (!cost) return replies::NotANumber("the transfer cost", parts[0]);
  const std::optional<int32_t> days = net::ReadInt32(parts[1]);
  if (!days) return replies::NotANumber("the expiry days", parts[1]);
  // By this point both numbers have been read, so a bad cost or day count leaves the earlier scout
  // state whole.
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ScoutStateOf(*ui).MytransperCost = *cost;
  ScoutStateOf(*ui).GuildExpireDay = *days;
  // The list is replaced and not added to, so applying the same record twice does not double the
  // entries.
  ScoutStateOf(*ui).scoutedInfo.clear();
  for (std::string_view entry : net::SplitView(parts[2], '*')) {
    // Only the field before the first '#' is kept. Empty entries are skipped, so an empty third
    // part leaves the list empty.
    if (!entry.empty()) ScoutStateOf(*ui).scoutedInfo.emplace_back(net::FieldAt(entry, 0, '#'));
  }
  // A closed guild window is an ordinary case here: the scout state above is already stored, and
  // only the effect is passed over.
  if (eng::Object* window = PartOf<ProcessButtonScreensPart>(*ui).guildobj.get()) {
    if (eng::Object* effect = window->find("GuildLobby/MainInfo/HeadHunting/OnEffect")) {
      // The effect is switched off as well as on, so a record with an empty list also ends an
      // earlier notice.
      effect->set_active(!parts[2].empty());
    }
  }
  return {};
}
