#pragma once

// The page files of a project folder as the open and the data upgrade walk
// them: regular files ending in ".txt", in the platform's sorted listing
// order (so the order, and everything numbered by it, is the same on every
// machine), each told apart by its exact, case-sensitive name prefix.

#include "platform/FileSystem.h"

#include <cstdint>
#include <string>
#include <vector>

// The page kinds as the main window's page menus number them.
enum PageFileKind : std::int32_t {
    kNoPage = 0,
    kBoxPage = 1,
    kSelvPage = 2,
    kDesignPage = 3,
    kFloorplanPage = 4,
    kSituationPage = 5,
    kTablePage = 7,
};

// The kind of a page file by its name prefix ("Grondplan_", "Situatieschema_",
// "AccessoryTemp", "Verdeelkast_", "SELV_", "Table_", "Ontwerp_"), and the
// prefix's length; kNoPage and 0 for any other name.
PageFileKind KindOfFile(const std::wstring& name, std::size_t& prefixLength);

// The page files of a folder in listing order: regular files ending in ".txt"
// whose name is longer than the extension. Folders, links to folders and
// other entries are left out.
std::vector<std::wstring> PageFilesOf(const platform::Path& folder);
