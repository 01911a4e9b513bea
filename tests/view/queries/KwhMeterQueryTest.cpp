// The kWh meters of one link: only meters of the first situation page, only
// those linked to the asked element's link, in list order.

#include "view/ChainFixture.h"

#include "model/Accessory.h"

#include <gtest/gtest.h>

namespace {

// Asks the view from a single element, so the pages' meters and their links are the only things a
// test has to set up.
class KwhMeterQueryTest : public ChainFixture {
protected:
    // The id, type name and link are all a test varies; the reference lets a caller change the new
    // meter further.
    Accessory& Meter(SituatieSchemaData& page, std::int32_t id, const std::wstring& type, const std::wstring& link) {
        Accessory& meter = page.Accessories().emplace_back();
        meter.SetId(id, false);
        meter.SetTypeName(type, false);
        meter.SetLinkedName(link);
        return meter;
    }
    // One list carries question and answer: it goes in holding only the asking element and comes
    // back holding the meters, so that element is not among the returned ids.
    std::vector<std::int32_t> Ask(const std::wstring& link) {
        Accessory asked;
        asked.SetLinkedName(link);
        std::vector<CQuorvantelixDraw*> list{&asked};
        EXPECT_EQ(view.OnListKwhMetersOfLink(list), 0);
        std::vector<std::int32_t> ids;
        for (CQuorvantelixDraw* e : list) {
            ids.push_back(e->GetId());
        }
        return ids;
    }
};

TEST_F(KwhMeterQueryTest, TheFirstPagesMetersOfTheLinkAnswerInListOrder) {
    Meter(plan(), 500, L"kWh Teller", L"K1:A");
    Meter(plan(), 501, L"Transfo", L"K1:A");
    Meter(plan(), 502, L"kWh Teller", L"K1:B");
    Meter(plan(), 503, L"kWh Teller", L"K1:A");
    view.SituatieSchemaPages.emplace_back();
    // Same type and link as 500 and 503, so only its place on the second page keeps it out.
    Meter(view.SituatieSchemaPages.back(), 504, L"kWh Teller", L"K1:A");

    EXPECT_EQ(Ask(L"K1:A"), (std::vector<std::int32_t>{500, 503}));
    EXPECT_EQ(Ask(L"K1:C"), std::vector<std::int32_t>{});
    EXPECT_EQ(Ask(L""), std::vector<std::int32_t>{}) << "an element without a link has no meters";
    std::vector<CQuorvantelixDraw*> empty;
    view.OnListKwhMetersOfLink(empty);
    EXPECT_TRUE(empty.empty());
}

} // namespace
