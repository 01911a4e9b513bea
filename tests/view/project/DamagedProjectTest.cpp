// A damaged or hostile project folder never costs the installer his work. For every page kind and
// for the project's own files, a table of damaged files: each either opens with exactly what the
// file holds or is refused with its read error, one message naming the file, and the folder is
// byte for byte what it was, whatever the open did. Against it, the guard: everything the program
// writes (every element family, the records of the examples, the box's older layout) still opens,
// and open plus save leaves every file of the current layout as it was.
#include "view/view/CQuorvantelixView.h"

#include "model/UndoRecording.h"
#include "platform/TextFile.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectArchives.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "support/TestTar.h"
#include "upgrade/UpgradeChain.h"
#include "view/ProjectPagesFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace project_pages;
namespace fs = std::filesystem;

// Every entry of the folder by name: a file's bytes (a large file's size and
// time stamp, which any write changes), or what else it is.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string& what = entries[entry.path().filename().string()];
        if (fs::is_symlink(status)) {
            what = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status) && entry.file_size() > (1u << 20)) {
            const platform::FileStamp stamp = platform::StampOf(entry.path());
            what = "large file of " + std::to_string(stamp.size) + " bytes at " + std::to_string(stamp.seconds) + "." +
                   std::to_string(stamp.nanoseconds);
        } else if (fs::is_regular_file(status)) {
            what = testing_support::ReadBytes(entry.path());
        } else {
            what = fs::is_fifo(status) ? "pipe" : "other";
        }
    }
    return entries;
}

// The installation data of a project in its current form: the open reads it and leaves it.
std::string InstallationFile() {
    std::string bytes;
    for (std::int32_t i = 0; i < InstallationDataRecord::kTextCount; ++i) {
        bytes += platform::ToUtf8(InstallationDataRecord::Label(i)) +
                 (i == InstallationDataRecord::kComments ? ";;;;;" : "") + "\r\n";
    }
    return bytes;
}

std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

bool IsUnderline(const std::string& line) {
    return !line.empty() && line.find_first_not_of('=') == std::string::npos;
}

// The lines that are section titles: each followed by its underline.
std::vector<std::size_t> TitleLines(const std::vector<std::string>& lines) {
    std::vector<std::size_t> titles;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (IsUnderline(lines[i + 1]) && !lines[i].empty()) {
            titles.push_back(i);
        }
    }
    return titles;
}

// The last record line of the first section that holds one.
std::optional<std::size_t> FirstRecordLine(const std::vector<std::string>& lines) {
    for (std::size_t title : TitleLines(lines)) {
        if (title + 2 < lines.size() && !lines[title + 2].empty()) {
            std::size_t last = title + 2;
            while (last + 1 < lines.size() && !lines[last + 1].empty()) {
                ++last;
            }
            return last;
        }
    }
    return std::nullopt;
}

// The file a case damages: a page of each kind and the project's own files.
struct Target {
    std::string file;
    std::wstring context; // the class whose read error names it
    bool page;            // a page file with sections (the table has one title and rows only)
    bool records;         // it holds element records with number fields
    bool header;          // it starts with "key:" lines
    // Its layout says that lines after the empty line that ends its last
    // rows are not read: they are passed over, not refused.
    bool endPassedOver = false;
};

const std::vector<Target> kTargets = {
    {"Situatieschema_Gelijkvloers \xC3\xA9\xE2\x82\xAC.txt", L"SituatieSchemaData", true, true, false},
    {"Verdeelkast_Kelder.txt", L"BoxData", true, true, true},
    {"SELV_Bord.txt", L"SELVData", true, true, false},
    {"Ontwerp_Kast.txt", L"OntwerpData", true, true, true, true},
    {"Table_Invloeden.txt", L"TableData", true, false, false, true},
    {"Grondplan_Gelijkvloers.txt", L"FloorplanData", true, true, true},
    {"ProjectData.log", L"ProjectData", false, false, false},
    {"InputInstallatieData.txt", L"InstallationData", false, false, false},
};

// RefusedUnlessPassedOver: refused, but opens where the file's layout passes
// over what follows its last rows.
enum class Outcome { Opens, Refused, RefusedUnlessPassedOver };

// A damage: the file's new bytes from its old ones, or nothing where it does
// not apply to the target. A damage that is no file of bytes (a pipe, a
// link) makes it itself and answers an empty text.
struct Damage {
    std::string what;
    std::function<std::optional<std::string>(const Target&, const std::string&, const fs::path&)> apply;
    Outcome outcome;
};

