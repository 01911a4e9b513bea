#pragma once

// Every switching device placed as a symbol: the wall switches of a situation
// plan (one- to four-pole, two-way, cross and series switches, dimmers, push
// buttons, detectors, blind switches, thermostats) and the switching modules
// of a distribution box (switch-disconnector, load switch, disconnector, time
// switch, dimmer with internal control circuit). Every external box component
// embeds one as its contact.
//
// The type name is what is stored; the kind (and with it the symbol bitmap)
// follows from the type name, the poles, the pilot lamp, the pull cord, the
// shield and the detector technology (UpdateKind), and is never read from a
// file. A linked group is a set of switches at one place that act as one
// device: every member holds the id tokens of all members, in group order, a
// lone switch its own token; the view keeps the members' attributes equal
// after every notifying setter (OnElementChanged).
//
// Setters take their undo snapshot first, either through the view (SetLinks,
// SetMaxCurrent, SetPoles) or as a copy of the switch itself, and compare
// nothing. The page files hold a switch as one line of 33 fields (WriteLine).

#include "common/SymbolPictures.h"
#include "model/CSituatieschemaObject.h"
#include "model/ConcreteSymbolCalls.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DeviceContext;
}

class Switch : public CSituatieschemaObject, public ConcreteSymbolCalls {
public:
    // Poles "1P", mounting "Inbouw", every other text empty and every flag
    // clear, one cabinet module wide; kind none.
    Switch();
    // A default switch given the source's state with CopyFrom.
    Switch(const Switch& source);
    Switch& operator=(const Switch& source);
    ~Switch() override;

    // Takes over every field of the source, recording nothing.
    void CopyFrom(const Switch& source);
    using CSituatieschemaObject::CopyFrom;

    bool IsWaterproof() const { return waterproof_; }
    bool HasPullCord() const { return pullCord_; }
    bool HasDelayedOpening() const { return delayedOpening_; }
    bool IsShielded() const { return shielded_; }
    bool IsInDistributionBox() const { return inDistributionBox_; }
    // Empty, "Verklikkerlamp" (a pilot lamp: its own kinds) or
    // "Signalisatielamp" (a signal lamp drawn under the symbol).
    const std::wstring& GetStatusLamp() const { return statusLamp_; }
    // "Inbouw" or "Opbouw".
    const std::wstring& GetMounting() const { return mounting_; }
    // The linked group's id tokens.
    const std::wstring& GetLinks() const { return linkedIds_; }
    // The maximum current on a home-automation supply (mA), or the rated
    // current of a manual box switch; free text.
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    // "1P" to "4P".
    const std::wstring& GetPoles() const { return poles_; }
    // A detector's "IR", "RF" or "IR+RF"; empty for every other type. The parts
    // list and the pane show it as the switch's address: a switch has no other.
    const std::wstring& GetDetectorTechnology() const { return detectorTechnology_; }

    // "notify" has the view bring the linked group into line afterwards.
    void SetWaterproof(bool waterproof, bool notify);
    void SetPullCord(bool pullCord);
    void SetDelayedOpening(bool delayedOpening, bool notify);
    void SetShielded(bool shielded, bool notify);
    // A switch in a box is drawn framed: reload rebuilds the symbol.
    void SetInDistributionBox(bool inDistributionBox, bool reload, bool notify);
    void SetStatusLamp(std::wstring_view statusLamp, bool notify);
    void SetMounting(std::wstring_view mounting, bool notify);
    void SetDetectorTechnology(std::wstring_view detectorTechnology);
    void SetLinks(std::wstring_view linkedIds, bool notify);
    void SetMaxCurrent(std::wstring_view maxCurrent, bool notify);
    // A switch on no cabinet design is as many modules wide as it has poles;
    // on a design its width stays, and while the user edits (undo recording
    // active) a note says so.
    void SetPoles(std::wstring_view poles, bool notify);

