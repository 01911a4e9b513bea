#pragma once

// The attribute pane's logic: it fills the property grid with what the view,
// the main window and the pages hand it, and keeps the little state the pages
// and the edit handler share. A skin shows the grid; this class knows no window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AttributeListControl.h"
#include "attributes/RelayChain.h"
#include "platform/Region.h"
#include "platform/WindowMessages.h"

class CSituatieschemaObject;
class Omvormer;
class SELVElement;
class SolarPanel;
class Switch;

class AttributeView : public platform::AttributePaneMessages {
public:
    AttributeView();
    ~AttributeView() override = default;
    AttributeView(const AttributeView&) = delete;
    AttributeView& operator=(const AttributeView&) = delete;

    attributes::AttributeListControl& Grid() { return m_wndPropList; }
    const attributes::AttributeListControl& Grid() const { return m_wndPropList; }

    // --- messages the pane receives ---
    void AddListedElementId(std::int32_t elementId) override;
    void AddLeadingListedElementId(std::int32_t elementId) override;
    void OnEndPropertyEdit() override;
    void ShowPageAttributes(const std::wstring& pageIdentifier, std::int32_t flag) override;
    void ShowMeterOrTransformerLine(std::int32_t code, Accessory* accessory) override;
    std::int32_t ShowSwitchedItems(std::int32_t familyCode, const std::wstring& text) override;
    void ShowSwitchAttributes(CQuorvantelixDraw& element) override;

    // Rewrites the two shown values of the transformer or meter sub-group.
    void UpdateSupplyGroupValues(std::int32_t code, Accessory* accessory);
    // Whether the shown switching element lists the named element: 0 not, 1
    // listed or offered, 2 the current choice of its "Parallel Met" row.
    std::int32_t MatchSwitchedItem(std::int32_t familyCode, const std::wstring& text) const;

    // Takes the first queued listed id, -1 when none is queued.
    std::int32_t TakeListedId();

    // --- edit helpers ---
    // Cuts a text before its first " (".
    static void StripParenthesisSuffix(std::wstring& text);
    // Every "." becomes ","; "0" and "0,0" become empty. True when the text changed.
    static bool NormalizeDecimalText(std::wstring& text);
    // The element id behind the chosen option of a list property, counting the
    // non-empty options of the rows before it in its group; -1 for an empty choice.
    std::int32_t FindOptionElementId(const attributes::GridProperty& property, const std::wstring& value) const;

    // --- rows the element pages share ---
    // Adds the entries of a ";"-list (the last one may lack its ";") as options,
    // leaving out the excluded text, sorted by text and then as component
    // names, none twice. The list is empty afterwards.
    static void AddSortedOptions(std::wstring& list, const std::wstring& excluded, attributes::GridProperty& property);
    // The "Via Aftakdoos" row: the junction box the selection is connected through.
    void AddJunctionBoxProperty(const CSituatieschemaObject& element, attributes::GridProperty& parent);
    // A fixed-list row offering the switching elements of a kind: box switch
    // kinds (0 or more) or negated external-component kinds. Not yet added.
    std::unique_ptr<attributes::GridProperty> CreateSwitchedByProperty(const std::wstring& value,
                                                                       const std::wstring& name,
                                                                       std::int32_t descriptionId, std::int32_t kind,
                                                                       std::int32_t elementRef);
    // The rows saying what switches the element (-1: the selection; or a PV-string number).
    void AddSwitchedByProperties(attributes::GridProperty& parent, bool shutter, bool valve, bool moduleRows,
                                 bool moduleRowOnly, std::int32_t elementRef);
    // The "Transfo" and "kWh Teller" groups: how the element is fed and metered.
    void AddFeedProperties(const CSituatieschemaObject& element, attributes::GridProperty& group);
    // After an appliance's type changed: the page's last group gets its
    // "Domotica Module" row again, with the shutter and valve modules for a motor.
    void RebuildModuleProperty(const std::wstring& newType, std::int32_t propertyId);

    // --- pane window behaviour ---
    // What reaches the pane before the grid: a left click, a repaint (the
    // grid shown with a row selected), a key going down, anything else; and
    // which keys are down meanwhile.
    enum class PaneEvent { LeftButtonDown, Paint, KeyDown, Other };
    struct PaneKeys {
        bool escape = false;
        bool control = false;
        bool z = false;
    };
    enum class PaneDecision {
        PassOn,          // the grid handles the message as usual
        OpenSeriesOrder, // consumed: open the series-order editor once the event has returned
        EditAbandoned,   // the typed text dropped, no row selected; the message still goes on
    };
    PaneDecision PreTranslateMessage(PaneEvent event, const PaneKeys& keys);

