#include "common/ProgramVersion.h"

#include "ProductVersion.h"

#include <cstddef>

std::wstring ShortenProductVersion(const std::wstring& productVersion) {
    std::wstring shortForm = productVersion.substr(0, 3);
    for (std::size_t position : {std::size_t{4}, std::size_t{6}}) {
        if (position < productVersion.size()) {
            shortForm += productVersion[position];
        }
    }
    return shortForm;
}

std::wstring GetProgramVersion() {
    // The version is a build constant, so it is worked out on the first call and kept.
    static const std::wstring shortForm = ShortenProductVersion(QV_PRODUCT_VERSION);
    return shortForm;
}
