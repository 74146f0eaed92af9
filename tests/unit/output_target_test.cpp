// Outputs that are not regular files: every writer of a whole file (the
// project file, the publication) refuses a device, a FIFO, a socket, a
// folder or a link leading to none of these before anything is written,
// and writes through a link to a regular file without replacing the link.
#include "builder/publication_output.h"
#include "model/atomic_file.h"
#include "model/output_target.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const std::string& tag) {
    const fs::path dir =
        fs::temp_directory_path() / ("tb-output-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A socket bound at `path`; the node stays after the descriptor closes.
bool MakeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

struct Special {
    const char* label;
    const char* expected; // in the refusal
    std::function<bool(const fs::path&)> make;
};

const Special kSpecials[] = {
    {"FIFO", "is a named pipe (FIFO), not a regular file",
     [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    {"socket", "is a socket, not a regular file", MakeSocket},
    {"folder", "is a folder", [](const fs::path& p) { return fs::create_directory(p); }},
    // A node like /dev/null, made here so a failure never touches the real one.
    {"device", "is a device, not a regular file",
     [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    {"link to a FIFO", "is a named pipe (FIFO), not a regular file",
     [](const fs::path& p) {
         return ::mkfifo((p.string() + ".fifo").c_str(), 0600) == 0 &&
                ::symlink((p.string() + ".fifo").c_str(), p.c_str()) == 0;
     }},
    {"dangling link", "is a symbolic link that leads to no file",
     [](const fs::path& p) {
         return ::symlink((p.string() + ".nowhere").c_str(), p.c_str()) == 0;
     }},
};

// The two writers, each giving the refusal (empty when written).
struct Writer {
    const char* label;
    std::function<std::string(const fs::path&)> write;
};

const Writer kWriters[] = {
    {"project file",
     [](const fs::path& p) {
         const std::uint8_t bytes[] = {'V', 'L', 'P', 'R'};
         return WriteFileAtomically(p.string(), bytes).Error;
     }},
    {"publication",
     [](const fs::path& p) {
         try {
             PublicationFile file(p.string());
             file.Write(reinterpret_cast<const std::uint8_t*>("PACK"), 4);
             file.Commit();
             return std::string();
         } catch (const EOutputFileError& error) {
             return std::string(error.what());
         }
     }},
};

mode_t TypeOf(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace

TEST(OutputTarget, NonRegularOutputsAreRefusedAndLeftAsTheyWere) {
    Language = 1;
    for (const Writer& writer : kWriters)
        for (const Special& special : kSpecials) {
            SCOPED_TRACE(std::string(writer.label) + " over " + special.label);
            const fs::path dir = FreshDir("special");
            const fs::path output = dir / "out";
            if (!special.make(output)) {
                // Only a device node needs privileges the test may lack.
                EXPECT_STREQ(special.label, "device") << std::strerror(errno);
                continue;
            }
            const mode_t before = TypeOf(output);
            EXPECT_NE(writer.write(output).find(special.expected), std::string::npos);
            EXPECT_EQ(TypeOf(output), before);
            for (const auto& entry : fs::directory_iterator(dir))
                EXPECT_EQ(entry.path().filename().string().find(".out."), std::string::npos)
                    << "temporary file left: " << entry.path();
            fs::remove_all(dir);
        }
}

TEST(OutputTarget, ALinkToARegularFileIsWrittenThroughAndStays) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.label);
        const fs::path dir = FreshDir("link");
        std::ofstream(dir / "real") << "old";
        fs::create_symlink(dir / "real", dir / "out");
        EXPECT_EQ(writer.write(dir / "out"), "");
        EXPECT_TRUE(fs::is_symlink(dir / "out"));
        EXPECT_NE(Read(dir / "real"), "old");
        fs::remove_all(dir);
    }
}

// What appeared at the target while the file was written is never
// replaced by the rename, except a regular file.
TEST(OutputTarget, TheFinalRenameReplacesOnlyARegularFile) {
    Language = 1;
    const fs::path dir = FreshDir("rename");
    std::ofstream(dir / "temp") << "new";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const std::string refused =
        ReplaceRegularAt(AT_FDCWD, (dir / "temp").string(), (dir / "fifo").string(), "shown");
    EXPECT_EQ(refused,
              "shown is a named pipe (FIFO), not a regular file: nothing was written to it");
    EXPECT_EQ(TypeOf(dir / "fifo"), static_cast<mode_t>(S_IFIFO));
    std::ofstream(dir / "old") << "old";
    EXPECT_EQ(ReplaceRegularAt(AT_FDCWD, (dir / "temp").string(), (dir / "old").string(), "old"),
              "");
    EXPECT_EQ(Read(dir / "old"), "new");
    fs::remove_all(dir);
}
