#include "attributes/gui/AttributePaneSkin.h"

#include "settings/Config.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/propgrid/propgrid.h>

namespace {

using attributes::AttributeListControl;

bool EnsureToolkit() {
    if (wxTheApp != nullptr) {
        return true;
    }
    static int argc = 1;
    static char name[] = "gui_attributes_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

// Runs the queued calls, so a rebuild the model asked for has happened.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

class AttributePaneSkinTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EnsureToolkit()); }
    void TearDown() override { Config::ReleaseInstance(); }
    testing_support::TestHome home;
};

TEST_F(AttributePaneSkinTest, ShowsThePageAndElementGroupsInEachLanguageAndRebuildsAfterTheCall) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 500));
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    EXPECT_EQ(platform::AttributePane(), &skin->View());
    const std::pair<std::wstring, std::wstring> languages[] = {
        {L"NL", L"Grondplan"}, {L"FR", L"Plan d'Étage"}, {L"EN", L"Floorplan"}};
    for (const auto& [language, caption] : languages) {
        Config::Instance()->SetLanguage(language);
        platform::AttributePane()->ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
        auto group = AttributeListControl::MakeGroup(L"Lichtpunt");
        auto label = AttributeListControl::MakeProperty(L"Label", L"L1", L"");
        label->validChars = skin->View().m_textChars;
        group->AddSubItem(std::move(label));
        auto kind = AttributeListControl::MakeProperty(L"Type", L"Spot", L"");
        kind->openList = false;
        kind->options = {L"Spot", L"TL"};
        kind->value = L"TL";
        group->AddSubItem(std::move(kind));
        skin->View().Grid().AddProperty(std::move(group));
        Settle();
        wxPropertyGrid* grid = skin->Grid();
        const auto& model = skin->View().Grid();
        wxPGProperty* page = grid->GetPropertyByName(wxString::Format("p%d", model.GetProperty(0)->id));
        ASSERT_NE(page, nullptr) << language;
        EXPECT_EQ(page->GetLabel().ToStdWstring(), caption);
        EXPECT_TRUE(page->IsCategory());
        const auto& kindRow = *model.GetProperty(1)->subItems[1];
        wxPGProperty* shownKind = grid->GetPropertyByName(wxString::Format("p%d", kindRow.id));
        ASSERT_NE(shownKind, nullptr);
        EXPECT_EQ(shownKind->GetValueAsString().ToStdWstring(), L"TL");
        EXPECT_TRUE(shownKind->HasFlag(wxPG_PROP_MODIFIED)) << "a value unlike its reference is bold";
    }
    frame->SetSize(wxSize(700, 500));
    Settle();
    if (const char* shot = std::getenv("QV_PANE_SCREENSHOT")) {
        wxClientDC source(skin);
        const wxSize size = skin->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.GetWidth(), size.GetHeight(), &source, 0, 0);
        target.SelectObject(wxNullBitmap);
        wxInitAllImageHandlers();
        bitmap.SaveFile(shot, wxBITMAP_TYPE_PNG);
    }
    frame->Destroy();
    Settle();
    EXPECT_EQ(platform::AttributePane(), nullptr);
}

// A view whose text edit runs queued calls, as a message box's loop does.
struct NestedLoopView : platform::ViewMessages {
    std::int32_t OnSetText(std::wstring& text) override {
        seen = text;
        before = grid->GetPropertyByName(name);
        Settle();
        after = grid->GetPropertyByName(name);
        return 1;
    }
    wxPropertyGrid* grid = nullptr;
    wxString name;
    std::wstring seen;
    wxPGProperty* before = nullptr;
    wxPGProperty* after = nullptr;
};

TEST_F(AttributePaneSkinTest, AnEditIsRebuiltOnlyAfterItsChangeEventAndKeepsItsRowSelected) {
    Config::Instance()->SetLanguage(L"NL");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 500));
    auto* skin = new AttributePaneSkin(frame);
    frame->Show();
    skin->View().ShowPageAttributes(L"Grondplan_Gelijkvloers", 0);
    auto group = AttributeListControl::MakeGroup(L"Tekst");
    const std::int32_t id = group->AddSubItem(AttributeListControl::MakeProperty(L"Tekst", L"oud", L""))->id;
    skin->View().Grid().AddProperty(std::move(group));
    Settle();
    NestedLoopView view;
    view.grid = skin->Grid();
    view.name = wxString::Format("p%d", id);
    platform::ScopedReceiver<platform::ViewMessages> receiver(&view);
    ASSERT_NE(skin->Grid()->GetPropertyByName(view.name), nullptr);
    skin->Grid()->SelectProperty(view.name);
    skin->Grid()->ChangePropertyValue(view.name, wxString("nieuw"));
    EXPECT_EQ(skin->View().Grid().FindById(id)->value, L"nieuw");
    EXPECT_EQ(view.seen, L"nieuw");
    EXPECT_NE(view.before, nullptr);
    EXPECT_EQ(view.after, view.before) << "rebuilt inside the change event";
    Settle();
    EXPECT_EQ(skin->View().Grid().GetCurrentProperty(), skin->View().Grid().FindById(id));
    wxPGProperty* shown = skin->Grid()->GetPropertyByName(view.name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetValueAsString().ToStdWstring(), L"nieuw");
    EXPECT_EQ(skin->Grid()->GetSelection(), shown);
    frame->Destroy();
    Settle();
}

} // namespace
