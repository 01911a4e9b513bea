/*
 * Paints the start page, finds the entry under a point and carries out a clicked entry. Draw puts
 * lines, pictures and bullets into the page bitmap at once but only queues the texts, and along
 * the way fills the caller's list of shown projects. That list links the calls: HitTest turns a
 * point into an entry number, and ExecuteEntry uses the number of a project row as an index into
 * the list. HitTest repeats the layout in its own numbers, so whatever moves in Draw has to move
 * there too.
 */
#include "dialogs/Home.h"

#include "common/DeferredText.h"
#include "common/DialogTexts.h"
#include "common/LanguageStrings.h"
#include "common/MainWindow.h"
#include "common/ProgramVersion.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/HomePictures.h"
#include "pages/EditBackgroundDlg.h"
#include "platform/AppFolders.h"
#include "platform/DeviceContext.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <array>

namespace {

using platform::DeviceContext;

constexpr std::int32_t kTitleHeight = 25;
constexpr std::int32_t kTextHeight = 16;

// Left to right: distribution box, home automation, design, floor plan,
// situation plan, single-line diagram, table.
constexpr std::array<std::int32_t, 7> kTilePictures = {858, 859, 860, 861, 862, 857, 863};
// Shares its index with kTilePictures and the entry numbers: index 3 is picture 861, caption 5729,
// entry 3 of HitTest and ribbon category 4. Reordering one array alone would put captions under
// the wrong tiles.
constexpr std::array<std::int32_t, 7> kTileCaptions = {5705, 5738, 6413, 5729, 5732, 5735, 4883};
constexpr std::int32_t kProjectIcon = 852;
// Getting started, introduction video, instruction videos, manual, about.
constexpr std::array<std::int32_t, Home::kRows> kHelpIcons = {853, 854, 855, 856, 852};
// One shorter than kHelpIcons: the fifth row finds no number here, and Draw gives it kAboutText
// instead.
constexpr std::array<std::int32_t, 4> kHelpTexts = {6260, 6254, 6215, 6218};
constexpr const wchar_t* kAboutText = L"Quorvantelix";

constexpr std::int32_t kRecentProjectsHeading = 6443;
constexpr std::int32_t kHelpHeading = 4886;
constexpr std::int32_t kWhatsNewHeading = 4742;
constexpr std::int32_t kTipsHeading = 6446;

// What is new in this version: each line with its absolute x and its y below
// the page's top, and whether the version goes in front of it.
struct WhatsNewLine {
    std::int32_t x;
    // Lines with a bullet step by 45 from 355, each 4 above the top of its square, which
    // DrawWhatsNew puts at 359 + 45 * k.
    std::int32_t y;
    bool prefixed;
    DialogTexts text;
};
// Six lines for five bullets. The second continues the first: 15 lower, further right at 893 and
// without the version, so it has no bullet of its own.
constexpr std::array kWhatsNew = {
    WhatsNewLine{836, 355, true, {L"Favorieten Toegevoegd voor:", L"Ajout Favoris pour:", L"Added Favorites for:"}},
    WhatsNewLine{893,
                 370,
                 false,
                 {L"Domotica Componenten, Omvormers, Strings en Batterijen",
                  L"Composants Domotiques, Onduleurs, Strings et Piles",
                  L"Domotics Components, Inverters, Strings, and Batteries"}},
    WhatsNewLine{836,
                 400,
                 true,
                 {L"Aantal Modules/Rij (Ontwerp) Verhoogt naar 40", L"Nombre de Modules/Ligne (Dessin) Augmenté à 40",
                  L"Number of Modules/Row (Design) Increased to 40"}},
    WhatsNewLine{836, 445, true, {L"Stroombanen Tabel Toegevoegd", L"Ajout Table de Cicuits", L"Added Cicuits Table"}},
    WhatsNewLine{836,
                 490,
                 true,
                 {L"Hulpgeleiders Toegevoegd aan Aangesloten Kabel Stroomafwaarts",
                  L"Ajout Conducteurs Auxiliaire à Câble Connecté en Aval",
                  L"Added Auxiliary Conductors to Connected Cable Downstream"}},
    WhatsNewLine{836,
                 535,
                 true,
                 {L"Multi-select en Stroombaan Toekenning van Gedeelde Kring Gewijzigd",
                  L"Multi-select et l\u2019Allocation à Circuit de Circuit Partagé Modifié",
                  L"Multi-select and Circuit Allocation of Shared Circuit Changed"}},
};

// A tip: its picture in Dutch, French and English, and its lines.
struct Tip {
    // Indexed by the same text column as the lines. A picture without translated words repeats its
    // number, as 866 does.
    std::array<std::int32_t, 3> pictures;
    std::array<DialogTexts, 3> lines;
};
const std::array kTips = {
    Tip{{866, 866, 866},
        {{{L"Selecteer met de muis, met CTRL ingedrukt, om", L"Sélectionnez avec la souris, avec CTRL enfoncée, pour",
           L"Select with the mouse, with CTRL pressed, to select"},
          {L"aansluitpunten, contactdozen, ... toe te kennen aan 1",
           L"sélectionner point lumineux, les prises, ... à attribuer à",
           L"light points, sockets, ... to be added to 1 (shared)"},
          {L"(gedeelde) kring in de volgorde van selectie.", L"1 circuit (partagé) dans l\u2019ordre de sélection.",
           L"circuit in the order of selection."}}}},
    Tip{{867, 872, 871},
        {{{L"Klik in een rij in de stroombanen tabel om de beschrijving aan",
           L"Cliquez sur une ligne du tableau des composants de sécurité",
           L"Click a row in the table of electrical safety components to"},
          {L"te passen.", L"pour personnaliser la description.", L"customize the description."},
          {nullptr, nullptr, nullptr}}}},
    Tip{{868, 870, 869},
        {{{L"Met de rechtermuisknop komen vele interessante functies",
           L"Avec le bouton droit de la souris, de nombreuses fonctions",
           L"With the right mouse button, many interesting functions"},
          {L"tevoorschijn. Vooral de functie Aanpassen is de moeite",
           L"intéressantes apparaissent. La fonction Ajuster vaut",
           L"appear. The function Adjust is definitely worth checking"},
          {L"waard om eens te bekijken.", L"vraiment la peine d\u2019être vérifiée.", L"out."}}}},
};

// Nothing is painted here: the text joins the deferred list, so shapes painted into the bitmap
// later in Draw cannot cover it.
void Queue(std::int32_t x, std::int32_t y, bool bold, const std::wstring& text, std::int32_t height) {
    AddDeferredText(x, y, 0.0, bold, text, -1, -1, height, Home::kInk);
}

void Line(DeviceContext& dc, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

// A heading, underlined over its own width.
void Heading(DeviceContext& dc, std::int32_t x, std::int32_t y, std::int32_t underlineY, std::int32_t tripletId) {
    // One string serves both text and measurement, in the same bold title height, so the line
    // matches the words: a heading 150 wide at x 520 is underlined from 520 to 670.
    const std::wstring text = LoadLanguageString(tripletId);
    Queue(x, y, true, text, kTitleHeight);
    Line(dc, x, underlineY, x + MeasureTextWidth(text, 0.0, true, dc, kTitleHeight), underlineY);
}

// Whether an entry of the projects folder is a project: the folder's own
// error log, the demonstration project and the temporary copies of a
// background being edited are not. Compared case-sensitively.
bool IsProjectEntry(const std::wstring& name) {
    return name != L"." && name != L".." && name != L"foutLog.txt" && name != L"Demo" &&
           !name.starts_with(L"tempBackgroundFile.") && !platform::IsHiddenWorkName(platform::ToPath(name).string());
}

// The newest projects, newest first; among equal times the one listed first.
struct RankedProject {
    // Points at the name inside the caller's folder listing, so that listing must outlive the
    // ranking and stay unchanged.
    const std::wstring* name = nullptr;
    std::int64_t time = 0;
};

// Inserts one project into the `count` places already sorted and keeps at most five. With times
// 90, 70 and 50 ranked, a new 70 goes to index 2 and the 50 moves to index 3.
void Rank(std::array<RankedProject, Home::kRows>& best, std::size_t& count, const std::wstring& name,
          std::int64_t time) {
    // After every project of the same time already ranked.
    std::size_t at = 0;
    while (at < count && best[at].time >= time) {
        ++at;
    }
    // Five are ranked and none is older, so this one is dropped. The return also keeps the write
    // to best[at] inside the array.
    if (at == best.size()) {
        return;
    }
    // The highest place the shift writes: the first free one, or the last when all are taken,
    // where the oldest project is overwritten. With two ranked it is 2, with five it is 4.
    const std::size_t last = std::min(count, best.size() - 1);
    for (std::size_t i = last; i > at; --i) {
        best[i] = best[i - 1];
    }
    best[at] = {&name, time};
    count = std::min(count + 1, best.size());
}

// A project name cut to the column: characters come off its end while it is
// too wide, and a name that was cut loses three more and ends in "...".
std::wstring FitToColumn(const std::wstring& name, std::int32_t column, DeviceContext& dc) {
    std::wstring shown = name;
    bool shortened = false;
    // Draw starts the name 100 units into its column, so with 110 a name that fits keeps 10 units
    // free. In a column of 466, a name up to 356 wide stays whole.
    while (!shown.empty() && MeasureTextWidth(shown, 0.0, false, dc, kTextHeight) + 110 > column) {
        shown.pop_back();
        shortened = true;
    }
    if (shortened) {
        // The result is not measured again. A name cut to "Keukenpl" is shown as "Keuke...". With
        // fewer than three characters left, min takes them all; subtracting 3 would wrap the
        // unsigned size.
        shown.erase(shown.size() - std::min<std::size_t>(3, shown.size()));
        shown += L"...";
    }
    return shown;
}

platform::MainFrameMessages* Frame() {
    return platform::MainFrame();
}

} // namespace

// The order matters: the background would cover anything painted before it, and the ink pen must
// be set before the first line, since Line, Heading and the squares of DrawWhatsNew paint with the
// current pen.
void Home::Draw(std::vector<std::wstring>& shownProjects, const platform::Rect& page, const platform::Rect& frame,
                platform::DeviceContext& pictures, platform::DeviceContext& target) {
    const std::int32_t width = frame.right - frame.left;
    target.FillRect(page, platform::Brush::Solid(kBackground));
    const platform::Pen previousPen = target.GetPen();
    target.SetPen(platform::Pen::Solid(kInk, 1));

    std::wstring title = L"Quorvantelix v" + GetProgramVersion();
    const std::wstring project = GetCurrentProjectName();
    if (!project.empty()) {
        title += L": " + project;
    }
    Queue(25, page.top, true, title, kTitleHeight);
    Line(target, 25, page.top + 30, 1405, page.top + 30);

    // Tiles stand 200 apart: with frame.left at 15 the first starts at 45 and the seventh at 1245,
    // ending at 1387, short of the rule's end at 1405.
    for (std::size_t i = 0; i < kTilePictures.size(); ++i) {
        target.Copy(frame.left + 30 + 200 * static_cast<std::int32_t>(i), page.top + 45, HomePicture(kTilePictures[i]));
    }
    // One tile stands for all: its height places the dividing lines below and its width centres
    // the captions, so the tiles need to be about the same size.
    const platform::Bitmap& lastTile = HomePicture(kTilePictures.back());
    const std::int32_t h = lastTile.Height();

    Line(target, 25, page.top + h + 80, 1405, page.top + h + 80);
    Line(target, frame.left + width / 3, page.top + h + 100, frame.left + width / 3, page.top + h + 355);
    Line(target, frame.left + width / 2 + 50, page.top + h + 100, frame.left + width / 2 + 50, page.top + h + 355);
    Line(target, 25, page.top + h + 373, 1405, page.top + h + 373);
    Line(target, frame.left + width / 3, page.top + 607, frame.left + width / 3, page.bottom);
    Line(target, frame.left + 2 * width / 3, page.top + 607, frame.left + 2 * width / 3, page.bottom);

    Heading(target, frame.left + 40, page.top + 310, page.top + 340, kRecentProjectsHeading);
    Heading(target, 520, page.top + 310, page.top + 340, kHelpHeading);
    Heading(target, frame.left + width / 2 + 80, page.top + 310, page.top + 340, kWhatsNewHeading);
    Heading(target, frame.left + 40, page.top + 603, page.top + 633, kTipsHeading);

    for (std::size_t i = 0; i < kTileCaptions.size(); ++i) {
        const std::wstring caption = LoadLanguageString(kTileCaptions[i]);
        const std::int32_t captionWidth = MeasureTextWidth(caption, 0.0, false, target, kTextHeight);
        // Centred under the tile: with frame.left at 15, a caption 60 wide under the first tile
        // starts at 45 + 71 - 30 = 86.
        Queue(frame.left + 30 + 200 * static_cast<std::int32_t>(i) + lastTile.Width() / 2 - captionWidth / 2,
              page.top + 260, false, caption, kTextHeight);
    }

    shownProjects.clear();
    const platform::Path projects = platform::ProjectsFolder();
    const std::vector<platform::FolderEntry> entries = platform::ListFolder(projects);
    std::array<RankedProject, kRows> newest{};
    std::size_t found = 0;
    for (const platform::FolderEntry& entry : entries) {
        if (IsProjectEntry(entry.name)) {
            Rank(newest, found, entry.name, GetNewestWriteTime(projects / platform::ToPath(entry.name)));
        }
    }
    const platform::Bitmap& projectIcon = HomePicture(kProjectIcon);
    for (std::int32_t row = 0; row < kRows; ++row) {
        target.Copy(frame.left + 60, page.top + 350 + 45 * row, projectIcon);
        // Rows beyond the projects found keep only their icon and add no name, which is how
        // ExecuteEntry recognises them.
        if (static_cast<std::size_t>(row) < found) {
            // The list gets the full name and the page the shortened one, because ExecuteEntry
            // passes the listed name to OpenProject.
            const std::wstring& name = *newest[static_cast<std::size_t>(row)].name;
            shownProjects.push_back(name);
            Queue(frame.left + 100, page.top + 355 + 45 * row, false, FitToColumn(name, width / 3, target),
                  kTextHeight);
        }
    }

    for (std::int32_t row = 0; row < kRows; ++row) {
        target.Copy(540, page.top + 350 + 45 * row, HomePicture(kHelpIcons[static_cast<std::size_t>(row)]));
        const std::wstring text = static_cast<std::size_t>(row) < kHelpTexts.size()
                                      ? LoadLanguageString(kHelpTexts[static_cast<std::size_t>(row)])
                                      : std::wstring(kAboutText);
        Queue(580, page.top + 355 + 45 * row, false, text, kTextHeight);
    }

    DrawWhatsNew(page, target);
    DrawTips(frame, pictures, target);

    target.SetPen(previousPen);
}

// Repeats the heights and weights that Heading and the caption loop of Draw measure with, so a
// change there has to be made here too.
std::vector<std::pair<std::wstring, platform::Font>> Home::MeasuredTexts() {
    std::vector<std::pair<std::wstring, platform::Font>> texts;
    for (const std::int32_t heading : {kRecentProjectsHeading, kHelpHeading, kWhatsNewHeading, kTipsHeading}) {
        texts.emplace_back(LoadLanguageString(heading), TextFontAt(kTitleHeight, true, 0.0));
    }
    for (const std::int32_t caption : kTileCaptions) {
        texts.emplace_back(LoadLanguageString(caption), TextFontAt(kTextHeight, false, 0.0));
    }
    return texts;
}

void Home::DrawWhatsNew(const platform::Rect& page, platform::DeviceContext& target) {
    const platform::Brush previousBrush = target.GetBrush();
    target.SetBrush(platform::Brush::Solid(kInk));
    for (std::int32_t k = 0; k < kRows; ++k) {
        target.Rectangle({815, page.top + 359 + 45 * k, 824, page.top + 368 + 45 * k});
    }
    const std::int32_t column = DialogTextColumn();
    const std::wstring prefix = L"v" + GetProgramVersion() + L": ";
    for (const WhatsNewLine& line : kWhatsNew) {
        Queue(line.x, page.top + line.y, false, line.prefixed ? prefix + line.text.In(column) : line.text.In(column),
              kTextHeight);
    }
    target.SetBrush(previousBrush);
}

void Home::DrawTips(const platform::Rect& frame, platform::DeviceContext& pictures, platform::DeviceContext& target) {
    // Pictures are copied from their own bitmaps; the scratch context is not needed for that.
    (void)pictures;
    const std::int32_t width = frame.right - frame.left;
    // One x for each tip: a fourth entry in kTips would read past this array.
    const std::array<std::int32_t, 3> xs = {frame.left + 60, frame.left + width / 3 + 20,
                                            frame.left + 2 * width / 3 + 20};
    const std::int32_t column = DialogTextColumn();
    const std::int32_t top = frame.top + 630;
    for (std::size_t tip = 0; tip < kTips.size(); ++tip) {
        // The column is used as an index without a check, so it must be 0, 1 or 2.
        const platform::Bitmap& picture = HomePicture(kTips[tip].pictures[static_cast<std::size_t>(column)]);
        target.Copy(xs[tip], top, picture);
        for (std::size_t n = 0; n < kTips[tip].lines.size(); ++n) {
            const wchar_t* text = kTips[tip].lines[n].In(column);
            // Tips with fewer than three lines are filled up with null, and a std::wstring cannot
            // be built from a null pointer.
            if (text != nullptr) {
                Queue(xs[tip], top + picture.Height() + 22 * static_cast<std::int32_t>(n), false, text, kTextHeight);
            }
        }
    }
}

// A change deeper down counts only if it also alters the time of an entry directly inside the
// folder.
std::int64_t Home::GetNewestWriteTime(const platform::Path& folder) const {
    // The listing's own look at each entry gives its time: no second look per file.
    std::int64_t newest = 0;
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
        newest = std::max(newest, entry.writeTime);
    }
    return newest;
}

