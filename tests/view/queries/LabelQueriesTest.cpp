// What the pages ask the view about labels and ratings of the project's components.

#include "view/ChainFixture.h"

#include <gtest/gtest.h>

namespace {

using LabelQueriesTest = ChainFixture;

TEST_F(LabelQueriesTest, OnlySwitchingDevicesAnswerTheirContactRating) {
    ExternalElement& impulse = k1().OtherComponents().front(); // 630 "K1:TL1"
    impulse.GetContact().SetPoles(L"2P", false);
    impulse.SetRatedCurrent(L"16");
    ExternalElement& contactor = k2().OtherComponents().front(); // 635 "R1"
    contactor.GetContact().SetPoles(L"4P", false);
    struct Case {
        const wchar_t* designation;
        std::int32_t answered;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"K1:TL1", 1, L"2P 16A"},
        {L"R1", 1, L"4P"},           // no rated current: the poles alone
        {L"K1:CTRL", 0, L"K1:CTRL"}, // a controller is no switching device
        {L"K9:X", 0, L"K9:X"},       // no box knows it
    };
    for (const Case& c : cases) {
        std::wstring text = c.designation;
        EXPECT_EQ(view.OnQuerySwitchingDeviceRating(text), c.answered) << c.designation;
        EXPECT_EQ(text, c.text) << c.designation;
    }
}

} // namespace
