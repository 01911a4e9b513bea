// The home-automation page itself: its copies, its page file and its index.
#include "pages/SELVData.h"
#include "pages/PageLists.h"

#include <string_view>

namespace {

// Load looks the sections up by these titles and Save writes them, so the spelling is part of the
// page file format. With a changed title, sections in existing files would no longer be found.
constexpr std::wstring_view kModulesTitle = L"SELV Componeneten";
constexpr std::wstring_view kSuppliesTitle = L"Voeding";

// One section's records, each read by one scratch element and appended as a copy.
template <typename T, typename Read>
bool ReadSectionInto(PageFileReader& reader, std::wstring_view title, std::wstring& text, std::list<T>& elements,
                     Read read) {
    text.clear();
    if (!reader.ReadSection(title, text)) {
        return false;
    }
    // One scratch element serves all records of the section, and the list receives a copy of it
    // per record. The list is not emptied first, so records are added behind whatever it already
    // holds.
    T scratch;
    return reader.ReadRecords(
        text, [&](std::wstring_view& rest) { read(scratch, rest); }, [&] { elements.push_back(scratch); });
}

} // namespace

SELVData::SELVData() = default;

SELVData::SELVData(const SELVData& other) {
    CopyFrom(other);
}

SELVData& SELVData::operator=(const SELVData& other) {
    CopyFrom(other);
    return *this;
}

SELVData::~SELVData() {
    // In the reverse of the file's order.
    EmptyFromBack(supplies_);
    EmptyFromBack(modules_);
}

void SELVData::CopyFrom(const SELVData& other) {
    // CopyList clears its target before it reads the source, so copying a page onto itself would
    // lose all its elements.
    if (&other == this) {
        return;
    }
    // The old elements are destroyed here, so pointers into this page's lists do not survive a
    // copy.
    CopyList(modules_, other.modules_);
    CopyList(supplies_, other.supplies_);
    file_ = other.file_;
    zoomPercent_ = other.zoomPercent_;
    scrollX_ = other.scrollX_;
    scrollY_ = other.scrollY_;
}

bool SELVData::Load(const std::wstring& projectName, const std::wstring& pageName) {
    if (!file_.SetPage(projectName, pageName)) {
        file_.ReportError(PageFile::kOpenError);
        return false;
    }
    // Held until Load returns, so it also covers writing the skeleton below.
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileReader reader(file_, PageFileChecks::Damage);
    if (!reader.Ok()) {
        return false;
    }
    // An empty page file is given its two empty sections, and the lists are left as they are. Load
    // then succeeds if the write does.
    if (reader.IsEmpty()) {
        PageFileWriter skeleton(file_);
        skeleton.WriteEmptySection(kModulesTitle);
        skeleton.WriteEmptySection(kSuppliesTitle);
        return skeleton.Commit();
    }
    std::wstring text;
    // The sections are read in the order in which Save writes them. The first failure ends the
    // chain, and elements read up to then stay in the lists.
    return ReadSectionInto(reader, kModulesTitle, text, modules_,
                           [](SELVElement& scratch, std::wstring_view& rest) { scratch.ReadLine(rest); }) &&
           ReadSectionInto(
               reader, kSuppliesTitle, text, supplies_,
               [](ExternalElement& scratch, std::wstring_view& rest) { scratch.ReadBoxLine(rest, true); }) &&
           reader.ReadEnd();
}

bool SELVData::Save() const {
    PageFileLock lock(file_);
    if (!lock.IsHeld()) {
        return false;
    }
    PageFileWriter writer(file_);
    writer.WriteRecordSection(kModulesTitle, modules_);
    writer.WriteRecordSection(kSuppliesTitle, supplies_);
    return writer.Commit();
}

std::wstring SELVData::GetName() const {
    return file_.PageName();
}

bool SELVData::RenamePageFile(const std::wstring& newName) {
    return file_.RenamePageFile(newName);
}

void SELVData::DeletePageFile(const std::wstring& pageName) const {
    file_.DeletePageFile(pageName);
}

// Reaches only the elements present now; one added later needs its index set separately.
void SELVData::SetPageIndex(std::int32_t pageIndex) {
    GivePageIndex(modules_, pageIndex);
    GivePageIndex(supplies_, pageIndex);
}
