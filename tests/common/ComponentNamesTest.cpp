#include "project/ComponentNames.h"

#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The drawing view's stand-in: box pages by name, each with its "Id" text.
class BoxPages : public platform::ViewMessages {
public:
    std::int32_t OnQueryBoxId(std::wstring& boxPageName) override {
        auto it = ids.find(boxPageName);
        if (it == ids.end()) {
            return 0;
        }
        boxPageName = it->second;
        return 1;
    }
    std::map<std::wstring, std::wstring> ids = {{L"A", L"A"}, {L"K", L"V2"}};
};

// An open project whose numbering flag is on or off.
class NumberingProject {
public:
    explicit NumberingProject(bool numbers) {
        project.Write("ProjectData.log", numbers ? "Namen Met Nummers: 1\r\n" : "Namen Met Nummers: 0\r\n");
    }
    OpenProjectFixture project;
    BoxPages view;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

} // namespace

TEST(ComponentNames, NamesInBothNumberingModes) {
    using Function = std::wstring (*)(const std::wstring&);
    struct Case {
        Function function;
        const char* name;
        std::wstring input, lettered, numbered;
    };
    const Function show = FormatCircuitNameForDisplay;
    const Function store = FormatCircuitNameFromDisplay;
    const Function showList = FormatCircuitNamesForDisplay;
    const Function storeList = FormatCircuitNamesFromDisplay;
    const Function reference = FormatComponentReference;
    const Case cases[] = {
        {show, "point on a known box", L"A:B3", L"A:B3", L"A:2.3"},
        {show, "unknown box page", L"X:B3", L"X:B3", L"X:B3"},
        {show, "no box", L"AB12", L"AB12", L"28.12"},
        {show, "the circuit itself", L"B", L"B", L"2"},
        {show, "digits only count as letters 1", L"A:3", L"A:3", L"A:1.3"},
        {show, "residual-current device", L"A:diffB", L"A:diffB", L"A:diffB"},
        {show, "meter cabinet", L"Tellerkast", L"Tellerkast", L"Tellerkast"},
        {show, "fixed box switch", L"A:MSC0001", L"A:MSC0001", L"A:MSC0001"},
        {show, "empty", L"", L"", L""},
        {store, "point", L"2.3", L"2.3", L"B3"},
        {store, "two letters", L"27.1", L"27.1", L"AA1"},
        {store, "on a box", L"A:28.12", L"A:28.12", L"A:AB12"},
        {store, "circuit", L"2", L"2", L"B"},
        {store, "below one", L"0.4", L"0.4", L"A4"},
        {store, "not a number", L"x", L"x", L"A"},
        {store, "above 702", L"703", L"703", L"A"},
        {showList, "separators unified", L"B3;C1,D2", L"B3;C1;D2", L"2.3;3.1;4.2"},
        {showList, "commas stay commas", L"B3,C1", L"B3,C1", L"2.3,3.1"},
        {showList, "trailing separator", L"B3_", L"B3_", L"2.3_"},
        {showList, "empty names keep their places", L"B3;;C1", L"B3;;C1", L"2.3;;3.1"},
        {showList, "empty list", L"", L"", L""},
        {storeList, "back to letters", L"2.3;3.1_", L"2.3;3.1;", L"B3;C1;"},
        {reference, "box whose Id is A", L"A:B1_B2", L"B1_B2", L"2.1_2.2"},
        {reference, "box with its own Id", L"K:B1_B2", L"V2:B1_B2", L"V2:2.1_2.2"},
        {reference, "no box", L"B1", L"B1", L"2.1"},
    };
    for (bool numbers : {false, true}) {
        NumberingProject project(numbers);
        for (const auto& c : cases) {
            EXPECT_EQ(c.function(c.input), numbers ? c.numbered : c.lettered)
                << c.name << (numbers ? " (numbers)" : " (letters)");
        }
    }
}

