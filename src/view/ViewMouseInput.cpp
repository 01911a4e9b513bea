// The mouse on the canvas: the left button (place, select, multi-select,
// link, rubber band), the moves (drag feedback, the horizontal or vertical
// constraint, round-wall arcs, polyline points, a lifted wall following the
// mouse), the wheel, the start of a placing tool and the preparation of a new
// symbol. The work of a click on each page kind is left to the release
// handlers; these handlers only decide what kind of click it is and where.

#include "common/Geometry.h"
#include "model/CQuorvantelixDraw.h"
#include "model/Telecom.h"
#include "model/UndoManager.h"
#include "pages/PageLists.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"
#include "view/UndoRecording.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

// Carries left-button gestures from press through move to release, then handles the wheel and the
// shifting of whole plans. The press stores PressPoint and runs the hit test, the moves turn the
// distance from PressPoint into a drag, and the release passes the click to the handler of the
// current page or collects a rubber band. PressPoint {0,0} means that no press is pending, so the
// release resets it last. Handlers set DrawMode before RepaintNow, and DragMoved stays true from
// the first real movement until the gesture ends.
bool CQuorvantelixView::DragMoved = false;

namespace {

// Measured in page coordinates with a strict comparison: from a press at (100,100), a move to
// (103,104) has distance 5 and is still a click, while (104,104) has about 5.7 and starts a drag.
constexpr std::int32_t kDragThreshold = 5;
constexpr std::int32_t kDesignToolCursor = 794;
constexpr std::int32_t kNoTool = -100;

// An index of -1 means that no page of that kind is current. Kinds do not exclude one another:
// callers test for a floorplan without a situation plan, so the order of such tests matters.
bool Current(CurrentPageKind kind) {
    return CurrentPageIndices[kind] != -1;
}

// Ctrl or the horizontal/vertical setting holds the line to one axis from
// the anchor: the axis of the larger move, horizontal on a tie.
platform::Point Constrain(platform::Point point, platform::Point anchor) {
    // With the anchor at (100,100), the point (130,110) moves 30 across and 10 down and becomes
    // (130,100). The tie (110,110) fails the strict test and becomes (110,100).
    if (std::abs(point.x - anchor.x) < std::abs(point.y - anchor.y)) {
        point.x = anchor.x;
    } else {
        point.y = anchor.y;
    }
    return point;
}

} // namespace

platform::Point CQuorvantelixView::SnapToPage(platform::Point client) const {
    ClientToPagePoint(client);
    return client;
}

// Arms a tool. The polyline is emptied first, so points left from an earlier drawing cannot join
// the new one; tool codes -6 and -7 then give it a type name and block type, while other codes
// leave those two as they were. The variant matters here for -6, and is stored in ToolVariant for
// later steps in either case.
void CQuorvantelixView::StartSymbolPlacement(std::int32_t toolCode, std::int32_t cursorId, std::int32_t variant) {
    ToolPolyline.SetPageIndex(-1);
    ToolPolyline.ClearPoints();
    if (toolCode == -6) {
        if (variant == -1) {
            ToolPolyline.SetTypeName(L"Vaste Constructie", false);
            ToolPolyline.SetBlockType(-1);
        } else {
            // The ribbon item of the variant names the box, or the building
            // whose number the block carries.
            std::wstring caption;
            // Without a main frame the caption stays empty, and the code below goes on with an
            // empty name.
            if (auto* frame = platform::MainFrame()) {
                caption = frame->GetMenuItemText(variant);
            }
            // Variant 1379 takes the caption itself as type name with block type 1; variant 1380
            // passes the caption through GetBuildingNumber and uses block type 0.
            if (variant < 1380) {
                ToolPolyline.SetBlockType(1);
                ToolPolyline.SetTypeName(caption, false);
            } else {
                ToolPolyline.SetBlockType(0);
                ToolPolyline.SetTypeName(InstallationData().GetBuildingNumber(caption), false);
            }
        }
    } else if (toolCode == -7) {
        ToolPolyline.SetTypeName(L"Vaste Constructie", false);
        ToolPolyline.SetBlockType(-1);
    }
    ToolCode = toolCode;
    ToolVariant = variant;
    DrawMode = -1;
    RepaintNow();
    ToolState = cursorId == 402 ? 2 : cursorId == 519 ? 3 : 1;
    toolCursor_ = cursorId;
    CreateCursorFromBitmap(cursorId);
}

