// Filing where a committed block drew its elements: every pending rectangle
// moves by the block's offset from the work surface and is tagged with the
// sheet's name, so that a click on the sheet finds the element again.

#include "diagram/EendraadschemaManager.h"
#include "model/Alarm.h"
#include "model/SolarPanel.h"
#include "platform/WindowMessages.h"

// The offset is the block's position minus the top left corner of the work area. With a block at
// (260,400) and a work area starting at (200,350), everything moves by 60 and 50. Elements along
// the chain, and those they switch, get the same offset and sheet name.
void EendraadschemaManager::FilePositionsAlongChain(CSituatieschemaObject& element, platform::Point block,
                                                    std::int32_t sheet, bool withTexts) {
    const std::wstring name = GetPageName(sheet);
    const std::int32_t dx = block.x - workArea_.left;
    const std::int32_t dy = block.y - workArea_.top;
    const auto& chain = element.GetConnectionChain();
    if (chain.size() <= 1) {
        element.OffsetPositions(dx, dy, name);
    } else {
        // The last link of the chain is normally left out, so a chain of four files links 0 to 2.
        // For a voltage-free input of kind 656 the last link is filed as well.
        std::size_t n = chain.size() - 1;
        if (const auto* input = dynamic_cast<const SELVElement*>(chain.front());
            input && input->GetKindId() == 656 && input->GetInputType() == SELVElement::kVoltageFree) {
            n = chain.size();
        }
        platform::ViewMessages* view = platform::View();
        for (std::size_t k = 0; k < n; ++k) {
            CSituatieschemaObject* e = chain[k];
            if (!e) {
                continue;
            }
            if (e->GetKindId() == 537 || e->GetKindId() == 813) {
                std::vector<CSituatieschemaObject*> switched;
                if (view) {
                    view->OnListDirectlySwitched(e->GetId(), switched);
                }
                for (CSituatieschemaObject* s : switched) {
                    // An element of kind 813 switched by one of kind 537 has its own chain filed.
                    // The comparison with the starting element keeps the call from entering itself
                    // again with the same element, which is then only offset.
                    if (e->GetKindId() == 537 && s->GetKindId() == 813 && s != &element) {
                        FilePositionsAlongChain(*s, block, sheet, false);
                    } else {
                        s->OffsetPositions(dx, dy, name);
                    }
                }
            } else if (k > 0 && e->IsExternalElementKind() && boxes_) {
                for (BoxData& box : *boxes_) {
                    // The colon belongs to the comparison: box "B1" matches circuit "B1:F3" but
                    // not "B12:F3". The component in that box gets the position too, so a click
                    // can lead to it as well as to the external element.
                    if (e->GetCircuitName().starts_with(box.GetName() + L":")) {
                        if (CSituatieschemaObject* component = box.FindComponentByDesignation(e->GetCircuitName())) {
                            component->OffsetPositions(dx, dy, name);
                        }
                        break;
                    }
                }
            }
            e->OffsetPositions(dx, dy, name);
        }
    }
    if (withTexts) {
        OffsetPendingTexts(dx, dy, sheet);
    }
}

// Files a run of components that were drawn as one block. Entries past the end are ignored: first
// 2 and count 5 in a list of four files numbers 2 and 3. The first index must not be negative and
// the entries must not be null.
void EendraadschemaManager::FileGroupPositions(const std::vector<CSituatieschemaObject*>& components,
                                               std::int32_t first, std::int32_t count, platform::Point block,
                                               std::int32_t sheet) {
    platform::ViewMessages* view = platform::View();
    for (std::int32_t k = first; k < first + count && k < static_cast<std::int32_t>(components.size()); ++k) {
        CSituatieschemaObject& element = *components[static_cast<std::size_t>(k)];
        FilePositionsAlongChain(element, block, sheet, false);
        // Batteries and panels of these two kinds are fetched through the view and filed with the
        // inverter's block; without a view they are skipped.
        if ((element.GetKindId() == 613 || element.GetKindId() == 836) && view) {
            std::vector<Alarm*> batteries;
            view->OnListInverterBatteries(element.GetId(), batteries);
            for (Alarm* battery : batteries) {
                FilePositionsAlongChain(*battery, block, sheet, false);
            }
            std::vector<SolarPanel*> panels;
            view->OnListInverterPanels(element.GetId(), panels);
            for (SolarPanel* panel : panels) {
                FilePositionsAlongChain(*panel, block, sheet, false);
            }
        }
    }
    // The texts move once for the whole block, which is why the calls above pass false for them.
    OffsetPendingTexts(block.x - workArea_.left, block.y - workArea_.top, sheet);
}

// Modules with more than one channel share their positions with the others of the same circuit
// name on the same page, so each of them can be found from the drawing. The id check keeps a
// module from appending to itself.
void EendraadschemaManager::SharePositionsWithTwinModules(SELVElement& module) {
    if (module.GetChannelCount() <= 1 || !selvPages_) {
        return;
    }
    std::int32_t index = 0;
    for (SELVData& page : *selvPages_) {
        if (index++ != module.GetPageIndex()) {
            continue;
        }
        for (SELVElement& other : page.Modules()) {
            if (other.GetId() != module.GetId() && other.GetCircuitName() == module.GetCircuitName()) {
                other.AppendPositionsFrom(module);
            }
        }
    }
}
