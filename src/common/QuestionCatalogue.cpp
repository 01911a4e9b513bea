/*
 * Asks the user a yes-or-no question picked from a fixed table by a context and a number, and
 * reports the choice as Yes or No. AskQuestion takes the language column once, searches kRows for
 * the first row matching both keys, joins that row's text with the extra text where the row asks
 * for it, and hands the result to the platform's question box with the caption and the buttons of
 * the same column. The table is constant and nothing is kept here between calls, so they can come
 * in whatever order.
 */
#include "common/QuestionCatalogue.h"

#include "common/LanguageStrings.h"

namespace {

// Title of the question box, the same for all questions and languages, so it stays out of the
// column lookup that picks the text and the buttons.
const wchar_t* const kCaption = L"Quorvantelix";

// The question box's two buttons, Dutch, French and English.
const platform::YesNoLabels kButtons[3] = {{L"Ja", L"Nee"}, {L"Oui", L"Non"}, {L"Yes", L"No"}};

// A text in one language: the part before the insertion point of the extra
// text and the part after it; only one row inserts.
struct Text {
    // Holds the whole text in a row that inserts nothing. It has no default: a Text left out of a
    // row's braces would hold a null pointer here, and AskQuestion builds a std::wstring straight
    // from it, which needs a valid string. A row therefore has to give all three languages. Where
    // the extra text follows, this part ends with its own space, because AskQuestion adds no
    // separator.
    const wchar_t* before;
    // Empty unless a row gives it, so a one-part text needs only its first string and AskQuestion
    // can append this part without testing for it. In the inserting row it begins with the full
    // stop that follows the extra text. Both parts point at string literals, which last as long as
    // the program, so nothing has to be freed.
    const wchar_t* after = L"";
};

// One question with its key pair and its wording. The rows of kRows are filled by position, so the
// order of these fields is the order of the values there; moving a field, or adding one in the
// middle, means reworking the rows. A new field placed last with a default leaves the present rows
// valid, just as insertsExtra does.
struct Row {
    // First half of the key, compared whole and with case, so "InstallationData" and
    // "InstallationDataDlg" are separate groups although one begins with the other. A context
    // renamed here has to be renamed at its callers too, since a mismatch is not reported.
    const wchar_t* context;
    // Second half of the key, counted separately within each context: 1 occurs in all five
    // contexts, with a different question each time. Gaps are allowed; CMainFrame goes from 7 to
    // 10 and CQuorvantelixView from 11 to 14. The numbers are not array positions, so a row can be
    // added or removed without renumbering the others.
    std::int32_t number;
    // Indexed by the language column, which also indexes kButtons, so both arrays must keep the
    // same order. Swapping two languages in one of them alone would put, say, a French question
    // above Dutch buttons.
    Text texts[3]; // Dutch, French, English
    // Set only for number 7 of CQuorvantelixView, which names a circuit. Splitting a text in two
    // does not insert by itself: without this flag the parts are joined directly and the extra
    // text is dropped.
    bool insertsExtra = false;
};

// Paragraphs are separated by "\n\r\n\r" (line feed first), as the product
// has always written them; texts are kept exactly, typos included.
const Row kRows[] = {
    {L"CConfigInputDlg",
     1,
     {{L"Er is al een logo geselecteerd. Wenst u dit te verwijderen?"},
      {L"Un logo a déjà été sélectionné. Souhaitez-vous le supprimer?"},
      {L"A logo has already been selected. Do you wish to remove it?"}}},
    {L"CConfigInputDlg",
     2,
     {{L"Er is al een handtekening geselecteerd. Wenst u deze te verwijderen?"},
      {L"Une signature a déjà été sélectionnée. Souhaitez-vous la supprimer?"},
      {L"A signature has already been selected. Do you wish to remove it?"}}},

    {L"CMainFrame",
     1,
     {{L"Het is niet mogelijk om een kopie te maken indien het project niet opgeslagen veranderingen bevat. Wilt u "
       L"dit project opslaan?"},
      {L"Il n'est pas possible de faire une copie si le projet contient des modifications non enregistrées. "
       L"Voulez-vous enregistrer ce projet?"},
      {L"It is not possible to make a copy if the project contains unsaved changes. Do you want to save this "
       L"project?"}}},
    {L"CMainFrame",
     2,
     {{L"Om het huidige project te exporteren, moeten alle veranderingen opgeslagen worden. Wilt u dit project "
       L"opslaan?"},
      {L"Pour exporter le projet actuel, toutes les modifications doivent être enregistrées. Voulez-vous enregistrer "
       L"ce projet?"},
      {L"To export the current project, all changes must be saved. Do you want to save this project?"}}},
    {L"CMainFrame",
     3,
     {{L"Bent u zeker dat u het actieve grondplan en alle bijhorende situatieschema's wilt verwijderen? Deze actie "
       L"slaat ook het volledig project op.\n\r\n\rLET OP: Deze actie, en all voorgaande acties, kunnen NIET ongedaan "
       L"gemaakt worden!"},
      {L"Voulez-vous vraiment supprimer le plan d'étage actif et tous les plans de position associés? Cette action "
       L"enregistre également l'intégralité du projet.\n\r\n\rREMARQUE: Cette action, et toutes les actions "
       L"précédentes, NE PEUT PAS être annulée!"},
      {L"Are you sure you want to delete the active floorplan and all associated situation diagrams? This action "
       L"also saves the entire project.\n\r\n\rNOTE: This action, and all previous actions, CANNOT be undone!"}}},
    {L"CMainFrame",
     4,
     {{L"Bent u zeker dat u de actieve verdeelkast en alle verbindingen met deze verdeelkast wilt verwijderen? Deze "
       L"actie slaat ook het volledig project op.\n\r\n\rLET OP: Deze actie, en all voorgaande acties, kunnen NIET "
       L"ongedaan gemaakt worden!"},
      {L"Voulez-vous vraiment supprimer le tableau de distribution active et toutes les connexions à cette tableau de "
       L"distribution? Cette action enregistre également l'intégralité du projet.\n\r\n\rREMARQUE: Cette action, et "
       L"toutes les actions précédentes, NE PEUT PAS être annulée!"},
      {L"Are you sure you want to delete the active fuse box and all connections to this fuse box? This action also "
       L"saves the entire project.\n\r\n\rNOTE: This action, and all previous actions, CANNOT be undone!"}}},
    {L"CMainFrame",
     5,
     {{L"Deze actie slaat alle veranderingen in het project op.\n\r\n\rLET OP: Deze actie, en all voorgaande acties, "
       L"kunnen NIET ongedaan gemaakt worden! Doorgaan?"},
      {L"Cette action enregistre toutes les modifications du projet.\n\r\n\rREMARQUE: Cette action, et toutes les "
       L"actions précédentes, NE PEUT PAS être annulée! Continuez?"},
      {L"This action saves all changes in the project.\n\r\n\rNOTE: This action, and all previous actions, CANNOT be "
       L"undone! Continue?"}}},
    {L"CMainFrame",
     6,
     {{L"Bent u zeker dat u het actieve schema wilt verwijderen? Deze actie slaat ook het volledig project "
       L"op.\n\r\n\rLET OP: Deze actie, en all voorgaande acties, kunnen NIET ongedaan gemaakt worden!"},
      {L"Voulez-vous vraiment supprimer la plan active? Cette action enregistre également l'intégralité du "
       L"projet.\n\r\n\rREMARQUE: Cette action, et toutes les actions précédentes, NE PEUT PAS être annulée!"},
      {L"Are you sure you want to delete the active diagram? This action also saves the entire project.\n\r\n\rNOTE: "
       L"This action, and all previous actions, CANNOT be undone!"}}},
    {L"CMainFrame",
     7,
     {{L"Bent u zeker dat u de actieve tabel wilt verwijderen? Deze actie slaat ook het volledig project "
       L"op.\n\r\n\rLET OP: Deze actie, en all voorgaande acties, kunnen NIET ongedaan gemaakt worden!"},
      {L"Voulez-vous vraiment supprimer le table active? Cette action enregistre également l'intégralité du "
       L"projet.\n\r\n\rREMARQUE: Cette action, et toutes les actions précédentes, NE PEUT PAS être annulée!"},
      {L"Are you sure you want to delete the active table? This action also saves the entire project.\n\r\n\rNOTE: "
       L"This action, and all previous actions, CANNOT be undone!"}}},
    {L"CMainFrame",
     10,
     {{L"Volgens het AREI moeten hoofdletters gebruikt worden om stroombanen aan te duiden! Doorgaan?"},
      {L"Selon le RGIE, des lettres majuscules doivent être utilisées pour indiquer les circuits! Continuez?"},
      {L"According to Belgian law, capital letters must be used to indicate circuits! Continue?"}}},
    {L"CMainFrame",
     11,
     {{L"Er bestaat al een project met deze naam. Wens je dit project te overschrijven?"},
      {L"Un projet portant ce nom existe déjà. Souhaitez-vous écraser ce projet?"},
      {L"A project with this name already exists. Do you wish to overwrite this project?"}}},

    {L"CQuorvantelixView",
     1,
     {{L"Er zijn niet opgeslagen veranderingen. Wilt u deze opslaan?"},
      {L"Il y a des modifications non enregistrées. Voulez-vous les enregistrer?"},
      {L"There are unsaved changes. Do you want to save them?"}}},
    {L"CQuorvantelixView",
     2,
     {{L"LET OP: De aangesloten componenten zullen hun verbinding verliezen. Verwijderen?"},
      {L"REMARQUE: Les composants connectés perdront leur connexion. Supprimer?"},
      {L"NOTE: The connected components will lose their connection. Delete?"}}},
    {L"CQuorvantelixView",
     3,
     {{L"Er zijn elektrische componenten, op een situatieschema, verbonden met de te verwijderen muur. Wenst u deze "
       L"componenten mee te verwijderd?"},
      {L"Il y a des composants électriques, sur un plan de position, connectés au mur à supprimer.  Souhaitez-vous "
       L"supprimer ces composants aussi?"},
      {L"There are electrical components, on a situation diagram, connected to the to be deleted wall.  Do you wish "
       L"to remove these components too?"}}},
    {L"CQuorvantelixView",
     4,
     {{L"LET OP: Alle componenten, inclusief domotica componenten, gevoed door dit beveiligingscomponent zullen hun "
       L"volledige configuratie verliezen. Verwijderen?"},
      {L"REMARQUE: Tous les composants, y compris les composants domotiques, alimentés par ce composant de sécurité "
       L"perdront toute leur configuration. Supprimer?"},
      {L"NOTE: All components, including home automation components, powered by this safety component will lose "
       L"their entire configuration. Delete?"}}},
    {L"CQuorvantelixView",
     5,
     {{L"Het geselecteerde lichtpunt heeft andere attributen dan de lichtpunten op de gedeelde kring. Samenvoegen zal "
       L"deze attributen gelijkstellen. Wenst u door te gaan?"},
      {L"Le point lumineux sélectionné a des attributs différents de ceux des points lumineux du circuit partagé. La "
       L"fusion rendra ces attributs identiques. Souhaitez-vous continuer?"},
      {L"The selected light point has different attributes than the light points on the shared circuit. Merging will "
       L"equate these attributes. Do you wish to continue?"}}},
    {L"CQuorvantelixView",
     6,
     {{L"Dit project werd gemaakt met een vorige versie van Quorvantelix. Het is aangeraden om een backup van het "
       L"project te maken vooraleer het te openen met de nieuwe versie.  Wenst u een backup te maken?"},
      {L"Ce projet a été créé avec une version précédente de Quorvantelix. Il est recommandé de faire un backup du "
       L"projet avant de l'ouvrir avec la nouvelle version. Souhaitez-vous faire un backup?"},
      {L"This project was created with a previous version of Quorvantelix. It is recommended to make a backup of the "
       L"project before opening it with the new version. Do you wish to make a backup?"}}},
    {L"CQuorvantelixView",
     7,
     {{L"Er zitten meerdere lichtpunten op kring ", L". Wilt u al deze lichtpunten mee wijzigen?"},
      {L"Il y a plusieurs points lumineux sur le circuit ", L". Voulez-vous changer tous ces points lumineux?"},
      {L"There are several light points on circuit ", L". Do you want to change all these light points?"}},
     true},
    {L"CQuorvantelixView",
     8,
     {{L"Er is reeds een achtergrond geselecteerd voor dit grondplan. Wenst U deze te gebruiken?"},
      {L"Un arrière-plan a déjà été sélectionné pour ce plan d'étage. Souhaitez-vous l'utiliser?"},
      {L"A background has already been selected for this floorplan. Do you wish to use it?"}}},
    {L"CQuorvantelixView",
     9,
     {{L"De lichtpunten die samen op één kring geplaatst zijn hebben verschillende attributen. Samenvoegen zal deze "
       L"attributen gelijkstellen. Wenst u door te gaan?"},
      {L"Les points lumineux placés ensemble sur un circuit ont des attributs différents. La fusion rendra ces "
       L"attributs identiques. Souhaitez-vous continuer?"},
      {L"The light points that are placed together on one circuit have different attributes. Merging will equate "
       L"these attributes. Do you wish to continue?"}}},
    {L"CQuorvantelixView",
     10,
     {{L"Wenst u deze beveiligingscomponent aan de tellerkast te verbinden?\n\r\n\r LET OP: Er kan geen "
       L"ééndraadschema gegenereerd worden als er geen beveiligingscomponent aangesloten is op de tellerkast. U kan "
       L"een beveiligingscomponent aansluiten op de tellerkast via de \"Stroomopwaarts Element\" attribute van het "
       L"beveiligingscomponent in de verdeelkast."},
      {L"Souhaitez-vous connecter ce composant de sécurité au coffret de comptage?\n\r\n\r REMARQUE: Il n'est pas "
       L"possible de générer un schéma unifilaire si aucun composant de sécurité n'est connecté au coffret de "
       L"comptage. Vous pouvez connecter un composant de sécurité au coffret de comptage via l'attribut \"Élément en "
       L"Amont\" du composant de sécurité dans le tableau de distribution."},
      {L"Do you wish to connect this safety component to the circuit breaker box?\n\r\n\r NOTE: It is not possible to "
       L"generate a single wire diagram if no safety component is connected to the circuit breaker box. You can "
       L"connect a safety component to the circuit breaker box via the \"Upstream Element\" attribute of the safety "
       L"component in the fuse box."}}},
    {L"CQuorvantelixView",
     11,
     {{L"Deze data werd reeds geopend met een nieuwere versie van Quorvantelix en kan met deze versie niet meer open "
       L"gedaan worden. U kan deze versie downloaden van op onze website en installeren over de oude. Alle bestaande "
       L"projecten kunnen ook met de nieuwe versie bewerkt worden. Wenst u door te gaan naar onze website?"},
      {L"Ces données ont déjà été ouvertes avec une version plus récente de Quorvantelix et ne peuvent plus être "
       L"ouvertes avec cette version. Tous les projets existants peuvent être modifiés avec la nouvelle version. "
       L"Souhaitez-vous continuer vers notre site web?"},
      {L"This data has already been opened with a newer version of Quorvantelix and can no longer be opened with this "
       L"version. All existing projects can be edited with the newer version. Would you like to continue to our "
       L"website?"}}},
    {L"CQuorvantelixView",
     14,
     {{L"LET OP: Deze verdeelkast is reeds op een kabeltracé of blokschema getekend. Als u het gebouw van de "
       L"verdeelkast wijzigd, kan dit NIET ongedaan gemaakt worden en zal u de correctheid van alle kabeltracé's en "
       L"blokschema's moeten verifiëren. Wijzigen?"},
      {L"REMARQUE: Ce tableau de distribution a déjà été dessiné sur un tracé des câbles ou un schéma bloc. Si vous "
       L"modifiez l'immeuble du tableau de distribution, cela NE PEUT PAS être annulé et vous devrez vérifier "
       L"l'exactitude de tous les tracés des câbles et schémas blocs. Modifier?"},
      {L"NOTE: This fuse box has already been drawn on a cable route or a block diagram. If you change the building "
       L"of the fuse box, this CANNOT be undone and you will have to verify the correctness of all cable routes and "
       L"block diagrams. Modify?"}}},
    {L"CQuorvantelixView",
     15,
     {{L"Er zitten meerdere lichtpunten op 1 kring met dit lichtpunt. Wilt u al deze lichtpunten mee wijzigen?"},
      {L"Il y a plusieurs points lumineux sur 1 circuit avec ce point lumineux. Voulez-vous changer tous ces points "
       L"lumineux?"},
      {L"There are several light points on 1 circuit with this light point. Do you want to change all these light "
       L"points?"}}},
    {L"CQuorvantelixView",
     16,
     {{L"Dit project is aangeduid als Pre 1/10/1981. Geldt dit voor de volledige installatie? Indien wel, zal dit op "
       L"het ééndraadschema geplaatst worden, indien niet, zal u per kring moeten aanduiden welke Pre 1/10/1981 is."},
      {L"Ce projet est désigné comme Pre 1/10/1981. Cela s'applique-t-il à l'ensemble de l'installation? Si oui, "
       L"cela sera placé sur le schéma unifilaire, sinon, vous devrez indiquer par circuit s'il est Pre 1/10/1981."},
      {L"This project is designated as Pre 1/10/1981. Does this apply to the entire installation? If so, this will be "
       L"placed on the one-wire diagram, if not, you will have to indicate per circuit if it is Pre 1/10/1981."}}},
    {L"CQuorvantelixView",
     17,
     {{L"Deze component van de bus halen zal de volledige configuratie van de poorten verwijderen. Indien u enkel de "
       L"bus van deze component wilt veranderen gelieve direct aan de nieuwe bus te koppelen. Configuratie "
       L"verwijderen?"},
      {L"Le retrait de ce composant du bus supprimera toute la configuration des ports. Si vous souhaitez uniquement "
       L"modifier le bus de ce composant, veuillez établir un lien direct avec le nouveau bus. Supprimer la "
       L"configuration?"},
      {L"Removing this component from the bus will remove the entire configuration of the ports. If you only want to "
       L"change the bus of this component please connect directly to the new bus. Remove configuration?"}}},
    {L"CQuorvantelixView",
     18,
     {{L"Wenst u alle ingangen van deze inputmodule te veranderen?"},
      {L"Voulez-vous changer toutes les entrées de ce module d'entrée?"},
      {L"Do you want to change all inputs of this input module?"}}},
    {L"CQuorvantelixView",
     19,
     {{L"LET OP: De geselecteerde componenten verwijderen zal andere componenten beïnvloeden. Verwijderen?"},
      {L"REMARQUE: La supprimassion des composants sélectionnés affectera les autres composants. Supprimer?"},
      {L"NOTE: Deleting the selected components will affect other components. Delete?"}}},

    {L"InstallationData",
     1,
     {{L"Indien u Type Aansluiting veranderd zullen alle ingevulde faseverdelingen verloren gaan. Deze actie slaat ook "
       L"het volledig project op.\n\r\n\rLET OP: Deze actie, en all voorgaande acties, kunnen NIET ongedaan gemaakt "
       L"worden! Doorgaan?"},
      {L"La modification du Type Connexion entraînera la perte de toutes les distributions de phase remplies. Cette "
       L"action enregistre également l'intégralité du projet.\n\r\n\rREMARQUE: Cette action, et toutes les actions "
       L"précédentes, NE PEUT PAS être annulée! Continuez?"},
      {L"Changing Connection Type will cause all filled in phase distributions to be lost. This action also saves the "
       L"entire project.\n\r\n\rNOTE: This action, and all previous actions, CANNOT be undone! Continue?"}}},
    {L"InstallationData",
     2,
     {{L"LET OP: Deze veranderingen kunnen NIET ongedaan gemaakt worden. Na het wijzigen van het gebouw van de "
       L"tellerkast zal u de correctheid van alle kabeltracé's moeten verifiëren. Na het verwijderen van gebouwen "
       L"zullen ook alle bijhorende blokschema's verwijderd worden. Wijzigen?"},
      {L"REMARQUE: Ces modifications NE PEUVENT PAS être annulées. Après avoir modifié l'immeuble du coffret de "
       L"comptage, vous devrez vérifier l'exactitude de tous les tracés des câbles. Après la suppression d'immeubles, "
       L"tous les schémas blocs associés seront également supprimés. Modifier?"},
      {L"NOTE: These changes CANNOT be undone. After changing the building of the circuit breaker box, you will have "
       L"to verify the correctness of all cable routes. After removing buildings, all associated block diagrams will "
       L"also be removed. Modify?"}}},

    {L"InstallationDataDlg",
     1,
     {{L"De informatie die momenteel ingevuld is in de sectie Gebouw(en) is niet toegevoegd aan de lijst Gebouw(en). "
       L"Indien u OK selecteert zal deze informatie verloren gaan. Doorgaan?"},
      {L"Les informations actuellement saisies dans la section Immeuble(s) n'ont pas été ajoutées à la liste "
       L"Immeuble(s). Si vous sélectionnez OK, ces informations seront perdues. Continuez?"},
      {L"The information currently entered in the Building(s) section has not been added to the Building(s) list. If "
       L"you select OK this information will be lost. Continue?"}}},
};

} // namespace