// Fills in a new element from the armed tool and the press and current points, and reports whether
// it may be placed. False means that a text could not be rotated or that the finished region box
// leaves the drawing area; the project is marked unsaved only on success. The element is already
// changed when false comes back, so the caller must not treat it as untouched.
bool CQuorvantelixView::PrepareNewSymbol(CQuorvantelixDraw& element, const std::wstring& typeName) {
    element.SetKindId(ToolCode, false, false);
    element.SetTypeName(typeName.empty() ? element.GetDefaultTypeName() : typeName, false);
    // The situation plan is tested before the floorplan because both indices can be set at once;
    // in the other order a symbol for the plan would receive the floorplan's index.
    if (Current(kCurrentBox)) {
        element.SetPageIndex(CurrentPageIndices[kCurrentBox]);
    } else if (Current(kCurrentSituationPlan)) {
        element.SetPageIndex(CurrentPageIndices[kCurrentSituationPlan]);
    } else {
        element.SetPageIndex(CurrentPageIndices[kCurrentFloorplan]);
    }
    element.SetPoints({PressPoint.x, PressPoint.y + 1}, {CurrentPoint.x, CurrentPoint.y + 1}, false, false);
    const bool isText = element.GetKindId() == -3;
    // Kind -3 is text: it takes its size from the project font and goes through RotateTextElement,
    // while other kinds get the default length. A bitmap is loaded for those too, except for kind
    // -6.
    if (!isText) {
        element.ApplyDefaultLength(10, true, true);
    }
    if (isText) {
        element.SetTextSize(ProjectData().GetFontSize());
        if (!RotateTextElement(0.0, element, false)) {
            return false;
        }
    } else if (element.GetKindId() != -6) {
        element.LoadSymbolBitmap();
    }
    if (Current(kCurrentFloorplan)) {
        AlignElementToWall(element, false);
    }
    // The default length, the text rotation and the wall alignment can move the end, so
    // CurrentPoint is taken back from the element after these steps. The area test follows for the
    // same reason: it has to see the final box.
    CurrentPoint = element.GetEnd();
    const platform::Rect box = element.GetRegionBox();
    if (IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
        ProjectSaved = false;
        return true;
    }
    return false;
}

void CQuorvantelixView::OnMouseDown(MouseButton button, platform::Point position, InputModifiers modifiers) {
    if (button == MouseButton::Left) {
        OnLButtonDown(modifiers, position);
    }
}

// The right button acts on release alone; OnMouseDown passes on nothing but the left button.
void CQuorvantelixView::OnMouseUp(MouseButton button, platform::Point position, InputModifiers modifiers) {
    if (button == MouseButton::Left) {
        OnLButtonUp(modifiers, position);
    } else if (button == MouseButton::Right) {
        OnRButtonUp(modifiers, position);
    }
}

void CQuorvantelixView::OnMouseWheel(std::int32_t delta, platform::Point position, InputModifiers modifiers) {
    OnMouseWheelAt(delta, modifiers, position);
}

// Starts a gesture. The order counts: the multi-selection is settled while the old selection still
// stands, then PressPoint is set, and the hit test at the end may replace the selection.
void CQuorvantelixView::OnLButtonDown(InputModifiers modifiers, platform::Point client) {
    CtrlDown = modifiers.control;
    CurrentPoint = SnapToPage(client);
    const bool editablePage =
        Current(kCurrentFloorplan) || Current(kCurrentSituationPlan) || Current(kCurrentBox) || Current(kCurrentSelv);
    if (!CtrlDown) {
        // Only a multi-selection is dropped here: a single selection stays for
        // the hit test below, which keeps it when the same element is hit again.
        if (!MultiSelection.empty()) {
            MultiSelection.clear();
            SelectedId = -1;
            SelectedType = -100;
            SyncPanesWithSelection();
        }
    } else if (editablePage && MultiSelection.empty()) {
        // The first Ctrl-press turns a single selection into a multi-selection by entering the
        // element selected so far. This happens before the hit test, after which the old selection
        // could no longer be read.
        if (CQuorvantelixDraw* selected = GetSelectedElement()) {
            MultiSelection.push_back(selected);
        }
    }
    // A press outside the page, or one made while a wall end is being redrawn, keeps the earlier
    // PressPoint. After a completed release that is {0,0}, and the release code then skips the
    // page's click handler.
    if (!WallEndRedraw && PageRect.Contains(CurrentPoint)) {
        PressPoint = CurrentPoint;
    }
    DrawMode = -1;
    // While a polyline has points or a wall end is being redrawn, a press belongs to that drawing
    // and must not change the selection.
    if ((editablePage || Current(kCurrentOntwerp)) && ToolPolyline.GetPointCount() == 0 && !WallEndRedraw) {
        SelectElementAtPoint();
    }
}

