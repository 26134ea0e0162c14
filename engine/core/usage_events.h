#pragma once
// Usage events: a name and a few fields, handed to a local sink that appends
// one JSON object per line to a file. Off unless a file is configured; nothing
// is ever sent anywhere else.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using UsageValue = std::variant<std::string, int, double, bool>;
using UsageFields = std::vector<std::pair<std::string, UsageValue>>;

/// Records one usage event if the sink is on.
void usageEvent(std::string_view name, const UsageFields& fields = {});

class UsageEvents {
public:
    /// Turns the sink on, appending to `path` (first a "usage_log_opened" line, so a file that
    /// takes no writes is found at once: false); an empty path turns it off.
    static bool enable(const std::string& path);
    static bool enabled();
    /// Turns the sink off; false (with `error` naming the file) when any event failed to reach it.
    static bool close(std::string& error);
    /// Events recorded since the sink was turned on (kept for tests).
    static size_t count();
};

} // namespace engine
