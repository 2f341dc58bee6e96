#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// What the game server remembers between requests, where a player would notice it: the
// mails each user has claimed and the chat lines sent. The replies stay the fixtures';
// this only takes claimed mails out of them and adds the lines and the claims' records.
class PlayerState {
 public:
  // The mailbox list reply (13) without the mails `user` has claimed.
  std::string MailList(const std::string& user, const std::string& fixture_reply) const;
  // A claim (14, data "id,position", or "-1," / "-2," for every mail of currencies or of
  // items) against the fixture's mailbox list: the claimed mails go for good, the reply
  // removes them and redraws the list. `scripted` is the fixture's reply for this claim,
  // whose header is kept; none for a claim the fixtures do not name.
  std::string Claim(const std::string& user, std::string_view data, const std::string& fixture_list,
                    const std::optional<std::string>& scripted);
  // A chat line sent (sub-kind 5, data "5,last,text,channel"): the reply carries it back.
  std::string SendChat(std::string_view data, const std::string& now);
  // A chat poll (sub-kind 4, data "4,last,channel"): the fixture's reply with the lines
  // sent on that channel after `last` added.
  std::string PollChat(std::string_view data, const std::string& fixture_reply) const;
  // The ice pieces a box takes at box levels 0, 1, 2 and 3 and above (the game table's
  // row "adventurestoneboxprice"); until they are set a box takes none.
  void SetBoxPrices(std::vector<int64_t> prices) { m_boxPrices = std::move(prices); }
  // The user's ice pieces (numeric slot 101) and box level (660) from the user data sent to
  // them; only the first sending counts, later ones find the pieces already spent.
  void StartFrom(const std::string& user, std::string_view userdata_reply);
  // An adventure box opened (sub-kind 21, data "21,box"): the fixture's reply with the
  // box flags of `user` (string slot 27), that box set, and the ice pieces left (slot 101)
  // before its own records; a box out of 1-6 or open is refused, and one the user's pieces
  // do not pay is refused with a message that says so.
  std::string OpenBox(const std::string& user, std::string_view data, const std::string& fixture_reply);
  // A guild founded (sub-kind 9, data "9,name,,"): the user becomes its master, and the
  // reply sets the guild index and asks for the guild's information, which `GuildInfo` gives.
  std::string FoundGuild(const std::string& user, std::string_view data);
  // The guild information (sub-kind 10) of a user who founded a guild here; none otherwise.
  std::optional<std::string> GuildInfo(const std::string& user, const std::string& today) const;

 private:
  struct ChatLine {
    int number = 0;
    std::string channel;
    std::string record;  // "kind,number,time#name#text#0"
  };
  std::map<std::string, std::set<int>> m_claimed;  // user -> mail ids
  std::vector<ChatLine> m_chat;
  std::map<std::string, std::string> m_boxes;
  struct IcePieces {
    int64_t pieces = 0;
    int64_t level = 0;
  };
  std::map<std::string, IcePieces> m_icePieces;  // user -> pieces left and box level
  std::vector<int64_t> m_boxPrices;
  struct Guild {
    int id = 0;
    std::string name;
  };
  std::map<std::string, Guild> m_guilds;  // user -> the guild founded
  int m_lastGuildId = 100;                 // past the fixtures' guilds  // user -> "010000", box 1 first
  int m_lastChatNumber = 1;  // the fixtures' own lines are number 1
};

}  // namespace localserver
