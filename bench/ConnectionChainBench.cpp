// A project of 2,000 chain elements: three situation plans, five
// distribution boxes and two home-automation pages. Each box holds a
// residual-current device feeding eight breakers, four impulse switches
// and three box switches on them; each home-automation page a supply,
// twenty output-module parts on it and five input modules on push buttons.
// Each plan holds 62 circuits of ten symbols: a plug on a breaker, two
// two-way switches in a group on it, five light points on the group, an
// appliance on the plug and a push button on a module part; the first plan
// also eight loose accessories.
// Measured: rebuilding every chain of the project, against one pass that
// reads every element's switched-by text (what following the texts costs
// beyond reading them); and building one light point's chain from its
// validated cache, against building it anew.
#include "PrivateHome.h"
#include "model/ExternalElement.h"
#include "view/view/CQuorvantelixView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The size of a made-up project.
struct Shape {
    std::int32_t plans = 3;
    std::int32_t boxes = 5;
    std::int32_t selvPages = 2;
    std::int32_t breakersPerBox = 8;
    std::int32_t modulePartsPerPage = 20;
    std::int32_t circuitsPerPlan = 62;
    std::int32_t lightsPerCircuit = 5;
};

std::wstring Token(std::int32_t id) {
    return std::to_wstring(id) + L"_";
}

template <typename T>
T& Set(T& element, std::int32_t id, std::int32_t kind, const wchar_t* type, const std::wstring& switchedBy) {
    element.SetId(id, false);
    element.SetKindId(kind, false, false);
    element.SetTypeName(type, false);
    element.SetSwitchedBy(switchedBy, false);
    return element;
}

struct Project {
    CQuorvantelixView view;
    std::vector<std::int32_t> breakers;
    std::vector<std::int32_t> moduleParts;
    std::vector<std::int32_t> pushButtons;
    CSituatieschemaObject* light = nullptr;
    std::int64_t elements = 0;

    explicit Project(const Shape& shape) {
        const std::int32_t kPlans = shape.plans;
        const std::int32_t kBoxes = shape.boxes;
        const std::int32_t kSelvPages = shape.selvPages;
        const std::int32_t kBreakersPerBox = shape.breakersPerBox;
        const std::int32_t kModulePartsPerPage = shape.modulePartsPerPage;
        const std::int32_t kCircuitsPerPlan = shape.circuitsPerPlan;
        std::int32_t id = 1000;
        for (std::int32_t b = 0; b < kBoxes; ++b) {
            BoxData& box = view.BoxPages.emplace_back();
            const std::int32_t rcd = id++;
            Set(box.ProtectionDevices().emplace_back(), rcd, 430, L"Verliesstroomschakelaar", L"");
            for (std::int32_t i = 0; i < kBreakersPerBox; ++i) {
                breakers.push_back(id);
                Set(box.ProtectionDevices().emplace_back(), id++, 432, L"Automatische Schakelaar", Token(rcd));
            }
            for (std::int32_t i = 0; i < 4; ++i) {
                ExternalElement& component = Set(box.OtherComponents().emplace_back(), id++, 630, L"Teleruptor",
                                                 Token(breakers[breakers.size() - 1 - i]));
                Set(component.GetContact(), id++, 630, L"Teleruptor", component.GetSwitchedBy());
            }
            for (std::int32_t i = 0; i < 3; ++i) {
                Set(box.Switches().emplace_back(), id++, 476, L"Schakelaar", Token(breakers[breakers.size() - 1 - i]));
            }
        }
        for (std::int32_t p = 0; p < kSelvPages; ++p) {
            SELVData& page = view.SELVPages.emplace_back();
            const std::int32_t supply = id++;
            Set(page.Supplies().emplace_back(), supply, 648, L"Voeding", L"");
            for (std::int32_t i = 0; i < kModulePartsPerPage; ++i) {
                moduleParts.push_back(id);
                Set(page.Modules().emplace_back(), id++, 645, L"Schakelmodule", Token(supply));
            }
        }
        for (std::int32_t p = 0; p < kPlans; ++p) {
            SituatieSchemaData& plan = view.SituatieSchemaPages.emplace_back();
            for (std::int32_t c = 0; c < kCircuitsPerPlan; ++c) {
                const std::wstring breaker = Token(breakers[static_cast<std::size_t>(c) % breakers.size()]);
                const std::int32_t plug = id++;
                Set(plan.Plugs().emplace_back(), plug, 406, L"Contactdoos", breaker);
                const std::int32_t first = id++;
                const std::int32_t second = id++;
                Set(plan.Switches().emplace_back(), first, 477, L"Schakelaar", breaker);
                Set(plan.Switches().emplace_back(), second, 477, L"Schakelaar", breaker);
                for (std::int32_t l = 0; l < shape.lightsPerCircuit; ++l) {
                    CSituatieschemaObject& point =
                        Set(plan.LightPoints().emplace_back(), id++, 405, L"Lichtpunt", Token(first) + Token(second));
                    light = light ? light : &point;
                }
                Set(plan.Machines().emplace_back(), id++, 441, L"Machine", Token(plug));
                pushButtons.push_back(id);
                Set(plan.Switches().emplace_back(), id++, 507, L"Drukknop",
                    Token(moduleParts[static_cast<std::size_t>(c) % moduleParts.size()]));
            }
        }
        for (std::int32_t i = 0; i < 8; ++i) {
            Set(view.SituatieSchemaPages.front().Accessories().emplace_back(), id++, 529, L"Accessoire",
                Token(breakers[static_cast<std::size_t>(i)]));
        }
        for (std::int32_t p = 0; p < kSelvPages; ++p) {
            for (std::int32_t i = 0; i < 5; ++i) {
                SELVElement& input = Set(view.SELVPages.back().Modules().emplace_back(), id++, 656, L"Inputmodule",
                                         Token(pushButtons[static_cast<std::size_t>(p * 5 + i)]));
                input.SetInputType(SELVElement::kVoltageFree, false);
            }
        }
        // The impulse switches' contacts carry ids of their own but are no elements of a list.
        elements = id - 1000 - kBoxes * 4;
    }

