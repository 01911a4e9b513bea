#pragma once

// The lighting symbol of a situation plan: a ceiling light point, a wall
// light, a spotlight, a fluorescent fitting with its number of tubes, an LED
// fitting or an emergency light. The kind follows from the type text
// ("Aansluitpunt", "Wand", "Spot", "TL", "LED", "Nood"); two options refine
// it and are what the page file stores for them: a light point with a
// built-in switch (420 instead of 407) and an emergency light on a safety
// circuit instead of an autonomous one (422 instead of 421).
//
// In the single-line diagram the light points of one circuit end are drawn as
// one small tree: the branches of lights fed through different switches share
// what they have in common, and lights identical in everything the diagram
// shows are drawn once with their number ("3x").

#include "common/SymbolPictures.h"
#include "model/CSituatieschemaObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DeviceContext;
}

class LightPoint : public CSituatieschemaObject {
public:
    // One tube, not waterproof; kind none until it is placed or read.
    LightPoint();
    // A default light point given the source's state with CopyFrom.
    LightPoint(const LightPoint& source);
    LightPoint& operator=(const LightPoint& source);
    ~LightPoint() override;

    // Takes over every field of the source, recording nothing.
    void CopyFrom(const LightPoint& source);
    using CSituatieschemaObject::CopyFrom;

    std::int32_t GetTubeCount() const { return tubeCount_; }
    bool IsWaterproof() const { return waterproof_; }

    // Each records a copy of the light point first; neither rebuilds nor changes the kind.
    void SetTubeCount(std::int32_t count);
    void SetWaterproof(bool value);

    // The position in the light point's connection chain from which the
    // chain is shared with the light points it was connected together with.
    // The view sets it directly (no undo copy); it is not stored in the page
    // file, and a copy starts at 0.
    std::int32_t GetChainSplitIndex() const { return chainSplitIndex_; }
    void SetChainSplitIndex(std::int32_t index) { chainSplitIndex_ = index; }

    // The type text of the kind ("TL" for every kind without one of its own).
    std::wstring GetDefaultTypeName() override;
    // The kind of the type text, the symbol rebuilt (an unknown type keeps the
    // kind); every kind but the fluorescent fitting goes back to one tube.
    void UpdateKindFromType();

    // 20 fields: points, tubes, tint, id, five texts, the two options and
    // seven flags.
    void WriteLine(std::wstring& line) const override;
    void ReadLine(std::wstring_view& line) override;
    // The kind's symbol with its marks, scaled, laid along the line, turned
    // and tinted; the band at least 6 units; the icon is an uncontrolled wall
    // light turned upright, any other light as composed.
    void LoadSymbolBitmap() override;
    void MakeSymbol() const override;

    // The texts beside the symbol on a situation plan: the circuit, the tube
    // count (when not 1) and "h" for a waterproof fitting.
    void DrawPlanTexts(platform::DeviceContext& dc);

    // --- the single-line diagram ---
    // One light point in the order of drawing: its index among the light
    // points, the length of the feed it shares with the entry before it, and
    // whether it has joined an earlier entry's group (merged) and been given
    // that group's place (done).
    struct OrderEntry {
        std::int32_t light = 0;
        std::int32_t sharedLength = 0;
        bool merged = false;
        bool done = false;
    };

    // Draws the light points among elements[first] … elements[first + count − 1]
    // (one circuit end), the circuit line arriving at (bounds.left,
    // bounds.bottom); bounds grows to hold what is drawn. Merged light points
    // take their group's drawing position and switched-by lists.
    static void DrawInDiagram(const std::vector<CSituatieschemaObject*>& elements, std::int32_t first,
                              std::int32_t count, platform::Rect& bounds, platform::DeviceContext& dc);
    // Completes the order, which holds at least one entry: each next entry is
    // the light point sharing the longest feed with the last one added.
    static void OrderBySharedFeed(const std::vector<LightPoint*>& lights, std::vector<OrderEntry>& order);
    // Marks the later entries identical to entry j as merged; answers the size
    // of entry j's group (at least 1).
    static std::int32_t MergeIdenticalFollowers(const std::vector<LightPoint*>& lights, std::vector<OrderEntry>& order,
                                                std::size_t j);
    // Whether the diagram shows two light points alike: kind, tubes, label,
    // control flags, junction path and the feeding part of their chains.
    bool IsIdenticalInDiagram(const LightPoint& other) const;
    // One group with this light point as its symbol; the pen stays at the
    // symbol's left edge.
    void DrawGroupInDiagram(std::vector<platform::Point>& branchPoints, std::int32_t groupSize,
                            std::int32_t sharedLength, bool branch, platform::Rect& bounds, platform::Point& pen,
                            platform::DeviceContext& dc);

private:
    // The shared picture's key, and the picture: the kind's, marked when the light is controlled.
    SymbolPictureKey PictureKey() const;
    CDisplayedBitmap ComposedPicture(SymbolPictureKey key) const;

    std::int32_t tubeCount_ = 1;
    bool waterproof_ = false;
    std::int32_t chainSplitIndex_ = 0;
};
