// The step to data version 21 on the installation data: any bytes as
// "InputInstallatieData.txt". Its lines up to the first empty one stay, the
// six cable keys follow, and the program's own reader completes the file.
#include "To26FuzzSupport.h"

#include "project/InstallationData.h"
#include "upgrade/to21/Translate21.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = to26_fuzz::CleanProject() / "InputInstallatieData.txt";
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));
    std::vector<std::wstring> kept;
    {
        platform::TextLineReader lines(input);
        std::wstring line;
        while (lines.ReadLine(line) && !line.empty()) {
            kept.push_back(line);
        }
    }
    QV_FUZZ_CHECK(Translate21::AddCableDataKeys(kFuzzProject));
    std::vector<std::wstring> expected = kept;
    for (const wchar_t* key : Translate21::kCableDataKeys) {
        expected.push_back(key);
    }
    const std::optional<platform::TextLines> written = platform::ReadLines(file);
    QV_FUZZ_CHECK(written && *written == expected);
    return 0;
}
