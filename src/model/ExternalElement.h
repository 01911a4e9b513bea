#pragma once

// A component of a distribution box that is neither a protection device nor
// a wall switch: a controller, a power supply, an impulse switch, a
// contactor, a time switch, an external dimmer control or a general
// component; the power supply of a home-automation panel is one too.
//
// Each component embeds a Switch as its switching contact, with an element id
// of its own, its poles, its maximum current, its switched-by list and its
// junction path; the contact takes the component's circuit designation, page
// and kind. The view continues a connection chain through a component (other
// than a supply) with its contact, and asks what switches the component about
// its contact.
//
// The kind follows the type name; a supply is 540 on a distribution box and
// 648 on a home-automation panel, so the page reader says which it is
// (ReadBoxLine). The page files hold a component as one line of 19 fields.

#include "model/CBoxObject.h"
#include "model/ConcreteSymbolCalls.h"
#include "model/Switch.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DeviceContext;
}

class ExternalElement : public CBoxObject, public ConcreteSymbolCalls {
public:
    // A default contact, both texts empty.
    ExternalElement();
    ExternalElement(const ExternalElement& source);
    // The rated current, the protocol and the contact, recording nothing;
    // then the box component's own state (CopyBoxFrom).
    ExternalElement& operator=(const ExternalElement& source);
    ~ExternalElement() override;

    // "x;y;id;contact id;type;designation;contact's maximum current;label;
    // rated current;contact's poles;protocol;switched-by;contact's switched-by;
    // junction path;contact's junction path;design;row;column;width;\n".
    void WriteLine(std::wstring& line) const override;
    // Reads that line from the front (the rest of it stays); supply: the
    // line stands on a home-automation page. The kind follows the type name.
    virtual void ReadBoxLine(std::wstring_view& line, bool supply);

    Switch& GetContact() { return contact_; }
    const Switch& GetContact() const { return contact_; }
    const std::wstring& GetRatedCurrent() const { return ratedCurrent_; }
    const std::wstring& GetProtocol() const { return protocol_; }
    void SetRatedCurrent(const std::wstring& ratedCurrent);
    void SetProtocol(const std::wstring& protocol);

    // The kind of the type name, given to the contact too; an external dimmer
    // control has a one-pole contact and no rated current.
    void UpdateKindFromTypeName(bool supply, bool rebuild);
    // A component newly placed with the tool of its kind: its type name, its
    // cabinet width, its page, its kind, and its place inside the page area.
    void InitComponent(std::int32_t kind, const platform::Rect& area, platform::Point point, bool supply,
                       std::int32_t pageIndex);
    // The stored type name of the switching kinds 533, 630, 635, 636 and 637;
    // empty for any other kind.
    static std::wstring KindTypeName(std::int32_t kind);

    // --- drawings ---
    // On a box or home-automation page: the circuit text above the symbol
    // (centred on x, its top at y), a general component's label above that.
    void DrawOnPage(std::int32_t x, std::int32_t y, platform::DeviceContext& dc);
    // The module on a cabinet design: its reference bold and its label.
    void DrawInDesign(double modulePitch, double rowPitch, platform::Point origin, std::int32_t pageNumber,
                      platform::DeviceContext& dc);
    // In the single-line diagram: what lies in series before it, then its
    // icon (a controller or a supply, a supply of a box with a marker per name
    // it feeds, fedNames ";"-separated) or its "coil" box with what switches
    // its contact. The point moves right as things are drawn.
    void DrawInDiagram(platform::Point& point, platform::Rect& bounds, const std::wstring& fedNames, bool withLabel,
                       platform::DeviceContext& dc);

    // --- the placed-symbol base's calls ---
    CSituatieschemaObject* GetEmbeddedContact() override { return &contact_; }

private:
    Switch contact_;
    std::wstring ratedCurrent_;
    std::wstring protocol_;
};

// The external kinds the print legend lists (537, 635, 637), with their names
// in the user-interface language and their legend bitmaps, appended.
void ListExternalElementKinds(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& names,
                              std::vector<std::int32_t>& bitmapIds);
