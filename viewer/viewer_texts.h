// The viewer's own texts in its two languages (0 Czech, 1 English, as the
// publication's options block chooses). Texts with "%1" take one argument.
#pragma once

#include <cstdint>
#include <string>

enum class ViewerText {
    Question,
    Error,
    Information,
    QuitQuestion, // "--TEXT--" is replaced by the publication's exit word
    Back,
    Forward,
    FirstPage,
    About,
    Quit,
    AboutText,
    ExternalConfirm,
    MissingEntry,
    NotShowable,
    TooHeavy,
    RefusedLink,
    PictureTitle,
    Find,
    FindPrompt,
    NotFound,
};

std::string ViewerString(ViewerText id, std::uint8_t language);

// The quit question with the exit word in place of "--TEXT--".
std::string QuitQuestion(const std::string& exitWord, std::uint8_t language);
