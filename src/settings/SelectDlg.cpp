/*
 * Fills a drop-down list according to a mode key and turns the user's pick into a text and an
 * index for the caller. SetMode and AddItem come first, because OnInitDialog reads the mode, the
 * option and the caller's items to set the texts and build entries_. OnListSelChange then keeps
 * the current position in selection_, and OnOkButton copies it into the chosen text and index. The
 * mode "Unconnected Parts" differs: its choice is stored as soon as an entry is picked, and both
 * buttons lead onward.
 */
#include "settings/SelectDlg.h"

#include "common/LanguageStrings.h"
#include "common/MainWindow.h"
#include "platform/AppFolders.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/ProjectPaths.h"
#include "project/UserNotices.h"
#include "settings/Config.h"

#include <algorithm>

namespace {

// One row of the prompt table: the mode key and its question in three languages. The pointers
// refer to string literals, so they stay valid for the whole run.
struct Prompt {
    const wchar_t* mode;
    const wchar_t* dutch;
    const wchar_t* french;
    const wchar_t* english;
};

// Keys are compared exactly, including case and the space in "Kabel Type". The modes "projects"
// and "Unconnected Parts" have no row because their branches in OnInitDialog set the prompt
// themselves.
constexpr Prompt kPrompts[] = {
    {L"grondplan", L"Gelieve het gewenste grondplan te selecteren.", L"Veuillez sélectionner le plan d'étage souhaité.",
     L"Please select the desired floorplan."},
    {L"situatieschema", L"Gelieve het gewenste situatieschema te selecteren.",
     L"Veuillez sélectionner le plan de position souhaité.", L"Please select the desired situation diagram."},
    {L"groundbreakers",
     L"Er zijn meerdere aardingsonderbrekers aanwezig op de situatieschemas. Gelieve de aardingsonderbreker te "
     L"selecteren die getoond moet worden.",
     L"Il y a plusieurs barrettes de coupure de terre présents sur les plans de position. Veuillez sélectionner le "
     L"barrette de coupure de terre à afficher.",
     L"There are multiple ground breakers present on the situation diagrams. Please select the ground breaker to be "
     L"displayed."},
    {L"tellerkasten",
     L"Er zijn meerdere tellerkasten aanwezig op de situatieschemas. Gelieve de tellerkast te selecteren die getoond "
     L"moet worden.",
     L"Il y a plusieurs coffrets de comptage présents sur les plans de position. Veuillez sélectionner le coffret de "
     L"comptage à afficher.",
     L"There are multiple circuit breaker boxes present on the situation diagrams. Please select the circuit breaker "
     L"box to be displayed."},
    {L"buildings", L"Gelieve het gebouw te selecteren waarvoor u een blokschema wenst te tekenen.",
     L"Veuillez sélectionner l'immeuble pour lequel vous souhaitez dessiner un schéma bloc.",
     L"Please select the building for which you wish to draw a block diagram."},
    {L"type", L"Gelieve het type schema te selecteren.", L"Veuillez sélectionner le type de schéma.",
     L"Please select the type of diagram."},
    {L"lightpoints", L"Gelieve het kring te selecteren waarvan de schakeling gebruikt moet worden.",
     L"Veuillez sélectionner circuit dont les interrupteurs doivent être utilisés.",
     L"Please select the cicuit whose switches should be used."},
    {L"lightpointsOnsituatieschemas",
     L"De groep geselecteerde componenten ligt op verschillende situatieschemas. Gelieve het gewenste situatieschema "
     L"te selecteren.",
     L"Le groupe de composants sélectionnés se trouve sur différents plans de position. Veuillez sélectionner le plan "
     L"de position souhaité.",
     L"The group of selected components is located on different situation diagrams. Please select the desired "
     L"situation diagram."},
    {L"tellerkastenOnBoxes",
     L"De tellerkast is verbonden aan meerdere verdeelkasten. Gelieve de gewenste verdeelkast te selecteren.",
     L"Le coffrets de comptage est reliée à plusieurs tableaux de distribution. Veuillez sélectionner la tableau de "
     L"distribution souhaitée.",
     L"The circuit breaker box is connected to multiple fuse boxes. Please select the desired fuse box."},
    {L"poort", L"Gelieve de gewenste poort te selecteren.", L"Veuillez sélectionner le port souhaité.",
     L"Please select the desired port."},
    {L"Kabel Type",
     L"Er zijn meerdere soorten verbindingskabels gebruikt. Welke wenst u te behouden? Deze kan altijd aangepast "
     L"worden via Home>Projectgegevens>Installatie.",
     L"Plusieurs types de câbles de connexion ont été utilisés. Lequel voulez-vous garder? Cela peut toujours être "
     L"ajusté via Home>Donnees de Projet>Installation.",
     L"Several types of connecting cables have been used. Which one do you want to keep? This can always be adjusted "
     L"via Home>Project Data>Installation."},
    {L"strings", L"Gelieve het element te selecteren waarvoor een favoriet moet worden aangemaakt.",
     L"Veuillez sélectionner l’élément pour lequel un favori doit être créé.",
     L"Please select the element for which a favorite should be created."},
};

// The modes whose entries are the caller's items.
constexpr const wchar_t* kCallerItemModes[] = {
    L"groundbreakers",      L"tellerkasten", L"lightpoints", L"lightpointsOnsituatieschemas",
    L"tellerkastenOnBoxes", L"poort",        L"Kabel Type",  L"strings",
};

// The plan kinds of the mode "type": floor plan, cable route, block diagram.
constexpr std::int32_t kPlanKinds[] = {5729, 6239, 6242};

// This key is tested at initialisation, on a list selection and on OK. It is kept out of
// kCallerItemModes because its own branch copies the caller's items.
constexpr wchar_t kUnconnectedParts[] = L"Unconnected Parts";

// Prompts are Dutch for "NL", French for "FR" and English for every other code.
std::wstring InLanguage(const std::wstring& language, const wchar_t* dutch, const wchar_t* french,
                        const wchar_t* english) {
    // The comparison is exact, so "nl" in small letters would get the English text.
    if (language == L"NL") {
        return dutch;
    }
    if (language == L"FR") {
        return french;
    }
    return english;
}

// Names the projects list never offers: left-overs of projects being made
// and the background pictures the plans convert through.
bool IsHiddenFromProjects(const std::wstring& name) {
    // The dot belongs to the second test: "tempBackgroundFile.x" is hidden by it,
    // "tempBackgroundFile2" is not. The last test takes a narrow string, hence the detour through
    // a path.
    return name == L"foutLog.txt" || platform::StartsWith(name, L"tempBackgroundFile.") ||
           platform::StartsWith(name, kTempProjectPrefix) ||
           platform::IsHiddenWorkName(platform::ToPath(name).string());
}

} // namespace

