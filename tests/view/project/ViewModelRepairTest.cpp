#include "view/ChainFixture.h"

#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"
#include "project/ProjectPaths.h"
#include "settings/SelectDlg.h"
#include "support/ScriptedUi.h"
#include "upgrade/UpgradeChain.h"

#include <filesystem>

namespace {

class ViewModelRepairTest : public ChainFixture {
protected:
    testing_support::ScriptedUi ui;
};

TEST_F(ViewModelRepairTest, CountersAndTheApplianceCountFollowTheNumbersInUse) {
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
    // The rest of the installation data stays as stored; the file keeps the meter-box building by its number.
    InstallationDataRecord before;
    before[InstallationDataRecord::kBuildings] = L"Woning-Garage-";
    before[InstallationDataRecord::kMeterBoxBuilding] = L"1";
    ASSERT_TRUE(InstallationData().Save(before, false));
    std::vector<std::wstring> offered;
    ui.dialogs["SelectDlg"] = [&](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectDlg&>(form);
        dialog.OnInitDialog();
        offered = dialog.Entries();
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
    EXPECT_EQ(record[InstallationDataRecord::kBuildings], L"Woning-Garage-");
    EXPECT_EQ(record[InstallationDataRecord::kMeterBoxBuilding], L"1");
    EXPECT_FALSE(k2().ProtectionDevices().back().GetLinkRegion().IsEmpty()) << "the meter cabinet's text";
}

// Deletes a module with every module that shares its channel list, as a
// multi-part module goes at once; declines every other deletion.
class PartDeletingConnections : public ViewConnections {
public:
    explicit PartDeletingConnections(SELVData& page) : page_(page) {}
    void DeleteElement(CQuorvantelixDraw& element, std::int32_t position, std::int32_t kind, bool commit) override {
        (void)position;
        (void)kind;
        (void)commit;
        deleted.push_back(element.GetId());
        if (auto* module = dynamic_cast<SELVElement*>(&element)) {
            const std::wstring parts = module->GetChannelList();
            page_.Modules().remove_if([&](const SELVElement& other) { return other.GetChannelList() == parts; });
        }
    }
    std::vector<std::int32_t> deleted;

private:
    SELVData& page_;
};

TEST_F(ViewModelRepairTest, OlderDataLosesThePartsWhoseFirstPartIsGone) {
    // Modules 90 and 91 are parts of a module whose first part 88 is missing; 92's first part 40 exists.
    for (std::int32_t id : {90, 91}) {
        Set(d1().Modules().emplace_back(), id, 645, L"Schakelmodule", L"D1:3", L"").SetChannelList(L"88_90_91_", false);
    }
    Set(d1().Modules().emplace_back(), 92, 645, L"Schakelmodule", L"D1:4", L"").SetChannelList(L"40_92_", false);
    // The switch's first part 77 is missing, but its deletion is declined: the loop moves on.
    Set(plan().Switches().emplace_back(), 120, 477, L"Schakelaar", L"", L"").SetLinks(L"77_120_", false);
    PartDeletingConnections connections(d1());
    view.SetConnections(&connections);

    ASSERT_TRUE(view.RepairLoadedModel(18, L""));
    EXPECT_TRUE(connections.deleted.empty()) << "data of version 18 keeps them";

    ASSERT_TRUE(view.RepairLoadedModel(17, L""));
    EXPECT_EQ(connections.deleted, (std::vector<std::int32_t>{90, 120}));
    std::vector<std::int32_t> left;
    for (const SELVElement& module : d1().Modules()) {
        left.push_back(module.GetId());
    }
    EXPECT_EQ(left, (std::vector<std::int32_t>{40, 41, 44, 45, 46, 92}));
    view.SetConnections(nullptr);
}

// Deletes a module, wherever it stands, with every module of its page that
// shares its channel list.
class ModuleDeletingConnections : public ViewConnections {
public:
    explicit ModuleDeletingConnections(CQuorvantelixView& view) : view_(view) {}
    void DeleteElement(CQuorvantelixDraw& element, std::int32_t, std::int32_t, bool) override {
        auto* module = dynamic_cast<SELVElement*>(&element);
        if (!module) {
            return;
        }
        const std::wstring parts = module->GetChannelList();
        for (SELVData& page : view_.SELVPages) {
            page.Modules().remove_if([&](const SELVElement& other) { return other.GetChannelList() == parts; });
        }
    }

private:
    CQuorvantelixView& view_;
};

// The open of older data takes up the pages its upgrade's finishing read; when
// the finishing's repair removed parts of the older data after it had worked
// out what no file stores (a device's circuit counter raised by a removed
// module's circuit), that is worked out again from what the files hold, as
// an open of the upgraded folder has it.
TEST_F(ViewModelRepairTest, TheOpenOfOlderDataWorksOutAgainWhatARemovedPartHadRaised) {
    for (std::int32_t id : {90, 91}) {
        Set(d1().Modules().emplace_back(), id, 645, L"Schakelmodule", L"D1:3", L"").SetChannelList(L"88_90_91_", false);
    }
    d1().Modules().back().SetExtraSupplyCircuit(L"K1:A9", false);
    ASSERT_TRUE(view.SaveAllPages());
    ASSERT_TRUE(ProjectData().CreateDefaultFile(project.Folder(), L"017"));
    view.ClearProject(false);
    UpgradeChain chain({{26, [](UpgradeStepContext&) { return true; }}});
    UpgradeChain::SetCurrent(&chain);
    ResetProjectGlobals();
    CQuorvantelixView upgraded;
    ModuleDeletingConnections connections(upgraded);
    upgraded.SetConnections(&connections);
    const bool opened = upgraded.LoadProjectPages(project.name);
    UpgradeChain::SetCurrent(nullptr);
    ASSERT_TRUE(opened);
    upgraded.SetConnections(nullptr);

    ResetProjectGlobals();
    CQuorvantelixView reopened;
    ASSERT_TRUE(reopened.LoadProjectPages(project.name));
    const auto state = [](CQuorvantelixView& v) {
        std::vector<std::int32_t> values;
        for (BoxData& box : v.BoxPages) {
            for (CProtectObject& device : box.ProtectionDevices()) {
                values.push_back(device.GetCircuitCounter());
                values.push_back(device.GetLinkRegion().BoundingBox().right);
            }
            for (ExternalElement& component : box.OtherComponents()) {
                values.push_back(component.GetLinkRegion().BoundingBox().right);
            }
        }
        for (SELVData& page : v.SELVPages) {
            for (SELVElement& module : page.Modules()) {
                values.push_back(module.GetId());
                values.push_back(module.GetLinkRegion().BoundingBox().right);
            }
        }
        values.push_back(v.GeneralApplianceCount);
        return values;
    };
    EXPECT_EQ(state(upgraded), state(reopened));
    EXPECT_EQ(upgraded.BoxPages.front().ProtectionDevices().front().GetCircuitCounter(), 2) << "K1:A2 is the highest";
    upgraded.ClearProject(false);
    reopened.ClearProject(false);
}

TEST_F(ViewModelRepairTest, AnUnreadableInstallationFileIsNotWrittenOverAndFailsTheLoad) {
    Device(k2(), 25, 432, L"K2:B", L"400_");
    const platform::Path file = *CurrentProjectFolder() / "InputInstallatieData.txt";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(view.RepairLoadedModel(20, L"_K2:B;2,5;Ja;3;XVB;Eca_"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

} // namespace
