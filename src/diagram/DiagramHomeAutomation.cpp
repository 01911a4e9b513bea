// Home-automation panels in the single-line diagram: the panel's supply on its
// own sheet, and everything that hangs on one element of a panel: the modules
// reached via it channel by channel, gateways with their own panel, the kWh
// meters linked to it, what it switches, and continuations on other panels.

#include "common/DeferredText.h"
#include "diagram/EendraadschemaManager.h"
#include "model/Accessory.h"
#include "model/Switch.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"

#include <algorithm>

namespace {

// Modules of these kinds are drawn as one symbol; the others are drawn channel by channel from
// their channel list.
bool IsSymbolModuleKind(std::int32_t kind) {
    return kind == 659 || kind == 662 || kind == 669 || kind == 811;
}

// Splits a list in which each entry is closed by an underscore: "12_15_" gives 12 and 15. Empty
// entries are skipped, and text after the last underscore is dropped, so "12_15" gives just 12.
std::vector<std::wstring> Tokens(const std::wstring& list) {
    std::vector<std::wstring> tokens;
    std::size_t start = 0;
    for (std::size_t end = list.find(L'_'); end != std::wstring::npos; end = list.find(L'_', start)) {
        if (end > start) {
            tokens.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return tokens;
}

} // namespace

// A position other than (0, 0) means the panel hangs on something already drawn: the branch starts
// 20 above it on the given sheet, without a supply reference. At (0, 0) the panel gets its own
// sheet and a supply in the bottom row, and position returns where that was placed. sheet is a
// copy, so the caller does not see a change to a continuation sheet.
std::int32_t EendraadschemaManager::DrawHomeAutomationPanel(ExternalElement* supply, CSituatieschemaObject* boxElement,
                                                            std::int32_t page, std::int32_t sheet, bool flag,
                                                            platform::Point& position) {
    auto it = selvPages_->begin();
    // A negative page is taken as the first panel. One past the last leads to the end iterator,
    // which counts as nothing to draw and returns 1, as does a missing element.
    std::advance(it, std::min<std::size_t>(static_cast<std::size_t>(std::max(page, 0)), selvPages_->size()));
    if (it == selvPages_->end() || !boxElement) {
        return 1;
    }
    platform::Point hang;
    if (position.x != 0 || position.y != 0) {
        hang = {position.x, position.y - 20};
    } else {
        sheet = FindOrAddSheet(it->GetName(), true);
        if (sheet == -1) {
            return -1;
        }
        ResetWorkArea();
        const std::int32_t endX =
            DrawSupplyReference(FormatComponentReference(boxElement->GetCircuitName()), supply, true);
        const std::int32_t m = std::max(ColumnEnd(sheet), BottomRowEnd(sheet));
        // The supply stands 100 to the right of whatever reaches furthest on the sheet, columns or
        // bottom row. A furthest end of exactly 60 gets no gap.
        position = {m + (m != 60 ? 100 : 0), BottomRowY()};
        if (const std::int32_t r = CommitWorkArea(position, BottomRowY(), true, false, true, L"", false, sheet);
            r != 1) {
            return r;
        }
        if (supply) {
            FilePositionsAlongChain(*supply, position, sheet, true);
        } else {
            OffsetPendingTexts(position.x - workArea_.left, position.y - workArea_.top, sheet);
        }
        Sheet& target = *At(sheet);
        // CommitWorkArea leaves columnEnd alone for the bottom row, so the room taken is recorded
        // here. Without this the next supply on the sheet would be placed over this one.
        target.bottomRowEnd = position.x + workArea_.right - workArea_.left;
        // endX is a work surface coordinate, so it is shifted onto the sheet. The line then goes
        // up and back left to the hang point, where the sheet's pen stays for the first LineTo of
        // the branch.
        const std::int32_t x = endX + position.x - 200;
        target.dc->SetPen(platform::Pen::Solid(platform::kBlack, 1));
        target.dc->MoveTo(x, position.y + 2);
        target.dc->LineTo(x, position.y - 18);
        target.dc->LineTo(position.x, position.y - 18);
        hang = {position.x, position.y - 18};
        ResetWorkArea();
    }
    return DrawHomeAutomationBranch(boxElement, hang, page, flag, sheet, true);
}

// Draws what hangs on element in one panel, in the order modules, kWh meters, switched elements,
// then continuations on other panels. Results are those of CommitWorkArea, and anything but 1 is
// returned at once so that Generate can start over. sheet is a reference and follows the pieces
// onto continuation sheets. follow is false for a continuation, so meters and switched elements
// are not drawn again there.
std::int32_t EendraadschemaManager::DrawHomeAutomationBranch(CSituatieschemaObject* element, platform::Point& pen,
                                                             std::int32_t page, bool referenceFlag, std::int32_t& sheet,
                                                             bool follow) {
    if (!element || !selvPages_ || page < 0 || page >= static_cast<std::int32_t>(selvPages_->size())) {
        return 1;
    }
    // Each page's branch of an element is drawn once: a continuation on
    // another page must not lead back to this one.
    if (!drawnBranches_.insert({element->GetId(), page}).second) {
        return 1;
    }
    auto pageIt = selvPages_->begin();
    std::advance(pageIt, page);
    SELVData& panel = *pageIt;
    const std::wstring d = element->GetCircuitName();
    std::vector<std::wstring> designations;
    for (const SELVElement& module : panel.Modules()) {
        // Several modules can share a designation. It is kept once, and the loop below then draws
        // all modules bearing it one after the other.
        if (module.GetConnectedTo() == d &&
            std::find(designations.begin(), designations.end(), module.GetCircuitName()) == designations.end()) {
            designations.push_back(module.GetCircuitName());
        }
    }
    std::sort(designations.begin(), designations.end());
    SortComponentNames(designations);

    const platform::Point startPen = pen;
    // Zero pieces means that nothing hangs on the line yet: the next piece goes at the pen itself,
    // later ones beyond the column end.
    std::int32_t pieces = 0;
    std::int32_t previousRight = 0;
    std::int32_t previousSheet = sheet;
    // Underscores on both sides make a search match whole ids: "_5_" is not found in "_15_".
    std::wstring done = L"_";
    // Taken once for the sheet the branch starts on. It serves the opening strokes of the line,
    // which belong there even if later pieces move to another sheet.
    platform::DeviceContext* sheetDc = GetPageDC(sheet);
    // Works from workArea_, so it has to run after the piece is drawn and before the area is
    // reset. With the pen at x 300 and a left edge of 180, the first piece starts at 280. A piece
    // that does not start at AnchorY is raised by its height to stand on the line, except on the
    // bottom row.
    auto placeLikeSymbol = [&](platform::Point& position) {
        position.x = pieces == 0 ? pen.x + workArea_.left - 200 : ColumnEnd(sheet) + 30;
        position.y = pen.y;
        if (workArea_.top != AnchorY() && pen.y != BottomRowY()) {
            position.y += workArea_.top - workArea_.bottom;
        }
    };
    for (const std::wstring& designation : designations) {
        for (SELVElement& module : panel.Modules()) {
            if (module.GetCircuitName() != designation || module.GetConnectedTo() != d) {
                continue;
            }
            if (pieces == 0 && sheetDc) {
                sheetDc->LineTo(pen.x, pen.y);
            }
            if (IsSymbolModuleKind(module.GetKindId())) {
                ResetWorkArea();
                module.DrawSymbolInDiagram(workArea_, *workDc_);
                platform::Point position;
                placeLikeSymbol(position);
                // The position asked for is kept, because CommitWorkArea may overwrite it when the
                // piece changes column or sheet. ConnectCommittedPiece is given both.
                const platform::Point before = position;
                if (const std::int32_t r = CommitWorkArea(position, pen.y, true, false, false, L"", false, sheet);
                    r != 1) {
                    return r;
                }
                FilePositionsAlongChain(module, position, sheet, true);
                std::int32_t lastTop = -1;
                ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, pen.y, before, position);
                ++pieces;
                if (module.GetKindId() == 662 || module.GetKindId() == 659) {
                    // The gateway's own branch is drawn in the same panel, with the module as the
                    // element to hang on. A pen at y 500 gives 455 here, and the 20 taken off by
                    // DrawHomeAutomationPanel makes it 435.
                    platform::Point gateway{pen.x, pen.y - 45};
                    if (const std::int32_t r =
                            DrawHomeAutomationPanel(nullptr, &module, page, sheet, referenceFlag, gateway);
                        r != 1) {
                        return r;
                    }
                }
                // Read after the gateway's branch, so that a channel module following it starts to
                // the right of that branch too.
                previousRight = ColumnEnd(sheet);
                continue;
            }
            // A channel module, channel by channel.
            platform::Point channel{pieces == 0 ? pen.x + 25 : previousRight + 80, pen.y};
            if (!module.GetExtraSupplyCircuit().empty()) {
                channel.x += MeasureTextWidth(FormatComponentReference(module.GetExtraSupplyCircuit()), 0.0, false,
                                              *workDc_, -1);
            }
            // CommitChannelPiece leaves a gap of 20 below each piece, so the lowest channel ends
            // 30 above the line.
            std::int32_t rowY = pen.y - 10;
            std::int32_t lastTop = -1;
            ModuleColumn column{channel.x};
            for (const std::wstring& token : Tokens(module.GetChannelList())) {
                if (done.find(L"_" + token + L"_") != std::wstring::npos) {
                    // An id that has been drawn ends the whole list, not just this entry. A module
                    // that lists the same channels again, under this or another designation, is
                    // therefore not drawn twice.
                    break;
                }
                done += token + L"_";
                const std::int32_t index =
                    panel.FindModuleById(static_cast<std::int32_t>(std::wcstol(token.c_str(), nullptr, 10)));
                if (index < 0) {
                    continue; // a channel id naming no module draws nothing
                }
                auto partIt = panel.Modules().begin();
                std::advance(partIt, index);
                SELVElement& part = *partIt;
                ResetWorkArea();
                if (part.GetKindId() == 656) {
                    part.DrawChannelsInDiagram(workArea_, *workDc_);
                } else {
                    part.DrawConnectionsInDiagram(workArea_, *workDc_);
                }
                // Near the right edge the first channel is counted 65 wider, so that the overflow
                // test in CommitWorkArea reacts earlier. On a sheet 1000 wide, a column end of 920
                // gives 985, above 980, and the area is widened.
                if (part.GetChannelNumber() == L"1" && ColumnEnd(sheet) + 65 > sheetWidth_ - 20) {
                    workArea_.right += 65;
                }
                std::int32_t rightEnd = 0;
                const std::int32_t r = CommitChannelPiece(channel, pen, sheet, rowY, pen.y, part, lastTop,
                                                          previousSheet, column, rightEnd);
                if (r != 1) {
                    return r;
                }
                ++pieces;
                // The right end normally just grows. A piece ending more than 700 further left is
                // taken as a fresh start: 1400 followed by 300 becomes 300, while 500 followed by
                // 300 stays 500.
                previousRight = previousRight > rightEnd + 700 ? rightEnd : std::max(previousRight, rightEnd);
            }
        }
    }
    if (follow) {
        platform::ViewMessages* view = platform::View();
        std::vector<CSituatieschemaObject*> switched;
        if (view) {
            // The question goes as a temporary accessory carrying the link.
            Accessory asked;
            asked.SetLinkedName(d);
            // The list carries the question in and the answer out. The temporary lives until the
            // loop below is done, so a pointer to it in the list stays valid, and entries that are
            // not an Accessory are skipped.
            std::vector<CQuorvantelixDraw*> meters{&asked};
            view->OnListKwhMetersOfLink(meters);
            for (CQuorvantelixDraw* listed : meters) {
                auto* meter = dynamic_cast<Accessory*>(listed);
                if (!meter) {
                    continue;
                }
                ResetWorkArea();
                meter->DrawInDiagram({0, 0}, workArea_, *workDc_);
                platform::Point position;
                placeLikeSymbol(position);
                const platform::Point before = position;
                if (const std::int32_t r = CommitWorkArea(position, pen.y, true, false, false, L"", false, sheet);
                    r != 1) {
                    return r;
                }
                FilePositionsAlongChain(*meter, position, sheet, true);
                std::int32_t lastTop = -1;
                ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, pen.y, before, position);
                ++pieces;
            }
            view->OnListDirectlySwitched(element->GetId(), switched);
        }
        // A push button's own switches are drawn with it.
        for (std::size_t k = 0; k < switched.size(); ++k) {
            if (switched[k]->GetTypeName() != L"Drukknop") {
                continue;
            }
            // The closing underscore and the two tests, at the start or after an underscore, keep
            // button 12 from matching an entry for 112.
            const std::wstring token = std::to_wstring(switched[k]->GetId()) + L"_";
            std::erase_if(switched, [&](const CSituatieschemaObject* other) {
                if (other == switched[k]) {
                    return false;
                }
                const std::wstring& list = other->GetSwitchedBy();
                return list.starts_with(token) || list.find(L"_" + token) != std::wstring::npos;
            });
        }
        // Switched elements form a stack of steps: each later one stands with its lower edge 20
        // above the top of the one before.
        std::int32_t previousY = pen.y;
        for (CSituatieschemaObject* s : switched) {
            auto* sw = dynamic_cast<Switch*>(s);
            if (!sw) {
                continue;
            }
            ResetWorkArea();
            platform::Point at{workArea_.left, workArea_.bottom};
            sw->DrawInDiagram(at, workArea_, false, false, *workDc_, false);
            workDc_->SetPen(platform::Pen::Solid(platform::kBlack, 1));
            workDc_->MoveTo(workArea_.left, workArea_.bottom);
            // The area is extended over the connecting line of 41 before it is copied. Otherwise
            // the line would be cut off, and the height used for stacking would be too small.
            workArea_.bottom += 41;
            workDc_->LineTo(workArea_.left, workArea_.bottom);
            platform::Point position;
            placeLikeSymbol(position);
            if (s != switched.front()) {
                // The height includes the connecting line: a previous top of 400 and a height of
                // 90 give 290, so the lower edge is at 380. The x beyond the column end is kept.
                position.y = previousY - 20 - (workArea_.bottom - workArea_.top);
            } else if (pieces == 0 && sheetDc) {
                sheetDc->LineTo(pen.x, pen.y + 21);
            }
            const platform::Point before = position;
            if (const std::int32_t r = CommitWorkArea(position, pen.y, true, false, false, L"", false, sheet); r != 1) {
                return r;
            }
            // The top is read after the commit, since the piece may have been moved to a new
            // column or sheet, and the next step has to start from there.
            previousY = position.y;
            FilePositionsAlongChain(*s, position, sheet, true);
            std::int32_t lastTop = -1;
            ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, pen.y, before, position);
            ++pieces;
        }
    }
    // Continuations on the other panels reached via the element.
    std::int32_t otherIndex = -1;
    bool firstContinuation = true;
    for (SELVData& other : *selvPages_) {
        ++otherIndex;
        // Panels without a module on this element, and those whose branch is already drawn, are
        // passed over before FindOrAddSheet, so that no sheet is added for them. otherIndex is
        // raised first and thus stays in step with the list.
        if (otherIndex == page ||
            std::none_of(other.Modules().begin(), other.Modules().end(),
                         [&d](const SELVElement& m) { return m.GetConnectedTo() == d; }) ||
            drawnBranches_.count({element->GetId(), otherIndex}) > 0) {
            continue;
        }
        std::int32_t otherSheet = FindOrAddSheet(other.GetName(), true);
        if (otherSheet == -1) {
            return -1;
        }
        std::wstring text = FormatComponentReference(d);
        // With referenceFlag set, this sheet gets an outgoing reference to the other panel, and
        // the reference there names this panel in return: panel "D1" and designation "K1:A3" give
        // "D1:" followed by the display form of "A3". Otherwise the element's own reference is
        // used.
        if (referenceFlag) {
            if (firstContinuation && pen.x == startPen.x && sheetDc) {
                sheetDc->MoveTo(pen.x, pen.y);
                sheetDc->LineTo(pen.x, pen.y + 21);
            }
            ResetWorkArea();
            DrawOutgoingReference(L"", other.GetName());
            platform::Point position;
            placeLikeSymbol(position);
            position.y += 1;
            const platform::Point before = position;
            if (const std::int32_t r = CommitWorkArea(position, pen.y, true, false, false, L"", false, sheet); r != 1) {
                return r;
            }
            OffsetPendingTexts(position.x - workArea_.left, position.y - workArea_.top, sheet);
            std::int32_t lastTop = -1;
            ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, pen.y - 1, before, position);
            const std::size_t colon = d.find(L':');
            text = panel.GetName() + L":" +
                   FormatCircuitNamesForDisplay(colon == std::wstring::npos ? d : d.substr(colon + 1));
        }
        firstContinuation = false;
        // The outgoing reference may still be on the work surface and has to be cleared before the
        // supply reference for the other sheet is drawn.
        ResetWorkArea();
        const std::int32_t endX = DrawSupplyReference(text, nullptr, false);
        const std::int32_t m = std::max(ColumnEnd(otherSheet), BottomRowEnd(otherSheet));
        platform::Point position{m + (m != 60 ? 100 : 0), BottomRowY()};
        if (const std::int32_t r = CommitWorkArea(position, BottomRowY(), true, false, true, L"", false, otherSheet);
            r != 1) {
            return r;
        }
        Sheet& target = *At(otherSheet);
        // The bottom row ends at the riser, which goes up 20 and then left to the point where the
        // continued branch hangs.
        target.bottomRowEnd = position.x + endX - 200;
        OffsetPendingTexts(position.x - workArea_.left, position.y - workArea_.top, otherSheet);
        target.dc->SetPen(platform::Pen::Solid(platform::kBlack, 1));
        target.dc->MoveTo(target.bottomRowEnd, position.y);
        target.dc->LineTo(target.bottomRowEnd, position.y - 20);
        target.dc->LineTo(position.x, position.y - 20);
        ResetWorkArea();
        platform::Point from{position.x, position.y - 20};
        // The other sheet goes along as its own variable, so this branch keeps its sheet. The
        // entry in drawnBranches_ for each element and panel ends the recursion when two panels
        // refer to each other.
        if (const std::int32_t r = DrawHomeAutomationBranch(element, from, otherIndex, false, otherSheet, false);
            r != 1) {
            return r;
        }
    }
    return 1;
}

