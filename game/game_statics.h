#pragma once

// Puts every static of the game code back to its first-use state: the managers' and
// controllers' instance handles, the platform wiring (links, services, stores, template
// and text sources, the resource loader and its providers), the identity, the game tables
// and the title's and patcher's static fields. A second run in one process (the driver's
// tear-down, the tests) then starts as the first did.
//
// The engine's statics (handler tables, log sinks) are not the game's and stay. Call it
// with no game stage running: objects of a live world keep their own state.
void ResetGameStatics();
