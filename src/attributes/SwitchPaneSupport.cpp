#include "attributes/SwitchPaneSupport.h"
#include "platform/Text.h"

namespace switch_pane {

platform::ViewMessages& View() {
    static platform::ViewMessages nobody;
    platform::ViewMessages* view = platform::View();
    return view != nullptr ? *view : nobody;
}

bool HasSelvPages() {
    platform::MainFrameMessages* frame = platform::MainFrame();
    return frame != nullptr && frame->HasSelvPages();
}

void ReplaceAll(std::wstring& text, const std::wstring& pattern, const std::wstring& replacement) {
    if (pattern.empty()) {
        return;
    }
    std::wstring result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(pattern); at != std::wstring::npos; at = text.find(pattern, start)) {
        result.append(text, start, at - start);
        result += replacement;
        start = at + pattern.size();
    }
    result.append(text, start, std::wstring::npos);
    text = std::move(result);
}

std::wstring CutBeforeQualifier(const std::wstring& text) {
    return text.substr(0, text.find(L" ("));
}

} // namespace switch_pane
