// The deferred texts drawn over the stretched page, and the floor plan's own
// text elements, as the user reads them.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/Geometry.h"
#include "common/LanguageStrings.h"
#include "model/CSituatieschemaObject.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/DeviceContext.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"
#include "project/InstallationData.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <optional>

namespace {

// These three are numbers of language strings: LoadLanguageString turns them into text again on
// every collection, so no text is kept from one paint to the next.
constexpr std::int32_t kAddressCaption = 4922;
constexpr std::int32_t kSituationPlanCaption = 5732;
constexpr std::int32_t kMeterCabinetText = 5102;
constexpr wchar_t kLinkMark[] = L"<->";
// Must stay equal to the length of kLinkMark, because the far end of a link is cut out from this
// many characters after the mark.
constexpr std::size_t kLinkMarkLength = 3;
// Print-bitmap texts were queued this far below the page's top.
constexpr std::int32_t kPrintPageOffset = 30;

// origin + int(scale * value + 0.5): a page coordinate on the target.
std::int32_t MapCoordinate(std::int32_t origin, double scale, double value) {
    // The sum is made in 64 bits so that a large origin cannot overflow before the clamp. Origin
    // 10, scale 0.5 and value 25 give 12.5 + 0.5 = 13, so 23.
    return ClampCoordinate(std::int64_t{origin} + TruncateCoordinate(scale * value + 0.5));
}

std::int32_t ScaledHeight(double scale, std::int32_t height) {
    return TruncateCoordinate(scale * height + 0.5);
}

// An empty search text would be found at every position and never end the loop. The search resumes
// behind the inserted text, so a replacement that itself contains the searched word is not
// replaced again.
void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
    if (from.empty()) {
        return;
    }
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Steps through the list from its start. An index of -1, the mark for no current page, gives
// nullptr like one past the end, so callers can pass a page index unchecked and test the result.
template <typename T> T* ElementAt(std::list<T>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &*std::next(list.begin(), index);
}

bool SituationPlanCurrent() {
    return CurrentPageIndices[kCurrentSituationPlan] != -1;
}

bool BoxOrSelvPageCurrent() {
    return CurrentPageIndices[kCurrentBox] != -1 || CurrentPageIndices[kCurrentSelv] != -1;
}

// Texts the overlay reuses from paint to paint, so that a page of many texts
// allocates only where a text grows.
struct OverlayBuffers {
    std::wstring shown;
    std::wstring from;
    std::wstring to;
    std::vector<std::int32_t> pluggedAppliances;
};

// One set of buffers serves every call and keeps its contents between calls, so each must be
// cleared or assigned before it is read, and two collections must not run at once.
OverlayBuffers& Buffers() {
    static OverlayBuffers buffers;
    return buffers;
}

} // namespace

// Draws in the order collected, so a later text lies over an earlier one. The alignment and
// transparent background are not set here: they are what CollectTextOverlay leaves in dc.
void CQuorvantelixView::DrawTextOverlay(platform::Point origin, double scale, const std::wstring& label,
                                        std::int32_t pageNumber, platform::DeviceContext& dc) {
    std::vector<OverlayText> texts;
    CollectTextOverlay(origin, scale, label, pageNumber, dc, texts);
    for (const OverlayText& text : texts) {
        dc.SetTextColour(text.colour);
        dc.SetFont(text.font);
        dc.TextOut(text.x, text.y, text.text);
    }
}

