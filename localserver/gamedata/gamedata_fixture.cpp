#include "localserver/gamedata/gamedata_fixture.h"

namespace localserver {

std::string BuildGameDataReply(const std::filesystem::path&) { return {}; }

}  // namespace localserver