    // --- the pane by keyboard ---
    // The keys that move through the rows. Tab and Shift+Tab go to the next
    // and the previous row that takes a value and open its editor; Enter
    // keeps the value and the row, or opens the row's editor when none is
    // open; the up and down arrows, from an open editor, go to the row above
    // or below and open its editor when it takes a value (without an editor
    // open the grid moves its selection itself). A key that leaves an open
    // editor hands its value on first, exactly as Enter does.
    enum class PaneKey { Tab, ShiftTab, Enter, Up, Down };
    struct RowMove {
        attributes::GridProperty* row = nullptr; // nullptr: no row to go to
        bool openEditor = false;
    };
    // Where the key leads from the row at the place `from` (empty: no row
    // selected), once the value the key handed on has been relayed; the page
    // may have been built anew meanwhile.
    RowMove MoveFor(PaneKey key, const attributes::RowPlace& from, bool editorOpen) const;
    // Sends the view its series-order command for the selection.
    void OpenSeriesOrder();
    // Ends an edit in progress and leaves no row selected. Returns 0.
    std::int32_t ClearSelection();

    // --- the edit return path ---
    // What the handler reads of an edited property: page, caption, value and
    // the groups above it, captions brought back to Dutch.
    struct EditedProperty {
        std::wstring pageCaption;
        std::wstring caption;
        std::wstring value;
        std::wstring parentCaption;
        std::wstring grandparentCaption;
        std::int32_t depth = 0;
    };
    EditedProperty ReadEdit(const attributes::GridProperty& property) const;
    // The caption in the form the relay rows test, from the shown caption.
    static std::wstring NormaliseCaption(const std::wstring& caption, const std::wstring& parentCaption);
    // Handles one edit of the property with this id, its new value already in the grid.
    void OnPropertyChanged(std::int32_t propertyId);
    // The endings: the value becomes the reference, or the reference comes back.
    // Both do nothing when the property was rebuilt away during the relay.
    void AcceptEdit(std::int32_t propertyId, const std::wstring& value);
    void RefuseEdit(std::int32_t propertyId);
    // Cuts a longer text to the maximum, shows it and says so; false when the
    // cut text is the reference value again (nothing to relay).
    bool TruncateToMaxLength(std::wstring& text, std::size_t maximum, std::int32_t propertyId);
    // Walks the rows for one edit: the first whose tests hold decides.
    void RelayThrough(std::span<const attributes::RelayRow> rows, std::int32_t propertyId, EditedProperty& edit);

    // --- the switch page and what a switching element switches ---
    // The two candidate queries of a "Parallel Met" row.
    enum class CandidateQuery {
        Switches, // the parallel switches, buttons, detectors and box components of one kind
        Modules,  // the home-automation modules
    };
    // One fixed-list row of the elements the selected one may be parallel
    // with; the view reports the id of every listed entry while it answers,
    // and each offered option's id goes to m_optionIds in offer order.
    void AddParallelCandidates(bool* expand, bool allowMarked, CandidateQuery query, std::int32_t kind,
                               std::int32_t nameId, std::int32_t descriptionId, attributes::GridProperty& parent);
    // One row per candidate of a category list under the group; the list is
    // consumed. True when the group is to be shown expanded.
    bool FillSwitchedList(std::wstring& list, std::wstring links, attributes::GridProperty& group);
    // The "Schakelt" group of a switch, a box component's contact or a
    // home-automation module, under the caller's page group.
    void AddSwitchingGroup(CQuorvantelixDraw& element, attributes::GridProperty& parent, bool withPosition);
    // The types the switch may be changed into, as options of its type row.
    void AddSwitchTypeOptions(const Switch& element, std::int32_t connectionState, attributes::GridProperty& row);

    // --- module, input-module, solar-panel, design, room, telecom and wall pages ---
    void ShowDomoticsModuleAttributes(CQuorvantelixDraw& element) override;
    void ShowInputModuleAttributes(CQuorvantelixDraw& element) override;
    void ShowSolarPanelAttributes(std::int32_t scale, CQuorvantelixDraw& element) override;
    void ShowRoomAttributes(std::wstring& rowText) override;
    void ShowBoardDesignAttributes(OntwerpData& design) override;
    void ShowBoardComponentAttributes(CQuorvantelixDraw& component) override;
    void ShowTelecomAttributes(CQuorvantelixDraw& element) override;
    void ShowWallAttributes(std::int32_t scale, CQuorvantelixDraw& element) override;

    // The count row's caption from "Aantal Knoppen/Uitgangen/Ingangen": the
    // part before the first "/" up to its last blank, then the word of that
    // index after it (-1: the last word).
    static std::wstring ModuleCountCaption(std::int32_t wordIndex);
    // The module number: the designation after its first ":", else all of it.
    static std::wstring ModuleNumberText(const std::wstring& designation);
    // The "Extra Bedrijfsspanning" row: the boxes' protection devices,
    // filtered for the selected module when asked.
    std::unique_ptr<attributes::GridProperty> CreateExtraSupplyProperty(const SELVElement& module, bool filter);
    // The "Aangesloten Op" row: the feeding elements (filtered for the
    // selected module when asked), then the gateways and DALI gateways but
    // the module itself.
    std::unique_ptr<attributes::GridProperty> CreateConnectedToProperty(const SELVElement& module, bool filterFeeds);