// Works in three stages: it decides whether the gesture is a drag, gives feedback for a drag or
// for free movement, and finally refreshes pages that highlight what is under the pointer.
// CurrentPoint changes during a drag and on the highlighting pages, but stays put during free
// movement over element pages, which the lifted wall relies on.
void CQuorvantelixView::OnMouseMoveTo(bool leftHeld, InputModifiers modifiers, platform::Point client) {
    CtrlDown = modifiers.control;
    const platform::Point c = SnapToPage(client);
    const bool planPage = Current(kCurrentFloorplan) || Current(kCurrentSituationPlan) || Current(kCurrentBox) ||
                          Current(kCurrentSelv) || Current(kCurrentOntwerp);
    const double distance = (PressPoint != platform::Point{0, 0} && planPage) ? PointDistance(c, PressPoint) : 0.0;

    bool drag = false;
    // DragMoved latches: once past the threshold, moving back to within 5 of the press is still a
    // drag. If the button is no longer held, the gesture is cancelled, except during a wall end
    // redraw, which continues with the button up.
    if (DragMoved || distance > kDragThreshold) {
        DragMoved = true;
        if (leftHeld) {
            DraggingSelection = true;
            drag = true;
        } else {
            DraggingSelection = false;
            if (!WallEndRedraw) {
                CancelGesture();
            }
        }
    } else {
        DragMoved = false;
        DraggingSelection = false;
    }

    // The axis constraint applies on a floorplan without a situation plan, and on a situation plan
    // only for tool -8 with nothing selected. OnLButtonUp repeats this rule for the final point,
    // so a change here has to be made there too.
    const bool constrainedPage = (Current(kCurrentFloorplan) && !Current(kCurrentSituationPlan)) ||
                                 (Current(kCurrentSituationPlan) && ToolCode == -8 && SelectedId == -1);
    if (drag) {
        if (!MultiSelection.empty()) {
            MultiSelection.clear();
            SyncPanesWithSelection();
        }
        CurrentPoint = c;
        if (constrainedPage) {
            if (HorizontalVerticalOnly || CtrlDown) {
                CurrentPoint = Constrain(c, PressPoint);
            }
        } else if (Current(kCurrentOntwerp) && ToolCode != kNoTool) {
            CreateCursorFromBitmap(kDesignToolCursor);
            ToolCode = -9;
        }
        bool keepGoing = true;
        // PendingWall starting at {0,0} means that no round wall is waiting for its arc. A false
        // result says the wall was dropped and the tool finished, so the early return skips the
        // drag repaint.
        if (ToolCode == -2 && PendingWall.GetStart() != platform::Point{0, 0}) {
            keepGoing = FollowRoundWallArc(c);
        }
        if (!keepGoing) {
            MoveCursorWarp = false;
            return;
        }
        DrawMode = -1;
        RepaintNow();
    } else {
        const std::int32_t points = ToolPolyline.GetPointCount();
        const bool inside = InnerFrameRect.Contains(c);
        const bool constrain = HorizontalVerticalOnly || CtrlDown;
        // The last polyline point is provisional and follows the pointer. With 3 points, index 2
        // moves and is constrained to index 1; with a single point there is no anchor, so the
        // constraint is skipped.
        if ((ToolCode == -6 || ToolCode == -7) && points >= 1 && inside) {
            platform::Point point = c;
            if (constrain && points >= 2) {
                point = Constrain(c, ToolPolyline.GetPoint(points - 2));
            }
            ToolPolyline.SetPoint(points - 1, point, false);
            DrawMode = -1;
            RepaintNow();
        } else if (points >= 1 && inside) {
            // Another tool with a polyline: the point before the trailing one follows.
            if (points >= 2) {
                // Here the moving point is one place earlier: with 3 points, index 1 moves and is
                // constrained to index 0. With 2 points, index 0 moves freely.
                platform::Point point = c;
                if (constrain && points >= 3) {
                    point = Constrain(c, ToolPolyline.GetPoint(points - 3));
                }
                ToolPolyline.SetPoint(points - 2, point, false);
                DrawMode = -1;
                RepaintNow();
            }
        } else if (MovePending) {
            // The first move after a lift puts the pointer back at ContextPoint, converting page
            // to window coordinates: with origin 20, Zoom 1 and FitFactor 0.5, page x 400 becomes
            // 220. The flag is cleared at the end of the handler, so the next move takes the
            // branch that follows the pointer.
            if (MoveCursorWarp) {
                if (window_) {
                    const double scale = Zoom * FitFactor;
                    window_->WarpPointer({PageOrigin.x + static_cast<std::int32_t>(ContextPoint.x * scale),
                                          PageOrigin.y + static_cast<std::int32_t>(ContextPoint.y * scale)});
                }
                if (Current(kCurrentOntwerp)) {
                    CreateCursorFromBitmap(kDesignToolCursor);
                    ToolCode = -11;
                }
            } else if (Current(kCurrentFloorplan)) {
                // The lifted wall follows from where the move started; it stops at the edge.
                const Wall backup(MovingWall);
                {
                    // Recording is off for the moves in this block; otherwise the feedback for one
                    // lifted wall could fill the undo history with intermediate positions.
                    const UndoRecordingSwitch off(false);
                    // The offset is the total movement since the lift and is applied to
                    // MoveOriginWall, not to the last position of MovingWall. From CurrentPoint
                    // (200,200), a pointer at (230,190) puts the wall 30 right and 10 up of its
                    // origin, however many moves came between.
                    const platform::Point offset{c.x - CurrentPoint.x, c.y - CurrentPoint.y};
                    const platform::Point centre = MoveOriginWall.GetArcCenter();
                    // A centre of {0,0} stands for a wall without an arc. Adding the offset to it
                    // would turn it into a real centre, so it is left alone.
                    if (centre != platform::Point{0, 0}) {
                        MovingWall.SetArcCenter({centre.x + offset.x, centre.y + offset.y}, false);
                    }
                    const platform::Point start = MoveOriginWall.GetStart();
                    const platform::Point end = MoveOriginWall.GetEnd();
                    MovingWall.SetPoints({start.x + offset.x, start.y + offset.y}, {end.x + offset.x, end.y + offset.y},
                                         true, false);
                }
                const platform::Rect box = MovingWall.GetRegionBox();
                if (IsRectInDrawingArea(box.left, box.top, box.right, box.bottom)) {
                    DrawMode = -1;
                    RepaintNow();
                } else {
                    const UndoRecordingSwitch off(false);
                    // A position outside the drawing area is undone, so the wall rests at the last
                    // accepted place until the pointer comes back in range.
                    MovingWall.CopyFrom(backup);
                }
            }
        }
        // Otherwise the tool keeps its cursor: the window asks OnSetCursor.
    }

    const bool elementPage = Current(kCurrentFloorplan) || Current(kCurrentSituationPlan) || Current(kCurrentBox) ||
                             Current(kCurrentSelv) || Current(kCurrentEendraadSheet);
    if (!elementPage) {
        // Start page, tables, circuit lists and designs highlight what the pointer is over.
        if (!MoveCursorWarp) {
            CurrentPoint = c;
        }
        DrawMode = -1;
        RepaintNow();
    }
    MoveCursorWarp = false;
}

