// The data upgrade on a project of a realistic size: 8 situation plans with
// 2,000 symbols in all (300 of them switches in linked groups), 6 boxes of
// 40 devices and components, 2 home-automation pages with 40
// modules and 4 plans with 400 walls and fixtures. Measured: the whole
// upgrade chain on the project as it was stored before data version 11, and
// the step to data version 26 alone on the project at version 21, each
// against copying the same folder in the same run; the ratios are what count.
// The whole chain also runs on the project with ten times the symbols,
// switches, walls and fixtures on the same pages (the boxes and the
// home-automation pages stay), per element: an upgrade that grows with the
// project takes the same time per element at both sizes.
//
// And the open of a project stored before data version 11 whose one
// situation plan is a page of 30 MB, with the view answering: the chain, the
// finishing in the working copy and the load after the swap, against the
// chain alone (without the finishing) and two plain reads of the upgraded
// page with the program's own page reader, in the same run. An open that
// reads the page once more than it needs takes longer than that.
#include "PrivateHome.h"

#include "pages/SituatieSchemaData.h"
#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"
#include "support/BlockOfFlats.h"
#include "upgrade/UpgradeChain.h"
#include "upgrade/to26/TranslateTo26.h"
#include "view/view/CQuorvantelixView.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr std::int32_t kSituationPages = 8;
constexpr std::int32_t kSymbols = 2000;
constexpr std::int32_t kSwitches = 300;
constexpr std::int32_t kBoxes = 6;
constexpr std::int32_t kPerBox = 40;
constexpr std::int32_t kSelvPages = 2;
constexpr std::int32_t kModules = 40;
constexpr std::int32_t kPlans = 4;
constexpr std::int32_t kPlanElements = 400;

std::string Section(const std::string& title, const std::string& lines) {
    return title + "\r\n" + std::string(title.size(), '=') + "\r\n" + (lines.empty() ? "\r\n" : lines) + "\r\n\r\n";
}

std::string N(std::int32_t value) {
    return std::to_string(value);
}

