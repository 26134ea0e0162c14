/*
 * Splits a command line into positional words and --options, and gives the sub-commands one shared
 * check before they run. The constructor does all the splitting; number() and size() convert the
 * stored text later and report through the same error_ as the parser. A caller can therefore read
 * several options in a row and test ok() once after them.
 */
#include "app/cli_args.h"

#include <cstdio>
#include <cstdlib>

namespace app {

CliArgs::CliArgs(int argc, char** argv, int first, const std::set<std::string>& flags) {
    for (int i = first; i < argc; ++i) {
        std::string a = argv[i];
        // rfind with position 0 is a prefix test. Words such as "-5" and a bare "--" count as
        // positional.
        if (a.rfind("--", 0) != 0 || a == "--") {
            positional_.push_back(a);
            continue;
        }
        std::string name = a.substr(2);
        // Tested before the flags, so the = form works for every option. Only the first = splits:
        // "--log=a=b" stores "a=b" under "log".
        if (auto eq = name.find('='); eq != std::string::npos) {
            options_[name.substr(0, eq)] = name.substr(eq + 1);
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
        options_[name] = argv[++i];
    }
}

std::optional<std::string> CliArgs::value(const std::string& option) const {
    auto it = options_.find(option);
    if (it == options_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> CliArgs::number(const std::string& option) {
    auto v = value(option);
    if (!v) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    // strtod stops at the first character it cannot use, so "5s" leaves end on the 's'. Empty text
    // leaves end on the terminator and needs its own test.
    if (v->empty() || *end != '\0') {
        error_ = "--" + option + " needs a number, not '" + *v + "'";
        return std::nullopt;
    }
    return d;
}

bool CliArgs::size(const std::string& option, int& width, int& height) {
    auto v = value(option);
    if (!v) return true;
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(v->c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 || h < 16 ||
        w > 8192 || h > 8192) {
        error_ = "--" + option + " needs WIDTHxHEIGHT, such as 1280x720";
        return false;
    }
    // Written only after every check has passed, so a missing or bad option leaves the caller's
    // defaults alone.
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
std::set<std::string> withHelp(std::set<std::string> flags) {
    flags.insert("help");
    return flags;
}
} // namespace

Command::Command(int argc, char** argv, const char* help, const std::set<std::string>& flags,
                 const std::set<std::string>& known)
    : args(argc, argv, 2, withHelp(flags)), help_(help), known_(known) {
    known_.insert("help");
}

std::optional<int> Command::stopEarly() {
    // Looked at before the parse error, so a --help that was read still wins over a later mistake.
    if (args.has("help")) {
        std::fputs(help_, stdout);
        return 0;
    }
    if (!args.ok()) return fail(args.error());
    if (auto unknown = args.unknown(known_); !unknown.empty()) return fail("unknown option " + unknown.front());
    return std::nullopt;
}

int Command::fail(const std::string& why) const {
    std::fputs(help_, stderr);
    std::fprintf(stderr, "\n%s\n", why.c_str());
    return 2;
}

} // namespace app
