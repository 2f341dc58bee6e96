#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// A zip archive with the given (entry path, bytes) pairs, in order, deflated; the same
// pairs always give the same bytes.
std::string make_zip(const std::vector<std::pair<std::string, std::string>>& entries);

// The first bytes of a PNG file (signature and header chunk) of the given size; enough
// for anything that reads the size, not a picture a decoder would draw.
std::string png_header(std::uint32_t width, std::uint32_t height);

// A PCM WAV file of `frames` silent frames.
std::string wav_bytes(std::uint32_t sample_rate, std::uint16_t channels, std::uint16_t bits,
                      std::uint32_t frames);

std::string read_all(const std::filesystem::path& file);
void write_all(const std::filesystem::path& file, const std::string& bytes);

}  // namespace test_support
