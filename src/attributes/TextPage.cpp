// The text and drawing-object page of the attribute pane: texts, fixed
// constructions and blocks, and the fittings of a floor plan.

#include "attributes/AttributeView.h"

#include "attributes/PageRows.h"
#include "common/LanguageStrings.h"
#include "pages/Obstruction.h"
#include "project/InstallationData.h"

#include <string>

namespace {

using attributes::AttributeListControl;
using attributes::GridProperty;
using namespace page_rows;

constexpr std::int32_t kTextKind = -3;
constexpr std::int32_t kConstructionKind = -6;
constexpr std::int32_t kTextTriplet = 5021;
constexpr std::int32_t kDoorKind = 377;
constexpr std::int32_t kBentStairsKind = 397;

} // namespace

// Builds one group for the element and hands it to the property list as the last step; which rows
// it gets depends on the kind, and for constructions also on the block type.
void AttributeView::ShowTextAttributes(CQuorvantelixDraw& element) {
    InstallationData installation;
    const std::int32_t kind = element.GetKindId();
    const auto* construction = kind == kConstructionKind ? dynamic_cast<const Obstruction*>(&element) : nullptr;
    // -1 also covers a failed cast and every other kind, so the tests below check the kind before
    // they rely on the block type.
    const std::int32_t blockType = construction != nullptr ? construction->GetBlockType() : -1;

    std::wstring caption = element.GetTypeName();
    if (kind == kTextKind) {
        caption = LoadLanguageString(kTextTriplet);
    } else if (kind == kConstructionKind && blockType == Obstruction::kBuildingBlock) {
        caption = installation.GetBuildingName(element.GetTypeName());
    }
    auto group = AttributeListControl::MakeGroup(caption);
    // Holds the group by reference, so it must not be called once the group has been moved into
    // the list at the end.
    auto add = [&](std::unique_ptr<GridProperty> row, bool enabled = true) {
        row->enabled = enabled;
        group->AddSubItem(std::move(row));
    };

    if (kind == kTextKind) {
        const std::int32_t mode = element.GetGroupNumber();
        const std::wstring text =
            mode == 1 ? installation.GetBuildingName(element.GetTypeName()) : element.GetTypeName();
        // Mode 0 leaves text and size open, mode 1 shows the looked-up building name greyed with
        // only the size open, and any other mode, such as 2, greys both.
        add(TextRow(kTextTriplet, text, 5024, TextChars()), mode == 0);
        add(TextRow(5027, std::to_wstring(element.GetTextSize()), 5033, L"0123456789"), mode == 0 || mode == 1);
    }
    if (kind == kConstructionKind) {
        // A construction with any other block type gets no row here, so its group shows just the
        // caption.
        if (blockType == -1) {
            const std::int32_t width = construction != nullptr ? construction->GetLineWidth() : 1;
            add(FixedRow(5807, std::to_wstring(width), 4790,
                         {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}));
        }
    } else {
        // Texts come through here too, so a text has its angle below its size.
        add(EditableRow(5030, AngleText(element.GetAngle()), 5036, L"0123456789",
                        {L"0", L"45", L"90", L"135", L"180", L"225", L"270", L"315"}));
    }
    if (kind == kDoorKind || kind == kBentStairsKind) {
        add(YesNoRow(5039, element.IsMirrored(), 5042));
    }
    m_wndPropList.AddProperty(std::move(group));
}
