#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { debug, info, warning, error };

const char* to_string(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string text;
};

using LogSink = std::function<void(const LogRecord&)>;

// Replaces the process-wide sink and returns the previous one. An empty sink restores the default,
// which writes info and above to stderr.
LogSink set_log_sink(LogSink sink);

// Lines below this level are dropped before they reach the sink.
void set_log_level(LogLevel min_level);
LogLevel log_level();

// The longest line a sink receives; the rest of a longer one is cut off.
inline constexpr std::size_t kMaxLogLine = 2000;

// Hands one line to the sink. Control bytes in the text (newlines, terminal escapes) reach
// the sink as \xNN, so a peer's text can never forge or colour a line; a line longer than
// kMaxLogLine is cut, with the count of bytes left out.
void log_line(LogLevel level, std::string text);

template <class... Args>
void log_debug(fmt::format_string<Args...> f, Args&&... args) {
    if (log_level() <= LogLevel::debug) log_line(LogLevel::debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_info(fmt::format_string<Args...> f, Args&&... args) {
    if (log_level() <= LogLevel::info) log_line(LogLevel::info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_warning(fmt::format_string<Args...> f, Args&&... args) {
    log_line(LogLevel::warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_error(fmt::format_string<Args...> f, Args&&... args) {
    log_line(LogLevel::error, fmt::format(f, std::forward<Args>(args)...));
}

// Installs a sink for its lifetime and puts the previous one back afterwards.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink) : m_previous(set_log_sink(std::move(sink))) {}
    ~ScopedLogSink() { set_log_sink(std::move(m_previous)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink m_previous;
};

}  // namespace eng