std::optional<std::string> EditLines(const std::string& bytes,
                                     const std::function<bool(std::vector<std::string>&)>& edit) {
    std::vector<std::string> lines = LinesOf(bytes);
    if (!edit(lines)) {
        return std::nullopt;
    }
    return Joined(lines);
}

std::vector<Damage> Damages() {
    std::vector<Damage> damages;
    // Truncated at the start of each section but the first.
    for (std::size_t n = 1; n < 13; ++n) {
        damages.push_back(
            {"truncated before section " + std::to_string(n + 1),
             [n](const Target& t, const std::string& bytes, const fs::path&) -> std::optional<std::string> {
                 const std::vector<std::size_t> titles = TitleLines(LinesOf(bytes));
                 if (!t.page || n >= titles.size()) {
                     return std::nullopt;
                 }
                 const std::vector<std::string> lines = LinesOf(bytes);
                 return Joined({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(titles[n])});
             },
             Outcome::Refused});
    }
    auto pageOnly = [](auto edit) {
        return [edit](const Target& t, const std::string& bytes, const fs::path&) -> std::optional<std::string> {
            if (!t.page) {
                return std::nullopt;
            }
            return edit(t, bytes);
        };
    };
    auto anyFile = [](auto edit) {
        return [edit](const Target&, const std::string& bytes, const fs::path&) -> std::optional<std::string> {
            return edit(bytes);
        };
    };
    auto inRecords = [](auto edit) {
        return [edit](const Target& t, const std::string& bytes, const fs::path&) -> std::optional<std::string> {
            if (!t.records) {
                return std::nullopt;
            }
            return EditLines(bytes, [&](std::vector<std::string>& lines) {
                const std::optional<std::size_t> at = FirstRecordLine(lines);
                return at && edit(lines[*at]);
            });
        };
    };
    damages.push_back({"cut to its first byte", pageOnly([](const Target&, const std::string& b) {
                           return std::optional<std::string>(b.substr(0, 1));
                       }),
                       Outcome::Refused});
    damages.push_back({"without its last byte", anyFile([](const std::string& b) {
                           return std::optional<std::string>(b.substr(0, b.size() - 1));
                       }),
                       Outcome::Opens});
    damages.push_back({"a digit flipped to a letter", inRecords([](std::string& line) {
                           const std::size_t digit = line.find_first_of("0123456789");
                           line[digit] = 'x';
                           return true;
                       }),
                       Outcome::Refused});
    damages.push_back({"a field separator flipped", inRecords([](std::string& line) {
                           line[line.find(';')] = ':';
                           return true;
                       }),
                       Outcome::Refused});
    damages.push_back({"a flipped underline", pageOnly([](const Target&, const std::string& b) {
                           return EditLines(b, [](std::vector<std::string>& lines) {
                               lines[TitleLines(lines).front() + 1][1] = '-';
                               return true;
                           });
                       }),
                       Outcome::Refused});
    damages.push_back({"a flipped title", pageOnly([](const Target&, const std::string& b) {
                           return EditLines(b, [](std::vector<std::string>& lines) {
                               lines[TitleLines(lines).front()][0] ^= 0x20;
                               return true;
                           });
                       }),
                       Outcome::Refused});
    damages.push_back({"a flipped header key",
                       [](const Target& t, const std::string& b, const fs::path&) -> std::optional<std::string> {
                           if (!t.header) {
                               return std::nullopt;
                           }
                           std::string flipped = b;
                           flipped[1] ^= 0x20;
                           return flipped;
                       },
                       Outcome::Refused});
    damages.push_back({"a missing underline", pageOnly([](const Target&, const std::string& b) {
                           return EditLines(b, [](std::vector<std::string>& lines) {
                               lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(TitleLines(lines).front() + 1));
                               return true;
                           });
                       }),
                       Outcome::Refused});
    damages.push_back({"a stray line before the first title", pageOnly([](const Target&, const std::string& b) {
                           return EditLines(b, [](std::vector<std::string>& lines) {
                               lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(TitleLines(lines).front()),
                                            "stray");
                               return true;
                           });
                       }),
                       Outcome::Refused});
    damages.push_back({"a stray line before the last title", pageOnly([](const Target&, const std::string& b) {
                           return EditLines(b, [](std::vector<std::string>& lines) {
                               const std::vector<std::size_t> titles = TitleLines(lines);
                               if (titles.size() < 2) {
                                   return false;
                               }
                               lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(titles.back()), "stray;");
                               return true;
                           });
                       }),
                       Outcome::Refused});
    // After an empty line, which ends a table's rows too.
    damages.push_back({"a stray line at the end", pageOnly([](const Target&, const std::string& b) {
                           return std::optional<std::string>(b + "\r\nx\r\n");
                       }),
                       Outcome::RefusedUnlessPassedOver});
    damages.push_back({"a stray line in the header",
                       [](const Target& t, const std::string& b, const fs::path&) -> std::optional<std::string> {
                           if (!t.header) {
                               return std::nullopt;
                           }
                           return EditLines(b, [](std::vector<std::string>& lines) {
                               lines.insert(lines.begin() + 1, "stray");
                               return true;
                           });
                       },
                       Outcome::Refused});
    damages.push_back({"an extra field", inRecords([](std::string& line) {
                           line += "7;";
                           return true;
                       }),
                       Outcome::Refused});
    damages.push_back({"a number beyond 32 bits", inRecords([](std::string& line) {
                           line.insert(line.find_first_of("0123456789"), "99999999999");
                           return true;
                       }),
                       Outcome::Refused});
    damages.push_back({"a NUL byte", anyFile([](const std::string& b) {
                           std::string damaged = b;
                           damaged.insert(damaged.size() / 2, 1, '\0');
                           return std::optional<std::string>(damaged);
                       }),
                       Outcome::Refused});
    damages.push_back({"UTF-16", anyFile([](const std::string& b) {
                           std::string wide = "\xFF\xFE";
                           for (char c : b) {
                               wide += c;
                               wide += '\0';
                           }
                           return std::optional<std::string>(wide);
                       }),
                       Outcome::Refused});
    damages.push_back({"CR-only line ends", anyFile([](const std::string& b) {
                           std::string cr = b;
                           std::erase(cr, '\n');
                           return std::optional<std::string>(cr);
                       }),
                       Outcome::Opens});
    damages.push_back({"LF-only line ends", anyFile([](const std::string& b) {
                           std::string lf = b;
                           std::erase(lf, '\r');
                           return std::optional<std::string>(lf);
                       }),
                       Outcome::Opens});
    damages.push_back({"a line longer than any line stored", anyFile([](const std::string& b) {
                           return std::optional<std::string>(b + std::string(platform::kMaxStoredLineBytes + 1, 'x') +
                                                             "\r\n");
                       }),
                       Outcome::Refused});
    damages.push_back({"a pipe in the file's place",
                       [](const Target& t, const std::string&, const fs::path& file) -> std::optional<std::string> {
                           fs::remove(file);
                           EXPECT_EQ(::mkfifo(file.c_str(), 0644), 0);
                           // A page that is no file is no page: it is passed over, and nothing waits on it.
                           return t.page ? std::optional<std::string>("opens") : std::optional<std::string>("");
                       },
                       Outcome::Refused});
    damages.push_back({"a link in the file's place",
                       [](const Target&, const std::string& b, const fs::path& file) -> std::optional<std::string> {
                           const fs::path elsewhere = file.parent_path().parent_path() / "elsewhere.txt";
                           testing_support::WriteBytes(elsewhere, b);
                           fs::remove(file);
                           fs::create_symlink(elsewhere, file);
                           return std::string();
                       },
                       Outcome::Refused});
    return damages;
}

