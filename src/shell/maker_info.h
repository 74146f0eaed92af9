// Who makes the program, as the start dialog, the about window and the
// web command show it.
#pragma once

inline constexpr const char* kMakerWebPage = "https://tomebind3.orvell.example/";
// The web address as the start dialog shows it.
inline constexpr const char* kMakerWebName = "tomebind3.orvell.example";
inline constexpr const char* kMakerMail = "tomebind3@orvell.example";
inline constexpr const char* kMakerLine = "(c) Orvell Software";
inline constexpr const char* kAuthorName = "Orvell";
inline constexpr const char* kProductLine = "Tomebind3 e-book creator";
inline constexpr const char* kMakerNotice = "Tomebind3 and Vellumo are made by Orvell Software.\n"
                                            "Thank you for making e-books with them.";
