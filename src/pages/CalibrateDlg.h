#pragma once

// The length calibration of a floor plan ("Kalibreer Lengte", dialog 840):
// the user gives the real width or height of the page in metres, so that
// walls are drawn and measured to scale; an emptied field ends drawing to
// scale. This class holds the dialog's values and its OK; a skin shows the
// two choices ("Breedte", the default, and "Hoogte") and the length field.

#include "platform/UiServices.h"

#include <string>

class CalibrateDlg : public platform::DialogForm {
public:
    static constexpr char kFormName[] = "CalibrateDlg";

    std::string FormName() const override { return kFormName; }

    // What the length field shows when the dialog opens: the metres with one
    // decimal and a comma as decimal separator; empty unless set.
    void SetInitialLength(double metres);
    const std::wstring& GetInitialText() const { return initialText_; }

    // OK with the field's text and the choice. The text may use ',' or '.';
    // an empty text, "0" or "0,0" empties the calibration (length -1, the
    // choice kept), any other is rounded to 0.1. A length below 1 is refused
    // ("CalibrateDlg" 1) and the dialog stays open: false.
    bool OnClickedOk(const std::wstring& lengthText, bool widthChecked);
    // The accepted length in metres, -1 when the field was emptied.
    double GetLength() const { return length_; }
    bool IsWidth() const { return isWidth_; }

    platform::DialogResult DoModal();

    // The dialog's texts in the user's language ("OK" in all three).
    struct Texts {
        std::wstring caption;
        std::wstring explanation;
        std::wstring width;
        std::wstring height;
        std::wstring cancel;
        std::wstring ok;
    };
    Texts GetTexts() const;
    // What the length field shows when the dialog opens: the initial text,
    // unless it reads as -1.
    std::wstring OnInitDialog() const;
    // The field changed: trimmed, cut before a character other than ".,"
    // and digits, and before a second decimal separator, each cut with
    // general message 1. True when the text was changed (write it back).
    bool OnChangeLength(std::wstring& text) const;

private:
    std::wstring initialText_;
    double length_ = -1.0;
    bool isWidth_ = true;
};
