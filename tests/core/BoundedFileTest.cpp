// Files from outside are read only when they are regular files within their limit: a device, a
// FIFO without a writer or a folder is refused at once, a file over the limit without reading it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/core/BoundedFile.h"

namespace kg::test {
namespace {

namespace fs = std::filesystem;

// One input with its expected outcome: make receives the emptied test folder, prepares the file
// and returns the path to read. The content counts only where refusal is null.
struct FileCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;
    const char* refusal;  // null: read whole
    std::string content;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

fs::path WriteBytes(const fs::path& dir, std::size_t n) {
    const fs::path file = dir / "file";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << std::string(n, 'x');
    return file;
}

class BoundedFileRead : public ::testing::TestWithParam<FileCase> {
protected:
    // The cases of one process share this path, so each starts by clearing what an earlier one
    // left.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kg-bounded-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(BoundedFileRead, ReadsOnlyARegularFileWithinTheLimit) {
    // Filled beforehand, so the test sees that a refusal empties the string and a success replaces
    // its text.
    std::string out = "stale";
    const Status read = BoundedFile::Read(GetParam().make(dir), 16, out);
    if (GetParam().refusal) {
        EXPECT_EQ(read.error(), GetParam().refusal);
        EXPECT_EQ(out, "");
    } else {
        EXPECT_TRUE(read.ok()) << read;
        EXPECT_EQ(out, GetParam().content);
    }
}

// The last argument names each case in the test list, so names must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, BoundedFileRead,
    ::testing::Values(
        FileCase{"Empty", [](const fs::path& d) { return WriteBytes(d, 0); }, nullptr, ""},
        FileCase{"AtTheLimit", [](const fs::path& d) { return WriteBytes(d, 16); }, nullptr, std::string(16, 'x')},
        FileCase{"OneOverTheLimit", [](const fs::path& d) { return WriteBytes(d, 17); },
                 "is 17 bytes, more than the 16 bytes allowed", ""},
        FileCase{"EndlessDevice", [](const fs::path&) { return fs::path("/dev/zero"); }, "is not a regular file", ""},
        FileCase{"FifoWithoutAWriter",
                 [](const fs::path& d) {
                     // A plain blocking open of a FIFO for reading waits until a writer comes, so
                     // a reader that opened it that way would hang here instead of failing.
                     const fs::path fifo = d / "fifo";
                     ::mkfifo(fifo.c_str(), 0600);
                     return fifo;
                 },
                 "is not a regular file", ""},
        FileCase{"Folder", [](const fs::path& d) { return d; }, "is not a regular file", ""},
        FileCase{"Missing", [](const fs::path& d) { return d / "none"; }, "cannot be read (No such file or directory)", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kg::test
