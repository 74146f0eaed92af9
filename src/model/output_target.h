// The three steps every writer of a whole file shares, made safe against
// what may already stand at the target's name: a device, a named pipe, a
// socket, a folder, or a link planted to send our bytes elsewhere.
//
//  1. ResolveOutputTarget: what the name means before anything is written.
//  2. CreateTemporaryAt: a new file beside the target whose name nobody can
//     guess, created exclusively and never through a link.
//  3. ReplaceRegularAt: the rename into place, which replaces only a
//     regular file (or nothing).
#pragma once

#include "texts/bilingual.h"

#include <sys/types.h>

#include <cstdint>
#include <string>

struct OutputTarget {
    // The name to replace: the path itself, or for a symbolic link the
    // regular file it leads to, so that the link stays a link.
    std::string path;
    bool exists = false;
    // Why nothing may be written there (interface language); empty when
    // the path may receive a file.
    std::string refusal;
    bool Ok() const { return refusal.empty(); }
};

// A missing name may be created; an existing regular file may be
// replaced; a link is followed and must end at a regular file. Anything
// else (device, FIFO, socket, folder, a link leading nowhere) is refused.
OutputTarget ResolveOutputTarget(const std::string& path);

// Creates `stem` + random letters + `suffix` in the folder `dirFd` (or the
// working folder for AT_FDCWD with a `stem` holding the folder) with
// O_CREAT|O_EXCL|O_NOFOLLOW, so neither an existing file nor a planted
// link is ever opened. Gives the descriptor, or -1 with errno set;
// `name` receives the name used.
int CreateTemporaryAt(int dirFd, const std::string& stem, const std::string& suffix, mode_t mode,
                      std::string& name);

// Renames `from` onto `to` (both in `dirFd`) only when `to` is missing or
// a regular file; a device, folder, link or anything else that appeared
// there is left alone. Empty on success, otherwise the reason naming
// `shownAs`.
std::string ReplaceRegularAt(int dirFd, const std::string& from, const std::string& to,
                             const std::string& shownAs, std::int32_t language = Language);

// The words for a file that is not regular, as in "X is a named pipe".
std::string FileKindText(mode_t mode, std::int32_t language = Language);
