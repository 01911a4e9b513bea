/*
 * Reads the eight element lists of one page file and writes them back to the same file section by
 * section. Load settles the path in file_, locks the file and then fills the lists; Save uses that
 * same path, so it needs an earlier successful Load. The change of layout happens in the elements'
 * own ReadLine and WriteLine, while this code fixes the section titles and their order. Load adds
 * to the lists without emptying them, so an object serves for one page.
 */
#include "upgrade/to16/SituatieSchemaData.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace TranslateTo16 {

SituatieSchemaData::SituatieSchemaData() : file_(L"Situatieschema_", L"SituatieSchemaData") {
    file_.SetQuiet(true);
}

bool SituatieSchemaData::Load(const std::wstring& projectName, const std::wstring& pageName, bool temporaryPage) {
    // The flag is tested before the name because the temporary page comes with an empty page name,
    // which SetPage is not to see.
    const bool named =
        temporaryPage ? file_.SetFile(projectName, kAccessoryTempFile) : file_.SetPage(projectName, pageName);
    if (!named) {
        return false;
    }
    // Taken after the path is set, and held until Load returns, so that it covers the reading of
    // every section.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_);
    if (!reader.Ok()) {
        return false;
    }
    std::wstring text;
    // One work element per class for the whole page: what a reader does not
    // set carries over from the element before.
    auto section = [&](const wchar_t* title, auto& work, auto& list) {
        // The buffer is shared by all sections; emptied here, it brings nothing over from the
        // section before.
        text.clear();
        return reader.ReadSection(title, text) &&
               reader.ReadRecords(
                   text, [&](std::wstring_view& rest) { work.ReadLine(rest); }, [&] { list.push_back(work); });
    };
    Plug plug;
    LightPoint lightPoint;
    Machine machine;
    Switch aSwitch;
    Telecom telecom;
    Accessory accessory;
    Alarm alarm;
    // The chain runs left to right in the order Save writes, and stops at the first section that
    // fails. The lists before it stay filled, so after a false result the page is incomplete and
    // must not be saved.
    if (!section(L"Contactdoos", plug, plugs_) || !section(L"Verlichting", lightPoint, lightPoints_) ||
        !section(L"Machines", machine, machines_) || !section(L"Schakelaar", aSwitch, switches_) ||
        !section(L"Telecom", telecom, telecoms_) || !section(L"Overig", accessory, accessories_) ||
        !section(L"Fire Alarm", alarm, alarms_)) {
        return false;
    }
    // An inverter's reader adds to the strings it holds, so each line starts from none.
    Omvormer inverter;
    text.clear();
    return reader.ReadSection(L"Omvormer", text) && reader.ReadRecords(
                                                        text, [&](std::wstring_view& rest) { inverter.ReadLine(rest); },
                                                        [&] {
                                                            // The copy is stored before the strings are taken
                                                            // off; the other way round, each stored inverter
                                                            // would have none. After a line with three strings
                                                            // the copy keeps three and the loop runs three
                                                            // times, leaving zero for the next line.
                                                            inverters_.push_back(inverter);
                                                            while (inverter.GetStringCount() > 0) {
                                                                inverter.RemoveLastString();
                                                            }
                                                        });
}

bool SituatieSchemaData::Save() {
    // The lock of Load ended when it returned, so writing takes its own.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteSection(L"Contactdoos", PageFileWriter::RecordsOf(plugs_));
    writer.WriteSection(L"Verlichting", PageFileWriter::RecordsOf(lightPoints_));
    writer.WriteSection(L"Machines", PageFileWriter::RecordsOf(machines_));
    writer.WriteSection(L"Schakelaar", PageFileWriter::RecordsOf(switches_));
    writer.WriteSection(L"Telecom", PageFileWriter::RecordsOf(telecoms_));
    writer.WriteSection(L"Overig", PageFileWriter::RecordsOf(accessories_));
    writer.WriteSection(L"Fire Alarm", PageFileWriter::RecordsOf(alarms_));
    writer.WriteSection(L"Omvormer", PageFileWriter::RecordsOf(inverters_));
    writer.WriteEmptySection(L"Solar Panel");
    // The section calls report nothing here; success or failure of the whole write comes from this
    // one result.
    return writer.Commit();
}

bool SituatieSchemaData::IsAccessoryTempPage() const {
    const std::wstring name = platform::FileNameOf(file_.Path());
    const std::wstring_view temporary = kAccessoryTempFile;
    // A longer name must not have '_' right before the suffix. "Situatieschema_AccessoryTemp.txt"
    // has 32 characters and the suffix 17, so index 14 is looked at, finds '_' and gives false.
    // Equal lengths are tested first, since the index would otherwise wrap below zero.
    return platform::EndsWith(name, temporary) &&
           (name.size() == temporary.size() || name[name.size() - temporary.size() - 1] != L'_');
}

} // namespace TranslateTo16
