// A distribution box drawn as a tree: the feeder at the bottom, the devices it
// feeds above it, each with its circuit and the devices it feeds in turn;
// references to other boxes fed from a device; and the supplies that start the
// trees of the boxes that the main box does not feed.

#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "diagram/EendraadschemaManager.h"
#include "model/CProtectObject.h"
#include "project/ComponentNames.h"
#include "project/InstallationData.h"

#include <algorithm>
#include <set>

namespace {

// An empty chain yields the element itself, so the result is null only when the last chain entry
// is null.
const CSituatieschemaObject* ChainEnd(const CSituatieschemaObject& element) {
    const auto& chain = element.GetConnectionChain();
    return chain.empty() ? &element : chain.back();
}

// An element without a chain matches its own id, which is why callers also compare the device's id
// with the feeder's.
bool ChainEndsAt(const CSituatieschemaObject& element, std::int32_t id) {
    const CSituatieschemaObject* end = ChainEnd(element);
    return end && end->GetId() == id;
}

// "B2:A3" gives "B2"; a designation without a colon gives an empty string, which callers read as
// belonging to no box.
std::wstring BoxReferenceOf(const std::wstring& designation) {
    const std::size_t colon = designation.find(L':');
    return colon == std::wstring::npos ? std::wstring() : designation.substr(0, colon);
}

// The closing underscore keeps ids apart in a search: "_12_" is not found inside "_112_".
std::wstring IdToken(const CQuorvantelixDraw& element) {
    return std::to_wstring(element.GetId()) + L"_";
}

} // namespace