// Places one channel of a module above the previous one and carries the stack along in channel,
// rowY and column. Frame and connection wait until the last channel, or until the stack is broken
// by a new column or sheet. A result other than 1 leaves these untouched.
std::int32_t EendraadschemaManager::CommitChannelPiece(platform::Point& channel, platform::Point& pen,
                                                       std::int32_t& sheet, std::int32_t& rowY, std::int32_t baseY,
                                                       SELVElement& module, std::int32_t& lastTop,
                                                       std::int32_t& previousSheet, ModuleColumn& column,
                                                       std::int32_t& rightEnd) {
    const std::int32_t n = static_cast<std::int32_t>(std::wcstol(module.GetChannelNumber().c_str(), nullptr, 10));
    const std::int32_t height = workArea_.bottom - workArea_.top;
    // With rowY 490 and a height of 60 the channel starts at 410. rowY then becomes 410, and the
    // next channel of that height starts at 330.
    platform::Point position{channel.x + workArea_.left - 200, rowY - height - 20};
    const platform::Point before = position;
    // sheet may be changed by the commit, but the channels placed before are framed on the sheet
    // they stand on.
    const std::int32_t sheetBefore = sheet;
    // The top of the channels this module placed so far in the column.
    const std::int32_t stackTop = rowY;
    // The piece goes in as a module block without keepBaseY, so after a move it stands 20 above
    // baseY, just as in a fresh stack.
    if (const std::int32_t r = CommitWorkArea(position, baseY, false, true, false, L"", false, sheet); r != 1) {
        return r;
    }
    FilePositionsAlongChain(module, position, sheet, true);
    rightEnd = position.x + workArea_.right - workArea_.left;
    const std::int32_t committedBottom = position.y + height;
    const bool moved = position.y != before.y || sheet != sheetBefore;
    if (moved) {
        if (n != 1 && column.started) {
            // The channels placed before this one stay where they are, framed there.
            FrameModuleChannels(module, column, sheetBefore, stackTop, baseY, false);
            column.holdsFirstChannel = false;
        }
        rowY = baseY;
        // Reverses the sum that gave position.x, so the channels to come line up with this one in
        // the new column.
        channel.x = position.x - workArea_.left + 200;
        column.x = channel.x;
    }
    if (moved || !column.started) {
        // The lowest channel of a column fixes where its frame starts, so this is set for the
        // first channel in it and not for those stacked above.
        column.bottom = committedBottom;
        column.started = true;
    }
    // Needs rowY as the base this channel was placed from, so it comes before rowY is moved to the
    // channel's top.
    channel.y = rowY + sheetHeight_ - workArea_.bottom - 250;
    rowY = position.y;
    if (!moved && n != module.GetChannelCount()) {
        // The next channel stands above this one, in the same column.
        ResetWorkArea();
        return 1;
    }
    // A module with one channel is framed at once, being first and last together. After a move,
    // this frame covers just the channels in the present column.
    if (n == module.GetChannelCount()) {
        FrameModuleChannels(module, column, sheet, position.y, baseY, true);
    }
    SharePositionsWithTwinModules(module);
    // A module's pieces join the line they hang on one beside the other: the
    // channels above a piece belong to its frame, so the line never climbs to
    // them, and the next module hangs on the same line.
    lastTop = -1;
    ConnectCommittedPiece(pen, lastTop, previousSheet, sheet, baseY, before, position);
    return 1;
}

