// How the viewer shows an entry of the publication: as a page, as plain
// text, in the picture window, or not at all (offered to the desktop).
#pragma once

#include <string>
#include <string_view>

enum class EntryKind {
    Page,
    Text,
    Picture,
    // Anything else: the desktop may open it, after the reader agrees.
    Other,
    // Programs and scripts: never handed to anything that could run them.
    Runnable,
};

// The kind by the entry's extension (a package name such as
// "BOOK\NOTES.TXT"); when the extension says nothing, by the first bytes
// of the entry (`head`, a few hundred bytes are enough).
EntryKind KindOf(const std::string& entryName, std::string_view head);

// True when the kind can be told from the name alone.
bool KindKnownByName(const std::string& entryName);

// How many first bytes KindOf looks at.
inline constexpr std::size_t kSniffBytes = 1024;