// Draws one level of the tree and calls itself for each device it places, so the whole branch
// above a device is finished before its neighbour starts. Returns 1 on success, also for a box
// that does not exist, and -1 when no sheet can be had; any other code comes from a commit and is
// passed up unchanged. On return, position is where the last device was joined.
std::int32_t EendraadschemaManager::DrawDevicesFedBy(const std::wstring& feeder, std::int32_t feederId,
                                                     platform::Point& position, std::int32_t box, bool withCircuits) {
    BoxData* page = BoxAt(box);
    if (!page) {
        return 1;
    }
    const std::wstring boxName = page->GetName();
    const std::int32_t firstSheet = FindOrAddSheet(boxName, false);
    if (firstSheet == -1) {
        return -1;
    }
    // Kept to find out later whether drawing the circuit components used up any room.
    const std::int32_t firstColumnEnd = ColumnEnd(firstSheet);
    std::wstring period;
    // The first device with the feeder's designation settles the period; if that one is a surge
    // protector, the period stays empty.
    for (CProtectObject& device : page->ProtectionDevices()) {
        if (device.GetCircuitName() == feeder) {
            if (device.GetKindId() != CProtectObject::kSurgeProtector) {
                period = device.GetInstallationDate();
            }
            break;
        }
    }
    // The components get a copy of position, so the devices below start from the same point
    // whether or not components were drawn.
    if (withCircuits) {
        if (const std::int32_t r = DrawCircuitComponents(feeder, position, box, period); r != 1) {
            return r;
        }
    }
    std::int32_t sheet = FindOrAddSheet(boxName, false);
    if (sheet == -1) {
        return -1;
    }
    const bool nothingMoved = sheet == firstSheet && ColumnEnd(sheet) == firstColumnEnd;
    bool anyFed = false;
    std::int32_t previousSheet = firstSheet;
    // The insert into drawnDevices_ comes last in the test, so a device is marked only once it has
    // passed the other conditions. The mark also ends the recursion when devices feed each other
    // in a circle.
    for (CProtectObject& device : page->ProtectionDevices()) {
        if (device.GetKindId() == CProtectObject::kSurgeProtector || !ChainEndsAt(device, feederId) ||
            device.GetId() == feederId || !drawnDevices_.insert(device.GetId()).second) {
            continue;
        }
        anyFed = true;
        ResetWorkArea();
        // After the drawing call, outlet.x less 200 is the offset from the pen to the point where
        // the device's own branch continues.
        platform::Point outlet{workArea_.left, workArea_.bottom};
        device.DrawInDiagram(outlet, workArea_, *workDc_);
        outlet.x -= 200;
        sheet = FindOrAddSheet(boxName, false);
        if (sheet == -1) {
            return -1;
        }
        platform::Point block;
        // A black pixel just above the pen means something already stands there. The device then
        // goes 30 to the right of the column end, as it does when the sheet is no longer the one
        // this level began on.
        if (!SheetPixelIsBlack(sheet, position.x, position.y - 10) && sheet == firstSheet) {
            block.x = position.x + workArea_.left - 200;
        } else {
            block.x = ColumnEnd(sheet) + 30;
        }
        block.y = position.y;
        // The y axis points down, so a drawing that rises above the anchor gives a negative shift.
        // With the anchor at 300 and the top at 260, the block moves up by 40.
        if (workArea_.top != AnchorY() && position.y != BottomRowY()) {
            block.y += workArea_.top - AnchorY();
        }
        // ConnectCommittedPiece compares this y with the one after the commit to see whether the
        // piece was moved to another row.
        const platform::Point before = block;
        if (const std::int32_t r =
                CommitWorkArea(block, position.y, true, false, false, device.GetCircuitName(), true, sheet);
            r != 1) {
            return r;
        }
        FilePositionsAlongChain(device, block, sheet, true);
        // Work goes on with a copy; position takes over the joined point only after the whole
        // branch above this device has succeeded.
        platform::Point pen = position;
        std::int32_t lastTop = -1;
        ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, position.y, before, block);
        // The branch, the references and the surge protection all start at the top of the
        // committed block. Each gets its own point, because the first two calls move the one they
        // are given.
        platform::Point subtree{pen.x + outlet.x, block.y};
        std::int32_t r = DrawDevicesFedBy(device.GetCircuitName(), device.GetId(), subtree, box, true);
        if (r == 1) {
            platform::Point feeds{pen.x + outlet.x, block.y};
            r = DrawFeedsToOtherBoxes(device.GetCircuitName(), device.GetId(), feeds, box, sheet);
        }
        if (r == 1) {
            r = DrawSurgeProtection(device.GetId(), {pen.x + outlet.x, block.y}, box, sheet);
        }
        if (r != 1) {
            return r;
        }
        position = pen;
    }
    // DrawCircuitComponents writes the period itself when it has components. This covers the bare
    // device, with neither components nor fed devices, and so avoids writing the text twice.
    if (!anyFed && nothingMoved) {
        DrawInstallationPeriod(period, firstSheet, position);
    }
    return 1;
}

// Draws an arrow with a designation for each device in another box whose chain ends at this
// feeder. The device is not entered in drawnDevices_, so its own box can still draw it. Position
// moves along with each reference.
std::int32_t EendraadschemaManager::DrawFeedsToOtherBoxes(const std::wstring& feeder, std::int32_t feederId,
                                                          platform::Point& position, std::int32_t box,
                                                          std::int32_t sheet) {
    (void)feeder;
    if (!boxes_) {
        return 1;
    }
    std::int32_t index = 0;
    std::int32_t previousSheet = sheet;
    for (BoxData& other : *boxes_) {
        // The index advances on skipped boxes too, which keeps it in step with the list. The box
        // itself is skipped because DrawDevicesFedBy handles its devices.
        if (index++ == box) {
            continue;
        }
        for (CProtectObject& device : other.ProtectionDevices()) {
            if (device.GetKindId() == CProtectObject::kSurgeProtector || !ChainEndsAt(device, feederId) ||
                device.GetId() == feederId) {
                continue;
            }
            ResetWorkArea();
            DrawOutgoingReference(L"", FormatComponentReference(device.GetCircuitName()));
            platform::Point block;
            block.x = !SheetPixelIsBlack(sheet, position.x, position.y - 10) ? position.x + workArea_.left - 200
                                                                             : ColumnEnd(sheet) + 30;
            block.y = position.y;
            // The lift is the full height of the reference: a top of 240 and a bottom of 301 raise
            // the block by 61.
            if (workArea_.top != AnchorY() && position.y != BottomRowY()) {
                block.y += workArea_.top - workArea_.bottom;
            }
            const platform::Point before = block;
            if (const std::int32_t r = CommitWorkArea(block, position.y + 1, true, false, false, L"", false, sheet);
                r != 1) {
                return r;
            }
            // Must run before ConnectCommittedPiece, which resets the work area these offsets are
            // taken from.
            OffsetPendingTexts(block.x - workArea_.left, block.y - workArea_.top, sheet);
            std::int32_t lastTop = -1;
            ConnectCommittedPiece(position, lastTop, previousSheet, sheet, position.y, before, block);
        }
    }
    return 1;
}