// Bends PendingWall towards the cursor: a point P is found on the perpendicular bisector of the
// chord, and the centre of the circle through both ends and P becomes the arc centre. False is
// returned only when the wall is dropped; true also covers the cases where the previous arc is
// kept. For S (100,100), E (200,100) and the cursor at (170,150), P is (150,150) and the centre is
// (150,100), a half circle of radius 50.
bool CQuorvantelixView::FollowRoundWallArc(platform::Point c) {
    const platform::Point s = PendingWall.GetStart();
    const platform::Point e = PendingWall.GetEnd();
    const double angle = LineAngle(s, e);
    const double half = PointDistance(s, e) / 2.0;
    // The limit is a chord of 20: a length of 19 gives a half of 9.5 and ends the drawing.
    if (half < 10.0) {
        // Too short a chord for an arc: the round wall is dropped.
        FinishDrawingTool(false);
        SelectedId = -1;
        SelectedType = -100;
        if (MultiSelection.empty()) {
            SyncPanesWithSelection();
        }
        return false;
    }
    // The middle of the chord. The sine is subtracted because y grows downwards on the page while
    // the angle counts upwards.
    const double mx = s.x + std::cos(angle) * half;
    const double my = s.y - std::sin(angle) * half;
    double px = 0.0;
    double py = 0.0;
    // For upright and level chords, one coordinate of P is copied from the middle instead of
    // computed. The exact equality test of mx and px further down depends on this for level
    // chords.
    if (s.x == e.x) {
        px = c.x;
        py = my;
    } else if (s.y == e.y) {
        px = mx;
        py = c.y;
    } else {
        // On the perpendicular bisector, as far from the chord as the cursor.
        const double length = PointDistance(s, e);
        const double nx = -(e.y - s.y) / length;
        const double ny = (e.x - s.x) / length;
        const double along = (c.x - mx) * nx + (c.y - my) * ny;
        px = mx + along * nx;
        py = my + along * ny;
    }
    // The circumcentre of S, E and P.
    const double ax = s.x;
    const double ay = s.y;
    const double bx = e.x;
    const double by = e.y;
    // This is four times the signed area of the triangle S, E, P, so it approaches zero as P nears
    // the chord.
    const double d = 2.0 * (ax * (by - py) + bx * (py - ay) + px * (ay - by));
    if (std::abs(d) < 1e-9) {
        // The cursor on the chord: no circle, the arc stays as it was.
        return true;
    }
    const double a2 = ax * ax + ay * ay;
    const double b2 = bx * bx + by * by;
    const double p2 = px * px + py * py;
    const double cx = (a2 * (by - py) + b2 * (py - ay) + p2 * (ay - by)) / d;
    const double cy = (a2 * (px - bx) + b2 * (ax - px) + p2 * (bx - ax)) / d;
    // A nearly flat arc has a centre very far away. The limit of 1e8 also keeps the values within
    // 32 bits, so the conversion to integers below is defined.
    if (!std::isfinite(cx) || !std::isfinite(cy) || std::abs(cx) > 1e8 || std::abs(cy) > 1e8) {
        return true;
    }
    const platform::Point centre{static_cast<std::int32_t>(cx + 0.5), static_cast<std::int32_t>(cy + 0.5)};

    bool swap = false;
    // The order of the ends records the side on which the arc bulges: seen on the page, the wall
    // runs clockwise from start to end. In the example with P below a level chord, E lies right of
    // S, so the ends are swapped and the wall runs from (200,100) to (100,100). Repeating the test
    // on the next move changes nothing while the cursor stays on that side.
    if (mx > px || (mx == px && my > py)) {
        swap = e.y > s.y || (e.y == s.y && e.x < s.x);
    } else {
        swap = e.y < s.y || (e.y == s.y && e.x > s.x);
    }
    if (swap) {
        PendingWall.SetPoints(e, s, false, false);
    }
    // The new centre is first tried on a separate wall with the same ends and thickness, since the
    // box of an arc can reach well beyond its chord. PendingWall takes the centre only if that box
    // fits the inner frame; otherwise it keeps its last centre.
    Wall trial;
    {
        const UndoRecordingSwitch off(false);
        trial.SetThin(ToolVariant == 0);
        trial.SetPoints(PendingWall.GetStart(), PendingWall.GetEnd(), false, false);
        trial.SetArcCenter(centre, true);
    }
    const platform::Rect box = trial.GetRegionBox();
    if (InnerFrameRect.Contains({box.left, box.top}) && InnerFrameRect.Contains({box.right, box.bottom})) {
        PendingWall.SetArcCenter(centre, true);
    }
    return true;
}

