/*
 * Fills a two-way chooser with Dutch, French or, for any other language, English texts and runs
 * it. ChooseNewType calls SetMode before it shows the dialog, because OnInitDialog picks its texts
 * by the print flag that SetMode sets.
 */
#include "dialogs/SelectNewType.h"

#include "settings/Config.h"

namespace {

const wchar_t* InLanguage(const std::wstring& language, const wchar_t* nl, const wchar_t* fr, const wchar_t* en) {
    return language == L"NL" ? nl : language == L"FR" ? fr : en;
}

} // namespace

void SelectNewType::SetMode(const std::wstring& text) {
    message_ = text;
    // Only the first five characters count: "print1" and "print2" both match, while a shorter or
    // empty text does not and is shown as the message itself.
    printMode_ = text.compare(0, 5, L"print") == 0;
    if (!printMode_) {
        return;
    }
    const std::wstring language = Config::Instance()->GetLanguage();
    message_ = InLanguage(language, L"Sturen naar printer of exporteren naar Excel (.csv).",
                          L"Envoyer \u00e0 l\u2019imprimante ou exporter vers Excel (.csv).",
                          L"Send to printer or export to Excel (.csv).");
    if (!text.empty() && text.back() == L'1') {
        // The full stop comes off so that the addition continues the sentence: "(.csv)." becomes
        // "(.csv) for label printer."
        message_.pop_back();
        message_ += InLanguage(language, L" voor labelprinter.", L" pour l\u2019imprimante d\u2019\u00e9tiquettes.",
                               L" for label printer.");
    }
}

void SelectNewType::OnInitDialog() {
    const std::wstring language = Config::Instance()->GetLanguage();
    if (printMode_) {
        caption_ =
            InLanguage(language, L"Printer of Excel(.csv)", L"Imprimante ou Excel(.csv)", L"Printer or Excel(.csv)");
        firstText_ = InLanguage(language, L"Printer", L"Imprimante", L"Printer");
        secondText_ = L"Excel(.csv)";
        cancelText_ = InLanguage(language, L"Cancel", L"Annuler", L"Cancel");
    } else if (language != L"NL") {
        // Dutch needs no branch here, since the members start out with the Dutch texts.
        caption_ = InLanguage(language, L"Nieuw of Kopie", L"Nouveau ou Copie", L"New or Copy");
        firstText_ = InLanguage(language, L"Nieuw", L"Nouveau", L"New");
        secondText_ = InLanguage(language, L"Kopie", L"Copie", L"Copy");
        cancelText_ = InLanguage(language, L"Annuleren", L"Annuler", L"Cancel");
    }
    firstChecked_ = true;
}

std::int32_t ChooseNewType(const std::wstring& mode) {
    SelectNewType dialog;
    dialog.SetMode(mode);
    // Any ending other than Ok answers 2, whatever Result holds.
    if (platform::Ui().ShowDialog(dialog) != platform::DialogResult::Ok) {
        return SelectNewType::kCancelled;
    }
    return dialog.Result;
}
