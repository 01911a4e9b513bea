#include "demo/DemoProject.h"

#include "app/CQuorvantelixApp.h"
#include "app/CommandIds.h"
#include "common/UseConditionsDlg.h"
#include "demo/DemoSession.h"
#include "pages/OntwerpInputDlg.h"
#include "pages/TableData.h"
#include "platform/AppFolders.h"
#include "platform/FileSystem.h"
#include "platform/Picture.h"
#include "project/AdminData.h"
#include "project/DemoHouse.h"
#include "project/InstallationData.h"
#include "project/InstallationDataRecord.h"
#include "project/ProjectData.h"
#include "settings/BuiltInFiles.h"
#include "settings/Config.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace demo {
namespace {

namespace fs = std::filesystem;
using namespace command_ids;
using R = InstallationDataRecord;

constexpr std::int32_t kEscape = 0x1B;

// The project is made under a name of its own; the Demo's files say "Demo".
constexpr wchar_t kWorkName[] = L"Woning";

bool AcceptTerms() {
    ScriptedUser user;
    user.Queue(UseConditionsDlg::kFormName, [](platform::DialogForm& form) {
        auto& terms = static_cast<UseConditionsDlg&>(form);
        terms.OnInitDialog();
        terms.OnAcceptCheck(true);
        terms.OnOk();
        return platform::DialogResult::Ok;
    });
    const bool folders = platform::EnsureDataFolders() && InstallMissingConfigFiles();
    const bool loaded = folders && Config::Instance()->LoadAtStartup() == Config::StartupOutcome::FirstStart;
    for (const std::wstring& fault : user.Faults()) {
        std::wcerr << L"terms: " << fault << L"\n";
    }
    return loaded && user.Faults().empty();
}

AdminDataRecord Administration(const std::wstring& projectName) {
    AdminDataRecord record;
    record.projectName = projectName;
    record.customerName = L"Familie Peeters";
    record.customerEmail = L"peeters@voorbeeld.be";
    record.customerStreet = L"Lindelaan";
    record.customerCity = L"Leuven";
    record.customerNumber = L"12";
    record.customerPostcode = L"3000";
    record.projectStreet = L"Lindelaan";
    record.projectCity = L"Leuven";
    record.projectNumber = L"12";
    record.projectPostcode = L"3000";
    return record;
}

// The project's own files, as the new-project command and its dialogs write them.
bool StartProject(DemoSession& s) {
    const fs::path folder = platform::ProjectsFolder() / kWorkName;
    if (!ProjectData().CreateDefaultFile(folder, L"") ||
        !AdminData().Write(Administration(kWorkName), folder / "AdministrationData.txt")) {
        return false;
    }
    R record;
    record[R::kConnectionType] = L"2x230V";
    record[R::kEarthed] = L"Ja";
    record[R::kEarthingResistance] = L"28";
    record[R::kNominalCurrent] = L"40";
    record[R::kEan] = L"541448820012345678";
    record[R::kBuildings] = L"Woning;";
    record[R::kLowest] = L"0;";
    record[R::kHighest] = L"0;";
    record[R::kMeterBoxBuilding] = L"0";
    record[R::kMeterBoxFloor] = L"0";
    record[R::kMeterBoxRoom] = L"Inkom";
    record[R::kCableType] = L"EXVB";
    record[R::kCableClass] = L"Eca";
    record[R::kWireSection] = L"10";
    record[R::kCores] = L"3";
    record[R::kEarthInSheath] = L"Ja";
    record[R::kComments] = kEmptyComments;
    record[R::kAuxConductorCount] = L" ";
    record[R::kAuxConductorSection] = L" ";
    if (!InstallationData().Save(record, false)) {
        return false;
    }
    for (std::int32_t kind = 1; kind <= 7; ++kind) {
        s.Frame().RebuildPageMenus(kind);
    }
    return true;
}

void FloorPlan(DemoSession& s) {
    using namespace demo_house;
    auto& user = s.User();
    user.QueueChoice(L"Grondplan");
    user.QueueText(L"Gelijkvloers");
    s.Command(ID_NIEUWEPAGINA_GRONDPLAN);
    const std::int32_t left = kOutline.left;
    const std::int32_t top = kOutline.top;
    const std::int32_t right = kOutline.right;
    const std::int32_t bottom = kOutline.bottom;
    // The outer walls, thick, and the inner walls, thin.
    s.Command(ID_WALLSTRAIGHT_THICK);
    s.Drag({left, top}, {right, top});
    s.Drag({right, top}, {right, bottom});
    s.Drag({right, bottom}, {left, bottom});
    s.Drag({left, bottom}, {left, top});
    s.Command(ID_WALLSTRAIGHT_THIN);
    s.Drag({kLivingWallX, top}, {kLivingWallX, bottom});
    s.Drag({kLivingWallX, kKitchenWallY}, {right, kKitchenWallY});
    s.Drag({kBathroomWallX, kKitchenWallY}, {kBathroomWallX, bottom});
    s.Snapshot("floorplan-walls");
    // The front door, the inner doors and the windows, each dragged along its wall.
    using platform::Point;
    s.Command(ID_DRAW_DOOR);
    s.Drag({750, bottom}, {800, bottom});
    s.Drag({kLivingWallX, 580}, {kLivingWallX, 530});
    s.Drag({750, kKitchenWallY}, {800, kKitchenWallY});
    s.Drag({kBathroomWallX, 520}, {kBathroomWallX, 570});
    s.Command(ID_DRAW_WINDOW);
    s.Drag({left, 250}, {left, 350});
    s.Drag({400, top}, {520, top});
    s.Drag({850, top}, {970, top});
    s.Drag({right, 520}, {right, 600});
    s.Drag({400, bottom}, {520, bottom});
    // The bathroom's bath, wash basin and toilet.
    s.Command(ID_DRAWBAD);
    s.Drag({1000, 680}, {1130, 680});
    s.Command(ID_DRAWLAVABO);
    s.Drag({1130, 410}, {1080, 410});
    s.Command(ID_DRAWTOILET);
    s.Drag({970, 410}, {930, 410});
    // The background: the picture the Demo installs with it, taken as the plan's background.
    const fs::path background = platform::ProjectsFolder() / kWorkName / "Background_Gelijkvloers.bmp";
    if (!platform::SavePicture(DrawBackground(), platform::FromPath(background), platform::PictureFormat::Bmp)) {
        user.Fault(L"the background could not be drawn");
    }
    user.QueueAnswer(true); // "A background has already been selected for this floorplan. Do you wish to use it?"
    s.Command(ID_SHOWPDF);
    s.Snapshot("floorplan");
}

void SituationPlans(DemoSession& s) {
    auto& user = s.User();
    user.QueueChoice(L"Gelijkvloers");
    user.QueueText(L"Verlichting");
    s.Command(ID_NIEUWEPAGINA_SITUATIESCHEMA);
    s.Snapshot("situation-1");
}

struct Circuit {
    const wchar_t* upstream;
    const wchar_t* current;
    const wchar_t* section;
    const wchar_t* label;
};

void SetCable(DemoSession& s, const std::wstring& device, const wchar_t* cores, const wchar_t* section) {
    const std::wstring cable = L"Aangesloten Kabel Stroomafwaarts";
    s.Edit({device, cable, L"Type Kabel"}, L"XVB");
    s.Edit({device, cable, L"Klasse"}, L"Eca");
    s.Edit({device, cable, L"Aantal Aders"}, cores);
    s.Edit({device, cable, L"Draadsectie"}, section);
    s.Edit({device, cable, L"Aard van Montage"}, L"In Buis In Muur");
}

// The main distribution box in the hall: a 300 mA residual-current device on
// the meter cabinet, a 30 mA one for the wet rooms below it, and the circuits'
// breakers.
void Box(DemoSession& s) {
    auto& user = s.User();
    user.QueueText(L"HVK");
    s.Command(ID_NEW_VERDEELKAST);
    const std::wstring box = L"Verdeelkast";
    s.Edit({box, L"Geaard"}, L"Ja");
    s.Edit({box, L"Sectie Aardingskabel"}, L"16");
    s.Edit({box, L"Gebouw"}, L"Woning");
    s.Edit({box, L"Lokaal"}, L"Inkom");

    const std::wstring rcd = L"Verliesstroomschakelaar";
    s.Command(ID_ADD_VERLIESSTROOMSCHAKELAAR);
    user.QueueAnswer(true); // "Do you wish to connect this safety component to the circuit breaker box?"
    s.Click({150, 250});
    s.Edit({rcd, L"Aantal Polen"}, L"2P");
    s.Edit({rcd, L"Nominale Stroom"}, L"40");
    s.Edit({rcd, L"Nominale Foutstroom"}, L"300");
    s.Edit({rcd, L"Type"}, L"A");
    s.Edit({rcd, L"Label"}, L"Algemeen");
    SetCable(s, rcd, L"3", L"10");
    s.Command(ID_ADD_VERLIESSTROOMSCHAKELAAR);
    s.Click({850, 250});
    s.Edit({rcd, L"Aantal Polen"}, L"2P");
    s.Edit({rcd, L"Nominale Stroom"}, L"40");
    s.Edit({rcd, L"Nominale Foutstroom"}, L"30");
    s.Edit({rcd, L"Type"}, L"A");
    s.Edit({rcd, L"Label"}, L"Natte ruimten");
    s.Edit({rcd, L"Stroomopwaarts Element"}, L"HVK:diffA");
    SetCable(s, rcd, L"3", L"6");

    const std::wstring breaker = L"Automatische Schakelaar";
    const Circuit circuits[] = {
        {L"HVK:diffA", L"16", L"1,5", L"Verlichting"},   {L"HVK:diffA", L"16", L"2,5", L"Stopc. woonkamer"},
        {L"HVK:diffA", L"20", L"2,5", L"Stopc. keuken"}, {L"HVK:diffA", L"10", L"1,5", L"Domotica"},
        {L"HVK:diffB", L"16", L"2,5", L"Badkamer"},      {L"HVK:diffB", L"16", L"2,5", L"Wasmachine"},
    };
    std::int32_t x = 150;
    for (const Circuit& circuit : circuits) {
        s.Command(ID_ADD_AUTOMATISCHESCHAKELAAR);
        s.Click({x, 500});
        x += 150;
        s.Edit({breaker, L"Aantal Polen"}, L"2P");
        s.Edit({breaker, L"Nominale Stroom"}, circuit.current);
        s.Edit({breaker, L"Uitschakelcurve"}, L"C");
        s.Edit({breaker, L"Stroomopwaarts Element"}, circuit.upstream);
        s.Edit({breaker, L"Label"}, circuit.label);
        SetCable(s, breaker, L"3", circuit.section);
    }
    s.Snapshot("box");
}

// The cable-route plan of the house: the building drawn as a block, which
// brings the meter cabinet and the distribution box in it and the cable that
// joins them; then the block diagram of the building.
void CableRoutes(DemoSession& s) {
    constexpr std::int32_t kFirstBuilding = 1380;
    auto& user = s.User();
    user.QueueText(L"Kabels");
    user.QueueNewOrCopy(true);
    s.Command(ID_ADDKABELTRACE);
    s.Command(kFirstBuilding);
    const platform::Point corners[] = {{250, 150}, {1150, 150}, {1150, 700}, {250, 700}};
    for (const platform::Point corner : corners) {
        s.Click(corner);
    }
    // Back at the first corner the outline is closed; a click on that corner
    // again ends the block.
    s.Click(corners[0]);
    s.Click(corners[0]);
    s.Key(kEscape);
    s.Snapshot("cable-route");
    user.QueueChoice(L"Woning");
    s.Command(ID_ADDBLOK);
    s.Snapshot("block-diagram");
}

// A symbol placed with its tool and given its pane rows, in order.
void Place(DemoSession& s, std::int32_t tool, platform::Point at,
           const std::vector<std::pair<std::vector<std::wstring>, std::wstring>>& rows) {
    s.Command(tool);
    s.Click(at);
    for (const auto& [path, value] : rows) {
        s.Edit(path, value);
    }
}

const std::wstring kLight = L"Verlichting";
const std::wstring kSocket = L"Contactdoos";
const std::wstring kSwitch = L"Schakelaar";
const std::wstring kAppliance = L"Toestel";
const std::wstring kLighting = L"HVK:A (Verlichting)";
const std::wstring kSwitches = L"Schakelt";
const std::wstring kYes = L"Ja";

// The first situation plan, the lighting: its page comes first in the plans' menu.
constexpr std::int32_t kFirstSituationPlan = 1093;

void LightingPlan(DemoSession& s) {
    s.Command(kFirstSituationPlan);
    // Ceiling points in every room, on the lighting circuit; the bathroom's on its own, watertight.
    Place(s, ID_AANSLUIT, {450, 300}, {{{kLight, L"Stroombaan"}, kLighting}, {{kLight, L"Label"}, L"Eettafel"}});
    Place(s, ID_AANSLUIT, {450, 560}, {{{kLight, L"Stroombaan"}, kLighting}, {{kLight, L"Label"}, L"Zithoek"}});
    Place(s, ID_AANSLUIT, {900, 300}, {{{kLight, L"Stroombaan"}, kLighting}, {{kLight, L"Label"}, L"Keuken"}});
    Place(s, ID_SPOT, {820, 200}, {{{kLight, L"Stroombaan"}, kLighting}, {{kLight, L"Label"}, L"Werkblad"}});
    Place(s, ID_AANSLUIT, {775, 550}, {{{kLight, L"Stroombaan"}, kLighting}, {{kLight, L"Label"}, L"Inkom"}});
    Place(s, ID_AANSLUIT, {1025, 530},
          {{{kLight, L"Stroombaan"}, L"HVK:E (Badkamer)"},
           {{kLight, L"(Half) Waterdicht"}, L"Ja"},
           {{kLight, L"Label"}, L"Badkamer"}});
    // A switch beside the doors of the living room, the kitchen and the bathroom, each
    // switching the light points it is for (picked in its pane); the hall's switch is
    // linked to its light point with a Ctrl-drag on the plan. The kitchen's ceiling
    // point and the living room's sitting area are the home automation's.
    const std::wstring lights = L"Verlichtingspunten";
    Place(s, ID_ENKELPOLIG, {620, 610},
          {{{kSwitch, L"Label"}, L"S1"}, {{kSwitch, kSwitches, lights, L"HVK:A1 (Eettafel)"}, kYes}});
    Place(s, ID_DUBBELPOLIG, {720, 380},
          {{{kSwitch, L"Label"}, L"S2"}, {{kSwitch, kSwitches, lights, L"HVK:A4 (Werkblad)"}, kYes}});
    Place(s, ID_ENKELPOLIG, {880, 590},
          {{{kSwitch, L"Label"}, L"S4"}, {{kSwitch, kSwitches, lights, L"HVK:E1 (Badkamer)"}, kYes}});
    Place(s, ID_ENWISSEL, {830, 680}, {{{kSwitch, L"Label"}, L"S3"}});
    s.Key(kEscape);
    s.Click({1300, 100}); // nothing there: nothing selected
    s.CtrlDrag({830, 680}, {775, 550});
    s.Snapshot("lighting");
}

// The second situation plan: the sockets and the washing machine.
void SocketPlan(DemoSession& s) {
    auto& user = s.User();
    user.QueueNewOrCopy(true);
    user.QueueChoice(L"Gelijkvloers");
    user.QueueText(L"Stopcontacten");
    s.Command(ID_NIEUWEPAGINA_SITUATIESCHEMA);
    const std::wstring living = L"HVK:B (Stopc. woonkamer)";
    const std::wstring kitchen = L"HVK:C (Stopc. keuken)";
    Place(s, ID_CD2, {270, 450}, {{{kSocket, L"Stroombaan"}, living}});
    Place(s, ID_CD1, {630, 250}, {{{kSocket, L"Stroombaan"}, living}});
    Place(s, ID_CD3, {400, 680}, {{{kSocket, L"Stroombaan"}, living}});
    Place(s, ID_CD2, {700, 170}, {{{kSocket, L"Stroombaan"}, kitchen}});
    Place(s, ID_CD2, {1000, 170}, {{{kSocket, L"Stroombaan"}, kitchen}});
    Place(s, ID_CD1, {1120, 300}, {{{kSocket, L"Stroombaan"}, kitchen}});
    Place(s, ID_CD1, {1120, 440}, {{{kSocket, L"Stroombaan"}, L"HVK:E (Badkamer)"}});
    Place(s, ID_WASMACHINE, {960, 640},
          {{{kAppliance, L"Stroombaan/Contactdoos"}, L"HVK:F (Wasmachine)"},
           {{kAppliance, L"Vermogen"}, L"2500"},
           {{kAppliance, L"Label"}, L"Wasmachine"}});
    s.Snapshot("sockets");
}

// The home-automation panel: its power supply on the home-automation
// circuit, and on that supply a relay module and a dimmer module. (A module
// offers the supply as what it is connected to only once the supply is on
// its circuit, so the supply's circuit comes first.)
void HomeAutomation(DemoSession& s) {
    s.User().QueueText(L"Domotica");
    s.Command(ID_NEW_SELV);
    s.Command(ID_ADD_VOEDINGSMODULE);
    s.Click({200, 300});
    const std::wstring supply = L"Overig Component";
    s.Edit({supply, L"Stroombaan"}, L"HVK:D (Domotica)");
    s.Edit({supply, L"Protocol"}, L"KNX");
    s.Edit({supply, L"Label"}, L"Voeding 24V");
    const std::wstring onSupply = L"HVK:D1 (Voeding 24V)";
    // The relay module switches the kitchen's ceiling point, the dimmer the sitting area's.
    const std::wstring lights = L"Verlichtingspunten";
    s.Command(ID_ADD_RELAIS);
    s.Click({500, 300});
    s.Edit({L"Relaismodule", L"Aangesloten Op"}, onSupply);
    s.Edit({L"Relaismodule", kSwitches, lights, L"HVK:A3 (Keuken)"}, kYes);
    s.Command(ID_ADD_DIMMERMODULE);
    s.Click({800, 300});
    s.Edit({L"Dimmermodule", L"Aangesloten Op"}, onSupply);
    s.Edit({L"Dimmermodule", kSwitches, lights, L"HVK:A2 (Zithoek)"}, kYes);
    s.Snapshot("home-automation");
}

// The cabinet design: three rows of modules.
void CabinetDesign(DemoSession& s) {
    auto& user = s.User();
    user.QueueText(L"Kast");
    user.Queue(OntwerpInputDlg::kFormName, [](platform::DialogForm& form) {
        auto& dialog = static_cast<OntwerpInputDlg&>(form);
        dialog.OnInitDialog();
        return dialog.OnOK({L"3", L"13", L"20"}) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    });
    s.Command(ID_NEW_ONTWERP);
    // The box's devices, its home-automation supply and modules, picked in the
    // pane and dropped into the slots of the rails, one row after the other.
    struct Part {
        const wchar_t* list;
        const wchar_t* name;
    };
    const wchar_t* const protection = L"Beveiligingscomponenten";
    const std::vector<std::vector<std::pair<const wchar_t*, const wchar_t*>>> rows = {
        {{protection, L"HVK:diffA (Algemeen)"},
         {protection, L"HVK:A (Verlichting)"},
         {protection, L"HVK:B (Stopc. woonkamer)"},
         {protection, L"HVK:C (Stopc. keuken)"},
         {protection, L"HVK:D (Domotica)"}},
        {{protection, L"HVK:diffB (Natte ruimten)"},
         {protection, L"HVK:E (Badkamer)"},
         {protection, L"HVK:F (Wasmachine)"},
         {L"Domotica Voeding", L"HVK:D1 (Voeding 24V)"}},
        {{L"Domotica Componenten", L"Domotica:1"}, {L"Domotica Componenten", L"Domotica:2"}},
    };
    const OntwerpData& design = s.View().OntwerpPages.front();
    for (std::int32_t row = 0; row < static_cast<std::int32_t>(rows.size()); ++row) {
        std::int32_t column = 0;
        for (const auto& [list, name] : rows[static_cast<std::size_t>(row)]) {
            s.Edit({L"Componenten", list}, name);
            const CQuorvantelixDraw* picked = s.View().CurrentDesignPart;
            if (!picked) {
                s.User().Fault(std::wstring(L"the design offers no ") + name);
                continue;
            }
            CQuorvantelixDraw slot;
            slot.SetDesignWidth(1, false);
            slot.SetDesignRow(row, false);
            slot.SetDesignColumn(column, false);
            const platform::Rect r = slot.GetDesignRect(design.Layout().modulePitch, design.Layout().rowPitch,
                                                        {s.View().FrameRect.left, s.View().FrameRect.top});
            s.Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            if (picked->GetDesignRow() != row || picked->GetDesignColumn() != column) {
                s.User().Fault(std::wstring(L"the design did not take ") + name);
            }
            column += std::max(picked->GetDesignWidth(), 1);
        }
    }
    s.Snapshot("design");
}

// The table of external influences of the rooms.
void Table(DemoSession& s) {
    s.User().QueueText(L"Kringen");
    s.Command(ID_EXTEFFECTS);
    // A room per row, the water it meets in the kitchen and the bathroom.
    const TableData& table = s.View().TablePages.front();
    const std::pair<const wchar_t*, const wchar_t*> rooms[] = {
        {L"Woonkamer", L"1"}, {L"Keuken", L"2"}, {L"Badkamer", L"4"}, {L"Inkom", L"1"}};
    for (const auto& [room, water] : rooms) {
        // Drawn, the table shows its button for a new row under the last one.
        s.Paint();
        s.Click({s.View().FrameRect.right - 67, table.GetTableBottom() - TableData::kRowHeight / 2});
        s.Edit({L"Lokaal", L"Lokaal"}, room);
        s.Edit({L"Lokaal", L"Water"}, water);
    }
    s.Snapshot("table");
}

} // namespace

