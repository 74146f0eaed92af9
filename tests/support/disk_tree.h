// A scratch folder on disk for tests of code that reads disk folders:
// files, folders and symbolic links made by relative path, and the whole
// folder removed when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class DiskTree {
public:
    explicit DiskTree(const std::string& tag) {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("tomebind3-" + tag + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(++counter));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~DiskTree() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    DiskTree(const DiskTree&) = delete;
    DiskTree& operator=(const DiskTree&) = delete;

    // The absolute path of `relative` inside the tree (the tree for "").
    std::string Path(const std::string& relative = "") const {
        return relative.empty() ? root_.string() : (root_ / relative).string();
    }
    // A file holding `content`, its folders created.
    std::string File(const std::string& relative, const std::string& content = "x") const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string Folder(const std::string& relative) const {
        std::filesystem::create_directories(root_ / relative);
        return Path(relative);
    }
    // A symbolic link at `relative` whose text is `target`.
    std::string Link(const std::string& relative, const std::string& target) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::create_symlink(target, path);
        return path.string();
    }

private:
    std::filesystem::path root_;
};
