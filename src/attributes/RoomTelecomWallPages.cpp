// The attribute pane's pages of a row of the external-influences table, of a
// telecom outlet and of a wall.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "attributes/SwitchPaneSupport.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "model/Telecom.h"
#include "model/Wall.h"

#include <cstdio>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using page_rows::FixedRow;
using page_rows::TextRow;
using switch_pane::TakeEntry;

// Builds the property groups for a row of the influences table, a telecom outlet and a wall, and
// appends each finished group to m_wndPropList. The table row arrives as one text whose entries
// are taken off in column order, paired with names from a language string and with help text asked
// of the drawing view. The outlet and wall pages cast the element first and add nothing when it is
// of another type. The two text helpers serve the wall's length row.
constexpr std::int32_t kRoomTriplet = 4874;
constexpr std::int32_t kInfluenceNamesTriplet = 4877;
constexpr std::int32_t kRoomColumns = 20;
constexpr std::int32_t kStandardHeightTriplet = 5420;
constexpr std::int32_t kInFloorTriplet = 5423;
constexpr std::int32_t kInteriorTriplet = 5006;
constexpr std::int32_t kExteriorTriplet = 5009;
// At this scale the wall page leaves out its length row, since the length is computed from the
// scale.
constexpr std::int32_t kUncalibratedScale = -100;

} // namespace

// Finds the highest class the help text describes by looking for a digit followed by a colon, from
// 9 down. A text with "1:", "2:" and "3:" gives 3. Lower marks are not checked, so a text with
// just "5:" gives 5, and a text without marks gives 0.
std::int32_t AttributeView::CountInfluenceClasses(const std::wstring& helpText) {
    for (std::int32_t k = 9; k >= 1; --k) {
        // The closing zero is needed because find reads the mark as a C string; k = 3 gives "3:".
        const wchar_t mark[] = {static_cast<wchar_t>(L'0' + k), L':', L'\0'};
        if (helpText.find(mark) != std::wstring::npos) {
            return k;
        }
    }
    return 0;
}

void AttributeView::ShowRoomAttributes(std::wstring& rowText) {
    platform::ViewMessages& view = switch_pane::View();
    const std::wstring roomName = LoadLanguageString(kRoomTriplet);
    auto group = AttributeListControl::MakeGroup(roomName);
    // TakeEntry eats the text it reads, so the work is done on a copy and the caller's rowText
    // stays whole.
    std::wstring fields = rowText;
    std::wstring names = LoadLanguageString(kInfluenceNamesTriplet);
    TakeEntry(names); // entry 0 names the whole list
    for (std::int32_t i = 0; i < kRoomColumns; ++i) {
        // One field is taken on every pass, whatever the column, so that fields and columns stay
        // in step.
        const std::wstring value = TakeEntry(fields);
        // Column 0 uses the group's own name and takes nothing from names. The entry after the
        // list's heading therefore belongs to column 1; taking one for column 0 as well would
        // shift every later caption.
        const std::wstring name = i == 0 ? roomName : TakeEntry(names);
        std::wstring description;
        view.OnQueryTableColumnHelp(i, description);
        auto row = AttributeListControl::MakeProperty(name, value, description);
        // The column index travels with the row, so that an edit can be traced back to its field.
        row->data = i;
        row->validChars = i == 0 ? TextChars() : std::wstring(L"0123456789/");
        // Columns 1 to 17 offer the classes found in their own help text: marks up to "4:" give
        // the options 1 to 4, and a text without marks gives none.
        if (i >= 1 && i <= 17) {
            const std::int32_t classes = CountInfluenceClasses(description);
            for (std::int32_t k = 1; k <= classes; ++k) {
                row->AddOption(std::to_wstring(k));
            }
        } else if (i == 18) {
            for (const wchar_t* option : {L"0", L"1", L"2"}) {
                row->AddOption(option);
            }
        } else if (i == 19) {
            for (const wchar_t* option : {L"20", L"21", L"22"}) {
                row->AddOption(option);
            }
        }
        group->AddSubItem(std::move(row));
    }
    m_wndPropList.AddProperty(std::move(group));
}

