// Where the sources, this test binary and the editor lie in the build that made
// this binary. They are compiled into one small generated source per test binary
// rather than into every test, so that a test's object does not depend on the
// folder the clone stands in and the compiler cache serves it to every clone.
#pragma once

namespace testing_support {

// The source tree's root, where the committed fixtures lie.
const char* SourceDir();
// This test binary itself, for tests that start it again as a child process.
const char* HelperBinary();
// The editor's executable; empty in the binaries of the core's tests.
const char* AppBinary();

} // namespace testing_support

#define QV_SOURCE_DIR (::testing_support::SourceDir())
#define QV_HELPER_BINARY (::testing_support::HelperBinary())
#define QV_APP_BINARY (::testing_support::AppBinary())
