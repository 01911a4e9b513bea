// The main window as the installer drives it, on an X display (scripts/bench
// starts a virtual one when there is none), on the cap-size project:
//
// - the first and a repeated click on the situation-plan tab after the
//   project was opened, each until the window is idle with the 2,000-symbol
//   plan painted, against the view's own first display of that plan at the
//   drawing pane's size (the view alone, headless);
// - a click on the project's line of the start page until the window is idle
//   with the project open, against the view's own open of the project;
// - the program started until the first paint of its main window, and its
//   resident memory then, against a minimal program of the same build that
//   shows a frame with an empty ribbon bar. A paint is what the X server is
//   told of: the first drawing into the frame after it was mapped.
//
// A click is timed from its press reaching the program until the window fell
// idle: the end of its last work, not the end of the pump's look that found
// nothing more to do. The theme's transitions are turned off in this process
// (Prepare; a started program keeps its own): their frames are decoration
// nobody waits for, and the window's own work is the same without them. Every
// window benchmark makes a main window of its own, as a start does.

#include "PrivateHome.h"
#include "support/CapSizeProject.h"
#include "support/FirstPaint.h"

#include "app/CQuorvantelixApp.h"
#include "app/RibbonResource.h"
#include "app/gui/DrawingCanvas.h"
#include "app/gui/MainFrame.h"
#include "common/CurrentPageIndices.h"
#include "common/UseConditionsDlg.h"
#include "dialogs/Home.h"
#include "platform/FileSystem.h"
#include "platform/ToolkitStart.h"
#include "platform/UiServices.h"
#include "platform/gui/WxUiServices.h"
#include "settings/BuiltInFiles.h"
#include "settings/Config.h"
#include "view/view/CQuorvantelixView.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/ribbon/bar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// --- the toolkit, the settings and the project, made once ---

// The user-interface services of a start with the terms accepted once before:
// the terms are accepted, any other dialog cancelled.
class AcceptingTerms : public platform::UiServices {
public:
    void ShowMessageBox(const std::wstring&, const std::wstring&, platform::MessageIcon) override {}
    platform::Answer AskYesNo(const std::wstring&, const std::wstring&, platform::MessageIcon,
                              const platform::YesNoLabels&) override {
        return platform::Answer::No;
    }
    std::unique_ptr<platform::ProgressDisplay> ShowProgress(const std::wstring&) override { return nullptr; }
    std::optional<std::wstring> ChooseFile(const platform::FileChoiceRequest&) override { return std::nullopt; }
    std::optional<std::wstring> ChooseFolder(const std::wstring&, const std::wstring&) override { return std::nullopt; }
    platform::DialogResult ShowDialog(platform::DialogForm& form) override {
        if (form.FormName() != UseConditionsDlg::kFormName) {
            return platform::DialogResult::Cancel;
        }
        auto& terms = static_cast<UseConditionsDlg&>(form);
        terms.OnInitDialog();
        terms.OnAcceptCheck(true);
        terms.OnOk();
        return platform::DialogResult::Ok;
    }
};

using Clock = std::chrono::steady_clock;

// Runs the toolkit's events as the main loop would, until nothing is left
// to do: no event waiting and no idle work asked for.
class EventPump {
public:
    void UntilIdle() {
        for (;;) {
            while (loop_.Pending()) {
                loop_.Dispatch();
            }
            // The events posted meanwhile (CallAfter), then the idle handlers.
            if (loop_.ProcessIdle() || loop_.Pending()) {
                continue;
            }
            // What the toolkit draws next comes on its frame clock: one more
            // look, a little longer than a frame at 60 Hz. When nothing comes,
            // the window has been idle since the look began; the look's own
            // wait is the pump's, not the window's.
            const Clock::time_point idle = Clock::now();
            if (loop_.DispatchTimeout(20) < 0 && !loop_.Pending()) {
                idleSince_ = idle;
                return;
            }
        }
    }
    // The moment the last UntilIdle found the window idle: the end of its last
    // work.
    Clock::time_point IdleSince() const { return idleSince_; }
    // Runs events until `done` holds, then until idle.
    template <typename Done> void Until(Done done) {
        while (!done()) {
            loop_.DispatchTimeout(50);
            loop_.ProcessIdle();
        }
        UntilIdle();
    }

private:
    wxGUIEventLoop loop_;
    wxEventLoopActivator active_{&loop_};
    Clock::time_point idleSince_;
};

