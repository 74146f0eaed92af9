// What the viewer does without a window: list, check and extract a
// publication. Each writes its report to `out`, problems to `err`, and
// returns the process exit status (0 success, 1 a problem was found).
#pragma once

#include <ostream>
#include <string>

class Publication;

int ListPublication(const Publication& publication, std::ostream& out);
int CheckPublication(const Publication& publication, std::ostream& out, std::ostream& err);
// Writes every entry below `dir` (created when missing). Names that would
// leave `dir` are refused and reported; an entry is written to a temporary
// name first, so a failure never leaves a partial file under its own name.
int ExtractPublication(const Publication& publication, const std::string& dir, std::ostream& out,
                       std::ostream& err);
