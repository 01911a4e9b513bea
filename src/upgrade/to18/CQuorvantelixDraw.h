#pragma once

// The step to data version 18 keeps frozen copies of the persistent element
// classes under the current model's names, so that a version-16 project reads
// exactly as it was written then, whatever the current model has become. This
// is the root of them: an element of a page between two points, with its
// kind, type text, ids and colour, and the class of the floor plan's plain
// fittings and texts. Frozen elements are plain values: no undo, no drawing,
// no notification.
//
// The readers take one element's fields from the front of a section's text
// (a view they advance) and never fail: a field that has no ";" after it
// reads 0, empty or false and nothing is taken.

#include "platform/Region.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo18 {

class CQuorvantelixDraw {
public:
    static constexpr std::int32_t kNoKind = -1000;

    CQuorvantelixDraw() = default;
    // The defaults, then the draw-level copy of the source.
    CQuorvantelixDraw(const CQuorvantelixDraw& other);
    CQuorvantelixDraw& operator=(const CQuorvantelixDraw&) = delete;
    virtual ~CQuorvantelixDraw() = default;

    // The geometry record of a fitting: start, end and id, then the mirror flag.
    virtual void WriteLine(std::wstring& line) const;
    virtual void ReadLine(std::wstring_view& text);
    // Draw level: id, type text, mirror flag, points, text size, group,
    // page index, kind and colour.
    virtual void CopyValues(const CQuorvantelixDraw& other);

    // The text-element record of a floor-plan text: points, text size, group
    // (the text mode), id and the text, which is the type name.
    void WriteTextLine(std::wstring& line) const;
    void ReadTextLine(std::wstring_view& text);

    void SetPoints(platform::Point start, platform::Point end) {
        start_ = start;
        end_ = end;
    }
    platform::Point GetStart() const { return start_; }
    platform::Point GetEnd() const { return end_; }
    void SetMirrored(bool mirrored) { mirrored_ = mirrored; }
    bool IsMirrored() const { return mirrored_; }
    void SetKindId(std::int32_t kind) { kind_ = kind; }
    std::int32_t GetKindId() const { return kind_; }
    void SetTypeName(std::wstring_view typeName) { typeName_.assign(typeName); }
    const std::wstring& GetTypeName() const { return typeName_; }
    void SetTextSize(std::int32_t size) { textSize_ = size; }
    std::int32_t GetTextSize() const { return textSize_; }
    void SetGroupNumber(std::int32_t group) { group_ = group; }
    std::int32_t GetGroupNumber() const { return group_; }
    void SetId(std::int32_t id) { id_ = id; }
    std::int32_t GetId() const { return id_; }
    void SetPageIndex(std::int32_t index) { pageIndex_ = index; }
    std::int32_t GetPageIndex() const { return pageIndex_; }
    void SetColour(std::int32_t colour) { colour_ = colour; }
    std::int32_t GetColour() const { return colour_; }
    // The id as an id token of a switched-by text: "%ld_".
    std::wstring GetIdPrefix() const;

    // The element families by kind, as the step's chains and repairs tell them apart.
    bool IsPlugKind() const;
    bool IsProtectionKind() const;
    bool IsSwitchKind() const;
    bool IsManualSwitchKind() const;
    bool IsDisconnectorKind() const;
    bool IsSELVModuleKind() const;
    // Whatever switches a circuit: switches, the switching external
    // components and the switching home-automation modules (not supplies,
    // input modules or gateways).
    bool IsSwitchingKind() const;
    bool IsExternalElementKind() const;

private:
    platform::Point start_;
    platform::Point end_;
    bool mirrored_ = false;
    std::int32_t kind_ = kNoKind;
    std::wstring typeName_;
    std::int32_t textSize_ = 10;
    std::int32_t group_ = 0;
    std::int32_t id_ = -1;
    std::int32_t pageIndex_ = -1;
    std::int32_t colour_ = 0;
};

} // namespace TranslateTo18
