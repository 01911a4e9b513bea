#pragma once

// The length calibration of a floor plan ("Kalibreer Lengte"): the user gives
// the real length, in metres, of the page's width or of its height, and the
// plan's scale follows from it. This class holds the dialog's values; a skin
// shows the two choices and the length field and hands OK its text.

#include "platform/UiServices.h"

#include <string>

class CalibrateDlg : public platform::DialogForm {
public:
    static constexpr char kFormName[] = "CalibrateDlg";

    std::string FormName() const override { return kFormName; }

    // The text the length field starts with (one decimal, a comma as decimal separator).
    void SetLengthText(const std::wstring& text) { lengthText_ = text; }
    const std::wstring& GetLengthText() const { return lengthText_; }

    // OK with the field's text and the choice: an empty field gives -1, a
    // comma or a point separates the decimals, and a text that is no number
    // reads as 0.
    void OnOK(const std::wstring& lengthText, bool widthChosen);
    double GetLength() const { return length_; }
    // The width is the default choice.
    bool IsWidthChosen() const { return widthChosen_; }

    platform::DialogResult DoModal();

private:
    std::wstring lengthText_;
    double length_ = -1.0;
    bool widthChosen_ = true;
};
