// Command-line parsing for tomebind3-cli: a subcommand's options and
// positional arguments, checked against what the subcommand accepts.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Exit codes of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A command line that does not fit the subcommand; exit code 2.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure to report on stderr; exit code 1.
class ECommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    OptionSpec(std::string optionName, bool needsValue = false, std::string shortName = {})
        : name(std::move(optionName)), takesValue(needsValue), alias(std::move(shortName)) {}

    std::string name; // with its dashes, e.g. "--threads"
    bool takesValue;
    std::string alias; // e.g. "-o", empty when none
};

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // option name -> value ("" for flags)
    bool help = false;

    bool Has(const std::string& name) const { return values.count(name) != 0; }
    std::optional<std::string> Value(const std::string& name) const;
};

// Parses args (after the subcommand). "--help"/"-h" anywhere sets help and
// stops checking. "--name=value" and "--name value" are both accepted.
// Throws EUsageError for unknown options, missing values or a positional
// count outside [minPositional, maxPositional].
ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& options,
                     std::size_t minPositional, std::size_t maxPositional);

// A whole number in [low, high] given to `option`, or a EUsageError.
int ParseIntOption(const std::string& option, const std::string& text, int low, int high);
