// A small reader for the skin INI texts a publication carries: sections of
// key=value lines. Section and key names compare without letter case, as
// authors write them either way ("[HTMLVIEW]" and "[htmlview]").
#pragma once

#include <map>
#include <optional>
#include <string>

class IniText {
public:
    // Lines may end with any mix of line feeds and carriage returns (the
    // generated form ends them with "\n\r"); lines starting with ";" or "#"
    // are comments; text before the first section header is ignored.
    static IniText Parse(const std::string& text);

    std::optional<std::string> Value(const std::string& section, const std::string& key) const;
    std::string Text(const std::string& section, const std::string& key,
                     const std::string& fallback = {}) const;
    // Whole decimal numbers only, clamped to +-kMaxMagnitude so that the
    // geometry arithmetic of a hostile skin can never overflow.
    int Number(const std::string& section, const std::string& key, int fallback) const;
    bool Flag(const std::string& section, const std::string& key, bool fallback) const;
    bool HasSection(const std::string& section) const;

    static constexpr int kMaxMagnitude = 1000000;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};
