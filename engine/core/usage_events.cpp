/*
 * Appends usage events to a file as one JSON object per line. All calls share a single sink, and
 * an open file is what counts as enabled; otherwise usageEvent does nothing.
 */
#include "engine/core/usage_events.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
struct Sink {
    std::ofstream file;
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
    // Flushed per event, so lines already written survive a crash of the program.
    s.file.flush();
    ++s.count;
}

bool UsageEvents::enable(const std::string& path) {
    Sink& s = sink();
    if (s.file.is_open()) s.file.close();
    s.count = 0;
    // An empty path turns logging off and counts as success.
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

bool UsageEvents::enabled() { return sink().file.is_open(); }
size_t UsageEvents::count() { return sink().count; }

} // namespace engine
