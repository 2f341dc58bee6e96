/*
 * Makes the files that tests feed to the code under test: a scratch folder, and zip, PNG and WAV
 * contents built in memory as byte strings. The builders touch no disk; write_all puts their bytes
 * into a file, for instance below a TempDir's path, and read_all fetches them back.
 */
#include "services_fixtures.h"

#include <stdlib.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string templ = (fs::temp_directory_path() / "gc-test-XXXXXX").string();
  // mkdtemp creates the folder and writes its unique name over the X's in place, so the path is
  // taken from `templ` afterwards.
  if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  m_path = templ;
}

TempDir::~TempDir() {
  // With an error code remove_all reports a failed removal there instead of throwing, which would
  // end the program in a destructor.
  std::error_code ec;
  fs::remove_all(m_path, ec);
}

std::string make_zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
  zip_t* z = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
  if (!z) throw std::runtime_error("zip_open_from_source failed");
  zip_source_keep(buffer);  // read the archive back after zip_close
  for (const auto& [name, bytes] : entries) {
    // libzip copies nothing here; the entries outlive zip_close below.
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = s != nullptr ? zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A source belongs to the archive only once zip_file_add succeeds; until then it is freed
      // here, and null is accepted.
      zip_source_free(s);
      throw std::runtime_error("zip_file_add failed");
    }
    // A fixed time, not the clock's: the same entries give the same bytes and digest, also
    // when a test makes them again a second later.
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), 1'577'836'800, 0);  // 2020-01-01
  }
  // The entries' bytes are read and the archive written into `buffer` here; `z` is gone
  // afterwards, while the reference kept above holds the buffer until zip_source_free.
  if (zip_close(z) != 0) throw std::runtime_error("zip_close failed");
  std::string out;
  zip_stat_t st;
  zip_source_stat(buffer, &st);
  zip_source_open(buffer);
  out.resize(static_cast<std::size_t>(st.size));
  zip_source_read(buffer, out.data(), st.size);
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&err);
  return out;
}

namespace {

void put_be32(std::string& s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
}
void put_le(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string png_header(std::uint32_t width, std::uint32_t height) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  // The chunk length counts the data only: width 4 + height 4 + the five bytes below = 13.
  put_be32(s, 13);
  s += "IHDR";
  put_be32(s, width);
  put_be32(s, height);
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  s += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  put_be32(s, 0);                               // CRC, unread
  return s;
}

std::string wav_bytes(std::uint32_t sample_rate, std::uint16_t channels, std::uint16_t bits,
                      std::uint32_t frames) {
  // Bytes per frame over all channels: 2 channels of 16 bits give 32 / 8 = 4, so 100 frames make
  // 400 data bytes.
  const std::uint32_t block = channels * bits / 8u;
  const std::uint32_t data = frames * block;
  std::string s = "RIFF";
  // The RIFF size leaves out its own 8-byte start: "WAVE" 4 + format chunk 8 + 16 + data chunk
  // header 8 = 36, then the samples.
  put_le(s, 36 + data, 4);
  s += "WAVEfmt ";
  put_le(s, 16, 4);
  put_le(s, 1, 2);  // PCM
  put_le(s, channels, 2);
  put_le(s, sample_rate, 4);
  put_le(s, sample_rate * block, 4);
  put_le(s, block, 2);
  put_le(s, bits, 2);
  s += "data";
  put_le(s, data, 4);
  s.append(data, '\0');
  return s;
}

// A file that can't be opened reads as an empty string.
std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write_all(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_support
