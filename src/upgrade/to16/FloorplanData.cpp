/*
 * Reads a floor plan's page file into one list per sort of element and writes the lists back. Load
 * chooses the file by the plan's kind, takes the header and then the sections; Save writes to the
 * file Load chose, so Load has to come first. Both go through the sections in the same order and
 * give up when the file lock is not held. Load stops at the first section that fails, and the
 * lists then keep what was read up to there.
 */
#include "upgrade/to16/FloorplanData.h"

#include "model/ElementLine.h"
#include "platform/Text.h"

#include <cmath>

namespace TranslateTo16 {

namespace {

constexpr std::wstring_view kBackgroundKey = L"Background Set:      ";
constexpr wchar_t kBackgroundOn[] = L"Background Set:      true";
constexpr wchar_t kBackgroundOff[] = L"Background Set:      false";
constexpr std::wstring_view kCalibrationKey = L"Calibration Length:      ";
// The calibration length stands after the line's first 21 characters.
constexpr std::int32_t kCalibrationValueAt = 21;

// The plan's fittings: their section, and the kind every fitting of it gets.
struct FittingSection {
    // Serves both as the section's title in the file and as the type name of its fittings.
    const wchar_t* title;
    std::int32_t kind;
};

// The calibration length as the single-precision number the plans store:
// rounded to the nearest float, too large a value becoming infinite.
double SingleRounded(double value) {
    // Half a unit in the last place above the largest float rounds up to infinity.
    const double overflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // The limit is 2^128 - 2^103, and a value exactly on it already counts as too large. NaN needs
    // its own test: it compares false with everything and would otherwise come out as infinity.
    if (std::isnan(value) || std::abs(value) < overflow) {
        return static_cast<double>(static_cast<float>(value));
    }
    return std::copysign(HUGE_VAL, value);
}

// Any kind other than 1 and 2 gets the plain prefix.
std::wstring PlanPrefix(std::int32_t kind) {
    switch (kind) {
    case 1:
        return L"Grondplan_KabelTrace_";
    case 2:
        return L"Grondplan_Blokschema_";
    default:
        return L"Grondplan_";
    }
}

} // namespace

void Wall::WriteLine(std::wstring& text) const {
    AppendNumber(text, arcCenter_.x);
    AppendNumber(text, arcCenter_.y);
    AppendNumber(text, GetStart().x);
    AppendNumber(text, GetStart().y);
    AppendNumber(text, GetEnd().x);
    AppendNumber(text, GetEnd().y);
    AppendNumber(text, GetId());
    AppendFlag(text, thin_);
    text += L'\n';
}

// The arc centre comes before the end points: "0;0;10;20;110;20;7;true;" gives centre (0, 0), a
// wall from (10, 20) to (110, 20), id 7 and thin.
void Wall::ReadLine(std::wstring_view& text) {
    arcCenter_.x = TakeLineNumber(text);
    arcCenter_.y = TakeLineNumber(text);
    const std::int32_t x1 = TakeLineNumber(text);
    const std::int32_t y1 = TakeLineNumber(text);
    const std::int32_t x2 = TakeLineNumber(text);
    const std::int32_t y2 = TakeLineNumber(text);
    SetPoints({x1, y1}, {x2, y2});
    SetId(TakeLineNumber(text));
    thin_ = TakeLeadingFlag(text);
}

FloorplanData::FloorplanData() : file_(L"Grondplan_", L"FloorplanData") {
    file_.SetQuiet(true);
}

bool FloorplanData::Load(const std::wstring& projectName, const std::wstring& planName, std::int32_t kind) {
    kind_ = kind;
    // The prefix depends on the kind, so the file object made by the constructor is replaced here,
    // and the new one has to be set quiet again.
    file_ = PageFile(PlanPrefix(kind), L"FloorplanData");
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, planName)) {
        return false;
    }
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_);
    if (!reader.Ok()) {
        return false;
    }
    // The header: the background line, then a calibration line where one
    // stands. The line in hand after it is not looked at again, so the
    // search for the first section begins behind it.
    reader.ReadLine();
    if (platform::Left(reader.Line(), static_cast<std::int32_t>(kBackgroundKey.size())) == kBackgroundKey) {
        // Only an exact match counts as on; any other text after the key reads as off. Without a
        // background line the member keeps its value and the same line is tested for the
        // calibration key.
        backgroundSet_ = reader.Line() == kBackgroundOn;
        reader.ReadLine();
    }
    if (platform::Left(reader.Line(), static_cast<std::int32_t>(kCalibrationKey.size())) == kCalibrationKey) {
        // The key is 25 characters long, so the text from 21 on still begins with four of its
        // blanks, ahead of the digits.
        calibrationLength_ = platform::Atof(platform::Mid(reader.Line(), kCalibrationValueAt));
        reader.ReadLine();
    }

    std::wstring text;
    auto section = [&](const wchar_t* title, auto&& read, auto&& keep) {
        // The buffer is shared by all sections, so it is emptied before each one.
        text.clear();
        return reader.ReadSection(title, text) && reader.ReadRecords(text, read, keep);
    };
    // One work element per class for the whole plan: what a reader does not
    // set carries over from the element before.
    Wall wall;
    if (!section(
            L"Walls", [&](std::wstring_view& rest) { wall.ReadLine(rest); }, [&] { walls_.Add(wall); })) {
        return false;
    }
    CQuorvantelixDraw fitting;
    auto fittings = [&](FittingSection of, std::vector<CQuorvantelixDraw>& list) {
        // Kind and type name are set once per section, because ReadLine touches neither and every
        // copy put in the list then carries them.
        fitting.SetKindId(of.kind);
        fitting.SetTypeName(of.title);
        return section(
            of.title, [&](std::wstring_view& rest) { fitting.ReadLine(rest); }, [&] { list.push_back(fitting); });
    };
    if (!fittings({L"Deur", 377}, doors_) || !fittings({L"Poort", 379}, gates_) ||
        !fittings({L"Raam", 381}, windows_) || !fittings({L"Rechte Trap", 384}, straightStairs_) ||
        !fittings({L"Bad", 386}, baths_) || !fittings({L"Douche", 388}, showers_) ||
        !fittings({L"Lavabo", 389}, washbasins_) || !fittings({L"Toilet", 391}, toilets_)) {
        return false;
    }
    Obstruction obstruction;
    if (!section(
            L"Vaste Constructie",
            [&](std::wstring_view& rest) {
                // The same object reads every record, so the points of the construction before
                // must be dropped first.
                obstruction.ClearPoints();
                obstruction.ReadLine(rest);
            },
            [&] { obstructions_.push_back(obstruction); })) {
        return false;
    }
    if (!fittings({L"Draaitrap", 395}, spiralStairs_) || !fittings({L"Hoektrap", 397}, cornerStairs_)) {
        return false;
    }
    // The texts reuse the fittings' work element. ReadTextLine sets neither mirror flag nor kind,
    // so without these two lines a text would inherit them from the corner stairs.
    fitting.SetMirrored(false);
    fitting.SetKindId(-3);
    return section(
        L"Tekst", [&](std::wstring_view& rest) { fitting.ReadTextLine(rest); }, [&] { texts_.push_back(fitting); });
}

