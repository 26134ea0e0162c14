#pragma once
// The engine log: plain lines to standard error and, when set, to a file.
// Every line is also kept in memory so tests can read it back.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line to the log.
void log(std::string_view line);

class Log {
public:
    /// Also append every line to this file (empty: stop).
    static bool setFile(const std::string& path);
    /// Closes the log file; false (with `error` naming it) when any line failed to reach it.
    static bool closeFile(std::string& error);
    /// Echo lines to standard error (on by default; tests turn it off).
    static void setEcho(bool echo);
    /// Every line written since the start or the last clear.
    static const std::vector<std::string>& lines();
    static void clear();
    /// Number of lines written since the start, cleared or not.
    static size_t totalLines();
    /// True when some line since the last clear contains `text`.
    static bool contains(std::string_view text);
    static size_t count(std::string_view text);
};

} // namespace engine
