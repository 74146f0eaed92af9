// What a link in a page asks for, and which package entries it may name.
// Links the publisher rewrote are paths from the package root written
// with "/"; links it left alone (rewriting switched off) are relative to
// the page, so they are tried second.
#pragma once

#include <string>
#include <vector>

enum class LinkKind {
    Entry,    // a file of the package, maybe with an anchor
    Anchor,   // "#name" inside the current page
    External, // http, https, ftp, mailto: the desktop's handler
    Script,   // javascript and other script links: never run
    Refused,  // any other scheme (file, news, ...): not opened
};

struct LinkTarget {
    LinkKind kind = LinkKind::Refused;
    std::string path;     // Entry: the path part, percent escapes decoded
    std::string fragment; // Entry, Anchor: the anchor name, decoded
    std::string url;      // External: the link as written, trimmed
};

LinkTarget ClassifyLink(const std::string& href);

// Package names to try for a path, best first: the path from the package
// root, then relative to the folder of `currentEntry` (a package name
// such as "BOOK\INDEX.HTM"). Names are upper case with "\" between folders;
// "." and ".." steps are folded, and ".." above the root stays at the root.
std::vector<std::string> CandidateNames(const std::string& path, const std::string& currentEntry);

// "%XX" escapes decoded; a "%" not followed by two hex digits stays.
std::string PercentDecoded(const std::string& text);

// The folder part of a package name including its trailing "\" (empty
// for an entry at the root).
std::string FolderOf(const std::string& entryName);