bool FloorplanData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteLine(backgroundSet_ ? kBackgroundOn : kBackgroundOff);
    // Rounding to single precision can change the printed digit: 0.15 as a double lies just below
    // 0.15 and prints as 0.1, while the nearest float lies just above and prints as 0.2.
    writer.WriteLine(std::wstring(kCalibrationKey) + platform::Format(L"%.1f", SingleRounded(calibrationLength_)));
    // Load holds one line after the calibration line and begins its section search behind it. This
    // blank line fills that place, so that nothing of the first section is lost there.
    writer.WriteLine({});
    writer.WriteSection(L"Walls", PageFileWriter::RecordsOf(walls_.List()));
    writer.WriteSection(L"Deur", PageFileWriter::RecordsOf(doors_));
    writer.WriteSection(L"Poort", PageFileWriter::RecordsOf(gates_));
    writer.WriteSection(L"Raam", PageFileWriter::RecordsOf(windows_));
    writer.WriteSection(L"Rechte Trap", PageFileWriter::RecordsOf(straightStairs_));
    writer.WriteSection(L"Bad", PageFileWriter::RecordsOf(baths_));
    writer.WriteSection(L"Douche", PageFileWriter::RecordsOf(showers_));
    writer.WriteSection(L"Lavabo", PageFileWriter::RecordsOf(washbasins_));
    writer.WriteSection(L"Toilet", PageFileWriter::RecordsOf(toilets_));
    writer.WriteSection(L"Vaste Constructie", PageFileWriter::RecordsOf(obstructions_));
    writer.WriteSection(L"Draaitrap", PageFileWriter::RecordsOf(spiralStairs_));
    writer.WriteSection(L"Hoektrap", PageFileWriter::RecordsOf(cornerStairs_));
    std::wstring texts;
    for (const CQuorvantelixDraw& text : texts_) {
        // Texts need their own record form, since the plain WriteLine leaves out text size, group
        // number and the text itself.
        text.WriteTextLine(texts);
    }
    writer.WriteSection(L"Tekst", texts);
    return writer.Commit();
}

} // namespace TranslateTo16
