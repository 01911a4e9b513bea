#pragma once

// The series-order dialog "Volgorde": the user edits what lies in series on
// the supply of one placed element. It shows the element's single-line
// diagram as a live preview; a click there selects a chain element or one
// occurrence of a junction box, and the panel beside it moves, removes,
// renames and adds switching elements, kWh meters, transformers and junction
// boxes. Reordering the chain and making, linking and renaming meters and
// transformers are asked of the drawing view (platform::ViewMessages); the
// junction paths ("%ld_" id tokens of the boxes on an element's cable, from
// the chain end toward the element) are edited here, each edit one undo step.
//
// The view holds the dialog as a member for its lifetime: it calls
// CreatePreviewSurface once when it is ready, and for each run SetElement,
// DoModal and then ResetPreviewSurface. The chain c0 .. c(n-1) is the
// element's cached connection chain (c0 the element, c(n-1) the chain end),
// built by the view before the run; the dialog reads it and owns none of its
// elements.
//
// The preview is a bitmap of 920 x 440 pixels at rest that grows while the
// dialog is open when a drawing needs more, and is shown reduced into 920 x
// 440. Positions of the drawn elements are kept in display coordinates (the
// 920 x 440 area), so clicks are tested without scaling.
//
// This class holds the behaviour and what every control shows; the skin lays
// out the controls, forwards clicks, selections and keys, and paints the
// preview through OnDrawItem.

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/UiServices.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CSituatieschemaObject;
class SerialOrderDrawing;

class SerialOrderDlg : public platform::DialogForm {
public:
    // The controls of dialog 824, by their resource ids.
    enum Control : std::int32_t {
        kCaption = 0,
        kMoveLeftButton = 1428,
        kMoveRightButton = 1429,
        kOkButton = 1431,
        kRemoveButton = 1432,
        kAddKwhMeterButton = 1433,
        kAddTransformerButton = 1434,
        kSelectionGroup = 1436,
        kNameCombo = 1437,
        kTypeCombo = 1438,
        kPreview = 1439,
        kUndoButton = 1440,
        kRedoButton = 1441,
        kAddGroup = 1442,
        kMeterConnectionCombo = 1443,
        kNameLabel = 1444,
        kTypeLabel = 1445,
        kJunctionBoxLabel = 1455,
        kJunctionBoxCombo = 1456,
    };
    // The pictures of the bitmap buttons.
    static constexpr std::int32_t kRemoveBitmap = 829;
    static constexpr std::int32_t kAddKwhMeterBitmap = 830;
    static constexpr std::int32_t kAddTransformerBitmap = 831;
    static constexpr std::int32_t kUndoBitmap = 832;
    static constexpr std::int32_t kRedoBitmap = 833;
    // The displayed preview area and the bitmap at rest.
    static constexpr std::int32_t kDisplayWidth = 920;
    static constexpr std::int32_t kDisplayHeight = 440;
    // The one-shot refresh timer after a combo edit.
    static constexpr std::int32_t kTimerId = 1;
    static constexpr std::int32_t kTimerMs = 100;
    // The longest name of a meter or transformer.
    static constexpr std::int32_t kMaxNameLength = 17;

    // What a control shows.
    struct ControlState {
        std::wstring text; // caption, label, or a combo's edit text
        std::vector<std::wstring> items;
        std::int32_t selection = -1;
        bool enabled = true;
        bool visible = true;
    };

    // The input the dialog sees before its controls do.
    enum class Input { LeftButtonDown, EnterKey, EscapeKey, Other };

    SerialOrderDlg();
    ~SerialOrderDlg() override;
    SerialOrderDlg(const SerialOrderDlg&) = delete;
    SerialOrderDlg& operator=(const SerialOrderDlg&) = delete;
    std::string FormName() const override { return "SerialOrderDlg"; }

    // --- what the view calls ---
    // The element whose chain is edited (borrowed); nothing else.
    void SetElement(CSituatieschemaObject* newElement) { element = newElement; }
    // Once: the preview bitmap of 920 x 440, white, and the view's context
    // that the families measure on (borrowed for the view's lifetime).
    void CreatePreviewSurface(platform::DeviceContext& textContext);
    // After each run: the chain's positions forgotten and the bitmap white
    // 920 x 440 again.
    void ResetPreviewSurface();
    // Modal until OK (the only way out).
    platform::DialogResult DoModal();

    // Replaces the families' drawing (tests); nullptr puts it back.
    void SetDrawing(SerialOrderDrawing* drawing);

    // --- events, as the skin forwards them ---
    void OnInitDialog();
    // True when the input is used up here (Enter and Escape always are).
    bool PreTranslateMessage(Input input);
    void OnMoveLeft();
    void OnMoveRight();
    void OnRemove();
    void OnAddKwhMeter();
    void OnAddTransformer();
    void OnUndo();
    void OnRedo();
    // The item chosen in a combo.
    void OnNameChange(std::int32_t index);
    void OnTransformerTypeChange(std::int32_t index);
    void OnMeterConnectionChange(std::int32_t index);
    void OnJunctionBoxChange(std::int32_t index);
    // What the user typed into the edit field of 1437 or 1438.
    void OnEditText(Control control, const std::wstring& text);
    void OnTimer();
    // A click at the point relative to the preview's top-left corner.
    void OnLButtonDown(platform::Point point);
    // Paints the 920 x 440 preview onto the target.
    void OnDrawItem(platform::DeviceContext& target);

