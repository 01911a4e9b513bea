#pragma once

// A protection device of a distribution box: a residual-current device (430),
// a fuse (431), a circuit breaker (432) or a surge protector (706). It carries
// the device's ratings, the data of the cable that leaves it toward its
// circuit, the text of its row in the circuit table and the counter from which
// the numbers of its circuits are handed out. Its type name is the Dutch kind
// name and decides the kind, which is never stored as a number.
//
// Its circuit designation is the box page's name, ":" and its own name
// ("diffA" for a residual-current device, letters for the others); its
// circuits are that designation followed directly by their number.
//
// The device writes one line of its box page's file, 32 ";"-ended fields
// (type name, start point, id, designation, ratings and cable data, the
// cabinet placement, the circuit-table text, the auxiliary conductors).
// Nothing is escaped: the editing layer keeps ";" out of every text. The
// circuit counter is not stored; the view raises it again after a load.
//
// The setters record a copy of the device in the undo step being built (when
// one is due) and never notify the view; the caller commits and redraws.

#include "model/CBoxObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class DeviceContext;
}

class CProtectObject : public CBoxObject {
public:
    static constexpr std::int32_t kResidualCurrentDevice = 430;
    static constexpr std::int32_t kFuse = 431;
    static constexpr std::int32_t kCircuitBreaker = 432;
    static constexpr std::int32_t kSurgeProtector = 706;

    // The circuit-table text that stands for the list of the connected elements.
    static constexpr const wchar_t* kGeneratedCircuitText = L"QuorvantelixNone";

    // Earth core in the sheath "Ja", kA rating "3", curve "C", the generated
    // circuit-table text, counter 0 and a cabinet width of one module.
    CProtectObject();
    // Every text empty, then the assignment.
    CProtectObject(const CProtectObject& source);
    // The device's fields through its setters, then the box-component,
    // placed-symbol and drawn-element parts; records nothing.
    CProtectObject& operator=(const CProtectObject& source);
    ~CProtectObject() override;

    void WriteLine(std::wstring& line) const override;
    // Consumes the 32 fields; the kind follows the type name (431 when it names none).
    void ReadLine(std::wstring_view& line) override;

    const std::wstring& GetRatedCurrent() const { return ratedCurrent_; }
    const std::wstring& GetPoles() const { return poles_; }
    const std::wstring& GetResidualCurrent() const { return residualCurrent_; }
    const std::wstring& GetDeviceType() const { return deviceType_; }
    const std::wstring& GetWireSection() const { return wireSection_; }
    const std::wstring& GetEarthCoreInSheath() const { return earthCoreInSheath_; }
    const std::wstring& GetCoreCount() const { return coreCount_; }
    const std::wstring& GetMountingMethod() const { return mountingMethod_; }
    const std::wstring& GetCableType() const { return cableType_; }
    const std::wstring& GetAuxConductorCount() const { return auxConductorCount_; }
    const std::wstring& GetAuxConductorSection() const { return auxConductorSection_; }
    const std::wstring& GetKaRating() const { return kaRating_; }
    const std::wstring& GetTrippingCurve() const { return trippingCurve_; }
    const std::wstring& GetScrewTerminal() const { return screwTerminal_; }
    const std::wstring& GetDistance() const { return distance_; }
    const std::wstring& GetPhase() const { return phase_; }
    const std::wstring& GetReleaseMechanism() const { return releaseMechanism_; }
    const std::wstring& GetCableClass() const { return cableClass_; }
    const std::wstring& GetInstallationDate() const { return installationDate_; }
    const std::wstring& GetCircuitDescription() const { return circuitDescription_; }
    std::int32_t GetCircuitCounter() const { return circuitCounter_; }

    void SetRatedCurrent(const std::wstring& value);
    // On no cabinet design (row -1) the width follows the poles: 1P 1, 2P 2,
    // 3P 3, 3P+N and 4P 4 modules; any other text leaves it. On a design the
    // width stays, and an interactive edit tells the user to check it.
    void SetPoles(const std::wstring& value);
    void SetResidualCurrent(const std::wstring& value);
    void SetDeviceType(const std::wstring& value);
    void SetWireSection(const std::wstring& value);
    void SetEarthCoreInSheath(const std::wstring& value);
    void SetCoreCount(const std::wstring& value);
    void SetMountingMethod(const std::wstring& value);
    void SetCableType(const std::wstring& value);
    void SetAuxConductorCount(const std::wstring& value);
    void SetAuxConductorSection(const std::wstring& value);
    void SetKaRating(const std::wstring& value);
    void SetTrippingCurve(const std::wstring& value);
    void SetScrewTerminal(const std::wstring& value);
    void SetDistance(const std::wstring& value);
    void SetPhase(const std::wstring& value);
    void SetReleaseMechanism(const std::wstring& value);
    void SetCableClass(const std::wstring& value);
    void SetInstallationDate(const std::wstring& value);
    void SetCircuitDescription(const std::wstring& value);

