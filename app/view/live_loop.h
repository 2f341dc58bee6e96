#pragma once
// The client running on for a person at the view: real-time frames until it is interrupted
// (SIGINT, SIGTERM) or, with commands, until their input ends.

#include <iosfwd>

namespace driver {
class Session;
class FrameRunner;
}  // namespace driver

namespace view {

// Runs frames at 60 a second. With `commands`, each line read from it runs as a command of
// the interactive prompt between two frames, the game running meanwhile; the end of that
// input ends the loop. Returns whether every command went well.
bool RunLive(driver::Session& session, driver::FrameRunner& frames, std::istream* commands, std::ostream& out);

}  // namespace view
