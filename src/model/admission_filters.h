// Which disk files may enter a project, and the details taken from disk
// when an entry is created.
#pragma once

#include "model/project_model.h"

#include <string>

// Rebuilds SkipCount/SkipExt from text; SkipList itself is left alone.
void ParseSkipList(TVLProject& project, const std::string& text);
// True when the rules of `project` refuse the file (name with or without a path).
bool IsSkippedFile(const TVLProject& project, const std::string& name);
// The same, with the rules of CurrentProject.
bool IsSkippedFile(const std::string& name);
TMyFileInfo GetFileDetails(const std::string& path);