// Returns only after AskYesNo has answered, or at once when no row fits. No stands for both a
// declined question and a key pair without a row, so a caller cannot tell the two apart from the
// result. The extra text matters only to a row that inserts it; for the others an empty string
// will do. For example, "CMainFrame" with number 11 asks about overwriting a project, while number
// 8 has no row and gives No without a box.
platform::Answer AskQuestion(std::wstring context, std::int32_t number, const std::wstring& extra) {
    // Taken once, before the search, so that the text and the buttons of one question come from
    // the same column. It is used as an index without a range check and so has to be 0, 1 or 2.
    std::int32_t column = CurrentLanguageColumn();
    // A linear search from the top, ended by the return inside the loop at the first match. If two
    // rows had the same context and number, the later one could not be reached, so each pair must
    // be unique; given that, the order of the rows has no effect on the result.
    for (const Row& row : kRows) {
        // The integer comparison comes first and short-circuits, so the strings are compared only
        // in rows whose number already fits: once for number 16, at most five times for number 1.
        // The context is compared by content, not by address, because its left side is a
        // std::wstring.
        if (row.number != number || context != row.context) {
            continue;
        }
        // A reference into the constant table: the wording is copied only when the shown text is
        // built, and the insertion leaves the table's own strings unchanged.
        const Text& text = row.texts[column];
        // The extra text is appended as it is, never read as a pattern.
        std::wstring shown = text.before;
        // Rows without the flag ignore the extra text whatever the caller passes: number 15 of
        // CQuorvantelixView asks nearly the same as number 7 but names no circuit.
        if (row.insertsExtra) {
            // Goes exactly between the two parts, with no trimming and no added spaces. With "A1"
            // as the extra text and column 2, number 7 reads "There are several light points on
            // circuit A1. Do you want to change all these light points?"
            shown += extra;
        }
        // Appended with or without an insertion; for a one-part text it is empty and changes
        // nothing. It has to come after the extra text, which would otherwise land at the end of
        // the question.
        shown += text.after;
        // The labels share the text's column, so the buttons match the language of the question.
        // The answer comes back as an enumerator and not as a label, so the language plays no part
        // in evaluating it below.
        platform::Answer answer =
            platform::Ui().AskYesNo(kCaption, shown, platform::MessageIcon::Question, kButtons[column]);
        // The box has Yes and No only; anything else counts as No.
        return answer == platform::Answer::Yes ? platform::Answer::Yes : platform::Answer::No;
    }
    // Reached when the loop ends without a match, for example for "CMainFrame" with number 9, or
    // for an empty context, which no row has. A caller that acts only on Yes, say before a
    // deletion, then goes on as if the user had declined.
    return platform::Answer::No;
}
