// The subcommands of tomebind3-cli. Each takes the arguments after its
// name, writes its output to stdout and its problems to stderr, and
// returns the exit code (0 success, 1 failure). Usage errors are thrown as
// EUsageError (exit code 2); failures may also be thrown as ECommandError.
#pragma once

#include <string>
#include <vector>

using Args = std::vector<std::string>;

int RunBuild(const Args& args);
int RunNew(const Args& args);
int RunInfo(const Args& args);
int RunList(const Args& args);
int RunCheck(const Args& args);
int RunExtract(const Args& args);
int RunRewrite(const Args& args);
int RunSet(const Args& args);

// Reads the stored program settings and new-project defaults (the store
// the window uses too), then sets the interface language from a --lang
// value ("cs" or "en") when one is given.
void LoadCliSettings(const std::string& lang);

// Opens a project file for the command line; the project's FileName is
// its absolute path. Throws ECommandError naming the file when it cannot be
// opened.
struct TVLProject;
void OpenProjectFile(TVLProject& project, const std::string& path);
