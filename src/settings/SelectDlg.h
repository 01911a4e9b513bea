#pragma once

// The choose-one dialog: a prompt and a drop-down list from which the user
// picks one entry. The caller names the kind of list with a mode key; for
// "projects", "grondplan", "situatieschema", "buildings" and "type" the dialog
// fills the list itself from the projects folder, the open project's pages or
// its installation data, for the other modes it shows the caller's items.
// After the dialog the caller reads the chosen text or index. The wx skin
// lays out the controls and forwards here.

#include "platform/UiServices.h"

#include <cstdint>
#include <string>
#include <vector>

class SelectDlg : public platform::DialogForm {
public:
    // The controls, by their resource ids.
    enum Control : std::int32_t {
        kPrompt = 1052,
        kList = 1033,
        kCancelButton = 1054, // in the mode "Unconnected Parts": go to the elements
        kOkButton = 1046,
    };

    SelectDlg();
    std::string FormName() const override { return "SelectDlg"; }

    // The mode key; the open-project flag (mode "projects": offer the open
    // project too) and the mode option, whose meaning depends on the mode.
    void SetMode(const std::wstring& mode, bool openProject = true, std::int32_t option = -1);
    // Adds a caller's item unless an equal text is there already; false for a duplicate.
    bool AddItem(const std::wstring& text);

    // Sets the texts and fills the list as the mode says.
    void OnInitDialog();
    // The user picked an entry of the list (-1: none).
    void OnListSelChange(std::int32_t selection);
    // True when the dialog ends with OK; an empty choice is refused with a message.
    bool OnOkButton();

    // What the controls show.
    const std::wstring& Caption() const { return caption_; }
    const std::wstring& Prompt() const { return prompt_; }
    const std::wstring& CancelText() const { return cancelText_; }
    const std::wstring& OkText() const { return okText_; }
    bool CancelEnabled() const { return cancelEnabled_; }
    const std::vector<std::wstring>& Entries() const { return entries_; }
    std::int32_t Selection() const { return selection_; }

    // The choice, read by the caller after the dialog: the text (empty until
    // chosen) and its position in the list (-1 until chosen).
    const std::wstring& ChosenText() const { return chosenText_; }
    std::int32_t ChosenIndex() const { return chosenIndex_; }

private:
    void FillProjects(const std::wstring& language);
    void FillPages(const std::wstring& prefix, std::int32_t skipLength, bool floorPlans);
    void FillBuildings();

    std::wstring mode_;
    bool openProject_ = true;
    std::int32_t option_ = -1;
    std::vector<std::wstring> items_;
    std::wstring chosenText_;
    std::int32_t chosenIndex_ = -1;

    std::wstring caption_ = L"Selecteer";
    std::wstring prompt_ = L"Static";
    std::wstring cancelText_ = L"Annuleren";
    std::wstring okText_ = L"OK";
    bool cancelEnabled_ = true;
    std::vector<std::wstring> entries_;
    std::int32_t selection_ = -1;
};