// Ends the gesture. A Ctrl-click changes the multi-selection, and other releases go to the table,
// design, box, SELV, start, sheet or plan code. The variable handled starts as true under Ctrl,
// and wasDragging is saved because the branches clear DraggingSelection before the rubber band
// test needs it.
void CQuorvantelixView::OnLButtonUp(InputModifiers modifiers, platform::Point client) {
    CtrlDown = modifiers.control;
    bool handled = CtrlDown;
    const bool wasDragging = DraggingSelection;
    // Without a real drag, CurrentPoint is not refreshed, so a hand that slips from (100,100) to
    // (102,101) on an element page still counts as a click at the press point. The equality test
    // for Ctrl-click depends on this.
    if (DragMoved) {
        CurrentPoint = SnapToPage(client);
    }
    const bool floorplan = Current(kCurrentFloorplan);
    const bool situation = Current(kCurrentSituationPlan);
    const bool box = Current(kCurrentBox);
    const bool selv = Current(kCurrentSelv);
    bool tablePage = false;

    if (CtrlDown && CurrentPoint == PressPoint && (floorplan || situation || box || selv) && ToolCode != -6 &&
        ToolCode != -7 && ToolPolyline.GetPointCount() == 0) {
        // Ctrl-click: the element under the press joins or leaves the multi-selection.
        if (CQuorvantelixDraw* element = GetSelectedElement()) {
            // Membership goes by element id, so a second Ctrl-click on the same element takes it
            // out again. When others remain, the last of them becomes the selection; when none
            // remain, the selection is cleared.
            if (FindIdInList(MultiSelection, element->GetId()) == -1) {
                MultiSelection.push_back(element);
                ConfirmCircuitLightPointsChange(MultiSelection, true);
                SyncPanesWithSelection();
            } else {
                RemoveFromMultiSelection(*element);
                if (MultiSelection.empty()) {
                    SelectedId = -1;
                    SelectedType = -100;
                    SyncPanesWithSelection();
                } else {
                    SelectLastOfMultiSelection();
                }
            }
        }
        DraggingSelection = false;
        DragMoved = false;
        DrawMode = -1;
        RepaintNow();
    } else if (!floorplan && !situation) {
        const std::int32_t table = CurrentPageIndices[kCurrentTable];
        // Table indices below the size of TablePages are ordinary tables; a higher index stands
        // for the circuit list, whose row is edited instead. Setting tablePage keeps the rubber
        // band code out of both.
        if (table != -1 && table < static_cast<std::int32_t>(TablePages.size())) {
            tablePage = true;
            if (TableData* page = ElementAt(TablePages, table)) {
                bool changed = false;
                SelectedId = page->HandleClick(CurrentPoint, FrameRect, changed);
                SyncPanesWithSelection();
                if (changed) {
                    ProjectSaved = false;
                    DrawMode = -3;
                    RepaintNow();
                }
            }
        } else if (table != -1) {
            tablePage = true;
            EditCircuitListRow();
        } else if (Current(kCurrentOntwerp)) {
            if (InnerFrameRect.Contains(CurrentPoint)) {
                if (PressPoint != platform::Point{0, 0}) {
                    MultiSelection.clear();
                    if (OnLButtonUpDesign(true, true)) {
                        handled = true;
                    }
                }
                DraggingSelection = false;
                DragMoved = false;
                RepaintNow();
            } else {
                CancelGesture();
            }
        } else if (PageRect.Contains(CurrentPoint)) {
            if (box) {
                if (PressPoint != platform::Point{0, 0} && OnLButtonUpBox()) {
                    handled = true;
                }
            } else if (selv) {
                if (PressPoint != platform::Point{0, 0} && OnLButtonUpSELV()) {
                    handled = true;
                }
            } else {
                handled = true;
                if (!Current(kCurrentEendraadSheet)) {
                    // The start page carries out its entry under the point and names the next draw mode.
                    DrawMode = Home->ExecuteEntryAt(CurrentPoint, PageRect, FrameRect);
                } else {
                    // The component drawn under the point on the sheet becomes the selection.
                    SelectDiagramComponentAt(CurrentPoint);
                }
            }
            DraggingSelection = false;
            DragMoved = false;
            RepaintNow();
        } else {
            CancelGesture();
        }
    } else if (InnerFrameRect.Contains(CurrentPoint)) {
        CQuorvantelixDraw* element = GetSelectedElement();
        const bool constrainedPage = (floorplan && !situation) || (situation && ToolCode == -8 && !element);
        bool plainClick = true;
        // CurrentPoint was just read again from the raw pointer position, so the constraint is
        // applied once more. Otherwise the finished line could differ from the one shown during
        // the drag.
        if (constrainedPage && (HorizontalVerticalOnly || CtrlDown)) {
            CurrentPoint = Constrain(CurrentPoint, PressPoint);
        }
        // Ctrl with an element on a situation plan never places anything. It links when the
        // pointer has moved, the element is a switch and the multi-selection is empty, which the
        // drag itself has brought about by clearing the list.
        if (CtrlDown && situation && element) {
            plainClick = false;
            DrawMode = -1;
            if (CurrentPoint != PressPoint && element->IsSwitchKind() && MultiSelection.empty()) {
                LinkByCtrlDrag(*element);
            }
        }
        if (plainClick && PressPoint != platform::Point{0, 0}) {
            MultiSelection.clear();
            // The situation plan goes first, because a floorplan can be current at the same time.
            // A true result claims the gesture and prevents the rubber band.
            if (situation ? OnLButtonUpSituationPlan() : OnLButtonUpFloorplan()) {
                handled = true;
            }
        }
        DraggingSelection = false;
        DragMoved = false;
        RepaintNow();
    } else {
        FinishDrawingTool(true);
        DraggingSelection = false;
        DragMoved = false;
        RepaintNow();
        PressPoint = {0, 0};
    }

    // A drag that no handler claimed becomes a rubber band. It must run before PressPoint is reset
    // below, since that point is one corner of the band.
    if (!tablePage && !handled && wasDragging && InnerFrameRect.Contains(CurrentPoint)) {
        CollectRubberBand();
    }
    if (!tablePage) {
        DraggingSelection = false;
        DragMoved = false;
    }
    PressPoint = {0, 0};
}

