/*
 * Builds the fixed address anew on each call, as the caller's own string.
 */
#include "common/SupportAddress.h"

std::wstring SupportAddress() {
    return L"support@quorvantelix.be";
}
