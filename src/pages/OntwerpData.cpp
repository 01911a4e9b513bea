/*
 * Keeps one cabinet design and its page file: the layout texts, the free modules and any lines the
 * reader passed over. Load points the file object at the page, takes the lock, and either writes a
 * fresh header into an empty file or reads header, records and remaining lines in that order; Save
 * writes the same order back, so the two must change together. The pitches are derived from the
 * count texts and have to be recomputed when those change. Adding a module and applying an undo
 * entry are tied by the module's id.
 */
#include "pages/OntwerpData.h"

#include "model/UndoManager.h"
#include "platform/Text.h"
#include "settings/ConfigFile.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace {

constexpr std::wstring_view kModulesTitle = L"Ontwerpcomponeneten";
constexpr std::wstring_view kRowCountKey = L"Aantal Rijen:";
constexpr std::wstring_view kModulesPerRowKey = L"Aantal Modules Per Rij:";
constexpr std::wstring_view kLabelHeightKey = L"Label Hoogte:";

// Text "50" with a limit of 40 gives 40, and "-3" gives 0, so callers can loop up to the count
// without checking it again.
std::int32_t CountWithin(const std::wstring& text, std::int32_t limit) {
    return std::clamp(platform::Atol(text), std::int32_t{0}, limit);
}

} // namespace

std::int32_t CabinetLayout::Rows() const {
    return CountWithin(rowCount, kMaxRows);
}

std::int32_t CabinetLayout::ModulesPerRow() const {
    return CountWithin(modulesPerRow, kMaxModulesPerRow);
}

void CabinetLayout::ComputePitches() {
    // The added 1 keeps the divisor above zero even for a count of 0. Three rows give 760 / 4 =
    // 190, and 16 modules give 1360 / 17 = 80.
    rowPitch = 760.0 / (Rows() + 1);
    modulePitch = 1360.0 / (ModulesPerRow() + 1);
}

OntwerpData::OntwerpData() = default;

OntwerpData::OntwerpData(const OntwerpData& other) {
    *this = other;
}

OntwerpData& OntwerpData::operator=(const OntwerpData& other) {
    // Clearing the modules below would empty the source as well if both were the same design.
    if (&other == this) {
        return *this;
    }
    modules_.clear();
    for (const CQuorvantelixDraw& module : other.modules_) {
        modules_.push_back(module);
    }
    // The lines passed over belong to the file's content; a copy without them would drop them from
    // the file at its next Save.
    passedOver_ = other.passedOver_;
    file_ = other.file_;
    zoomPercent_ = other.zoomPercent_;
    scrollX_ = other.scrollX_;
    scrollY_ = other.scrollY_;
    layout_ = other.layout_;
    return *this;
}

OntwerpData::~OntwerpData() = default;

bool OntwerpData::ReadHeader(PageFileReader& reader, std::wstring& text) {
    // The order of these pairs is the order of the lines in the file, as Load and Save write them.
    const std::pair<std::wstring*, std::wstring_view> values[] = {{&layout_.rowCount, kRowCountKey},
                                                                  {&layout_.modulesPerRow, kModulesPerRowKey},
                                                                  {&layout_.labelHeight, kLabelHeightKey}};
    bool third = false;
    for (const auto& [value, key] : values) {
        // After the loop this holds the outcome of the last read only, that is, whether a third
        // line existed and can be handed back to the reader.
        third = reader.ReadLine();
        *value = third ? KeyLineValue(reader.Line()) : std::wstring();
        // By position, as the keys stand; a line of another key is damage.
        if (reader.ChecksDamage() && (!third || !PageFileReader::HasKey(reader.Line(), key))) {
            reader.MarkDamaged();
        }
    }
    // Done before the title is searched, so the pitches fit the texts just read even when the
    // section is not found.
    layout_.ComputePitches();
    // The title may stand on the third line itself, unless that line must be its key's.
    if (third && !reader.ChecksDamage()) {
        reader.UnreadLine();
    }
    return reader.ReadSection(kModulesTitle, text);
}

