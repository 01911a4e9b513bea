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

std::wstring CutBeforeQualifier(const std::wstring& text) {
    return text.substr(0, text.find(L" ("));
}

} // namespace switch_pane
