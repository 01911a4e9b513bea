// Every field of every symbol a plan page loads, held against the record of a
// known-good load (data/Situatieschema_Loaded.txt): the written record, the
// state no record holds (kind, bitmaps, region, design texts) and the file the
// page saves. The pages cover every family, records whose state the next
// record of the section inherits (a switch whose type gives no kind keeps the
// kind before it, an inverter none of the PV strings before it), turned,
// tinted, zero-length and placed symbols, and damaged records that end the
// load, at the symbol sizes 70 % and 100 %.
#include "pages/SituatieSchemaData.h"

#include "pages/SituationPlanFixture.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

using testing_support::ReadBytes;

namespace {

// The state the base keeps for itself, read through member pointers.
struct Peek : CQuorvantelixDraw {
    // Naming an inherited member through Peek passes the access check for protected members. The
    // pointer still has the type of a member of the class that declares it, so Describe can apply
    // it to a const CQuorvantelixDraw that is no Peek.
    static constexpr auto kBitmapWidth = &Peek::bitmapWidth_;
    static constexpr auto kDesignRow = &Peek::designRow_;
    static constexpr auto kDesignColumn = &Peek::designColumn_;
    static constexpr auto kDesignWidth = &Peek::designWidth_;
};

// Xor first, then multiply, so the result depends on the order of the bytes as well as their
// values. The unsigned product wraps modulo 2^64 by definition. No bytes at all give the start
// value 1469598103934665603. Changing either constant changes every hash in the expected record.
std::uint64_t Hash(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : bytes) {
        h = (h ^ b) * 1099511628211ull;
    }
    return h;
}

// A character from 128 up becomes a question mark, so the compared text stays plain ASCII. Two
// texts that differ only in such characters look equal here.
std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        out += c < 128 ? static_cast<char>(c) : '?';
    }
    return out;
}

