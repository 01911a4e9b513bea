// The program's start page on the view: the page the view shows while no
// page of the project is current.

#include "dialogs/Home.h"
#include "view/view/CQuorvantelixView.h"

namespace {

class ProgramStartPage : public CQuorvantelixView::StartPage {
public:
    explicit ProgramStartPage(platform::DeviceContext& pictures) : pictures_(pictures) {}

    bool CoversPage() const override { return true; }

    void Draw(const platform::Rect& page, const platform::Rect& frame, platform::DeviceContext& dc) override {
        home_.Draw(shownProjects_, page, frame, pictures_, dc);
    }

    platform::Rect HitTest(platform::Point point, const platform::Rect& page, const platform::Rect& frame) override {
        platform::Rect entry;
        return home_.HitTest(point, page, frame, entry) == -1 ? platform::Rect{} : entry;
    }

    std::int32_t ExecuteEntryAt(platform::Point point, const platform::Rect& page,
                                const platform::Rect& frame) override {
        platform::Rect entry;
        // The project rows are those of the last drawing; opening a project may redraw and refill them.
        return ::Home::ExecuteEntry(home_.HitTest(point, page, frame, entry), shownProjects_);
    }

private:
    ::Home home_;
    // The projects of the project rows as last drawn.
    std::vector<std::wstring> shownProjects_;
    platform::DeviceContext& pictures_;
};

} // namespace

std::unique_ptr<CQuorvantelixView::StartPage> CQuorvantelixView::MakeStartPage(platform::DeviceContext& pictures) {
    return std::make_unique<ProgramStartPage>(pictures);
}