// Places the drawn group on top of the previous one in the circuit's column, files the positions
// of its members and draws the joining line. A missing box counts as a missing sheet and gives -1.
std::int32_t EendraadschemaManager::CommitComponentGroup(const std::vector<CSituatieschemaObject*>& components,
                                                         std::int32_t first, std::int32_t count, platform::Point& pen,
                                                         std::int32_t& lastTop, std::int32_t baseY, std::int32_t box,
                                                         std::int32_t& previousSheet) {
    BoxData* page = BoxAt(box);
    // Stacks upwards with a gap of 20: a lastTop of 800 and a drawing from 240 to 300 give 800 -
    // 60 - 20 = 720.
    platform::Point block{pen.x + workArea_.left - 200, lastTop + workArea_.top - workArea_.bottom - 20};
    std::int32_t sheet = page ? FindOrAddSheet(page->GetName(), false) : -1;
    if (sheet == -1) {
        return -1;
    }
    const platform::Point before = block;
    if (const std::int32_t r = CommitWorkArea(block, baseY, false, false, false, L"", false, sheet); r != 1) {
        return r;
    }
    FileGroupPositions(components, first, count, block, sheet);
    ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, baseY, before, block);
    return 1;
}

// Follows the last chain entry from feeder to feeder until a "Tellerkast" turns up. The visited
// set ends the walk when the feeders form a circle, and a null element gives false.
bool EendraadschemaManager::IsFedFromMeterCabinet(const CSituatieschemaObject* element) const {
    std::set<const CSituatieschemaObject*> visited;
    while (element && visited.insert(element).second) {
        const auto& chain = element->GetConnectionChain();
        // The last entry is tested here as well, because a chain with a single entry ends the walk
        // just below.
        if (element->GetTypeName() == L"Tellerkast" ||
            (!chain.empty() && chain.back() && chain.back()->GetTypeName() == L"Tellerkast")) {
            return true;
        }
        if (chain.size() <= 1) {
            return false;
        }
        element = chain.back();
    }
    return false;
}

// Draws the framed text, an arrowhead touching the frame and a line of 20 to the right, and
// returns the x where the line ends. With a left edge of 200 and a text width of 60, the frame
// ends at 268 and the result is 288.
std::int32_t EendraadschemaManager::DrawSupplyReference(const std::wstring& text, ExternalElement* supply, bool riser) {
    platform::DeviceContext& dc = *workDc_;
    const std::int32_t x = workArea_.left;
    const std::int32_t y = workArea_.bottom;
    const std::int32_t w = MeasureTextWidth(text, 0.0, false, dc, -1);
    dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
    dc.Rectangle({x, y - 10, x + w + 8, y + 10});
    // The text waits on the pending page in work area coordinates; the caller has to shift it once
    // the block has its place.
    AddDeferredText(x + 4, y - 6, 0.0, false, text, kPendingPage, -1, -1, 0);
    const std::int32_t x1 = x + w + 8;
    dc.MoveTo(x1, y);
    dc.LineTo(x1 + 6, y - 4);
    dc.MoveTo(x1, y);
    dc.LineTo(x1 + 6, y + 4);
    dc.MoveTo(x1, y);
    dc.LineTo(x1 + 20, y);
    std::int32_t xEnd = x1 + 20;
    workArea_.top = y - 10;
    workArea_.right = xEnd + 1;
    workArea_.bottom = y + 11;
    if (supply) {
        platform::Point point{xEnd - 1, y};
        supply->DrawInDiagram(point, workArea_, L"", true, dc);
        dc.MoveTo(point.x + 50, y);
        dc.LineTo(point.x + 70, y);
        xEnd = point.x + 70;
        workArea_.right = std::max(workArea_.right, xEnd + 1);
    }
    if (riser) {
        dc.MoveTo(xEnd, y);
        dc.LineTo(xEnd, workArea_.top);
    }
    workArea_.right = std::max(workArea_.right, workArea_.left + 100);
    return xEnd;
}

