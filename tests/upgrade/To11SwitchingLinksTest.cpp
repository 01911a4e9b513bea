/*
 * Checks the text operations on link lists and the linked flag that goes with them. A token is
 * normally closed by '_', and an output's entry starts with its number and '::', so
 * 1::12_14_2::17_ links output 1 to 12 and 14 and output 2 to 17. Part gives the base class its
 * links, output count and type name. The first test runs a table of stored calls that each return
 * text; the other two follow the flag and the cap on the output count.
 */
#include "upgrade/to11/CSwitchingObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace TranslateTo11Data;

namespace {

// A switching part of an element with a type name, for the linked-flag rule.
class Part : public CSwitchingObject {
public:
    // Fills the inherited links and count directly and leaves the linked flag alone, so a test
    // that needs the flag must call SetLinked itself.
    Part(std::wstring linksText, std::wstring count, std::wstring type = L"") : type_(std::move(type)) {
        links = std::move(linksText);
        outputCount = std::move(count);
    }

protected:
    // The base class learns the type name through this override when it decides whether the linked
    // flag may be cleared.
    const std::wstring& OwnerTypeName() const override { return type_; }

private:
    std::wstring type_;
};

// Turns a bool into text so that yes-or-no calls fit the same expected column as calls that return
// a list.
std::wstring Flag(bool value) {
    return value ? L"true" : L"false";
}

} // namespace

