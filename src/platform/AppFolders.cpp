/*
 * Works out the program's folders from the environment, with fallbacks for each variable. The data
 * folders hang off DataRoot, which is computed anew on each call, so a changed variable takes
 * effect at once. EnsureDataFolders creates the basic set, while the pictures folder is looked up
 * separately.
 */
#include "platform/AppFolders.h"

#include <glib.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// A variable set to an empty string counts as unset.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Tries HOME, then the user's password entry, then /tmp, so the result is not empty.
Path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) {
        return home;
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        return pw->pw_dir;
    }
    return "/tmp";
}

} // namespace

Path DataRoot() {
    if (const char* home = NonEmptyEnv("QUORVANTELIX_HOME")) {
        return home;
    }
    // The XDG rules ignore a relative data home.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return Path(xdg) / "Quorvantelix";
    }
    return HomeFolder() / ".local" / "share" / "Quorvantelix";
}

Path ProjectsFolder() {
    return DataRoot() / "Projects";
}
Path ConfigFolder() {
    return DataRoot() / "config";
}

Path SystemBackupsFolder() {
    Path folder = DataRoot() / "SystemBackups";
    CreateFolder(folder);
    return folder;
}
Path LocksFolder() {
    return ConfigFolder() / "locks";
}

bool EnsureDataFolders() {
    // Stops at the first folder that cannot be made; the later ones are then not tried.
    return CreateFolder(ProjectsFolder()) && CreateFolder(ConfigFolder()) && CreateFolder(LocksFolder());
}

Path PicturesFolder() {
    std::error_code ec;
    if (const char* named = NonEmptyEnv("XDG_PICTURES_DIR");
        named && named[0] == '/' && std::filesystem::is_directory(named, ec)) {
        return named;
    }
    // The user's folder settings (user-dirs.dirs), read afresh: they may have changed since the last choice.
    g_reload_user_special_dirs_cache();
    if (const gchar* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
        pictures && std::filesystem::is_directory(pictures, ec)) {
        return pictures;
    }
    return HomeFolder();
}

} // namespace platform
