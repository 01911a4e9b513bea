#pragma once

// The scripted view of the switch page's tests, with the module pages'
// further questions: the box test, the two choice filters, whether a
// module's inputs are in use, and the inverter copy.

#include "ScriptedSwitchView.h"
#include "model/Omvormer.h"

#include <functional>

namespace module_test {

class ScriptedModuleView : public switch_test::ScriptedSwitchView {
public:
    // Box page names that 0x37 knows.
    std::vector<std::wstring> boxPages;
    // Entries each filter leaves out.
    std::vector<std::wstring> switchFilterDrops;
    std::vector<std::wstring> supplyFilterDrops;
    std::int32_t moduleConnected = 0;
    // What 0x80 copies into the inverter that carries the designation.
    std::wstring inverterDesignation;
    Omvormer inverter;

    std::int32_t OnQueryBoxId(std::wstring& name) override {
        asked.push_back(L"37/0 " + name);
        return std::find(boxPages.begin(), boxPages.end(), name) != boxPages.end() ? 1 : 0;
    }
    void OnFilterModuleSwitchChoices(std::wstring& choices) override {
        asked.push_back(L"0a/0 " + choices);
        Drop(choices, switchFilterDrops);
    }
    void OnFilterModuleSupplyChoices(std::wstring& choices) override {
        asked.push_back(L"6f/0 " + choices);
        Drop(choices, supplyFilterDrops);
    }
    std::int32_t OnQueryModuleConnected() override {
        asked.push_back(L"7b/0 ");
        return moduleConnected;
    }
    void OnRefreshInverterCopy(Omvormer& target) override {
        asked.push_back(L"80/0 " + target.GetCircuitName());
        if (!inverterDesignation.empty() && target.GetCircuitName() == inverterDesignation) {
            target.CopyFrom(inverter);
        }
    }

private:
    static void Drop(std::wstring& choices, const std::vector<std::wstring>& drops) {
        std::wstring kept;
        std::size_t start = 0;
        while (start < choices.size()) {
            std::size_t end = choices.find(L';', start);
            if (end == std::wstring::npos) {
                end = choices.size();
            }
            const std::wstring entry = choices.substr(start, end - start);
            if (std::find(drops.begin(), drops.end(), entry) == drops.end()) {
                kept += entry + L";";
            }
            start = end + 1;
        }
        choices = kept;
    }
};

} // namespace module_test
