/*
 * Keeps what players change during play, such as claimed mails, chat lines, opened boxes and
 * guilds, and works it into the fixture replies. A reply is a header, then '|', then records
 * joined by '$'. Claim() notes mail ids that MailList() later leaves out, so both need the same
 * fixture list. StartFrom() has to run before a user's first OpenBox() for the starting pieces to
 * count. No method takes a lock, so callers must keep calls from overlapping.
 */
#include "localserver/player_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "localserver/form.h"
#include "localserver/userdata_fixture.h"

namespace localserver {

namespace {

// One mail of the list: "id#sender#kinds#values#title#text#...", kinds and values '*'-lists.
struct Mail {
  int id = 0;
  // These views point into the reply text passed to MailsOf, which must outlive the Mail.
  std::vector<std::string_view> kinds, values;
  std::string_view entry;
};

// The mails of a list reply "13,True|mail,mail,...|price".
std::vector<Mail> MailsOf(std::string_view reply) {
  std::vector<Mail> out;
  const size_t begin = reply.find('|');
  if (begin == std::string_view::npos) return out;
  std::string_view list = reply.substr(begin + 1);
  // Drops the price part. Without a second '|' the find gives npos and the whole rest is the list.
  list = list.substr(0, list.find('|'));
  if (list.empty()) return out;
  for (const std::string_view entry : Split(list, ',')) {
    const auto fields = Split(entry, '#');
    const auto id = ParseWholeNumber(fields[0]);
    if (!id || fields.size() < 4) continue;
    out.push_back({static_cast<int>(*id), Split(fields[2], '*'), Split(fields[3], '*'), entry});
  }
  return out;
}

// Notes (-1) and scout letters (-2) are read, not claimed.
bool Claimable(const Mail& m) { return !m.kinds.empty() && m.kinds.front() != "-1"; }

// Money, cash, crystals and dark stones: goods 1 to 4, what "claim every currency" takes.
bool OfCurrencies(const Mail& m) {
  // One kind outside 1 to 4 decides for the whole mail: "1*2" is all currency, "1*7" is not. A
  // mail without kinds would pass, but Claim() sorts it out through Claimable() first.
  for (const std::string_view kind : m.kinds) {
    const auto k = ParseWholeNumber(kind);
    if (!k || *k < 1 || *k > 4) return false;
  }
  return true;
}

// Separators of the reply cannot stand in a player's text.
std::string WithoutSeparators(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '|' || c == '$' || c == '#') c = ' ';
  return out;
}

// The chat line record of a channel: "0" the lobby, "-1" every server, else a guild.
int ChatRecordKind(std::string_view channel) { return channel == "0" ? 113 : channel == "-1" ? 154 : 114; }

std::string AppendRecords(std::string reply, const std::vector<std::string>& records) {
  for (const auto& r : records) {
    // The first record opens the record part and later ones join it: "14,True,5" with "7,3,5" and
    // "21,," becomes "14,True,5|7,3,5$21,,".
    reply += reply.find('|') == std::string::npos ? '|' : '$';
    reply += r;
  }
  return reply;
}

}  // namespace

// Rebuilds the list without the user's claimed mails and keeps the header and the price part. With
// mails 5 and 6 and 5 claimed, only the entry of 6 is left between the bars; a user who has
// claimed nothing gets the fixture text unchanged.
std::string PlayerState::MailList(const std::string& user, const std::string& fixture_reply) const {
  const auto claimed = m_claimed.find(user);
  if (claimed == m_claimed.end()) return fixture_reply;
  const size_t begin = fixture_reply.find('|');
  if (begin == std::string::npos) return fixture_reply;
  const size_t end = fixture_reply.find('|', begin + 1);
  std::string kept;
  for (const Mail& m : MailsOf(fixture_reply)) {
    if (claimed->second.contains(m.id)) continue;
    if (!kept.empty()) kept += ',';
    kept += m.entry;
  }
  return fixture_reply.substr(0, begin + 1) + kept +
         (end == std::string::npos ? std::string() : fixture_reply.substr(end));
}

