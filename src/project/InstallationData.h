#pragma once

// "InputInstallatieData.txt" of the open project: its twenty label lines,
// read by position, the answers the rest of the program asks about the
// buildings and the meter box, and the installation data dialog for the open
// project and for a new one. An accessor made on the stack; it caches the
// buildings list and the meter-box building for its own lifetime only, so a
// new accessor always reads the file on its first question. With no project
// open nothing is read or written and the answers are those of an empty file.

#include "platform/FileSystem.h"
#include "project/InstallationDataRecord.h"

#include <cstdint>
#include <optional>
#include <string>

class InstallationData {
public:
    InstallationData();
    virtual ~InstallationData();

    // Fills the record from the open project's file. A file of an older form
    // (fewer than twenty lines, connection type "1x230V") is brought to the
    // current form and rewritten at once. Without `closeWhenDone` the file
    // stays the one that a following Save with `fileAlreadyOpen` writes.
    // True when the record came from the open project.
    bool Load(InstallationDataRecord& record, bool closeWhenDone);
    // Writes the record. `fileAlreadyOpen` is the dialog's path: the file of
    // the preceding Load or EditForNewProject is written, and the meter-box
    // building, which the dialog holds by name, is stored by its number.
    // Otherwise the open project's file is written as the record stands.
    bool Save(const InstallationDataRecord& record, bool fileAlreadyOpen);

    // The command that edits the open project's installation data; true when saved.
    bool EditInDialog();
    // Asks the installation data of a just-made project; true when saved.
    bool EditForNewProject(const std::wstring& projectName);

    // The buildings list as stored, removed buildings included.
    std::wstring GetBuildings();
    // The number of buildings that are not removed.
    std::int32_t CountBuildings();
    // The name of the building with the given number (decimal text); any other
    // text is returned as it is.
    std::wstring GetBuildingName(const std::wstring& building);
    // The number of a building (decimal text); empty for a name not listed.
    std::wstring GetBuildingNumber(const std::wstring& name);
    // The floors of a building; unchanged for a name not listed.
    void GetFloorRange(const std::wstring& name, std::int32_t& lowest, std::int32_t& highest);
    // The meter-box building as stored: its number.
    std::wstring GetMeterBoxBuilding();
    std::wstring GetMeterBoxFloor();

private:
    void LoadForQuery();

    // The file a dialog's save writes to.
    std::optional<platform::Path> dialogFile_;
    std::wstring buildings_;
    std::wstring meterBoxBuilding_;
};
