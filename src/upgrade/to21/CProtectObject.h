#pragma once

// The protection devices of a distribution box as data version 18 stored
// them and version 21 stores them. Version 18 kept, in every device line,
// five texts that describe the installation's cable from the meter to the
// box; version 21 drops them from the line (the installation data holds that
// cable now) and ends the line with the device's installation date instead.
//
// The classes are a frozen copy of the element classes of that time, plain
// value holders: the step passes every protection-device line of a box file
// through one device record and touches no other line.

#include "platform/Region.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Translate21 {

class CQuorvantelixDraw {
public:
    CQuorvantelixDraw() = default;
    CQuorvantelixDraw(const CQuorvantelixDraw& other) { CopyDrawAttributes(other); }
    CQuorvantelixDraw& operator=(const CQuorvantelixDraw& other) {
        CopyDrawAttributes(other);
        return *this;
    }
    virtual ~CQuorvantelixDraw() = default;
    virtual void CopyDrawAttributes(const CQuorvantelixDraw& other);

    void SetPoints(platform::Point start, platform::Point end) {
        start_ = start;
        end_ = end;
    }
    platform::Point GetStart() const { return start_; }
    platform::Point GetEnd() const { return end_; }
    void SetTypeName(std::wstring_view typeName) { typeName_.assign(typeName); }
    const std::wstring& GetTypeName() const { return typeName_; }
    void SetId(std::int32_t id) { id_ = id; }
    std::int32_t GetId() const { return id_; }

protected:
    platform::Point start_;
    platform::Point end_;
    bool mirrored_ = false;
    std::int32_t kind_ = -1000;
    std::wstring typeName_;
    std::int32_t textSize_ = 10;
    std::int32_t groupNumber_ = 0;
    std::int32_t id_ = -1;
    std::int32_t pageIndex_ = -1;
    std::int32_t colour_ = 0;
};

class CSituatieschemaObject : public CQuorvantelixDraw {
public:
    CSituatieschemaObject() = default;
    CSituatieschemaObject(const CSituatieschemaObject& other) : CQuorvantelixDraw() { CopyFrom(other); }
    CSituatieschemaObject& operator=(const CSituatieschemaObject& other) {
        CopyFrom(other);
        return *this;
    }
    virtual void CopyFrom(const CSituatieschemaObject& other);

    void SetCircuitName(std::wstring_view name) { circuitName_.assign(name); }
    const std::wstring& GetCircuitName() const { return circuitName_; }
    void SetLabel(std::wstring_view label) { label_.assign(label); }
    const std::wstring& GetLabel() const { return label_; }
    void SetSwitchedBy(std::wstring_view switchedBy) { switchedBy_.assign(switchedBy); }
    const std::wstring& GetSwitchedBy() const { return switchedBy_; }
    void SetJunctionPath(std::wstring_view path) { junctionPath_.assign(path); }
    const std::wstring& GetJunctionPath() const { return junctionPath_; }

protected:
    // Not used by this step; the records of later steps build it.
    std::vector<const CSituatieschemaObject*> chain_;
    std::wstring circuitName_;
    std::wstring label_;
    std::wstring switchedBy_;
    bool localButtonControl_ = false;
    bool wirelessControl_ = false;
    bool programmedControl_ = false;
    bool detectionControl_ = false;
    bool buttonExtensionControl_ = false;
    std::wstring junctionPath_;
};

class CBoxObject : public CSituatieschemaObject {
public:
    CBoxObject() = default;
    CBoxObject(const CBoxObject& other) = default;
    CBoxObject& operator=(const CBoxObject& other) = default;
    virtual void CopyBoxFrom(const CBoxObject& other) { CopyFrom(other); }
};

class CProtectObject : public CBoxObject {
public:
    // The mark of a device that belongs to an installation from before
    // 1 October 1981, whose rules differ.
    static constexpr std::wstring_view kPre1981Date = L"Oude Installatie - Pre 1/10/1981";

    CProtectObject() = default;

    // Takes the fields of one version-18 device line (29 fields) from the
    // front of the line. A field after the 29th becomes the installation
    // date; with pre1981 set the date is the pre-1981 mark instead.
    void ReadLine(std::wstring_view& line, bool pre1981);
    // Appends the version-21 line: 25 fields, the installation date last,
    // without a line end.
    void WriteLine(std::wstring& line) const;

    const std::wstring& GetInstallationCableSection() const { return installationCableSection_; }
    const std::wstring& GetInstallationCableEarthCore() const { return installationCableEarthCore_; }
    const std::wstring& GetInstallationCableCores() const { return installationCableCores_; }
    const std::wstring& GetInstallationCableType() const { return installationCableType_; }
    const std::wstring& GetInstallationCableClass() const { return installationCableClass_; }
    const std::wstring& GetInstallationDate() const { return installationDate_; }

private:
    std::wstring ratedCurrent_;
    std::wstring poles_;
    std::wstring residualCurrent_;
    std::wstring deviceType_;
    std::wstring wireSection_;
    std::wstring earthCoreInSheath_ = L"Ja";
    std::wstring coreCount_;
    std::wstring mountingMethod_;
    std::wstring cableType_;
    std::wstring installationCableSection_;
    std::wstring installationCableEarthCore_;
    std::wstring installationCableCores_;
    std::wstring installationCableType_;
    std::wstring kaRating_ = L"3";
    std::wstring trippingCurve_ = L"C";
    std::wstring screwTerminal_;
    std::wstring distance_;
    std::wstring phase_;
    std::wstring releaseMechanism_;
    std::wstring cableClass_;
    std::wstring installationCableClass_;
    std::wstring installationDate_;
};

} // namespace Translate21
