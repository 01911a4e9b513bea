#include "platform/LateLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

// A function no library has.
extern "C" int quorvantelix_absent_function();

namespace {

#define QV_C_FUNCTIONS(X) X(strlen) X(getpid)
QV_LATE_LIBRARY(C, "libc.so.6", QV_C_FUNCTIONS)
QV_LATE_LIBRARY(Missing, "libquorvantelix-absent.so.0", QV_C_FUNCTIONS)
#undef QV_C_FUNCTIONS
#define QV_HALF_FUNCTIONS(X) X(strlen) X(quorvantelix_absent_function)
QV_LATE_LIBRARY(Half, "libc.so.6", QV_HALF_FUNCTIONS)
#undef QV_HALF_FUNCTIONS

TEST(LateLibraryTest, GivesTheFunctionsOfALibraryOpenedOnFirstUse) {
    ASSERT_TRUE(C().loaded);
    EXPECT_EQ(C().strlen("plan"), 4u);
    EXPECT_EQ(C().getpid(), getpid());
    EXPECT_EQ(&C(), &C());
}

// A library that cannot be opened, or lacks one function, gives none, so a
// caller that asks `loaded` first never calls into half a library.
TEST(LateLibraryTest, GivesNoFunctionWhenTheLibraryOrAFunctionIsMissing) {
    EXPECT_FALSE(Missing().loaded);
    EXPECT_EQ(Missing().strlen, nullptr);
    EXPECT_FALSE(Half().loaded);
    EXPECT_EQ(Half().strlen, nullptr);
    EXPECT_EQ(Half().quorvantelix_absent_function, nullptr);
}

} // namespace
