#include "platform/gui/WxUiServices.h"

#include <gtest/gtest.h>
#include <wx/string.h>

namespace {

class NamedForm : public platform::DialogForm {
public:
    explicit NamedForm(std::string name) : name_(std::move(name)) {}
    std::string FormName() const override { return name_; }

private:
    std::string name_;
};

TEST(WxUiServicesTest, ShowDialogHandsTheFormToTheSkinRegisteredUnderItsName) {
    platform::DialogForm* shown = nullptr;
    platform::gui::RegisterDialogSkin("SkinTestForm", [&](platform::DialogForm& form, wxWindow*) {
        shown = &form;
        return platform::DialogResult::Ok;
    });
    EXPECT_TRUE(platform::gui::IsDialogSkinRegistered("SkinTestForm"));

    NamedForm form("SkinTestForm");
    platform::gui::WxUiServices ui;
    EXPECT_EQ(ui.ShowDialog(form), platform::DialogResult::Ok);
    EXPECT_EQ(shown, &form);
}

TEST(WxUiServicesTest, AFormWithoutASkinIsCancelled) {
    NamedForm form("FormWithoutSkin");
    platform::gui::WxUiServices ui;
    EXPECT_FALSE(platform::gui::IsDialogSkinRegistered("FormWithoutSkin"));
    EXPECT_EQ(ui.ShowDialog(form), platform::DialogResult::Cancel);
}

TEST(WxUiServicesTest, TextKeepsEveryCharacterBetweenWideAndWxStrings) {
    const std::wstring text = L"E\u00e9ndraadschema \u20ac 12;\u0160";
    const wxString converted = platform::gui::ToWx(text);
    EXPECT_EQ(converted.length(), text.size());
    EXPECT_EQ(platform::gui::FromWx(converted), text);
    EXPECT_EQ(platform::gui::FromWx(platform::gui::ToWx(L"")), L"");
}

} // namespace
