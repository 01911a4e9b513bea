#pragma once

// A C library of the platform layer opened on its first use instead of at the
// program's start. The libraries for PDF backgrounds, project archives and web
// requests (with theirs: certificates, Unicode tables, Kerberos) take the
// loader tens of milliseconds and the program several megabytes at every start
// while most sessions never use them.
//
// A file that uses such a library lists its functions once:
//
//     #define QV_ZIP_FUNCTIONS(X) X(zip_open) X(zip_close)
//     QV_LATE_LIBRARY(Zip, QV_ZIP_SONAME, QV_ZIP_FUNCTIONS)
//
// and calls them as Zip().zip_open(...). Zip().loaded tells whether the library
// and every listed function were found; when not, every function is null, so
// each way into the library asks first.

#include <dlfcn.h>

namespace platform::late_library {

// The library's handle, opened once and kept for the program's life; null
// when it cannot be opened.
inline void* Open(const char* soname) {
    return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

// The function `name` of the open library into `slot`; false when missing.
template <typename Function> bool Bind(void* library, Function*& slot, const char* name) {
    slot = library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
    return slot != nullptr;
}

} // namespace platform::late_library

#define QV_LATE_LIBRARY_SLOT(name) decltype(&::name) name = nullptr;
#define QV_LATE_LIBRARY_BIND(name) &&::platform::late_library::Bind(library, functions.name, #name)

// A struct `Name##Functions` with one pointer per listed function, and
// `Name()`, which opens the library the first time it is called (safely from
// any thread) and gives them.
#define QV_LATE_LIBRARY(Name, soname, LIST)                                                                            \
    struct Name##Functions {                                                                                           \
        bool loaded = false;                                                                                           \
        LIST(QV_LATE_LIBRARY_SLOT)                                                                                     \
    };                                                                                                                 \
    const Name##Functions& Name() {                                                                                    \
        static const Name##Functions loadedOnce = [] {                                                                 \
            Name##Functions functions;                                                                                 \
            void* library = ::platform::late_library::Open(soname);                                                    \
            if (library != nullptr && (true LIST(QV_LATE_LIBRARY_BIND))) {                                             \
                functions.loaded = true;                                                                               \
                return functions;                                                                                      \
            }                                                                                                          \
            if (library != nullptr) {                                                                                  \
                dlclose(library);                                                                                      \
            }                                                                                                          \
            return Name##Functions{};                                                                                  \
        }();                                                                                                           \
        return loadedOnce;                                                                                             \
    }