    // --- operations the edits share ---
    void ClearSelection(bool redraw);
    void ShowSelection();
    // Splits the list at ";" and adds the entries to a combo, sorted.
    void FillComboFromList(std::wstring list, Control combo);
    void FillMeterTransformerLists(bool transformer);
    void CommitTypedText();
    bool IsOwnerFirstAfterChainEnd() const;
    void ApplyMeterTransformerEdit(bool rename, const std::wstring& text, std::int32_t kind);
    void SendElementEdit(const std::wstring& text, std::int32_t id);
    void AddMeterOrTransformer(bool meter);
    void SelectById(std::int32_t id, bool junctionBox);
    std::int32_t CountSelectedInPath(const std::wstring& path) const;
    std::int32_t CountSelectedBeforeOwner() const;
    // False when no owner lies that way within c0 .. c(n-2): nothing changed.
    bool MoveJunctionBoxToUpstreamOwner();
    bool MoveJunctionBoxToDownstreamOwner();
    void ResetChainPreviewState();
    void BuildPreview();
    void HitTestPreview(platform::Point point);

    // --- what the controls show ---
    const ControlState& State(Control control) const;
    const std::wstring& Text(Control control) const { return State(control).text; }
    const std::vector<std::wstring>& Items(Control control) const { return State(control).items; }
    std::int32_t Selection(Control control) const { return State(control).selection; }
    bool IsEnabled(Control control) const { return State(control).enabled; }
    bool IsVisible(Control control) const { return State(control).visible; }
    // Counts every request to give OK the focus, and every repaint asked for.
    std::int32_t FocusOkRequests() const { return focusOkRequests_; }
    std::int32_t RedrawRequests() const { return redrawRequests_; }
    // Whether timer 1 runs.
    bool IsTimerArmed() const { return timerArmed_; }

    // --- the state ---
    std::wstring language;
    CSituatieschemaObject* element = nullptr;
    std::int32_t previewHeight = kDisplayHeight;
    std::int32_t previewWidth = kDisplayWidth;
    platform::Pen selectionPen = platform::Pen::Solid(platform::Rgb(225, 0, 0), 2);
    platform::Pen groupPen = platform::Pen::Dashed(platform::Rgb(0, 255, 0), 1);
    platform::Rect extents;
    CSituatieschemaObject* selected = nullptr;
    bool editedSinceOpen = false;
    std::int32_t positionIndex = -1;
    CSituatieschemaObject* owner = nullptr;

    const platform::Bitmap& PreviewBitmap() const { return preview_; }

private:
    ControlState& Mutable(Control control) { return controls_[control]; }
    // Makes the combo box show its item of that index; false when it has none.
    bool PickComboItem(Control control, std::int32_t index);
    void SetText(Control control, const std::wstring& text) { Mutable(control).text = text; }
    void Enable(Control control, bool enabled) { Mutable(control).enabled = enabled; }
    void Show(Control control, bool visible) { Mutable(control).visible = visible; }
    void EmptyCombo(Control control);
    void AddComboItem(Control control, const std::wstring& item);
    void Redraw() { ++redrawRequests_; }
    void FocusOk() { ++focusOkRequests_; }
    void StartTimer() { timerArmed_ = true; }

    // The chain, and its entry i (0 .. n-1).
    std::int32_t ChainSize() const;
    CSituatieschemaObject* C(std::int32_t i) const;
    // The index of the element with that id among c(first) .. c(last), -1 when none.
    std::int32_t ChainIndexOf(const CSituatieschemaObject* object, std::int32_t first, std::int32_t last) const;
    // The junction boxes on the element's cable, from the view, in a buffer
    // reused by every call (valid until the next one).
    const std::vector<CSituatieschemaObject*>& JunctionBoxesOf(CSituatieschemaObject* object);
    // The selected object's id token ("%ld_"), empty when nothing is selected.
    std::wstring SelectedToken() const;
    bool SelectedIsJunctionBox() const;
    bool SelectedIsMeterOrTransformer() const;
    bool ElementIsInputModuleOfType(const wchar_t* inputType) const;
    // Sends the light-point or other pair of chain requests.
    std::int32_t SendChainRequest(std::int32_t code, const std::wstring& text) const;
    void Move(std::int32_t direction);
    void ReFindOwner(std::int32_t ownerId);
    // The owner's path rebuilt token by token from the tokens given.
    void RebuildOwnerPath(const std::vector<std::wstring>& tokens);
    // Display and bitmap coordinates of a grown bitmap.
    platform::Rect ToDisplay(const platform::Rect& rect) const;
    platform::Rect ToBitmap(const platform::Rect& rect) const;
    bool IsDefaultSize() const { return previewWidth == kDisplayWidth && previewHeight == kDisplayHeight; }
    // Makes the bitmap previewWidth x previewHeight and white.
    void ReplaceBitmap();
    void EnsureSurface();

    std::map<std::int32_t, ControlState> controls_;
    platform::Bitmap preview_;
    std::unique_ptr<platform::DeviceContext> previewDC_;
    platform::DeviceContext* textDC_ = nullptr;
    // Reused for every paint of the preview.
    platform::Bitmap compose_;
    // Reused by every junction-path question, so that drawing, resetting and
    // hit testing allocate nothing per chain element.
    std::vector<CSituatieschemaObject*> boxes_;
    SerialOrderDrawing* drawing_ = nullptr;
    // A busy flag against a nested commit (a message box runs a nested loop).
    bool updateLock_ = false;
    bool timerArmed_ = false;
    std::int32_t focusOkRequests_ = 0;
    std::int32_t redrawRequests_ = 0;
};
