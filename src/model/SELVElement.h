#pragma once

// A module of a home-automation (SELV) panel: a relay, dimmer, 0-10V/1-10V,
// shutter, valve, input or general module, a DALI gateway, another gateway or
// a server/PC. A module of N buttons, outputs or inputs (channels) is N
// SELVElement parts, one per channel, sharing the module's circuit
// designation (the page name, ":" and a number); every part holds the id
// tokens of all parts in channel order ("12_13_14_"), so it knows its own
// channel number and the module's channel count. Other elements name a
// channel by the designation, " : " and the channel number.
//
// Manufacturer, model, input type, maximum current, channel list, points,
// extra supply circuit, connected-to name and cabinet placement are the same
// in every part: setters with a notify flag have the view copy them to the
// other parts. Label, external contact, input supply, switched-by text,
// junction path and bus protocol belong to the one part.
//
// The kind follows the stored Dutch type name and is never stored as a
// number. A module writes one line of its page's file, 22 ";"-ended fields;
// the input supply is stored only for a "230V" input.

#include "model/CBoxObject.h"
#include "model/ConcreteSymbolCalls.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DeviceContext;
}

class SELVElement : public CBoxObject, public ConcreteSymbolCalls {
public:
    // The input types that name no supply of their own.
    static constexpr const wchar_t* kVoltageFree = L"Spanningsloos";

    // Every text empty and a cabinet width of four modules.
    SELVElement();
    // Every text empty, then the assignment.
    SELVElement(const SELVElement& source);
    // The module's fields through the setters (the input supply only for a
    // "230V" input), then the box-component and placed-symbol parts; records nothing.
    SELVElement& operator=(const SELVElement& source);
    ~SELVElement() override;

    // The kind's symbol at its bottom centre with its hit region, and the
    // type bitmap of the type name as the diagram icon (none for another name).
    void LoadSymbolBitmap() override;
    void WriteLine(std::wstring& line) const override;
    // Consumes the 22 fields, then takes the kind from the type name, rebuilt.
    void ReadLine(std::wstring_view& line) override;

    const std::wstring& GetBusType() const { return busType_; }
    const std::wstring& GetInputType() const { return inputType_; }
    const std::wstring& GetExternalContact() const { return externalContact_; }
    const std::wstring& GetMaxCurrent() const { return maxCurrent_; }
    const std::wstring& GetChannelList() const { return channelList_; }
    const std::wstring& GetInputSupply() const { return inputSupply_; }
    const std::wstring& GetExtraSupplyCircuit() const { return extraSupplyCircuit_; }
    const std::wstring& GetConnectedTo() const { return connectedTo_; }

    // Each records a copy of the module when one is due; notify then has the
    // view copy the module-wide data to the other parts.
    void SetBusType(const std::wstring& value);
    void SetInputType(const std::wstring& value, bool notify);
    void SetExternalContact(const std::wstring& value);
    void SetMaxCurrent(const std::wstring& value, bool notify);
    void SetChannelList(const std::wstring& value, bool notify);
    void SetInputSupply(const std::wstring& value);
    void SetExtraSupplyCircuit(const std::wstring& value, bool notify);
    void SetConnectedTo(const std::wstring& value, bool notify);

    // The module's channel count: the tokens in the channel list.
    std::int32_t GetChannelCount() const;
    // This part's channel number from 1, as text. The own token counts only
    // at the start of the list or after a "_", so 13_ is never found in 113_;
    // a part whose token is not in the list is channel 1.
    std::wstring GetChannelNumber() const;
    // Whether the token stands in the channel list (at its start or after a "_").
    bool HasChannelToken(const std::wstring& token) const;
    // What supplies this input: nothing for a voltage-free input (or none),
    // the input supply for "230V" (and "-230V"), else the designation the
    // view finds at the upstream end of the channel's connection chain.
    std::wstring GetSupplyText() const;
    // The kind of the type name (no notification); another name keeps the kind.
    void UpdateKindFromTypeName(bool rebuild);

    // A new module from the panel page's tool: the type name of the kind (an
    // input module voltage-free, a DALI gateway on "DALI"), the favourite the
    // caller hands in copied over it (nullptr: none), its page and
    // designation, its kind, and its place inside the page area.
    void InitModule(std::int32_t kind, const std::wstring& designation, const platform::Rect& pageArea,
                    platform::Point point, std::int32_t pageIndex, const SELVElement* favorite);
    // The type name of a module kind ("Relaismodule" of 653); empty for a kind that is no module.
    static std::wstring ModuleTypeName(std::int32_t kind);