// Called once per column a module occupies. lastChannel is false for a column that was left
// behind, and column.holdsFirstChannel is false for one that continues the module. Without a sheet
// at that index nothing is drawn.
void EendraadschemaManager::FrameModuleChannels(SELVElement& module, const ModuleColumn& column, std::int32_t sheet,
                                                std::int32_t top, std::int32_t lineY, bool lastChannel) {
    Sheet* target = At(sheet);
    if (!target) {
        return;
    }
    // The frame stands left of the channels' lines, which leave it at its
    // right edge, from below the lowest channel to above the highest; the
    // module hangs on the line it is reached by.
    SELVElement::ModuleBox box;
    box.a = column.bottom + 10;
    box.x = column.x;
    box.lineEndY = lineY;
    box.limitB = top;
    box.limitC = top;
    box.firstChannel = column.holdsFirstChannel;
    box.lastChannel = lastChannel;
    box.kind = module.GetKindId();
    box.sheetNumber = sheet;
    box.sheetName = target->name;
    module.DrawModuleInDiagram(box, *target->dc);
    if (!box.firstChannel && box.a < lineY) {
        // A part of the module without its first channel draws only a stub
        // below its frame: the stub goes on down to the line.
        target->dc->SetPen(platform::Pen::Solid(platform::kBlack, 1));
        target->dc->MoveTo(box.x - 25, box.a);
        target->dc->LineTo(box.x - 25, lineY);
    }
}
