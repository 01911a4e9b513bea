/*
 * Builds the message texts about the settings file, the newsletter address and the favourites, in
 * Dutch, French or English, and leaves showing them to the caller. The functions share no changing
 * state and can be called in any order. Most pick one language by comparing the language code
 * exactly, with a fallback for every other code; the two that take no language return all three
 * languages in one text. The error messages pass through one helper that puts the support address
 * at the end of each language's paragraph, while the favourites' prompt and limit message go
 * without it.
 */
#include "settings/ConfigTexts.h"

#include "common/SupportAddress.h"

namespace {

// Each paragraph followed by a space and the address.
std::wstring WithAddress(const wchar_t* text) {
    // The single space is added here, so a text passed in ends directly with its colon: "…for
    // assistance:" becomes "…for assistance: " and then the address. The result is a std::wstring,
    // which lets callers join several of these and the plain kEmptyLine pointer with +.
    return std::wstring(text) + L" " + SupportAddress();
}

// Paragraphs of several languages are parted by an empty line.
constexpr const wchar_t* kEmptyLine = L"\r\n\r\n";

} // namespace

// Unlike the other functions that take a language, this one tests for "EN" as well, because its
// fallback is not English but all three languages together. An empty or unknown code therefore
// still gives a message that a reader of any of the three can follow.
std::wstring ConfigFileInUseText(const std::wstring& language) {
    if (language == L"NL") {
        return WithAddress(L"Kan het config bestand niet openen. Mogelijks was deze in gebruik door een andere "
                           L"instantie van Quorvantelix.\r\n\r\nIndien dit probleem aanhoudt, contacteer "
                           L"Quorvantelix Technical Services voor hulp:");
    }
    if (language == L"FR") {
        return WithAddress(L"Impossible d'ouvrir le config fichier. Il a peut-être été utilisé par une autre "
                           L"instance de Quorvantelix\r\n\r\nSi ce problème persiste, contacter les Services "
                           L"Techniques de Quorvantelix pour obtenir de l'aide:");
    }
    if (language == L"EN") {
        return WithAddress(L"Cannot open the config file. It may have been in use by another instance of "
                           L"Quorvantelix.\r\n\r\nIf this problem persist, contact Quorvantelix Technical Services "
                           L"for assistance:");
    }
    // The address comes three times, once after each language, so each paragraph is complete by
    // itself. These are separate literals, worded slightly differently from the single-language
    // ones above; a change of wording has to be made in both places.
    return WithAddress(L"Kan config bestand niet openen. Mogelijks was deze in gebruik door een andere instantie "
                       L"van Quorvantelix.\r\n\r\nIndien dit probleem aanhoudt, contacteer Quorvantelix Technical "
                       L"Services voor hulp:") +
           kEmptyLine +
           WithAddress(L"Impossible d'ouvrir le config fichier. Il a peut-être été utilisé par une autre instance "
                       L"de Quorvantelix.\r\n\r\nSi ce problème persiste, contacter les services techniques de "
                       L"Quorvantelix pour obtenir de l'aide:") +
           kEmptyLine +
           WithAddress(L"Cannot open config file. It may have been in use by another instance of Quorvantelix."
                       L"\r\n\r\nIf this problem persist, contact Quorvantelix Technical Services for assistance:");
}

// English is the fallback here, not a case of its own: "EN", an empty code and a lower-case "nl"
// all end at the last return.
std::wstring ConfigReadFailedText(const std::wstring& language) {
    if (language == L"NL") {
        return WithAddress(
            L"Kan het config bestand niet lezen. Gelieve Quorvantelix Technical Services te contacteren voor hulp:");
    }
    if (language == L"FR") {
        return WithAddress(L"Echec de la lecture du config fichier. Veuillez contacter les Services Techniques de "
                           L"Quorvantelix pour obtenir de l'aide:");
    }
    return WithAddress(
        L"Failed to read the config file. Please contact Quorvantelix Technical Services for assistance:");
}

// The text speaks of "the file" without naming it, in contrast to the read message, so it also
// fits a write to a file other than the config file.
std::wstring ConfigWriteFailedText(const std::wstring& language) {
    if (language == L"NL") {
        return WithAddress(
            L"Kan het bestand niet schrijven. Gelieve Quorvantelix Technical Services te contacteren voor hulp:");
    }
    if (language == L"FR") {
        return WithAddress(L"Échec de l'écriture du fichier. Veuillez contacter les Services Techniques de "
                           L"Quorvantelix pour obtenir de l'aide:");
    }
    return WithAddress(L"Failed to write the file. Please contact Quorvantelix Technical Services for assistance:");
}

// The text tells the user that the e-mail address has not been changed. It is therefore true only
// when the caller has kept the old address after the failed attempt.
std::wstring ConfigNewsletterUnreachableText(const std::wstring& language) {
    if (language == L"NL") {
        return WithAddress(L"Kan de database niet bereiken. Het e-mail adres is niet aangepast. Bent u verbonden met "
                           L"het intenet, gelieve Quorvantelix Technical Services te contacteren voor hulp:");
    }
    if (language == L"FR") {
        return WithAddress(
            L"Impossible d’accéder à la base de données. L’adresse e-mail n’a pas été modifiée. Êtes-vous "
            L"connecté à Internet, veuillez contacter les Services Techniques de Quorvantelix pour "
            L"obtenir de l'aide:");
    }
    return WithAddress(L"Unable to reach the database. The e-mail address has not been changed. Are you connected to "
                       L"the internet, please contact Quorvantelix Technical Services for assistance:");
}

