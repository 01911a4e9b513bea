#pragma once

// "AdministrationData.txt" of a project folder, and the three commands that
// fill it: editing the open project's administrative data, making a new
// project and copying a project under a new name. The file holds the twelve
// fields of an AdminDataRecord, one a line as "label:      value", read back
// by position. An accessor made on the stack for each use; nothing is cached.

#include "platform/FileSystem.h"
#include "project/AdminDataRecord.h"

#include <cstdint>
#include <string>

class AdminData {
public:
    AdminData();
    virtual ~AdminData();

    // Fills the record from the named project's file: 1 when an older file
    // marked the installation as dating from before 1 October 1981 (the file
    // is then rewritten without that line), 0 otherwise, -1 when the file
    // could not be opened. With no name nothing is read and the first eleven
    // fields are empty, as from an empty file.
    std::int32_t Read(AdminDataRecord& record, const std::wstring& projectName);
    // Writes the twelve lines to a file, atomically.
    bool Write(const AdminDataRecord& record, const platform::Path& file);
    // The "Backup Location:" of a project folder's file, read without a word
    // and without writing anything: empty when none is set or the file cannot
    // be read. For the start-up, which cleans those locations.
    static std::wstring BackupLocationIn(const platform::Path& projectFolder);

    // Edits the open project's data in the dialog and writes them on OK.
    void Edit();
    // Asks for the data of a new project and makes its folder with the
    // administrative and settings files; the name comes back in `newName`.
    bool NewProject(std::wstring& newName);
    // Copies a project's files under a new name asked for in the dialog:
    // 1 copied, 0 cancelled, -1 failed. A source another instance has open is
    // refused with message 15 of "CMainFrame" before anything is asked.
    std::int32_t CopyProject(const std::wstring& sourceName, std::wstring& newName);
};
