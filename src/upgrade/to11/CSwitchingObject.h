#pragma once

// The switching part of what switches other elements in a version-11
// project: a switch of a situation plan or a box, another component of a box,
// a home-automation module. Its links name what it switches:
//
// - a link list is a sequence of tokens each ended by "_": id tokens ("12_")
//   or name tokens, a module's name, " : ", an output number and "_"
//   ("K : 3_", output 3 of module K), matched by the text before " : ";
// - a part with one output (output count "1") keeps a plain list; one with
//   several keeps, per output in ascending order, the output number, "::" and
//   that output's tokens, one entry after the other ("1::12_14_2::17_").
//
// Every operation is plain text work that never fails. Comparisons are exact,
// code unit by code unit; a number is read from the front of a text as atol
// reads it. These texts reach the version-11 files as they are.

#include <cstdint>
#include <string>
#include <string_view>

namespace TranslateTo11Data {

class CSwitchingObject {
public:
    CSwitchingObject() = default;
    CSwitchingObject(const CSwitchingObject&) = default;
    CSwitchingObject& operator=(const CSwitchingObject&) = default;
    virtual ~CSwitchingObject() = default;

    bool IsLinked() const { return linked; }
    // Sets the linked flag; push buttons, valve controls and blind controls
    // always count as linked, whatever the value.
    void SetLinked(bool value);

    // The links of one output (the decimal text of its number). An
    // unconverted list without "_", or any list of a one-output part,
    // answers for every output.
    std::wstring GetOutputLinks(std::wstring_view output) const;
    // Adds one output's entry in its place among the others; an empty value
    // adds nothing. An entry of the same output is not looked for: callers
    // remove it first.
    void InsertOutputLinks(std::wstring_view value, std::wstring_view output);
    // Removes one output's entry.
    void RemoveOutputLinks(std::wstring_view output);

    // Whether a list holds the item as an id token (item + "_") or, asName,
    // as the name of a name token (item + " : "), at the start or right after
    // "::" or "_": "12" is in "112_12_" but not in "112_".
    static bool HasLinkToken(std::wstring_view list, std::wstring_view item, bool asName);
    // Whether one output's links hold the item either way; never the empty item.
    bool OutputLinksContain(std::wstring_view item, std::wstring_view output) const;
    // 0 when the links do not hold the item; the one output that holds it;
    // minus the first of several outputs that hold it. Links that hold the
    // item in no output counted answer 1: the item is linked all the same.
    std::int32_t FindOutputOf(std::wstring_view item) const;

    // The order of two tokens: by the text before their number, then by the
    // number ("9_" before "12_", "K : 2_" before "K : 10_" before "L : 1_").
    static bool LinkLess(std::wstring_view a, std::wstring_view b);
    // Inserts a token ("..._") in its order, unless the list holds it there;
    // a last part without "_" counts as one more token.
    static void InsertLinkSorted(std::wstring& list, std::wstring_view token);
    // Rebuilds a list in order without repeats; a part after the last "_" is dropped.
    static void SortLinks(std::wstring& list);
    // Inserts into the target the source tokens that the target holds as
    // "token_" (the test the stored lists were built with, which selects
    // nothing in lists of "_"-ended tokens); the target keeps its own tokens.
    static void MergeLinks(std::wstring source, std::wstring& target);
    // Removes the item, as an id token and as a name token, from a list (the
    // part's own links or another list), then drops the empty outputs of the
    // part's own links. With clearWhenEmpty, a list left empty with no output
    // still linked clears the linked flag. True when the list changed.
    bool RemoveLink(std::wstring& list, std::wstring_view item, bool clearWhenEmpty);
    // Links newItem in every output that holds existingItem as an id token;
    // false, and nothing changed, when existingItem is not linked.
    bool LinkBeside(std::wstring_view newItem, std::wstring_view existingItem);

    // The number of outputs as the walks over them count it: the value of
    // the output count, read as at most kMaxOutputs so that a damaged count
    // cannot make them run for hours.
    std::int32_t OutputCountValue() const;
    static constexpr std::int32_t kMaxOutputs = 256;

    // The type name of the element the part belongs to.
    const std::wstring& TypeNameOfOwner() const { return OwnerTypeName(); }

    std::wstring links;
    std::wstring outputCount = L"1";
    std::wstring current;
    std::wstring poles = L"1P";
    bool linked = false;

protected:
    // The type name of the element the part belongs to.
    virtual const std::wstring& OwnerTypeName() const;
};

// The number value of a text, as atol reads it.
std::int32_t NumberValue(std::wstring_view text);
// The decimal text of a number ("%ld").
std::wstring NumberText(std::int32_t value);

} // namespace TranslateTo11Data