std::string PlayerState::Claim(const std::string& user, std::string_view data, const std::string& fixture_list,
                               const std::optional<std::string>& scripted) {
  const std::string_view first = data.substr(0, data.find(','));
  // A positive id names one mail, -1 takes the mails holding only currencies and -2 the other
  // claimable ones. Unreadable text becomes 0 and is refused below.
  const int id = static_cast<int>(ParseWholeNumber(first).value_or(0));
  std::set<int>& claimed = m_claimed[user];
  std::vector<const Mail*> taken;
  const std::vector<Mail> mails = MailsOf(fixture_list);
  for (const Mail& m : mails) {
    if (claimed.contains(m.id) || !Claimable(m)) continue;
    if (id > 0 ? m.id == id : id == -1 ? OfCurrencies(m) : id == -2 && !OfCurrencies(m)) taken.push_back(&m);
  }
  // Covers an unknown mail, one already claimed and one that cannot be claimed. The bulk claims -1
  // and -2 instead succeed with a count of 0 when nothing is left.
  if (id > 0 && taken.empty()) return fmt::format("14,False,{}", id);
  if (id != -1 && id != -2 && id <= 0) return fmt::format("14,False,{}", first);

  std::string header;
  std::vector<std::string> records;
  if (id > 0 && scripted) {
    // The fixture's reply for this mail keeps its header and its own records.
    const size_t bar = scripted->find('|');
    header = scripted->substr(0, bar);
    if (bar != std::string::npos) {
      // The script's own "7," and "21," records are left out because the end of this method adds
      // them, and they would otherwise appear twice.
      for (const std::string_view r : Split(std::string_view(*scripted).substr(bar + 1), '$'))
        if (!r.starts_with("7,") && !r.starts_with("21,")) records.emplace_back(r);
    }
  } else if (id > 0) {
    header = fmt::format("14,True,{}", id);
  } else if (id == -1) {
    // Sums by kind, with kind 1 at index 0. OfCurrencies() has limited the kinds to 1 to 4, which
    // keeps the index in range. Kinds "1*3" with values "500*2" give "500#0#2#0".
    std::array<long long, 4> totals{};
    for (const Mail* m : taken)
      for (size_t i = 0; i < m->kinds.size() && i < m->values.size(); ++i)
        totals[static_cast<size_t>(ParseWholeNumber(m->kinds[i]).value_or(1) - 1)] +=
            ParseWholeNumber(m->values[i]).value_or(0);
    header = fmt::format("14,True,-1,{}#{}#{}#{},{}", totals[0], totals[1], totals[2], totals[3], taken.size());
  } else {
    // Goods are listed one after another and not summed: kinds "5*6" with values "1*2" give
    // "5#1#6#2".
    std::string pairs;
    for (const Mail* m : taken)
      for (size_t i = 0; i < m->kinds.size() && i < m->values.size(); ++i)
        pairs += fmt::format("{}{}#{}", pairs.empty() ? "" : "#", m->kinds[i], m->values[i]);
    header = fmt::format("14,True,-2,{},{}", pairs, taken.size());
  }
  for (const Mail* m : taken) {
    claimed.insert(m->id);
    records.push_back(fmt::format("7,3,{}", m->id));
  }
  if (!taken.empty()) records.emplace_back("21,,");
  return AppendRecords(std::move(header), records);
}

std::string PlayerState::SendChat(std::string_view data, const std::string& now) {
  // "5,last,text,channel": the text may hold commas, the channel is the last field.
  const size_t second = data.find(',', data.find(',') + 1);
  const size_t last_comma = data.rfind(',');
  // Fewer than three commas leave no room for a text. For "5,12,hi, all,0" the second comma is at
  // 4, so the text is "hi, all" and the channel "0".
  if (second == std::string_view::npos || last_comma <= second) return "40,False,5";
  const auto last = ParseWholeNumber(data.substr(data.find(',') + 1, second - data.find(',') - 1)).value_or(0);
  const std::string text = WithoutSeparators(data.substr(second + 1, last_comma - second - 1));
  const std::string channel(data.substr(last_comma + 1));
  if (text.empty()) return "40,False,5";
  // One counter numbers the lines of all channels, so numbers rise within a channel but may skip.
  const int number = ++m_lastChatNumber;
  m_chat.push_back({number, channel, fmt::format("{},{},{}#Me#{}#0", ChatRecordKind(channel), number, now, text)});
  std::vector<std::string> records;
  // The sender gets back the new line together with the channel's lines it has not seen, judged by
  // the last number it sent.
  for (const ChatLine& l : m_chat)
    if (l.channel == channel && l.number > last) records.push_back(l.record);
  return AppendRecords("40,True,5", records);
}

