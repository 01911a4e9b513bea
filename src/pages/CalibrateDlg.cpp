#include "pages/CalibrateDlg.h"

#include "common/MessageCatalogue.h"
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr double kSmallestLength = 1.0;

} // namespace

void CalibrateDlg::SetInitialLength(double metres) {
    char buffer[64];
    // Printed without the process locale, which could make the point a comma already.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, metres, std::chars_format::fixed, 1);
    initialText_.clear();
    if (error != std::errc{}) {
        return;
    }
    for (const char* c = buffer; c != end; ++c) {
        initialText_ += *c == '.' ? L',' : static_cast<wchar_t>(*c);
    }
}

bool CalibrateDlg::OnClickedOk(const std::wstring& lengthText, bool widthChecked) {
    const std::wstring typed = platform::Trim(lengthText);
    std::string number;
    for (wchar_t c : typed) {
        number += c == L',' ? '.' : (c < 0x80 ? static_cast<char>(c) : '?');
    }
    if (number.empty() || number == "0" || typed == L"0,0") {
        length_ = -1.0;
        return true;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error != std::errc{}) {
        value = 0.0;
    }
    length_ = std::trunc(value * 10.0 + 0.5) / 10.0;
    isWidth_ = widthChecked;
    if (length_ < kSmallestLength) {
        ShowMessage(L"CalibrateDlg", 1, false, L"");
        return false;
    }
    return true;
}

platform::DialogResult CalibrateDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}
