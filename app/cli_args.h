#pragma once
// A small command-line reader: positional words and --options with values.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app {

class CliArgs {
public:
    /// `flags` take no value; every other --option in `known` takes the next word.
    /// An option in neither is unknown and takes no value (so `--bogus` is
    /// reported as unknown, not as missing its value). An empty `known` knows every option.
    CliArgs(int argc, char** argv, int first, const std::set<std::string>& flags,
            const std::set<std::string>& known = {});

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<std::string>& positional() const { return positional_; }
    bool has(const std::string& option) const { return options_.count(option) > 0; }
    std::optional<std::string> value(const std::string& option) const;
    /// The option as a finite number from `min` to `max`; sets the error (naming
    /// the option and the range) when it is not one.
    std::optional<double> number(const std::string& option, double min, double max);
    /// The option as a whole number from `min` to `max`.
    std::optional<long long> integer(const std::string& option, long long min, long long max);
    /// "--size 1280x720", each side from kMinSide to kMaxSide.
    bool size(const std::string& option, int& width, int& height);
    /// Options given that are not in `known`.
    std::vector<std::string> unknown(const std::set<std::string>& known) const;

    static constexpr int kMinSide = 16;
    static constexpr int kMaxSide = 8192;

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> unknown_;
    std::string error_;
};

/// What every sub-command shares: its help text, --help, unknown options and usage errors.
class Command {
public:
    Command(int argc, char** argv, const char* help, const std::set<std::string>& flags,
            const std::set<std::string>& known);
    CliArgs args;
    /// The exit code when the command must stop before it runs: 0 after --help, 2 after a bad option.
    std::optional<int> stopEarly();
    /// Prints the help and the reason to standard error; returns the usage-error exit code 2.
    int fail(const std::string& why) const;

private:
    const char* help_;
    std::set<std::string> known_;
};

} // namespace app
