#pragma once

// A home-automation (SELV) page of a project older than data version 11, as
// the step to 11 reads and writes it: "SELV_" + page name + ".txt", with the
// modules in section "SELV Componeneten" and the power supplies in section
// "Voeding". Only the module lines change between the versions; every line
// outside the two bodies stays as it was.
//
// The link operations pick modules by two filters at once: with the blinds
// flag only blind modules (kind 645) pass, without it only the others; with
// the valve flag only valve controls (kind 649), without it only the others.

#include "pages/PageFile.h"
#include "upgrade/to11/BoxComponents.h"
#include "upgrade/to11/CSwitchingObject.h"
#include "upgrade/to11/ElementBases.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace TranslateTo11Data {

class SELVElement : public CBoxObject, public CSwitchingObject {
public:
    // A pre-11 module line: x and y (snapped to the grid), a dropped pair
    // "0;...;" of the oldest lines, thirteen texts, then the links (a field
    // holding "_" or an empty one), the output links (a field with "::"
    // before its ';' or an empty one) and two optional flags, the second of
    // which decides the linked flag.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // Two numbers, 15 texts and the linked flag.
    void WriteLine(std::wstring& line) const override;
    // The kind by the type name; a type the table lacks keeps the kind.
    void SetTypeCodeFromName();
    // Gives the new text to the module's outputs whose links hold the prefix
    // followed by "_", or equal the old text (when not empty), when the
    // module passes the filters.
    void RewriteLinks(std::wstring newText, std::wstring_view prefix, const std::wstring& oldText, bool blinds,
                      bool valve);
    bool PassesFilter(bool blinds, bool valve) const;

    std::wstring moduleTextA;
    std::wstring moduleTextB;
    std::wstring moduleTextC;
    std::wstring moduleTextD;
    // "230V", "12V", "24V", "Spanningsloos" or another text.
    std::wstring inputType = L"Spanningsloos";
    std::wstring moduleTextE;
    std::wstring outputLinks;

protected:
    const std::wstring& OwnerTypeName() const override { return typeName; }
};

class SELVData {
public:
    SELVData() = default;
    SELVData(const SELVData&) = default;
    SELVData& operator=(const SELVData&) = default;
    virtual ~SELVData() = default;

    // Reads the pre-11 page; false, with nothing shown, when it cannot be read.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter);
    // Writes the version-11 page; false when it could not be written.
    bool Save();

    SELVElement* FindModuleByName(std::wstring_view name);
    // The first module of that name, else the first power supply; the empty name matches too.
    CBoxObject* FindElementByName(std::wstring_view name);
    // None for the empty name; else the first power supply of that name, else the first module.
    CBoxObject* FindSupplyOrModuleByName(std::wstring_view name);
    void CountLinksTo(bool blinds, bool valve, const std::wstring& text, std::int32_t& counter) const;
    void RenameLinks(const std::wstring& newText, bool blinds, bool valve, const std::wstring& oldText,
                     std::int32_t mode);
    // Input modules of 12 V and 24 V keep their links unless lowVoltageInputs.
    void RemoveLinkFromModules(std::wstring_view text, bool all, bool lowVoltageInputs);
    void RewriteModuleLinks(const std::wstring& newText, std::wstring_view prefix, const std::wstring& oldText,
                            bool blinds, bool valve, bool linkedOnly);
    void ClearReferencesTo(std::wstring_view text);

    std::list<SELVElement> modules;
    std::list<ExternalElement> supplies;

private:
    PageFile file_{L"SELV_", L"SELVData"};
};

} // namespace TranslateTo11Data
