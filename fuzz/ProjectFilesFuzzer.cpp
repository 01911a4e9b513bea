// The project's own record files: any bytes as the installation data, the
// administrative data and the project settings of the open project. Each read
// ends without a notice, but for bytes that are no stored text, which the
// installation data and the settings refuse with their read error and leave
// as they are, and for installation data that does not read as its labelled
// lines, refused the same way and told once however often it is loaded; a
// record that was read and written again reads back the same; the lookups
// over the buildings and floors and every settings getter run over whatever
// was read.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/AdminData.h"
#include "project/AdminDataRecord.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// The open project, as the main window names it.
class FuzzFrame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return kFuzzProject; }
    void FillBuildingMenu(const std::wstring&) override {}
};

void CheckInstallationData(const std::filesystem::path& folder, const std::string& input) {
    QV_FUZZ_CHECK(platform::WriteFileBytes(folder / "InputInstallatieData.txt", input));
    NoticeRecorder notices;
    InstallationData data;
    InstallationDataRecord record;
    if (!data.Load(record, true)) {
        QV_FUZZ_CHECK(!input.empty());
        QV_FUZZ_CHECK(notices.notices.size() == 1 && notices.notices.front().fileError &&
                      notices.notices.front().number == 3);
        QV_FUZZ_CHECK(!InstallationData::CheckFile(folder, 26));
        InstallationData().GetBuildings();
        QV_FUZZ_CHECK(notices.notices.size() == 1);
        QV_FUZZ_CHECK(platform::ReadFileBytes(folder / "InputInstallatieData.txt") == input);
        return;
    }
    QV_FUZZ_CHECK(platform::IsStoredText(input));
    QV_FUZZ_CHECK(InstallationData::CheckFile(folder, 26));
    QV_FUZZ_CHECK(notices.notices.empty());
    QV_FUZZ_CHECK(data.Save(record, false));
    InstallationDataRecord again;
    QV_FUZZ_CHECK(data.Load(again, true));
    QV_FUZZ_CHECK(record == again);

    InstallationData lookups;
    lookups.CountBuildings();
    lookups.GetBuildings();
    for (const std::wstring& number : {std::wstring(L"0"), std::wstring(L"1"), std::wstring(L"99999999999"),
                                       record[InstallationDataRecord::kMeterBoxBuilding]}) {
        const std::wstring name = lookups.GetBuildingName(number);
        lookups.GetBuildingNumber(name);
        std::int32_t lowest = 0;
        std::int32_t highest = 0;
        lookups.GetFloorRange(name, lowest, highest);
    }
    lookups.GetMeterBoxBuilding();
    lookups.GetMeterBoxFloor();
}

void CheckAdminData(const std::filesystem::path& folder, const std::string& input) {
    QV_FUZZ_CHECK(platform::WriteFileBytes(folder / "AdministrationData.txt", input));
    NoticeRecorder notices;
    AdminData data;
    AdminDataRecord record;
    const std::int32_t read = data.Read(record, kFuzzProject);
    QV_FUZZ_CHECK(read == 0 || read == 1);
    QV_FUZZ_CHECK(notices.notices.empty());
    QV_FUZZ_CHECK(data.Write(record, folder / "AdministrationData.txt"));
    AdminDataRecord again;
    QV_FUZZ_CHECK(data.Read(again, kFuzzProject) == 0);
    QV_FUZZ_CHECK(record == again);
}

void CheckSettings(const std::filesystem::path& folder, const std::string& input) {
    QV_FUZZ_CHECK(platform::WriteFileBytes(folder / "ProjectData.log", input));
    NoticeRecorder notices;
    ResetProjectGlobals();
    ProjectData settings;
    settings.GetDataVersion();
    settings.GetDataVersion(kFuzzProject);
    settings.GetFontSize();
    settings.GetFormat();
    settings.GetEendraadScale();
    settings.GetPrintOrder();
    settings.GetDoNotPrintList();
    settings.GetNamesWithNumbers();
    settings.GetShortCircuitCurrent();
    if (platform::IsStoredText(input)) {
        QV_FUZZ_CHECK(notices.notices.empty());
        QV_FUZZ_CHECK(settings.ReadDataVersion(kFuzzProject).has_value());
    } else {
        for (const Notice& notice : notices.notices) {
            QV_FUZZ_CHECK(notice.fileError && notice.number == 3 && notice.context == L"ProjectData");
        }
        QV_FUZZ_CHECK(!settings.ReadDataVersion(kFuzzProject).has_value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = FuzzProjectFolder();
    FuzzFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver(&frame);
    const std::string input(reinterpret_cast<const char*>(data), size);
    CheckInstallationData(folder, input);
    CheckAdminData(folder, input);
    CheckSettings(folder, input);
    ResetProjectGlobals();
    return 0;
}