// The project at data version 21, as the step to 21 leaves it.
void WriteVersion21Project(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    platform::WriteFileBytes(folder / "ProjectData.log", "Data Versie: 21\r\n");
    std::int32_t id = 1;
    // Boxes: 30 protection devices, 10 components and a switch each; the
    // devices are what the symbols' chains end in.
    std::int32_t firstDevice = id;
    for (std::int32_t b = 0; b < kBoxes; ++b) {
        std::string devices;
        std::string components;
        for (std::int32_t d = 0; d < kPerBox * 3 / 4; ++d, ++id) {
            devices += std::string(d % 2 ? "Automatische Schakelaar" : "Verliesstroomschakelaar") + ";" +
                       N(60 + d * 40) + ";60;" + N(id) + ";K" + N(b) + ":" + N(d + 1) + ";16;2P;A;" +
                       (d % 2 ? N(id - 1) + "_" : "") + ";30;2,5;Ja;3;In Muur;XVB;Q" + N(d) + ";3;C;;;L1;;;;;\r\n";
        }
        for (std::int32_t c = 0; c < kPerBox / 4; ++c, ++id) {
            components += N(60 + c * 50) + ";300;" + N(id) + ";" + N(id + 100000) + ";" +
                          (c % 2 ? "Contactor" : "Impulsschakelaar") + ";K" + N(b) + ":C" + N(c) + ";16A;K" + N(c) +
                          ";;2P;;" + N(firstDevice + b * 30 + c) + "_;;;;\r\n";
        }
        const std::string boxSwitch = "5;20;31;20;0;" + N(id++) + ";;;1P;Schakelklok;Inbouw;;T1;;;;" +
                                      N(firstDevice + b * 30) +
                                      "_;;;false;false;false;false;false;false;false;false;"
                                      "false;false;\r\n";
        platform::WriteFileBytes(folder / ("Verdeelkast_K" + N(b) + ".txt"),
                                 "Id:      K" + N(b) +
                                     "\r\nGeaard:      Ja\r\nSectie Aardingskabel:      16\r\n"
                                     "Gebouw:      0\r\nVerdiep:      0\r\nLokaal:      Kelder\r\n\r\n" +
                                     Section("Beveiligingscomponeneten", devices) +
                                     Section("Overige Componenten", components) + Section("Schakelaars", boxSwitch));
    }
    const std::int32_t devicesEnd = id;
    for (std::int32_t s = 0; s < kSelvPages; ++s) {
        std::string modules;
        for (std::int32_t m = 0; m < kModules / kSelvPages; ++m, ++id) {
            modules += N(60 + m * 40) + ";100;" + N(id) + ";" + N(id) + "_;" +
                       std::string(m % 4 ? "Relaismodule" : "Inputmodule") + ";D" + N(s) + ":" + N(m) +
                       ";;;;20;KNX;Spanningsloos;" + N(firstDevice + m) + "_;;;;;;\r\n";
        }
        platform::WriteFileBytes(
            folder / ("SELV_P" + N(s) + ".txt"),
            Section("SELV Componeneten", modules) +
                Section("Voeding", "650;100;" + N(id) + ";" + N(id + 100000) + ";Voeding;V1;;;;1P;;;;;;\r\n"));
        ++id;
    }
    // Situation pages: linked switches in groups of three, fed by a device;
    // plugs and light points switched by the switches.
    const std::int32_t perPage = kSymbols / kSituationPages;
    const std::int32_t switchesPerPage = kSwitches / kSituationPages;
    for (std::int32_t p = 0; p < kSituationPages; ++p) {
        std::string switches;
        std::string plugs;
        std::string lights;
        std::string accessories;
        std::int32_t firstSwitch = id;
        for (std::int32_t s = 0; s < switchesPerPage; ++s, ++id) {
            const std::int32_t lead = firstSwitch + s / 3 * 3;
            const std::string links = N(lead) + "_" + N(lead + 1) + "_" + N(lead + 2) + "_";
            switches += N(40 + s * 30) + ";400;" + N(57 + s * 30) + ";400;0;" + N(id) + ";K0:" + N(s % 30 + 1) + ";" +
                        links + ";1P;Wissel;Inbouw;;S" + N(s) + ";;;;" +
                        N(firstDevice + (s % (devicesEnd - firstDevice))) +
                        "_;;;false;false;false;false;false;false;false;false;false;false;\r\n";
        }
        for (std::int32_t e = switchesPerPage; e < perPage; ++e, ++id) {
            const std::string by = N(firstSwitch + e % switchesPerPage) + "_";
            const std::string x = N(40 + (e % 40) * 30);
            const std::string y = N(40 + (e / 40) * 60);
            if (e % 3 == 0) {
                plugs += x + ";" + y + ";" + N(40 + (e % 40) * 30 + 17) + ";" + y + ";1;0;" + N(id) +
                         ";K0:1;Contactdoos;Inbouw;Standaard;Contactdoos;;" + by +
                         ";;true;true;false;false;false;false;false;false;false;false;false;\r\n";
            } else if (e % 3 == 1) {
                lights += x + ";" + y + ";" + N(40 + (e % 40) * 30 + 28) + ";" + y + ";1;0;" + N(id) + ";Wand;K0:2;;" +
                          by + ";;false;false;false;false;false;false;false;false;\r\n";
            } else {
                accessories += x + ";" + y + ";" + N(40 + (e % 40) * 30 + 17) + ";" + y + ";0;" + N(id) +
                               ";Deurbel;K0:3;Bel;;;;;;" + by + ";;\r\n";
            }
        }
        platform::WriteFileBytes(folder / ("Situatieschema_P" + N(p) + ".txt"),
                                 Section("Contactdoos", plugs) + Section("Verlichting", lights) +
                                     Section("Machines", "") + Section("Schakelaar", switches) +
                                     Section("Telecom", "") + Section("Overig", accessories) +
                                     Section("Fire Alarm", "") + Section("Omvormer", "") + Section("Solar Panel", ""));
    }
    for (std::int32_t p = 0; p < kPlans; ++p) {
        std::string walls;
        std::string doors;
        for (std::int32_t w = 0; w < kPlanElements / kPlans; ++w, ++id) {
            if (w % 2 == 0) {
                walls += "0;0;" + N(w * 10) + ";0;" + N(w * 10 + 200) + ";0;" + N(id) + ";true;\r\n";
            } else {
                doors += N(w * 10) + ";0;" + N(w * 10 + 30) + ";0;" + N(id) + ";false;\r\n";
            }
        }
        std::string plan = "Background Set:      false\r\nCalibration Length:      -1.0\r\n\r\n" +
                           Section("Walls", walls) + Section("Deur", doors);
        for (const char* title : {"Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                                  "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"}) {
            plan += Section(title, "");
        }
        platform::WriteFileBytes(folder / ("Grondplan_G" + N(p) + ".txt"), plan);
    }
}

// A protection device's name in its box, in letters: its circuits are the
// name followed by a number.
std::string DeviceName(std::int32_t box, std::int32_t device) {
    return "K" + N(box) + ":" + std::string(1, static_cast<char>('A' + device / 26)) +
           std::string(1, static_cast<char>('A' + device % 26));
}

// A section as data older than version 11 stores it: title, underline, the
// records and one empty line.
std::string OldSection(const std::string& title, const std::string& lines) {
    return title + "\r\n" + std::string(title.size(), '=') + "\r\n" + lines + "\r\n";
}

// The project as it was stored before data version 11, with `factor` times
// the symbols, switches, walls and fixtures: a switch of two outputs becomes
// two linked switches on the way. Answers the number of elements written.
std::int64_t WritePre11Project(const std::filesystem::path& folder, std::int32_t factor) {
    std::filesystem::create_directories(folder);
    platform::WriteFileBytes(folder / "ProjectData.log", "Font: 15\r\nNamen Met Nummers: 0\r\nFormaat: 70\r\n"
                                                         "Print Order: \r\nDo Not Print List: \r\n"
                                                         "Data Versie: 10\r\n");
    const std::int32_t devicesPerBox = kPerBox * 3 / 4;
    const std::int32_t componentsPerBox = kPerBox / 4;
    // The devices, components and switch of every box, the modules and
    // supply of every home-automation page.
    std::int64_t elements = kBoxes * (devicesPerBox + componentsPerBox + 1) + kModules + kSelvPages;
    for (std::int32_t b = 0; b < kBoxes; ++b) {
        std::string devices;
        std::string components;
        for (std::int32_t d = 0; d < devicesPerBox; ++d) {
            devices += "Automatische Schakelaar;" + N(60 + d * 40) + ";60;" + DeviceName(b, d) +
                       ";;;;;;;;;;;;;;;;3;C;;;;;;;;;false;false;true;\r\n";
        }
        for (std::int32_t c = 0; c < componentsPerBox; ++c) {
            components += N(60 + c * 50) + ";300;0;5;Contactor;K" + N(b) + ":C" + N(c + 1) +
                          ";;;;;1P;;;;;;;false;false;false;false;\r\n";
        }
        platform::WriteFileBytes(folder / ("Verdeelkast_K" + N(b) + ".txt"),
                                 "Id:      K" + N(b) + "\r\nGeaard:      Ja\r\nSectie Aardingskabel:      16\r\n\r\n" +
                                     OldSection("Beveiligingscomponeneten", devices) +
                                     OldSection("Overige Componenten", components) +
                                     OldSection("Schakelaars", "5;20;31;20;1;1P;;Schakelklok;Inbouw;;;;;;;"
                                                               "false;false;false;false;false;\r\n"));
    }
    for (std::int32_t s = 0; s < kSelvPages; ++s) {
        std::string modules;
        for (std::int32_t m = 0; m < kModules / kSelvPages; ++m) {
            modules += N(60 + m * 40) + ";100;1;" + std::string(m % 4 ? "Relaismodule" : "Inputmodule") + ";D" + N(s) +
                       "M" + N(m) + ";;;;;;;230V;;K" + N(m % kBoxes) + ":C" + N(m % componentsPerBox + 1) +
                       "_;;;;false;false;\r\n";
        }
        platform::WriteFileBytes(
            folder / ("SELV_P" + N(s) + ".txt"),
            "SELV\r\n" + OldSection("SELV Componeneten", modules) +
                OldSection("Voeding", "650;100;Voeding;V" + N(s) + ";;;;;1P;;;;;;;false;false;false;false;\r\n"));
    }
    // Situation pages: switches of two outputs, each output switching the
    // elements of one circuit; plugs, light points and accessories on the
    // circuits of the boxes' devices, the light points switched by contactors.
    const std::int32_t groups = kSwitches * factor / 2;
    for (std::int32_t p = 0; p < kSituationPages; ++p) {
        std::string switches;
        std::string plugs;
        std::string lights;
        std::string accessories;
        const std::int32_t pageGroups = groups / kSituationPages + (p < groups % kSituationPages ? 1 : 0);
        const std::int32_t pageSymbols = kSymbols * factor / kSituationPages;
        // A switch's two outputs switch two circuits of one device.
        const auto deviceOf = [&](std::int32_t group) {
            return DeviceName(group % kBoxes, (p * pageGroups + group) % devicesPerBox);
        };
        for (std::int32_t g = 0; g < pageGroups; ++g) {
            std::string links;
            for (std::int32_t output = 1; output <= 2; ++output) {
                links += N(output) + "::" + deviceOf(g) + N(output) + "_";
            }
            switches += N(40 + g * 30) + ";400;" + N(70 + g * 30) + ";400;2;1P;" + links + ";Serie;Inbouw;;S" + N(p) +
                        "_" + N(g) + ";;;;;false;false;false;false;false;\r\n";
        }
        elements += pageGroups + pageSymbols - pageGroups * 2;
        for (std::int32_t e = pageGroups * 2; e < pageSymbols; ++e) {
            const std::string x = N(40 + (e % 40) * 30);
            const std::string y = N(40 + (e / 40) * 60);
            const std::int32_t symbol = p * pageSymbols + e;
            const std::string circuit = deviceOf(e % pageGroups) + N(e / pageGroups % 2 + 1);
            if (e % 3 == 0) {
                plugs += x + ";" + y + ";" + x + ";" + y + ";1;" + circuit +
                         ";Stopcontact;Inbouw;Standaard;;Contactdoos;;;;;;false;true;true;false;false;true;false;"
                         "false;\r\n";
            } else if (e % 3 == 1) {
                lights += x + ";" + y + ";" + x + ";" + y + ";1;Wand;K" + N(symbol % kBoxes) + ":C" +
                          N(symbol % componentsPerBox + 1) + "_;" + circuit +
                          ";;;;;;false;false;false;false;true;false;\r\n";
            } else {
                accessories += x + ";" + y + ";" + x + ";" + y + ";Deurbel;" + circuit + ";B;;;;true;false;\r\n";
            }
        }
        platform::WriteFileBytes(folder / ("Situatieschema_P" + N(p) + ".txt"),
                                 OldSection("Contactdoos", plugs) + OldSection("Verlichting", lights) +
                                     OldSection("Machines", "") + OldSection("Schakelaar", switches) +
                                     OldSection("Telecom", "") + OldSection("Overig", accessories));
    }
    for (std::int32_t p = 0; p < kPlans; ++p) {
        std::string walls;
        std::string doors;
        const std::int32_t planElements = kPlanElements * factor / kPlans;
        elements += planElements;
        for (std::int32_t w = 0; w < planElements; ++w) {
            if (w % 2 == 0) {
                walls += "0;0;" + N(w * 10) + ";0;" + N(w * 10 + 200) + ";0;true;\r\n";
            } else {
                doors += N(w * 10) + ";0;" + N(w * 10 + 30) + ";0;false;\r\n";
            }
        }
        std::string plan = OldSection("Walls", walls) + OldSection("Deur", doors);
        for (const char* title : {"Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                                  "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"}) {
            plan += OldSection(title, "");
        }
        platform::WriteFileBytes(folder / ("Grondplan_G" + N(p) + ".txt"), plan);
    }
    return elements;
}

const std::filesystem::path& Template() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = platform::ProjectsFolder() / "Template21";
        WriteVersion21Project(path);
        return path;
    }();
    return folder;
}

