#pragma once

// Files that come with the program and belong in the configuration folder:
// the terms of use in three languages ("LicenseNL.txt", "LicenseFR.txt",
// "LicenseEN.txt"). The program carries them built in and puts a missing one
// in place at start-up, as an installation would have.

#include <string_view>
#include <vector>

struct BuiltInFile {
    const char* name;
    std::string_view utf8; // the text as kept in the sources
};

const std::vector<BuiltInFile>& BuiltInFiles();

// Writes every built-in file that the configuration folder lacks, as a text
// file of the program (Windows-1252, CRLF). A file already there is left as it
// is, so a maker's or the user's own version wins. False when one could not be
// written.
bool InstallMissingConfigFiles();