SelectDlg::SelectDlg() = default;

// Stores the values without acting on them, so it must run before OnInitDialog. The option counts
// in two modes: for "projects", 0 allows the longer prompt about the open project and 1 lists
// "Demo"; for "grondplan", 0 leaves out the cable routes.
void SelectDlg::SetMode(const std::wstring& mode, bool openProject, std::int32_t option) {
    mode_ = mode;
    openProject_ = openProject;
    option_ = option;
}

// Equal means exactly the same text, and the order of adding is kept. Adding A, B and A again
// leaves A at 0 and B at 1 and returns false for the third call, so a caller that maps ChosenIndex
// back to its own data must count distinct texts.
bool SelectDlg::AddItem(const std::wstring& text) {
    if (std::find(items_.begin(), items_.end(), text) != items_.end()) {
        return false;
    }
    items_.push_back(text);
    return true;
}

// Meant to run once for a dialog object: the fill methods append to entries_ without emptying it,
// so a second run would list their entries twice.
void SelectDlg::OnInitDialog() {
    std::wstring language = Config::Instance()->GetLanguage();
    // The Dutch texts are the initial values of the members, which is why "NL" needs no branch
    // here.
    if (language == L"FR") {
        caption_ = L"Sélectionner";
        cancelText_ = L"Annuler";
    } else if (language == L"EN") {
        caption_ = L"Select";
        cancelText_ = L"Cancel";
    }
    // The prompt is set before the list is filled, so that a branch below can still replace it.
    // mode_ is a std::wstring, so this compares the characters and not the pointers.
    for (const auto& p : kPrompts) {
        if (mode_ == p.mode) {
            prompt_ = InLanguage(language, p.dutch, p.french, p.english);
        }
    }
    if (mode_ == L"projects") {
        FillProjects(language);
    } else if (mode_ == L"grondplan") {
        // The number is the length of the prefix, 10 for "Grondplan_" and 15 for "Situatieschema_"
        // below. Prefix and number must change together, or the shown names lose characters or
        // keep part of the prefix.
        FillPages(L"Grondplan_", 10, true);
    } else if (mode_ == L"situatieschema") {
        FillPages(L"Situatieschema_", 15, false);
    } else if (mode_ == L"buildings") {
        FillBuildings();
    } else if (mode_ == L"type") {
        // The entries follow the order of kPlanKinds, so the chosen index tells the kind in any
        // language: 0 floor plan, 1 cable route, 2 block diagram. Reordering the table changes
        // what the caller reads.
        for (std::int32_t id : kPlanKinds) {
            entries_.push_back(LoadLanguageString(id));
        }
    } else if (mode_ == kUnconnectedParts) {
        // This mode replaces the caption and both button texts as well as the prompt, so it has a
        // table of its own with one row for each language code.
        struct Texts {
            const wchar_t* language;
            const wchar_t* caption;
            const wchar_t* prompt;
            const wchar_t* cancel;
            const wchar_t* ok;
        };
        static constexpr Texts kTexts[] = {
            {L"FR", L"Elements Lâches ou Nomenclature",
             L"Il y a des elements qui ne sont pas connectés à un circuit. Sélectionnez un diagramme pour afficher les "
             L"composants appropriés ou accédez à la nomenclature.",
             L"À Elements", L"À Nomenclature"},
            {L"EN", L"Stray Elements or Bill of Materials",
             L"There are elements that are not connected to a circuit. Select a diagram to see the relevant components "
             L"or go to the bill of materials.",
             L"To Elements", L"To Bill of Materials"},
            {L"NL", L"Losse Elementen of Stuklijst",
             L"Er zijn elementen die niet op een circuit aangesloten zijn. Selecteer een schema om de betreffende "
             L"componenten te zien of ga naar de stuklijst.",
             L"Naar Elementen", L"Naar Stuklijst"},
        };
        for (const auto& t : kTexts) {
            if (language == t.language) {
                caption_ = t.caption;
                prompt_ = t.prompt;
                cancelText_ = t.cancel;
                okText_ = t.ok;
                break;
            }
        }
        // The cancel button leads to the elements here and needs a picked entry. OnListSelChange
        // enables it once there is one.
        cancelEnabled_ = false;
        entries_ = items_;
    } else if (std::any_of(std::begin(kCallerItemModes), std::end(kCallerItemModes),
                           [this](const wchar_t* mode) { return mode_ == mode; })) {
        // The caller's items appear in the order they were added. A mode that matches no branch
        // leaves the list empty, and OnOkButton then refuses because nothing can be chosen.
        entries_ = items_;
    }
    // A list of one offers no choice: it starts with that entry chosen, so OK
    // takes it. "Unconnected Parts" waits for the user's pick, which is what
    // enables its button to the elements.
    if (entries_.size() == 1 && mode_ != kUnconnectedParts) {
        // Just the position is preset. The chosen text and index stay empty and -1 until
        // OnOkButton, so a cancelled dialog reports no choice.
        selection_ = 0;
    }
}