// The list must not be empty, as back() has no valid result then. The id is looked up on the
// current page because SetSelection takes that page's index and the kind; the plan is tried before
// the floorplan, as elsewhere.
void CQuorvantelixView::SelectLastOfMultiSelection() {
    CQuorvantelixDraw* last = MultiSelection.back();
    std::int32_t index = -1;
    if (auto* plan = CurrentPlan()) {
        index = plan->FindElementById(last->GetId());
    } else if (auto* floorplan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
        index = floorplan->FindElementById(last->GetId());
    } else if (auto* box = CurrentBox()) {
        index = box->FindElementById(last->GetId());
    } else if (auto* selv = CurrentSelv()) {
        index = selv->FindElementById(last->GetId());
    }
    SetSelection(index, last->GetKindId());
}

void CQuorvantelixView::CollectRubberBand() {
    // The corners are sorted so that dragging in either direction works: a press at (300,200) and
    // a release at (100,250) give left 100, top 200, right 300 and bottom 250.
    const platform::Rect band{std::min(PressPoint.x, CurrentPoint.x), std::min(PressPoint.y, CurrentPoint.y),
                              std::max(PressPoint.x, CurrentPoint.x), std::max(PressPoint.y, CurrentPoint.y)};
    bool collected = false;
    if (auto* plan = CurrentPlan()) {
        collected = plan->CollectElementsInRect(MultiSelection, band);
        ConfirmCircuitLightPointsChange(MultiSelection, true);
    } else if (auto* floorplan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan])) {
        collected = floorplan->CollectElementsInRect(MultiSelection, band);
    } else if (auto* box = CurrentBox()) {
        // The box's components that lie inside, in the box's list order.
        const std::size_t before = MultiSelection.size();
        for (auto& component : box->Switches()) {
            component.CollectIfInside(MultiSelection, band);
        }
        for (auto& component : box->ProtectionDevices()) {
            component.CollectIfInside(MultiSelection, band);
        }
        for (auto& component : box->OtherComponents()) {
            component.CollectIfInside(MultiSelection, band);
        }
        // CollectIfInside gives no result that is used here, so growth of the list shows whether
        // the band caught something.
        collected = MultiSelection.size() > before;
    } else if (auto* selv = CurrentSelv()) {
        collected = selv->SelectInRectangle(MultiSelection, band);
    }
    if (collected && !MultiSelection.empty()) {
        SelectLastOfMultiSelection();
    }
    SyncPanesWithSelection();
    DrawMode = -1;
    RepaintNow();
}

