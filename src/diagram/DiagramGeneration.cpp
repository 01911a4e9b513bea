// The whole single-line diagram drawn anew: sheet size from the project's
// diagram scale, the meter cabinet and the main device, the supply section,
// the box trees, and the attempts that start over on taller sheets.

#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuorvantelixErrorLog.h"
#include "common/SymbolResources.h"
#include "diagram/EendraadschemaManager.h"
#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int32_t kMeterSymbol = 534;

void LogWarning(const std::wstring& text) {
    QuorvantelixErrorLog::Write(text, LoadLanguageString(5000));
}

// The sheet pixels of a scale: a damaged line below 50 would make sheets
// without bound (or divide by zero), an absent one reads as 0 and means 100.
std::int32_t UsableScale(std::int32_t scale) {
    if (scale <= 0) {
        return 100;
    }
    return std::max(scale, 50);
}

// An element without a chain counts as its own end, so it matches when it carries the id itself. A
// null last link matches nothing.
bool ChainEndsAt(const CSituatieschemaObject& element, std::int32_t id) {
    const auto& chain = element.GetConnectionChain();
    const CSituatieschemaObject* end = chain.empty() ? &element : chain.back();
    return end && end->GetId() == id;
}

// The cable composition: cores, G or X, section, and the auxiliary conductors when given.
std::wstring CableCode(const InstallationDataRecord& data) {
    using R = InstallationDataRecord;
    // Four cores with earth and section 10 give "4G10"; one auxiliary conductor of 16 makes it
    // "4G10+1X16". Either auxiliary field alone is enough to add the whole suffix, with the other
    // part left empty.
    std::wstring code = data[R::kCores] + (data[R::kEarthInSheath] == L"Ja" ? L"G" : L"X") + data[R::kWireSection];
    if (!data[R::kAuxConductorCount].empty() || !data[R::kAuxConductorSection].empty()) {
        code += L"+" + data[R::kAuxConductorCount] + L"X" + data[R::kAuxConductorSection];
    }
    return code;
}

} // namespace

// Plans are searched in order and the first hit wins. The earthing disconnector is looked up with
// an empty second name and -1, other types with their own name and 1. The result points to an
// object the plan holds, and null means that no plan has one.
Accessory* EendraadschemaManager::FindAccessoryOnPlans(const std::wstring& typeName) {
    if (!situationPlans_) {
        return nullptr;
    }
    const bool disconnector = typeName == L"Aardingsonderbreker";
    for (SituatieSchemaData& plan : *situationPlans_) {
        std::int32_t index = -1;
        if (Accessory* found =
                plan.FindAccessory(typeName, disconnector ? L"" : typeName, disconnector ? -1 : 1, index)) {
            return found;
        }
    }
    return nullptr;
}

