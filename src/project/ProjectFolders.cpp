#include "project/ProjectFolders.h"

void DeleteProjectFolder(const std::wstring&) {}

void DeleteTempProjectFolders() {}
