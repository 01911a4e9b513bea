#include "DiagramFixture.h"

namespace {

class WorkSurfaceTest : public DiagramTest {
protected:
    // Pixels of the work surface that are not white.
    std::int32_t InkLeft() const {
        const platform::Bitmap& work = manager.GetWorkBitmap();
        std::int32_t ink = 0;
        for (std::int32_t y = 0; y < work.Height(); ++y) {
            for (std::int32_t x = 0; x < work.Width(); ++x) {
                ink += work.GetPixel(x, y) != platform::kWhite ? 1 : 0;
            }
        }
        return ink;
    }
};

// A wire drawn up from the anchor touches the anchor's own row, one below the
// block's bottom: the commit must whiten it too, or the next block drawn at
// the anchor carries that pixel onto its sheet.
TEST_F(WorkSurfaceTest, TheAnchorPixelBelowACommittedBlockIsWhitenedWithIt) {
    manager.SetRequiredHeight(830);
    std::int32_t sheet = manager.AddSheet(L"K1", 0, false);
    manager.SetWorkArea({190, 500, 210, 600});
    manager.GetWorkDC()->MoveTo(200, 600);
    manager.GetWorkDC()->LineTo(200, 500);
    ASSERT_EQ(manager.GetWorkBitmap().GetPixel(200, 600), platform::kBlack);
    platform::Point position{400, 300};
    ASSERT_EQ(manager.CommitWorkArea(position, 700, true, false, false, L"", false, sheet), 1);
    EXPECT_EQ(manager.GetPageBitmap(sheet)->GetPixel(410, 350), platform::kBlack);
    EXPECT_EQ(InkLeft(), 0);
}

// Every block of a generation is committed, so nothing drawn is left behind
// on the work surface for a later block to pick up.
TEST_F(WorkSurfaceTest, AGenerationOfTwoBoxesLeavesTheWorkSurfaceWhite) {
    K1();
    BoxData& k2 = AddBox(L"K2");
    CProtectObject& k2Device = Device(k2, 20, L"K2:A");
    k2Device.SetConnectionChain({&k2Device, &Meter()});
    CProtectObject& k1Device = boxes.front().ProtectionDevices().front();
    for (std::int32_t i = 0; i < 12; ++i) {
        Plug& plug = AddPlug(100 + i, L"K1:A" + std::to_wstring(i + 1), k1Device);
        plug.SetPoints({300, 300}, {300, 300}, false, false);
    }
    manager.Generate(true);
    ASSERT_GE(manager.PageCount(), 2);
    EXPECT_EQ(InkLeft(), 0);
}

} // namespace