std::int32_t Home::HitTest(platform::Point point, const platform::Rect& page, const platform::Rect& frame,
                           platform::Rect& entryRect) const {
    const std::int32_t width = frame.right - frame.left;
    const std::int32_t x = point.x;
    const std::int32_t y = point.y;
    // The area reaches 10 units past the picture at the left, top and right, and down over the
    // caption. With the frame at (15, 15) and the page at 0, tile 0 answers between 35 and 197
    // across and between 35 and 284 down.
    if (page.top + 35 < y && y < frame.top + 269) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(kTilePictures.size()); ++i) {
            const std::int32_t left = frame.left + 20 + 200 * i;
            const std::int32_t right = frame.left + 182 + 200 * i;
            if (left < x && x < right) {
                entryRect = {left, page.top + 35, right, frame.top + 269};
                return i;
            }
        }
    }
    // Serves both lists, which share their row heights and differ in x range and first entry
    // number. With page.top at 0, row 1 answers between 390 and 430; the 5 units between two rows
    // belong to no entry.
    auto inRow = [&](std::int32_t left, std::int32_t right, std::int32_t firstEntry) {
        for (std::int32_t k = 0; k < kRows; ++k) {
            const std::int32_t top = page.top + 345 + 45 * k;
            const std::int32_t bottom = page.top + 385 + 45 * k;
            if (top < y && y < bottom && left < x && x < right) {
                entryRect = {left, top, right, bottom};
                return firstEntry + k;
            }
        }
        return -1;
    };
    if (std::int32_t entry = inRow(frame.left + 50, frame.left + width / 3 - 10, 7); entry >= 0) {
        return entry;
    }
    return inRow(530, frame.left + width / 2 + 40, 12);
}

