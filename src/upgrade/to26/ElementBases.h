#pragma once

// The element bases of the step to data version 26: a frozen copy of the
// element classes of data versions 21 to 25, plain value holders that read
// those versions' lines and write the current ones. The root class holds
// what every drawn element has (points, kind, type name, id, colour and the
// cabinet-design block), the placed-symbol base adds the circuit data and
// the connection chain the step's repairs build, the box-component base the
// grid snap of the box and home-automation pages.
//
// The design row, column and width are held as the decimal texts the older
// versions kept: set from a number ("%i"), read back as a number, so a text
// that holds no number (an empty width) reads, and copies, as 0.

#include "platform/Region.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo26 {

using platform::Point;

class CQuorvantelixDraw {
public:
    CQuorvantelixDraw() = default;
    CQuorvantelixDraw(const CQuorvantelixDraw& other) { CopyDrawAttributes(other); }
    CQuorvantelixDraw& operator=(const CQuorvantelixDraw& other) {
        CopyDrawAttributes(other);
        return *this;
    }
    virtual ~CQuorvantelixDraw() = default;

    // The root element line: x1, y1, x2, y2 and the id, then the mirror flag.
    virtual void WriteLine(std::wstring& line) const;
    virtual void ReadLine(std::wstring_view& line);
    virtual void CopyDrawAttributes(const CQuorvantelixDraw& other);
    // The text element line: x1, y1, x2, y2, text size, group number and id,
    // then the text (the type name).
    void WriteTextLine(std::wstring& line) const;
    void ReadTextLine(std::wstring_view& line);

    void SetPoints(Point start, Point end) {
        start_ = start;
        end_ = end;
    }
    Point GetStart() const { return start_; }
    Point GetEnd() const { return end_; }
    void SetMirrored(bool mirrored) { mirrored_ = mirrored; }
    bool IsMirrored() const { return mirrored_; }
    void SetKindId(std::int32_t kind) { kind_ = kind; }
    std::int32_t GetKindId() const { return kind_; }
    void SetTypeName(std::wstring_view typeName) { typeName_.assign(typeName); }
    const std::wstring& GetTypeName() const { return typeName_; }
    void SetTextSize(std::int32_t size) { textSize_ = size; }
    std::int32_t GetTextSize() const { return textSize_; }
    void SetGroupNumber(std::int32_t group) { groupNumber_ = group; }
    std::int32_t GetGroupNumber() const { return groupNumber_; }
    void SetColour(std::int32_t colour) { colour_ = colour; }
    std::int32_t GetColour() const { return colour_; }
    void SetId(std::int32_t id) { id_ = id; }
    std::int32_t GetId() const { return id_; }
    void SetPageIndex(std::int32_t index) { pageIndex_ = index; }
    std::int32_t GetPageIndex() const { return pageIndex_; }
    void SetDesignRow(std::int32_t row);
    std::int32_t GetDesignRow() const;
    void SetDesignColumn(std::int32_t column);
    std::int32_t GetDesignColumn() const;
    void SetDesignName(std::wstring_view name) { designName_.assign(name); }
    const std::wstring& GetDesignName() const { return designName_; }
    void SetDesignWidth(std::int32_t width);
    std::int32_t GetDesignWidth() const;
    // The id as the token of id lists and junction paths: "%ld_".
    std::wstring GetIdPrefix() const;

    bool IsPlugKind() const;
    bool IsProtectionKind() const;
    bool IsSELVModuleKind() const;
    bool IsSwitchKind() const;
    bool IsManualSwitchKind() const;
    bool IsDisconnectorKind() const;
    bool IsExternalElementKind() const;
    bool IsAccessoryKind() const;

protected:
    Point start_;
    Point end_;
    bool mirrored_ = false;
    std::int32_t kind_ = -1000;
    std::wstring typeName_;
    std::int32_t textSize_ = 10;
    std::int32_t groupNumber_ = 0;
    std::int32_t id_ = -1;
    std::int32_t pageIndex_ = -1;
    std::int32_t colour_ = 0;
    std::wstring designRow_ = L"-1";
    std::wstring designColumn_ = L"-1";
    std::wstring designName_;
    std::wstring designWidth_;
};

