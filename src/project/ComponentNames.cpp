/*
 * Converts circuit names between the letters the model stores and the column numbers the user
 * sees, cuts a name down to its circuit, and sorts and deduplicates name lists. The single-name
 * converters share one test that consults the project's flag and the drawing view, and the list
 * converters split a list and pass each item through them. Sorting, inserting and deduplicating
 * work on the text alone. Nothing is kept between calls, but a conversion depends on the current
 * project and on the view knowing the box page.
 */
#include "project/ComponentNames.h"

#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <limits>
#include <list>
#include <map>

namespace {

constexpr std::wstring_view kAlphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::int32_t PlaceOf(wchar_t c) {
    return platform::Find(kAlphabet, c);
}

// A negative position counts as A and one past Z gives an empty text, so the alphabet is never
// indexed out of range.
std::wstring LetterAt(std::int32_t position) {
    position = std::max(position, 0);
    if (position >= static_cast<std::int32_t>(kAlphabet.size())) {
        return {};
    }
    return std::wstring(1, kAlphabet[static_cast<std::size_t>(position)]);
}

// Asks the drawing view for a box page's "Id"; true when a box page has that name.
bool AskBoxId(std::wstring& boxPageName) {
    // Without a view, a box counts as unknown. The view receives the caller's string by reference
    // and may change it.
    auto* view = platform::View();
    return view && view->OnQueryBoxId(boxPageName) == 1;
}

std::int32_t FirstDigit(std::wstring_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (platform::IsAsciiDigit(text[i])) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// The value of the digits that begin at a position (0 when none), saturating.
std::int64_t LeadingNumber(const std::wstring& text, std::int32_t position) {
    std::int64_t value = 0;
    for (auto i = static_cast<std::size_t>(std::max(position, 0)); i < text.size(); ++i) {
        if (!platform::IsAsciiDigit(text[i])) {
            break;
        }
        // The cap is applied after each digit, so value * 10 stays well within 64 bits however
        // long the run of digits is.
        value = std::min<std::int64_t>(value * 10 + (text[i] - L'0'), std::numeric_limits<std::int32_t>::max());
    }
    return value;
}

// Whether a name is converted between letters and numbers at all.
bool IsConverted(const std::wstring& name) {
    std::int32_t colon = platform::Find(name, L':');
    std::wstring box = colon < 0 ? std::wstring() : platform::Left(name, colon);
    // A name without a box needs no view. The view gets a local copy here, so what it writes there
    // does not reach the name.
    bool boxKnown = box.empty() || AskBoxId(box);
    if (!ProjectData().GetNamesWithNumbers() || name.empty() || name == L"Tellerkast" || !boxKnown) {
        return false;
    }
    // These are looked for anywhere in the name, whereas "diff" must begin the part after the
    // first ':'.
    for (const wchar_t* fixed : {L":DIS", L":SCK", L":MSC"}) {
        if (platform::Find(name, fixed) >= 0) {
            return false;
        }
    }
    std::wstring namePart = colon < 0 ? name : platform::Mid(name, colon + 1);
    return !platform::StartsWith(namePart, L"diff");
}

// The name up to and including its last ':', and the part after its first ':'.
std::wstring BoxPrefix(const std::wstring& name) {
    return platform::Left(name, platform::ReverseFind(name, L':') + 1);
}
std::wstring NamePart(const std::wstring& name) {
    return platform::Mid(name, platform::Find(name, L':') + 1);
}

// Turns ';' and ',' into '_' so that one loop splits on all three, then writes a single separator
// back. With the flag on, "B3,C4" is shown as "2.3,3.4".
template <typename ConvertOne> std::wstring ConvertList(const std::wstring& names, ConvertOne convert) {
    std::wstring list = names;
    std::int32_t semicolons = platform::Replace(list, L';', L'_');
    std::int32_t commas = platform::Replace(list, L',', L'_');
    wchar_t separator = semicolons > 0 ? L';' : commas > 0 ? L',' : L'_';
    bool added = false;
    // The closing '_' guarantees that the find in the loop succeeds. An empty list becomes one
    // empty item, and removing the extra separator afterwards makes it empty again.
    if (!platform::EndsWith(list, L"_")) {
        list += L'_';
        added = true;
    }
    std::wstring result;
    std::size_t position = 0;
    while (position < list.size()) {
        std::size_t end = list.find(L'_', position);
        result += convert(list.substr(position, end - position));
        result += separator;
        position = end + 1;
    }
    if (added && !result.empty()) {
        result.pop_back();
    }
    return result;
}

// Where an item's number begins, or -1 when it has none.
std::int32_t NumberPosition(const std::wstring& item) {
    // The search starts after the first ':', so digits in a box name are not taken for the item's
    // number.
    std::int32_t start = platform::Find(item, L':') + 1;
    std::wstring_view after = std::wstring_view(item).substr(static_cast<std::size_t>(start));
    std::int32_t hash = platform::Find(after, L'#');
    if (hash >= 0) {
        // A '#' takes precedence over any digit, and the two characters after it still belong to
        // the text before the number. The position may lie past the end, where LeadingNumber gives
        // 0.
        return start + hash + 3;
    }
    std::int32_t digit = FirstDigit(after);
    return digit < 0 ? -1 : start + digit;
}

std::wstring WithoutLast(const std::wstring& text) {
    return platform::Left(text, static_cast<std::int32_t>(text.size()) - 1);
}

} // namespace

std::int32_t ColumnLettersToNumber(const std::wstring& letters) {
    // Two letters are read in base 26 with A as 1: "AB" gives 1 * 26 + 1 + 1 = 28.
    if (letters.size() == 2) {
        return (PlaceOf(letters[0]) + 1) * 26 + PlaceOf(letters[1]) + 1;
    }
    return platform::Find(kAlphabet, letters) + 1;
}

std::wstring NumberToColumnLetters(const std::wstring& number) {
    std::int32_t a = platform::Atol(number);
    // The smallest value is left alone because subtracting 1 from it would overflow.
    a = a == std::numeric_limits<std::int32_t>::min() ? a : a - 1;
    if (a < 26) {
        return LetterAt(a);
    }
    // There is no zero digit, hence the - 1 on the first letter: "28" makes a 27, and 27 / 26 - 1
    // = 0 and 27 % 26 = 1 give "AB".
    return LetterAt(a / 26 - 1) + LetterAt(a % 26);
}

std::wstring FormatCircuitNameForDisplay(const std::wstring& name) {
    if (!IsConverted(name)) {
        return name;
    }
    std::wstring namePart = NamePart(name);
    // Splits at the first digit: "A:B3" yields the letters "B" and digits "3", shown as "A:2.3". A
    // name without digits gets no dot, so "AA" becomes "27".
    std::int32_t digit = FirstDigit(namePart);
    std::wstring digits = digit < 0 ? std::wstring() : platform::Mid(namePart, digit);
    std::wstring letters = digit < 0 ? namePart : platform::Left(namePart, digit);
    std::int32_t number = ColumnLettersToNumber(letters);
    return BoxPrefix(name) + platform::Format(digits.empty() ? L"%ld" : L"%ld.", number) + digits;
}

std::wstring FormatCircuitNameFromDisplay(const std::wstring& name) {
    if (!IsConverted(name)) {
        return name;
    }
    std::wstring namePart = NamePart(name);
    // The dot separates circuit from point: "A:2.3" gives "2" and "3", and so "A:B3". The input
    // must be in shown form, since letters before the dot are not recognised as a circuit.
    std::int32_t dot = platform::Find(namePart, L'.');
    std::wstring tail = dot < 0 ? std::wstring() : platform::Mid(namePart, dot + 1);
    std::wstring number = dot < 0 ? namePart : platform::Left(namePart, dot);
    return BoxPrefix(name) + NumberToColumnLetters(number) + tail;
}

std::wstring FormatCircuitNamesForDisplay(const std::wstring& names) {
    return ConvertList(names, FormatCircuitNameForDisplay);
}

std::wstring FormatCircuitNamesFromDisplay(const std::wstring& names) {
    return ConvertList(names, FormatCircuitNameFromDisplay);
}

std::wstring FormatComponentReference(const std::wstring& reference) {
    std::int32_t colon = platform::Find(reference, L':');
    std::wstring box = colon < 0 ? std::wstring() : platform::Left(reference, colon);
    std::wstring names = colon < 0 ? reference : platform::Mid(reference, colon + 1);
    // The names are converted without the box in front, so a box the view does not know does not
    // stop their conversion here.
    std::wstring shown = FormatCircuitNamesForDisplay(names);
    // Only the text left in box matters, not the answer. A box that then reads "A" is left out of
    // the result.
    AskBoxId(box);
    if (box != L"A" && !box.empty()) {
        return box + L":" + shown;
    }
    return shown;
}

std::wstring_view CircuitReferenceOf(std::wstring_view name) {
    // At most one trailing '_' is dropped. The result is a view into the caller's text, which must
    // outlive it.
    const std::wstring_view r = name.ends_with(L'_') ? name.substr(0, name.size() - 1) : name;
    if (r.find(L":diff") != std::wstring_view::npos || r.empty() || !platform::IsAsciiDigit(r.back())) {
        return r;
    }
    const std::size_t colon = r.find(L':');
    // Starting after the ':' keeps digits of the box name out of the search: "K2:B3" gives "K2:B".
    const std::size_t start = colon == std::wstring_view::npos ? 0 : colon + 1;
    // The last character is a digit, so the name part holds one.
    std::wstring_view base = r.substr(0, start + static_cast<std::size_t>(FirstDigit(r.substr(start))));
    // "BTR3" gives "B", but the length test keeps "TR1" as "TR" instead of emptying it.
    if (r.size() - start > 2 && base.size() > 2) {
        if (base.ends_with(L"TR")) {
            base.remove_suffix(2);
        } else if (base.ends_with(L"kWh")) {
            base.remove_suffix(3);
        }
    }
    return base;
}

std::wstring GetCircuitReference(const std::wstring& name) {
    return std::wstring(CircuitReferenceOf(name));
}

bool CompareComponentNames(const std::wstring& first, const std::wstring& second) {
    std::int32_t pa = NumberPosition(first);
    std::int32_t pb = NumberPosition(second);
    if (pa < 0 && pb < 0) {
        return first < second;
    }
    if (pa < 0) {
        // The last character, the ';', is dropped before comparing. Together with the strict test
        // below, this puts "B;" before "B3;" whichever way round they are passed.
        return WithoutLast(first) <= platform::Left(second, pb);
    }
    if (pb < 0) {
        return platform::Left(first, pa) < WithoutLast(second);
    }
    std::wstring prefixA = platform::Left(first, pa);
    std::wstring prefixB = platform::Left(second, pa);
    // "B2;" and "B10;" share the prefix "B", so 2 and 10 are compared as numbers. Equal items give
    // false.
    if (prefixA == prefixB) {
        return LeadingNumber(first, pa) < LeadingNumber(second, pa);
    }
    return prefixA < prefixB;
}

void InsertComponentNameSorted(std::wstring& list, const std::wstring& item) {
    std::wstring result;
    std::size_t position = 0;
    while (position < list.size()) {
        std::size_t end = list.find(L';', position);
        // A last item without its ';' is taken as it stands.
        std::size_t next = end == std::wstring::npos ? list.size() : end + 1;
        std::wstring current = list.substr(position, next - position);
        // The list must already be sorted. The new item goes before the first one that is not
        // smaller, so also before an equal one: "B3;" put into "B2;B10;" gives "B2;B3;B10;".
        if (!CompareComponentNames(current, item)) {
            list = result + item + list.substr(position);
            return;
        }
        result += current;
        position = next;
    }
    list = result + item;
}

void SortComponentNames(std::vector<std::wstring>& names) {
    struct Key {
        std::wstring prefix;
        std::int64_t number;
    };
    auto keyOf = [](const std::wstring& name) {
        std::int32_t colon = platform::Find(name, L':');
        std::int32_t start = colon + 1;
        std::wstring_view after = std::wstring_view(name).substr(static_cast<std::size_t>(start));
        std::int32_t hash = platform::Find(after, L'#');
        std::int32_t digit = FirstDigit(after);
        // A name with neither '#' nor digit gets number 0. With a ':' its prefix is the box name,
        // otherwise it is empty.
        std::int32_t q = hash >= 0 ? start + hash + 1 : digit >= 0 ? start + digit : colon;
        return Key{platform::Left(name, std::max(q, 0)), LeadingNumber(name, q)};
    };
    // Each name in turn goes in front of the first name before it with the
    // same prefix and a higher number, so the names of one prefix end up in
    // number order (equal numbers keep their order) while the others keep
    // theirs. The names of one prefix are kept in that order in a multimap by
    // number, whose upper bound is that first higher name: n log n instead of
    // a walk over all earlier names per name.
    using Order = std::list<std::size_t>;
    // A list is needed because its iterators, stored in the groups below, stay valid while other
    // names are inserted.
    Order order;
    std::map<std::wstring, std::multimap<std::int64_t, Order::iterator>> byPrefix;
    for (std::size_t j = 0; j < names.size(); ++j) {
        Key key = keyOf(names[j]);
        auto& group = byPrefix[std::move(key.prefix)];
        const auto higher = group.upper_bound(key.number);
        // For "B10", "C1", "B2" the last name finds 10 as the first higher number and goes before
        // "B10", giving "B2", "B10", "C1".
        const auto at = order.insert(higher == group.end() ? order.end() : higher->second, j);
        group.emplace_hint(higher, key.number, at);
    }
    std::vector<std::wstring> sorted;
    sorted.reserve(names.size());
    for (std::size_t index : order) {
        // Each index occurs once in the order, so every name is moved from only once.
        sorted.push_back(std::move(names[index]));
    }
    names = std::move(sorted);
}

void RemoveDuplicateListItems(std::wstring& list) {
    bool added = false;
    if (!platform::EndsWith(list, L";")) {
        list += L';';
        added = true;
    }
    // The leading ';' lets each item be searched with a ';' on both sides, so "B1" is not mistaken
    // for a part of "AB1" or "B10".
    std::wstring seen = L";";
    std::size_t position = 0;
    while (position < list.size()) {
        std::size_t end = list.find(L';', position);
        std::wstring item = list.substr(position, end - position + 1);
        if (seen.find(L";" + item) == std::wstring::npos) {
            seen += item;
        }
        position = end + 1;
    }
    // A closing ';' is removed only if it was added here, so "B1;B10;B1" becomes "B1;B10" and a
    // list that ended in ';' still does.
    if (added && platform::EndsWith(seen, L";")) {
        seen.pop_back();
    }
    list = seen.substr(1);
}