bool OntwerpData::Load(const std::wstring& projectName, const std::wstring& pageName, const CabinetLayout& layout) {
    if (!file_.SetPage(projectName, pageName)) {
        file_.ReportError(PageFile::kOpenError);
        return false;
    }
    // Declared before the reader and the writer, so it is released after both and covers the
    // reading as well as the first writing of the header.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_, PageFileChecks::Damage);
    if (!reader.Ok()) {
        // A file refused unread leaves a layout that still computes: the pitches of its empty counts.
        layout_.ComputePitches();
        return false;
    }
    if (reader.IsEmpty()) {
        // The pitches follow from the texts, also when the caller left them unset.
        layout_ = layout;
        layout_.ComputePitches();
        PageFileWriter header(file_);
        header.WriteHeaderLine(kRowCountKey, layout_.rowCount);
        header.WriteHeaderLine(kModulesPerRowKey, layout_.modulesPerRow);
        header.WriteHeaderLine(kLabelHeightKey, layout_.labelHeight);
        // This empty line and the section after it repeat the shape Save gives the file.
        header.WriteLine(L"");
        header.WriteEmptySection(kModulesTitle);
        return header.Commit();
    }

    std::wstring text;
    if (!ReadHeader(reader, text)) {
        return false;
    }
    // One scratch module serves every record; a module's kind is not stored.
    CQuorvantelixDraw module;
    module.SetKindId(CQuorvantelixDraw::kKindDesignModule, false, false);
    // The first callback fills the scratch module from the front of the text, the second appends a
    // copy of it. Modules appended before a failure stay in the list.
    if (!reader.ReadRecords(
            text, [&](std::wstring_view& rest) { module.ReadDesignLine(rest); }, [&] { modules_.push_back(module); })) {
        return false;
    }
    // Lines after the empty line that ends the modules are not read; the
    // design keeps them to write them back as they stand.
    passedOver_ = reader.ReadLinesPassedOver();
    return true;
}

bool OntwerpData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteHeaderLine(kRowCountKey, layout_.rowCount);
    writer.WriteHeaderLine(kModulesPerRowKey, layout_.modulesPerRow);
    writer.WriteHeaderLine(kLabelHeightKey, layout_.labelHeight);
    writer.WriteLine(L"");
    std::wstring records;
    for (const CQuorvantelixDraw& module : modules_) {
        module.WriteDesignLine(records);
    }
    if (passedOver_.empty()) {
        writer.WriteSection(kModulesTitle, records);
    } else {
        // With lines to keep, the section is written out by hand so that they can follow the
        // records: the title, then an underline of as many '=' as the title has characters, here
        // 19.
        writer.WriteLine(kModulesTitle);
        writer.WriteLine(std::wstring(kModulesTitle.size(), L'='));
        // WriteLine ends the line itself, so the last record's own line break is dropped; kept, it
        // would add an empty line, and an empty line is what ends the records.
        if (!records.empty() && records.back() == L'\n') {
            records.pop_back();
        }
        // Writing an empty text would likewise produce an empty line, so a design without modules
        // writes nothing here.
        if (!records.empty()) {
            writer.WriteLine(records);
        }
        writer.WriteLinesPassedOver(passedOver_);
    }
    return writer.Commit();
}

std::wstring OntwerpData::GetName() const {
    return file_.PageName();
}

bool OntwerpData::RenamePageFile(const std::wstring& newName) {
    return file_.RenamePageFile(newName);
}

void OntwerpData::DeletePageFile(const std::wstring& pageName) const {
    file_.DeletePageFile(pageName);
}

void OntwerpData::SetPageIndex(std::int32_t pageIndex) {
    for (CQuorvantelixDraw& module : modules_) {
        module.SetPageIndex(pageIndex);
    }
}

std::int32_t OntwerpData::AddModule(CQuorvantelixDraw& element) {
    // The id must be set before the copies are made: the undo entry and the stored module then
    // share it, and ApplyUndoEntry finds the module by it.
    element.SetId(-1, true);
    UndoManager::Instance()->RecordChange(std::make_unique<CQuorvantelixDraw>(element), AtomicUndo::kAdded, true);
    modules_.push_back(element);
    return static_cast<std::int32_t>(modules_.size()) - 1;
}

std::int32_t OntwerpData::FindModuleById(std::int32_t id) const {
    std::int32_t index = 0;
    // The position is counted along because the list has no index access; ApplyUndoEntry walks the
    // same distance again to reach the module.
    for (const CQuorvantelixDraw& module : modules_) {
        if (module.GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

void OntwerpData::ApplyUndoEntry(CQuorvantelixDraw& entry, bool reAdd, bool remove) {
    // Handled before the search, since a module being put back is not expected in the list; it
    // goes to the end, not to its former place.
    if (reAdd) {
        modules_.push_back(entry);
        return;
    }
    const std::int32_t index = FindModuleById(entry.GetId());
    if (index < 0) {
        return;
    }
    auto module = std::next(modules_.begin(), index);
    if (remove) {
        modules_.erase(module);
        return;
    }
    // The entry is copied first because the next line overwrites it. If the module holds state A
    // and the entry B, the module ends with B and the entry with A, ready for the step the other
    // way.
    const CQuorvantelixDraw previous(entry);
    entry.CopyDrawAttributes(*module);
    module->CopyDrawAttributes(previous);
}