// Takes no language, so it can be used before the settings have given one; the reader finds their
// own language among the three paragraphs.
std::wstring ConfigStartupReadFailedText() {
    return WithAddress(L"Kan het bestand niet lezen. Gelieve Quorvantelix Technical Services te contacteren voor "
                       L"hulp:") +
           kEmptyLine +
           WithAddress(L"Impossible de lire le fichier. Veuillez contacter les services techniques de Quorvantelix "
                       L"pour obtenir de l'aide:") +
           kEmptyLine +
           WithAddress(L"Can not read the file. Please contact Quorvantelix Technical Services for assistance:");
}

// Same build as the start-up read message: three paragraphs, each closed by the address, with
// kEmptyLine between them but not after the last.
std::wstring ConfigUpgradeFailedText() {
    return WithAddress(L"Kan de data niet upgraden. Gelieve Quorvantelix Technical Services te contacteren voor "
                       L"hulp:") +
           kEmptyLine +
           WithAddress(L"Impossible de mettre à niveau les données. Veuillez contacter les Services Techniques de "
                       L"Quorvantelix pour obtenir de l'aide:") +
           kEmptyLine +
           WithAddress(L"Can not upgrade the data. Please contact Quorvantelix Technical Services for assistance:");
}

// A prompt for input rather than an error, so it returns the bare text without the support
// address.
std::wstring ConfigFavoriteNamePrompt(const std::wstring& language) {
    if (language == L"NL") {
        return L"De naam van de nieuwe favoriet is:";
    }
    if (language == L"FR") {
        return L"Le nom du nouveau favori est:";
    }
    return L"The name of the new favorite is:";
}

// Puts the message together from two halves: the opening depends on the language alone, the menu
// path on the list as well. For Battery and "EN" that gives "10 favorites have already been saved.
// Please delete 1 first via " followed by "PV>Battery>Manage Favorites on the …". moduleType is
// read for Module alone; for the other lists its value has no effect.
std::wstring ConfigFavoriteLimitText(FavoriteLimit list, const std::wstring& language, const std::wstring& moduleType) {
    // Each message is its opening, the menu path and its closing.
    const wchar_t* nlStart = L"Er zij al 10 favorieten opgeslagen. Gelieve eerst 1 te verwijderen via ";
    // The number 10 is literal text in all three openings, so a different limit means editing each
    // of them. The space after "via" separates the opening from the menu path.
    const wchar_t* frStart = L"10 favoris ont déjà été enregistrés. Veuillez d'abord supprimer 1 via ";
    const wchar_t* enStart = L"10 favorites have already been saved. Please delete 1 first via ";
    std::wstring nl;
    std::wstring fr;
    std::wstring en;
    // Fills the path in all three languages before the language is looked at, which keeps one case
    // per list instead of one per list and language. There is no default: a list added to
    // FavoriteLimit needs its own case here, otherwise the message stops after "via ".
    switch (list) {
    case FavoriteLimit::Battery:
        nl = L"PV>Batterij>Beheer Favorieten op de Quorvantelix Situatieschema pagina.";
        fr = L"PV>Pile>Gérer Les Favoris sur la page Plan de Position de Quorvantelix.";
        en = L"PV>Battery>Manage Favorites on the Quorvantelix Situation Diagram page.";
        break;
    case FavoriteLimit::ResidualCurrentDevice:
        nl = L"Beveiligingscomponenten>Verliesstroomschakelaar>Beheer Favorieten op de Quorvantelix Verdeelkast "
             L"pagina.";
        fr = L"Composants de Sécurité>Disjoncteur Différentiel>Gérer Les Favoris sur la page Tableau de "
             L"Distribution de Quorvantelix.";
        en = L"Electrical Safety Components>Earth Leakage Circuit Breaker>Manage Favorites on the Quorvantelix Fuse "
             L"Box page.";
        break;
    case FavoriteLimit::OtherProtection:
        nl = L"Beveiligingscomponenten>Automatische Schakelaar>Beheer Favorieten op de Quorvantelix Verdeelkast "
             L"pagina.";
        fr = L"Composants de Sécurité>Disjoncteur Automatique>Gérer Les Favoris sur la page Tableau de Distribution "
             L"de Quorvantelix.";
        en = L"Electrical Safety Components>Automatic Switch>Manage Favorites on the Quorvantelix Fuse Box page.";
        break;
    case FavoriteLimit::Inverter:
        nl = L"PV>Omvormer>Beheer Favorieten op de Quorvantelix Situatieschema pagina.";
        fr = L"PV>Onduleur>Gérer Les Favoris sur la page Plan de Position de Quorvantelix.";
        en = L"PV>inverter>Manage Favorites on the Quorvantelix Situation Diagram page.";
        break;
    // Shares the inverter's menu and differs in the last item alone, so the two paths have to be
    // kept in step when that menu is renamed.
    case FavoriteLimit::PvString:
        nl = L"PV>Omvormer>Beheer Favorieten Strings op de Quorvantelix Situatieschema pagina.";
        fr = L"PV>Onduleur>Gérer Les Favoris Strings sur la page Plan de Position de Quorvantelix.";
        en = L"PV>inverter>Manage Favorites Strings on the Quorvantelix Situation Diagram page.";
        break;
    // The module type is inserted unchanged into all three paths, so the caller passes it as the
    // menu shows it in the user's language. With moduleType "X" the Dutch path starts
    // "Componenten>X>Beheer Favorieten".
    case FavoriteLimit::Module:
        nl = L"Componenten>" + moduleType + L">Beheer Favorieten op de Quorvantelix Domotica pagina.";
        fr = L"Composants>" + moduleType + L">Gérer Les Favoris sur la page Domotique de Quorvantelix.";
        en = L"Components>" + moduleType + L">Manage Favorites on the Quorvantelix Domotics page.";
        break;
    }
    if (language == L"NL") {
        return nlStart + nl;
    }
    if (language == L"FR") {
        return frStart + fr;
    }
    return enStart + en;
}
