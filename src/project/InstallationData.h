#pragma once

// "InputInstallatieData.txt" of the open project: its twenty labelled lines,
// the answers the rest of the program asks about the buildings and the meter
// box, and the installation data dialog for the open project and for a new
// one. An accessor made on the stack; it caches the buildings list and the
// meter-box building for its own lifetime only, so a new accessor always reads
// the file on its first question. With no project open nothing is read or
// written and the answers are those of an empty file.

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
    // (a missing or empty file, fewer than twenty lines, connection type
    // "1x230V") is brought to the current form and rewritten at once. Without
    // `closeWhenDone` the file stays the one that a following Save with
    // `fileAlreadyOpen` writes. True when the record came from the open
    // project. A file that does not read as its labelled lines (see
    // CheckFile) is refused with its read error and left as it is.
    bool Load(InstallationDataRecord& record, bool closeWhenDone);
    // Whether a project folder's file is missing or reads as its labelled
    // lines: each line the label of the text it holds, in their order, ended
    // by its line end, in the current form or in one that Load brings to it.
    // Anything else (bytes that are no stored text, a line cut inside its
    // text, a label that is not the one expected at its line) is refused with
    // the read error, which names the file. Nothing is written. The file of a
    // project whose data version lies below 21 keeps the lines of its time
    // until the upgrade's step to 21 adds the cable lines, and only has to
    // hold stored text; the upgrade's finishing then loads what the step
    // made. A refusal is told once: a later load or check that finds the
    // same bytes refuses without a box, until the next project switch
    // (ResetProjectGlobals).
    static bool CheckFile(const platform::Path& projectFolder, std::int32_t dataVersion);
    // Forgets which damaged file was told (ResetProjectGlobals).
    static void ForgetToldDamage();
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