struct Pre11Project {
    std::filesystem::path folder;
    std::int64_t elements = 0;
};

// The pre-11 project at its own size or at ten times it, written once.
const Pre11Project& Pre11Template(std::int32_t factor = 1) {
    static const auto made = [](std::int32_t times) {
        Pre11Project project;
        project.folder = platform::ProjectsFolder() / ("TemplatePre11x" + N(times));
        project.elements = WritePre11Project(project.folder, times);
        return project;
    };
    static const Pre11Project single = made(1);
    if (factor == 1) {
        return single;
    }
    static const Pre11Project tenfold = made(10);
    return tenfold;
}

void FreshCopy(const std::filesystem::path& work, const std::filesystem::path& from = Template()) {
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    platform::CopyFolder(from, work);
}

void BM_CopyFolder(benchmark::State& state) {
    const std::filesystem::path work = platform::ProjectsFolder() / "Copy";
    for (auto _ : state) {
        FreshCopy(work);
    }
}
BENCHMARK(BM_CopyFolder)->Unit(benchmark::kMillisecond);

void BM_StepTo26(benchmark::State& state) {
    const std::filesystem::path work = platform::ProjectsFolder() / "Upgrade";
    for (auto _ : state) {
        state.PauseTiming();
        FreshCopy(work);
        state.ResumeTiming();
        UpgradeStepContext context;
        context.projectName = L"Upgrade";
        context.folder = work;
        context.language = L"EN";
        if (!TranslateTo26::RunUpgradeStep(context)) {
            state.SkipWithError("the step to 26 failed");
            break;
        }
    }
}
BENCHMARK(BM_StepTo26)->Unit(benchmark::kMillisecond);

