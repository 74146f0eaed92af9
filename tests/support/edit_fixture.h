// What the editing core's tests share: a reset project with the program's
// start-up admission rules and English messages, and small readers of the
// project tree.
#pragma once

#include "model/project_model.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Before each test, messages are switched to English and the project is reset to the program's
// start-up defaults; after each test, the folder tree built under Root is freed.
class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Language has to be set before AssignMessages, which picks each form from Language at the
        // moment of the call.
        Language = 1;
        AssignMessages();
        TProjDef defaults;
        InitProgramDefaults(defaults);
        ResetProject(project, defaults);
    }
    void TearDown() override { FreeDirTree(project.Root); }

    TVLProject project;
};

// Gives direct subfolder names in stored order, and an empty list when Dirs is null.
inline std::vector<std::string> SubfolderNames(const TDirData& folder) {
    std::vector<std::string> names;
    if (folder.Dirs)
        for (const auto& dir : *folder.Dirs)
            names.push_back(dir->Name);
    return names;
}

inline std::vector<std::string> EntryNames(const TDirData& folder) {
    std::vector<std::string> names;
    if (folder.Files)
        for (const auto& file : *folder.Files)
            names.push_back(file->Name);
    return names;
}

// Returns the first direct subfolder with exactly this name, or null; the folder's list still owns
// the result.
inline TDirData* Subfolder(const TDirData& folder, const std::string& name) {
    if (folder.Dirs)
        for (const auto& dir : *folder.Dirs)
            if (dir->Name == name)
                return dir.get();
    return nullptr;
}

inline TFileData* Entry(const TDirData& folder, const std::string& name) {
    if (folder.Files)
        for (const auto& file : *folder.Files)
            if (file->Name == name)
                return file.get();
    return nullptr;
}

// Counts files in the folder and in all of its subfolders, but not the folders themselves: two
// files plus a subfolder holding three gives 5.
inline int CountEntries(const TDirData& folder) {
    int count = folder.Files ? static_cast<int>(folder.Files->size()) : 0;
    if (folder.Dirs)
        for (const auto& dir : *folder.Dirs)
            count += CountEntries(*dir);
    return count;
}