bool MakeDemoProject(const fs::path& output, std::vector<std::wstring>& faults) {
    if (!AcceptTerms()) {
        faults.push_back(L"the settings could not be made");
        return false;
    }
    fs::create_directories(platform::ProjectsFolder() / kWorkName);
    CQuorvantelixApp::SetCurrentProjectName(kWorkName);
    ResetProjectGlobals();
    {
        DemoSession session;
        if (!StartProject(session)) {
            faults.push_back(L"the project could not be set up");
            return false;
        }
        FloorPlan(session);
        SituationPlans(session);
        Box(session);
        CableRoutes(session);
        LightingPlan(session);
        SocketPlan(session);
        HomeAutomation(session);
        CabinetDesign(session);
        Table(session);
        if (!session.View().SaveAllPages()) {
            session.User().Fault(L"the pages could not be saved");
        }
        if (const char* describe = std::getenv("QV_DEMO_PANE"); describe && *describe) {
            std::wcerr << session.DescribePane();
        }
        faults = session.User().Faults();
    }
    Config::ReleaseInstance();
    if (!faults.empty()) {
        return false;
    }
    // The Demo's files: the pages and settings the session saved, its
    // administrative data under the Demo's own name.
    const fs::path folder = platform::ProjectsFolder() / kWorkName;
    std::error_code ec;
    fs::create_directories(output, ec);
    for (const auto& entry : platform::ListFolder(folder)) {
        const fs::path file = folder / platform::ToPath(entry.name);
        // The background picture is drawn where the Demo is installed.
        if (entry.isFolder || entry.name.starts_with(L".") || !platform::IsRegularFile(file) ||
            file.extension() == ".bmp") {
            continue;
        }
        if (entry.name == L"AdministrationData.txt") {
            if (!AdminData().Write(Administration(L"Demo"), output / file.filename())) {
                faults.push_back(L"the administrative data could not be written");
            }
        } else if (!platform::CopyRegularFile(file, output / file.filename(), false)) {
            faults.push_back(L"could not copy " + entry.name);
        }
    }
    return faults.empty();
}

} // namespace demo
