#pragma once

// The managing dialog of one kind of favourite ("Beheer Favorieten"): a list
// of names, in which the user deletes entries and moves the selected one up or
// down. The names travel as one text, every name followed by ";"; after OK the
// same text holds the edited names in their new order, and Cancel leaves it
// as it was. The wx skin lays out the controls and forwards here.

#include "platform/UiServices.h"

#include <cstdint>
#include <string>
#include <vector>

class ManageFavoritesDlg : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kDeleteButton = 1417,
        kListBox = 1418,
        kSpin = 1419,
        kOkButton = 1420,
        kCancelButton = 1421,
    };
    // The picture in the dialog's top left corner.
    static constexpr std::int32_t kPictureResource = 324;

    ManageFavoritesDlg();
    ~ManageFavoritesDlg() override;
    std::string FormName() const override { return "ManageFavoritesDlg"; }

    // The names to show, before the dialog is shown.
    void SetList(const std::wstring& list);
    // After OK: the edited names, each followed by ";"; else the names given.
    const std::wstring& GetList() const { return list_; }
    platform::DialogResult DoModal();

    // Sets the texts in the user-interface language, disables the delete
    // button and the up-down control and fills the list from the list text.
    // A last name without its ";" (a hand-edited file) is an entry too.
    void OnInitDialog();
    // The list's selection changed to `index` (-1: none).
    void OnListSelChange(std::int32_t index);
    // Removes the selected entry; nothing is selected afterwards.
    void OnDeleteButton();
    // The up-down control moved by `delta`: -1 (up) moves the selected entry
    // one place up unless it is the first, +1 one place down unless it is the
    // last; it stays selected. Returns the notification's result, 0.
    std::int32_t OnSpinDeltaPos(std::int32_t delta);
    // The list text becomes the entries in their order, each followed by ";".
    void OnOkButton();

    // What the skin shows.
    const std::vector<std::wstring>& Entries() const { return entries_; }
    std::int32_t Selection() const { return selection_; }
    bool DeleteEnabled() const { return controlsEnabled_; }
    bool SpinEnabled() const { return controlsEnabled_; }
    const std::wstring& Caption() const { return caption_; }
    const std::wstring& DeleteCaption() const { return deleteCaption_; }
    const std::wstring& CancelCaption() const { return cancelCaption_; }

private:
    std::wstring list_;
    std::vector<std::wstring> entries_;
    std::int32_t selection_ = -1;
    bool controlsEnabled_ = false;
    std::wstring caption_;
    std::wstring deleteCaption_ = L"Verwijder";
    std::wstring cancelCaption_ = L"Annuleren";
};
