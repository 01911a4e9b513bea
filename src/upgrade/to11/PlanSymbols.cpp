#include "upgrade/to11/PlanSymbols.h"

#include "model/ElementLine.h"

#include <array>
#include <utility>

namespace TranslateTo11Data {
namespace {

using KindOfName = std::pair<std::wstring_view, std::int32_t>;

void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

void AppendTexts(std::wstring& line, std::initializer_list<const std::wstring*> texts) {
    for (const std::wstring* text : texts) {
        AppendLineText(line, *text);
    }
}

void AppendPoints(std::wstring& line, const CQuorvantelixDraw& element) {
    AppendLineNumber(line, element.x1);
    AppendLineNumber(line, element.y1);
    AppendLineNumber(line, element.x2);
    AppendLineNumber(line, element.y2);
}

void ReadPoints(std::wstring_view& line, CQuorvantelixDraw& element) {
    element.x1 = TakeLineNumber(line);
    element.y1 = TakeLineNumber(line);
    element.x2 = TakeLineNumber(line);
    element.y2 = TakeLineNumber(line);
}

// The supply and reference group of the placed symbols: present unless the
// next field begins with a flag's text.
void ReadSupplyGroup(std::wstring_view& line, CSituatieschemaObject& element) {
    if (BeginsWithFlag(line)) {
        element.supply.clear();
        element.secondSupply.clear();
        element.firstReference.clear();
        element.secondReference.clear();
        element.referenceFlag = false;
        return;
    }
    element.supply = TakeLineText(line);
    element.secondSupply = TakeLineText(line);
    element.firstReference = TakeLineText(line);
    element.secondReference = TakeLineText(line);
    element.referenceFlag = TakeLeadingFlag(line);
}

void WriteSupplyGroup(std::wstring& line, const CSituatieschemaObject& element) {
    AppendTexts(line, {&element.supply, &element.secondSupply, &element.firstReference, &element.secondReference});
    AppendFlag(line, element.referenceFlag);
}

// The oldest lines end with one more flag, which is taken and dropped.
void DropTrailingFlag(std::wstring_view& line) {
    if (BeginsWithFlag(line)) {
        TakeLineField(line);
    }
}

std::int32_t KindIn(std::wstring_view name, std::initializer_list<KindOfName> table, std::int32_t otherwise) {
    for (const auto& [type, kind] : table) {
        if (name == type) {
            return kind;
        }
    }
    return otherwise;
}

} // namespace

void Plug::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    socketCount = TakeLineNumber(line);
    name = TakeLineText(line);
    typeName = TakeLineText(line);
    mounting = TakeLineText(line);
    mountingHeight = TakeLineText(line);
    switchedBy = TakeLineText(line);
    outletType = TakeLineText(line);
    label = TakeLineText(line);
    ReadSupplyGroup(line, *this);
    earthed = TakeLeadingFlag(line);
    touchProtection = TakeLeadingFlag(line);
    builtInSwitch = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    builtInTransformer = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    if (outletType == L"USB") {
        kind = 523;
    } else if (builtInTransformer) {
        kind = 437;
    } else if (outletType == L"Verbindingsdoos") {
        kind = 475;
    } else {
        // By earthed, touch protection and built-in switch.
        static constexpr std::int32_t kKinds[2][2][2] = {{{434, 438}, {433, 440}}, {{435, 439}, {406, 436}}};
        kind = kKinds[earthed][touchProtection][builtInSwitch];
    }
    TakeRunningNumber(counter);
}

void Plug::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendLineNumber(line, socketCount);
    AppendTexts(line, {&name, &typeName, &mounting, &mountingHeight, &switchedBy, &outletType, &label});
    WriteSupplyGroup(line, *this);
    for (bool flag :
         {earthed, touchProtection, builtInSwitch, waterproof, directSupply, builtInTransformer, switchedSupply}) {
        AppendFlag(line, flag);
    }
    line += L'\n';
}

void LightPoint::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    tubeCount = TakeLineNumber(line);
    typeName = TakeLineText(line);
    if (typeName == L"Gewoon") {
        typeName = L"Aansluitpunt";
    }
    switchedBy = TakeLineText(line);
    name = TakeLineText(line);
    label = TakeLineText(line);
    ReadSupplyGroup(line, *this);
    const bool connectionPoint = TakeLeadingFlag(line);
    const bool emergency = TakeLeadingFlag(line);
    waterproof = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    if (typeName == L"Aansluitpunt") {
        kind = connectionPoint ? 420 : 407;
    } else if (typeName == L"Nood") {
        kind = emergency ? 422 : 421;
    } else {
        kind = KindIn(typeName, {{L"Wand", 405}, {L"Spot", 412}, {L"LED", 721}, {L"TL", 414}}, kind);
    }
    TakeRunningNumber(counter);
}

