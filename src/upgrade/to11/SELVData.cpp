/*
 * Reads an old home-automation page into a list of modules and a list of power supplies, changes
 * links in memory, and puts both lists back into the page. Load has to come first, since it sets
 * the page that Save later locks and rewrites. In between, the link operations walk the modules:
 * one whose outputCount is "1" is judged by its links field, while another is asked output by
 * output, from 1 up to its count, through its output links. Comparisons with an old text are exact
 * and take the whole text of an output.
 */
#include "upgrade/to11/SELVData.h"

#include "model/ElementLine.h"
#include "upgrade/common/UpgradeKindRules.h"
#include "upgrade/to11/PageLines.h"

#include <optional>
#include <utility>

namespace TranslateTo11Data {
namespace {

// Load and Save seek the sections by these very texts, so the odd spelling has to stay as the page
// files have it.
constexpr wchar_t kModulesTitle[] = L"SELV Componeneten";
constexpr wchar_t kSuppliesTitle[] = L"Voeding";
constexpr std::int32_t kBlindModule = 645;
constexpr std::int32_t kValveModule = 649;
constexpr std::int32_t kInputModule = 656;

// An optional flag of the module line: true or false when the rest begins
// with one, which is then taken; false when it is absent.
bool TakeOptionalFlag(std::wstring_view& line) {
    if (!BeginsWithFlag(line)) {
        return false;
    }
    return TakeLeadingFlag(line);
}

} // namespace

void SELVElement::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    SnapToGrid();
    if (line.starts_with(L"0;")) {
        TakeLineField(line);
        TakeLineField(line);
    }
    // The order is that of the fields in the line. WriteLine lists the same thirteen before the
    // links and output links, so a change here needs its twin there.
    for (std::wstring* text : {&outputCount, &typeName, &name, &label, &moduleTextA, &moduleTextB, &moduleTextC,
                               &current, &moduleTextD, &inputType, &upstream, &switchedBy, &moduleTextE}) {
        *text = TakeLineText(line);
    }
    if (inputType.empty()) {
        inputType = L"Spanningsloos";
    } else if (inputType == L"Gemengd") {
        inputType = L"230V";
    }
    // The field is looked at before it is taken, because older lines lack it. With the rest
    // "true;false;" neither link text is taken: "true" has no "_" and no "::". Both flags are then
    // still there to be read, and the module ends not linked.
    const std::wstring_view linksField = NextField(line);
    if (linksField.find(L'_') != std::wstring_view::npos || linksField.empty()) {
        links = TakeLineText(line);
        // A gateway's field is still taken, so that the reading moves on, but its content is
        // dropped.
        if (typeName.find(L"Gateway") != std::wstring::npos) {
            links.clear();
        }
    } else {
        links.clear();
    }
    // A "::" beyond the first ';' belongs to a later field and must not count for this one.
    const std::size_t entry = line.find(L"::");
    if (NextField(line).empty() || (entry != std::wstring_view::npos && entry < line.find(L';'))) {
        outputLinks = TakeLineText(line);
    } else {
        outputLinks.clear();
    }
    // The second call overrides the first, and an absent flag counts as false, so a line with a
    // single "true;" leaves the module not linked.
    SetLinked(TakeOptionalFlag(line));
    SetLinked(TakeOptionalFlag(line));
    SetTypeCodeFromName();
    TakeRunningNumber(counter);
}

void SELVElement::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    for (const std::wstring* text :
         {&outputCount, &typeName, &name, &label, &moduleTextA, &moduleTextB, &moduleTextC, &current, &moduleTextD,
          &inputType, &upstream, &switchedBy, &moduleTextE, &links, &outputLinks}) {
        AppendLineText(line, *text);
    }
    // One flag is written where ReadLine expects two, so ReadLine would not restore the linked
    // flag from a line written here.
    line += IsLinked() ? L"true;\n" : L"false;\n";
}

