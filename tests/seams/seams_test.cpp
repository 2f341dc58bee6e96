/*
 * Keeps a written ledger of seam calls in step with the code, and checks the helper that logs
 * those calls. The ledger test reads the .cpp and .h files under game/ as plain text, pairs each
 * call's literal name with its top folder, and compares that set in both directions with
 * game/seams.txt. The other tests make real seam calls and look at the log lines and at the
 * observer. Log level and observer outlive a single test, so the fixture resets both.
 */
#include "game/seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// The scan reads the source tree while the test runs, so the path built in through GC_SOURCE_DIR
// must still exist on the machine that runs it.
const fs::path kGame = fs::path(GC_SOURCE_DIR) / "game";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "Class::Name folder" of every seam call under game/, the folder being the subsystem
// folder of the file that holds the call.
struct Scan {
  std::size_t files = 0;  // the sources read
  // Being a set, it holds one entry for a seam called several times in one folder, but two entries
  // when the same name is used in two folders.
  std::set<std::string> seams;
  std::vector<std::string> problems;
};

bool IsWord(std::string_view s) {
  // std::all_of is true for an empty range, so emptiness needs its own check. The cast is there
  // because std::isalnum is undefined for negative char values.
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// "Class::Name", both parts identifiers.
bool IsSeamName(std::string_view s) {
  // The split is at the first "::", so "A::B::C" fails: its second part, "B::C", contains colons.
  const std::size_t colons = s.find("::");
  return colons != std::string_view::npos && IsWord(s.substr(0, colons)) && IsWord(s.substr(colons + 2));
}

// The name of the call whose "seams::Seam(" ends at `at`: the "Class::Name" literal, else empty.
std::string_view CallName(std::string_view text, std::size_t at) {
  // The quote must come right after the parenthesis. A space, line break or variable there gives
  // an empty name, which ScanSources reports as a problem. The result is a view into `text` and
  // must not outlive it.
  if (at >= text.size() || text[at] != '"') return {};
  const std::size_t close = text.find('"', at + 1);
  if (close == std::string_view::npos) return {};
  const std::string_view name = text.substr(at + 1, close - at - 1);
  return IsSeamName(name) ? name : std::string_view{};
}

// Whether a "seam ..." line is logged directly (`log_xxx("seam`) rather than through the helper.
bool LogsSeamDirectly(std::string_view text) {
  for (std::size_t at = text.find("(\"seam"); at != std::string_view::npos; at = text.find("(\"seam", at + 1)) {
    // Walks back from the parenthesis over lower-case letters. For `log_debug("seam` it stops at
    // the "d" of "debug", and the four characters before that are "log_". Testing start >= 4 first
    // keeps the unsigned subtraction from wrapping.
    std::size_t start = at;
    while (start > 0 && std::islower(static_cast<unsigned char>(text[start - 1]))) --start;
    if (start != at && start >= 4 && text.substr(start - 4, 4) == "log_") return true;
  }
  return false;
}

Scan ScanSources() {
  // A plain text search, so this spelling inside a comment or a string counts as a call too.
  constexpr std::string_view kCall = "seams::Seam(";
  Scan scan;
  for (const auto& entry : fs::recursive_directory_iterator(kGame)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    const fs::path relative = path.lexically_relative(kGame);
    const std::string text = ReadAll(path);
    ++scan.files;
    for (std::size_t at = text.find(kCall); at != std::string::npos; at = text.find(kCall, at + 1)) {
      const std::string_view name = CallName(text, at + kCall.size());
      if (name.empty()) {
        scan.problems.push_back(relative.string() + ": a seam call whose name is not a \"Class::Name\" literal");
      } else if (std::distance(relative.begin(), relative.end()) < 2) {
        // A file directly in game/ has a relative path of one part, so there is no folder to
        // record; "a/b.cpp" has two parts.
        scan.problems.push_back(relative.string() + ": seam " + std::string(name) + " outside a subsystem folder");
      } else {
        // Only the first folder is kept: a call in "a/b/c.cpp" is recorded under "a".
        scan.seams.insert(std::string(name) + " " + relative.begin()->string());
      }
    }
    // The whole relative path is compared, so only game/seams.cpp is exempt; a seams.cpp in a
    // subfolder is still checked.
    if (relative != "seams.cpp" && LogsSeamDirectly(text)) {
      scan.problems.push_back(relative.string() + ": a seam line written past seams::Seam");
    }
  }
  return scan;
}

TEST(SeamLedger, ListsEverySeamInTheSourcesAndNothingElse) {
  const Scan scan = ScanSources();
  for (const std::string& problem : scan.problems) ADD_FAILURE() << problem;
  // Stops when too few sources were found, since the comparison below would then report good
  // ledger lines as stale.
  ASSERT_GT(scan.files, 100u) << "the sources under " << kGame << " were not read";

  std::ifstream in(kGame / "seams.txt");
  ASSERT_TRUE(in) << "game/seams.txt is missing";
  std::set<std::string> ledger;
  std::string line, previous;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = "game/seams.txt:" + std::to_string(number) + ": ";
    // Everything after the first space must be a single word, so a blank line, a second space or a
    // trailing carriage return is rejected.
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || !IsSeamName(std::string_view(line).substr(0, space)) ||
        !IsWord(std::string_view(line).substr(space + 1))) {
      ADD_FAILURE() << where << "not \"Class::Name folder\": " << line;
      continue;
    }
    // Order is by std::string comparison of whole lines. `previous` moves on even after a failure,
    // so one misplaced line does not condemn the rest: in a, c, b, d only b is reported.
    if (!previous.empty() && line <= previous) ADD_FAILURE() << where << "out of order or repeated: " << line;
    previous = line;
    ledger.insert(line);
  }
  // A malformed ledger line was never inserted, so its seam is reported here as well.
  for (const std::string& seam : scan.seams) {
    if (!ledger.contains(seam)) ADD_FAILURE() << "seam in the code but not in game/seams.txt: " << seam;
  }
  for (const std::string& seam : ledger) {
    if (!scan.seams.contains(seam)) ADD_FAILURE() << "game/seams.txt lists a seam the code no longer has: " << seam;
  }
}

