/*
 * Records what the game reports through its global hooks, for tests to read back. Four of the
 * observers install a handler on construction, which notes the event and passes it on to the
 * handler that was there before, and put that one back on destruction; the sound observer attaches
 * to one manager instead. The from arguments are positions in a record, so a test can note a count
 * and later read only what came after it.
 */
#include "support/harness/observers.h"

#include "game/seams.h"

#include <iostream>
#include <utility>

#include "game/client/sound/sound_manager.h"
#include "game/net/header/header_cases.h"
#include "game/seams.h"

namespace test_support {

// Observers of one hook may nest, but must be destroyed in reverse order of creation: each
// restores the handler it found, and the installed one refers to this.
RequestObserver::RequestObserver() : m_previous(std::move(net::onRequestHandOver)) {
  net::onRequestHandOver = [this](const net::RequestHandOver& request) {
    // The data is copied into a string of its own, so the entry does not depend on the request
    // after the call.
    m_requests.push_back({request.server, request.type, std::string(request.data)});
    if (m_previous) m_previous(request);
  };
}

RequestObserver::~RequestObserver() { net::onRequestHandOver = std::move(m_previous); }

std::vector<std::string> RequestObserver::DataOf(PACKETTYPE type, std::size_t from) const {
  std::vector<std::string> out;
  // A from at or past the end gives an empty list.
  for (std::size_t i = from; i < m_requests.size(); ++i) {
    const SentRequest& request = m_requests[i];
    if (request.server == net::RequestServer::game && request.type == type) out.push_back(request.data);
  }
  return out;
}

// The first field of that name wins. A missing field and an empty one both give an empty text.
std::string PostedField(const eng::services::RecordedRequest& request, std::string_view name) {
  for (const auto& field : request.fields) {
    if (field.name == name) return field.value;
  }
  return {};
}

std::vector<std::string> PostedData(const std::vector<eng::services::RecordedRequest>& posts, std::string_view type,
                                    std::size_t from) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < posts.size(); ++i) {
    // The type is compared as text, so it has to be spelled exactly as posted.
    if (PostedField(posts[i], "type") == type) out.push_back(PostedField(posts[i], "data"));
  }
  return out;
}

ScreenSwitchObserver::ScreenSwitchObserver() : m_previous(std::move(ui::onScreenSwitch)) {
  ui::onScreenSwitch = [this](const ui::ScreenSwitchEvent& event) {
    m_switches.push_back({event.state, event.last, std::string(event.value)});
    if (m_previous) m_previous(event);
  };
}

ScreenSwitchObserver::~ScreenSwitchObserver() { ui::onScreenSwitch = std::move(m_previous); }

std::string ScreenSwitchObserver::LineOf(const ScreenSwitch& entry) {
  std::string line = "screen " + std::to_string(entry.state);
  // An empty value is left out along with its quotes.
  if (!entry.value.empty()) line += " \"" + entry.value + "\"";
  return line;
}

std::vector<std::string> ScreenSwitchObserver::Lines(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < m_switches.size(); ++i) out.push_back(LineOf(m_switches[i]));
  return out;
}

std::vector<std::string> ScreenSwitchObserver::States(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < m_switches.size(); ++i) out.push_back(std::to_string(m_switches[i].state));
  return out;
}

HeaderCaseObserver::HeaderCaseObserver() : m_previous(std::move(net::header::onCaseEntered)) {
  net::header::onCaseEntered = [this](std::string_view name, const ReplyHeader& header) {
    // The whole header is copied, so Calls can describe it later.
    m_cases.push_back({std::string(name), header});
    if (m_previous) m_previous(name, header);
  };
}

HeaderCaseObserver::~HeaderCaseObserver() { net::header::onCaseEntered = std::move(m_previous); }

std::vector<std::string> HeaderCaseObserver::Calls(std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < m_cases.size(); ++i) {
    out.push_back(m_cases[i].name + "(" + m_cases[i].header.Describe() + ")");
  }
  return out;
}

SeamObserver::SeamObserver() {
  // Installing returns the previous observer in the same call, so m_previous is filled here and
  // not in an initialiser; the lambda reads it through this when a seam is reported.
  m_previous = seams::SetSeamObserver([this](std::string_view call) {
    m_seams.emplace_back(call);
    if (m_previous) m_previous(call);
  });
}

SeamObserver::~SeamObserver() { seams::SetSeamObserver(std::move(m_previous)); }

std::vector<std::string> SeamObserver::Starting(std::string_view prefix, std::size_t from) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < m_seams.size(); ++i) {
    if (m_seams[i].starts_with(prefix)) out.push_back(m_seams[i]);
  }
  return out;
}

SoundObserver::SoundObserver(SoundManager& manager) {
  // This replaces onPlay without forwarding to an earlier handler. The lambda holds its own copy
  // of m_sounds and not this.
  manager.onPlay = [sounds = m_sounds](SoundType sound) { sounds->push_back(static_cast<int32_t>(sound)); };
}

}  // namespace test_support
