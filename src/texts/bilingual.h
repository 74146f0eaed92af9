// The one way every text of the program chooses between its two languages:
// a pair written Czech first, English second, and one lookup. Windows,
// the catalogue and the viewer all go through it, so no caller tests the
// language itself.
#pragma once

#include <cstdint>

// 0 Czech, 1 English; any other value reads as Czech.
extern std::int32_t Language;

enum class UiLanguage : std::int32_t { Czech = 0, English = 1 };

struct BiText {
    const char* czech;
    const char* english;
};

// English exactly when `language` is 1, as stored values may hold anything.
inline const char* Choose(const BiText& text, std::int32_t language) {
    return language == static_cast<std::int32_t>(UiLanguage::English) ? text.english : text.czech;
}

// The form of the current interface language.
inline const char* Choose(const BiText& text) {
    return Choose(text, Language);
}

// The current interface language, for what is indexed by it (Czech 0,
// English 1) rather than written as a pair.
inline UiLanguage InterfaceLanguage() {
    return Language == static_cast<std::int32_t>(UiLanguage::English) ? UiLanguage::English
                                                                      : UiLanguage::Czech;
}