TEST(To11SwitchingLinks, TheLinkAlgebra) {
    struct Case {
        const char* name;
        // Stores the call, not its result, so it runs inside the loop, where a mismatch is
        // reported with the case's name.
        std::function<std::wstring()> run;
        std::wstring expected;
    };
    auto outputLinks = [](std::wstring links, std::wstring count, std::wstring output) {
        // The inner lambda must capture by copy, because the outer parameters are gone when the
        // case runs.
        return [=] { return Part(links, count).GetOutputLinks(output); };
    };
    // Entries are kept in order of output number: output 2 goes between 1:: and 3::, and output 1
    // goes before 2::.
    auto insertOutput = [](std::wstring links, std::wstring count, std::wstring value, std::wstring output) {
        return [=] {
            Part part(links, count);
            part.InsertOutputLinks(value, output);
            return part.links;
        };
    };
    // An entry may be empty, as output 1 is in 1::2::17_. Removing it must stop at the next
    // entry's number and leave 2::17_.
    auto removeOutput = [](std::wstring links, std::wstring count, std::wstring output) {
        return [=] {
            Part part(links, count);
            part.RemoveOutputLinks(output);
            return part.links;
        };
    };
    // A token begins at the start of the list, after '_' or after '::', so 12 is found in 112_12_
    // but not in 112_. As a name, K also matches K : 3.
    auto hasToken = [](std::wstring list, std::wstring item, bool asName) {
        return [=] { return Flag(CSwitchingObject::HasLinkToken(list, item, asName)); };
    };
    // Ids compare as numbers, so 9_ comes before 12_ although their text order is the reverse. For
    // modules the name decides first and then the output number. By character code '_' follows
    // '2', so B1:Q_ precedes B1:Q2_ only when the closing '_' takes no part.
    auto less = [](std::wstring a, std::wstring b) { return [=] { return Flag(CSwitchingObject::LinkLess(a, b)); }; };
    auto insertSorted = [](std::wstring list, std::wstring token) {
        // The lambda must be mutable because the call edits the captured copy of the list, which
        // is then returned.
        return [=]() mutable {
            CSwitchingObject::InsertLinkSorted(list, token);
            return list;
        };
    };
    // Sorting keeps closed tokens only, each once, so 15_9 loses its 9. InsertLinkSorted differs:
    // it keeps a last part without '_'.
    auto sort = [](std::wstring list) {
        return [=]() mutable {
            CSwitchingObject::SortLinks(list);
            return list;
        };
    };
    auto merge = [](std::wstring source, std::wstring target) {
        return [=]() mutable {
            CSwitchingObject::MergeLinks(source, target);
            return target;
        };
    };
    // The list given, then the part's own links after the call.
    auto removeFromList = [](std::wstring list, std::wstring item) {
        return [=]() mutable {
            Part part(L"", L"1");
            // The part has no links of its own here, so the change can only show in the list
            // passed in; the returned bool follows after '|'.
            const bool changed = part.RemoveLink(list, item, false);
            return list + L"|" + Flag(changed);
        };
    };
    // When the list passed is the part's own links, an output entry that becomes empty is dropped
    // as well: 1::12_2::13_ without 12 becomes 2::13_, not 1::2::13_.
    auto removeOwn = [](std::wstring links, std::wstring count, std::wstring item) {
        return [=] {
            Part part(links, count);
            part.RemoveLink(part.links, item, false);
            return part.links;
        };
    };
    // The result is an output number, or -1 when two outputs hold the item. A single output
    // without the item gives 0, but 5::12_ with a count of 2 gives 1.
    auto findOutput = [](std::wstring links, std::wstring count, std::wstring item) {
        return [=] { return std::to_wstring(Part(links, count).FindOutputOf(item)); };
    };
    // The new item joins the entry that holds the existing one, in sorted place: 30 beside 12
    // gives 1::12_30_, and 9 beside 12 on a single output gives 9_12_. If the existing item is not
    // found, the links stay as they are.
    auto linkBeside = [](std::wstring links, std::wstring count, std::wstring item, std::wstring existing) {
        return [=] {
            Part part(links, count);
            const bool linked = part.LinkBeside(item, existing);
            return part.links + L"|" + Flag(linked);
        };
    };
    auto outputContains = [](std::wstring links, std::wstring count, std::wstring item, std::wstring output) {
        return [=] { return Flag(Part(links, count).OutputLinksContain(item, output)); };
    };

    const Case cases[] = {
        {"the entry of a middle output", outputLinks(L"1::12_14_2::17_3::20_", L"3", L"2"), L"17_"},
        {"the entry of the last output", outputLinks(L"1::12_14_2::17_", L"3", L"2"), L"17_"},
        {"the entry of the first output", outputLinks(L"1::12_14_2::17_", L"3", L"1"), L"12_14_"},
        {"an output without an entry", outputLinks(L"1::12_2::17_", L"3", L"5"), L""},
        {"an unconverted list answers for every output", outputLinks(L"12", L"3", L"5"), L"12"},
        {"a one-output list answers for every output", outputLinks(L"12_15_", L"1", L"5"), L"12_15_"},
        {"an entry inserted between two", insertOutput(L"1::12_3::20_", L"3", L"17_", L"2"), L"1::12_2::17_3::20_"},
        {"an entry into empty links", insertOutput(L"", L"3", L"17_", L"2"), L"2::17_"},
        {"an entry before the first", insertOutput(L"2::17_", L"3", L"9_", L"1"), L"1::9_2::17_"},
        {"an empty value adds nothing", insertOutput(L"2::17_", L"3", L"", L"1"), L"2::17_"},
        {"an entry removed", removeOutput(L"1::12_2::17_3::20_", L"3", L"2"), L"1::12_3::20_"},
        {"an empty first entry removed", removeOutput(L"1::2::17_", L"2", L"1"), L"2::17_"},
        {"an id token after '_'", hasToken(L"112_12_", L"12", false), L"true"},
        {"no id token inside another", hasToken(L"112_", L"12", false), L"false"},
        {"a name token after '::'", hasToken(L"1::K : 3_", L"K", true), L"true"},
        {"ids by number", less(L"9_", L"12_"), L"true"},
        {"module outputs by number", less(L"K : 10_", L"K : 2_"), L"false"},
        {"module outputs by number, the other way", less(L"K : 2_", L"K : 10_"), L"true"},
        {"module names before numbers", less(L"K : 2_", L"L : 1_"), L"true"},
        {"box references by their text", less(L"B1:Q_", L"B1:Q2_"), L"true"},
        {"a token inserted in its place", insertSorted(L"9_15_", L"12_"), L"9_12_15_"},
        {"a token present is not repeated", insertSorted(L"9_15_", L"15_"), L"9_15_"},
        {"a token into an empty list", insertSorted(L"", L"12_"), L"12_"},
        {"a last part without '_' counts as a token", insertSorted(L"9_15", L"12_"), L"9_12_15"},
        {"a list sorted without repeats", sort(L"15_9_12_9_"), L"9_12_15_"},
        {"a part after the last '_' dropped", sort(L"15_9"), L"15_"},
        {"the merge's test selects nothing in built lists", merge(L"12_13_", L"20_"), L"20_"},
        {"an id token at the front", removeFromList(L"12_13_", L"12"), L"13_|true"},
        {"an id token inside", removeFromList(L"13_12_14_", L"12"), L"13_14_|true"},
        {"the whole list", removeFromList(L"12", L"12"), L"|true"},
        {"a name token", removeFromList(L"K : 3_X_", L"K"), L"X_|true"},
        {"the tail of a longer name stays", removeFromList(L"AQ : 3_", L"Q"), L"AQ : 3_|false"},
        {"another name stays", removeFromList(L"AQ : 3_", L"K"), L"AQ : 3_|false"},
        {"a last name token without '_'", removeFromList(L"X_K : 3", L"K"), L"X_|true"},
        {"the emptied output entry goes too", removeOwn(L"1::12_2::13_", L"2", L"12"), L"2::13_"},
        {"a single output holding the item", findOutput(L"12_", L"1", L"12"), L"1"},
        {"a single output without it", findOutput(L"13_", L"1", L"12"), L"0"},
        {"two outputs hold the item", findOutput(L"1::12_2::12_", L"2", L"12"), L"-1"},
        {"the second output holds it", findOutput(L"1::13_2::12_", L"2", L"12"), L"2"},
        {"held in no output counted", findOutput(L"5::12_", L"2", L"12"), L"1"},
        {"linked beside an item", linkBeside(L"1::12_2::13_", L"2", L"30", L"12"), L"1::12_30_2::13_|true"},
        {"beside an item not linked", linkBeside(L"1::12_2::13_", L"2", L"30", L"99"), L"1::12_2::13_|false"},
        {"beside on a single output", linkBeside(L"12_", L"1", L"9", L"12"), L"9_12_|true"},
        {"an output holds a name", outputContains(L"1::K : 2_2::12_", L"2", L"K", L"1"), L"true"},
        {"the other output does not", outputContains(L"1::K : 2_2::12_", L"2", L"K", L"2"), L"false"},
        {"never the empty item", outputContains(L"_", L"1", L"", L"1"), L"false"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.run(), c.expected) << c.name;
    }
}