void AttributeView::ShowTelecomAttributes(CQuorvantelixDraw& element) {
    auto* outlet = dynamic_cast<Telecom*>(&element);
    // The cast also yields null for an element of another type; the list is then left as it was.
    if (outlet == nullptr) {
        return;
    }
    auto group = AttributeListControl::MakeGroup(LoadLanguageString(5684));
    {
        auto row = AttributeListControl::MakeProperty(L"Type", outlet->GetTypeName(), LoadLanguageString(5687));
        row->validChars = TextChars();
        // These names are fixed text and are offered alike in every language.
        for (const wchar_t* option : {L"UTP", L"2xUTP", L"USB", L"Coax", L"Telecom", L"Audio", L"HDMI"}) {
            row->AddOption(option);
        }
        group->AddSubItem(std::move(row));
    }
    group->AddSubItem(TextRow(5111, outlet->GetLabel(), 5114, TextChars()));
    {
        const std::wstring standard = LoadLanguageString(kStandardHeightTriplet);
        const std::wstring inFloor = LoadLanguageString(kInFloorTriplet);
        const std::wstring& height = outlet->GetMountingHeight();
        // The model holds the Dutch words "Standaard" and "In Vloer"; these are shown in the
        // user's language, while any other height, such as "110", is shown as stored.
        const std::wstring shown = height == L"Standaard" ? standard : height == L"In Vloer" ? inFloor : height;
        auto row = TextRow(5414, shown, 5417, TextChars());
        // The first two options are the same translated strings used for the shown value, so a
        // translated height matches one of the choices.
        for (const std::wstring& option :
             {standard, inFloor, std::wstring(L"90"), std::wstring(L"110"), std::wstring(L"150"), std::wstring(L"180"),
              std::wstring(L"200"), std::wstring(L"240")}) {
            row->AddOption(option);
        }
        group->AddSubItem(std::move(row));
    }
    m_wndPropList.AddProperty(std::move(group));
}

std::wstring AttributeView::WallLengthText(platform::Point start, platform::Point end, std::int32_t scale) {
    // Dividing by a floating-point number keeps the fraction: a distance of 500 at scale 250 gives
    // 12.5, shown as "12,5".
    return OneDecimalText(PointDistance(start, end) * scale / 10000.0);
}

// Rounds to one decimal and writes it with a comma: 3.26 becomes "3,3", and a whole 4 becomes
// "4,0".
std::wstring AttributeView::OneDecimalText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    std::wstring text;
    for (const char* c = buffer; *c != '\0'; ++c) {
        // Just the point is replaced; digits, a minus sign and a comma already written by the C
        // locale pass through unchanged.
        text += *c == '.' ? L',' : static_cast<wchar_t>(*c);
    }
    return text;
}

void AttributeView::ShowWallAttributes(std::int32_t scale, CQuorvantelixDraw& element) {
    auto* wall = dynamic_cast<Wall*>(&element);
    if (wall == nullptr) {
        return;
    }
    auto group = AttributeListControl::MakeGroup(LoadLanguageString(5345));
    const std::wstring interior = LoadLanguageString(kInteriorTriplet);
    const std::wstring exterior = LoadLanguageString(kExteriorTriplet);
    group->AddSubItem(FixedRow(5807, wall->IsThin() ? interior : exterior, 5012, {exterior, interior}));
    const platform::Point centre = wall->GetArcCenter();
    // The length is the straight distance between the wall's ends, so it is offered only while the
    // arc centre is (0, 0). Any other centre leaves the row out, as does the uncalibrated scale.
    if (scale != kUncalibratedScale && centre.x == 0 && centre.y == 0) {
        group->AddSubItem(
            TextRow(6332, WallLengthText(wall->GetStart(), wall->GetEnd(), scale), 6335, L"0123456789.,"));
    }
    m_wndPropList.AddProperty(std::move(group));
}
