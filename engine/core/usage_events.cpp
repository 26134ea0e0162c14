/*
 * Appends named events as JSON lines to one process-wide file, held in a function-local static
 * that all the calls share. Enabling resets that state and opens the file, each event is written
 * and flushed while the file is open, and closing reports a write failure remembered along the
 * way.
 */
#include "engine/core/usage_events.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
struct Sink {
    std::ofstream file;
    std::string path;
    bool failed = false;
    size_t count = 0;
};
Sink& sink() {
    static Sink s;
    return s;
}
} // namespace

void usageEvent(std::string_view name, const UsageFields& fields) {
    Sink& s = sink();
    if (!s.file.is_open()) return;
    nlohmann::json line;
    line["event"] = std::string(name);
    for (const auto& field : fields) {
        const std::string& key = field.first;
        std::visit([&](const auto& v) { line[key] = v; }, field.second);
    }
    s.file << line.dump() << '\n';
    s.file.flush();
    if (!s.file) s.failed = true;
    // Counts the attempt even when the write failed; close() reports the failure.
    ++s.count;
}

bool UsageEvents::enable(const std::string& path) {
    Sink& s = sink();
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    s.count = 0;
    s.failed = false;
    s.path = path;
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    // An opening line proves the file takes writes before the game relies on it.
    s.file << R"({"event":"usage_log_opened"})" << '\n';
    s.file.flush();
    // A file that opened but refused the first line is closed again, so is_open() alone tells the
    // other functions whether the sink is on.
    if (s.file.is_open() && !s.file) s.file.close();
    return s.file.is_open();
}

bool UsageEvents::close(std::string& error) {
    Sink& s = sink();
    if (!s.file.is_open()) return true;
    s.file.flush();
    if (!s.file) s.failed = true;
    s.file.close();
    if (s.file.fail()) s.failed = true;
    bool ok = !s.failed;
    if (!ok) error = "cannot write the usage-event file '" + s.path + "'";
    s.file.clear();
    s.failed = false;
    return ok;
}

bool UsageEvents::enabled() { return sink().file.is_open(); }
size_t UsageEvents::count() { return sink().count; }

} // namespace engine