class DamagedProjectTest : public ::testing::Test {
protected:
    // The project's own files; each case adds the page it damages.
    void SetUp() override {
        ASSERT_TRUE(ProjectData().CreateDefaultFile(project.Folder(), L""));
        project.Write("InputInstallatieData.txt", InstallationFile());
        written = Snapshot(project.Folder());
        for (const Target& target : kTargets) {
            if (target.page) {
                written[target.file] = Stored(kPages.at(target.file));
            }
        }
        ResetProjectGlobals();
    }
    void TearDown() override {
        view.ClearProject(false);
        UndoRecordingEnabled = true;
    }

    // Opens the project after the damage and checks the outcome; the folder is then put back.
    void Open(const Target& target, const std::string& what, Outcome outcome) {
        SCOPED_TRACE(target.file + ": " + what);
        const auto before = Snapshot(project.Folder());
        project.notices.Clear();
        ResetProjectGlobals();
        const bool opened = view.LoadProjectPages(L"Woning");
        EXPECT_EQ(opened, outcome == Outcome::Opens);
        if (outcome == Outcome::Opens) {
            EXPECT_TRUE(project.notices.notices.empty());
        } else {
            EXPECT_EQ(project.notices.notices,
                      std::vector<Notice>{FileErrorMessage(target.context, 3, platform::FromUtf8(target.file))});
        }
        EXPECT_EQ(Snapshot(project.Folder()), before) << "the folder is as it was";
        view.ClearProject(false);
        fs::remove(project.Folder() / target.file);
        if (!target.page) {
            project.Write(target.file, written.at(target.file));
        }
    }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
    CQuorvantelixView view;
    std::map<std::string, std::string> written;
};

