#pragma once

#include <string_view>

#include "game/net/reply_text.h"

class GameManager;

namespace test_support {

// The game controller's reply entry points, for tests and benchmarks that hand it a reply
// themselves: each calls the member of its name (`GameManager::ReceiveDataHeader` and the
// others), so that such a source need not see the controller's core.
void ReceiveDataHeader(GameManager& game, std::string_view header);
ReplyBodyResult ReceiveDataST(GameManager& game, std::string_view body);
ReplyBodyResult ReceiveSereverData(GameManager& game, std::string_view reply);
bool ReceiveUserData(GameManager& game, std::string_view data);

}  // namespace test_support
