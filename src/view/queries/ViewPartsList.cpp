/*
 * Gathers the parts of the box, home-automation and situation-plan pages into one semicolon list,
 * and looks up the layout of a cabinet design. BuildPartsList hands the same PartsListTexts to
 * page after page, then JoinPartsListGroups strings the filled texts together in a fixed order
 * with separator items between the groups. The join reads nothing but that struct, so it has to
 * come after the last page. The same walk notes the names of pages that report loose parts.
 */
#include "pages/BoxData.h"
#include "pages/OntwerpData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "platform/WindowMessages.h"
#include "view/queries/PartsListTexts.h"
#include "view/view/CQuorvantelixView.h"

#include <initializer_list>
#include <string_view>

// AddModulesToPartsList is given the whole selvModules array, so a size that differs from the
// page's constant stops the build.
static_assert(SELVData::kModulePartTexts == std::tuple_size_v<decltype(PartsListTexts::selvModules)>);

namespace {

constexpr std::wstring_view kSeparator = L"BLANK;";

bool EndsWithSeparator(const std::wstring& text) {
    // The size test must come first: the subtraction is unsigned, so a text of 3 characters less
    // the 6 of the separator would wrap and substr would throw.
    return text.size() >= kSeparator.size() &&
           std::wstring_view(text).substr(text.size() - kSeparator.size()) == kSeparator;
}

void AppendAlarms(std::wstring& out, const AlarmPartTexts& alarms, std::initializer_list<std::size_t> slots) {
    for (std::size_t slot : slots) {
        out += alarms.slots[slot];
    }
}

} // namespace

std::wstring JoinPartsListGroups(const PartsListTexts& t) {
    std::wstring out;
    const auto& acc = t.accessories;
    // Group 1, then its separator only after something.
    out += acc[3];
    out += acc[1];
    if (!out.empty()) {
        out += kSeparator;
    }
    // An empty group adds no second separator, so "A;BLANK;" stays as it is. Unlike group 1 there
    // is no test for an empty list here: with no parts at all the result is a single "BLANK;".
    auto separate = [&out] {
        if (!EndsWithSeparator(out)) {
            out += kSeparator;
        }
    };
    // Group 2: the protection devices of the boxes.
    for (const std::wstring& text : t.boxProtection) {
        out += text;
    }
    separate();
    // Group 3: the boxes' other components.
    out += t.boxOtherComponents[0];
    out += t.boxOtherComponents[2];
    out += t.boxOtherComponents[1];
    separate();
    // Group 4: the switches of the boxes and of the plans.
    for (std::size_t index : {3u, 2u, 4u, 0u, 1u}) {
        out += t.boxSwitches[index];
    }
    out += t.situationSwitches;
    separate();
    // Group 5: outlets, telecom, accessories and inverters.
    out += t.plugs;
    out += t.telecom;
    out += acc[0];
    out += acc[2];
    out += t.inverters[0];
    out += t.inverters[1];
    out += acc[5];
    out += acc[6];
    separate();
    // Group 6.
    out += acc[4];
    out += acc[7];
    separate();
    // Group 7: home automation.
    out += t.selvSupplies;
    for (const std::wstring& text : t.selvModules) {
        out += text;
    }
    separate();
    // Groups 8 to 10: the alarm equipment.
    AppendAlarms(out, t.alarms, {8, 11, 2, 10, 24, 25});
    separate();
    // The three alarm lists together name each slot from 0 to 35 once; the text of a slot missing
    // from them would silently drop out of the list.
    AppendAlarms(out, t.alarms, {5, 9, 7, 6, 12, 13, 14, 15, 16, 17, 4, 3, 32, 33, 34, 35});
    separate();
    AppendAlarms(out, t.alarms, {26, 27, 28, 29, 1, 0, 18, 19, 20, 21, 22, 23, 30, 31});
    return out;
}

void CQuorvantelixView::BuildPartsList(std::wstring& partsList, std::wstring& loosePages, bool includeLoose) {
    PartsListTexts t;
    platform::MainFrameMessages* frame = platform::MainFrame();
    // The page list names pages as their menus do; without a main window
    // there is no menu to name them by.
    auto notePage = [&](std::wstring name) {
        // Names are appended and loosePages is not cleared first, whereas partsList is replaced at
        // the end.
        loosePages += name;
        loosePages += L';';
    };
    std::int32_t index = 0;
    for (const BoxData& box : BoxPages) {
        bool loose = box.CountProtectionDeviceParts(t.boxProtection[0], t.boxProtection[1], t.boxProtection[2],
                                                    t.boxProtection[3], t.boxProtection[4], includeLoose);
        // The call stands left of the || so that it runs even when loose is already true; the
        // other way round its parts would go uncounted.
        loose = box.CountOtherComponentParts(t.boxOtherComponents[0], t.boxOtherComponents[1], t.boxOtherComponents[2],
                                             includeLoose) ||
                loose;
        loose = box.CountSwitchParts(t.boxSwitches[0], t.boxSwitches[1], t.boxSwitches[2], t.boxSwitches[3],
                                     t.boxSwitches[4], includeLoose) ||
                loose;
        if (loose && frame) {
            notePage(frame->GetBoxName(index));
        }
        // Counts pages that are not loose too, because the index must stay the page's position in
        // its list for the name lookup.
        ++index;
    }
    index = 0;
    for (const SELVData& selv : SELVPages) {
        bool loose = selv.AddSuppliesToPartsList(t.selvSupplies, includeLoose);
        loose = selv.AddModulesToPartsList(t.selvModules, includeLoose) || loose;
        if (loose && frame) {
            notePage(frame->GetSelvName(index));
        }
        ++index;
    }
    index = 0;
    for (const SituatieSchemaData& plan : SituatieSchemaPages) {
        bool loose = plan.CountSwitchParts(t.situationSwitches, includeLoose);
        loose = plan.CountPlugParts(t.plugs, includeLoose) || loose;
        auto& a = t.accessories;
        loose = plan.CountAccessoryParts(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], includeLoose) || loose;
        loose = plan.CountOmvormerParts(t.inverters[0], t.inverters[1], includeLoose) || loose;
        loose = plan.CountAlarmParts(t.alarms, includeLoose) || loose;
        plan.CountTelecomParts(t.telecom);
        // A plan is also named for an element without a circuit, even if no count reported a loose
        // part.
        if ((loose || plan.HasElementWithoutCircuit()) && frame) {
            notePage(frame->GetSituationPlanName(index));
        }
        ++index;
    }
    partsList = JoinPartsListGroups(t);
}

std::int32_t CQuorvantelixView::OnBuildPartsListText(std::int32_t includeLoose, std::wstring& partsList) {
    std::wstring pages;
    // Only the value 1 includes loose parts; any other number counts as no. The page names are
    // dropped here.
    BuildPartsList(partsList, pages, includeLoose == 1);
    return 0;
}

std::int32_t CQuorvantelixView::OnQueryDesignLayout(std::wstring& designName) {
    for (const OntwerpData& design : OntwerpPages) {
        if (design.GetName() == designName) {
            // Overwrites the name that the loop compares with, so the return must follow at once.
            // A rowCount of "3" and a modulesPerRow of "18" give "3;18".
            designName = design.Layout().rowCount + L";" + design.Layout().modulesPerRow;
            return 1;
        }
    }
    designName.clear();
    return 0;
}