class CSituatieschemaObject : public CQuorvantelixDraw {
public:
    CSituatieschemaObject() = default;
    CSituatieschemaObject(const CSituatieschemaObject& other) : CQuorvantelixDraw() { CopyFrom(other); }
    CSituatieschemaObject& operator=(const CSituatieschemaObject& other) {
        CopyFrom(other);
        return *this;
    }

    // Copies the circuit data (never the chain) and then the root fields.
    virtual void CopyFrom(const CSituatieschemaObject& other);

    // An external component of a switching kind passes its designation on to
    // its contact: the contact switches that component's circuit.
    void SetCircuitName(std::wstring_view name);
    const std::wstring& GetCircuitName() const { return circuitName_; }
    void SetLabel(std::wstring_view label) { label_.assign(label); }
    const std::wstring& GetLabel() const { return label_; }
    void SetSwitchedBy(std::wstring_view switchedBy) { switchedBy_.assign(switchedBy); }
    const std::wstring& GetSwitchedBy() const { return switchedBy_; }
    void SetJunctionPath(std::wstring_view path) { junctionPath_.assign(path); }
    const std::wstring& GetJunctionPath() const { return junctionPath_; }
    void SetLocalButtonControl(bool on) { localButtonControl_ = on; }
    bool HasLocalButtonControl() const { return localButtonControl_; }
    void SetWirelessControl(bool on) { wirelessControl_ = on; }
    bool HasWirelessControl() const { return wirelessControl_; }
    void SetProgrammedControl(bool on) { programmedControl_ = on; }
    bool HasProgrammedControl() const { return programmedControl_; }
    void SetDetectionControl(bool on) { detectionControl_ = on; }
    bool HasDetectionControl() const { return detectionControl_; }
    void SetButtonExtensionControl(bool on) { buttonExtensionControl_ = on; }
    bool HasButtonExtensionControl() const { return buttonExtensionControl_; }
    void SetSerialNumber(std::wstring_view serial) { serialNumber_.assign(serial); }
    const std::wstring& GetSerialNumber() const { return serialNumber_; }
    void SetManufacturer(std::wstring_view manufacturer) { manufacturer_.assign(manufacturer); }
    const std::wstring& GetManufacturer() const { return manufacturer_; }
    void SetModel(std::wstring_view model) { model_.assign(model); }
    const std::wstring& GetModel() const { return model_; }

    // The record itself, then the records upstream of it along its
    // switched-by path; borrowed from the page lists, rebuilt by the repairs.
    std::vector<CSituatieschemaObject*>& Chain() { return chain_; }
    const std::vector<CSituatieschemaObject*>& Chain() const { return chain_; }

protected:
    // The contact that shares the record's designation: only an external
    // component has one.
    virtual CSituatieschemaObject* CircuitContact() { return nullptr; }

private:
    std::vector<CSituatieschemaObject*> chain_;
    std::wstring circuitName_;
    std::wstring label_;
    std::wstring switchedBy_;
    bool localButtonControl_ = false;
    bool wirelessControl_ = false;
    bool programmedControl_ = false;
    bool detectionControl_ = false;
    bool buttonExtensionControl_ = false;
    std::wstring junctionPath_;
    std::wstring serialNumber_;
    std::wstring manufacturer_;
    std::wstring model_;
};

class CBoxObject : public CSituatieschemaObject {
public:
    CBoxObject() = default;
    CBoxObject(const CBoxObject& other) = default;
    CBoxObject& operator=(const CBoxObject& other) = default;

    virtual void CopyBoxFrom(const CBoxObject& other) { CopyFrom(other); }
    // Moves the start point onto the 5-unit grid of the box and panel pages;
    // the end point stays. A coordinate off the grid becomes
    // trunc((v + 2.5) / 5) * 5, the nearest multiple for positive values, as
    // the program placed components then (so -7 goes to 0, -8 to -5).
    void SnapStartToGrid();
};

// The kinds whose designation an external component shares with its contact.
bool SharesCircuitWithContact(std::int32_t kind);
// One coordinate on the 5-unit grid, as SnapStartToGrid moves it.
std::int32_t SnapToGrid(std::int32_t value);

} // namespace TranslateTo26
