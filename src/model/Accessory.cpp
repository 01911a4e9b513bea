// The accessory's data: its texts and setters, its kinds from the type, the
// initialisers of linked transformers and meter cabinets, and its element line.
#include "model/Accessory.h"

#include "model/ElementLine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"

namespace {

constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kMeterCabinet = 534;
constexpr std::wstring_view kMeterCabinetType = L"Tellerkast";

} // namespace

Accessory::Accessory() = default;

Accessory::Accessory(const Accessory& source) : CSituatieschemaObject(), ConcreteSymbolCalls(source) {
    CopyFrom(source);
}

Accessory& Accessory::operator=(const Accessory& source) {
    if (this != &source) {
        CopyFrom(source);
    }
    return *this;
}

Accessory::~Accessory() = default;

void Accessory::CopyFrom(const Accessory& source) {
    // The setters below would each record an undo step. The suspension lasts as long as this named
    // local, so it also covers the base's copy at the end.
    const UndoRecordingSuspension suspension;
    SetController(source.controller_);
    SetPhases(source.phases_);
    SetOption(source.option_);
    SetPower(source.power_);
    SetLinkedName(source.linkedName_);
    CSituatieschemaObject::CopyFrom(source);
}

void Accessory::SetController(std::wstring_view controller) {
    RecordedAssign(*this, controller_, controller);
}

void Accessory::SetPhases(std::wstring_view phases) {
    RecordedAssign(*this, phases_, phases);
}

void Accessory::SetOption(std::wstring_view option) {
    RecordedAssign(*this, option_, option);
}

void Accessory::SetPower(std::wstring_view power) {
    RecordedAssign(*this, power_, power);
}

void Accessory::SetLinkedName(std::wstring_view linkedName) {
    RecordedAssign(*this, linkedName_, linkedName);
}

// Not a pure query: for kinds 823 and 723 it also changes the option or the phases, through the
// recording setters. Kind 534 has no case of its own and gets its text from the default, as does
// any kind not listed.
std::wstring Accessory::GetDefaultTypeName() {
    switch (kind_) {
    case 524:
        return L"Deurbel";
    case 820:
        return L"Luidspreker";
    case 819:
        return L"Intercom";
    case 823:
        SetOption(L"Zonder Flikkerlicht");
        return L"Sirene";
    case 723:
        SetPhases(L"Monofasig");
        return L"Laadpaal";
    case 526:
        return L"Slot";
    case 529:
        return L"Klok";
    case 531:
        return L"Verdeelkast";
    case 796:
        return L"Transfo";
    case 720:
        return L"Aardingsonderbreker";
    case 845:
        return L"Aftakdoos";
    default:
        return std::wstring(kMeterCabinetType);
    }
}

void Accessory::UpdateKindFromType() {
    // Views of the literals: each test compares lengths first, without measuring the literal.
    using namespace std::string_view_literals;
    const std::wstring& type = typeName_;
    // The starting value stands when no test below matches, so an empty type text gives 531 too.
    std::int32_t kind = 531;
    if (type == L"Deurbel"sv) {
        kind = 524;
    } else if (type == L"Laadpaal"sv) {
        kind = 723;
    } else if (type == L"Slot"sv) {
        kind = 526;
    } else if (type == L"Klok"sv) {
        kind = 529;
    } else if (type == kMeterCabinetType || type == L"kWh Teller"sv) {
        // Two type texts share this kind, so the kind alone cannot tell a cabinet from a meter;
        // that takes the type text.
        kind = kMeterCabinet;
    } else if (type == L"Aardingsonderbreker"sv) {
        kind = 720;
    } else if (type == L"Transfo"sv) {
        kind = kTransformer;
    } else if (type == L"Sirene"sv) {
        // The option must already be set when this runs, since it alone decides between 823 and
        // 822.
        if (option_ == L"Zonder Flikkerlicht"sv) {
            kind = 823;
        } else if (option_ == L"Met Flikkerlicht"sv) {
            kind = 822;
        } else {
            // Returns before SetKindId, so the symbol is not rebuilt either.
            return;
        }
    } else if (type == L"Intercom"sv) {
        kind = 819;
    } else if (type == L"Luidspreker"sv) {
        kind = 820;
    } else if (type == L"Aftakdoos"sv) {
        kind = 845;
    }
    SetKindId(kind, true, false);
}