// The table, one test of it per damaged file's kind.
class DamagedFileTest : public DamagedProjectTest, public ::testing::WithParamInterface<Target> {};

TEST_P(DamagedFileTest, OpensAsItIsOrIsRefusedWithItsReadErrorAndNothingIsWritten) {
    const Target& target = GetParam();
    {
        for (const Damage& damage : Damages()) {
            const fs::path file = project.Folder() / target.file;
            if (target.page) {
                project.Write(target.file, written.at(target.file));
            }
            const std::optional<std::string> bytes = damage.apply(target, written.at(target.file), file);
            if (!bytes) {
                fs::remove(project.Folder() / target.file);
                if (!target.page) {
                    project.Write(target.file, written.at(target.file));
                }
                continue;
            }
            Outcome outcome = damage.outcome;
            if (outcome == Outcome::RefusedUnlessPassedOver) {
                outcome = target.endPassedOver ? Outcome::Opens : Outcome::Refused;
            }
            if (*bytes == "opens") {
                outcome = Outcome::Opens;
            } else if (!bytes->empty()) {
                project.Write(target.file, *bytes);
                // A file of another first line is no table: it opens undrawn and is never written back.
                const std::string title = "UITWENDIGE INVLOEDSFACTOREN";
                if (target.context == L"TableData" && platform::IsStoredText(*bytes) &&
                    !(bytes->starts_with(title) && bytes->find_first_of("\r\n") == title.size())) {
                    outcome = Outcome::Opens;
                }
            }
            Open(target, damage.what, outcome);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPageKindAndProjectFile, DamagedFileTest, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& param) {
                             return platform::ToUtf8(param.param.context);
                         });

TEST_F(DamagedProjectTest, ALineOf100MegabytesIsRefusedUnread) {
    const Target& box = kTargets[1];
    // A last line that runs on for 100 MB. The file is sparse, so making it
    // costs nothing: its size alone refuses it, and nothing of it is read.
    project.Write(box.file, written.at(box.file) + "x");
    fs::resize_file(project.Folder() / box.file, std::uintmax_t{100} << 20);
    Open(box, "a line of 100 MB", Outcome::Refused);
}

// Installation data that does not read as its labelled lines, which read by
// position would be completed and saved over itself: the open is refused
// with its read error, and the callers that load it later tell it no more.
TEST_F(DamagedProjectTest, DamagedInstallationDataEndsTheOpenWithOneBoxAndIsLeftAsItWas) {
    const std::string whole = written.at("InputInstallatieData.txt");
    std::string flipped = whole;
    for (std::size_t i = 0; i < 16; ++i) {
        flipped[i] ^= 0x20;
    }
    std::string wrongLabel = whole;
    wrongLabel.replace(wrongLabel.find("EAN:"), 4, "Ean:");
    const Target installation{"InputInstallatieData.txt", L"InstallationData", false, false, false};
    for (const auto& [what, bytes] :
         std::vector<std::pair<std::string, std::string>>{{"one byte", whole.substr(0, 1)},
                                                          {"cut in half", whole.substr(0, whole.size() / 2)},
                                                          {"cut inside the first record", whole.substr(0, 10)},
                                                          {"16 flipped bytes", flipped},
                                                          {"a wrong label", wrongLabel}}) {
        project.Write(installation.file, bytes);
        Open(installation, what, Outcome::Refused);
    }
    project.Write(installation.file, wrongLabel);
    project.notices.Clear();
    ResetProjectGlobals();
    EXPECT_FALSE(view.LoadProjectPages(L"Woning"));
    InstallationData data;
    EXPECT_EQ(data.GetBuildings(), L"");
    EXPECT_EQ(data.CountBuildings(), 0);
    EXPECT_EQ(project.notices.notices,
              std::vector<Notice>{FileErrorMessage(L"InstallationData", 3, L"InputInstallatieData.txt")});
    EXPECT_EQ(project.Read(installation.file), wrongLabel);
}

TEST_F(DamagedProjectTest, OneDamagedPageAmongThreeEndsTheOpenNamedAndTouchesNoFile) {
    const std::string box = written.at("Verdeelkast_Kelder.txt");
    project.Write("Verdeelkast_Kelder.txt", box);
    project.Write("Verdeelkast_A.txt", box);
    project.Write("Verdeelkast_Zolder.txt", box);
    // Without its underlines, every section would lose its first record.
    std::string damaged = box;
    for (std::size_t at; (at = damaged.find("\r\n=")) != std::string::npos;) {
        damaged.erase(at, damaged.find("\r\n", at + 2) - at);
    }
    project.Write("Verdeelkast_Kelder.txt", damaged);
    written["Verdeelkast_Kelder.txt"] = damaged;
    Open({"Verdeelkast_Kelder.txt", L"BoxData", true, true, true}, "one damaged box of three", Outcome::Refused);
    EXPECT_TRUE(view.BoxPages.empty());
    EXPECT_FALSE(UndoRecordingEnabled);
}

TEST_F(DamagedProjectTest, EverythingTheProgramWritesOpensAndSavesBackByteForByte) {
    for (const auto& [file, text] : kPages) {
        project.Write(file, Stored(text));
    }
    // The records of the examples.
    const std::string examples =
        Stored(L"Background Set:      false\nCalibration Length:      -1.0\n\n" +
               Section(L"Walls", {L"50;60;10;20;30;20;5;false;"}) + Section(L"Deur", {L"120;80;168;80;17;false;"}) +
               Section(L"Poort", {L"10;20;30;20;55;false;"}) + Section(L"Raam", {}) + Section(L"Rechte Trap", {}) +
               Section(L"Bad", {}) + Section(L"Douche", {}) + Section(L"Lavabo", {}) + Section(L"Toilet", {}) +
               Section(L"Vaste Constructie", {L"10;20;30;40;;Gebouw;0;0;5;0;1;"}) + Section(L"Draaitrap", {}) +
               Section(L"Hoektrap", {}) + Section(L"Tekst", {}));
    project.Write("Grondplan_Voorbeelden.txt", examples);
    const std::string telecom = Stored(
        Section(L"Contactdoos", {}) + Section(L"Verlichting", {}) + Section(L"Machines", {}) +
        Section(L"Schakelaar", {}) + Section(L"Telecom", {L"100;200;140;200;0;12;UTP;Standaard;;"}) +
        Section(L"Overig", {}) + Section(L"Fire Alarm", {}) + Section(L"Omvormer", {}) + Section(L"Solar Panel", {}));
    // The outlet's end is that of its symbol, whatever the example's line says: rewritten so.
    project.Write("Situatieschema_Voorbeelden_Telecom.txt", telecom);
    // The box's older layout, and an id of none: read, and written in the current form.
    const std::string kelder = Stored(kBox);
    const std::string older = kelder.substr(0, kelder.find("Gebouw:")) + kelder.substr(kelder.find("\r\n\r\n") + 2);
    project.Write("Verdeelkast_Oud.txt", older);
    project.Write("Grondplan_Nieuw.txt",
                  Stored(L"Background Set:      false\nCalibration Length:      -1.0\n\n" +
                         Section(L"Walls", {L"0;0;10;20;30;20;-1;true;"}) + Section(L"Deur", {}) +
                         Section(L"Poort", {}) + Section(L"Raam", {}) + Section(L"Rechte Trap", {}) +
                         Section(L"Bad", {}) + Section(L"Douche", {}) + Section(L"Lavabo", {}) +
                         Section(L"Toilet", {}) + Section(L"Vaste Constructie", {}) + Section(L"Draaitrap", {}) +
                         Section(L"Hoektrap", {}) + Section(L"Tekst", {})));
    auto current = Snapshot(project.Folder());
    current.erase("Verdeelkast_Oud.txt");
    current.erase("Grondplan_Nieuw.txt");
    current.erase("Situatieschema_Voorbeelden_Telecom.txt");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first open" : "the open after it");
        ResetProjectGlobals();
        ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
        EXPECT_TRUE(project.notices.notices.empty());
        ASSERT_TRUE(view.SaveAllPages());
        auto after = Snapshot(project.Folder());
        EXPECT_NE(after.at("Verdeelkast_Oud.txt"), older) << "the older layout is written in the current one";
        EXPECT_NE(after.at("Grondplan_Nieuw.txt").find("\r\nWalls\r\n=====\r\n0;0;10;20;30;20;"), std::string::npos);
        EXPECT_NE(
            after.at("Situatieschema_Voorbeelden_Telecom.txt").find("\r\n100;200;117;200;0;12;UTP;Standaard;;\r\n"),
            std::string::npos);
        after.erase("Verdeelkast_Oud.txt");
        after.erase("Grondplan_Nieuw.txt");
        after.erase("Situatieschema_Voorbeelden_Telecom.txt");
        EXPECT_EQ(after, current);
        view.ClearProject(false);
    }
}