// Fills texts with the deferred texts first and then those of a floor plan, drawing nothing. The
// dc still changes: its font, alignment and background mode are set on the way. A pageNumber of -1
// takes the deferred texts of every page and label.
void CQuorvantelixView::CollectTextOverlay(platform::Point origin, double scale, const std::wstring& label,
                                           std::int32_t pageNumber, platform::DeviceContext& dc,
                                           std::vector<OverlayText>& texts) {
    texts.clear();
    // Each text as it is drawn: its font is the one the selection leaves in the target.
    const auto add = [&](std::int32_t x, std::int32_t y, platform::Colour colour, const std::wstring& text) {
        OverlayText& added = texts.emplace_back();
        added.x = x;
        added.y = y;
        added.font = dc.GetFont();
        added.colour = colour;
        added.text = text;
        // Folds position, font and colour into the text's hash. Coordinates pass through uint32 so
        // that a negative one does not spread its sign over the upper bits. Different texts can
        // share a hash, so equal hashes do not prove equal texts.
        added.hash = std::hash<std::wstring>{}(text) ^ (static_cast<std::size_t>(static_cast<std::uint32_t>(x)) << 1) ^
                     (static_cast<std::size_t>(static_cast<std::uint32_t>(y)) << 17) ^
                     (static_cast<std::size_t>(added.font.height) << 33) ^
                     (static_cast<std::size_t>(static_cast<std::uint32_t>(added.font.escapement)) << 41) ^
                     static_cast<std::size_t>(colour) * 31 ^ static_cast<std::size_t>(added.font.weight);
    };
    OverlayBuffers& buffers = Buffers();
    const std::wstring situationCaption = LoadLanguageString(kSituationPlanCaption);
    // Every label starts with an empty caption, hence the test for one. A situation plan's label
    // carries the caption in the user's language, while its texts are matched under the fixed word
    // below.
    const bool situationLabel = !situationCaption.empty() && label.starts_with(situationCaption);
    const std::wstring matchLabel = situationLabel ? std::wstring(L"Situatieschema") : label;
    const std::wstring addressCaption = LoadLanguageString(kAddressCaption);

    // The drag, as far as the texts follow it.
    CQuorvantelixDraw* selected = GetSelectedElement();
    // Printing ignores a drag in progress. The null test here is what lets the code below use
    // selected wherever dragging holds.
    const bool dragging = !PrintRendering && DraggingSelection && selected != nullptr;
    const std::int32_t dx = ClampCoordinate(std::int64_t{CurrentPoint.x} - PressPoint.x);
    const std::int32_t dy = ClampCoordinate(std::int64_t{CurrentPoint.y} - PressPoint.y);
    bool ownTextsMove = false;
    bool movedInside = false;
    bool textElementMoves = false;
    buffers.pluggedAppliances.clear();
    if (dragging) {
        // Three kinds of drag leave the selected element's deferred texts where they are: a switch
        // dragged with Ctrl on a situation plan, a press on a box part on a box or SELV page, and
        // a negative kind other than text.
        const bool linkDrag = SituationPlanCurrent() && selected->IsSwitchKind() && CtrlDown;
        const bool notASymbol = SelectedType < 0 && SelectedType != CQuorvantelixDraw::kKindText;
        const bool boxPartDrag = BoxOrSelvPageCurrent() && !selected->IsSwitchKind() &&
                                 selected->HitTestBoxParts(PressPoint.x, PressPoint.y) != 0;
        ownTextsMove = !linkDrag && !boxPartDrag && !notASymbol;
        // The box part test is left out here: it holds back deferred texts only, not a floor
        // plan's text element.
        textElementMoves = !linkDrag && !notASymbol;
        platform::Rect box = selected->GetRegionBox();
        box = {ClampCoordinate(std::int64_t{box.left} + dx), ClampCoordinate(std::int64_t{box.top} + dy),
               ClampCoordinate(std::int64_t{box.right} + dx), ClampCoordinate(std::int64_t{box.bottom} + dy)};
        // Tests the element's region at its dragged position. When it falls outside the drawing
        // area, the deferred texts that follow the drag are left out of this paint.
        movedInside = IsRectInDrawingArea(box.left, box.top, box.right, box.bottom);
        SituatieSchemaData* situationPlan = ElementAt(SituatieSchemaPages, CurrentPageIndices[kCurrentSituationPlan]);
        platform::ViewMessages* messages = platform::View();
        // Appliances fed from a dragged plug have their texts move along with it, so their ids are
        // gathered once here instead of being queried for each text.
        if (selected->IsPlugKind() && situationPlan != nullptr && messages != nullptr) {
            for (Machine& appliance : situationPlan->Machines()) {
                if (appliance.IsMachineKind() && appliance.GetId() != -1 &&
                    messages->OnQueryFeedingSocketId(appliance) == selected->GetId()) {
                    buffers.pluggedAppliances.push_back(appliance.GetId());
                }
            }
        }
    }

    // A text's point is the top-left corner of its box.
    dc.SetTextAlign(platform::TextAlignH::Left, platform::TextAlignV::Top);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    bool raised = matchLabel == L"Cover" || matchLabel == L"Legend";
    for (const DeferredText& t : DeferredTexts()) {
        // This filter comes before the address caption test below, so a caption queued for another
        // page cannot raise the texts of this one.
        if (pageNumber != -1 && (t.pageNumber != pageNumber || t.label != matchLabel)) {
            continue;
        }
        // Must come before add, which reads the font back from dc. A height of 12 at scale 1.5
        // gives 18.5, cut to 18.
        SelectTextFont(dc, ScaledHeight(scale, t.height), t.bold, t.angle);
        // Once the address caption turns up, it and every text after it in the queue are raised,
        // so the queue's order matters. A text queued at y 130 is then placed as if at 100. An
        // empty caption is excluded, as it would match an empty text.
        if (!raised && !addressCaption.empty() && t.text == addressCaption) {
            raised = true;
        }
        double x = t.x;
        double y = raised ? static_cast<double>(t.y) - kPrintPageOffset : t.y;
        if (dragging && !raised && t.elementId != -1) {
            const bool follows = (ownTextsMove && t.elementId == selected->GetId()) ||
                                 std::find(buffers.pluggedAppliances.begin(), buffers.pluggedAppliances.end(),
                                           t.elementId) != buffers.pluggedAppliances.end();
            if (follows) {
                if (!movedInside) {
                    continue;
                }
                // The drag is added in page units, before scaling: 20 units at scale 0.5 move the
                // text 10 on the target.
                x += dx;
                y += dy;
            }
        }
        add(MapCoordinate(origin.x, scale, x), MapCoordinate(origin.y, scale, y), t.colour, t.text);
    }

    // The floor plan whose text elements follow.
    std::int32_t planIndex = -1;
    if (matchLabel == L"Floorplan") {
        planIndex = pageNumber;
    } else if (situationLabel) {
        // One space parts the caption from the plan's name. With a caption of 4 characters, nameAt
        // is 5: label[4] must be the space and the name starts at label[5]. The length test
        // demands at least one character of name.
        const std::size_t nameAt = situationCaption.size() + 1;
        platform::MainFrameMessages* frame = platform::MainFrame();
        if (frame != nullptr && label.size() > nameAt && label[nameAt - 1] == L' ') {
            planIndex = frame->FindFloorPlanIndex(label.substr(nameAt));
        }
    } else if (label.empty()) {
        planIndex = CurrentPageIndices[kCurrentFloorplan];
    }
    // Any other label leaves planIndex at -1, so the result is nullptr and only the deferred texts
    // are returned.
    FloorplanData* plan = ElementAt(FloorplanPages, planIndex);
    if (plan == nullptr) {
        return;
    }

    const std::wstring meterCabinet = LoadLanguageString(kMeterCabinetText);
    std::optional<InstallationData> installation;
    for (CQuorvantelixDraw& element : plan->Texts()) {
        const std::wstring& stored = element.GetTypeName();
        std::wstring& shown = buffers.shown;
        shown = stored;
        // Done before the group is looked at, so that a link label already holds the translated
        // word when AppendCableDescription searches for it.
        ReplaceAll(shown, L"Tellerkast", meterCabinet);
        const std::int32_t group = element.GetGroupNumber();
        if (group == FloorplanData::kFreeText) {
            shown = TranslateDutchText(shown, kFirstRoomTriplet);
        } else if (group == FloorplanData::kBlockCaption) {
            // Constructed at the first block caption and reused for the others, so a plan without
            // such captions never needs it.
            if (!installation) {
                installation.emplace();
            }
            shown = installation->GetBuildingName(shown);
        } else if (group >= FloorplanData::kFirstLinkLabel) {
            const std::size_t mark = shown.find(kLinkMark);
            if (mark == std::wstring::npos) {
                // Not a label of two ends: shown as it is stored.
                shown = stored;
            } else {
                // The ends are formatted apart and joined again around an untouched mark, which
                // AppendCableDescription has to find. "A:1<->B:2" has its mark at 3, giving "A:1"
                // and, from position 6, "B:2".
                buffers.from.assign(shown, 0, mark);
                buffers.to.assign(shown, mark + kLinkMarkLength);
                shown = FormatCircuitNamesForDisplay(buffers.from);
                shown += kLinkMark;
                shown += FormatCircuitNamesForDisplay(buffers.to);
                AppendCableDescription(shown);
            }
        }

        if (shown != stored) {
            // The hit region is fitted to the shown text; the stored text
            // stays. Drawing changes nothing a user could undo.
            const UndoRecordingSuspension suspension;
            // A copy is needed because stored is only a reference and the element's name is about
            // to be replaced. The name must be put back after the refit, or the translated text
            // would become the stored one.
            const std::wstring keep = stored;
            element.SetTypeName(shown, false);
            RotateTextElement(0.0, element, false);
            element.SetTypeName(keep, false);
        }

        platform::Point at = element.GetStart();
        if (dragging && textElementMoves && &element == selected) {
            at = {ClampCoordinate(std::int64_t{at.x} + dx), ClampCoordinate(std::int64_t{at.y} + dy)};
        }
        SelectTextFont(dc, ScaledHeight(scale, element.GetTextSize()), false, element.GetAngle());
        // The group number also serves as the text's colour.
        add(MapCoordinate(origin.x, scale, at.x), MapCoordinate(origin.y, scale, at.y), group, shown);
    }
}

