#pragma once

// The base of the components that stand on distribution-box and
// home-automation panel pages: protection devices, home-automation modules
// and other box components. A component's start point is the bottom centre of
// its unscaled symbol (its end point stays (-1, -1)); it is linked to the
// element that feeds it by a line to that element's top centre, or, when that
// element is elsewhere, by an arrow with the feeding element's name, and a
// click near that link selects it.

#include "model/CSituatieschemaObject.h"
#include "platform/Region.h"

#include <cstdint>
#include <string>

namespace platform {
class DeviceContext;
}

class CBoxObject : public CSituatieschemaObject {
public:
    CBoxObject();
    // A default component given the source's state with CopyBoxFrom.
    CBoxObject(const CBoxObject& source);
    CBoxObject& operator=(const CBoxObject& source);
    ~CBoxObject() override;

    // The symbol of the kind, unscaled and anchored at its bottom centre, its
    // hit region where it is drawn, and the diagram icon of the kind.
    void LoadSymbolBitmap() override;
    // Takes over the source's link region and placed-symbol state, recording nothing.
    virtual void CopyBoxFrom(const CBoxObject& source);

    // The hit region where the unscaled symbol is drawn, from the start point.
    void RebuildHitRegion();
    // The link region: empty without a link text; a band 8 wide along the line
    // to the feeding element when linked; else the area of the link text under
    // the component.
    void RebuildLinkRegion(const CQuorvantelixDraw* feeding, const std::wstring& linkText, bool linked);
    bool HitTestLink(platform::Point point) const { return linkRegion_.Contains(point); }
    const platform::Region& GetLinkRegion() const { return linkRegion_; }

    // Puts a new or pasted component at the point, kept inside the page's
    // drawing area (below its top band, left of its right edge).
    void PlaceInArea(const platform::Rect& area, platform::Point point);

    // The link to the feeding element: a line to it, or an arrow with the link
    // text (the meter cabinet's name in the user's language) under the component.
    void DrawLink(const CQuorvantelixDraw* feeding, const std::wstring& linkText, bool solid,
                  platform::DeviceContext& dc);
    // The component's strip on a cabinet design page: its outline over its
    // width in modules, its reference and label wrapped into it.
    void DrawDesignLabel(double moduleWidth, std::int32_t left, std::int32_t top, std::int32_t height,
                         std::int32_t rightLimit, platform::DeviceContext& dc);
    // The component's line of the label export: "reference;label".
    std::wstring GetLabelExportText() const;

protected:
    // The strip of a cabinet design page with the given reference (bold; none
    // when empty) and label, each in lines broken at any character.
    void DrawLabelStrip(double moduleWidth, std::int32_t left, std::int32_t top, std::int32_t height,
                        std::int32_t rightLimit, const std::wstring& reference, const std::wstring& label,
                        platform::DeviceContext& dc);

private:
    platform::Region linkRegion_;
};
