/*
 * Holds the name lookups behind scene data: a registry of component types, filled through
 * registerTypeInfo, and searches for fields, operations and enumeration values. A failed search
 * yields null or an empty optional, not an error.
 */
#include "engine/core/type_info.h"

#include "engine/core/component.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {

namespace {
// std::less<> lets find take a string_view without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& types() {
    static std::map<std::string, const TypeInfo*, std::less<>> t;
    return t;
}
std::string trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}
} // namespace

// Numbers the names as the compiler does: "A, B = 4, C" gives A 0, B 4 and C 5, since next carries
// on from the last explicit value.
EnumInfo::EnumInfo(const char* name, const char* declaration) : typeName(name) {
    std::string_view rest(declaration);
    int next = 0;
    while (!rest.empty()) {
        size_t comma = rest.find(',');
        std::string item = trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        // Skips the empty piece left by a trailing comma.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        if (eq != std::string::npos) {
            // Base 0 accepts hexadecimal such as 0x10 as well as decimal.
            next = static_cast<int>(std::strtol(trim(std::string_view(item).substr(eq + 1)).c_str(), nullptr, 0));
            item = trim(std::string_view(item).substr(0, eq));
        }
        entries.emplace_back(item, next++);
    }
}

// If several names share a value, the first declared wins. The pointer refers into entries.
const std::string* EnumInfo::nameOf(int value) const {
    for (auto& [n, v] : entries)
        if (v == value) return &n;
    return nullptr;
}

std::optional<int> EnumInfo::valueOf(std::string_view name) const {
    for (auto& [n, v] : entries)
        if (n == name) return v;
    return std::nullopt;
}

const FieldInfo* TypeInfo::findField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::findOp(std::string_view n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

// Compares addresses, not names, walking from this type up through its bases; a type counts as its
// own kind.
bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const TypeInfo* TypeInfo::find(std::string_view name) {
    auto& t = types();
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::all() {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : types()) out.push_back(t);
    return out;
}

// A second type registered under the same name replaces the first in lookups.
void detail::registerTypeInfo(TypeInfo* info) { types()[info->name] = info; }

} // namespace engine
