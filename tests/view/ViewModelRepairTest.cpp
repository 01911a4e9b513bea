/*
 * Checks what RepairLoadedModel rebuilds from a model that is already filled: the devices' circuit
 * counters, the count of general appliances, the text naming a device's feed and the cable of the
 * installation. Each test adds elements or devices to the fixture's lists, runs the repair once
 * and reads the results from the same objects or from the stored installation record. A dialog
 * raised on the way is answered by the script placed in ui beforehand.
 */
#include "ChainFixture.h"

#include "common/SelectDlg.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "support/ScriptedUi.h"

namespace {

class ViewModelRepairTest : public ChainFixture {
protected:
    testing_support::ScriptedUi ui;
};

TEST_F(ViewModelRepairTest, CountersAndTheApplianceCountFollowTheNumbersInUse) {
    // Number 7 is added before number 3, so the expected counter of 7 for device 10 is the highest
    // number in use, neither the last one met nor the count of four.
    Set(plan().Machines().emplace_back(), 303, 449, L"Algemeen Toestel", L"K1:A7", L"");
    Set(plan().Machines().emplace_back(), 304, 449, L"Algemeen Toestel", L"K1:A3", L"");
    ASSERT_TRUE(view.RepairLoadedModel(26, L""));
    struct Case {
        std::int32_t id;
        std::int32_t counter;
    };
    // K1:A holds 1, 2, 7 and 3 in this order; K1:B has 1 (light 205); K2:A has 1 (plug 110).
    const Case cases[] = {{10, 7}, {11, 1}, {12, 0}, {20, 1}};
    for (const Case& c : cases) {
        auto* device = dynamic_cast<CProtectObject*>(&Element(c.id));
        ASSERT_NE(device, nullptr) << c.id;
        EXPECT_EQ(device->GetCircuitCounter(), c.counter) << c.id;
    }
    EXPECT_EQ(view.GeneralApplianceCount, 2);
    auto* diff = dynamic_cast<CProtectObject*>(&Element(13));
    ASSERT_NE(diff, nullptr);
    EXPECT_FALSE(diff->GetLinkRegion().IsEmpty()) << "K1:diffA fed from box K2 shows that device's name";
}

TEST_F(ViewModelRepairTest, TheOnlyAccessoryHoldingPageRegistersNoNumbers) {
    // With the loaded plan gone, the temporary page is the sole page left, so the plug's K1:A9
    // must leave the counter at 0 instead of raising it to 9.
    view.SituatieSchemaPages.clear();
    ASSERT_TRUE(view.SituatieSchemaPages.emplace_back().Load(project.name, L"", true));
    Set(view.SituatieSchemaPages.front().Plugs().emplace_back(), 120, 406, L"Contactdoos", L"K1:A9", L"");
    ASSERT_TRUE(view.RepairLoadedModel(26, L""));
    EXPECT_EQ(k1().ProtectionDevices().front().GetCircuitCounter(), 0);
}

TEST_F(ViewModelRepairTest, CablesOfCircuitsFedByTheMeterCabinetBecomeTheInstallationsCable) {
    Device(k2(), 25, 432, L"K2:B", L"400_");
    Device(k2(), 26, 432, L"K2:C", L"400_");
    // "K2:B1" comes first and must not give K2:B its cable.
    const std::wstring cables = L"_K2:B1;1;Neen;1;VOB;Dca_K2:B;2,5;Ja;3;XVB;Eca_K2:C;6;Neen;5;EXVB;Cca_";
    std::vector<std::wstring> offered;
    ui.dialogs["SelectDlg"] = [&](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectDlg&>(form);
        dialog.OnInitDialog();
        offered = dialog.Entries();
        // Entry 0 is the empty choice, so index 2 is K2:C's cable, "6;Neen;5;EXVB;Cca". Its five
        // parts are the five record fields checked below.
        dialog.OnListSelChange(2);
        return dialog.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    ASSERT_TRUE(view.RepairLoadedModel(20, cables));
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"", L"2,5;Ja;3;XVB;Eca", L"6;Neen;5;EXVB;Cca"}));
    InstallationDataRecord record;
    InstallationData().Load(record, true);
    EXPECT_EQ(record[InstallationDataRecord::kWireSection], L"6");
    EXPECT_EQ(record[InstallationDataRecord::kEarthInSheath], L"Neen");
    EXPECT_EQ(record[InstallationDataRecord::kCores], L"5");
    EXPECT_EQ(record[InstallationDataRecord::kCableType], L"EXVB");
    EXPECT_EQ(record[InstallationDataRecord::kCableClass], L"Cca");
    EXPECT_FALSE(k2().ProtectionDevices().back().GetLinkRegion().IsEmpty()) << "the meter cabinet's text";
}

} // namespace
