#pragma once

// The e-mail address of the maker's technical services, which ends every
// message that asks the user to contact them. One setting for all texts.

#include <string>

std::wstring SupportAddress();
