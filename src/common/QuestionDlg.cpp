#include "common/QuestionDlg.h"

#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "platform/Text.h"

#include <algorithm>
#include <string_view>

namespace {

// General messages of the catalogue (empty context).
constexpr std::int32_t kSymbolNotAllowed = 1;
constexpr std::int32_t kEmailNeedsAtAndDot = 9;
constexpr std::int32_t kValueNotEmpty = 10;
// "... solar panels can not be drawn on this line", context "QuestionDlg".
constexpr std::int32_t kTooManyPanels = 1;
// A panel needs at least this many units of line length.
constexpr double kMinimumLengthPerPanel = 10.0;

constexpr std::wstring_view kAccentedLetters = L"çâûîêôÂÊÛÎÔäëöïüÿÄËÜÏÖàèùìòÀÈÙÌÒáéúíóýÁÉÝÚÍÓãÃõÕ";
// The signs of general text; ':', ';' and '_' are missing on purpose, since
// answers become parts of file names and of ';'-separated lists.
constexpr std::wstring_view kSigns = L"&'(§!)-@€#+*/^$£µ[]%,=?.<>{}~|\"\\";

bool IsLetterOrDigitOrSpace(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L' ' ||
           kAccentedLetters.find(c) != std::wstring_view::npos;
}

} // namespace

QuestionDlg::QuestionDlg() = default;

QuestionDlg::~QuestionDlg() = default;

void QuestionDlg::SetQuestion(const std::wstring& prompt, bool digitsOnly, bool letters,
                              const std::wstring& initialAnswer) {
    prompt_ = prompt;
    digitsOnly_ = digitsOnly;
    letters_ = letters;
    initialAnswer_ = initialAnswer;
}

platform::DialogResult QuestionDlg::DoModal() {
    return platform::Ui().ShowDialog(*this);
}

std::wstring QuestionDlg::GetCancelCaption() const {
    const std::wstring& language = UiLanguage();
    if (language == L"FR") {
        return L"Annuler";
    }
    if (language == L"EN") {
        return L"Cancel";
    }
    return L"Annuleren";
}

bool QuestionDlg::AsksForEmail() const {
    return platform::Find(prompt_, L"email") >= 0;
}

bool QuestionDlg::IsAllowed(wchar_t c) const {
    if (c == L'_') {
        return AsksForEmail();
    }
    if (digitsOnly_) {
        return c >= L'0' && c <= L'9';
    }
    if (IsLetterOrDigitOrSpace(c)) {
        return true;
    }
    return !letters_ && kSigns.find(c) != std::wstring_view::npos;
}

bool QuestionDlg::IsAllowed(const std::wstring& text) const {
    return std::all_of(text.begin(), text.end(), [this](wchar_t c) { return IsAllowed(c); });
}

std::wstring QuestionDlg::OnInitDialog() {
    lastAccepted_.clear();
    if (digitsOnly_) {
        return {};
    }
    if (!IsAllowed(initialAnswer_)) {
        ShowMessage(L"", kSymbolNotAllowed, false, L"");
        return {};
    }
    lastAccepted_ = initialAnswer_;
    return initialAnswer_;
}

bool QuestionDlg::OnAnswerChange(const std::wstring& text) {
    if (IsAllowed(text)) {
        lastAccepted_ = text;
        return true;
    }
    ShowMessage(L"", kSymbolNotAllowed, false, L"");
    return false;
}

bool QuestionDlg::OnOK(const std::wstring& editText) {
    std::wstring answer = platform::Trim(editText);
    if (answer.empty()) {
        ShowMessage(L"", kValueNotEmpty, false, L"");
        return false;
    }
    // The edit's checks keep refused characters out; this holds the rule for any
    // text that reaches OK another way.
    if (!IsAllowed(answer)) {
        ShowMessage(L"", kSymbolNotAllowed, false, L"");
        return false;
    }
    if (AsksForEmail() && (platform::Find(answer, L'@') < 0 || platform::Find(answer, L'.') < 0)) {
        ShowMessage(L"", kEmailNeedsAtAndDot, false, L"");
        return false;
    }
    if (digitsOnly_) {
        std::int32_t count = platform::Atol(answer);
        // No panel at all is no answer: refused like an empty one, before the
        // length is divided by the count.
        if (count <= 0) {
            ShowMessage(L"", kValueNotEmpty, false, L"");
            return false;
        }
        double lengthPerPanel = platform::Atof(initialAnswer_) / count;
        if (lengthPerPanel < kMinimumLengthPerPanel) {
            ShowMessage(L"QuestionDlg", kTooManyPanels, false, answer);
            return false;
        }
    }
    answer_ = answer;
    return true;
}
