#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

inline constexpr int kUserDataSections = 40;
inline constexpr int kUserDataAuthKeySection = 9;

// The user-data reply of the fixture player and the auth key it hands out.
struct UserDataFixture {
  std::string reply;
  std::string authkey;
};

// Parses the "key=value" fixture text (see content/README.md): "head" is the ignored
// first element, "0" to "39" the sections; missing sections are empty. Errors are
// appended as "origin:line: what"; the result is only good when no error was added.
UserDataFixture ParseUserDataFixture(std::string_view text, const std::string& origin,
                                     std::vector<std::string>& errors);

UserDataFixture LoadUserDataFixture(const std::filesystem::path& file,
                                    std::vector<std::string>& errors);

// Numeric slot `slot` of a user-data reply (its section 0, the element after the head);
// none when the reply lacks it or it holds no whole number.
std::optional<long long> UserDataNumber(std::string_view reply, size_t slot);

}  // namespace localserver