void SELVElement::SetTypeCodeFromName() {
    if (const std::optional<std::int32_t> named = UpgradeKinds::SELVModuleKind(typeName)) {
        kind = *named;
    }
}

// A kind cannot be 645 and 649 at once, so both flags together let nothing pass. Kind 656 passes
// with neither flag, 645 with blinds alone, 649 with valve alone.
bool SELVElement::PassesFilter(bool blinds, bool valve) const {
    return (blinds ? kind == kBlindModule : kind != kBlindModule) &&
           (valve ? kind == kValveModule : kind != kValveModule);
}

// The new text is the module's own copy because MergeLinks may change it. What is merged in for
// output 1 is carried on to output 2 and later.
void SELVElement::RewriteLinks(std::wstring newText, std::wstring_view prefix, const std::wstring& oldText, bool blinds,
                               bool valve) {
    if (!PassesFilter(blinds, valve)) {
        return;
    }
    // The closing "_" keeps a prefix "L3" from matching "L31_". The old text is compared only when
    // not empty, or outputs without links would all be given the new text.
    const std::wstring token = std::wstring(prefix) + L"_";
    auto matches = [&](const std::wstring& text) {
        return text.find(token) != std::wstring::npos || (!oldText.empty() && text == oldText);
    };
    if (outputCount == L"1") {
        if (matches(links)) {
            if (links != newText) {
                MergeLinks(links, newText);
            }
            links = newText;
            SetLinked(true);
        }
        return;
    }
    const std::int32_t count = OutputCountValue();
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::wstring output = NumberText(k);
        const std::wstring value = GetOutputLinks(output);
        if (matches(value)) {
            if (value != newText) {
                MergeLinks(value, newText);
            }
            RemoveOutputLinks(output);
            InsertOutputLinks(newText, output);
            SetLinked(true);
        }
    }
}

// Records are added to the lists without emptying them, so this is meant for a fresh object; after
// a failure the records read so far remain.
bool SELVData::Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t& counter) {
    file_.SetQuiet(true);
    if (!file_.SetPage(projectName, pageName)) {
        return false;
    }
    // Declared before the reader, so the lock outlives it.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    // The first line was read and put back; it tells nothing.
    PageFileReader reader(file_);
    if (!reader.Ok()) {
        return false;
    }
    std::wstring text;
    // One object serves all records in turn. ReadLine therefore clears absent link texts, which
    // would otherwise carry over from the record before.
    SELVElement module;
    if (!reader.ReadSection(kModulesTitle, text) ||
        !reader.ReadRecords(
            text, [&](std::wstring_view& rest) { module.ReadLine(rest, counter); },
            [&] { modules.push_back(module); })) {
        return false;
    }
    text.clear();
    ExternalElement supply;
    return reader.ReadSection(kSuppliesTitle, text) &&
           reader.ReadRecords(
               text, [&](std::wstring_view& rest) { supply.ReadBoxLine(rest, true, counter); },
               [&] { supplies.push_back(supply); });
}

bool SELVData::Save() {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageLines page;
    const std::vector<std::wstring_view> titles{kModulesTitle, kSuppliesTitle};
    // The supplies are the section the load read: the first after the modules.
    PageLines::Section modulesSection;
    // The order matters: the first replacement fills modulesSection, whose end tells the second
    // where to start. Commit comes last, so a failed step before it keeps the page from being
    // written.
    return page.Read(file_) &&
           page.ReplaceBody(kModulesTitle, PageFileWriter::RecordsOf(modules), titles, 0, &modulesSection) &&
           page.ReplaceBody(kSuppliesTitle, PageFileWriter::RecordsOf(supplies), titles, modulesSection.end) &&
           page.Commit(file_);
}

// The first of several equal names wins. The pointer leads into the list itself, so changes
// through it are what Save writes.
SELVElement* SELVData::FindModuleByName(std::wstring_view name) {
    for (SELVElement& module : modules) {
        if (module.name == name) {
            return &module;
        }
    }
    return nullptr;
}