    // Every chain element's text read once.
    std::size_t ReadAllTexts() {
        std::size_t total = 0;
        auto read = [&](const CSituatieschemaObject& e) { total += e.GetSwitchedBy().size(); };
        for (SituatieSchemaData& plan : view.SituatieSchemaPages) {
            for (const auto& e : plan.Plugs())
                read(e);
            for (const auto& e : plan.LightPoints())
                read(e);
            for (const auto& e : plan.Machines())
                read(e);
            for (const auto& e : plan.Switches())
                read(e);
            for (const auto& e : plan.Accessories())
                read(e);
        }
        for (BoxData& box : view.BoxPages) {
            for (const auto& e : box.ProtectionDevices())
                read(e);
            for (const auto& e : box.OtherComponents()) {
                read(e);
                read(e.GetContact());
            }
            for (const auto& e : box.Switches())
                read(e);
        }
        for (SELVData& page : view.SELVPages) {
            for (const auto& e : page.Modules())
                read(e);
            for (const auto& e : page.Supplies())
                read(e);
        }
        return total;
    }
};

Project& TheProject() {
    static Project project{Shape{}};
    return project;
}

// 15 boxes, 300 circuits and about 2,000 plan symbols.
Project& TheLargeProject() {
    static Project project{Shape{3, 15, 2, 8, 20, 100, 2}};
    return project;
}

// The project with every plan holding `factor` times its circuits: the
// boxes and the home-automation pages stay as they are.
Project& TheProjectTimes(std::int64_t factor) {
    static Project tenfold{[] {
        Shape shape;
        shape.circuitsPerPlan *= 10;
        return shape;
    }()};
    return factor == 10 ? tenfold : TheProject();
}

// A rebuild per element, on plans of one and of ten times the circuits: the
// items per second stay the same when the rebuild grows with the page.
void BM_RebuildAllConnectionChainsTimes(benchmark::State& state) {
    Project& project = TheProjectTimes(state.range(0));
    for (auto _ : state) {
        project.view.RebuildAllConnectionChains();
    }
    state.SetItemsProcessed(state.iterations() * project.elements);
}

// The input module of a push button, asked after a rebuild: the modules do
// not grow with the plans, so neither should the question.
void BM_FindInputModuleOfElementTimes(benchmark::State& state) {
    Project& project = TheProjectTimes(state.range(0));
    project.view.RebuildAllConnectionChains();
    const std::int32_t button = project.pushButtons.front();
    for (auto _ : state) {
        benchmark::DoNotOptimize(project.view.FindInputModuleOfElement(button));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RebuildAllConnectionChains(benchmark::State& state) {
    Project& project = TheProject();
    for (auto _ : state) {
        project.view.RebuildAllConnectionChains();
    }
    state.SetItemsProcessed(state.iterations() * project.elements);
}

void BM_RebuildAllConnectionChainsLarge(benchmark::State& state) {
    Project& project = TheLargeProject();
    for (auto _ : state) {
        project.view.RebuildAllConnectionChains();
    }
    state.SetItemsProcessed(state.iterations() * project.elements);
}

void BM_ReadEverySwitchedByTextLarge(benchmark::State& state) {
    Project& project = TheLargeProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(project.ReadAllTexts());
    }
    state.SetItemsProcessed(state.iterations() * project.elements);
}

void BM_ReadEverySwitchedByText(benchmark::State& state) {
    Project& project = TheProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(project.ReadAllTexts());
    }
    state.SetItemsProcessed(state.iterations() * project.elements);
}

void ChainOfOneLight(benchmark::State& state, bool force) {
    Project& project = TheProject();
    std::vector<CSituatieschemaObject*> chain;
    project.view.BuildConnectionChain(*project.light, chain, true);
    for (auto _ : state) {
        project.view.BuildConnectionChain(*project.light, chain, force);
        benchmark::DoNotOptimize(chain.data());
    }
    state.counters["entries"] = static_cast<double>(chain.size());
}

void BM_BuildConnectionChainCached(benchmark::State& state) {
    ChainOfOneLight(state, false);
}

void BM_BuildConnectionChainForced(benchmark::State& state) {
    ChainOfOneLight(state, true);
}

BENCHMARK(BM_RebuildAllConnectionChains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEverySwitchedByText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildAllConnectionChainsLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEverySwitchedByTextLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildAllConnectionChainsTimes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInputModuleOfElementTimes)->Arg(1)->Arg(10);
BENCHMARK(BM_BuildConnectionChainCached);
BENCHMARK(BM_BuildConnectionChainForced);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}
