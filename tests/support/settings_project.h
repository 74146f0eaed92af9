// A small project whose entries point at real files in a temporary
// folder, for the tests of the publication settings: a first page in the
// root, a page two folders down, a DLL and two skin INI files.
#pragma once

#include "model/project_model.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

// Fixture that owns its own temporary folder on disk and a project whose file entries carry Path
// values pointing at copies written there; the folder is removed again when the fixture is
// destroyed.
class SettingsProject {
public:
    SettingsProject() {
        // The process id keeps parallel test runs apart and the static counter keeps fixtures
        // within one run apart, so with pid 4242 the second fixture gets tb_settings_4242_2.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tb_settings_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
        std::filesystem::create_directories(folder_);
        TProjDef defaults;
        InitProgramDefaults(defaults);
        // The project is reset to program defaults first, so the name and the root set next
        // replace what the reset put there.
        ResetProject(project, defaults);
        project.ProjName = "book";
        project.Root = std::make_unique<TDirData>();
        Add(*project.Root, "index.htm", "<html><body><a href=\"book/texts/page.html\">on</a>");
        TDirData& book = AddFolder(*project.Root, "book");
        Add(AddFolder(book, "texts"), "page.html", "<p>page</p>");
        Add(*project.Root, "ext.dll", "MZ");
        TDirData& skins = AddFolder(*project.Root, "skins");
        Add(skins, "small.ini", "[WINDOW]\n\r");
        Add(skins, "large.ini", "[WINDOW]\n\r");
        Add(*project.Root, "notes.txt", "notes");
    }
    ~SettingsProject() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing when the folder is already
        // gone or cannot be removed.
        std::filesystem::remove_all(folder_, ignored);
    }
    // A copy would share folder_ and delete it a second time in its own destructor.
    SettingsProject(const SettingsProject&) = delete;
    SettingsProject& operator=(const SettingsProject&) = delete;

    const std::filesystem::path& DiskFolder() const { return folder_; }

    TVLProject project;

private:
    TDirData& AddFolder(TDirData& parent, const std::string& name) {
        auto dir = std::make_unique<TDirData>();
        dir->Name = name;
        // Ownership passes to the parent, so the returned reference is to the folder held in the
        // tree, which the caller fills.
        return *parent.AddDir(std::move(dir));
    }

    void Add(TDirData& dir, const std::string& name, const std::string& content) {
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        // The running file number keeps entries that share a name in different folders from
        // landing on the same disk file: index.htm is stored as 1_index.htm and page.html as
        // 2_page.html.
        file->Path = (folder_ / (std::to_string(++files_) + "_" + name)).string();
        std::ofstream(file->Path, std::ios::binary) << content;
        // Size is the content length in bytes, narrowed to 32 bits.
        file->Size = static_cast<std::int32_t>(content.size());
        dir.AddFile(std::move(file));
    }

    inline static int count_ = 0;
    std::filesystem::path folder_;
    int files_ = 0;
};