std::string PointText(platform::Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string RectText(const platform::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// The pixels go in as a hash, which keeps the record short: a mismatch tells that a picture
// changed, but not where. Size and anchor stand in clear beside it.
std::string BitmapText(const CDisplayedBitmap& b) {
    return std::to_string(b.Width()) + "x" + std::to_string(b.Height()) + "@" + PointText(b.GetAnchor()) + "#" +
           std::to_string(Hash(b.ToRgb()));
}

// Each coordinate is hashed as four bytes, lowest first, whatever the byte order of the machine:
// 258 gives 2, 1, 0, 0 and -1 gives 255 four times. The cast to unsigned comes before the shift so
// that negative coordinates are cut into plain bit groups. The order of the rectangles counts too,
// so the same area split up differently gives another text.
std::string RegionText(const platform::Region& region) {
    std::vector<std::uint8_t> bytes;
    const std::vector<platform::Rect> rects = region.Rectangles();
    for (const platform::Rect& r : rects) {
        for (std::int32_t v : {r.left, r.top, r.right, r.bottom}) {
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
            }
        }
    }
    return RectText(region.BoundingBox()) + " in " + std::to_string(rects.size()) + "#" + std::to_string(Hash(bytes));
}

// The two written lines come first, then the state read through getters and Peek. A field that is
// loaded wrongly but written back unchanged therefore still shows. Labels, spaces and line ends
// are part of the comparison with the stored record.
void Describe(const CQuorvantelixDraw& e, std::string& out) {
    std::wstring line;
    e.WriteLine(line);
    std::wstring design;
    e.WriteDesignLine(design);
    out += "  " + Narrow(line);
    out += "  design " + Narrow(design);
    out += "  kind " + std::to_string(e.GetKindId()) + " id " + std::to_string(e.GetId()) + " type " +
           Narrow(e.GetTypeName()) + " from " + PointText(e.GetStart()) + " to " + PointText(e.GetEnd()) +
           (e.IsMirrored() ? " mirrored" : "") + " text " + std::to_string(e.GetTextSize()) + " group " +
           std::to_string(e.GetGroupNumber()) + " page " + std::to_string(e.GetPageIndex()) + " colour " +
           std::to_string(e.GetColour()) + "\n";
    out += "  design texts " + Narrow(e.*Peek::kDesignRow) + "|" + Narrow(e.*Peek::kDesignColumn) + "|" +
           Narrow(e.*Peek::kDesignWidth) + "|" + Narrow(e.GetDesignName()) + "\n";
    out += "  bitmap " + std::to_string(e.*Peek::kBitmapWidth) + "x" + std::to_string(e.GetResourceBitmapHeight()) +
           " shown " + BitmapText(e.GetDisplayedBitmap()) + " icon " + BitmapText(e.GetIconBitmap()) + "\n";
    out += "  region " + RegionText(e.GetRegion()) + "\n";
}

// The rectangles, the sheets and the placed flags are written as three runs, not joined per
// position. Lists of unequal length can thus be described, and the difference shows in the text.
void DescribeCircuitPart(const CSituatieschemaObject& e, std::string& out) {
    out += "  serial " + Narrow(e.GetSerialNumber()) + " chain " + std::to_string(e.GetConnectionChain().size()) +
           " positions";
    for (const platform::Rect& r : e.GetPositionRects()) {
        out += " " + RectText(r);
    }
    for (const std::wstring& sheet : e.GetPositionSheets()) {
        out += " " + Narrow(sheet);
    }
    for (bool placed : e.GetPositionPlaced()) {
        out += placed ? " placed" : " free";
    }
    out += "\n";
}

template <typename T> void DescribeList(const char* family, const std::list<T>& elements, std::string& out) {
    for (const T& e : elements) {
        out += family;
        out += "\n";
        Describe(e, out);
        // The test has to be made at compile time: for a family that does not derive from
        // CSituatieschemaObject the call below would not compile.
        if constexpr (std::is_base_of_v<CSituatieschemaObject, T>) {
            DescribeCircuitPart(e, out);
        }
    }
}

// The order of the families here is the order in the stored record and is not that of the page
// file, where the alarms stand before the inverters.
std::string DescribePage(const SituatieSchemaData& page) {
    std::string out;
    DescribeList("plug", page.Plugs(), out);
    DescribeList("light point", page.LightPoints(), out);
    DescribeList("appliance", page.Machines(), out);
    DescribeList("switch", page.Switches(), out);
    DescribeList("telecom", page.Telecoms(), out);
    DescribeList("accessory", page.Accessories(), out);
    DescribeList("inverter", page.Inverters(), out);
    // The string counts follow after all inverters, one line each in list order. The third count
    // belongs to the third inverter, which tells whether an inverter took over strings from the
    // one before it.
    for (const Omvormer& inverter : page.Inverters()) {
        out += "  strings " + std::to_string(inverter.GetStringCount()) + "\n";
    }
    DescribeList("alarm", page.Alarms(), out);
    DescribeList("solar panel", page.SolarPanels(), out);
    return out;
}

struct Section {
    const char* title;
    const char* underline;
    std::vector<std::string> records;
};

// Each title, underline and record gets its own CR LF line. The two empty lines after the last
// record close the section, as the reader takes an empty line for its end.
std::string PageText(const std::vector<Section>& sections) {
    std::string text;
    for (const Section& s : sections) {
        text += std::string(s.title) + "\r\n" + s.underline + "\r\n";
        for (const std::string& record : s.records) {
            text += record + "\r\n";
        }
        text += "\r\n\r\n";
    }
    return text;
}

const char kPlugs[] = "Contactdoos";
const char kLightPoints[] = "Verlichting";
const char kMachines[] = "Machines";
const char kSwitches[] = "Schakelaar";
const char kTelecoms[] = "Telecom";
const char kAccessories[] = "Overig";
const char kAlarms[] = "Fire Alarm";
const char kInverters[] = "Omvormer";
const char kSolarPanels[] = "Solar Panel";

// A page of every family, the records of each chosen so that what one record
// leaves behind shows in the next.
std::vector<Section> EveryFamily() {
    // The sections stand in the order the loader expects their titles. Ids run from 1 to 31
    // through the whole page, except for the last plug, which has -1. Cases replaces records by
    // their position, so a record put in front of a replaced one shifts that replacement to
    // another symbol. Any change here also changes the stored record, for every case and both
    // symbol sizes.
    return {
        {kPlugs,
         "===========",
         {"100;100;125;100;2;0;1;A:B1;;Inbouw;Standaard;Contactdoos;Keuken;;;true;true;false;false;false;false;false;"
          "false;false;false;false;",
          "200;100;200;75;1;255;2;A:B2;;Opbouw;Standaard;Contactdoos;;;;true;true;false;false;false;false;false;false;"
          "false;false;false;",
          "300;100;315;100;1;0;3;;;Inbouw;Standaard;Verbindingsdoos;;;;true;true;false;false;false;false;false;false;"
          "false;false;false;",
          "-40;-30;-40;-30;3;0;4;A:B3;;Inbouw;Kinderveiligheid;Contactdoos;Zolder;Niko;X1;false;true;true;false;true;"
          "true;false;false;true;false;true;",
          "400;400;380;430;2;16711680;-1;A:B4;;Inbouw;Standaard;Contactdoos;;;;true;false;false;true;false;false;"
          "false;false;false;false;false;"}},
        {kLightPoints,
         "===========",
         {"100;200;125;200;1;0;5;Aansluitpunt;A:C1;Hal;;;false;false;false;false;false;false;false;false;",
          "150;200;190;200;2;0;6;TL;A:C2;;;;false;false;false;false;false;false;false;false;",
          "150;300;150;260;1;65280;7;Spot;A:C3;Bad;Philips;S1;true;false;true;false;true;false;false;false;"}},
        {kMachines,
         "========",
         {"100;100;125;100;3;0;8;Algemeen Toestel;A:B1;;;;;", "400;300;425;300;-1;0;9;Boiler;A:D1;;Boiler;;;",
          "500;300;500;340;1;0;10;Wasmachine;A:D2;Kelder;;;;"}},
        {kSwitches,
         "==========",
         {"500;100;525;100;0;11;A:C3;11_12_;1P;Wissel;Inbouw;;;;;;;;;;-1;-1;1;false;false;false;false;false;false;"
          "false;false;false;false;",
          "500;100;525;100;0;12;A:C3;11_12_;1P;Wissel;Inbouw;;;;;;;;;;-1;-1;1;false;false;false;false;false;false;"
          "false;false;false;false;",
          "600;100;625;100;0;13;A:C4;13_;2P;Gewoon;Opbouw;Verklikkerlamp;Gang;;;;;;;;-1;-1;2;true;false;true;false;"
          "false;false;false;false;false;true;",
          "700;100;700;60;0;14;A:C5;14_;1P;Onbekend;Inbouw;;;;;;;;;;2;3;1;false;false;false;false;false;false;false;"
          "false;false;false;",
          "800;100;825;100;255;15;A:C6;15_;1P;Drukknop;Inbouw;Signalisatielamp;;;;;;;;;-1;-1;1;false;true;false;true;"
          "true;false;true;false;false;false;",
          "900;100;925;100;0;16;A:C7;16_;3P;Kruis;Inbouw;;;;;;;;;;-1;-1;3;true;false;false;false;false;false;false;"
          "false;false;false;",
          "950;100;975;100;0;17;A:C8;17_;1P;Melder;Inbouw;;;;;;;;RF;;-1;-1;1;false;false;false;false;false;false;"
          "false;false;false;false;",
          "980;100;1005;100;0;18;A:C9;18_;4P;Lastscheider;Inbouw;;;;;;40A;;;;5;3;2;false;false;false;false;false;"
          "false;false;false;false;false;"}},
        {kTelecoms, "=======", {"700;100;725;100;0;19;UTP;Standaard;Bureau;", "700;200;700;180;0;20;TV;;;"}},
        {kAccessories,
         "======",
         {"-1;-1;-1;-1;0;21;Tellerkast;A:E1;;;;;;;;;;;;", "800;100;825;100;0;22;Deurbel;A:E2;Voordeur;A:E2;;;;;;;;;;",
          "850;150;850;120;255;23;Verdeelkast;A:E3;;;;;;;;;;;;"}},
        {kAlarms,
         "==========",
         {"100;400;125;400;0;24;Detector;A:F1;;;;;;;Rook;;;;;;;",
          "150;400;175;400;0;25;Batterij;A:G1;;;;;;;;A:G1;;10;;;;",
          "200;400;200;380;0;26;Detector;A:F2;;;;;;;Hitte;;;;;;;"}},
        {kInverters,
         "========",
         {"200;500;235;500;0;27;A:G1;Dak;;;;;;;;Omvormer;;;;Solar;10;;Zuid;Ja;;;;;;;Solar;6;;West;Ja;;;;;true;",
          "300;500;335;500;0;28;A:H1;;;;;;;;;Omvormer;;true;",
          "400;500;435;500;0;29;A:J1;;;;;;;;;Omvormer;;;;Solar;1;;Oost;Ja;;;;;true;"}},
        {kSolarPanels,
         "===========",
         {"600;600;700;600;700;540;600;540;615;585;0;30;A:G1;Zuid;;",
          "800;600;900;600;900;540;800;540;815;585;0;31;A:G2;;;"}},
    };
}

// The page with one record of a section replaced.
std::string WithRecord(const char* title, std::size_t index, const std::string& record) {
    // Each call starts from a fresh page, so replacements do not add up. The titles are compared
    // as text, not as pointers. The index is not checked and must lie inside the section: for the
    // three inverters 0 to 2. A title that matches no section leaves the page as it was.
    std::vector<Section> sections = EveryFamily();
    for (Section& s : sections) {
        if (std::string(s.title) == title) {
            s.records[index] = record;
        }
    }
    return PageText(sections);
}

struct Case {
    const char* name;
    std::string text;
};

std::vector<Case> Cases() {
    // The same record as the second switch of EveryFamily. Put in twice without a line break, it
    // gives two symbols with id 12 if the reader goes by fields and not by lines.
    const std::string mid = "500;100;525;100;0;12;A:C3;11_12_;1P;Wissel;Inbouw;;;;;;;;;;-1;-1;1;false;false;false;"
                            "false;false;false;false;false;false;false;";
    // The name of a case is written into the compared text, so renaming or reordering cases asks
    // for a new stored record just as a changed page does.
    return {
        {"every family", PageText(EveryFamily())},
        {"a switch without a kind first",
         WithRecord(kSwitches, 0,
                    "500;100;525;100;0;11;A:C3;11_;1P;Onbekend;Inbouw;;;;;;;;;;-1;-1;1;false;false;false;false;false;"
                    "false;false;false;false;false;")},
        {"two records on one line", WithRecord(kSwitches, 1, mid + mid)},
        {"a short record", WithRecord(kSwitches, 2, "600;100;625;100;0;13;A:C4;13_;2P;Gewoon;")},
        {"a number that is no number",
         WithRecord(kPlugs, 2,
                    "300;1x0;315;100;1;0;3;;;Inbouw;Standaard;Verbindingsdoos;;;;true;true;false;false;false;false;"
                    "false;false;false;false;false;")},
        {"a flag that is no flag",
         WithRecord(kLightPoints, 1,
                    "150;200;190;200;2;0;6;TL;A:C2;;;;maybe;false;false;false;false;false;false;false;")},
        {"an inverter cut in its strings",
         WithRecord(kInverters, 2, "400;500;435;500;0;29;A:J1;;;;;;;;;Omvormer;;;;Solar;1;;Oost;")},
    };
}

class SituatieSchemaDataReadTest : public SituationPlanTest {
protected:
    // This constructor runs after the one of the base fixture and before the test body, so
    // recording is off for every page the test loads.
    SituatieSchemaDataReadTest() { UndoRecordingEnabled = false; }
};

} // namespace

