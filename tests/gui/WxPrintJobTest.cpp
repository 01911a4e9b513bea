// A print job's name reaches the file the print dialog proposes for printing to a file.
#include "platform/gui/WxPrintJob.h"

#include "FrameTestSupport.h"

#include <wx/cmndata.h>
#include <wx/gtk/print.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>

namespace {

TEST(WxPrintJobTest, TheJobsNameIsTheProposedFileName) {
    // The toolkit's own print settings come with the toolkit.
    ASSERT_TRUE(gui_tests::EnsureToolkit());
    using GetSetting = const char* (*)(void*, const char*);
    const auto getSetting = reinterpret_cast<GetSetting>(dlsym(RTLD_DEFAULT, "gtk_print_settings_get"));
    ASSERT_NE(getSetting, nullptr);
    wxPrintData data;
    platform::gui::ProposeOutputFileName(data, L"Villa Stuklijst");
    // A copy, as the print dialog takes one, proposes the same.
    wxPrintData copy = data;
    copy.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(copy.GetNativeData());
    ASSERT_NE(native, nullptr);
    const char* proposed = getSetting(native->GetPrintConfig(), "output-basename");
    ASSERT_NE(proposed, nullptr);
    EXPECT_EQ(std::string(proposed), "Villa Stuklijst");
}

TEST(WxPrintJobTest, AJobsNameBecomesAFileName) {
    struct Case {
        const wchar_t* job;
        const wchar_t* file;
    } cases[] = {
        {L"Villa", L"Villa"},   {L"Woning Gent Nomenclature", L"Woning Gent Nomenclature"},
        {L"A/B\\C", L"A_B_C"},  {L"..", L"Quorvantelix"},
        {L"", L"Quorvantelix"}, {L"\u00c9t\u00e9 Bill of Materials", L"\u00c9t\u00e9 Bill of Materials"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::gui::OutputFileName(c.job), c.file);
    }
}

} // namespace
