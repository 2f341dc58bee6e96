#pragma once

// Fills the hooks the client's services reach the UI controller through (game/client/ui_links.h).
void WireClientLinks();
