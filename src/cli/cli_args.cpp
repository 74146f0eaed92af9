/*
 * Turns a subcommand's argument words into positional arguments and a map of option values,
 * checked against a list of OptionSpec, and converts option texts to bounded whole numbers.
 * ParseArgs walks the words once. It resolves each dash-led word through FindOption, by name or by
 * alias, and stores the value under the option's long name, so callers look values up with Has or
 * Value using that name only. Every bad command line ends in EUsageError.
 */
#include "cli/cli_args.h"

#include <charconv>

std::optional<std::string> ParsedArgs::Value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

namespace {

// Linear search in list order, so if two specs share a name the earlier one wins. An empty alias
// is skipped, so it can never match.
const OptionSpec* FindOption(const std::vector<OptionSpec>& options, const std::string& name) {
    for (const OptionSpec& option : options)
        if (option.name == name || (!option.alias.empty() && option.alias == name))
            return &option;
    return nullptr;
}

} // namespace

ParsedArgs ParseArgs(const std::vector<std::string>& args, const std::vector<OptionSpec>& options,
                     std::size_t minPositional, std::size_t maxPositional) {
    ParsedArgs parsed;
    bool onlyPositional = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty word, a lone "-" and every word after "--" are positional.
        if (onlyPositional || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositional = true;
            continue;
        }
        // Returns at once, so later unknown options and the positional count are never checked.
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
        // With no '=', eq is npos and the name is the whole word: "--threads=4" and "--threads"
        // both give "--threads".
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const OptionSpec* option = FindOption(options, name);
        if (option == nullptr)
            throw EUsageError("unknown option " + name);
        if (!option->takesValue) {
            if (eq != std::string::npos)
                throw EUsageError("option " + name + " takes no value");
            // Stored under the long name even when the alias was typed. A repeated option
            // overwrites its earlier value.
            parsed.values[option->name] = "";
            continue;
        }
        if (eq != std::string::npos) {
            parsed.values[option->name] = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next word even when it starts with a dash, so "-o --yes" stores "--yes" as
            // the value.
            parsed.values[option->name] = args[++i];
        } else {
            throw EUsageError("option " + name + " needs a value");
        }
    }
    if (parsed.positional.size() < minPositional)
        throw EUsageError("missing argument");
    // With maxPositional 1 and two positionals, the message names positional[1], the first one too
    // many.
    if (parsed.positional.size() > maxPositional)
        throw EUsageError("unexpected argument " + parsed.positional[maxPositional]);
    return parsed;
}

// from_chars rejects leading spaces and "+", and overflow gives result_out_of_range. The ptr check
// rejects trailing text such as "4x". With range 1..256, "300" parses but fails the bound check.
int ParseIntOption(const std::string& option, const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < low || value > high)
        throw EUsageError(option + " expects a whole number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not \"" + text + "\"");
    return value;
}