class SeamHelper : public WorldFixture {
 protected:
  // Observers set by the tests capture locals of the test body by reference. Those are gone by
  // now, so the observer is dropped before anything else runs.
  void TearDown() override {
    seams::SetSeamObserver(nullptr);
    eng::set_log_level(level_);
    WorldFixture::TearDown();
  }
  std::vector<std::string> SeamLines() const {
    std::vector<std::string> out;
    for (const eng::LogRecord& r : log_lines()) {
      if (r.level == eng::LogLevel::debug && r.text.starts_with("seam ")) out.push_back(r.text);
    }
    return out;
  }
  // Read when the fixture is built, before the test body changes the level, which gives TearDown
  // the value to restore.
  const eng::LogLevel level_ = eng::log_level();
};

TEST_F(SeamHelper, WritesOneLineOfNameAndArguments) {
  eng::set_log_level(eng::LogLevel::debug);
  const std::string text = "True|3";
  const struct {
    std::function<void()> call;
    // Expected text: arguments are joined with ", ", a Quoted value gets quotation marks, and a
    // plain string such as True|3 is written bare.
    std::string line;
  } cases[] = {
      {[] { seams::Seam("A::none"); }, "seam A::none()"},
      {[] { seams::Seam("A::numbers", 3, -1, 1.5f, true); }, "seam A::numbers(3, -1, 1.5, true)"},
      {[] { seams::Seam("A::quoted", seams::Quoted("x,y"), seams::Quoted("")); }, "seam A::quoted(\"x,y\", \"\")"},
      {[] { seams::Seam("A::mixed", 2, seams::Quoted("0")); }, "seam A::mixed(2, \"0\")"},
      {[&] { seams::Seam("A::plain", text); }, "seam A::plain(True|3)"},
  };
  for (const auto& c : cases) {
    // The log keeps growing across the cases, so each one is judged by the single line it adds.
    const std::size_t before = SeamLines().size();
    c.call();
    const std::vector<std::string> lines = SeamLines();
    ASSERT_EQ(lines.size(), before + 1) << c.line;
    EXPECT_EQ(lines.back(), c.line);
  }
}

TEST_F(SeamHelper, ObserverSeesEverySeamEvenWhenDebugLinesAreOff) {
  std::vector<std::string> seen;
  seams::SetSeamObserver([&](std::string_view call) { seen.emplace_back(call); });
  eng::set_log_level(eng::LogLevel::warning);
  seams::Seam("A::quiet", 7);
  eng::set_log_level(eng::LogLevel::debug);
  seams::Seam("A::loud", seams::Quoted("s"));
  // The observer gets the call without the "seam " prefix that the log line carries.
  const std::vector<std::string> expected{"A::quiet(7)", "A::loud(\"s\")"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(SeamLines(), std::vector<std::string>{"seam A::loud(\"s\")"});

  seams::SetSeamObserver(nullptr);
  seams::Seam("A::after");
  EXPECT_EQ(seen, expected) << "a removed observer is not called";
}

TEST_F(SeamHelper, AnObserverMayReplaceItselfWhileCalled) {
  std::vector<std::string> seen;
  seams::SetSeamObserver([&](std::string_view call) {
    seen.emplace_back(call);
    // The replacement takes effect from the next seam on: A::first reaches only the old observer,
    // A::second only the new one.
    seams::SetSeamObserver([&](std::string_view next) { seen.push_back("next " + std::string(next)); });
  });
  seams::Seam("A::first");
  seams::Seam("A::second");
  EXPECT_EQ(seen, (std::vector<std::string>{"A::first()", "next A::second()"}));
}

}  // namespace
