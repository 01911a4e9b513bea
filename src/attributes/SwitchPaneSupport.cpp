/*
 * Supplies the pages with a view receiver that needs no null check, a project test that is false
 * without a main window, and small text helpers.
 */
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

bool IsOneOf(const std::wstring& text, std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names) {
        if (text == name) {
            return true;
        }
    }
    return false;
}

std::wstring TakeEntry(std::wstring& list) {
    const std::size_t end = list.find(L';');
    std::wstring entry = list.substr(0, end);
    // "a;b" returns "a" and leaves "b"; without a semicolon the list ends up empty.
    list.erase(0, end == std::wstring::npos ? list.size() : end + 1);
    return entry;
}

} // namespace switch_pane
