/*
 * Fills in the block-of-flats counts so that one plan outweighs the others.
 */
#include "support/CapSizeProject.h"

namespace cap_size {

const std::wstring& MakeProject() {
    block_of_flats::Size size;
    // A room holds 20 symbols, so 2,000 symbols take 100 rooms.
    size.firstFlatRooms = kBigPlanSymbols / 20;
    size.totalRooms = 1000;
    size.textsPerFloorPlan = 20;
    return block_of_flats::MakeProject(kProject, size);
}

block_of_flats::PlanPages BigPlan(const CQuorvantelixView& view) {
    return block_of_flats::BiggestPlan(view);
}

} // namespace cap_size
