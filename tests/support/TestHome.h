#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh, empty user-data folder for one test. While it lives, QUORVANTELIX_HOME
// points at it, so the program's folders (Projects/, config/) are made inside it.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Projects() const { return root_ / "Projects"; }
    std::filesystem::path ConfigDir() const { return root_ / "config"; }

private:
    std::filesystem::path root_;
    std::string previous_;
    bool hadPrevious_ = false;
};

// A scratch folder removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Child processes for tests that need a second instance of the program: a test
// registers a named function, then starts its own binary with RunChild; the
// child's exit code is the function's result.
using ChildMain = std::function<int(const std::vector<std::string>& args)>;
bool RegisterChild(const std::string& name, ChildMain main);
// Starts the child and waits for it; returns its exit code, or -1 when it could not start.
int RunChild(const std::string& name, const std::vector<std::string>& args);
// Starts the child without waiting; returns its pid, or -1.
int StartChild(const std::string& name, const std::vector<std::string>& args);
int WaitChild(int pid);

// Reads and writes whole files byte for byte, for fixtures and checks.
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace testing_support
