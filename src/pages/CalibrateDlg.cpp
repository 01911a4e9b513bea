#include "pages/CalibrateDlg.h"

#include "platform/Text.h"

#include <charconv>
#include <string>

void CalibrateDlg::OnOK(const std::wstring& lengthText, bool widthChosen) {
    lengthText_ = lengthText;
    widthChosen_ = widthChosen;
    const std::wstring trimmed = platform::Trim(lengthText);
    if (trimmed.empty()) {
        length_ = -1.0;
        return;
    }
    std::string narrow;
    for (wchar_t c : trimmed) {
        narrow += c == L',' ? '.' : (c < 0x80 ? static_cast<char>(c) : '?');
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    (void)end;
    length_ = error == std::errc{} ? value : 0.0;
}

platform::DialogResult CalibrateDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}
