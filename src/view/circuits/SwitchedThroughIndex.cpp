#include "view/circuits/SwitchedThroughIndex.h"

#include "model/ElementGeneration.h"
#include "view/circuits/ChainText.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::int32_t kController = 537;
constexpr std::int32_t kInternalDimmer = 813;
constexpr std::int32_t kInputModule = 656;

} // namespace

bool SwitchedThroughIndex::IsCurrent() const {
    return made_ && generation_ == ElementGeneration() && linkGeneration_ == LinkGeneration();
}

void SwitchedThroughIndex::Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes,
                                std::list<SELVData>& selvPages) {
    stops_.clear();
    nodes_.clear();
    always_.clear();
    inputs_.clear();
    holders_.clear();
    companions_.clear();
    // The stops in the walk's order, and the elements a chain passes through
    // that the walk does not read: a box's switches and contacts, a plan's
    // inverters, a home-automation page's other modules and supplies.
    std::int32_t page = 0;
    for (BoxData& box : boxes) {
        for (ExternalElement& component : box.OtherComponents()) {
            AddStop(component, component.GetKindId() == kController ? Role::Controller : Role::Component, page);
            AddNode(component.GetContact(), -1);
            AddCompanions(component.GetId(), component.GetContact().GetId());
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            AddStop(device, Role::Device, page);
        }
        for (Switch& boxSwitch : box.Switches()) {
            if (boxSwitch.GetKindId() == kInternalDimmer) {
                AddStop(boxSwitch, Role::Dimmer, page);
            } else {
                AddNode(boxSwitch, -1);
            }
        }
        ++page;
    }
    for (SELVData& selv : selvPages) {
        for (SELVElement& module : selv.Modules()) {
            if (module.GetKindId() == kInputModule) {
                AddStop(module, Role::Input, -1);
            } else {
                AddNode(module, -1);
            }
        }
        for (ExternalElement& supply : selv.Supplies()) {
            AddNode(supply, -1);
            AddCompanions(supply.GetId(), supply.GetContact().GetId());
        }
    }
    page = 0;
    for (SituatieSchemaData& plan : plans) {
        for (Plug& e : plan.Plugs()) {
            AddStop(e, Role::Plug, page);
        }
        for (LightPoint& e : plan.LightPoints()) {
            AddStop(e, Role::LightPoint, page);
        }
        for (Machine& e : plan.Machines()) {
            AddStop(e, Role::Machine, page);
        }
        for (Accessory& e : plan.Accessories()) {
            // Meter cabinets, transformers and junction boxes are not asked.
            const std::int32_t kind = e.GetKindId();
            if (kind != 796 && kind != 534 && kind != 845) {
                AddStop(e, Role::Accessory, page);
            } else {
                AddNode(e, -1);
            }
        }
        for (Switch& e : plan.Switches()) {
            AddStop(e, Role::Switch, page);
        }
        for (SolarPanel& e : plan.SolarPanels()) {
            AddStop(e, Role::SolarPanel, page);
        }
        for (Omvormer& e : plan.Inverters()) {
            AddNode(e, -1);
        }
        ++page;
    }
    // In token order, each token's nodes in the order they were met.
    std::sort(holders_.begin(), holders_.end());
    holders_.erase(std::unique(holders_.begin(), holders_.end()), holders_.end());
    std::sort(companions_.begin(), companions_.end());
    met_.assign(nodes_.size(), 0);
    search_ = 0;
    // Taken after the pass: the pass itself makes, copies and changes no element.
    generation_ = ElementGeneration();
    linkGeneration_ = LinkGeneration();
    made_ = true;
}

void SwitchedThroughIndex::Visit(std::int32_t id, std::vector<std::int32_t>& positions) {
    positions.clear();
    if (++search_ == 0) {
        std::fill(met_.begin(), met_.end(), 0);
        search_ = 1;
    }
    tokens_.clear();
    PushTokensOf(id);
    while (!tokens_.empty()) {
        const std::int32_t token = tokens_.back();
        tokens_.pop_back();
        const auto first = std::lower_bound(holders_.begin(), holders_.end(), std::pair{token, std::int32_t{0}},
                                            [](const auto& l, const auto& r) { return l.first < r.first; });
        for (auto holder = first; holder != holders_.end() && holder->first == token; ++holder) {
            const std::int32_t n = holder->second;
            std::uint32_t& met = met_[static_cast<std::size_t>(n)];
            if (met == search_) {
                continue;
            }
            met = search_;
            const Node& node = nodes_[static_cast<std::size_t>(n)];
            if (node.stop >= 0) {
                positions.push_back(node.stop);
            }
            PushTokensOf(node.id);
        }
    }
    positions.insert(positions.end(), always_.begin(), always_.end());
    std::sort(positions.begin(), positions.end());
}

void SwitchedThroughIndex::AddNode(CSituatieschemaObject& element, std::int32_t stop) {
    const auto n = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back({element.GetId(), stop});
    // Every token the chain building or its cache check may read, as they read it.
    for (std::wstring_view text = element.GetSwitchedBy(); !text.empty();) {
        holders_.emplace_back(view_detail::TakeToken(text), n);
    }
}

void SwitchedThroughIndex::AddStop(CSituatieschemaObject& element, Role role, std::int32_t page) {
    const auto position = static_cast<std::int32_t>(stops_.size());
    stops_.push_back({&element, role, page});
    if (role == Role::Controller || role == Role::Dimmer) {
        always_.push_back(position);
        AddNode(element, -1);
        return;
    }
    if (role == Role::Input) {
        inputs_.push_back(position);
    }
    AddNode(element, position);
}

void SwitchedThroughIndex::AddCompanions(std::int32_t a, std::int32_t b) {
    if (a != b) {
        companions_.emplace_back(a, b);
        companions_.emplace_back(b, a);
    }
}

void SwitchedThroughIndex::PushTokensOf(std::int32_t id) {
    tokens_.push_back(id);
    const auto first = std::lower_bound(companions_.begin(), companions_.end(), std::pair{id, std::int32_t{0}},
                                        [](const auto& l, const auto& r) { return l.first < r.first; });
    for (auto it = first; it != companions_.end() && it->first == id; ++it) {
        tokens_.push_back(it->second);
    }
}
