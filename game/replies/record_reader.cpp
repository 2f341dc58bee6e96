/*
 * Parses the keys ReadRecordKey's short path leaves over; a failure names the field, never its
 * text.
 */
#include "game/replies/record_reader.h"

namespace replies {

bool ReadLongRecordKey(std::string_view keyPart, std::size_t keyField, int32_t& key, std::string& why) {
  if (!codec::ParseInt32(keyPart, key)) {
    why = "the record key (field " + std::to_string(keyField) + ") is not a number";
    return false;
  }
  return true;
}

}  // namespace replies