CBoxObject* SELVData::FindElementByName(std::wstring_view name) {
    if (SELVElement* module = FindModuleByName(name)) {
        return module;
    }
    for (ExternalElement& supply : supplies) {
        if (supply.name == name) {
            return &supply;
        }
    }
    return nullptr;
}

CBoxObject* SELVData::FindSupplyOrModuleByName(std::wstring_view name) {
    if (name.empty()) {
        return nullptr;
    }
    for (ExternalElement& supply : supplies) {
        if (supply.name == name) {
            return &supply;
        }
    }
    return FindModuleByName(name);
}

// Adds to the counter without resetting it, so a caller can sum over pages. A module with three
// outputs, two of them holding the text, adds 2.
void SELVData::CountLinksTo(bool blinds, bool valve, const std::wstring& text, std::int32_t& counter) const {
    for (const SELVElement& module : modules) {
        if (!module.IsLinked() || !module.PassesFilter(blinds, valve)) {
            continue;
        }
        if (module.outputCount == L"1") {
            counter += module.links == text ? 1 : 0;
            continue;
        }
        const std::int32_t count = module.OutputCountValue();
        for (std::int32_t k = 1; k <= count; ++k) {
            counter += module.GetOutputLinks(NumberText(k)) == text ? 1 : 0;
        }
    }
}

void SELVData::RenameLinks(const std::wstring& newText, bool blinds, bool valve, const std::wstring& oldText,
                           std::int32_t mode) {
    for (SELVElement& module : modules) {
        if (!module.IsLinked() || !module.PassesFilter(blinds, valve)) {
            continue;
        }
        // An empty output stands for the single-output module. With an empty new text the link
        // texts stay, and mode 1 merely drops the linked flag, as a linkCount of 1 does in the
        // situation pages' RenameLinks.
        auto rename = [&](const std::wstring& output) {
            if (!newText.empty()) {
                if (output.empty()) {
                    module.links = newText;
                } else {
                    module.RemoveOutputLinks(output);
                    module.InsertOutputLinks(newText, output);
                }
            } else if (mode == 1) {
                module.SetLinked(false);
            }
        };
        if (module.outputCount == L"1") {
            if (module.links == oldText) {
                rename(L"");
            }
            continue;
        }
        const std::int32_t count = module.OutputCountValue();
        for (std::int32_t k = 1; k <= count; ++k) {
            const std::wstring output = NumberText(k);
            if (module.GetOutputLinks(output) == oldText) {
                rename(output);
            }
        }
    }
}

void SELVData::RemoveLinkFromModules(std::wstring_view text, bool all, bool lowVoltageInputs) {
    for (SELVElement& module : modules) {
        // Input modules of another input type are not spared, including those whose "Gemengd"
        // became "230V" on reading.
        if (module.kind == kInputModule && (module.inputType == L"12V" || module.inputType == L"24V") &&
            !lowVoltageInputs) {
            continue;
        }
        // Without all, a module is passed over when its links field has no "_", whatever its
        // output links hold.
        if (all || module.links.find(L'_') != std::wstring::npos) {
            module.RemoveLink(module.links, text, true);
        }
    }
}

void SELVData::RewriteModuleLinks(const std::wstring& newText, std::wstring_view prefix, const std::wstring& oldText,
                                  bool blinds, bool valve, bool linkedOnly) {
    for (SELVElement& module : modules) {
        // Without linkedOnly, unlinked modules are tried too, and RewriteLinks marks those it
        // changes as linked. Each module starts from the caller's text, free of what was merged
        // for the one before.
        if (!linkedOnly || module.IsLinked()) {
            module.RewriteLinks(newText, prefix, oldText, blinds, valve);
        }
    }
}

// Touches the supplies alone; an empty text changes nothing.
void SELVData::ClearReferencesTo(std::wstring_view text) {
    for (ExternalElement& supply : supplies) {
        if (supply.secondReference == text) {
            supply.secondReference.clear();
        }
    }
}

} // namespace TranslateTo11Data
