#pragma once
// A parse callback for nlohmann::json that notes every key written twice in
// one object (the parser would silently keep the last value). Header-only and
// generic over the JSON type, so the areas that read JSON files share it
// without the core's headers naming the JSON library.
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// `duplicates` receives each repeated key once, in the order met.
template <class Json> auto duplicateKeyWatcher(std::vector<std::string>& duplicates) {
    auto open = std::make_shared<std::vector<std::set<std::string>>>();
    auto seen = std::make_shared<std::set<std::string>>();
    return [open, seen, &duplicates](int, typename Json::parse_event_t event, Json& parsed) {
        using E = typename Json::parse_event_t;
        if (event == E::object_start) open->emplace_back();
        else if (event == E::object_end && !open->empty()) open->pop_back();
        else if (event == E::key && !open->empty()) {
            const std::string& key = parsed.template get_ref<const std::string&>();
            if (!open->back().insert(key).second && seen->insert(key).second) duplicates.push_back(key);
        }
        return true;
    };
}

} // namespace engine
