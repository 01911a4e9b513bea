#pragma once

// The base of every element that belongs to a circuit: the plan symbols and,
// through CBoxObject, the components of distribution boxes and
// home-automation panels. On top of the drawn element it holds what ties the
// element into the installation (its circuit designation, label, what
// switches it, the junction boxes on its cable, five control flags, product
// data), the connection chain the view caches for it, and the rectangles where
// the single-line diagram drew it, so that a click on a sheet finds it again.
//
// Id lists (switched-by list, junction path) are element-id tokens, each the id
// and "_", with nothing between them; several switched-by ids mean elements
// switching in parallel. A token only counts at the start of a list or after
// a "_", so that 2_ is never found inside 12_.
//
// Setters follow the pattern of the drawn element: the undo snapshot first
// (the view copies the element, OnUndoSnapshot), then the change, then a
// bitmap rebuild and the view's OnElementChanged when asked. The concrete
// classes record their own copies instead (RecordConcreteSnapshot). A copy
// runs with undo recording suspended and never copies the connection chain.
//
// Facts that only the whole project knows are asked of the drawing view
// (platform::ViewMessages); with no view installed every question answers
// "nothing found".

#include "model/CQuorvantelixDraw.h"
#include "model/ConnectionChain.h"
#include "model/UndoManager.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
class DeviceContext;
}

class CSituatieschemaObject : public CQuorvantelixDraw {
public:
    // Every text and list empty, every flag clear.
    CSituatieschemaObject();
    // A default element given the source's state with CopyFrom.
    CSituatieschemaObject(const CSituatieschemaObject& source);
    CSituatieschemaObject& operator=(const CSituatieschemaObject& source);
    ~CSituatieschemaObject() override;

    // --- the four operations this class adds ---
    // Records a rectangle (x, y, x + width, y + height) where the diagram drew the element, not yet placed.
    virtual void AddPosition(platform::Point point, std::int32_t width, std::int32_t height);
    // Moves every rectangle not yet placed by (dx, dy) and tags it with the sheet, once; the same for the
    // element's junction boxes, which the diagram draws on its cable.
    virtual void OffsetPositions(std::int32_t dx, std::int32_t dy, const std::wstring& sheetName);
    // The placed rectangles times the factors (x by fx, y by fy), truncated toward zero.
    virtual void ScalePositions(double fx, double fy);
    // Takes over every field of the source but the connection chain, recording nothing.
    virtual void CopyFrom(const CSituatieschemaObject& source);

    const std::wstring& GetCircuitName() const { return circuitName_; }
    const std::wstring& GetLabel() const { return label_; }
    const std::wstring& GetSwitchedBy() const { return switchedBy_; }
    const std::wstring& GetJunctionPath() const { return junctionPath_; }
    const std::wstring& GetSerialNumber() const { return serialNumber_; }
    const std::wstring& GetManufacturer() const { return manufacturer_; }
    const std::wstring& GetModel() const { return model_; }
    bool HasLocalButtonControl() const { return localButtonControl_; }
    bool HasWirelessControl() const { return wirelessControl_; }
    bool HasProgrammedControl() const { return programmedControl_; }
    bool HasDetectionControl() const { return detectionControl_; }
    bool HasButtonExtensionControl() const { return buttonExtensionControl_; }
    // Any of the five control flags.
    bool HasControlFlag() const;
    // The five control marks as bits (local push button first), for the key of a shared symbol picture.
    std::uint32_t ControlMarkBits() const {
        return (HasLocalButtonControl() ? 1u : 0u) | (HasWirelessControl() ? 2u : 0u) |
               (HasProgrammedControl() ? 4u : 0u) | (HasDetectionControl() ? 8u : 0u) |
               (HasButtonExtensionControl() ? 16u : 0u);
    }

    // An external box component passes the designation on to its contact. An
    // empty designation or switched-by list also empties the junction path:
    // an element on no circuit has no cable.
    void SetCircuitName(std::wstring_view circuitName, bool notify);
    void SetLabel(std::wstring_view label, bool notify);
    void SetSwitchedBy(std::wstring_view switchedBy, bool notify);
    void SetJunctionPath(std::wstring_view junctionPath);
    void SetSerialNumber(std::wstring_view serialNumber);
    void SetManufacturer(std::wstring_view manufacturer, bool notify);
    void SetModel(std::wstring_view model, bool notify);
    // The plan symbols draw the control flags into their symbol, hence rebuild
    // (never for an element without a kind).
    void SetLocalButtonControl(bool value, bool rebuild, bool notify);
    void SetWirelessControl(bool value, bool rebuild, bool notify);
    void SetProgrammedControl(bool value, bool rebuild, bool notify);
    void SetDetectionControl(bool value, bool rebuild, bool notify);
    void SetButtonExtensionControl(bool value, bool rebuild, bool notify);