TEST(To11SwitchingLinks, PushButtonsValvesAndBlindsStayLinked) {
    struct Case {
        std::wstring type;
        bool linkedAfterClear;
    };
    // Letter case counts: drukknop is not Drukknop, so its flag can be cleared.
    const Case cases[] = {
        {L"Gewoon", false},           {L"Drukknop", true},      {L"Ventielsturing", true},
        {L"Rolluikschakelaar", true}, {L"Rolluikmodule", true}, {L"drukknop", false},
    };
    for (const Case& c : cases) {
        Part part(L"12_", L"1", c.type);
        part.SetLinked(true);
        EXPECT_TRUE(part.IsLinked());
        part.SetLinked(false);
        EXPECT_EQ(part.IsLinked(), c.linkedAfterClear) << std::string(c.type.begin(), c.type.end());
        // Emptying the list through RemoveLink clears the flag by the same rule.
        part.SetLinked(true);
        part.RemoveLink(part.links, L"12", true);
        EXPECT_EQ(part.IsLinked(), c.linkedAfterClear);
    }
    // Removing 12 takes the whole entry of output 1 and leaves 2::13_, which is not empty, so the
    // flag stays.
    Part twoOutputs(L"1::12_2::13_", L"2");
    twoOutputs.SetLinked(true);
    twoOutputs.RemoveLink(twoOutputs.links, L"12", true);
    EXPECT_TRUE(twoOutputs.IsLinked()) << "another output is still linked";
}

TEST(To11SwitchingLinks, ADamagedOutputCountKeepsTheWalksShort) {
    // The count is text and can hold a huge number, so OutputCountValue caps it to bound a walk
    // over the outputs. Outputs below the cap still work: 13 is found in output 2.
    Part part(L"1::12_2::13_", L"2000000000");
    EXPECT_EQ(part.OutputCountValue(), CSwitchingObject::kMaxOutputs);
    part.RemoveLink(part.links, L"12", true);
    EXPECT_EQ(part.links, L"2::13_");
    EXPECT_EQ(part.FindOutputOf(L"13"), 2);
}
