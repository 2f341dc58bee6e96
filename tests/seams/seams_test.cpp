#include "game/seams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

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
  std::set<std::string> seams;
  std::vector<std::string> problems;
};

Scan ScanSources() {
  static const std::regex kCall(R"(seams::Seam\(("?)([A-Za-z_0-9]+::[A-Za-z_0-9]+)?)");
  static const std::regex kAround(R"(log_[a-z]+\("seam)");
  Scan scan;
  for (const auto& entry : fs::recursive_directory_iterator(kGame)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    const fs::path relative = path.lexically_relative(kGame);
    const std::string text = ReadAll(path);
    for (std::sregex_iterator it(text.begin(), text.end(), kCall), end; it != end; ++it) {
      const std::smatch& m = *it;
      if (m[1].length() == 0 || m[2].length() == 0 || text.compare(m.position(2) + m.length(2), 1, "\"") != 0) {
        scan.problems.push_back(relative.string() + ": a seam call whose name is not a \"Class::Name\" literal");
      } else if (std::distance(relative.begin(), relative.end()) < 2) {
        scan.problems.push_back(relative.string() + ": seam " + m[2].str() + " outside a subsystem folder");
      } else {
        scan.seams.insert(m[2].str() + " " + relative.begin()->string());
      }
    }
    if (relative != "seams.cpp" && std::regex_search(text, kAround)) {
      scan.problems.push_back(relative.string() + ": a seam line written past seams::Seam");
    }
  }
  return scan;
}

TEST(SeamLedger, ListsEverySeamInTheSourcesAndNothingElse) {
  const Scan scan = ScanSources();
  for (const std::string& problem : scan.problems) ADD_FAILURE() << problem;
  ASSERT_FALSE(scan.seams.empty()) << "no seam found under " << kGame;

  std::ifstream in(kGame / "seams.txt");
  ASSERT_TRUE(in) << "game/seams.txt is missing";
  static const std::regex kLine(R"([A-Za-z_0-9]+::[A-Za-z_0-9]+ [a-z_0-9]+)");
  std::set<std::string> ledger;
  std::string line, previous;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = "game/seams.txt:" + std::to_string(number) + ": ";
    if (!std::regex_match(line, kLine)) {
      ADD_FAILURE() << where << "not \"Class::Name folder\": " << line;
      continue;
    }
    if (!previous.empty() && line <= previous) ADD_FAILURE() << where << "out of order or repeated: " << line;
    previous = line;
    ledger.insert(line);
  }
  for (const std::string& seam : scan.seams) {
    if (!ledger.contains(seam)) ADD_FAILURE() << "seam in the code but not in game/seams.txt: " << seam;
  }
  for (const std::string& seam : ledger) {
    if (!scan.seams.contains(seam)) ADD_FAILURE() << "game/seams.txt lists a seam the code no longer has: " << seam;
  }
}

class SeamHelper : public WorldFixture {
 protected:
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
  const eng::LogLevel level_ = eng::log_level();
};

TEST_F(SeamHelper, WritesOneLineOfNameAndArguments) {
  eng::set_log_level(eng::LogLevel::debug);
  const std::string text = "True|3";
  const struct {
    std::function<void()> call;
    std::string line;
  } cases[] = {
      {[] { seams::Seam("A::none"); }, "seam A::none()"},
      {[] { seams::Seam("A::numbers", 3, -1, 1.5f, true); }, "seam A::numbers(3, -1, 1.5, true)"},
      {[] { seams::Seam("A::quoted", seams::Quoted("x,y"), seams::Quoted("")); }, "seam A::quoted(\"x,y\", \"\")"},
      {[] { seams::Seam("A::mixed", 2, seams::Quoted("0")); }, "seam A::mixed(2, \"0\")"},
      {[&] { seams::Seam("A::plain", text); }, "seam A::plain(True|3)"},
  };
  for (const auto& c : cases) {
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
    seams::SetSeamObserver([&](std::string_view next) { seen.push_back("next " + std::string(next)); });
  });
  seams::Seam("A::first");
  seams::Seam("A::second");
  EXPECT_EQ(seen, (std::vector<std::string>{"A::first()", "next A::second()"}));
}

}  // namespace