void LightPoint::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendLineNumber(line, tubeCount);
    AppendTexts(line, {&typeName, &switchedBy, &name, &label});
    WriteSupplyGroup(line, *this);
    AppendFlag(line, kind == 420);
    AppendFlag(line, kind == 422);
    AppendFlag(line, waterproof);
    AppendFlag(line, directSupply);
    AppendFlag(line, switchedSupply);
    line += L'\n';
}

void Machine::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    applianceNumber = TakeLineNumber(line);
    typeName = TakeLineText(line);
    name = TakeLineText(line);
    supplyKind = TakeLineText(line);
    power = TakeLineText(line);
    switchedBy = TakeLineText(line);
    label = TakeLineText(line);
    ReadSupplyGroup(line, *this);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    SetTypeCodeFromName();
    TakeRunningNumber(counter);
}

void Machine::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendLineNumber(line, applianceNumber);
    AppendTexts(line, {&typeName, &name, &supplyKind, &power, &switchedBy, &label});
    WriteSupplyGroup(line, *this);
    AppendFlag(line, directSupply);
    AppendFlag(line, switchedSupply);
    line += L'\n';
}

void Machine::SetTypeCodeFromName() {
    kind = KindIn(typeName,
                  {
                      {L"Airconditioning", 441},
                      {L"Boiler", 442},
                      {L"Boiler met Accumulatie", 443},
                      {L"Afwasmachine", 444},
                      {L"Droogkast", 445},
                      {L"Ventilator", 446},
                      {L"Diepvriezer", 447},
                      {L"Verwarming", 450},
                      {L"Verwarming met Accumulatie", 451},
                      {L"Verwarming met Accumulatie en Ventilator", 452},
                      {L"Microgolfoven", 453},
                      {L"Motor", 454},
                      {L"Elektrische Oven", 455},
                      {L"Elektrisch Fornuis", 456},
                      {L"Wasmachine", 457},
                      {L"Koelkast", 458},
                      {L"Pomp", 617},
                  },
                  449);
}

bool Machine::IsPluggedInto(const CSituatieschemaObject& outlet) const {
    return supplyKind == L"Plug" && x1 == outlet.x1 && y1 == outlet.y1 && x2 == outlet.x2 && y2 == outlet.y2 &&
           name == outlet.name && outlet.kind != 523;
}

bool Machine::IsUnlistedAppliance() const {
    static constexpr std::array<std::wstring_view, 9> kListed{
        L"Wasmachine",       L"Droogkast",          L"Diepvriezer",  L"Microgolfoven", L"Pomp",
        L"Elektrische Oven", L"Elektrisch Fornuis", L"Afwasmachine", L"Koelkast",
    };
    for (std::wstring_view listed : kListed) {
        if (typeName == listed) {
            return false;
        }
    }
    return true;
}

void Telecom::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    typeName = TakeLineText(line);
    mountingHeight = TakeLineText(line);
    label = TakeLineText(line);
    kind = 521;
    TakeRunningNumber(counter);
}

void Telecom::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendTexts(line, {&typeName, &mountingHeight, &label});
    line += L'\n';
}

Accessory::Accessory() {
    directSupply = false;
    switchedSupply = true;
}

void Accessory::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    typeName = TakeLineText(line);
    name = TakeLineText(line);
    label = TakeLineText(line);
    switchedBy = TakeLineText(line);
    accessoryText1 = TakeLineText(line);
    accessoryText2 = TakeLineText(line);
    accessoryText3 = BeginsWithFlag(line) ? std::wstring() : TakeLineText(line);
    if (BeginsWithFlag(line)) {
        for (std::wstring* text : {&supply, &secondSupply, &firstReference, &secondReference, &accessoryText4,
                                   &accessoryText5, &accessoryText6, &accessoryText7}) {
            text->clear();
        }
        referenceFlag = false;
    } else {
        for (std::wstring* text : {&supply, &secondSupply, &firstReference, &secondReference, &accessoryText4,
                                   &accessoryText5, &accessoryText6, &accessoryText7}) {
            *text = TakeLineText(line);
        }
        referenceFlag = TakeLeadingFlag(line);
    }
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    DropTrailingFlag(line);
    SetTypeCodeFromName();
    if (kind == 534 || kind == 613 || kind == 531 || kind == 720 || kind == 723 || kind == 796) {
        ResetSupply(false);
    }
    TakeRunningNumber(counter);
}

