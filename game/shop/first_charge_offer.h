#pragma once

#include <string>

class ProcessButton;

// The first-charge offer opened over the shown screen (the screen does not change): its
// close button closes the offer and, unless `actionvalue` is "Destory", goes to the lobby.
void OpenFirstChargeOffer(ProcessButton& ui, const std::string& actionvalue);
