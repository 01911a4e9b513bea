#include "platform/gui/WxPrintJob.h"

#include "platform/Text.h"

#include <wx/cmndata.h>
#include <wx/gtk/print.h>

#include <dlfcn.h>

namespace platform::gui {

std::wstring OutputFileName(const std::wstring& jobName) {
    std::wstring name;
    for (wchar_t c : jobName) {
        name += c == L'/' || c == L'\\' || c < L' ' ? L'_' : c;
    }
    const std::size_t first = name.find_first_not_of(L" .");
    if (first == std::wstring::npos) {
        return L"Quorvantelix";
    }
    return name.substr(first);
}

void ProposeOutputFileName(wxPrintData& data, const std::wstring& jobName) {
    // GTK's print settings behind the data, set through GTK itself (looked up
    // in the toolkit the program runs on): the file printer builds its
    // proposal from "output-basename" when no "output-uri" is set.
    using SetSetting = void (*)(void*, const char*, const char*);
    static const auto setSetting = reinterpret_cast<SetSetting>(dlsym(RTLD_DEFAULT, "gtk_print_settings_set"));
    data.ConvertToNative();
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    if (setSetting && native && native->GetPrintConfig()) {
        setSetting(native->GetPrintConfig(), "output-basename", ToUtf8(OutputFileName(jobName)).c_str());
    }
}

} // namespace platform::gui
