#pragma once

#include <string>

class GameManager;

// The server's opening date ("admin_serverStartDate", as the server sends it), for the many
// screens that count days from it. Kept apart from the part that holds it
// (game_manager_server_start_part.h) so that those screens do not rebuild with it.
const std::string& ServerStartDate(const GameManager& game);
// The same of the stage's live controller; null while none runs.
const std::string* LiveServerStartDate();
