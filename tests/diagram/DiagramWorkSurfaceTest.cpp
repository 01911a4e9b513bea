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

// A commit whitens the band around its block and nothing else: a pixel drawn
// beyond it stays until a later block's band takes it in, and under a world
// transform the band is moved with it, as a fill of the band would be.
TEST_F(WorkSurfaceTest, ACommitWhitensItsBandAsAFillOfItWouldEvenWhereNothingNewWasDrawn) {
    manager.SetRequiredHeight(830);
    std::int32_t sheet = manager.AddSheet(L"K1", 0, false);
    platform::DeviceContext& dc = *manager.GetWorkDC();
    const platform::Bitmap& work = manager.GetWorkBitmap();
    auto commit = [&](const platform::Rect& area) {
        manager.SetWorkArea(area);
        platform::Point position{400, 300};
        ASSERT_EQ(manager.CommitWorkArea(position, 700, true, false, false, L"", false, sheet), 1);
    };
    dc.SetPixel(200, 550, platform::kBlack);
    dc.SetPixel(1000, 100, platform::kBlack); // beyond the band of the block at 190..210
    commit({190, 500, 210, 600});
    EXPECT_EQ(work.GetPixel(200, 550), platform::kWhite);
    EXPECT_EQ(work.GetPixel(1000, 100), platform::kBlack);
    commit({190, 500, 210, 600});
    EXPECT_EQ(work.GetPixel(1000, 100), platform::kBlack);
    commit({900, 200, 1000, 300}); // nothing drawn since, but its band holds the pixel
    EXPECT_EQ(InkLeft(), 0);

    dc.SetPixel(100, 550, platform::kBlack);
    dc.SetWorldTransform(platform::Transform::Translation(300, 0));
    dc.SetPixel(200, 550, platform::kBlack); // at 500, 550
    commit({190, 500, 210, 600});            // the band runs from 300 to 710
    dc.ResetWorldTransform();
    EXPECT_EQ(work.GetPixel(500, 550), platform::kWhite);
    EXPECT_EQ(work.GetPixel(100, 550), platform::kBlack);
    commit({190, 500, 210, 600});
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
