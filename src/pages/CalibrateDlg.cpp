/*
 * Turns a page length between metres and the text of an input field, and checks what the user
 * types. SetInitialLength prepares the text, OnInitDialog decides whether it is shown,
 * OnChangeLength cuts wrong input while typing, and OnClickedOk turns the final text into the
 * stored length and choice. A length of -1 stands for no calibration throughout. Commas are shown
 * to the user, but become points before a number is read.
 */
#include "pages/CalibrateDlg.h"

#include "common/MessageCatalogue.h"
#include "platform/Text.h"
#include "settings/Config.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <string>

namespace {

// Applied after rounding to 0.1, so 0.96 becomes 1.0 and passes, while 0.94 becomes 0.9 and is
// refused.
constexpr double kSmallestLength = 1.0;

} // namespace

void CalibrateDlg::SetInitialLength(double metres) {
    char buffer[64];
    // Printed without the process locale, which could make the point a comma already.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, metres, std::chars_format::fixed, 1);
    initialText_.clear();
    // A number too long for the buffer ends here and leaves the initial text empty.
    if (error != std::errc{}) {
        return;
    }
    for (const char* c = buffer; c != end; ++c) {
        initialText_ += *c == '.' ? L',' : static_cast<wchar_t>(*c);
    }
}

// The members are written before the minimum is checked, so GetLength and IsWidth hold an accepted
// answer only after this returned true.
bool CalibrateDlg::OnClickedOk(const std::wstring& lengthText, bool widthChecked) {
    const std::wstring typed = platform::Trim(lengthText);
    std::string number;
    for (wchar_t c : typed) {
        // A character outside ASCII becomes a question mark, at which from_chars stops, instead of
        // being narrowed to some other character.
        number += c == L',' ? '.' : (c < 0x80 ? static_cast<char>(c) : '?');
    }
    if (number.empty() || number == "0" || typed == L"0,0") {
        length_ = -1.0;
        return true;
    }
    double value = 0.0;
    // Reads the leading number and ignores what follows it, so 12.5.3 gives 12.5. Text that does
    // not start with a number becomes 0 and is refused by the minimum.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error != std::errc{}) {
        value = 0.0;
    }
    // Rounds to one decimal: 12.36 becomes 124.1, is cut to 124 and gives 12.4.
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

CalibrateDlg::Texts CalibrateDlg::GetTexts() const {
    Texts texts{L"Kalibreer Lengte",
                L"Geef de breedte of hoogte van het tekenblad in om de lengtes van de muren te kunnen ingeven en zo "
                L"op schaal te kunnen tekenen. Maak het veld leeg om het tekenen op schaal te be\u00EBindigen.",
                L"Breedte",
                L"Hoogte",
                L"Annuleren",
                L"OK"};
    // The Dutch texts set above stay for any language other than FR and EN.
    const std::wstring language = Config::Instance()->GetLanguage();
    if (language == L"FR") {
        texts.caption = L"Calibrez Longueurs";
        texts.explanation = L"Entrez la largeur ou la hauteur de la page afin de pouvoir entrer des longueurs de mur "
                            L"et ainsi dessiner \u00E0 l\u2019\u00E9chelle. Effacez le champ pour terminer le dessin "
                            L"\u00E0 l\u2019\u00E9chelle.";
        texts.width = L"Largeur";
        texts.height = L"Hauteur";
        texts.cancel = L"Annuler";
    } else if (language == L"EN") {
        texts.caption = L"Calibrate Length";
        texts.explanation = L"Enter the width or height of the page in order to be able to enter wall lengths and so "
                            L"to draw to scale. Clear the field to end drawing at scale.";
        texts.width = L"Width";
        texts.height = L"Height";
        texts.cancel = L"Cancel";
    }
    return texts;
}

// SetInitialLength turns -1 into -1,0; this recognises it and opens the dialog with an empty
// field, which OnClickedOk reads back as -1.
std::wstring CalibrateDlg::OnInitDialog() const {
    std::wstring number;
    for (wchar_t c : platform::Trim(initialText_)) {
        number += c == L',' ? L'.' : c;
    }
    wchar_t* end = nullptr;
    const double value = std::wcstod(number.c_str(), &end);
    return end != number.c_str() && value == -1.0 ? std::wstring() : initialText_;
}

bool CalibrateDlg::OnChangeLength(std::wstring& text) const {
    std::wstring typed = platform::Trim(text);
    bool cut = false;
    // Everything from the first wrong character on is dropped, not just that character: 12a5
    // becomes 12.
    const std::size_t wrong = typed.find_first_not_of(L".,0123456789");
    if (wrong != std::wstring::npos) {
        ShowMessage(L"", 1, false, L"");
        typed.erase(wrong);
        cut = true;
    }
    const std::size_t first = typed.find_first_of(L".,");
    // The test for npos matters, because npos + 1 wraps to 0 and would search from the start. With
    // 1,2.5 the second separator is at index 3 and the text becomes 1,2.
    const std::size_t second = first == std::wstring::npos ? first : typed.find_first_of(L".,", first + 1);
    if (second != std::wstring::npos) {
        ShowMessage(L"", 1, false, L"");
        typed.erase(second);
        cut = true;
    }
    // Spaces trimmed off without a cut do not count as a change, so the field keeps them and the
    // result is false.
    if (cut) {
        text = typed;
    }
    return cut;
}