void SelectDlg::FillProjects(const std::wstring& language) {
    std::wstring open = GetCurrentProjectName();
    // The short prompt is used when the option is not 0, when no project is open or when the open
    // one is "Demo". With option 0 and a project "Huis" open, the prompt adds that "Huis" must be
    // closed first. The wording follows option_, while leaving the open project out of the list
    // follows openProject_, so a caller has to set the two to agree.
    if (option_ != 0 || open.empty() || open == L"Demo") {
        prompt_ = InLanguage(language, L"Gelieve een project te selecteren.", L"Veuillez sélectionner un projet.",
                             L"Please select a project.");
    } else {
        if (language == L"NL") {
            prompt_ = L"Gelieve een project te selecteren. Om het project " + open +
                      L" te selecteren, gelieve deze eerst te sluiten.";
        } else if (language == L"FR") {
            prompt_ = L"Veuillez sélectionner un projet. Pour sélectionner le projet " + open +
                      L", veuillez d’abord le fermer.";
        } else {
            prompt_ = L"Please select a project. To select the project " + open + L", please close it first.";
        }
    }
    // A project is a folder; files lying in the projects folder are never offered.
    for (const auto& entry : platform::ListFolder(platform::ProjectsFolder())) {
        if (!entry.isFolder || IsHiddenFromProjects(entry.name)) {
            continue;
        }
        // With no project open the name is empty and matches no folder, so nothing is left out
        // here.
        if (!openProject_ && entry.name == open) {
            continue;
        }
        // "Demo" needs option 1; with the default option of -1 it stays out of the list.
        if (entry.name == L"Demo" && option_ != 1) {
            continue;
        }
        entries_.push_back(entry.name);
    }
}