// Outside tables the order is zoom with Ctrl over the page area, then scrolling if the content
// exceeds the window, then turning diagram sheets. On the circuit list it turns list pages. The
// result is true on every path, even when nothing moved.
bool CQuorvantelixView::OnMouseWheelAt(std::int32_t delta, InputModifiers modifiers, platform::Point client) {
    const platform::Point c = SnapToPage(client);
    const std::int32_t table = CurrentPageIndices[kCurrentTable];
    if (table == -1) {
        if (modifiers.control && c.x >= 0 && c.x <= 1415 && c.y >= 0 && c.y <= 815) {
            if (delta != 0) {
                if (auto* frame = platform::MainFrame()) {
                    frame->OnZoomStep(delta > 0 ? 1 : -1);
                }
            }
            return true;
        }
        const bool hasScrollBar = ScrollSizes.cx > ClientRect.Width() || ScrollSizes.cy > ClientRect.Height();
        if (hasScrollBar) {
            // The pointer position picks the direction: further from the right edge than from the
            // bottom edge scrolls sideways, otherwise up or down. Sideways the distance follows
            // the wheel, so delta 120 at Zoom 1 gives -60; vertically it is 30 times Zoom per
            // event, whatever the size of delta.
            if (kPageWidth - client.x > kPageHeight - client.y) {
                OnScrollBy(static_cast<std::int32_t>(-delta * Zoom * 0.5), 0, false);
            } else {
                OnScrollBy(0, static_cast<std::int32_t>(delta < 0 ? Zoom * 30 : Zoom * -30), false);
            }
            return true;
        }
        const std::int32_t sheet = CurrentPageIndices[kCurrentEendraadSheet];
        if (sheet != -1) {
            if (auto* frame = platform::MainFrame()) {
                // Sheets count from 0, so the first sheet ignores a wheel turn up and the last one
                // a turn down.
                if (delta > 0 && sheet > 0) {
                    frame->OnViewCommand(32847);
                } else if (delta < 0 && sheet < DiagramManager.PageCount() - 1) {
                    frame->OnViewCommand(32848);
                }
            }
        }
        return true;
    }
    if (table >= static_cast<std::int32_t>(TablePages.size())) {
        if (auto* frame = platform::MainFrame()) {
            if (delta > 0 && CircuitListPage > 0) {
                frame->OnViewCommand(32983);
            } else if (delta < 0 && CircuitListPage + 1 < CircuitListPageCount) {
                frame->OnViewCommand(32984);
            }
        }
    }
    return true;
}

// Returns pointers into SituatieSchemaPages, which stay owned by that container; use them at once
// and do not keep them while pages are added or removed. Without a main frame the list is empty.
std::vector<SituatieSchemaData*> CQuorvantelixView::PlansOnCurrentFloorplan() {
    std::vector<SituatieSchemaData*> plans;
    auto* frame = platform::MainFrame();
    std::int32_t index = 0;
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        if (!plan.IsAccessoryTempPage() && frame && frame->IsSituationPlanOnCurrentFloorPlan(index)) {
            plans.push_back(&plan);
        }
        // The index counts temporary pages as well, because the frame is asked by position in the
        // full page list. Skipping it for them would match later plans to the wrong position.
        ++index;
    }
    return plans;
}

// A step of -1 means one grid step that is committed and redrawn here. With an explicit step, both
// are left to the caller.
std::int32_t CQuorvantelixView::OnShiftVertically(std::int32_t direction, std::int32_t step) {
    return ShiftPlan(false, direction, step == -1 ? kGridStep : step, step == -1);
}

std::int32_t CQuorvantelixView::OnShiftHorizontally(std::int32_t direction, std::int32_t step) {
    return ShiftPlan(true, direction, step == -1 ? kGridStep : step, step == -1);
}

