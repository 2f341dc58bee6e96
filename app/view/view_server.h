#pragma once
// The live screen for a person: a web page on 127.0.0.1 that draws the shown tree and sends
// clicks, the back key, typing and scrolls back as input. It answers only its own page, in
// the browser that opened the printed address (see view_access.h), through the guarded
// server, so open pages, slow peers and floods cannot take the input's turn or the game's
// descriptors. The HTTP threads never touch the world: they queue the page's requests and
// read what was last published; the frame's thread applies and publishes in after_frame().
// A page's event stream starts with the whole tree and then carries each frame's changes
// (view_snapshot.h); a page too far behind for the changes kept gets the whole tree again.

#include <memory>
#include <string>

namespace eng {
class World;
}

namespace view {

// What the view holds open at most: requests and event streams each have their places, so
// open pages never take the input's, and both together stay far below the descriptors the
// game needs for its own requests and files. Past them a connection or a stream gets 503.
inline constexpr int kMaxOpenRequests = 96;
inline constexpr int kMaxOpenStreams = 96;

class ViewServer {
 public:
  ViewServer();
  ~ViewServer();
  ViewServer(const ViewServer&) = delete;
  ViewServer& operator=(const ViewServer&) = delete;

  // Listens on 127.0.0.1 at `port` (0: a free one), that port its own; false with the reason
  // in `error` ("cannot listen on 127.0.0.1:PORT: the port is in use").
  bool start(int port, std::string* error);
  int port() const;
  // "http://127.0.0.1:PORT/?t=TOKEN", with this run's token: the one place it is shown.
  std::string address() const;

  // After each frame, on the frame's thread: applies the page's queued requests (their input
  // reaches the next frame) and, while a page watches or asks, publishes what changed (and
  // the whole tree when a page needs it). With no page open it reads two flags and returns;
  // with one open and nothing shown changed, it compares the engine's count of changes.
  void after_frame(eng::World& world);
  // Whether a page is open (watching the tree's changes).
  bool watched() const;

  // The client has stopped: open pages hear it, requests are refused from then on.
  void client_stopped();
  // Tells open pages, then ends every connection at once.
  void stop();

 private:
  struct State;
  std::shared_ptr<State> m_state;
};

}  // namespace view