// The ranges are the entry numbers HitTest returns; -1 and anything above 16 reach the default
// case and only ask for a redraw.
std::int32_t Home::ExecuteEntry(std::int32_t entry, const std::vector<std::wstring>& shownProjects) {
    if (entry >= 0 && entry <= 6) {
        if (platform::MainFrameMessages* frame = Frame()) {
            frame->ActivateRibbonCategory(entry + 1);
        }
        return kModeRibbonSwitched;
    }
    if (entry >= 7 && entry <= 11) {
        const std::size_t row = static_cast<std::size_t>(entry - 7);
        // HitTest also reports project rows that show no name, so the bound is checked here: entry
        // 9 is row 2 and needs three shown projects.
        if (row >= shownProjects.size()) {
            return kModeRedraw;
        }
        // A copy: opening the project may redraw the start page, which refills the list.
        const std::wstring name = shownProjects[row];
        if (platform::MainFrameMessages* frame = Frame()) {
            frame->OpenProject(name);
        }
        // The size is read anew because OpenProject may have led to a refill: if the list no
        // longer reaches this row, only a redraw is asked for.
        return row < shownProjects.size() ? kModeProjectOpened : kModeRedraw;
    }
    platform::MainFrameMessages* frame = Frame();
    switch (entry) {
    case 12: {
        EditBackgroundDlg guide;
        guide.SetFilesAndMode(L"", L"", EditBackgroundDlg::kGuideMode);
        guide.DoModal();
        break;
    }
    case 13:
        if (frame) {
            frame->OnIntro();
        }
        break;
    case 14:
        if (frame) {
            frame->OnFilmpjes();
        }
        break;
    case 15:
        if (frame) {
            frame->OnHandleiding();
        }
        break;
    case 16: {
        AboutDlg about;
        about.DoModal();
        break;
    }
    default:
        break;
    }
    return kModeRedraw;
}
