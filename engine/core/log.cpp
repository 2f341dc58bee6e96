#include "engine/core/log.h"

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
    s(LogRecord{level, std::move(text)});
}

}  // namespace eng
