// The summary of what switches the selection, for the box switches whose
// field carries the box's name: time switches, internal dimmers, disconnectors.

#include "ChainFixture.h"
#include "ViewTestDoubles.h"

#include "common/ComponentNames.h"
#include "common/LanguageStrings.h"
#include "model/Switch.h"

#include <gtest/gtest.h>

namespace {

// Three socket outlets on K1:A, each behind two box switches of one kind in
// series (60 -> 61, 62 -> 63, 64 -> 65), and one behind a single disconnector.
class SwitchingSummaryTest : public ChainFixture {
protected:
    SwitchingSummaryTest() {
        view.SetWindow(&window);
        // The switched-by text holds the id of the feeding element followed by an underscore:
        // "60_" puts switch 61 behind switch 60.
        auto boxSwitch = [&](std::int32_t id, std::int32_t kind, const wchar_t* type, const wchar_t* label,
                             const wchar_t* switchedBy) {
            Switch& s = Set(k1().Switches().emplace_back(), id, kind, type, L"", switchedBy);
            s.SetLabel(label, false);
            s.SetPageIndex(0);
        };
        boxSwitch(60, 641, L"Schakelklok", L"T1", L"10_");
        boxSwitch(61, 641, L"Schakelklok", L"T2", L"60_");
        boxSwitch(62, 813, L"Dimmer Int. Stuurkring", L"D1", L"10_");
        boxSwitch(63, 813, L"Dimmer Int. Stuurkring", L"D2", L"62_");
        boxSwitch(64, 798, L"Scheider", L"Q1", L"10_");
        boxSwitch(65, 799, L"Scheider", L"Q2", L"64_");
        boxSwitch(66, 800, L"Scheider", L"Q3", L"10_");
        // An outlet names only the last switch of its chain; the one before it is found through
        // that switch's own list, as in 120 to 61 to 60.
        for (auto [id, feed] : {std::pair{120, L"61_"}, {121, L"63_"}, {122, L"65_"}, {123, L"66_"}}) {
            Set(plan().Plugs().emplace_back(), id, 406, L"Contactdoos", L"K1:A9", feed).SetPageIndex(0);
        }
        CurrentPageIndices[kCurrentSituationPlan] = 0;
        // Matches the kind given to the outlets above, so a test only has to set SelectedId to a
        // position in the plug list.
        view.SelectedType = 406;
    }
    view_test::RecordingWindow window;
};

TEST_F(SwitchingSummaryTest, BoxSwitchFieldsCarryTheBoxNameUnlessSeveralDimmersOrDisconnectors) {
    const std::wstring multiple = LoadLanguageString(5540);
    struct Case {
        const char* name;
        std::int32_t plugPosition;
        std::wstring answer;
    };
    // Outlets 120 to 123 stand at positions 2 to 5. Time switches answer in the second field,
    // internal dimmers in the third and disconnectors in the fourth. Two time switches keep the
    // "K1:" before the text for several, two dimmers or disconnectors give that text alone, and a
    // single disconnector gives box and label, "K1:Q3".
    const Case cases[] = {
        {"two time switches", 2, L"0;K1:" + multiple + L";;;;;;;;;"},
        {"two internal dimmers", 3, L"0;;" + multiple + L";;;;;;;;"},
        {"two disconnectors", 4, L"0;;;" + multiple + L";;;;;;;"},
        {"one disconnector", 5, L"0;;;K1:Q3;;;;;;;"},
    };
    for (const Case& c : cases) {
        view.SelectedId = c.plugPosition;
        std::wstring text;
        EXPECT_EQ(view.OnDescribeSwitchingDevices(-1, text), 0) << c.name;
        EXPECT_EQ(text, c.answer) << c.name;
    }
}

TEST_F(SwitchingSummaryTest, ABoxComponentIsNamedWithItsOwnLabelNotItsContacts) {
    ExternalElement& contactor = Component(k1().OtherComponents(), 70, 71, 635, L"Contactor", L"VK1:A3", L"10_");
    contactor.SetPageIndex(0);
    contactor.GetContact().SetPageIndex(0);
    contactor.SetLabel(L"Hoofd", false);
    Set(plan().Plugs().emplace_back(), 124, 406, L"Contactdoos", L"K1:A9", L"70_").SetPageIndex(0);
    // The new outlet follows the four of the constructor at positions 2 to 5, so it stands at 6.
    // The contactor answers in the sixth field, with its label in brackets.
    view.SelectedId = 6;
    std::wstring text;
    view.OnDescribeSwitchingDevices(-1, text);
    EXPECT_EQ(text, L"0;;;;;" + FormatCircuitNamesForDisplay(L"VK1:A3") + L" (Hoofd);;;;;");
}

} // namespace