void EendraadschemaManager::Generate(bool interactive) {
    if (!boxes_ || !situationPlans_ || !selvPages_) {
        return;
    }
    // However the generation ends, the kept sheet bitmaps it did not reuse are freed.
    struct SpareRelease {
        std::vector<std::unique_ptr<platform::Bitmap>>& spares;
        ~SpareRelease() { spares.clear(); }
    } spareRelease{spareSurfaces_};
    Accessory* disconnector = FindAccessoryOnPlans(L"Aardingsonderbreker");
    Accessory* placedMeter = FindAccessoryOnPlans(L"Tellerkast");
    const std::int32_t scale = UsableScale(ProjectData().GetEendraadScale());
    requiredHeight_ = pageRect_.Height();
    // A smaller scale means a larger sheet: a page 1000 high at scale 80 gives 1250.
    // requiredHeight_ starts at the plain page height, so CommitWorkArea raises it only when
    // blocks reach into the extra room.
    sheetHeight_ = static_cast<std::int32_t>(pageRect_.Height() * 100.0 / scale);
    sheetWidth_ = static_cast<std::int32_t>(pageRect_.Width() * 100.0 / scale);
    MakeWorkSurface();
    marked230V_.clear();
    drawnBranches_.clear();
    if (!placedMeter) {
        LogWarning(LoadLanguageString(4865));
    }
    if (boxes_->empty()) {
        ShowMessage(L"EendraadschemaManager", 1, false, L"");
        ClearPages(true);
        return;
    }
    InstallationDataRecord data;
    InstallationData().Load(data, true);
    using R = InstallationDataRecord;
    const std::pair<std::int32_t, std::wstring> required[] = {{R::kCores, LoadLanguageString(5135)},
                                                              {R::kWireSection, LoadLanguageString(5129)},
                                                              {R::kCableType, L"Type"},
                                                              {R::kCableClass, LoadLanguageString(5216)}};
    // Empty fields are logged by name and do not stop the generation.
    for (const auto& [field, name] : required) {
        if (data[field].empty()) {
            LogWarning(name + L" " + LoadLanguageString(4997));
        }
    }
    CSituatieschemaObject* meterElement = nullptr;
    if (!situationPlans_->empty()) {
        std::int32_t index = -1;
        // The device chains are matched against the meter of the first plan, so without one there
        // the diagram cannot start. placedMeter is a separate lookup over all plans, and its
        // absence is merely logged.
        meterElement = situationPlans_->front().FindAccessory(L"Tellerkast", L"Tellerkast", 0, index);
    }
    if (!meterElement) {
        if (interactive) {
            ShowMessage(L"EendraadschemaManager", 1, false, L"");
        }
        ClearPages(true);
        return;
    }
    if (platform::ViewMessages* view = platform::View(); view && view->OnQueryAllModulesSupplied() == 0) {
        ShowMessage(L"EendraadschemaManager", 4, false, L"");
    }

    // The answers kept from an earlier run are dropped before generating_ is set, since from then
    // on IsCircuitInUse answers from its gathered set. The early returns above come before this
    // point and so have nothing to undo.
    circuitsInUseKnown_ = false;
    planComponentsKnown_ = false;
    generating_ = true;
    // The kept answers hold pointers into the page lists: none outlives the generation.
    struct GenerationEnd {
        EendraadschemaManager& manager;
        ~GenerationEnd() {
            manager.generating_ = false;
            manager.planComponentsKnown_ = false;
            manager.planComponentsByCircuit_.clear();
            manager.circuitsInUseKnown_ = false;
            manager.circuitsInUse_.clear();
            manager.textCache_.DropUnusedExtents();
        }
    } generationEnd{*this};
    std::int32_t r = sheetHeight_;
    // r is 1 when the diagram is complete, -1 when it failed, and otherwise the sheet height for
    // the next attempt. Its first value just lets the loop start.
    while (std::abs(r) != 1) {
        ClearPages(false);
        if (workBitmap_.Width() != sheetWidth_ || workBitmap_.Height() != sheetHeight_) {
            MakeWorkSurface();
        }
        RemoveEendraadDeferredTexts();
        marked230V_.clear();
        // An attempt starts from nothing. Branches remembered from an abandoned attempt would make
        // DrawHomeAutomationBranch skip them, although their sheets are gone.
        drawnBranches_.clear();
        drawnDevices_.clear();
        std::int32_t mainBox = -1;
        CProtectObject* mainDevice = nullptr;
        std::int32_t boxIndex = 0;
        for (BoxData& box : *boxes_) {
            for (CProtectObject& device : box.ProtectionDevices()) {
                // The first protection device, in box order, whose chain ends at the meter is the
                // main device, and its box gives the first sheet its name.
                if (ChainEndsAt(device, meterElement->GetId())) {
                    mainDevice = &device;
                    break;
                }
            }
            if (mainDevice) {
                mainBox = boxIndex;
                break;
            }
            ++boxIndex;
        }
        if (!mainDevice) {
            ShowMessage(L"EendraadschemaManager", 1, false, L"");
            // r still holds a height here, so the test after the loop treats this as a failure and
            // clears the pages.
            break;
        }
        const std::int32_t sheet = FindOrAddSheet(BoxAt(mainBox)->GetName(), false);
        if (sheet == -1) {
            r = -1;
            break;
        }
        // The supply section comes first: it sets the end of the bottom row and draws the line at
        // h - 84, the level on which the devices and feeds below start.
        DrawSupplySection(sheet, data, *meterElement, placedMeter, disconnector);
        platform::Point start{ColumnEnd(sheet), sheetHeight_ - 84};
        r = DrawDevicesFedBy(L"Tellerkast", meterElement->GetId(), start, mainBox, true);
        if (r == 1) {
            platform::Point feeds{ColumnEnd(sheet), sheetHeight_ - 84};
            r = DrawFeedsToOtherBoxes(L"Tellerkast", meterElement->GetId(), feeds, mainBox, sheet);
        }
        if (r == 1) {
            // The part of the designation before the colon is passed on, "K1" for "K1:A"; without
            // a colon it is empty.
            const std::wstring& designation = mainDevice->GetCircuitName();
            const std::size_t colon = designation.find(L':');
            r = DrawBoxSupplies(colon == std::wstring::npos ? std::wstring() : designation.substr(0, colon));
        }
        if (r != 1 && r != -1) {
            if (r <= sheetHeight_) {
                // A height that does not grow would never end the attempts.
                r = sheetHeight_ + 20;
            }
            // CommitWorkArea has already widened sheetWidth_ in proportion, so the next pass
            // builds its work surface with both new measures.
            sheetHeight_ = r;
        }
    }
    if (r != 1) {
        ClearPages(true);
        return;
    }
    OrderSheets();
    sheetHeight_ = GetPageHeight(0);
    if (interactive) {
        DrawSheetFrames();
    }
    if (platform::MainFrameMessages* frame = platform::MainFrame()) {
        // The scale at which the required height fits the page: a page of 1000 and a requirement
        // of 1250 give 80. The current scale is reported as the first value only while the sheets
        // are higher than required.
        const std::int32_t fit = requiredHeight_ > 0 ? pageRect_.Height() * 100 / requiredHeight_ : scale;
        frame->OnDiagramScaleRange(sheetHeight_ > requiredHeight_ ? scale : fit, fit);
    }
}

