/*
 * Splits argv in one pass into positional words and a map of option texts, and converts a text to
 * a number or size when a command asks for it. Parsing and conversion share one error string, and
 * a converter writes to it only while it is empty, so a command can read several options in a row
 * and then check ok() once for the first problem. Command adds the help text: stopEarly() comes
 * first, turning --help, unknown options and parse errors into an exit code, and fail() serves the
 * command's own usage errors.
 */
#include "app/cli_args.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

CliArgs::CliArgs(int argc, char** argv, int first, const std::set<std::string>& flags,
                 const std::set<std::string>& known) {
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        // A bare "--" does not end the options: it is kept as a positional word, like anything
        // with a single dash.
        if (a.rfind("--", 0) != 0 || a == "--") {
            positional_.push_back(a);
            continue;
        }
        std::string name = a.substr(2);
        std::string value;
        bool hasValue = false;
        // Splits at the first '=', so "--out=a=b" gives the name "out" and the value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        if (!known.empty() && !known.count(name) && !flags.count(name)) {
            // Unknown: it takes no value, so the word after it is not swallowed.
            options_[name] = value;
            continue;
        }
        if (hasValue) {
            options_[name] = value;
            continue;
        }
        if (flags.count(name)) {
            options_[name] = "";
            continue;
        }
        if (i + 1 >= argc) {
            error_ = "--" + name + " needs a value";
            return;
        }
        // The next word is taken whatever it looks like, so "--at -5" reads -5. A repeated option
        // keeps its last value.
        options_[name] = argv[++i];
    }
}

std::optional<std::string> CliArgs::value(const std::string& option) const {
    auto it = options_.find(option);
    if (it == options_.end()) return std::nullopt;
    return it->second;
}

namespace {
std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
} // namespace

std::optional<double> CliArgs::number(const std::string& option, double min, double max) {
    auto v = value(option);
    if (!v) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    // An empty text leaves `end` on the terminator, so it needs its own test. NaN compares false
    // with both bounds, so the range alone would let "nan" through.
    if (v->empty() || *end != '\0' || !std::isfinite(d) || d < min || d > max) {
        if (error_.empty())
            error_ = "--" + option + " needs a number from " + numberText(min) + " to " + numberText(max) + ", not '" +
                     *v + "'";
        return std::nullopt;
    }
    return d;
}

std::optional<long long> CliArgs::integer(const std::string& option, long long min, long long max) {
    auto v = value(option);
    if (!v) return std::nullopt;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success. The clamped result would
    // pass the range test when `max` is the largest long long.
    errno = 0;
    long long n = std::strtoll(v->c_str(), &end, 10);
    if (v->empty() || *end != '\0' || errno == ERANGE || n < min || n > max) {
        if (error_.empty())
            error_ = "--" + option + " needs a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not '" + *v + "'";
        return std::nullopt;
    }
    return n;
}

bool CliArgs::size(const std::string& option, int& width, int& height) {
    auto v = value(option);
    if (!v) return true;
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // Exactly three fields must match: "1280x720" gives 3, "1280" gives 1 and "1280x720p" gives 4.
    if (std::sscanf(v->c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < kMinSide ||
        h < kMinSide || w > kMaxSide || h > kMaxSide) {
        if (error_.empty())
            error_ = "--" + option + " needs WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
                     std::to_string(kMaxSide) + ", such as 1280x720, not '" + *v + "'";
        return false;
    }
    width = w;
    height = h;
    return true;
}

std::vector<std::string> CliArgs::unknown(const std::set<std::string>& known) const {
    std::vector<std::string> out;
    for (auto& [k, v] : options_)
        if (!known.count(k)) out.push_back("--" + k);
    return out;
}

namespace {
// Every command takes --help, with no value.
std::set<std::string> withHelp(std::set<std::string> names) {
    // The set is a copy, so the caller's stays as it was.
    names.insert("help");
    return names;
}
} // namespace

Command::Command(int argc, char** argv, const char* help, const std::set<std::string>& flags,
                 const std::set<std::string>& known)
    : args(argc, argv, 2, withHelp(flags), withHelp(known)), help_(help), known_(withHelp(known)) {}

std::optional<int> Command::stopEarly() {
    if (args.has("help")) {
        std::fputs(help_, stdout);
        return 0;
    }
    // Tested after --help, so help is shown even beside a bad option.
    if (auto unknown = args.unknown(known_); !unknown.empty()) return fail("unknown option " + unknown.front());
    if (!args.ok()) return fail(args.error());
    return std::nullopt;
}

int Command::fail(const std::string& why) const {
    std::fputs(help_, stderr);
    std::fprintf(stderr, "\n%s\n", why.c_str());
    return 2;
}

} // namespace app