    // The "Zonnepaneel" group with its five rows; a connected panel's
    // inverter is copied into the given one. Scale 0 counts as uncalibrated.
    std::unique_ptr<attributes::GridProperty> BuildSolarPanelGroup(const SolarPanel& panel, std::int32_t scale,
                                                                   Omvormer& inverter);
    // The panel's first edge in whole degrees, rounded.
    static std::int32_t PanelAngleDegrees(const SolarPanel& panel);
    // The "String" sub-group of string n (1-based) of the inverter under the
    // parent; the current string number is read from m_pvStringKey.
    void AddPvStringProperties(const Omvormer& inverter, std::int32_t n, attributes::GridProperty& parent);

    // The name and label texts of a placed design component, by its family.
    static void DesignComponentTexts(CQuorvantelixDraw& component, std::wstring& name, std::wstring& label);

    // The highest k from 9 down to 1 with "k:" in the help text; 0 when none.
    static std::int32_t CountInfluenceClasses(const std::wstring& helpText);
    // The wall length in metres on a plan of that scale x 100, as OneDecimalText.
    static std::wstring WallLengthText(platform::Point start, platform::Point end, std::int32_t scale);
    // "%.1f" with a decimal comma.
    static std::wstring OneDecimalText(double value);

    // --- the socket-outlet and protection-device pages ---
    void ShowPlugAttributes(CQuorvantelixDraw& outlet) override;
    void ShowProtectionAttributes(CQuorvantelixDraw& device) override;
    // One row per appliance type of the ribbon's menu: how many of that type
    // are plugged into the outlet.
    void AddApplianceRows(const class Plug& plug, attributes::GridProperty& group);
    // The cable leaving a protection device towards its circuit, and what switches the device.
    void AddDownstreamCableGroups(const class CProtectObject& device, attributes::GridProperty& parent);
    // The phase options after the empty one, by poles and the project's connection type.
    static std::vector<std::wstring> PhaseOptions(const std::wstring& poles, const std::wstring& connectionType);
    // The release-mechanism options after the empty one, by poles.
    static std::vector<std::wstring> ReleaseMechanismOptions(const std::wstring& poles);

    // --- accessory, alarm, box, text and other-component pages ---
    void ShowAccessoryAttributes(CQuorvantelixDraw& accessory) override;
    void ShowAlarmAttributes(CQuorvantelixDraw& element) override;
    // A rotation in radians as whole degrees, rounded half up ("%ld").
    static std::wstring AngleText(double radians);
    void ShowDistributionBoxAttributes(BoxData& box) override;
    void ShowTextAttributes(CQuorvantelixDraw& element) override;
    void ShowOtherComponentAttributes(CQuorvantelixDraw& component) override;

    // --- light-point, appliance, inverter and multiple-selection pages ---
    void ShowLightPointAttributes(CQuorvantelixDraw& element) override;
    void ShowMachineAttributes(CQuorvantelixDraw& element) override;
    // What the switching elements of an appliance's cached chain say about it.
    struct ApplianceControl {
        bool blindOrValve = false; // a blind ("Rolluik") or valve control
        bool thermostat = false;
    };
    static ApplianceControl ReadApplianceControl(const CSituatieschemaObject& appliance);
    // Whether a household appliance type (in Dutch) is one a thermostat-controlled circuit does not take.
    static bool BarredBehindThermostat(const std::wstring& dutchType);
    // The appliance types of the main window's menu the appliance may become;
    // the row is open when a type may also be typed.
    static void AddApplianceTypeOptions(const class Machine& appliance, const ApplianceControl& control,
                                        attributes::GridProperty& row);
    void ShowInverterAttributes(CQuorvantelixDraw& element) override;
    // m_pvStringKey becomes "<id prefix>;1" unless it names one of the inverter's strings.
    void FitPvStringKey(const Omvormer& inverter);
    void ShowMultipleAttributes(std::int32_t scale, std::vector<CQuorvantelixDraw*>& selection) override;
    // Which family a selection of several elements shows as; the first that
    // fits of light points, switchable elements and solar panels.
    enum class SelectionFamily { None, LightPoints, Switchable, SolarPanels };
    static SelectionFamily ClassifySelection(const std::vector<CQuorvantelixDraw*>& elements);

    // Characters the grid accepts in labels and free texts, and in names:
    // made the first time a page asks, not when the pane is made at the start.
    static const std::wstring& TextChars();
    static const std::wstring& NameChars();
    std::vector<std::int32_t> m_listedIds;
    std::vector<std::int32_t> m_optionIds;
    std::wstring m_pvStringKey;

private:
    // The row the series-order editor was last opened for by a repaint.
    std::int32_t m_seriesOrderRowId = 0;

    void RelayBoardDesignEdit(std::int32_t propertyId, EditedProperty& edit);
    void RelayEdit(std::int32_t propertyId, EditedProperty& edit);

    attributes::AttributeListControl m_wndPropList;
};