    // The type name of the placing tool's kind; also gives the switch the
    // poles of that kind ("2P" for 502 and 800, else "1P").
    std::wstring GetDefaultTypeName() override;
    // Brings poles, flags, lamp and mounting into line with the type name.
    void NormalizeForType();
    // NormalizeForType, then the kind from the kind table (kept when no row
    // matches), the default length and the symbol.
    void UpdateKind();
    // Gives the switch another type and clears what the type does not allow;
    // directlySupplied: the switch hangs directly on a home-automation supply.
    void ChangeType(const std::wstring& typeName, bool directlySupplied);

    // The number of members of the linked group (the "_" in its list).
    std::int32_t GetLinkCount() const;
    // The switch's 1-based place in its group as text; "1" when it is first
    // or not in the list.
    std::wstring GetPositionInLinks() const;

    bool IsTwoWayKind() const;
    bool IsCrossKind() const;
    bool IsSeriesKind() const;

    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // Never mirrored: the kind's symbol with its signal lamp, then marks or a
    // frame; scaled, laid along the line, turned and tinted; the diagram icon
    // is the composed symbol at its own size.
    void LoadSymbolBitmap() override;
    void MakeSymbol() const override;

    // --- drawings ---
    // The texts beside the symbol on a situation plan, the symbol's start
    // being drawn at (x0, y0): the circuit, the mounting and protection marks,
    // the supply or group text, and a box switch's poles, current and label.
    void DrawTexts(std::int32_t x0, std::int32_t y0, platform::DeviceContext& dc);
    // The switch in the single-line diagram at the pen (with the switches
    // that act on a dimmer with internal control circuit above it); answers
    // the point where the diagram continues.
    platform::Point DrawInDiagram(platform::Point& pen, platform::Rect& bounds, bool centreLabel, bool countOnly,
                                  platform::DeviceContext& dc, bool junctionBoxesAfter);
    // How far the symbol stands below the circuit line (-1: a fixed offset).
    std::int32_t GetDiagramBaseOffset() const;
    // Where the circuit line leaves the symbol, from its right edge.
    std::int32_t GetDiagramOutletInset() const;
    // The module on a cabinet-design page: the label's three-letter prefix
    // bold, the rest below it.
    void DrawOnDesignPage(double modulePitch, double rowPitch, platform::Point origin, std::int32_t pageNumber,
                          platform::DeviceContext& dc);
    // The strip on a printed cabinet design.
    void DrawDesignLabel(double modulePitch, std::int32_t left, std::int32_t top, std::int32_t height,
                         std::int32_t rightLimit, platform::DeviceContext& dc);
    // The legend rows of the box switches: kind, text, diagram symbol.
    static void AddLegendEntries(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& texts,
                                 std::vector<std::int32_t>& secondBitmaps);

    // --- the placed-symbol base's calls ---
    bool IsTwoWaySwitch() const override { return IsTwoWayKind(); }
    platform::Point DrawSwitchInDiagram(platform::Point& pen, platform::Rect& bounds, bool centreLabel, bool countOnly,
                                        platform::DeviceContext& dc, bool junctionBoxesAfter) override {
        return DrawInDiagram(pen, bounds, centreLabel, countOnly, dc, junctionBoxesAfter);
    }

private:
    // The shared picture's key, and the picture: the kind's with its lamp, marked or framed.
    SymbolPictureKey PictureKey() const;
    CDisplayedBitmap ComposedPicture(SymbolPictureKey key) const;
    // The side position of a plan text of the width, by the symbol's angle.
    platform::Point SideTextPosition(std::int32_t x0, std::int32_t y0, std::int32_t width) const;

    bool waterproof_ = false;
    bool pullCord_ = false;
    bool delayedOpening_ = false;
    bool shielded_ = false;
    bool inDistributionBox_ = false;
    std::wstring statusLamp_;
    std::wstring mounting_ = L"Inbouw";
    std::wstring linkedIds_;
    std::wstring maxCurrent_;
    std::wstring poles_ = L"1P";
    std::wstring detectorTechnology_;
};