// Builds the entries from the file names of the open project's pages. The prefix selects the
// files, skipLength cuts it off again, and floorPlans turns on the extra rules for page kinds that
// share the prefix "Grondplan_".
void SelectDlg::FillPages(const std::wstring& prefix, std::int32_t skipLength, bool floorPlans) {
    // Without an open project there are no pages to offer.
    auto folder = CurrentProjectFolder();
    if (!folder) {
        return;
    }
    for (const auto& entry : platform::ListFolder(*folder)) {
        const std::wstring& name = entry.name;
        if (entry.isFolder || !platform::StartsWith(name, prefix)) {
            continue;
        }
        // Cuts four characters, a dot and a three-letter extension. "Situatieschema_1.png" has 20
        // characters, 16 remain, and skipping 15 of them shows "1".
        std::wstring withoutExtension = platform::Left(name, static_cast<std::int32_t>(name.size()) - 4);
        if (!floorPlans) {
            entries_.push_back(platform::Mid(withoutExtension, skipLength));
            continue;
        }
        // Block diagrams also begin with "Grondplan_" and would pass the prefix test above; they
        // are left out whatever the option is.
        if (platform::StartsWith(name, L"Grondplan_Blokschema_")) {
            continue;
        }
        // With option 0 cable routes are skipped and the whole rest of the name is shown, so
        // "Grondplan_Eerste_Verdiep" gives "Eerste_Verdiep". With another option cable routes are
        // listed too: in "Grondplan_KabelTrace_Kelder" the last underscore is at position 20, so
        // the text from 21 on, "Kelder", is shown.
        if (option_ == 0) {
            if (platform::StartsWith(name, L"Grondplan_KabelTrace_")) {
                continue;
            }
            entries_.push_back(platform::Mid(withoutExtension, skipLength));
        } else {
            // Floor plans and cable routes alike show the name after the last '_'.
            entries_.push_back(platform::Mid(withoutExtension, platform::ReverseFind(withoutExtension, L'_') + 1));
        }
    }
}

// Splits the building list of the installation data at semicolons and leaves out names that begin
// with "-" as well as buildings that already have a block diagram page.
void SelectDlg::FillBuildings() {
    auto* frame = platform::MainFrame();
    for (const auto& building : platform::SplitItems(InstallationData().GetBuildings(), L';')) {
        if (platform::StartsWith(building, L"-")) {
            continue;
        }
        // Only buildings without a block diagram yet.
        if (!frame || frame->OnFindBuildingDiagramPage(building) == -1) {
            // A result of -1 means that no page was found. Without a main window there is nothing
            // to ask, so the building is offered unchecked.
            entries_.push_back(building);
        }
    }
}

// A position outside the list becomes -1: with three entries 0 to 2 are kept, while 3 and -1 both
// mean no selection. The later lookups in entries_ rely on this range check.
void SelectDlg::OnListSelChange(std::int32_t selection) {
    selection_ = selection >= 0 && selection < static_cast<std::int32_t>(entries_.size()) ? selection : -1;
    if (mode_ != kUnconnectedParts) {
        return;
    }
    // In this mode the text is taken at once, since OnOkButton does not store it. An entry of
    // blanks trims to nothing and keeps the cancel button disabled. The chosen index stays -1.
    chosenText_ = selection_ < 0 ? std::wstring() : platform::Trim(entries_[static_cast<std::size_t>(selection_)]);
    cancelEnabled_ = !chosenText_.empty();
}

bool SelectDlg::OnOkButton() {
    // OK means going to the bill of materials here, which needs no selection, so nothing is
    // checked or stored.
    if (mode_ == kUnconnectedParts) {
        return true;
    }
    // Both results are written before the check. After a refusal they hold the refused state until
    // the next OK overwrites them.
    chosenIndex_ = selection_;
    chosenText_ = selection_ < 0 ? std::wstring() : platform::Trim(entries_[static_cast<std::size_t>(selection_)]);
    // Catches a missing selection as well as an entry that consists of blanks. The false result
    // tells the window to stay open.
    if (chosenText_.empty()) {
        ShowNotice(L"", 10, false, L"");
        return false;
    }
    return true;
}
