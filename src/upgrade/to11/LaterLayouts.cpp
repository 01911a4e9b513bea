#include "upgrade/to11/LaterLayouts.h"

#include "platform/TextFile.h"
#include "project/ProjectPageFiles.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace TranslateTo11Data {
namespace {

constexpr std::wstring_view kAccessoryPage = L"AccessoryTemp";
constexpr std::wstring_view kSolarPanels = L"Solar Panel";
constexpr std::wstring_view kWalls = L"Walls";
constexpr std::wstring_view kTexts = L"Tekst";
constexpr std::wstring_view kObstructions = L"Vaste Constructie";
constexpr std::wstring_view kDevices = L"Beveiligingscomponeneten";
constexpr std::wstring_view kComponents = L"Overige Componenten";
constexpr std::wstring_view kSupplies = L"Voeding";
constexpr std::wstring_view kModules = L"SELV Componeneten";
constexpr std::array<std::wstring_view, 10> kFittings{L"Deur",   L"Poort",  L"Raam",   L"Rechte Trap", L"Bad",
                                                      L"Douche", L"Lavabo", L"Toilet", L"Draaitrap",   L"Hoektrap"};
// The type names of home-automation modules, the general module under both its names.
constexpr std::array<std::wstring_view, 11> kModuleTypes{
    L"Rolluikmodule",           L"Ventielsturing", L"Relaismodule", L"Inputmodule",       L"DALIGateway",    L"Gateway",
    L"0-10V/1-10V Stuurmodule", L"Server/PC",      L"Dimmermodule", L"Module (Algemeen)", L"Algemeen Module"};

// The fields of a line that a ';' ends; what follows the last ';' is none.
void SplitFields(std::wstring_view line, std::vector<std::wstring_view>& fields) {
    fields.clear();
    for (std::size_t end = line.find(L';'); end != std::wstring_view::npos; end = line.find(L';')) {
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end + 1);
    }
}