    // --- where the diagram drew the element ---
    void AddPositionRect(const platform::Rect& rect);
    // Forgets every rectangle, sheet name and placed bit, recording nothing.
    void ClearPositions();
    // The other element's rectangles, sheet names and placed bits, appended index by index.
    void AppendPositionsFrom(const CSituatieschemaObject& other);
    // Forgets where the element's junction boxes were drawn, before the diagram is drawn again.
    void ClearJunctionBoxPositions();
    // This element when a click at the point on the sheet lies left of one of
    // its rectangles there, within its height band (for a protection device at
    // or below its bottom), nearer than bestDistance, and its connection chain
    // holds the target; bestDistance then becomes the distance to that
    // rectangle's left edge, for the next element to beat. Otherwise nullptr.
    CSituatieschemaObject* HitTestPositions(const CQuorvantelixDraw& target, platform::Point point,
                                            const std::wstring& sheetName, std::int32_t& bestDistance);
    const std::vector<platform::Rect>& GetPositionRects() const { return positionRects_; }
    const std::vector<std::wstring>& GetPositionSheets() const { return positionSheets_; }
    const std::vector<bool>& GetPositionPlaced() const { return positionPlaced_; }
    // The series-order preview moves and scales single rectangles into its
    // display: the rectangle at index becomes rect; placing also sets its bit
    // and appends the tag. An index past the list changes nothing.
    void SetPositionRect(std::size_t index, const platform::Rect& rect);
    void PlacePositionRect(std::size_t index, const platform::Rect& rect, const std::wstring& tag);

    // The element, then the elements through which it is fed, up to the end
    // of its chain. The view builds it; the pointers are borrowed from the
    // view's pages until the next rebuild.
    const ConnectionChain& GetConnectionChain() const { return connectionChain_; }
    // Copied into the room the stored chain has already, where it fits.
    void SetConnectionChain(std::span<CSituatieschemaObject* const> chain) { connectionChain_.Assign(chain); }
    void SetConnectionChain(std::initializer_list<CSituatieschemaObject*> chain) {
        connectionChain_.Assign({chain.begin(), chain.size()});
    }

    // --- circuit and connection bookkeeping ---
    // text + " (label)" when there is a label, then ";" when asked (also without one).
    void AppendLabel(std::wstring& text, bool addSeparator) const;
    // Adds what switches the element to a list text (n is passed to the view),
    // and the element's id to the pane's listed ids in the same place as its
    // entry; parallel switching goes in front, ended by ";;", and only once.
    void BuildParallelText(std::wstring& text, std::int32_t n);
    // The text that describes this element among the connected elements of one kind.
    void DescribeConnection(std::wstring& text) const;
    // The designation (or its circuit only) shown with the label of what it names.
    std::wstring GetCircuitDisplayName(bool referenceOnly) const;
    // The circuit the element is on; for a home-automation module the circuit of its supply.
    std::wstring GetCircuitReferenceText() const;
    // Whether a switch may be assigned to switch this element.
    bool CanBeSwitched() const;
    // The notify flag for SetSwitchedBy of a switch: whether the switches linked to it must follow.
    bool NeedsSwitchRefresh() const;
    // When circuit `removed` of the reference is deleted, a higher circuit
    // number of that reference goes down by one; true when it did.
    bool RenumberAfterCircuitRemoval(const std::wstring& reference, std::int32_t removed);
    // Removes every occurrence of a junction box's token from the junction path.
    void RemoveFromJunctionPath(const std::wstring& token);
    // For a series-order change: a list holding the token becomes b, a list b becomes c, a list c becomes d.
    void ReplaceSwitchedBy(const std::wstring& token, const std::wstring& b, const std::wstring& c,
                           const std::wstring& d);
    // Gives the elements that the parallel group of `size` chain entries ending
    // `offset` entries before the chain's end switches one canonical
    // switched-by list (two-way switches at the ends, intermediates between,
    // then the other kinds), through the view on every page. single: the list
    // holds exactly one manual switch.
    void NormalizeParallelGroup(std::int32_t offset, std::int32_t size, bool& single);

    // --- series chains in the single-line diagram ---
    // The pen advances to the right along the circuit line at pen.y; bounds
    // only grow. Drawing records positions and may rewrite switched-by lists,
    // so the elements drawn are changed: they are taken non-const.