// Controller, phases and power are not reset here, so the accessory should be a new one. The kind
// is passed in rather than derived; it must agree with what UpdateKindFromType makes of the type
// text, or the accessory would change kind when its line is read back.
void Accessory::InitLinkedSupply(const std::wstring& typeName, const std::wstring& label, std::int32_t kind) {
    SetPoints({-1, -1}, {-1, -1}, false, false);
    SetTypeName(typeName, false);
    SetPageIndex(0);
    SetLabel(label, false);
    SetLinkedName(L"");
    SetKindId(kind, true, false);
    SetOption(L"");
    SetSwitchedBy(L"", false);
}

void Accessory::InitTransformer(std::int32_t number, std::wstring name) {
    // With kCreateName and number 3 the label is "TR3"; any other name becomes the label as it
    // stands and the number goes unused.
    const std::wstring label = name == kCreateName ? platform::Format(L"TR%ld", number) : name;
    InitLinkedSupply(L"Transfo", label, kTransformer);
}

void Accessory::InitMeterCabinet(std::int32_t number, std::wstring name) {
    // The name decides both type and label: "Tellerkast" becomes both, while kCreateName with
    // number 2 gives type "kWh Teller" and label "kWh2".
    const std::wstring type = name == kMeterCabinetType ? std::wstring(kMeterCabinetType) : L"kWh Teller";
    const std::wstring label = name == kCreateName ? platform::Format(L"kWh%ld", number) : name;
    InitLinkedSupply(type, label, kMeterCabinet);
}

void Accessory::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, start_.x);
    AppendLineNumber(line, start_.y);
    AppendLineNumber(line, end_.x);
    AppendLineNumber(line, end_.y);
    AppendLineNumber(line, colour_);
    AppendLineNumber(line, id_);
    // This order is the file format: ReadLine takes the fields in the same sequence, so a field
    // added or moved here must change there too. The list holds addresses, so it needs members or
    // getters that return references; GetController and its like return copies, hence the members
    // themselves.
    for (const std::wstring* text :
         {&typeName_, &GetCircuitName(), &GetLabel(), &controller_, &power_, &phases_, &option_, &linkedName_,
          &GetSwitchedBy(), &GetJunctionPath(), &GetSerialNumber(), &GetManufacturer(), &GetModel()}) {
        AppendLineText(line, *text);
    }
    line += L"\n";
}

void Accessory::ReadLine(std::wstring_view& line) {
    // Each take moves `line` on to the next field. C++ does not fix the order in which the two
    // point arguments of a call are evaluated, so the numbers are first taken one by one into
    // locals.
    const std::int32_t x1 = TakeLineNumber(line);
    const std::int32_t y1 = TakeLineNumber(line);
    const std::int32_t x2 = TakeLineNumber(line);
    const std::int32_t y2 = TakeLineNumber(line);
    SetPoints({x1, y1}, {x2, y2}, false, false);
    SetColour(TakeLineNumber(line));
    SetId(TakeLineId(line), false);

    SetTypeName(TakeLineField(line), false);
    SetCircuitName(TakeLineField(line), false);
    SetLabel(TakeLineField(line), false);
    SetController(TakeLineField(line));
    SetPower(TakeLineField(line));
    SetPhases(TakeLineField(line));
    SetOption(TakeLineField(line));
    SetLinkedName(TakeLineField(line));
    SetSwitchedBy(TakeLineField(line), false);
    SetJunctionPath(TakeLineField(line));
    SetSerialNumber(TakeLineField(line));
    SetManufacturer(TakeLineField(line), false);
    SetModel(TakeLineField(line), false);
    // Has to come last, as it needs the type (field 7) and the option (field 13). A line with
    // "Sirene" and "Met Flikkerlicht" ends up as kind 822.
    UpdateKindFromType();
}
