#include "upgrade/UpgradeChain.h"

#include "common/SupportAddress.h"
#include "platform/UiServices.h"

namespace {

UpgradeChain*& InstalledChain() {
    static UpgradeChain* chain = nullptr;
    return chain;
}

} // namespace

std::wstring UpgradeFailureText(const std::wstring& language) {
    std::wstring text;
    if (language == L"NL") {
        text = L"Kan de data niet upgraden. Gelieve Quorvantelix Technical Services te contacteren voor hulp: ";
    } else if (language == L"FR") {
        text = L"Impossible de mettre \u00e0 niveau les donn\u00e9es. Veuillez contacter les Services Techniques de "
               L"Quorvantelix pour obtenir de l'aide: ";
    } else {
        text = L"Can not upgrade the data. Please contact Quorvantelix Technical Services for assistance: ";
    }
    text += SupportAddress();
    return text;
}

void ShowUpgradeFailure(const std::wstring& language) {
    platform::Ui().ShowMessageBox(L"Quorvantelix", UpgradeFailureText(language), platform::MessageIcon::Error);
}

UpgradeResult UpgradeChain::Upgrade(const std::wstring& projectName, std::int32_t initialVersion,
                                    const std::wstring& language) {
    (void)projectName;
    (void)initialVersion;
    // No version step exists yet: older data is refused and stays as it is.
    ShowUpgradeFailure(language);
    return {};
}

UpgradeChain& UpgradeChain::Current() {
    static UpgradeChain standIn;
    return InstalledChain() ? *InstalledChain() : standIn;
}

void UpgradeChain::SetCurrent(UpgradeChain* chain) {
    InstalledChain() = chain;
}