    // What lies in series before this element, from the chain's end toward it;
    // may continue from a branch point and appends one per chain entry drawn.
    void DrawSeriesChain(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc,
                         std::vector<platform::Point>& branchPoints, std::int32_t start, bool endStub);
    // The same for a home-automation module channel, walked from the module outward.
    void DrawModuleChannelChain(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc);
    // The series-order editor's preview: every chain entry in one parallel group.
    void DrawSeriesPreviewChain(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc);
    // This element as one member of a column of width `columnWidth` starting
    // at column.x: on the circuit line (rail mode) or on a branch above it.
    // Answers the column's right edge.
    std::int32_t DrawChainElement(platform::Point& column, bool railMode, std::int32_t columnWidth, bool connectors,
                                  bool raised, platform::Point& pen, platform::Rect& bounds,
                                  platform::DeviceContext& dc, bool single, bool junctionBoxesAfter);
    // A switching element that is not a switch: its diagram symbol with its designation, rating and label.
    void DrawSwitchingComponent(platform::Point& pen, platform::Rect& bounds, bool labelBelow,
                                platform::DeviceContext& dc, bool junctionBoxesAfter);
    // The junction boxes on the element's cable, in path order or reversed.
    void DrawJunctionBoxes(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc);
    void DrawJunctionBoxesReversed(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc);
    std::int32_t GetJunctionBoxesWidth(platform::DeviceContext& dc);
    std::int32_t GetCircuitTextWidth(platform::DeviceContext& dc);
    std::int32_t GetDiagramColumnWidth(platform::DeviceContext& dc);
    std::int32_t GetParallelGroupWidth(const std::wstring& switchedBy, platform::DeviceContext& dc);
    // The diagram bitmap of a switching component, -1 for other kinds.
    std::int32_t GetDiagramSymbolId() const;
    // This element as one of the elements a controller switches: its circuit
    // number, a short lead from the point and its diagram symbol (a switch: its
    // own diagram drawing), not its chain; bounds only grow.
    void DrawSwitchedInDiagram(platform::Point point, platform::Rect& bounds, platform::DeviceContext& dc);

protected:
    // Variant B of the setter pattern, for the concrete classes: a heap copy
    // of the element as its own class goes into the undo step being built.
    template <typename Concrete> static void RecordConcreteSnapshot(const Concrete& self) {
        if (self.NeedsUndoSnapshot()) {
            UndoManager::Instance()->RecordChange(std::make_unique<Concrete>(self), AtomicUndo::kChanged, true);
        }
    }

private:
    void SetControlFlag(bool& flag, bool value, bool rebuild, bool notify);
    // Moves and tags the rectangles not yet placed.
    void PlacePositions(std::int32_t dx, std::int32_t dy, const std::wstring& sheetName);
    // The junction boxes on the element's cable, from the view.
    std::vector<CSituatieschemaObject*> ResolveJunctionBoxes();
    // The designation as the diagram writes it by a symbol (a module's channel
    // always, or only for a module of several channels), and the rating of the
    // switching device it names ("" when none).
    std::wstring DiagramDesignation(bool moduleChannelAlways);
    std::wstring SwitchingDeviceRating() const;
    // Draws this element where a chain member is drawn (switch or component).
    platform::Point DrawChainSymbol(platform::Point& at, platform::Rect& bounds, bool raised,
                                    platform::DeviceContext& dc, bool junctionBoxesAfter);
    // Draws the members of a parallel group in the given order into one column:
    // the first and every manual switch on the circuit line, the others on branches above it.
    void DrawParallelGroup(const std::vector<CSituatieschemaObject*>& order, platform::Point& column,
                           std::int32_t columnWidth, bool connectors, bool single, bool junctionBoxesAfter,
                           platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc);

    std::vector<platform::Rect> positionRects_;
    std::vector<std::wstring> positionSheets_;
    std::vector<bool> positionPlaced_;
    ConnectionChain connectionChain_;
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

// The code a single-line diagram writes on a cable for an installation method
// ("In Muur", "Op Muur", "Onder Grond", "Luchtleiding", each possibly "In
// Buis"); code stays as it was when the method names none. True only for a
// method in the wall drawn with the in-wall symbol. The codes hold characters
// that only the diagram's drawing shows (U+0448, U+2261, U+04E8); they are never
// stored, since a Windows-1252 file cannot hold them.
bool FormatMountingCode(const std::wstring& method, std::wstring& code, bool inWallSymbol);