// Moves the floorplan and, if its kind is 0, the situation plans that lie on it, so that drawing
// and symbols stay aligned. The result is 1 when content reached the bounds, 10 units inside the
// frame. Reaching them does not stop the loop: the remaining plans are still shifted, or they
// would lose their place over the floorplan.
std::int32_t CQuorvantelixView::ShiftPlan(bool horizontal, std::int32_t direction, std::int32_t distance,
                                          bool commitAndRedraw) {
    const platform::Rect bounds{FrameRect.left + 10, FrameRect.top + 10, FrameRect.right - 10, FrameRect.bottom - 10};
    FloorplanData* floorplan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    bool reached = false;
    if (floorplan) {
        reached = horizontal ? floorplan->ShiftAllHorizontally(direction, bounds, distance)
                             : floorplan->ShiftAllVertically(direction, bounds, distance);
        if (floorplan->GetPlanKind() == 0) {
            for (SituatieSchemaData* plan : PlansOnCurrentFloorplan()) {
                if (horizontal ? plan->ShiftAllHorizontally(direction, bounds, distance)
                               : plan->ShiftAllVertically(direction, bounds, distance)) {
                    reached = true;
                }
                if (horizontal && !reached) {
                    // The symbols' labels reach further than their regions.
                    const std::size_t before = DeferredTexts().size();
                    // DrawTexts serves here as a way to measure: the labels it adds to the shared
                    // deferred list are examined and then removed again. With bounds.right at
                    // 1390, a label at x 1350 and 45 wide ends at 1395 and counts as reached for
                    // direction 1.
                    for (Telecom& telecom : plan->Telecoms()) {
                        telecom.DrawTexts(PageRect, WorkDC);
                    }
                    for (Alarm& alarm : plan->Alarms()) {
                        alarm.DrawTexts(PageRect, WorkDC);
                    }
                    auto& texts = DeferredTexts();
                    for (std::size_t i = before; i < texts.size() && !reached; ++i) {
                        const DeferredText& text = texts[i];
                        const std::int32_t width =
                            MeasureTextWidth(text.text, text.angle, text.bold, WorkDC, text.height);
                        if (direction == 1 ? text.x + width >= bounds.right : text.x <= bounds.left) {
                            reached = true;
                        }
                    }
                    // Cuts the list back to its earlier length, so that measured labels are not
                    // drawn later and texts that were already waiting survive.
                    texts.resize(before);
                }
            }
        }
    }
    if (commitAndRedraw) {
        UndoManager::Instance()->Commit(true);
        DrawMode = -2;
        RepaintNow();
    }
    ProjectSaved = false;
    return reached ? 1 : 0;
}

// Finds the box around the floorplan, its situation plans and their labels, then shifts everything
// so that the middle of the box lands on (715,415).
std::int32_t CQuorvantelixView::OnCentrePlan(std::int32_t noRedraw) {
    // Content may lie far right or below the page (a calibration scales it up): no cap on the start.
    constexpr std::int32_t kNoContent = 1'000'000;
    // The limits start inside out, so the first content found replaces them. If left is still
    // greater than right afterwards, there was nothing to measure.
    std::int32_t left = kNoContent;
    std::int32_t right = -kNoContent;
    std::int32_t top = kNoContent;
    std::int32_t bottom = -kNoContent;
    FloorplanData* floorplan = ElementAt(FloorplanPages, CurrentPageIndices[kCurrentFloorplan]);
    if (floorplan) {
        floorplan->ExtendContentBounds(left, right, top, bottom);
        if (floorplan->GetPlanKind() == 0) {
            for (SituatieSchemaData* plan : PlansOnCurrentFloorplan()) {
                plan->ExtendBounds(left, right, top, bottom);
                const std::size_t before = DeferredTexts().size();
                for (Telecom& telecom : plan->Telecoms()) {
                    telecom.DrawTexts(PageRect, WorkDC);
                }
                for (Alarm& alarm : plan->Alarms()) {
                    alarm.DrawTexts(PageRect, WorkDC);
                }
                auto& texts = DeferredTexts();
                for (std::size_t i = before; i < texts.size(); ++i) {
                    const DeferredText& text = texts[i];
                    const std::int32_t width = MeasureTextWidth(text.text, text.angle, text.bold, WorkDC, text.height);
                    // A label that sticks out sideways gets 15 units of margin: x 100 with width
                    // 60 gives left 85 and right 175. Vertically a label counts as 12 units high
                    // without a margin.
                    if (text.x < left) {
                        left = text.x - 15;
                    }
                    if (text.x + width > right) {
                        right = text.x + width + 15;
                    }
                    if (text.y < top) {
                        top = text.y;
                    }
                    if (text.y + 12 > bottom) {
                        bottom = text.y + 12;
                    }
                }
                texts.resize(before);
            }
        }
    }
    if (left > right || top > bottom) {
        // An empty plan gets a box of zero size at the target point, so both distances become 0
        // and nothing moves.
        left = right = 715;
        top = bottom = 415;
    }
    // Half the height and the top are subtracted from the target: top 100 and bottom 300 give 415
    // - 100 - 100 = 215, which moves the box to 315 and 515 with its middle at 415. The horizontal
    // distance below works the same way around 715.
    const std::int32_t dy = 415 - (bottom - top) / 2 - top;
    const std::int32_t dx = 715 - (right - left) / 2 - left;
    // Called directly with the distance: an offset of 1 must not count as the default step.
    ShiftPlan(false, dy >= 0 ? 1 : -1, std::abs(dy), false);
    ShiftPlan(true, dx >= 0 ? 1 : -1, std::abs(dx), false);
    // Both shifts were called without a commit, so this single one closes them together. It also
    // runs when noRedraw suppresses the repaint.
    UndoManager::Instance()->Commit(true);
    if (noRedraw == 0) {
        DrawMode = -2;
        RepaintNow();
    }
    return 1;
}
