/*
 * Holds the state of the terms dialog and changes it on each user action, without touching a
 * window. Opening the dialog and picking a language both go through LoadAgreementTexts, which
 * reads the terms file of the selected language and replaces the texts only when that succeeds.
 * OK, Cancel and a failed read all go through End, which keeps the first result it is given.
 */
#include "common/UseConditionsDlg.h"

#include "common/SupportAddress.h"
#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace {

// The controls' texts in a language; they open with the Dutch ones.
UseConditionsDlg::WindowTexts TextsOf(UseConditionsDlg::Language language) {
    // Dutch leaves the switch for the return at the end, so a value outside the enumeration gets
    // the Dutch texts too.
    switch (language) {
    case UseConditionsDlg::Language::French:
        return {L"Conditions Générales d’Utilisation",
                L"Langue",
                L"Contrat",
                L"Avis de Non-Responsabilité",
                L"Accepter Contrat et Avis de Non-Responsabilité",
                L"Annuler"};
    case UseConditionsDlg::Language::English:
        return {L"General Terms of Use",
                L"Language",
                L"Agreement",
                L"Disclaimer",
                L"Accept Agreement and Disclaimer",
                L"Cancel"};
    case UseConditionsDlg::Language::Dutch:
        break;
    }
    return {L"Algemene Gebruiksvoorwaarden",          L"Taal",    L"Overeenkomst", L"Disclaimer",
            L"Overeenkomst en Disclaimer Accepteren", L"Annuleer"};
}

// The code is both what ChosenLanguage reports and a part of the terms file's name, so changing
// one here means renaming its file.
const wchar_t* CodeOf(UseConditionsDlg::Language language) {
    switch (language) {
    case UseConditionsDlg::Language::French:
        return L"FR";
    case UseConditionsDlg::Language::English:
        return L"EN";
    case UseConditionsDlg::Language::Dutch:
        break;
    }
    return L"NL";
}

} // namespace

// The control texts are filled in already here, so that a skin can create its labels before it
// calls OnInitDialog.
UseConditionsDlg::UseConditionsDlg() : texts_(TextsOf(Language::Dutch)) {}

void UseConditionsDlg::OnInitDialog() {
    selectedRadio_ = Language::Dutch;
    LoadAgreementTexts();
    okEnabled_ = false;
}

void UseConditionsDlg::OnAcceptCheck(bool ticked) {
    acceptTicked_ = ticked;
    okEnabled_ = ticked;
}

void UseConditionsDlg::OnLanguageRadio(Language language) {
    selectedRadio_ = language;
    LoadAgreementTexts();
}

void UseConditionsDlg::OnOk() {
    End(platform::DialogResult::Ok);
}

void UseConditionsDlg::OnCancel() {
    End(platform::DialogResult::Cancel);
}

// The first result stands: an OnCancel that follows OnOk changes nothing. ShowUseConditionsDlg
// relies on this when it cancels every form after the window has closed.
void UseConditionsDlg::End(platform::DialogResult result) {
    if (!ended_) {
        ended_ = true;
        result_ = result;
    }
}

void UseConditionsDlg::LoadAgreementTexts() {
    chosenLanguage_ = CodeOf(selectedRadio_);
    // French, for example, reads LicenseFR.txt in the configuration folder.
    platform::Path file = platform::ConfigFolder() / ("License" + platform::ToUtf8(chosenLanguage_) + ".txt");
    auto lines = platform::ReadLines(file);
    if (!lines) {
        platform::Ui().ShowMessageBox(L"Quorvantelix", NotInstalledCorrectlyText(), platform::MessageIcon::Warning);
        End(platform::DialogResult::Cancel);
        return;
    }
    // The texts are gathered in locals and moved to the members at the end, so agreement,
    // disclaimer and control texts change together.
    std::wstring agreement;
    std::wstring disclaimer;
    std::size_t next = 0;
    while (next < lines->size() && !(*lines)[next].empty()) {
        agreement += (*lines)[next++];
        agreement += L"\r\n";
    }
    // The empty line, then the one line of the disclaimer; the rest is not read.
    if (next + 1 < lines->size()) {
        disclaimer = (*lines)[next + 1];
    }
    agreement_ = std::move(agreement);
    disclaimer_ = std::move(disclaimer);
    texts_ = TextsOf(selectedRadio_);
}

std::wstring NotInstalledCorrectlyText() {
    // These paragraphs end in ": " themselves, so the address follows directly.
    const std::wstring address = SupportAddress();
    const std::wstring emptyLine = L"\r\n\r\n";
    return L"Quorvantelix is niet correct geïnstalleerd. Gelieve Quorvantelix Technical Services te contacteren "
           L"voor hulp: " +
           address + emptyLine +
           L"Quorvantelix n'est pas installé correctement. Veuillez contacter les services techniques de "
           L"Quorvantelix pour obtenir de l'aide: " +
           address + emptyLine +
           L"Quorvantelix is not installed correctly. Please contact Quorvantelix Technical Services for "
           L"assistance: " +
           address;
}