// Adds the channel's newer lines behind the records the fixture reply already has. An unreadable
// last number counts as 0 and brings the channel's whole history.
std::string PlayerState::PollChat(std::string_view data, const std::string& fixture_reply) const {
  const auto fields = Split(data, ',');
  if (fields.size() < 3) return fixture_reply;
  const auto last = ParseWholeNumber(fields[1]).value_or(0);
  std::vector<std::string> records;
  for (const ChatLine& l : m_chat)
    if (l.channel == fields[2] && l.number > last) records.push_back(l.record);
  return AppendRecords(fixture_reply, records);
}

void PlayerState::StartFrom(const std::string& user, std::string_view userdata_reply) {
  constexpr size_t kIcePieceSlot = 101, kBoxLevelSlot = 660;
  const IcePieces start{UserDataNumber(userdata_reply, kIcePieceSlot).value_or(0),
                        UserDataNumber(userdata_reply, kBoxLevelSlot).value_or(0)};
  // try_emplace keeps an existing entry, so sending the user data again does not give spent pieces
  // back.
  m_icePieces.try_emplace(user, start);
}

std::string PlayerState::OpenBox(const std::string& user, std::string_view data, const std::string& fixture_reply) {
  const auto fields = Split(data, ',');
  const auto box = fields.size() > 1 ? ParseWholeNumber(fields[1]) : std::nullopt;
  // One digit for each of the six boxes: opening box 3 first turns "000000" into "001000".
  std::string& flags = m_boxes.try_emplace(user, "000000").first->second;
  if (!box || *box < 1 || *box > 6 || flags[static_cast<size_t>(*box - 1)] == '1') return "40,False,21";
  std::string records = "1,27,";
  if (!m_boxPrices.empty()) {
    IcePieces& ice = m_icePieces[user];
    // A level past the price list uses the last price: with three prices, level 5 reads index 2.
    // The list is known not to be empty here, so the upper bound is at least 0.
    const size_t level = static_cast<size_t>(std::clamp<int64_t>(ice.level, 0, int64_t(m_boxPrices.size()) - 1));
    // Refuses before the pieces or the flag change, so the same box can be tried again later.
    if (ice.pieces < m_boxPrices[level]) return "40,False,21|201,PB_TEXT_FAILED,False#main##SVR_TEXT_NOTENOUGHICEPIECE#";
    ice.pieces -= m_boxPrices[level];
    // With 50 pieces and a price of 20 the records become "0,101,30$1,27," followed by the flags.
    records = fmt::format("0,101,{}$1,27,", ice.pieces);
  }
  flags[static_cast<size_t>(*box - 1)] = '1';
  records += flags;
  // The flags and the pieces come first, so the reply's own records (a redraw) see them.
  const size_t bar = fixture_reply.find('|');
  if (bar == std::string::npos) return fixture_reply + "|" + records;
  return fixture_reply.substr(0, bar) + "|" + records + "$" + fixture_reply.substr(bar + 1);
}

std::string PlayerState::FoundGuild(const std::string& user, std::string_view data) {
  const auto fields = Split(data, ',');
  const std::string name = fields.size() > 1 ? WithoutSeparators(fields[1]) : std::string();
  // A user founds at most one guild. The check stands before the counter, so a refusal uses up no
  // id.
  if (name.empty() || m_guilds.contains(user)) return "40,False,9";
  const int id = ++m_lastGuildId;
  m_guilds[user] = {id, name};
  return fmt::format("40,True,9|0,100,{}$50,,", id);
}

// Gives nothing for a user who has founded no guild. Otherwise the id appears both in the guild
// text and in the closing "0,100," record, the same record FoundGuild() sends.
std::optional<std::string> PlayerState::GuildInfo(const std::string& user, const std::string& today) const {
  const auto guild = m_guilds.find(user);
  if (guild == m_guilds.end()) return std::nullopt;
  // A new guild: level 1, no points, one member of 30, open to all, the founder its master.
  return fmt::format("40,True,10,{0}#{1}#1#0#30#1##{2}#{3}#1#0#0#####3&1&4&5#1&2&3&4&5#,0#1#0#0#,,False|0,100,{0}",
                     guild->second.id, guild->second.name, user, today);
}

}  // namespace localserver