    // The highest circuit number handed out under the device. With onlyIfHigher
    // a value not above the counter changes and records nothing.
    void SetCircuitCounter(std::int32_t value, bool onlyIfHigher);
    // The number of a new circuit: the counter raised by one.
    std::int32_t NextCircuitNumber();
    void DecrementCircuitCounter();

    // The device's own name: the designation after its last ":" (as shown
    // when display is set).
    std::wstring GetShortName(bool display) const;

    // A new device dropped from the ribbon: the kind text of the command, the
    // favourite the caller hands in copied over it (nullptr: none), the kind from
    // that text (430 when it names none), and its place inside the box area.
    // A surge protector has no kA rating, earth core or curve.
    void InitForPlacement(const std::wstring& kindText, const platform::Rect& boxArea, platform::Point point,
                          const CProtectObject* favorite);
    // A pasted copy: off its page first (so nothing is recorded), 30 right and
    // 15 down inside the box area, with no counter, label, junction path,
    // cabinet placement, rail terminal, distance, phase or installation date,
    // and the generated circuit-table text.
    void ResetForPaste(const platform::Rect& boxArea);

    // --- drawings ---

    // The texts around the symbol whose top-left is (left, top) and size
    // (width, height): poles and kA rating to its left, the residual current,
    // release mechanism, curve and rating, and type to its right, and the
    // designation and phase below. In the diagram the texts wait for their
    // sheet and a kA rating may be shown in ampere (framed); on the box page
    // they carry the device's page.
    void DrawRatingTexts(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                         platform::Rect& bounds, bool diagram, platform::DeviceContext& dc);
    // On the box page: an arrow up from the top of the symbol naming the
    // devices of other boxes that the device feeds (";"-separated list of
    // `count` designations, the first two shown, "..." above them from three
    // on); solid when each is fed directly.
    void DrawFedBoxesArrow(const std::wstring& list, std::int32_t count, bool solid, platform::DeviceContext& dc);
    // In the single-line diagram and the series-order preview, drawn upwards
    // from the pen where its feeder line starts: what lies in series before
    // it, the device with its texts, its rail terminal, and its outgoing line
    // with the cable's texts (not for a residual-current device). The pen
    // ends at the upper end of the outgoing line.
    void DrawInDiagram(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc);
    // A surge protector hanging below the bounds' left bottom corner, with its
    // rating, label and an earth symbol.
    void DrawSurgeProtectorInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);
    // The device's module on a cabinet design page: its rectangle on white
    // and four lines of text centred in it, each cut from its end to fit.
    void DrawOnDesign(double modulePitch, double rowPitch, platform::Point origin, std::int32_t pageNumber,
                      platform::DeviceContext& dc);
    // One row of the circuit table from y: the name (full reference for a
    // design's table) with its label, and, when drawing, the row's closing
    // line and the circuit text in at most two lines right of the name column
    // of width nameColumnWidth. Answers the width of the name with its label,
    // so a measuring pass (draw clear, nothing queued) finds the column width.
    std::int32_t DrawCircuitTable(std::int32_t y, bool fullReference, const platform::Rect& table,
                                  std::int32_t nameHeight, std::int32_t labelHeight, std::int32_t textHeight,
                                  std::int32_t nameColumnWidth, bool draw, platform::DeviceContext& dc);

private:
    // The kind a stored type name gives (431 when it names none).
    static std::int32_t KindOfStoredType(const std::wstring& typeName);

    std::wstring ratedCurrent_;
    std::wstring poles_;
    std::wstring residualCurrent_;
    std::wstring deviceType_;
    std::wstring wireSection_;
    std::wstring earthCoreInSheath_;
    std::wstring coreCount_;
    std::wstring mountingMethod_;
    std::wstring cableType_;
    std::wstring auxConductorCount_;
    std::wstring auxConductorSection_;
    std::wstring kaRating_;
    std::wstring trippingCurve_;
    std::wstring screwTerminal_;
    std::wstring distance_;
    std::wstring phase_;
    std::wstring releaseMechanism_;
    std::wstring cableClass_;
    std::wstring installationDate_;
    std::wstring circuitDescription_;
    std::int32_t circuitCounter_ = 0;
};
