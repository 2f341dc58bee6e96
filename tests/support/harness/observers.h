#pragma once
// What tests and outside tools watch a running game through: the requests as the transport
// receives them, the screen switches, the header cases entered and the seams reached, and
// the sounds played. Plain C++: usable without a test framework.
//
// Each observer starts recording when constructed and stops when destroyed. Observers of
// one kind stack: a new one passes everything on to the one it found, and puts it back when
// it goes. Destroy them in the reverse order of their construction.
//
//   test_support::RequestObserver requests;
//   test_support::ScreenSwitchObserver screens;
//   ... run frames ...
//   requests.DataOf(PACKETTYPE::PT_Totalpacket)   // {"241,,,"}
//   screens.Lines()                               // {"screen 6", "screen 60 \"stage#3\""}

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/scripted_http.h"
#include "game/net/header/reply_header.h"
#include "game/net/request_hand_over.h"
#include "game/net/request_kinds.h"
#include "game/ui/screen_switch_hook.h"

class SoundManager;

namespace test_support {

struct SentRequest {
  net::RequestServer server = net::RequestServer::game;
  PACKETTYPE type = PACKETTYPE::PT_none;
  std::string data;
};

// Every request handed to the transport, repeats that the duplicate guard drops included.
class RequestObserver {
 public:
  RequestObserver();
  ~RequestObserver();
  RequestObserver(const RequestObserver&) = delete;
  RequestObserver& operator=(const RequestObserver&) = delete;

  const std::vector<SentRequest>& requests() const { return m_requests; }
  // The data texts of the game-server requests of that kind, from the `from`-th request on.
  std::vector<std::string> DataOf(PACKETTYPE type, std::size_t from = 0) const;
  void clear() { m_requests.clear(); }

 private:
  std::vector<SentRequest> m_requests;
  std::function<void(const net::RequestHandOver&)> m_previous;
};

// What reached the wire instead (after the duplicate guard), from a scripted HTTP client's
// record: a form field of one post, or empty without it.
std::string PostedField(const eng::services::RecordedRequest& request, std::string_view name);
// The "data" fields of the posts whose "type" field is `type`, from the `from`-th post on.
std::vector<std::string> PostedData(const std::vector<eng::services::RecordedRequest>& posts, std::string_view type,
                                    std::size_t from = 0);

struct ScreenSwitch {
  int32_t state = 0;
  int32_t last = 0;
  std::string value;
};

// Every screen switch, nested ones included, in the order they start.
class ScreenSwitchObserver {
 public:
  ScreenSwitchObserver();
  ~ScreenSwitchObserver();
  ScreenSwitchObserver(const ScreenSwitchObserver&) = delete;
  ScreenSwitchObserver& operator=(const ScreenSwitchObserver&) = delete;

  const std::vector<ScreenSwitch>& switches() const { return m_switches; }
  // From the `from`-th switch on, as "screen 6" or "screen 6 \"value\"".
  std::vector<std::string> Lines(std::size_t from = 0) const;
  // From the `from`-th switch on, the states only ("6").
  std::vector<std::string> States(std::size_t from = 0) const;
  void clear() { m_switches.clear(); }

  static std::string LineOf(const ScreenSwitch& entry);

 private:
  std::vector<ScreenSwitch> m_switches;
  std::function<void(const ui::ScreenSwitchEvent&)> m_previous;
};

struct EnteredCase {
  std::string name;
  ReplyHeader header;
};

// Every header case entered, by the name of its member ("Header_enterpvp").
class HeaderCaseObserver {
 public:
  HeaderCaseObserver();
  ~HeaderCaseObserver();
  HeaderCaseObserver(const HeaderCaseObserver&) = delete;
  HeaderCaseObserver& operator=(const HeaderCaseObserver&) = delete;

  const std::vector<EnteredCase>& cases() const { return m_cases; }
  // From the `from`-th case on, as "Name(success|field 2|...)", the header as its cases
  // describe it.
  std::vector<std::string> Calls(std::size_t from = 0) const;
  void clear() { m_cases.clear(); }

 private:
  std::vector<EnteredCase> m_cases;
  std::function<void(std::string_view, const ReplyHeader&)> m_previous;
};

// Every seam reached, as "Class::Name(args)".
class SeamObserver {
 public:
  SeamObserver();
  ~SeamObserver();
  SeamObserver(const SeamObserver&) = delete;
  SeamObserver& operator=(const SeamObserver&) = delete;

  const std::vector<std::string>& seams() const { return m_seams; }
  // From the `from`-th seam on, those that start with `prefix` ("ProcessButton::").
  std::vector<std::string> Starting(std::string_view prefix, std::size_t from = 0) const;
  void clear() { m_seams.clear(); }

 private:
  std::vector<std::string> m_seams;
  std::function<void(std::string_view)> m_previous;
};

// The sounds a sound manager is asked to play, as their `SoundType` numbers. The record
// outlives the manager and the manager may outlive the observer.
class SoundObserver {
 public:
  explicit SoundObserver(SoundManager& manager);

  const std::vector<int32_t>& sounds() const { return *m_sounds; }
  void clear() { m_sounds->clear(); }

 private:
  std::shared_ptr<std::vector<int32_t>> m_sounds = std::make_shared<std::vector<int32_t>>();
};

}  // namespace test_support
