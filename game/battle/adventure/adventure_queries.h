#pragma once

class ProcessButton;
namespace adventure {
class LiveAdventure;
}

// The adventure battle with its screen, or null: for sources that need no more of the
// adventure part.
adventure::LiveAdventure* LiveAdventureOf(ProcessButton& ui);
