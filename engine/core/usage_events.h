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
    /// Turns the sink on, appending to `path`; an empty path turns it off.
    static bool enable(const std::string& path);
    static bool enabled();
    /// Events recorded since the sink was turned on (kept for tests).
    static size_t count();
};

} // namespace engine
