// The commands the drawing view hands the main window: paging single-line
// sheets and circuit lists with the wheel, and selecting the page of a
// design's component.

#include "app/CMainFrame.h"

void CMainFrame::OnViewCommand(std::int32_t commandId) {
    OnCommand(commandId);
}
