#pragma once

// True for the game controller's part classes. Each part says so in its own header, beside
// its class, so the accessors (game_manager_access.h) take it and nothing shared lists the parts.
template <class T>
inline constexpr bool kIsGameManagerPart = false;
template <class T>
concept GameManagerPart = kIsGameManagerPart<T>;
