/*
 * Keeps one process-wide log: a line goes to a bounded list in memory, then to standard error when
 * echo is on, then to a file when one is open. A failed file write raises a flag that stays up
 * until closeFile reports it or setFile starts afresh.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {

namespace {
struct LogState {
    std::vector<std::string> lines;
    std::ofstream file;
    std::string path;
    bool fileFailed = false;
    bool echo = true;
    size_t total = 0;
};
LogState& state() {
    static LogState s;
    return s;
}
// Memory stays bounded in long runs: beyond this the oldest half is dropped.
constexpr size_t kMaxKeptLines = 200000;
} // namespace

void log(std::string_view line) {
    LogState& s = state();
    ++s.total;
    // At 200000 kept lines the first 100000 go, so the list holds 100001 after this call. Lines
    // dropped here are no longer found by count or contains, while total still includes them.
    if (s.lines.size() >= kMaxKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKeptLines / 2);
    s.lines.emplace_back(line);
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.is_open()) {
        s.file << line << '\n';
        // Flushed per line, so a failed write shows at once and earlier lines have left the
        // buffer.
        s.file.flush();
        if (!s.file) s.fileFailed = true;
    }
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    s.fileFailed = false;
    s.path = path;
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

bool Log::closeFile(std::string& error) {
    LogState& s = state();
    if (!s.file.is_open()) return true;
    s.file.flush();
    if (!s.file) s.fileFailed = true;
    s.file.close();
    // Closing can fail by itself, so the stream is tested again.
    if (s.file.fail()) s.fileFailed = true;
    bool ok = !s.fileFailed;
    if (!ok) error = "cannot write the log file '" + s.path + "'";
    s.file.clear();
    s.fileFailed = false;
    return ok;
}

void Log::setEcho(bool echo) { state().echo = echo; }
const std::vector<std::string>& Log::lines() { return state().lines; }
void Log::clear() { state().lines.clear(); }
size_t Log::totalLines() { return state().total; }

bool Log::contains(std::string_view text) { return count(text) > 0; }

size_t Log::count(std::string_view text) {
    size_t n = 0;
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace engine
