#pragma once

// The installation data dialog: mains connection, earthing, nominal current,
// EAN, the site's buildings with their floors, the meter-box location, the
// connecting cable from the meter box to the distribution box, and comments.
// It edits its own copy of an InstallationDataRecord and reads or writes no
// file. Free-text fields are checked as the user types, the building list is
// edited in place (a removed building keeps its position, marked with '-'),
// and OK stores every control, values not given as empty texts and decimal
// points as commas. The wx skin lays out the controls and forwards here.

#include "platform/UiServices.h"
#include "project/InstallationDataRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class InstallationDataDlg : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kConnectionType = 1062,      // choice only
        kEarthed = 1391,             // choice only
        kEarthingResistance = 1393,  // edit
        kNominalCurrent = 1392,      // editable choice
        kEan = 1317,                 // edit, digits only
        kBuildingList = 1336,        // list box
        kBuildingName = 1338,        // edit
        kLowestFloor = 1340,         // choice only
        kHighestFloor = 1339,        // choice only
        kMeterBoxBuilding = 1352,    // choice only
        kMeterBoxFloor = 1346,       // choice only
        kRoom = 1347,                // edit
        kCableType = 1471,           // editable choice
        kCableClass = 1040,          // editable choice
        kWireSection = 1041,         // editable choice
        kCores = 1042,               // editable choice
        kEarthInSheath = 1043,       // choice only
        kMounting = 1044,            // choice only
        kComments = 1515,            // multi-line edit; lines separated by CR LF
        kAuxConductorCount = 1684,   // editable choice
        kAuxConductorSection = 1683, // editable choice
        kAddButton = 1337,
        kModifyButton = 1390,
        kRemoveButton = 1341,
        kCancelButton = 1060,
        kOkButton = 1061,
    };

    // Texts of captions, labels and buttons, by resource id where they have one.
    enum TextItem : std::int32_t {
        kCaption = 0,
        kLabelConnectionType = 1289,
        kLabelNominalCurrent = 1290,
        kLabelEarthed = 1291,
        kLabelEarthingResistance = 1293,
        kLabelComments = 1516,
        kGroupBuildings = 1342,
        kLabelBuildingName = 1344,
        kLabelLowestFloor = 1343,
        kLabelHighestFloor = 1345,
        kGroupMeterBox = 1348,
        kLabelMeterBoxBuilding = 1349,
        kLabelMeterBoxFloor = 1350,
        kLabelRoom = 1351,
        kGroupCable = 1464,
        kLabelCableType = 1465,
        kLabelCableClass = 1466,
        kLabelWireSection = 1467,
        kLabelCores = 1468,
        kLabelEarthInSheath = 1469,
        kLabelMounting = 1470,
        kLabelAuxConductorCount = 1685,
        kLabelAuxConductorSection = 1686,
        kTextAddButton = 1337,
        kTextRemoveButton = 1341,
        kTextModifyButton = 1390,
        kTextCancelButton = 1060,
        kTextOkButton = 1061,
        kLabelEan = -1,
        kUnitOhm = -2,
        kUnitAmpere = -3,
        kUnitSquareMillimetre = -4,
    };

    // A list of items of which one may be selected (-1: none).
    struct Choice {
        std::vector<std::wstring> items;
        std::int32_t selection = -1;
        std::wstring SelectedText() const;
        // Selects the first item whose whole text matches without regard to case; none when absent.
        void SelectText(const std::wstring& text);
    };

    // The control the skin should give the focus, and whether the caret goes to the end.
    struct FocusRequest {
        std::int32_t control;
        bool caretToEnd;
    };

    InstallationDataDlg();
    std::string FormName() const override { return "InstallationDataDlg"; }

    void SetRecord(const InstallationDataRecord& record);
    const InstallationDataRecord& Record() const { return record_; }

    // Sets the texts in the user-interface language and fills every control from the record.
    void OnInitDialog();
    // Runs the checks of OK; true when the dialog ends with OK.
    bool OnOkButton();

    // Changes as the user makes them, dispatched to the handlers below; for
    // controls without a handler the value is only kept.
    void OnTextChange(std::int32_t control, const std::wstring& text);
    void OnSelectionChange(std::int32_t control, std::int32_t selection);
    void OnButton(std::int32_t control);

    void OnEarthedChange(std::int32_t selection);
    void OnNominalCurrentChange(const std::wstring& text);
    void OnEarthingResistanceChange(const std::wstring& text);
    void OnCableTypeChange(const std::wstring& text);
    void OnCableClassChange(const std::wstring& text);
    void OnWireSectionChange(const std::wstring& text);
    void OnCoresChange(const std::wstring& text);
    void OnAuxConductorCountChange(const std::wstring& text);
    void OnAuxSectionChange(const std::wstring& text);
    void OnCommentsChange(const std::wstring& text);
    void OnRoomChange(const std::wstring& text);
    void OnMeterBoxBuildingChange(std::int32_t selection);
    void FillMeterBoxFloors(const std::wstring& building);

    // The building group.
    void OnAddBuilding();
    void OnModifyBuilding();
    void OnRemoveBuilding();
    void OnBuildingListSelChange(std::int32_t selection);
    void OnBuildingNameChange(const std::wstring& text);
    void OnLowestFloorChange(std::int32_t selection);
    void OnHighestFloorChange(std::int32_t selection);
    void UpdateRemoveButton();

    // What the controls show.
    const std::wstring& ControlText(std::int32_t control) const;
    const Choice& ChoiceOf(std::int32_t control) const;
    // The offered items of an editable choice.
    const std::vector<std::wstring>& ComboItems(std::int32_t control) const;
    bool IsEnabled(std::int32_t control) const;
    std::wstring Text(TextItem item) const;
    std::optional<FocusRequest> TakeFocusRequest();

    // The line of the building list box: name, five spaces, "(lowest->highest)".
    static std::wstring BuildingEntry(const std::wstring& name, const std::wstring& lowest,
                                      const std::wstring& highest);

private:
    std::wstring& TextOf(std::int32_t control);
    Choice& ChoiceRef(std::int32_t control);
    void CheckDigits(std::int32_t control, const std::wstring& text);
    void CheckDecimal(std::int32_t control, const std::wstring& text, bool focus);
    void CheckFreeText(std::int32_t control, const std::wstring& text, std::wstring& lastAccepted,
                       std::int32_t maxLength);
    std::wstring TypedBuildingName() const;
    std::int32_t FindEntryWithPrefix(const std::wstring& name) const;
    bool ListHoldsEntry(const std::wstring& entry) const;
    void ResetBuildingGroup();
    void RemoveMeterBoxBuilding(const std::wstring& name);

    InstallationDataRecord record_;
    std::map<std::int32_t, std::wstring> controlTexts_;
    std::map<std::int32_t, Choice> choices_;
    std::map<std::int32_t, std::vector<std::wstring>> comboItems_;
    std::map<std::int32_t, bool> enabled_;
    std::map<std::int32_t, std::wstring> texts_;
    std::wstring lastRoom_;
    std::wstring lastBuildingName_;
    std::wstring lastCableType_;
    std::wstring lastCableClass_;
    std::wstring lastComments_;
    std::optional<FocusRequest> focusRequest_;
};
