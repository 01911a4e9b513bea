// The table page file: any bytes as a table's file in a project folder.
// Loading keeps the file as it was and either reads a table (the state is 0
// exactly when the first line is the title, and no row read is empty) or
// refuses a damaged file with its read error as the only notice. A table changed and
// saved loads again into the same state and rows, and an empty file, which
// is no table, is never written. Drawing the table and clicking over it stay
// inside its rows.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "pages/TableData.h"
#include "platform/DeviceContext.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "view/DeferredText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// The page file every input is written to.
const std::filesystem::path& TableFilePath() {
    static const std::filesystem::path path = FuzzProjectFolder() / "Table_A.txt";
    return path;
}

std::string Bytes(const std::filesystem::path& path) {
    return platform::ReadFileBytes(path).value_or(std::string("\x01missing"));
}

// Draws the table and clicks over its columns and rows, with the table
// bottom of the first drawing while rows come and go.
void UseTable(TableData& table) {
    static platform::Bitmap sheet(160, 120);
    static const platform::FixedTextMeasurer measurer(0.5);
    platform::DeviceContext dc(sheet);
    dc.SetTextMeasurer(&measurer);
    const platform::Rect page{0, 0, 1430, 830};
    DeferredTexts().clear();
    table.Draw(0, false, page, dc);
    for (std::int32_t y = 300; y < 830; y += 9) {
        for (std::int32_t x : {1, 1363, 1393, 1340}) {
            bool changed = false;
            const std::int32_t index = table.HandleClick({x, y}, page, changed);
            QV_FUZZ_CHECK(index >= -1 && index < table.GetRowCount());
        }
    }
    table.Draw(0, false, page, dc);
    table.Draw(0, true, page, dc);
    DeferredTexts().clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& file = TableFilePath();
    ResetProjectGlobals();
    NoticeRecorder notices;
    const std::string input(reinterpret_cast<const char*>(data), size);
    QV_FUZZ_CHECK(platform::WriteFileBytes(file, input));

    TableData table;
    const bool loaded = table.Load(kFuzzProject, L"A", -1);
    QV_FUZZ_CHECK(Bytes(file) == input);
    if (!loaded) {
        QV_FUZZ_CHECK(notices.notices.size() == 1);
        const Notice& notice = notices.notices.front();
        QV_FUZZ_CHECK(notice.fileError && notice.number == 3 && notice.context == L"TableData");
        UseTable(table);
        return 0;
    }
    QV_FUZZ_CHECK(notices.notices.empty());
    for (const std::wstring& row : table.Rows()) {
        QV_FUZZ_CHECK(!row.empty());
    }
    // Any line end ends the first line, a lone CR too.
    const bool titled = input.substr(0, input.find_first_of("\r\n")) == "UITWENDIGE INVLOEDSFACTOREN";
    QV_FUZZ_CHECK((table.GetState() == 0) == titled);

    // Rows change only in a table; a file that is no table is never written.
    const bool changed = table.SetRow(0, table.GetRow(0) + L"x;");
    QV_FUZZ_CHECK(changed == (titled && table.GetRowCount() > 0));
    QV_FUZZ_CHECK(table.Save());
    if (!changed) {
        QV_FUZZ_CHECK(Bytes(file) == input);
    }
    TableData again;
    QV_FUZZ_CHECK(again.Load(kFuzzProject, L"A", -1));
    QV_FUZZ_CHECK(again.Rows() == table.Rows());
    QV_FUZZ_CHECK(again.GetState() == table.GetState());
    QV_FUZZ_CHECK(notices.notices.empty());
    UseTable(table);
    return 0;
}