void Accessory::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendTexts(line, {&typeName, &name, &label, &switchedBy, &accessoryText1, &accessoryText2, &accessoryText3,
                       &supply, &secondSupply, &firstReference, &secondReference, &accessoryText4, &accessoryText5,
                       &accessoryText6, &accessoryText7});
    AppendFlag(line, referenceFlag);
    AppendFlag(line, directSupply);
    AppendFlag(line, switchedSupply);
    line += L'\n';
}

void Accessory::SetTypeCodeFromName() {
    kind = KindIn(typeName,
                  {{L"Omvormer", 613},
                   {L"Deurbel", 524},
                   {L"Laadpaal", 723},
                   {L"Slot", 526},
                   {L"Klok", 529},
                   {L"Tellerkast", 534},
                   {L"Aardingsonderbreker", 720},
                   {L"Transfo", 796}},
                  531);
}

Alarm::Alarm(const Alarm& other) : CSituatieschemaObject(other) {
    alarmText1 = other.alarmText1;
    alarmText2 = other.alarmText2;
    alarmText3 = other.alarmText3;
    alarmText4 = other.alarmText4;
    alarmText5 = other.alarmText5;
    option = other.option;
    directSupply = false;
}

void Alarm::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    ReadPoints(line, *this);
    typeName = TakeLineText(line);
    name = TakeLineText(line);
    label = TakeLineText(line);
    alarmText1 = TakeLineText(line);
    alarmText2 = TakeLineText(line);
    alarmText3 = TakeLineText(line);
    alarmText4 = TakeLineText(line);
    alarmText5 = TakeLineText(line);
    option = TakeLineText(line);
    SetTypeCodeFromName();
    TakeRunningNumber(counter);
}

void Alarm::WriteLine(std::wstring& line) const {
    AppendPoints(line, *this);
    AppendTexts(line,
                {&typeName, &name, &label, &alarmText1, &alarmText2, &alarmText3, &alarmText4, &alarmText5, &option});
    line += L'\n';
}

void Alarm::SetTypeCodeFromName() {
    // Kinds by type name alone.
    static constexpr std::array<KindOfName, 11> kByType{{
        {L"Alarmcentrale", 746},
        {L"Cameracentrale", 763},
        {L"GSM Module", 751},
        {L"Batterij", 747},
        {L"Noodknop", 754},
        {L"Herhalingsbord", 760},
        {L"Alarmdrukknop", 756},
        {L"Brandcentrale", 759},
        {L"Brandhaspel", 758},
        {L"Blusapparaat", 757},
        {L"IO Module", 783},
    }};
    struct ByOption {
        std::wstring_view type;
        std::wstring_view option;
        std::int32_t kind;
    };
    // Kinds by type name and option; an option not listed keeps the kind.
    static constexpr std::array<ByOption, 24> kByOption{{
        {L"Detector", L"PIR Binnen", 749},
        {L"Detector", L"PIR Buiten", 765},
        {L"Detector", L"IR", 766},
        {L"Detector", L"Gordijn", 767},
        {L"Detector", L"Glasbreuk", 750},
        {L"Detector", L"Magneet", 768},
        {L"Detector", L"Rook", 745},
        {L"Detector", L"Hitte", 771},
        {L"Detector", L"Dual", 769},
        {L"Detector", L"Gas", 770},
        {L"Detector", L"Vocht", 772},
        {L"Detector", L"CO", 773},
        {L"Sirene", L"Zonder Flikkerlicht", 762},
        {L"Sirene", L"Met Flikkerlicht", 774},
        {L"Camera", L"Bullet", 748},
        {L"Camera", L"Bullet PTZ", 775},
        {L"Camera", L"Dome", 776},
        {L"Camera", L"Dome PTZ", 777},
        {L"Klavier", L"Met Display", 752},
        {L"Klavier", L"Zonder Display", 778},
        {L"Vluchtweg", L"Rechts", 761},
        {L"Vluchtweg", L"Links", 781},
        {L"Vluchtweg", L"Omhoog", 780},
        {L"Vluchtweg", L"Omlaag", 779},
    }};
    for (const auto& [type, byType] : kByType) {
        if (typeName == type) {
            kind = byType;
            return;
        }
    }
    if (typeName == L"Detector" || typeName == L"Sirene" || typeName == L"Camera" || typeName == L"Klavier" ||
        typeName == L"Vluchtweg") {
        for (const ByOption& row : kByOption) {
            if (typeName == row.type && option == row.option) {
                kind = row.kind;
                return;
            }
        }
        return;
    }
    kind = 755;
}

} // namespace TranslateTo11Data