TEST_F(SituatieSchemaDataReadTest, EverySymbolLoadsFieldForFieldAsBeforeAndSavesTheSameBytes) {
    std::string described;
    // Seven cases at two sizes give fourteen loads. The size is set before the load and put in the
    // heading of each case.
    for (std::int32_t format : {70, 100}) {
        ProjectData().SetFormat(format);
        for (const Case& c : Cases()) {
            // Written anew for each case, because a save in the round before has replaced the
            // contents of the same file.
            project.Write("Situatieschema_A.txt", c.text);
            // A new page each time, so no symbol of the case before can slip into the description.
            SituatieSchemaData loaded;
            const bool ok = loaded.Load(L"Woning", L"A", false);
            described += "== " + std::string(c.name) + " at " + std::to_string(format) + (ok ? "" : ", refused") + "\n";
            // Refused pages are described as well: the symbols read before the damaged record stay
            // in the lists, and which ones stay is part of what is compared. The saved bytes
            // follow only for a page that loaded in full.
            described += DescribePage(loaded);
            if (ok) {
                EXPECT_TRUE(loaded.Save()) << c.name;
                described += "saved\n" + FileBytes("Situatieschema_A.txt");
            }
        }
    }
    // The record is read from the source tree, not from the build folder. One comparison at the
    // end covers all cases, so a failure prints the whole text and the headings lead to the case
    // that differs.
    const std::string expected =
        ReadBytes(std::filesystem::path(QV_SOURCE_DIR) / "tests" / "pages" / "data" / "Situatieschema_Loaded.txt");
    EXPECT_EQ(described, expected);
}
