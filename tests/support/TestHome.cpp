/*
 * Provides temporary folders, whole-file access and child processes that run the same binary
 * again. StartChild passes a registered name on the command line, RunRegisteredChild looks it up
 * in the new process, and WaitChild returns the function's result as an exit code. Since execv
 * discards the parent's memory, the child must register the name itself before the lookup.
 */
#include "TestHome.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

std::filesystem::path MakeTempFolder(const char* prefix) {
    // mkdtemp overwrites the six X characters in place, so pattern then holds the real folder
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    return pattern;
}

std::map<std::string, ChildMain>& Children() {
    // Built on first use, so registrations made during static initialisation in other source files
    // find a ready map.
    static std::map<std::string, ChildMain> children;
    return children;
}

} // namespace

TestHome::TestHome() : root_(MakeTempFolder("qv-home-")) {
    if (const char* old = std::getenv("QUORVANTELIX_HOME")) {
        previous_ = old;
        // The flag tells a variable that was set but empty from one that was not set, so the
        // destructor restores either state.
        hadPrevious_ = true;
    }
    setenv("QUORVANTELIX_HOME", root_.c_str(), 1);
}

TestHome::~TestHome() {
    if (hadPrevious_) {
        setenv("QUORVANTELIX_HOME", previous_.c_str(), 1);
    } else {
        unsetenv("QUORVANTELIX_HOME");
    }
    std::error_code ec;
    // The error_code form reports a failed removal without throwing out of the destructor.
    std::filesystem::remove_all(root_, ec);
}

TempDir::TempDir() : path_(MakeTempFolder("qv-tmp-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool RegisterChild(const std::string& name, ChildMain main) {
    Children()[name] = std::move(main);
    return true;
}

int StartChild(const std::string& name, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"/proc/self/exe", "--qv-child", name};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    argv[0] = self;
    pid_t pid = fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        std::vector<char*> raw;
        for (auto& a : argv) {
            raw.push_back(a.data());
        }
        raw.push_back(nullptr);
        execv(self.c_str(), raw.data());
        // _exit skips the exit handlers and stream buffers inherited from the parent. A failed
        // execv thus shows up as exit code 127.
        _exit(127);
    }
    return pid;
}

int WaitChild(int pid) {
    int status = 0;
    // The negative pid of a failed start is caught first, because waitpid takes -1 to mean any
    // child. A child ended by a signal also gives -1.
    if (pid < 0 || waitpid(pid, &status, 0) < 0) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunChild(const std::string& name, const std::vector<std::string>& args) {
    return WaitChild(StartChild(name, args));
}

int RunRegisteredChild(int argc, char** argv) {
    std::string name = argv[2];
    auto it = Children().find(name);
    if (it == Children().end()) {
        return 126;
    }
    // The caller must have checked that argc is at least 3. With argc 5, the function receives
    // argv[3] and argv[4].
    std::vector<std::string> args(argv + 3, argv + argc);
    return it->second(args);
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    // A file that cannot be opened gives an empty string, just as an empty file does.
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace testing_support