    // The calls the series chains make of a module part.
    std::wstring GetModuleSupplyText() const override { return GetSupplyText(); }
    std::wstring GetModuleInputType() const override { return inputType_; }
    std::wstring GetModuleChannelNumber() const override { return GetChannelNumber(); }
    std::int32_t GetModuleChannelCount() const override { return GetChannelCount(); }

    // --- drawings ---

    // The module number centred above the symbol, whose centre is x and top y.
    void DrawOnPage(std::int32_t x, std::int32_t y, platform::DeviceContext& dc);
    // The module on a cabinet design: its rectangle on white with the
    // designation, type name and label text, each cut from its end to fit.
    void DrawInDesign(double modulePitch, double rowPitch, platform::Point origin, std::int32_t pageNumber,
                      platform::DeviceContext& dc, const std::wstring& labelText);
    // The module's strip on a printed cabinet design: its designation as
    // stored and the label text, each in lines broken at any character.
    void DrawForPrint(double modulePitch, std::int32_t left, std::int32_t top, std::int32_t height,
                      std::int32_t rightLimit, platform::DeviceContext& dc, const std::wstring& labelText);

    // In the single-line diagram, one channel's part of the module box whose
    // bottom lies 10 above y `a` and whose right edge is at x + 1; its top
    // stays at least 10 above both limits. The first channel carries the
    // type text, type bitmap and the line to lineEndY; the last the feed of
    // the extra supply. Texts carry the sheet number; the box is recorded as
    // a position on the named sheet.
    struct ModuleBox {
        std::int32_t a = 0;
        std::int32_t x = 0;
        std::int32_t lineEndY = 0;
        std::int32_t limitB = 0;
        std::int32_t limitC = 0;
        bool firstChannel = false;
        bool lastChannel = false;
        std::int32_t kind = 0;
        std::int32_t sheetNumber = 0;
        std::wstring sheetName;
    };
    void DrawModuleInDiagram(const ModuleBox& box, platform::DeviceContext& dc);
    // The module's type bitmap standing on the bounds' left bottom corner,
    // with its number, label and the feed of its extra supply.
    void DrawSymbolInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);
    // An input channel at the bounds' left bottom corner: its number, then
    // its external contact, or what switches it up to its supply, or its label.
    void DrawChannelsInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);
    // An output channel: its number, then its external contact, or the
    // framed names of what switches it with their common label, or its label.
    void DrawConnectionsInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);
    // Where a protection circuit feeds the module's extra operating supply.
    void DrawExtraSupplyInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);
    // Where a protection circuit feeds a low-voltage input, through what lies in series.
    void DrawChannelChainsInDiagram(platform::Rect& bounds, platform::DeviceContext& dc);
    // The marker the two feeds end with: a line, an arrow up and a frame
    // holding the type name and the text, both vertical.
    void DrawModuleMarker(platform::Point point, const std::wstring& text, platform::Rect& bounds,
                          platform::DeviceContext& dc);
    // The series-order dialog's preview of an input channel.
    void DrawInSeriesPreview(platform::Rect& bounds, platform::DeviceContext& dc);

private:
    // The part of the designation after its first ":".
    std::wstring ModuleNumber() const;
    // The designation, "#" and the channel number.
    std::wstring ChannelText() const;
    // The channel number before a channel drawing, growing the bounds.
    void DrawChannelNumber(platform::Rect& bounds, platform::DeviceContext& dc);

    std::wstring busType_;
    std::wstring inputType_;
    std::wstring externalContact_;
    std::wstring maxCurrent_;
    std::wstring channelList_;
    std::wstring inputSupply_;
    std::wstring extraSupplyCircuit_;
    std::wstring connectedTo_;
};

// The module kinds of the print legend, in its order, with their names in
// the user-interface language and their legend bitmaps, appended to the lists.
void ListSELVModuleKinds(std::vector<std::int32_t>& kinds, std::vector<std::wstring>& names,
                         std::vector<std::int32_t>& bitmapIds);
