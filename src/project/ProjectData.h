#pragma once

// The project's own settings in "ProjectData.log" in its folder: the text size
// of new texts, whether circuits are shown numbered, the symbol size, the print
// order and the pages left out of printing, the data version, the scale of the
// single-line diagram and whether short-circuit currents are shown in ampere.
//
// One line a setting, "key: value", found by its key wherever it stands; a
// setter rewrites only its own line. The values are cached process-wide from
// their first reading until the next project switch (ResetProjectGlobals), so
// a ProjectData is only an accessor, made on the stack for each use. With no
// project open the getters answer their defaults and no file is touched.

#include "platform/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string>

class ProjectData {
public:
    virtual ~ProjectData();

    // Writes the eight lines of a new settings file into a project folder and
    // caches them. An empty version text takes the program's data version
    // ("026" of "1.026"); the text is written as given.
    bool CreateDefaultFile(const platform::Path& projectFolder, const std::wstring& versionText);

    // The data version of the named project (read afresh, and cached), or of
    // the open project when the name is empty.
    std::int32_t GetDataVersion(const std::wstring& projectName = std::wstring());
    void SetDataVersion(std::int32_t version);
    // Writes the data version into the settings file of a project folder that
    // is not the open project (the upgrade's working copy): the cache is left
    // alone and nothing is shown; false when the file could not be written.
    bool SetDataVersion(std::int32_t version, const platform::Path& projectFolder);

    // Text size of new text elements; 15 when not given.
    std::int32_t GetFontSize();
    void SetFontSize(std::int32_t size);

    // The symbol sizes the Formaat command offers, in percent, and the size
    // of a new project.
    static constexpr std::int32_t kFormatMinimum = 55;
    static constexpr std::int32_t kFormatMaximum = 100;
    static constexpr std::int32_t kDefaultFormat = 70;

    // Symbol size in percent: a "Formaat:" value that is no whole number
    // from kFormatMinimum to kFormatMaximum (letters, 0, no line, a file that
    // cannot be read) is kDefaultFormat. The project's size, once read, set or
    // written with a new file, is handed down to the shared symbol pictures.
    std::int32_t GetFormat();
    void SetFormat(std::int32_t format);

    // Display scale of the single-line diagram in percent.
    std::int32_t GetEendraadScale();
    void SetEendraadScale(std::int32_t scale);

    // The page lists of the print-order dialog, stored verbatim.
    std::wstring GetPrintOrder();
    void SetPrintOrder(const std::wstring& order);
    std::wstring GetDoNotPrintList();
    void SetDoNotPrintList(const std::wstring& list);

    // "Namen Met Nummers": circuits shown as numbers instead of letters.
    bool GetNamesWithNumbers();
    void ToggleNamesWithNumbers();

    // "Kortsluitstroom In A": short-circuit currents shown in ampere.
    bool GetShortCircuitCurrent();
    void ToggleShortCircuitCurrent();

    // GetDataVersion of a named project, and whether its settings file could
    // be read: nothing, after the file error is shown, when the file is there
    // but unreadable or no text. A missing file, or one without the version
    // line, is version 0: the oldest projects have none.
    std::optional<std::int32_t> ReadDataVersion(const std::wstring& projectName);
};

// Hands out the next element id of the open project: 1 after a reset.
std::int32_t NextElementId();
// Makes sure later ids lie above an id read from a file.
void RaiseElementId(std::int32_t id);
// The last element id handed out or raised to: 0 after a reset.
std::int32_t LastElementId();
// Returns every cached setting to "not read" and the element-id counter to 0,
// and forgets which damaged installation data was told; called whenever
// another project, or none, is taken up.
void ResetProjectGlobals();
