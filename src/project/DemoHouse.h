#pragma once

// The house of the Demo project: the ground floor of a small detached
// single-family house, as its floor plan "Gelijkvloers" draws it (walls in
// page units of the plan), and the picture under that plan: the plot with its
// garden, terrace, drive and street, and the rooms' names and furniture,
// drawn to fit the walls. The Demo's pages are made to this outline; the
// picture is drawn afresh wherever the Demo is installed.

#include "platform/Bitmap.h"
#include "platform/Region.h"

namespace demo_house {

// The outer walls' corners and the inner walls' ends.
inline constexpr platform::Rect kOutline{250, 150, 1150, 700};
// Living room to the left, kitchen to the right above the hall and the bathroom.
inline constexpr std::int32_t kLivingWallX = 650;
inline constexpr std::int32_t kKitchenWallY = 400;
inline constexpr std::int32_t kBathroomWallX = 900;

// The background picture of the floor plan: 1400 by 800 pixels, laid at page
// point (15, 15).
platform::Bitmap DrawBackground();

} // namespace demo_house
