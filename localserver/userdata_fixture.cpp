/*
 * Builds a '|'-joined user-data reply from fixture text and reads numbers back out of such a
 * reply. Loading reads the whole file and hands it to the parser, which gathers sections by key,
 * in whatever order they come, then joins them in fixed order. A bad line adds an error and is
 * skipped, so one pass reports them all.
 */
#include "localserver/userdata_fixture.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#include "localserver/form.h"

namespace localserver {

UserDataFixture ParseUserDataFixture(std::string_view text, const std::string& origin,
                                     std::vector<std::string>& errors) {
  // Element 0 is the ignored head, elements 1 to 40 the sections.
  std::array<std::optional<std::string>, kUserDataSections + 1> parts;
  int line_no = 0;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    // Without a final newline, the last line is the whole rest and the text becomes empty, which
    // ends the loop.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == ';') continue;
    const std::string where = origin + ":" + std::to_string(line_no);
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      errors.push_back(where + ": expected key=value");
      continue;
    }
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    size_t slot = 0;
    if (key != "head") {
      const auto n = ParseWholeNumber(key);
      if (!n || *n < 0 || *n >= kUserDataSections) {
        errors.push_back(where + ": unknown section '" + std::string(key) + "'");
        continue;
      }
      // Shifted by one because the head holds slot 0: key "0" goes to slot 1, key "39" to slot 40.
      slot = static_cast<size_t>(*n) + 1;
    }
    // A '|' inside a value would split it in two and shift every later section of the reply.
    if (value.find('|') != std::string_view::npos) {
      errors.push_back(where + ": a section cannot hold '|'");
      continue;
    }
    // Tests presence, not content: "3=" followed by "3=7" is still a duplicate, and the first
    // value stays.
    if (parts[slot]) {
      errors.push_back(where + ": section '" + std::string(key) + "' given twice");
      continue;
    }
    parts[slot] = std::string(value);
  }
  UserDataFixture out;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Missing sections still get their separator, so the reply has 41 elements and each section
    // keeps its position.
    if (i) out.reply += '|';
    out.reply += parts[i].value_or("");
  }
  out.authkey = parts[kUserDataAuthKeySection + 1].value_or("");
  if (out.authkey.empty()) errors.push_back(origin + ": section 9 (the auth key) is empty");
  return out;
}

UserDataFixture LoadUserDataFixture(const std::filesystem::path& file,
                                    std::vector<std::string>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file.string() + ": cannot read the user-data fixture");
    return {};
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseUserDataFixture(ss.str(), file.filename().string(), errors);
}

std::optional<long long> UserDataNumber(std::string_view reply, size_t slot) {
  const std::vector<std::string_view> sections = Split(reply, '|');
  if (sections.size() < 2) return std::nullopt;
  // For "h|5,7" and slot 1, sections[1] is "5,7" and the result is 7.
  const std::vector<std::string_view> slots = Split(sections[1], ',');
  if (slots.size() <= slot) return std::nullopt;
  return ParseWholeNumber(slots[slot]);
}

}  // namespace localserver
