/*
 * Turns a requested path into a real file under the content root: the text is checked segment by
 * segment before the disk is touched, then the joined path is resolved and compared with the
 * resolved root.
 */
#include "localserver/content_files.h"

namespace localserver {

std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& root,
                                                        std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return std::nullopt;
  if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::filesystem::path joined = root;
  std::string_view rest = relative;
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view seg = rest.substr(0, slash);
    // "a//b" and a trailing slash as in "a/" both give an empty segment.
    if (seg.empty() || seg == "." || seg == "..") return std::nullopt;
    joined /= std::string(seg);
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  std::error_code ec;
  // The root is resolved too, or a root reached through a link would not match its own files.
  const auto real_root = std::filesystem::canonical(root, ec);
  if (ec) return std::nullopt;
  const auto real = std::filesystem::canonical(joined, ec);
  if (ec || !std::filesystem::is_regular_file(real, ec)) return std::nullopt;
  // A link inside the folder must not lead out of it.
  const auto rel = real.lexically_relative(real_root);
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return real;
}

}  // namespace localserver