// Times a benchmark's iteration from the press of a mouse button reaching
// the program until the window fell idle after it, as its manual time. The
// processor time runs from the press until the pump stops.
class TimingFromPress : public wxEventFilter {
public:
    explicit TimingFromPress(benchmark::State& state) : state_(state) { wxEvtHandler::AddFilter(this); }
    ~TimingFromPress() override { wxEvtHandler::RemoveFilter(this); }
    TimingFromPress(const TimingFromPress&) = delete;
    TimingFromPress& operator=(const TimingFromPress&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (!running_ && !stopped_ && event.GetEventType() == wxEVT_LEFT_DOWN) {
            running_ = true;
            pressed_ = Clock::now();
            state_.ResumeTiming();
        }
        return Event_Skip;
    }
    void Stop(Clock::time_point idleSince) {
        if (!running_) {
            state_.SkipWithError("the press did not reach the program");
            state_.ResumeTiming();
            idleSince = pressed_ = Clock::now();
        }
        state_.PauseTiming();
        state_.SetIterationTime(std::chrono::duration<double>(idleSince - pressed_).count());
        running_ = false;
        stopped_ = true;
    }

private:
    benchmark::State& state_;
    Clock::time_point pressed_;
    bool running_ = false;
    bool stopped_ = false;
};

// A main window as the program makes and shows it, with the start page up.
class MainWindow {
public:
    explicit MainWindow(EventPump& pump) : pump_(pump) {
        frame_ = new MainFrame();
        wxTheApp->SetTopWindow(frame_);
        frame_->Activate();
        frame_->ShowMaximised();
        frame_->Canvas()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++paints_;
            event.Skip();
        });
        pump_.UntilIdle();
    }
    ~MainWindow() {
        frame_->Destroy();
        pump_.UntilIdle();
    }
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    MainFrame& Frame() { return *frame_; }
    CQuorvantelixView& View() { return frame_->Canvas()->View(); }

    // A click at a point of the screen, the pointer brought there first; with
    // a state, the time from the press reaching the program until the window
    // is idle after `done` is what the benchmark times (its timing paused
    // before and after). The click goes through the X server as a user's
    // does; its way there is not the program's.
    template <typename Done> void Click(wxPoint screen, benchmark::State* timed, Done done) {
        wxUIActionSimulator mouse;
        mouse.MouseMove(screen);
        pump_.UntilIdle();
        std::optional<TimingFromPress> timing;
        if (timed) {
            timing.emplace(*timed);
        }
        mouse.MouseClick();
        pump_.Until(done);
        if (timed) {
            timing->Stop(pump_.IdleSince());
        }
    }
    // A click on a tab until the drawing pane has painted what it shows.
    void ClickTab(std::int32_t category, benchmark::State* timed = nullptr) {
        const wxRect tab = frame_->TabRect(category);
        const wxPoint centre = frame_->RibbonBar()->ClientToScreen(tab.GetPosition() + tab.GetSize() / 2);
        const int before = paints_;
        Click(centre, timed, [&] { return frame_->ActiveCategory() == category && paints_ > before; });
    }
    // A click on the first project line of the start page until the project is open.
    void OpenFromStartPage(const std::wstring& project, benchmark::State* timed = nullptr) {
        CQuorvantelixView& view = View();
        // The line's middle, from page units to the pane's pixels.
        const double scale = view.Zoom * view.FitFactor;
        const wxPoint page(view.FrameRect.left + 80, view.PageRect.top + 365);
        const wxPoint client(view.PageOrigin.x + static_cast<int>(page.x * scale),
                             view.PageOrigin.y + static_cast<int>(page.y * scale));
        const int before = paints_;
        Click(frame_->Canvas()->ClientToScreen(client), timed, [&] {
            return CQuorvantelixApp::GetCurrentProjectName() == project && !view.SituatieSchemaPages.empty() &&
                   paints_ > before;
        });
    }

private:
    EventPump& pump_;
    MainFrame* frame_ = nullptr;
    int paints_ = 0;
};

wxSize DrawingPaneSize() {
    static wxSize size;
    if (size == wxSize()) {
        EventPump pump;
        MainWindow window(pump);
        size = window.Frame().Canvas()->GetClientSize();
    }
    return size;
}

// The toolkit started, the settings of an installer who accepted the terms
// written, the texts the program's start measures ahead set going, the
// cap-size project made, and then the services the program uses.
void Prepare() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    static int argc = 1;
    static char name[] = "WindowBench";
    static char* argv[] = {name, nullptr};
    if (std::getenv("DISPLAY")) {
        wxApp::SetInstance(new wxApp());
    }
    if (!std::getenv("DISPLAY") || !wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "WindowBench needs an X display (scripts/bench starts one)\n");
        std::exit(2);
    }
    // The theme's transitions (some 200 ms of frames on the widgets a click
    // shows) are left out: nobody waits for them, and the pump would.
    g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
    {
        AcceptingTerms ui;
        platform::SetUi(&ui);
        if (!InstallMissingConfigFiles() || Config::Instance()->LoadAtStartup() == Config::StartupOutcome::Failed) {
            std::fprintf(stderr, "WindowBench: the settings could not be made\n");
            std::exit(2);
        }
        platform::SetUi(nullptr);
    }
    // What the program's start measures ahead, once the language is set,
    // while its window is made.
    platform::StartTextFontMeasures(Home::MeasuredTexts());
    cap_size::MakeProject();
    static platform::gui::WxUiServices services;
    platform::SetUi(&services);
    EventPump pump;
    MainWindow window(pump);
    DrawingPaneSize() = window.Frame().Canvas()->GetClientSize();
}

