#include "upgrade/to13/Omvormer.h"

#include "model/ElementLine.h"

namespace TranslateTo12Data {
namespace {

constexpr std::int32_t kInverter = 613;

} // namespace

void Omvormer::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    TakeText(line, typeName);
    TakeText(line, name);
    TakeText(line, label);
    TakeLineField(line);
    TakeLineField(line);
    TakeText(line, totalPeakPower);
    TakeLineField(line);
    TakeText(line, supply);
    TakeText(line, secondSupply);
    TakeText(line, firstReference);
    TakeText(line, secondReference);
    TakeText(line, stringDistance);
    TakeText(line, stringCableSection);
    TakeText(line, stringCableType);
    TakeText(line, serialNumber);
    referenceFlag = TakeLeadingFlag(line);
    directSupply = TakeLeadingFlag(line);
    switchedSupply = TakeLeadingFlag(line);
    manufacturer.clear();
    model.clear();
    kind = kInverter;
    TakeElementId(counter);
}

void Omvormer::WriteLine(std::wstring& line) const {
    AppendBaseNumbers(line);
    for (const std::wstring* text :
         {&name, &label, &totalPeakPower, &serialNumber, &manufacturer, &model, &switchedBy}) {
        AppendLineText(line, *text);
    }
    // No earthing cable yet, and the type whatever the accessory's type name said.
    line += L";;Omvormer;";
    for (const std::wstring* text : {&stringDistance, &stringCableSection, &stringCableType}) {
        AppendLineText(line, *text);
    }
    // The string's one panel; its panel data, label and earthing are empty, and the inverter is not earthed.
    line += L"1;;;;;;;;false;\n";
}

} // namespace TranslateTo12Data