// Everything is placed from the sheet's lower edge and from w, the widest cable text plus 20, so
// the earthing and the riser stand clear of the texts that begin at x 185.
void EendraadschemaManager::DrawSupplySection(std::int32_t sheet, const InstallationDataRecord& data,
                                              CSituatieschemaObject& meterElement, Accessory* placedMeter,
                                              Accessory* disconnector) {
    using R = InstallationDataRecord;
    platform::DeviceContext& dc = *GetPageDC(sheet);
    const std::int32_t h = sheetHeight_;
    const std::wstring sheetName = GetPageName(sheet);
    std::wstring mounting;
    FormatMountingCode(data[R::kMounting], mounting, false);
    std::int32_t w = 0;
    // The cable composition is measured with its auxiliary part even when those fields are empty,
    // whereas CableCode then leaves it out.
    const std::wstring measured[] = {data[R::kCableType], data[R::kCableClass], mounting,
                                     data[R::kCores] + L"G" + data[R::kWireSection] + L"+" +
                                         data[R::kAuxConductorCount] + L"X" + data[R::kAuxConductorSection]};
    for (const std::wstring& text : measured) {
        w = std::max(w, MeasureTextWidth(text, 0.0, false, dc, -1));
    }
    w += 20;

    // Meter.
    const platform::Bitmap meter = LoadSymbolResource(kMeterSymbol);
    dc.Copy(145, h - 62, meter, platform::RasterOp::And);
    if (placedMeter) {
        placedMeter->AddPosition({145, h - 62}, meter.Width(), meter.Height());
        placedMeter->OffsetPositions(0, 0, sheetName);
    } else {
        // Without a placed meter, the symbol's position is filed with each device whose chain ends
        // at the meter, not just with the main device Generate picked.
        for (BoxData& box : *boxes_) {
            for (CProtectObject& device : box.ProtectionDevices()) {
                if (ChainEndsAt(device, meterElement.GetId())) {
                    device.AddPosition({145, h - 62}, meter.Width(), meter.Height());
                    device.OffsetPositions(0, 0, sheetName);
                }
            }
        }
    }
    dc.SetPen(platform::Pen::Solid(platform::kBlack, 1));
    dc.MoveTo(170, h - 50);
    dc.LineTo(w + 205, h - 50);
    if (!data[R::kNominalCurrent].empty()) {
        const std::wstring text = data[R::kNominalCurrent] + L"A";
        AddDeferredText(158 - MeasureTextWidth(text, 0.0, false, dc, -1) / 2, h - 37, 0.0, false, text, sheet, -1, -1,
                        0);
    } else {
        ShowMessage(L"EendraadschemaManager", 6, false, L"");
    }
    // Earthing.
    const bool earthed = disconnector || data[R::kEarthed] == L"Ja";
    if (earthed) {
        dc.MoveTo(w + 195, h - 50);
        dc.LineTo(w + 195, h - 28);
        if (disconnector) {
            for (std::int32_t y : {h - 42, h - 44, h - 34, h - 36}) {
                dc.MoveTo(w + 190, y);
                dc.LineTo(w + 200, y);
            }
            // The 11 by 11 area covers exactly the two pairs of strokes, from h - 44 to h - 34 and
            // from w + 190 to w + 200.
            disconnector->AddPosition({w + 190, h - 44}, 11, 11);
            disconnector->OffsetPositions(0, 0, sheetName);
        } else {
            ShowMessage(L"EendraadschemaManager", 7, false, L"");
        }
    }
    if (data[R::kEarthed] == L"Ja") {
        // Start and end offsets from w, then the height above the lower edge: strokes 10, 6 and 2
        // long, centred on the lead at w + 195.
        const std::int32_t strokes[][3] = {{190, 200, 28}, {192, 198, 26}, {194, 196, 24}};
        for (const auto& stroke : strokes) {
            dc.MoveTo(w + stroke[0], h - stroke[2]);
            dc.LineTo(w + stroke[1], h - stroke[2]);
        }
    } else {
        ShowMessage(L"EendraadschemaManager", 8, false, L"");
    }
    Sheet& target = *At(sheet);
    if (!data[R::kEarthingResistance].empty()) {
        const std::wstring text = data[R::kEarthingResistance] + L"\u2126";
        AddDeferredText(w + 200, h - 39, 0.0, false, text, sheet, -1, -1, 0);
        // Later pieces on the bottom row start beyond this end, so it has to include the
        // resistance text: w 100 and a text 30 wide give 330.
        target.bottomRowEnd = w + 200 + MeasureTextWidth(text, 0.0, false, dc, -1);
    } else {
        ShowMessage(L"EendraadschemaManager", 9, false, L"");
        target.bottomRowEnd = w + 200;
    }
    // Riser and cable texts.
    dc.MoveTo(w + 205, h - 50);
    dc.LineTo(w + 205, h - 84);
    if (!mounting.empty()) {
        AddDeferredText(185, h - 62, 0.0, false, mounting, sheet, -1, -1, 0);
    }
    if (earthed) {
        // The composition takes the lower row at h - 62 when there is no mounting text, and moves
        // up to h - 70 when there is. The cable class fills the place of a missing type in the
        // same way.
        AddDeferredText(185, mounting.empty() ? h - 62 : h - 70, 0.0, false, CableCode(data), sheet, -1, -1, 0);
    }
    if (!data[R::kCableType].empty()) {
        AddDeferredText(185, h - 50, 0.0, false, data[R::kCableType], sheet, -1, -1, 0);
    }
    if (!data[R::kCableClass].empty()) {
        AddDeferredText(185, data[R::kCableType].empty() ? h - 50 : h - 40, 0.0, false, data[R::kCableClass], sheet, -1,
                        -1, 0);
    }
    dc.MoveTo(w + 205, h - 84);
    dc.LineTo(target.columnEnd, h - 84);
}