// --- the window: tab switches and the open ---

// A start, the open from the start page, then the plan tab clicked twice
// (with the start page's tab between): `repeated` times the second click.
void TabSwitch(benchmark::State& state, bool repeated) {
    Prepare();
    const std::wstring& project = cap_size::MakeProject();
    EventPump pump;
    for (auto _ : state) {
        state.PauseTiming();
        {
            MainWindow window(pump);
            window.OpenFromStartPage(project);
            if (repeated) {
                window.ClickTab(ribbon_categories::kSituationPlans);
                window.ClickTab(ribbon_categories::kHome);
            }
            window.ClickTab(ribbon_categories::kSituationPlans, &state);
            if (CurrentPageIndices[kCurrentSituationPlan] != cap_size::BigPlan(window.View()).situationPlan) {
                state.SkipWithError("the tab does not show the 2,000-symbol plan");
            }
        }
        state.ResumeTiming();
    }
}

void BM_FirstPlanTabSwitch(benchmark::State& state) {
    TabSwitch(state, false);
}

void BM_RepeatedPlanTabSwitch(benchmark::State& state) {
    TabSwitch(state, true);
}

void BM_OpenFromStartPage(benchmark::State& state) {
    Prepare();
    const std::wstring& project = cap_size::MakeProject();
    EventPump pump;
    for (auto _ : state) {
        state.PauseTiming();
        {
            MainWindow window(pump);
            window.OpenFromStartPage(project, &state);
        }
        state.ResumeTiming();
    }
}

// --- the view alone, as its own benchmarks measure it ---

struct HeadlessView {
    const std::wstring& name = cap_size::MakeProject();
    block_of_flats::ProjectFrame frame{name};
    platform::ScopedReceiver<platform::MainFrameMessages> frameReceiver{&frame};
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&view};
    wxSize size = DrawingPaneSize();
    platform::Bitmap screen{size.GetWidth(), size.GetHeight()};

    HeadlessView() { view.OnInitialUpdate(size.GetWidth(), size.GetHeight()); }
    ~HeadlessView() { view.ClearProject(false); }
    HeadlessView(const HeadlessView&) = delete;
    HeadlessView& operator=(const HeadlessView&) = delete;

    void Paint() {
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, size.GetWidth(), size.GetHeight());
    }
};

// The tab switch's own work: the plan selected, composed and drawn, for the
// first time after the project's open into a new view, as the window's first
// click finds it (nothing the view keeps, such as its laid-out texts, is there
// before).
void BM_ViewFirstDisplayOfBigPlan(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessView headless;
            if (!headless.view.LoadProjectPages(headless.name)) {
                state.SkipWithError("the project does not open");
                break;
            }
            headless.Paint();
            const block_of_flats::PlanPages big = cap_size::BigPlan(headless.view);
            state.ResumeTiming();
            headless.view.SelectPlanPage(big.floorPlan, big.situationPlan);
            headless.Paint();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The open's own work: the view reads the project into an empty view.
void BM_ViewOpen(benchmark::State& state) {
    Prepare();
    HeadlessView headless;
    for (auto _ : state) {
        state.PauseTiming();
        headless.view.ClearProject(false);
        state.ResumeTiming();
        if (!headless.view.LoadProjectPages(headless.name)) {
            state.SkipWithError("the project does not open");
            break;
        }
    }
}

// --- a program's start until its first paint ---

void StartBenchmark(benchmark::State& state, const std::string& program) {
    Prepare();
    double resident = 0;
    for (auto _ : state) {
        const std::optional<first_paint::Start> start = first_paint::StartUntilFirstPaint(program);
        if (!start) {
            state.SkipWithError("the program showed no window");
            break;
        }
        state.SetIterationTime(start->seconds);
        resident += start->residentBytes;
    }
    state.counters["rss"] = resident / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_ProgramStartToFirstPaint(benchmark::State& state) {
    StartBenchmark(state, QV_PROGRAM);
}

void BM_MinimalRibbonFrameStartToFirstPaint(benchmark::State& state) {
    StartBenchmark(state, QV_MINIMAL_RIBBON_FRAME);
}

BENCHMARK(BM_FirstPlanTabSwitch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedPlanTabSwitch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewFirstDisplayOfBigPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFromStartPage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalRibbonFrameStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInPrivateHome(argc, argv);
}
