#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// One scripted reply: which requests it answers and the reply text it sends.
// The file format is described in localserver/README.md.
struct ReplyScript {
  int kind = -1;                     // request kind ("type")
  std::optional<int> sub;            // first data value (the sub-kind for PT_Totalpacket)
  std::optional<std::string> prefix; // the request data starts with this text
  std::string header;                // reply header, ','-fields
  std::vector<std::string> body;     // reply body records, joined by '$'
  std::optional<std::string> issue;  // auth key the game server expects after this reply
  int times = 0;                     // answers it gives before it is passed over; 0: no end
  mutable int used = 0;              // answers given so far, counted by the server under its lock
  std::string origin;                // "file:line", for log lines

  // The reply as sent: header, then '|' and the body records joined by '$' when there are
  // any. A "{now}" anywhere becomes the server's current time, "yyyy-MM-dd HH:mm:ss" in
  // local civil time (the reply clock's), as the client reads the server's dates, a
  // "{today}" its date, "yyyy-MM-dd", and a "{today+N}" or "{today-N}" the date N days
  // after or before it.
  std::string ReplyText() const;
  // The same at a given time: seconds of civil time counted like Unix time.
  std::string ReplyText(int64_t now) const;
  // The reply to a request with `data`: as ReplyText(), and each "{0}" to "{9}" becomes that
  // field of the data (0 the first, the sub-kind of PT_Totalpacket), empty past its end.
  std::string ReplyTo(std::string_view data) const;
  // Higher is more specific: a data prefix beats a sub-kind, which beats the kind alone.
  int Specificity() const;

 private:
  std::string Joined() const;
};

struct ScriptParseResult {
  std::vector<ReplyScript> scripts;
  std::vector<std::string> errors;  // "file:line: what", empty when the text is good
};

// What "{now}" reads: seconds of local civil time counted like Unix time. The default is
// the machine's clock; a test peer may follow a test's clock instead. An empty function
// restores the default. Safe from any thread.
using ReplyClock = std::function<int64_t()>;
void SetReplyClock(ReplyClock clock);

// "yyyy-MM-dd HH:mm:ss" of seconds of civil time.
std::string CivilTimeText(int64_t seconds);
// What "{now}" reads at this moment.
std::string ReplyNowText();
// `text` with its "{now}", "{today}", "{today+N}" and "{today-N}" filled in at the reply
// clock, as a reply script's are.
std::string WithReplyDates(std::string text);

// Parses one script text; `origin` names it in errors.
ScriptParseResult ParseReplyScripts(std::string_view text, const std::string& origin);

// Reads every "*.txt" file of a folder, in file-name order. A missing folder gives none.
ScriptParseResult LoadReplyScripts(const std::filesystem::path& folder);

// The most specific script that answers the request, passing over those whose `times` are
// used up; on a tie the first one.
const ReplyScript* FindReplyScript(const std::vector<ReplyScript>& scripts, int kind,
                                   std::string_view data);

}  // namespace localserver