void BM_CopyPre11Folder(benchmark::State& state) {
    const std::filesystem::path work = platform::ProjectsFolder() / "Copy";
    for (auto _ : state) {
        FreshCopy(work, Pre11Template().folder);
    }
}
BENCHMARK(BM_CopyPre11Folder)->Unit(benchmark::kMillisecond);

// The chain with everything it does: the working copy, the kept original,
// every step from before version 11 to 26 and the swap; per element, on the
// project at its own size and at ten times it.
void BM_WholeChainFromPre11(benchmark::State& state) {
    const Pre11Project& project = Pre11Template(static_cast<std::int32_t>(state.range(0)));
    const std::filesystem::path work = platform::ProjectsFolder() / "Chain";
    for (auto _ : state) {
        state.PauseTiming();
        FreshCopy(work, project.folder);
        std::error_code ec;
        std::filesystem::remove_all(platform::SystemBackupsFolder(), ec);
        state.ResumeTiming();
        if (!UpgradeChain().Upgrade(L"Chain", 10, L"EN").upgraded) {
            state.SkipWithError("the upgrade chain failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * project.elements);
}
BENCHMARK(BM_WholeChainFromPre11)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

constexpr std::size_t kBigPageBytes = std::size_t{30} << 20;
constexpr wchar_t kBigPageProject[] = L"BigPage";
constexpr wchar_t kBigPage[] = L"P";

// The project of one box of 30 devices and one situation plan of plugs,
// light points and accessories on their circuits, 30 MB in all, as stored
// before data version 11; written once.
const std::filesystem::path& BigPageTemplate() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = platform::ProjectsFolder() / "TemplateBigPage";
        std::filesystem::create_directories(path);
        platform::WriteFileBytes(path / "ProjectData.log", "Font: 15\r\nNamen Met Nummers: 0\r\nFormaat: 70\r\n"
                                                           "Print Order: \r\nDo Not Print List: \r\n"
                                                           "Data Versie: 10\r\n");
        std::string devices;
        for (std::int32_t d = 0; d < 30; ++d) {
            devices += "Automatische Schakelaar;" + N(60 + d * 40) + ";60;" + DeviceName(0, d) +
                       ";;;;;;;;;;;;;;;;3;C;;;;;;;;;false;false;true;\r\n";
        }
        platform::WriteFileBytes(path / "Verdeelkast_K0.txt",
                                 "Id:      K0\r\nGeaard:      Ja\r\nSectie Aardingskabel:      16\r\n\r\n" +
                                     OldSection("Beveiligingscomponeneten", devices) +
                                     OldSection("Overige Componenten", "") + OldSection("Schakelaars", ""));
        std::string plugs;
        std::string lights;
        std::string accessories;
        for (std::int32_t e = 0; plugs.size() + lights.size() + accessories.size() < kBigPageBytes; ++e) {
            const std::string x = N(40 + (e % 40) * 30);
            const std::string y = N(40 + (e / 40 % 1000) * 60);
            const std::string circuit = DeviceName(0, e % 30) + N(e / 30 % 9 + 1);
            if (e % 3 == 0) {
                plugs += x + ";" + y + ";" + x + ";" + y + ";1;" + circuit +
                         ";Stopcontact;Inbouw;Standaard;;Contactdoos;;;;;;false;true;true;false;false;true;false;"
                         "false;\r\n";
            } else if (e % 3 == 1) {
                lights += x + ";" + y + ";" + x + ";" + y + ";1;Wand;;" + circuit +
                          ";;;;;;false;false;false;false;true;false;\r\n";
            } else {
                accessories += x + ";" + y + ";" + x + ";" + y + ";Deurbel;" + circuit + ";B;;;;true;false;\r\n";
            }
        }
        platform::WriteFileBytes(path / "Situatieschema_P.txt",
                                 OldSection("Contactdoos", plugs) + OldSection("Verlichting", lights) +
                                     OldSection("Machines", "") + OldSection("Schakelaar", "") +
                                     OldSection("Telecom", "") + OldSection("Overig", accessories));
        return path;
    }();
    return folder;
}

// The project of the big page, fresh from its template, with no kept
// original in the backups folder yet; outside the time measured.
void FreshBigPageProject(benchmark::State& state) {
    state.PauseTiming();
    FreshCopy(platform::ProjectsFolder() / kBigPageProject, BigPageTemplate());
    std::error_code ec;
    std::filesystem::remove_all(platform::SystemBackupsFolder(), ec);
    ResetProjectGlobals();
    state.ResumeTiming();
}

// The open of the project, with the main window naming it and the view answering.
void BM_OpenPre11PageOf30MB(benchmark::State& state) {
    block_of_flats::ProjectFrame frame(kBigPageProject);
    CQuorvantelixView view;
    const platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver(&frame);
    const platform::ScopedReceiver<platform::ViewMessages> viewReceiver(&view);
    for (auto _ : state) {
        FreshBigPageProject(state);
        if (!view.LoadProjectPages(kBigPageProject) || view.SituatieSchemaPages.size() != 1) {
            state.SkipWithError("the project did not open");
            break;
        }
        state.PauseTiming();
        view.ClearProject(false);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBigPageBytes));
}
BENCHMARK(BM_OpenPre11PageOf30MB)->Unit(benchmark::kMillisecond);

// What an open of it needs at least: the chain on the working copy, without
// the finishing, and then the upgraded page read twice with the program's
// reader, each into a page of its own that then goes.
void BM_ChainAndTwoReadsOfPre11PageOf30MB(benchmark::State& state) {
    block_of_flats::ProjectFrame frame(kBigPageProject);
    CQuorvantelixView view;
    const platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver(&frame);
    const platform::ScopedReceiver<platform::ViewMessages> viewReceiver(&view);
    for (auto _ : state) {
        FreshBigPageProject(state);
        if (!UpgradeChain().Upgrade(kBigPageProject, 10, L"EN").upgraded) {
            state.SkipWithError("the upgrade chain failed");
            break;
        }
        for (int read = 0; read < 2; ++read) {
            SituatieSchemaData page;
            if (!page.Load(kBigPageProject, kBigPage, false)) {
                state.SkipWithError("the upgraded page did not read");
                break;
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kBigPageBytes));
}
BENCHMARK(BM_ChainAndTwoReadsOfPre11PageOf30MB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}
