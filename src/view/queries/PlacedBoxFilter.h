#pragma once

// The box list an accessory may link to, less the boxes already on the plan:
// a distribution-box accessory (kind 531) stands for one box page and carries
// its name as label, and a box that stands on the situation plan is not
// offered a second time. The view's RemovePlacedBoxesFromList runs this on its
// current situation plan.

#include <string>

class SituatieSchemaData;

// Takes out of a list of names, each followed by ';', every name that equals
// the label of a kind-531 accessory of the plan. Names go whole and are
// compared case-sensitively, so a box B leaves the name AB alone; an accessory
// without a label takes nothing out.
void RemovePlacedBoxesFromList(SituatieSchemaData& plan, std::wstring& list);