// Starts one tree per feeder in each box that needs its own supply: a reference on the bottom row,
// the cable data along a line, then the devices fed. Stops at the first result other than 1.
std::int32_t EendraadschemaManager::DrawBoxSupplies(const std::wstring& mainBoxReference) {
    if (!boxes_ || boxes_->empty()) {
        return 1;
    }
    std::int32_t boxIndex = -1;
    for (BoxData& box : *boxes_) {
        ++boxIndex;
        // Kept per box, so several devices on one feeder share a supply, while the same feeder can
        // still start a tree in another box.
        std::wstring done = L"_";
        for (CProtectObject& device : box.ProtectionDevices()) {
            const std::wstring own = BoxReferenceOf(device.GetCircuitName());
            const auto& chain = device.GetConnectionChain();
            if (device.GetKindId() == CProtectObject::kSurgeProtector || chain.size() <= 1 || !chain.back()) {
                continue;
            }
            CSituatieschemaObject& feeder = *chain.back();
            const std::wstring feederBox = BoxReferenceOf(feeder.GetCircuitName());
            const std::wstring key = L"_" + IdToken(feeder);
            bool draw = false;
            // A feeder in another box gets a supply here only if it leads back to the meter
            // cabinet. A feeder without a box prefix gets one unless the device sits in the main
            // box.
            if (done.find(key) != std::wstring::npos) {
                draw = false;
            } else if (!feederBox.empty() && feederBox != own && IsFedFromMeterCabinet(&feeder)) {
                draw = true;
            } else if (!feederBox.empty() || own == mainBoxReference) {
                draw = false;
            } else {
                draw = true;
            }
            if (!draw) {
                continue;
            }
            done += IdToken(feeder);
            std::int32_t sheet = FindOrAddSheet(own, false);
            if (sheet == -1) {
                return -1;
            }
            const bool deviceFeeder = feeder.IsProtectionKind();
            const std::wstring text =
                feederBox.empty() ? LoadLanguageString(5102) : FormatComponentReference(feeder.GetCircuitName());
            ResetWorkArea();
            const std::int32_t endX = DrawSupplyReference(text, nullptr, false);
            // Starts right of whatever reaches furthest on the sheet, with a gap of 100 except at
            // 60: an end of 400 gives 500, an end of 60 stays 60.
            const std::int32_t m = std::max(ColumnEnd(sheet), BottomRowEnd(sheet));
            platform::Point position{m + (m != 60 ? 100 : 0), BottomRowY()};
            if (const std::int32_t r =
                    CommitWorkArea(position, BottomRowY(), true, false, true, device.GetCircuitName(), false, sheet);
                r != 1) {
                return r;
            }
            OffsetPendingTexts(position.x - workArea_.left, position.y - workArea_.top, sheet);
            // Turns the line's end from work area into sheet coordinates: a position of 500 and an
            // endX of 288 give 588.
            const std::int32_t connX = position.x + endX - 200;
            const std::int32_t lineY = position.y + 10;
            Sheet& target = *At(sheet);
            target.bottomRowEnd = connX;

            std::wstring type, cableClass, cores, section, earth, auxCount, auxSection, method, distance;
            // The cast below relies on IsProtectionKind. For other feeders the cable data comes
            // from the project's installation record, and the distance stays empty.
            if (deviceFeeder) {
                auto& d = static_cast<CProtectObject&>(feeder);
                type = d.GetCableType();
                cableClass = d.GetCableClass();
                cores = d.GetCoreCount();
                section = d.GetWireSection();
                earth = d.GetEarthCoreInSheath();
                auxCount = d.GetAuxConductorCount();
                auxSection = d.GetAuxConductorSection();
                FormatMountingCode(d.GetMountingMethod(), method, true);
                if (!d.GetDistance().empty()) {
                    distance = d.GetDistance() + L"m";
                }
            } else {
                using R = InstallationDataRecord;
                InstallationDataRecord data;
                InstallationData().Load(data, true);
                type = data[R::kCableType];
                cableClass = data[R::kCableClass];
                cores = data[R::kCores];
                section = data[R::kWireSection];
                earth = data[R::kEarthInSheath];
                auxCount = data[R::kAuxConductorCount];
                auxSection = data[R::kAuxConductorSection];
                FormatMountingCode(data[R::kMounting], method, false);
            }
            std::wstring code;
            // Three cores with earth "Ja" and section "2,5" give "3G2,5", with any other earth
            // value "3X2,5"; an auxiliary conductor adds a part such as "+1X6". With all four
            // values empty there is no code.
            if (!cores.empty() || !section.empty() || !auxCount.empty() || !auxSection.empty()) {
                code = cores + (earth == L"Ja" ? L"G" : L"X") + section;
                if (!auxCount.empty() || !auxSection.empty()) {
                    code += L"+" + auxCount + L"X" + auxSection;
                }
            }
            std::int32_t y = lineY - 12;
            // The mounting method comes nearest the line with the code 8 higher; an empty text
            // leaves no gap.
            for (const std::wstring* above : std::initializer_list<const std::wstring*>{&method, &code}) {
                if (!above->empty()) {
                    AddDeferredText(connX, y, 0.0, false, *above, sheet, -1, -1, 0);
                    y -= 8;
                }
            }
            y = lineY;
            for (const std::wstring* below :
                 std::initializer_list<const std::wstring*>{&type, &cableClass, &distance}) {
                if (!below->empty()) {
                    AddDeferredText(connX, y, 0.0, false, *below, sheet, -1, -1, 0);
                    y += 10;
                }
            }
            platform::DeviceContext& dc = *target.dc;
            std::int32_t w = 0;
            // Used only for measuring. The separators are present even when the values are empty,
            // so the line keeps some length without any cable data.
            const std::wstring longest = cores + L"G" + section + L"+" + auxCount + L"X" + auxSection;
            for (const std::wstring* measured :
                 std::initializer_list<const std::wstring*>{&cableClass, &type, &longest, &distance, &method}) {
                w = std::max(w, MeasureTextWidth(*measured, 0.0, false, dc, -1));
            }
            w += 20;
            dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
            // The line runs right under the texts, rises 34 and returns to the left edge of the
            // reference, where the tree then starts.
            dc.MoveTo(connX, lineY);
            dc.LineTo(connX + w, lineY);
            dc.LineTo(connX + w, lineY - 34);
            dc.LineTo(position.x, lineY - 34);
            target.bottomRowEnd = connX + w;
            ResetWorkArea();
            platform::Point pen{position.x, lineY - 34};
            // Circuits are left out at this level because the feeder's own components do not
            // belong to this box's tree; the devices it feeds do get theirs in the recursion.
            if (const std::int32_t r = DrawDevicesFedBy(feeder.GetCircuitName(), feeder.GetId(), pen, boxIndex, false);
                r != 1) {
                return r;
            }
        }
    }
    return 1;
}
