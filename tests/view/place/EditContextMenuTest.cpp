/*
 * Checks the context menu table against the string table: each item's triplet starts with its
 * Dutch caption and has a third text, and the end items keep their ids.
 */
#include "view/place/EditContextMenu.h"

#include "common/LanguageStrings.h"

#include <gtest/gtest.h>

namespace {

TEST(EditContextMenu, EveryItemShowsItsTripletWhoseDutchTextIsTheResources) {
    for (const EditContextMenuItem& item : kEditContextMenuItems) {
        EXPECT_EQ(StringTableText(item.captionTriplet), item.dutchCaption) << item.commandId;
        EXPECT_FALSE(StringTableText(item.captionTriplet + 2).empty()) << item.commandId;
    }
    EXPECT_EQ(kEditContextMenuItems.front().commandId, 32827);
    EXPECT_EQ(kEditContextMenuItems.back().commandId, 32969);
}

} // namespace