// Expects a link label already in display form and describes the cable of its far end, the part
// after the mark. The text stays as it is when there is no mark, or no box or device matches.
void CQuorvantelixView::AppendCableDescription(std::wstring& text) {
    const std::size_t mark = text.find(kLinkMark);
    if (mark == std::wstring::npos) {
        return;
    }
    std::wstring cableType;
    std::wstring cores;
    std::wstring section;
    std::wstring auxCount;
    std::wstring auxSection;
    std::wstring earthInSheath;
    std::wstring mounting;
    const std::wstring meterCabinet = LoadLanguageString(kMeterCabinetText);
    // A link that ends at the meter cabinet takes its cable from the installation record instead
    // of a protection device. An empty word is excluded, since it would make every link match.
    if (!meterCabinet.empty() && text.find(kLinkMark + meterCabinet) != std::wstring::npos) {
        InstallationDataRecord record;
        InstallationData().Load(record, true);
        using R = InstallationDataRecord;
        cableType = record[R::kCableType];
        cores = record[R::kCores];
        section = record[R::kWireSection];
        auxCount = record[R::kAuxConductorCount];
        auxSection = record[R::kAuxConductorSection];
        earthInSheath = record[R::kEarthInSheath];
        mounting = record[R::kMounting];
    } else {
        const std::wstring reference = text.substr(mark + kLinkMarkLength);
        // The box name is the part before the colon, "B" for "B:2"; without a colon the whole
        // reference is taken.
        const std::wstring boxName = reference.substr(0, reference.find(L':'));
        auto box = std::find_if(BoxPages.begin(), BoxPages.end(),
                                [&](const BoxData& page) { return page.GetName() == boxName; });
        if (box == BoxPages.end()) {
            return;
        }
        // The reference was formatted for display, so it is converted back before the device is
        // looked up by its designation.
        const CProtectObject* device = box->GetProtectionDeviceByDesignation(FormatCircuitNamesFromDisplay(reference));
        if (device == nullptr) {
            return;
        }
        cableType = device->GetCableType();
        cores = device->GetCoreCount();
        section = device->GetWireSection();
        auxCount = device->GetAuxConductorCount();
        auxSection = device->GetAuxConductorSection();
        earthInSheath = device->GetEarthCoreInSheath();
        mounting = device->GetMountingMethod();
    }

    if (!cableType.empty()) {
        text += L' ';
        text += cableType;
    }
    // Cores "3", section "2.5" and earthInSheath "Ja" append " 3G2.5"; any other earthInSheath
    // gives " 3X2.5". Auxiliary count "2" and section "1.5" then add "+2X1.5".
    if (!cores.empty() || !section.empty() || !auxCount.empty() || !auxSection.empty()) {
        text += L' ';
        text += cores;
        text += earthInSheath == L"Ja" ? L'G' : L'X';
        text += section;
        if (!auxCount.empty() || !auxSection.empty()) {
            text += L'+';
            text += auxCount;
            text += L'X';
            text += auxSection;
        }
    }
    std::wstring code;
    FormatMountingCode(mounting, code, false);
    if (!code.empty()) {
        text += L' ';
        text += code;
    }
}
