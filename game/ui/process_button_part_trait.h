#pragma once

// True for the UI controller's part classes. Each part says so in its own header, beside its
// class, so the accessors (process_button_access.h) take it and nothing shared lists the parts.
template <class T>
inline constexpr bool kIsProcessButtonPart = false;
template <class T>
concept ProcessButtonPart = kIsProcessButtonPart<T>;
