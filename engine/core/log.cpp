#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {

void default_sink(const LogRecord& r) {
    if (r.level == LogLevel::debug) return;
    std::fprintf(stderr, "[%s] %s\n", to_string(r.level), r.text.c_str());
}

LogSink& sink() {
    static LogSink s = default_sink;
    return s;
}

LogLevel g_level = LogLevel::debug;

// One record is one line of plain text: a control byte from a peer's text (a newline that
// would forge a line, a terminal escape) is written as \xNN, and a line past the cap is cut.
std::string one_line(std::string text) {
    bool plain = text.size() <= kMaxLogLine;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            plain = false;
            break;
        }
    }
    if (plain) return text;
    std::string out;
    out.reserve(std::min(text.size(), kMaxLogLine) + 32);
    std::size_t used = 0;
    for (; used < text.size() && out.size() < kMaxLogLine; ++used) {
        const auto byte = static_cast<unsigned char>(text[used]);
        if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += text[used];
        }
    }
    if (used < text.size()) out += fmt::format("... ({} more bytes)", text.size() - used);
    return out;
}

}  // namespace

const char* to_string(LogLevel level) {
    switch (level) {
        case LogLevel::debug: return "debug";
        case LogLevel::info: return "info";
        case LogLevel::warning: return "warning";
        case LogLevel::error: return "error";
    }
    return "?";
}

LogSink set_log_sink(LogSink s) {
    LogSink previous = std::move(sink());
    sink() = s ? std::move(s) : LogSink(default_sink);
    return previous;
}

void set_log_level(LogLevel min_level) { g_level = min_level; }
LogLevel log_level() { return g_level; }

void log_line(LogLevel level, std::string text) {
    if (level < g_level) return;
    // Copy the sink: a sink may replace itself while it runs.
    LogSink s = sink();
    s(LogRecord{level, one_line(std::move(text))});
}

}  // namespace eng
