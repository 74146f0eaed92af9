// Paste in the disk files window: copying or moving the user's real files
// and folders into a folder. Nothing existing is replaced without the
// caller's consent, a move that cannot rename copies, checks the copy and
// only then removes the source, and every failure names its file.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class TransferMode { Copy, Move };

struct TransferProblem {
    std::string path; // the file or folder that could not be copied or moved
    std::string reason;
};

struct TransferOutcome {
    std::vector<std::string> done;    // targets written
    std::vector<std::string> skipped; // targets the caller chose to keep
    std::vector<TransferProblem> problems;
};

// Asked once for each target that already exists; true replaces it.
using ConfirmOverwrite = std::function<bool(const std::string& target)>;

// Copies or moves each of `sources` (files or folders) into `targetFolder`
// under its own name. A source pasted into its own folder is left alone; a
// folder is never put inside itself.
TransferOutcome TransferItems(const std::vector<std::string>& sources,
                              const std::string& targetFolder, TransferMode mode,
                              const ConfirmOverwrite& confirmOverwrite);
