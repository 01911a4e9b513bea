#pragma once

// The Demo project's pristine page and settings files, carried inside the
// program exactly as they are stored (Windows-1252, CRLF). They are made by
// the program itself (tools/MakeDemo.cpp) and laid into "Demo/version" by
// InstallDemoVersion.

#include <string>
#include <string_view>
#include <vector>

struct DemoFile {
    const wchar_t* name;
    std::string_view bytes;
};

const std::vector<DemoFile>& DemoFiles();

// The floor plan whose background picture the Demo draws when it is installed.
inline constexpr wchar_t kDemoBackgroundFile[] = L"Background_Gelijkvloers.bmp";
