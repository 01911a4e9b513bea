// Makes the Demo project the program ships, by working the editor itself.
//
//   MakeDemo <output folder>
//
// Writes the Demo's page and settings files into the output folder (the
// committed copy lives in resources/demo). Fails, naming what went wrong,
// when the session met a message, question or dialog it did not expect.

#include "demo/DemoProject.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: MakeDemo <output folder>\n";
        return 2;
    }
    // A user-data folder of its own, so that the session touches nothing of the user's.
    std::string home = (std::filesystem::temp_directory_path() / "qv-make-demo-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        std::cerr << "MakeDemo: no scratch folder\n";
        return 1;
    }
    setenv("QUORVANTELIX_HOME", home.c_str(), 1);
    std::vector<std::wstring> faults;
    const bool made = demo::MakeDemoProject(argv[1], faults);
    for (const std::wstring& fault : faults) {
        std::wcerr << L"MakeDemo: " << fault << L"\n";
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return made ? 0 : 1;
}