TEST(ComponentNames, ColumnLettersCountLikeASpreadsheet) {
    const std::pair<std::wstring, std::int32_t> letters[] = {{L"A", 1},   {L"Z", 26},   {L"AA", 27},
                                                             {L"AB", 28}, {L"ZZ", 702}, {L"", 1}};
    for (const auto& [text, number] : letters) {
        EXPECT_EQ(ColumnLettersToNumber(text), number) << platform::ToUtf8(text);
        EXPECT_EQ(NumberToColumnLetters(platform::ToText(number)), text.empty() ? L"A" : text);
    }
    EXPECT_EQ(NumberToColumnLetters(L"-3"), L"A");
}

TEST(ComponentNames, TheCircuitReferenceDropsThePointNumber) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"A:B12_", L"A:B"},      {L"A:B", L"A:B"}, {L"A:BTR1", L"A:B"}, {L"A:kWh2", L"A:"},
        {L"A:diffA", L"A:diffA"}, {L"B3", L"B"},    {L"", L""},          {L"AB12", L"AB"},
    };
    for (const auto& [name, circuit] : cases) {
        EXPECT_EQ(GetCircuitReference(name), circuit) << platform::ToUtf8(name);
    }
}

TEST(ComponentNames, SortedListsOrderByNumberWithinTheirText) {
    std::wstring list = L"B1;B10;";
    InsertComponentNameSorted(list, L"B2;");
    EXPECT_EQ(list, L"B1;B2;B10;");
    std::wstring empty;
    InsertComponentNameSorted(empty, L"B2;");
    EXPECT_EQ(empty, L"B2;");
    std::wstring equal = L"A:B1;";
    InsertComponentNameSorted(equal, L"A:B1;");
    EXPECT_EQ(equal, L"A:B1;A:B1;");
    std::wstring boxes = L"A:B1;A:B10;B:A1;";
    InsertComponentNameSorted(boxes, L"A:B2;");
    EXPECT_EQ(boxes, L"A:B1;A:B2;A:B10;B:A1;");

    std::vector<std::wstring> names = {L"B10", L"C1", L"B2"};
    SortComponentNames(names);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"B2", L"B10", L"C1"}));
    names = {L"C1", L"B1"};
    SortComponentNames(names);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"C1", L"B1"}));
}

// Names of one prefix come in number order, equal numbers in their order,
// and names of other prefixes keep the places the moves leave them.
TEST(ComponentNames, SortingMovesEachNameBeforeTheFirstHigherOfItsPrefix) {
    const std::pair<std::vector<std::wstring>, std::vector<std::wstring>> cases[] = {
        {{L"A:B3", L"A:C1", L"A:B1", L"K:B2", L"A:B2"}, {L"A:B1", L"A:B2", L"A:B3", L"A:C1", L"K:B2"}},
        {{L"B2", L"X", L"B2", L"B1", L"X", L"B0"}, {L"B0", L"B1", L"B2", L"X", L"B2", L"X"}},
        {{L"A:Q#3", L"A:Q#12", L"A:Q#1", L"A:Q10"}, {L"A:Q#1", L"A:Q#3", L"A:Q#12", L"A:Q10"}},
        {{L"C5", L"D1", L"C4", L"D0", L"C3", L"E9", L"C3"}, {L"C3", L"C3", L"C4", L"C5", L"D0", L"D1", L"E9"}},
        {{}, {}},
        {{L"B1", L"B1"}, {L"B1", L"B1"}},
    };
    for (const auto& [input, expected] : cases) {
        std::vector<std::wstring> names = input;
        SortComponentNames(names);
        EXPECT_EQ(names, expected) << (input.empty() ? std::wstring() : input.front());
    }
}

TEST(ComponentNames, DuplicateListItemsGoAfterTheirFirst) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"A;B;A;C", L"A;B;C"}, {L"A;B;A;", L"A;B;"}, {L"", L""}, {L";A;;", L";A;"}, {L"AB;B;", L"AB;B;"},
    };
    for (const auto& [list, expected] : cases) {
        std::wstring text = list;
        RemoveDuplicateListItems(text);
        EXPECT_EQ(text, expected) << platform::ToUtf8(list);
    }
}