TEST_F(DamagedProjectTest, ASettingsFileWithoutItsVersionLineIsAnOldProjectForTheUpgrade) {
    project.Write("ProjectData.log", "Font: 15\r\nFormaat: 70\r\n");
    const auto before = Snapshot(project.Folder());
    // A chain that notes the version it is asked to lift, and refuses it.
    class RefusingChain : public UpgradeChain {
    public:
        UpgradeResult Upgrade(const std::wstring&, std::int32_t initialVersion, const std::wstring&,
                              const UpgradeProgress&, const UpgradeFinish&) override {
            versions.push_back(initialVersion);
            return {};
        }
        std::vector<std::int32_t> versions;
    } chain;
    UpgradeChain::SetCurrent(&chain);
    EXPECT_FALSE(view.LoadProjectPages(L"Woning"));
    UpgradeChain::SetCurrent(nullptr);
    EXPECT_EQ(chain.versions, std::vector<std::int32_t>{0});
    EXPECT_EQ(project.notices.notices, std::vector<Notice>{Question(L"CQuorvantelixView", 6)});
    EXPECT_EQ(Snapshot(project.Folder()), before);
}

TEST_F(DamagedProjectTest, AnImportedArchiveBringsNoWorkFilesAndNoJournalIsReplayed) {
    const std::string box = written.at("Verdeelkast_Kelder.txt");
    // A save journal as an archive could bring one along: replayed, it would
    // put the temporary over the box and take the settings file away.
    const std::string journal = std::string(".Verdeelkast_Kelder.txt.tmp-AbC123") + '\0' + "Verdeelkast_Kelder.txt" +
                                '\0' + '\0' + "ProjectData.log" + '\0';
    const fs::path archive = project.Projects().parent_path() / "Villa.tar.gz";
    testing_support::WriteBytes(archive, testing_support::MakeTar({
                                             {"ProjectData.log", '0', project.Read("ProjectData.log")},
                                             {"InputInstallatieData.txt", '0', InstallationFile()},
                                             {"Verdeelkast_Kelder.txt", '0', box},
                                             {".staged-commit", '0', journal},
                                             {".Verdeelkast_Kelder.txt.tmp-AbC123", '0', "Id:      X\r\n"},
                                         }));
    ASSERT_EQ(ImportArchiveAsProject(archive, L"Villa"), ImportOutcome::Imported);
    const fs::path villa = project.Projects() / "Villa";
    auto imported = Snapshot(villa);
    EXPECT_EQ(imported.count(".staged-commit"), 0u);
    EXPECT_EQ(imported.count(".Verdeelkast_Kelder.txt.tmp-AbC123"), 0u);

    // A journal that came in some other way is not the program's own: the open leaves it.
    testing_support::WriteBytes(villa / ".staged-commit", journal);
    testing_support::WriteBytes(villa / ".Verdeelkast_Kelder.txt.tmp-AbC123", "Id:      X\r\n");
    imported = Snapshot(villa);
    project.name = L"Villa";
    ASSERT_TRUE(view.LoadProjectPages(L"Villa"));
    ASSERT_EQ(view.BoxPages.size(), 1u);
    EXPECT_EQ(view.BoxPages.front().GetIdentification(), L"K");
    auto opened = Snapshot(villa);
    EXPECT_NE(opened["foutLog.txt"].find("was not replayed"), std::string::npos) << "the log says why";
    opened.erase("foutLog.txt");
    EXPECT_EQ(opened, imported);
    project.name = L"Woning";
}

} // namespace
