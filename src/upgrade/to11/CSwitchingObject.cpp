/*
 * Edits the link lists of a switching part as plain text: it finds, adds, orders and removes
 * tokens and keeps the numbered entries of a part with several outputs in order. Changing one
 * output takes a fixed sequence: GetOutputLinks copies its tokens out, the copy is edited,
 * RemoveOutputLinks takes the old entry away and InsertOutputLinks puts the new one in its place.
 * Token searches include the separator in front, so that a number is not found inside a longer
 * one. Sorted inserts rest on LinkLess, and the walks over outputs are bounded by
 * OutputCountValue.
 */
#include "upgrade/to11/CSwitchingObject.h"

#include "pages/BoxData.h"
#include "platform/Text.h"

#include <algorithm>

namespace TranslateTo11Data {
namespace {

constexpr std::wstring_view kEntry = L"::";
constexpr std::wstring_view kNameSeparator = L" : ";

bool Holds(std::wstring_view text, std::wstring_view what) {
    return text.find(what) != std::wstring_view::npos;
}

std::wstring Joined(std::wstring_view a, std::wstring_view b, std::wstring_view c = {}) {
    std::wstring text;
    text.reserve(a.size() + b.size() + c.size());
    text += a;
    text += b;
    text += c;
    return text;
}

// Goes on behind each replacement, so text just put in is not searched again. The text to replace
// must not be empty, or the loop would not end; the callers here pass one that holds at least a
// separator.
void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::wstring::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// The front token of a list, up to and including its first "_"; a rest
// without "_" is one last token.
std::wstring_view FrontToken(std::wstring_view list) {
    const std::size_t end = list.find(L'_');
    return end == std::wstring_view::npos ? list : list.substr(0, end + 1);
}

// Where the number of a token starts, for the order of tokens; -1 when it has none.
std::int32_t NumberPosition(std::wstring_view token) {
    const std::size_t colon = token.find(L':');
    std::size_t position = colon == std::wstring_view::npos ? 0 : colon + 1;
    const std::wstring_view rest = token.substr(position);
    // With a " : " after the first ':', the number is what follows it, so digits in the name do
    // not count: "B:K2 : 3_" gives 7, the place of the 3. Otherwise the first digit after the ':'
    // counts: "K : 3_" gives 4.
    const std::size_t name = rest.find(kNameSeparator);
    if (name != std::wstring_view::npos) {
        return static_cast<std::int32_t>(position + name + kNameSeparator.size());
    }
    const auto digit = std::find_if(rest.begin(), rest.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    if (digit == rest.end()) {
        return -1;
    }
    return static_cast<std::int32_t>(position + static_cast<std::size_t>(digit - rest.begin()));
}

// Takes off the closing "_" so that a token without a number compares by its bare text; an empty
// text passes unchanged.
std::wstring_view WithoutLast(std::wstring_view text) {
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

bool CodeUnitLess(std::wstring_view a, std::wstring_view b) {
    return CStringLess()(a, b);
}

} // namespace

std::int32_t NumberValue(std::wstring_view text) {
    return platform::Atol(text);
}

std::wstring NumberText(std::int32_t value) {
    return platform::ToText(value);
}

// The empty name is a static because a reference to it is returned. It matches none of the types
// SetLinked treats specially, so a part without an override keeps the flag it is given.
const std::wstring& CSwitchingObject::OwnerTypeName() const {
    static const std::wstring none;
    return none;
}

void CSwitchingObject::SetLinked(bool value) {
    const std::wstring& type = OwnerTypeName();
    linked = type == L"Drukknop" || type == L"Ventielsturing" || Holds(type, L"Rolluik") ? true : value;
}

// Only the upper end is limited. A count of zero, below zero or without digits gives the walks
// that start at output 1 no rounds.
std::int32_t CSwitchingObject::OutputCountValue() const {
    return std::min(NumberValue(outputCount), kMaxOutputs);
}

std::wstring CSwitchingObject::GetOutputLinks(std::wstring_view output) const {
    const std::wstring start = Joined(output, kEntry);
    const std::wstring inside = Joined(L"_", output, kEntry);
    const std::size_t insideAt = links.find(inside);
    if (links.starts_with(start) || insideAt != std::wstring::npos) {
        std::wstring_view s = links;
        if (insideAt != std::wstring::npos) {
            s = s.substr(insideAt);
        }
        // Cuts out the output's tokens. In "1::12_14_2::17_" output 1 leaves "12_14_2::17_"; the
        // next "::" cuts that to "12_14_2", and going back to the last "_" drops the number of the
        // following output, which leaves "12_14_".
        s = s.substr(s.find(kEntry) + kEntry.size());
        const std::size_t next = s.find(kEntry);
        if (next != std::wstring_view::npos) {
            s = s.substr(0, next);
            const std::size_t last = s.rfind(L'_');
            s = last == std::wstring_view::npos ? std::wstring_view() : s.substr(0, last + 1);
        }
        return std::wstring(s);
    }
    // Reached when the output has no entry of its own. A converted list of a part with several
    // outputs then falls through to the empty answer.
    if (!Holds(links, L"_") || NumberValue(outputCount) == 1) {
        return links;
    }
    return {};
}

void CSwitchingObject::InsertOutputLinks(std::wstring_view value, std::wstring_view output) {
    if (value.empty()) {
        return;
    }
    const std::size_t firstEntry = links.find(kEntry);
    const std::wstring_view first =
        firstEntry == std::wstring::npos ? std::wstring_view() : std::wstring_view(links).substr(0, firstEntry);
    const std::wstring entry = Joined(output, kEntry, value);
    const std::int32_t number = NumberValue(output);
    // Text without "::" gives an empty first number, read as 0, so an output from 1 up does not go
    // to the front of it.
    if (number < NumberValue(first)) {
        links.insert(0, entry);
        return;
    }
    // Counted wide: an output at the top of the range has no output after it.
    const std::int64_t count = OutputCountValue();
    // Looks for the nearest later output and inserts before its number, behind the "_" that ends
    // the previous token. With three outputs, "14_" for output 2 turns "1::12_3::17_" into
    // "1::12_2::14_3::17_".
    for (std::int64_t n = std::int64_t{number} + 1; n <= count; ++n) {
        const std::size_t at = links.find(Joined(L"_", NumberText(static_cast<std::int32_t>(n)), kEntry));
        if (at != std::wstring::npos) {
            links.insert(at + 1, entry);
            return;
        }
    }
    links += entry;
}

void CSwitchingObject::RemoveOutputLinks(std::wstring_view output) {
    const std::wstring value = GetOutputLinks(output);
    // An output without tokens can still have a bare "2::" in the list. Inside the list the "_" in
    // front of it stays, since it ends the token before.
    if (value.empty()) {
        const std::wstring start = Joined(output, kEntry);
        if (links.starts_with(start)) {
            links.erase(0, start.size());
        } else {
            ReplaceAll(links, Joined(L"_", output, kEntry), L"_");
        }
        return;
    }
    const std::wstring entry = Joined(output, kEntry, value);
    std::size_t at = links.find(entry);
    // A plain list ends here unchanged: for "12_14_" GetOutputLinks answers the whole list, but
    // "1::12_14_" does not occur in it.
    if (at == std::wstring::npos) {
        return;
    }
    if (at != 0) {
        const std::size_t inside = links.find(Joined(L"_", entry));
        // Only an entry at the start or after "_" is the output's own.
        if (inside == std::wstring::npos) {
            return;
        }
        at = inside + 1;
    }
    links.erase(at, entry.size());
}

bool CSwitchingObject::HasLinkToken(std::wstring_view list, std::wstring_view item, bool asName) {
    const std::wstring_view suffix = asName ? kNameSeparator : std::wstring_view(L"_");
    const std::wstring token = Joined(item, suffix);
    return list.starts_with(token) || Holds(list, Joined(kEntry, token)) || Holds(list, Joined(L"_", token));
}

bool CSwitchingObject::OutputLinksContain(std::wstring_view item, std::wstring_view output) const {
    // An empty item would make the search look for a bare "_" or " : ".
    if (item.empty()) {
        return false;
    }
    const std::wstring value = GetOutputLinks(output);
    return HasLinkToken(value, item, false) || HasLinkToken(value, item, true);
}

std::int32_t CSwitchingObject::FindOutputOf(std::wstring_view item) const {
    // The last test accepts an unconverted list that is just the item, without a closing "_"; it
    // counts as output 1 below.
    if (!HasLinkToken(links, item, false) && !HasLinkToken(links, item, true) && links != item) {
        return 0;
    }
    if (outputCount == L"1" || links == item) {
        return 1;
    }
    std::int32_t found = 0;
    const std::int32_t count = OutputCountValue();
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::wstring value = GetOutputLinks(NumberText(k));
        // The second hit settles the answer: "12" in "1::12_2::12_" of a two-output part gives -1.
        if (HasLinkToken(value, item, false) || HasLinkToken(value, item, true)) {
            if (found != 0) {
                return -found;
            }
            found = k;
        }
    }
    return found != 0 ? found : 1;
}

bool CSwitchingObject::LinkLess(std::wstring_view a, std::wstring_view b) {
    const std::int32_t pa = NumberPosition(a);
    const std::int32_t pb = NumberPosition(b);
    if (pa < 0 && pb < 0) {
        return CodeUnitLess(a, b);
    }
    // A token without a number is set against the text before the other's number, and goes first
    // when the two are equal: "K_" comes before "K1_". The mirrored case below answers false for
    // equal texts, so the two directions agree.
    if (pa < 0) {
        const std::wstring_view head = WithoutLast(a);
        const std::wstring_view other = b.substr(0, static_cast<std::size_t>(pb));
        return !CodeUnitLess(other, head);
    }
    const std::wstring_view prefixA = a.substr(0, static_cast<std::size_t>(pa));
    if (pb < 0) {
        return CodeUnitLess(prefixA, WithoutLast(b));
    }
    // The second token is cut where the first one's number starts, not at its own number. Equal
    // texts up to there mean that both numbers begin at the same place.
    const std::wstring_view prefixB = b.substr(0, std::min(b.size(), static_cast<std::size_t>(pa)));
    if (prefixA == prefixB) {
        return NumberValue(a.substr(static_cast<std::size_t>(pa))) <
               NumberValue(b.substr(std::min(b.size(), static_cast<std::size_t>(pa))));
    }
    return CodeUnitLess(prefixA, prefixB);
}

void CSwitchingObject::InsertLinkSorted(std::wstring& list, std::wstring_view token) {
    std::wstring_view rest = list;
    std::wstring head;
    head.reserve(list.size() + token.size());
    bool inserted = false;
    while (!rest.empty()) {
        const std::wstring_view cur = FrontToken(rest);
        rest.remove_prefix(cur.size());
        // A token that opens an output's entry is compared by its leading number: "1::12_" counts
        // as 1.
        const bool before = Holds(cur, kEntry) ? NumberValue(cur) < NumberValue(token) : LinkLess(cur, token);
        if (before) {
            head += cur;
            continue;
        }
        head += token;
        // An equal token is left out here, which keeps the list free of a repeat: "12_" put into
        // "9_12_" gives "9_12_" again.
        if (cur != token) {
            head += cur;
        }
        inserted = true;
        break;
    }
    if (!rest.empty()) {
        head += rest;
    } else if (!inserted) {
        head += token;
    }
    // Assigned last, because the views used above look into the old text of the list.
    list = std::move(head);
}

void CSwitchingObject::SortLinks(std::wstring& list) {
    // The tokens are views into this copy, since the list itself is cleared and rebuilt.
    // "12_9_12_" grows as "12_", "9_12_" and again "9_12_".
    const std::wstring copy = list;
    std::wstring_view rest = copy;
    list.clear();
    for (std::size_t end = rest.find(L'_'); !rest.empty() && end != std::wstring_view::npos; end = rest.find(L'_')) {
        const std::wstring_view token = rest.substr(0, end + 1);
        rest.remove_prefix(end + 1);
        InsertLinkSorted(list, token);
    }
}

void CSwitchingObject::MergeLinks(std::wstring source, std::wstring& target) {
    std::wstring_view rest = source;
    for (std::size_t end = rest.find(L'_'); !rest.empty() && end != std::wstring_view::npos; end = rest.find(L'_')) {
        const std::wstring_view token = rest.substr(0, end + 1);
        rest.remove_prefix(end + 1);
        if (HasLinkToken(target, token, false)) {
            InsertLinkSorted(target, token);
        }
    }
}

bool CSwitchingObject::RemoveLink(std::wstring& list, std::wstring_view item, bool clearWhenEmpty) {
    const std::wstring before = list;
    if ((!list.empty() && Holds(list, L"_")) || list == item) {
        if (list == item) {
            list.clear();
        }
        if (list.starts_with(Joined(item, L"_"))) {
            list.erase(0, list.find(L'_') + 1);
        }
        // The separator in front is put back, so the neighbours stay whole: without "12",
        // "1::12_14_" becomes "1::14_", and "9_12_14_" becomes "9_14_" in the next step.
        ReplaceAll(list, Joined(kEntry, item, L"_"), kEntry);
        ReplaceAll(list, Joined(L"_", item, L"_"), L"_");
        const std::wstring name = Joined(item, kNameSeparator);
        const std::wstring afterEntry = Joined(kEntry, name);
        const std::wstring afterToken = Joined(L"_", name);
        // Every removal takes at least the " : ", so the walk ends.
        for (;;) {
            std::size_t at = std::wstring::npos;
            if (list.starts_with(name)) {
                at = 0;
            } else if (const std::size_t entry = list.find(afterEntry); entry != std::wstring::npos) {
                at = entry + kEntry.size();
            } else if (const std::size_t token = list.find(afterToken); token != std::wstring::npos) {
                at = token + 1;
            } else {
                break;
            }
            // The search for the closing "_" starts behind the item, because a module's name may
            // itself contain "_". Without one, the rest of the list goes.
            const std::size_t end = list.find(L'_', at + item.size());
            list.erase(at, end == std::wstring::npos ? std::wstring::npos : end + 1 - at);
        }
    }
    bool outputLinked = false;
    // This sweep works on the part's own links even when another list was passed. Taking "17" out
    // of "1::12_2::17_" leaves "1::12_2::", and the bare "2::" is dropped here.
    if (outputCount != L"1") {
        const std::int32_t count = OutputCountValue();
        for (std::int32_t k = 1; k <= count; ++k) {
            const std::wstring output = NumberText(k);
            if (GetOutputLinks(output).empty()) {
                RemoveOutputLinks(output);
            } else {
                outputLinked = true;
            }
        }
    }
    if (clearWhenEmpty && list.empty() && !outputLinked) {
        SetLinked(false);
    }
    // Compared after the sweep, so for the part's own links a dropped empty entry also counts as a
    // change.
    return list != before;
}

bool CSwitchingObject::LinkBeside(std::wstring_view newItem, std::wstring_view existingItem) {
    if (FindOutputOf(existingItem) == 0) {
        return false;
    }
    const std::wstring token = Joined(newItem, L"_");
    if (outputCount == L"1") {
        InsertLinkSorted(links, token);
        return true;
    }
    const std::int32_t count = OutputCountValue();
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::wstring output = NumberText(k);
        std::wstring value = GetOutputLinks(output);
        if (HasLinkToken(value, existingItem, false)) {
            // The old entry must go before the new one is inserted, or the output would have two.
            // Linking "14" beside "12" in "1::12_2::17_" makes the value "12_14_", leaves
            // "2::17_", and ends as "1::12_14_2::17_".
            InsertLinkSorted(value, token);
            RemoveOutputLinks(output);
            InsertOutputLinks(value, output);
        }
    }
    return true;
}

} // namespace TranslateTo11Data