bool IsInteger(std::wstring_view field) {
    if (field.starts_with(L'-')) {
        field.remove_prefix(1);
    }
    return !field.empty() && std::all_of(field.begin(), field.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

bool IsFlag(std::wstring_view field) {
    return field == L"true" || field == L"false";
}

// Whether the first `count` fields are integers.
bool LeadingIntegers(const std::vector<std::wstring_view>& fields, std::size_t count) {
    return fields.size() >= count && std::all_of(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(count),
                                                 [](std::wstring_view field) { return IsInteger(field); });
}

// Ids, each ended by '_', and at least one.
bool IsIdList(std::wstring_view field) {
    if (field.empty() || field.back() != L'_') {
        return false;
    }
    for (std::size_t end = field.find(L'_'); end != std::wstring_view::npos; end = field.find(L'_')) {
        const std::wstring_view id = field.substr(0, end);
        if (id.empty() || !std::all_of(id.begin(), id.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
            return false;
        }
        field.remove_prefix(end + 1);
    }
    return true;
}

// A home-automation module as later versions write it: its position and its
// id, then its list of parts (its own id and those of the other parts of its
// group; empty for some) and its type name. A pre-11 module line holds its
// output count and then at once its type name there, never a list of ids.
bool IsLaterModule(const std::vector<std::wstring_view>& fields) {
    if (!LeadingIntegers(fields, 3) || fields.size() < 5 || fields[4].empty() || IsInteger(fields[4])) {
        return false;
    }
    return IsIdList(fields[3]) ||
           (fields[3].empty() && std::find(kModuleTypes.begin(), kModuleTypes.end(), fields[4]) != kModuleTypes.end());
}

// A fixed construction as later versions write it: its corners, then the
// empty field that closes them, and then an empty type name with a block type
// and a group (version 11's plain construction), or at once a type name
// (versions 13 and later). A pre-11 line closes its corners with one empty
// field and either ends there or gives its type name after a second one.
bool IsLaterObstruction(const std::vector<std::wstring_view>& fields) {
    std::size_t corners = 0;
    while (corners < fields.size() && IsInteger(fields[corners])) {
        ++corners;
    }
    if (corners % 2 != 0 || corners >= fields.size() || !fields[corners].empty()) {
        return false;
    }
    const std::size_t rest = fields.size() - corners;
    if (rest == 5 && fields[corners + 1].empty() && fields[corners + 2].empty() && IsInteger(fields[corners + 3]) &&
        IsInteger(fields[corners + 4])) {
        return true;
    }
    return rest > 1 && !fields[corners + 1].empty() && !IsInteger(fields[corners + 1]);
}

bool IsLaterBodyLine(PageFileKind kind, std::wstring_view section, const std::vector<std::wstring_view>& fields) {
    if (kind == kFloorplanPage) {
        if (section == kWalls) {
            return LeadingIntegers(fields, 7) && fields.size() >= 8 && IsFlag(fields[7]);
        }
        if (section == kTexts) {
            return LeadingIntegers(fields, 6) && fields.size() >= 7;
        }
        if (section == kObstructions) {
            return IsLaterObstruction(fields);
        }
        return LeadingIntegers(fields, 5) && fields.size() >= 6 && IsFlag(fields[5]);
    }
    if (section == kDevices) {
        // The type name, the position, then an id where pre-11 lines hold the designation.
        return fields.size() >= 5 && !IsInteger(fields[0]) && IsInteger(fields[1]) && IsInteger(fields[2]) &&
               IsInteger(fields[3]) && fields[4].find(L':') != std::wstring_view::npos;
    }
    if (section == kModules) {
        return IsLaterModule(fields);
    }
    // Components and supplies: the position, then two ids, the first never 0.
    return LeadingIntegers(fields, 4) && fields[2] != L"0";
}

// The sections of a page kind whose lines tell the layout apart.
bool IsSectionLookedAt(PageFileKind kind, std::wstring_view title) {
    switch (kind) {
    case kFloorplanPage:
        return title == kWalls || title == kTexts || title == kObstructions ||
               std::find(kFittings.begin(), kFittings.end(), title) != kFittings.end();
    case kBoxPage:
        return title == kDevices || title == kComponents;
    case kSelvPage:
        return title == kSupplies || title == kModules;
    default:
        return false;
    }
}

bool IsUnderline(std::wstring_view line) {
    return !line.empty() && line.find_first_not_of(L'=') == std::wstring_view::npos;
}

bool HoldsLaterLayout(PageFileKind kind, const platform::TextLines& lines) {
    std::vector<std::wstring_view> fields;
    std::wstring_view section;
    bool inBody = false;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const auto next = std::next(line);
        if (!inBody && next != lines.end() && IsUnderline(*next)) {
            if (kind == kSituationPage && *line == kSolarPanels) {
                return true;
            }
            if (IsSectionLookedAt(kind, *line)) {
                section = *line;
                inBody = true;
                line = next;
                continue;
            }
        }
        if (!inBody) {
            continue;
        }
        if (line->empty()) {
            inBody = false;
            continue;
        }
        SplitFields(*line, fields);
        if (IsLaterBodyLine(kind, section, fields)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::wstring> FindLaterLayoutPage(const platform::Path& folder) {
    for (const std::wstring& name : PageFilesOf(folder)) {
        if (name.starts_with(kAccessoryPage)) {
            return name;
        }
        std::size_t prefixLength = 0;
        const PageFileKind kind = KindOfFile(name, prefixLength);
        if (kind != kFloorplanPage && kind != kSituationPage && kind != kBoxPage && kind != kSelvPage) {
            continue;
        }
        const std::optional<platform::TextLines> lines = platform::ReadLines(folder / platform::ToPath(name));
        if (lines && HoldsLaterLayout(kind, *lines)) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace TranslateTo11Data
