// The element records of the data upgrade to version 18: any line read as a
// section's text by the record of each class in turn, as a page reads it (one
// reused record, a copy kept after each record). Every read takes its fields
// from the front and ends; a read that takes nothing is where a page stops.
// Every record writes one line of its class's field count, and the floor-plan
// records, whose layout the step keeps, read their own line back unchanged.
#include "FuzzCheck.h"

#include "platform/TextFile.h"
#include "upgrade/to18/Accessory.h"
#include "upgrade/to18/Alarm.h"
#include "upgrade/to18/CProtectObject.h"
#include "upgrade/to18/ExternalElement.h"
#include "upgrade/to18/LightPoint.h"
#include "upgrade/to18/Machine.h"
#include "upgrade/to18/Obstruction.h"
#include "upgrade/to18/Omvormer.h"
#include "upgrade/to18/Plug.h"
#include "upgrade/to18/SELVElement.h"
#include "upgrade/to18/SolarPanel.h"
#include "upgrade/to18/Switch.h"
#include "upgrade/to18/Telecom.h"
#include "upgrade/to18/Wall.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>

namespace {

using namespace TranslateTo18;

std::size_t Fields(const std::wstring& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), L';'));
}

// Reads the section with one reused record and checks what each copy writes.
template <typename Record, typename Read, typename Check>
void ReadSection(std::wstring_view section, Read read, Check check) {
    Record scratch;
    std::list<Record> kept;
    std::wstring_view text = section;
    while (!text.empty()) {
        const std::size_t before = text.size();
        read(scratch, text);
        QV_FUZZ_CHECK(text.data() + text.size() == section.data() + section.size());
        if (text.size() >= before) {
            break;
        }
        kept.push_back(scratch);
    }
    for (const Record& record : kept) {
        std::wstring line;
        record.WriteLine(line);
        QV_FUZZ_CHECK(!line.empty() && line.find(L'\n') == line.size() - 1);
        check(record, line);
    }
}

template <typename Record> void Plain(Record& record, std::wstring_view& text) {
    record.ReadLine(text);
}

template <typename Record> auto FieldCount(std::size_t count) {
    return [count](const Record&, const std::wstring& line) { QV_FUZZ_CHECK(Fields(line) == count); };
}

// A record whose layout the step keeps reads its own line back into the same line.
template <typename Record, typename Read> auto ReadsBack(Read read) {
    return [read](const Record&, const std::wstring& line) {
        Record again;
        std::wstring_view text = std::wstring_view(line).substr(0, line.size() - 1);
        read(again, text);
        QV_FUZZ_CHECK(text.empty());
        std::wstring rewritten;
        again.WriteLine(rewritten);
        QV_FUZZ_CHECK(rewritten == line);
    };
}

void ReadAs(std::size_t which, std::wstring_view section) {
    switch (which % 16) {
    case 0:
        ReadSection<Switch>(section, Plain<Switch>, FieldCount<Switch>(29));
        break;
    case 1:
        ReadSection<ExternalElement>(
            section, [which](ExternalElement& r, std::wstring_view& t) { r.ReadBoxLine(t, which % 32 == 1); },
            FieldCount<ExternalElement>(15));
        break;
    case 2:
        ReadSection<Plug>(section, Plain<Plug>, FieldCount<Plug>(26));
        break;
    case 3:
        ReadSection<LightPoint>(section, Plain<LightPoint>, FieldCount<LightPoint>(20));
        break;
    case 4:
        ReadSection<Machine>(section, Plain<Machine>, FieldCount<Machine>(13));
        break;
    case 5:
        ReadSection<Telecom>(section, Plain<Telecom>, FieldCount<Telecom>(9));
        break;
    case 6:
        ReadSection<SolarPanel>(section, Plain<SolarPanel>, FieldCount<SolarPanel>(15));
        break;
    case 7:
        ReadSection<Alarm>(section, Plain<Alarm>, FieldCount<Alarm>(20));
        break;
    case 8:
        ReadSection<Accessory>(section, Plain<Accessory>, FieldCount<Accessory>(16));
        break;
    case 9:
        ReadSection<Omvormer>(
            section,
            [](Omvormer& r, std::wstring_view& t) {
                while (r.GetStringCount() > 0) {
                    r.RemoveLastString();
                }
                r.ReadLine(t);
            },
            [](const Omvormer& r, const std::wstring& line) {
                QV_FUZZ_CHECK(Fields(line) == 18 + 11 * static_cast<std::size_t>(r.GetStringCount()));
            });
        break;
    case 10:
        ReadSection<CProtectObject>(section, Plain<CProtectObject>, FieldCount<CProtectObject>(29));
        break;
    case 11:
        ReadSection<SELVElement>(section, Plain<SELVElement>, FieldCount<SELVElement>(18));
        break;
    case 12:
        ReadSection<Wall>(section, Plain<Wall>, ReadsBack<Wall>(Plain<Wall>));
        break;
    case 13: {
        auto read = [](Obstruction& r, std::wstring_view& t) {
            r.ClearPoints();
            r.ReadLine(t);
        };
        ReadSection<Obstruction>(section, read, [read](const Obstruction& r, const std::wstring& line) {
            QV_FUZZ_CHECK(Fields(line) == 5 + 2 * static_cast<std::size_t>(r.GetPointCount()));
            ReadsBack<Obstruction>(read)(r, line);
        });
        break;
    }
    case 14:
        ReadSection<CQuorvantelixDraw>(section, Plain<CQuorvantelixDraw>,
                                       ReadsBack<CQuorvantelixDraw>(Plain<CQuorvantelixDraw>));
        break;
    default: {
        // A floor-plan text: its own record, read back unchanged.
        std::wstring_view text = section;
        CQuorvantelixDraw scratch;
        while (!text.empty()) {
            const std::size_t before = text.size();
            scratch.ReadTextLine(text);
            if (text.size() >= before) {
                break;
            }
            std::wstring written;
            scratch.WriteTextLine(written);
            QV_FUZZ_CHECK(Fields(written) == 8 && written.find(L'\n') == written.size() - 1);
            CQuorvantelixDraw again;
            std::wstring_view back = std::wstring_view(written).substr(0, written.size() - 1);
            again.ReadTextLine(back);
            std::wstring rewritten;
            again.WriteTextLine(rewritten);
            QV_FUZZ_CHECK(back.empty() && rewritten == written);
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::TextLineReader reader(bytes);
    std::wstring line;
    std::size_t index = 0;
    while (reader.ReadLine(line)) {
        ReadAs(index, line);
        ++index;
    }
    return 0;
}
