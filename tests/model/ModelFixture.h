#pragma once

// The drawing view's stand-in for the element model: it records every message
// the elements and the history send, answers a snapshot request as the view
// does (a copy of the element into the step being built) and applies undo
// steps to one page of its own. The fixture switches undo recording on, and
// starts and ends every test with a fresh history and element-id counter.

#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

// An element that shows what the base does through its virtual slots: how
// often it reloads its symbol and builds its band, with which points and flag.
// A test gives it a hit region, or has each reload cover the line. It counts the live probes, so a
// test sees every copy deleted exactly once.
class ProbeElement : public CQuorvantelixDraw {
public:
    ProbeElement() { ++live; }
    ProbeElement(const ProbeElement& other) : CQuorvantelixDraw(other) { ++live; }
    ~ProbeElement() override { --live; }

    void LoadSymbolBitmap() override {
        ++loads;
        loadedAt = {start_, end_};
        loadedMirrored = mirrored_;
        if (regionFromLine) {
            SetRegion(platform::Region::FromRect({std::min(start_.x, end_.x), std::min(start_.y, end_.y),
                                                  std::max(start_.x, end_.x) + 1, std::max(start_.y, end_.y) + 1}));
        }
    }
    void BuildLineRegion(std::int32_t a, std::int32_t b) override { bands.push_back({a, b}); }

    void SetRegionRect(const platform::Rect& rect) { SetRegion(platform::Region::FromRect(rect)); }
    const platform::Region& Region() const { return GetRegion(); }
    const CDisplayedBitmap& Displayed() const { return GetDisplayedBitmap(); }
    const CDisplayedBitmap& Icon() const { return GetIconBitmap(); }
    double BitmapWidth() const { return bitmapWidth_; }
    double BitmapHeight() const { return bitmapHeight_; }
    const std::wstring& DesignWidthText() const { return designWidth_; }
    const std::wstring& DesignRowText() const { return designRow_; }
    void SetBitmaps(CDisplayedBitmap displayed, CDisplayedBitmap icon, double width, double height) {
        SetSymbolBitmaps(std::move(displayed), std::move(icon));
        bitmapWidth_ = width;
        bitmapHeight_ = height;
    }

    std::int32_t loads = 0;
    std::vector<platform::Point> loadedAt;
    bool loadedMirrored = false;
    // A reload makes the region the pixels the line covers.
    bool regionFromLine = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> bands;
    static inline std::int32_t live = 0;
};

class RecordingView : public platform::ViewMessages {
public:
    // The copy is of the element's own class, as the view makes it.
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        snapshots.push_back(element.GetId());
        std::unique_ptr<CQuorvantelixDraw> copy;
        if (const auto* probe = dynamic_cast<const ProbeElement*>(&element)) {
            copy = std::make_unique<ProbeElement>(*probe);
        } else {
            copy = std::make_unique<CQuorvantelixDraw>(element);
        }
        UndoManager::Instance()->RecordChange(std::move(copy), AtomicUndo::kChanged, true);
    }

    void OnElementChanged(CQuorvantelixDraw& element) override { changed.push_back(element.GetId()); }

    // Applies a step as the view does: last entry first, then "a" and "d" swapped.
    void OnApplyUndoStep(AtomicUndo& step) override {
        ++applied;
        lockedWhileApplying = UndoManager::Instance()->IsLocked();
        const bool recording = UndoRecordingEnabled;
        UndoRecordingEnabled = false;
        for (std::int32_t i = step.Size(); i-- > 0;) {
            CQuorvantelixDraw& copy = step.CopyAt(i);
            const std::wstring& action = step.ActionAt(i);
            if (action == AtomicUndo::kChanged) {
                if (CQuorvantelixDraw* element = Find(copy.GetId())) {
                    CQuorvantelixDraw previous(*element);
                    element->CopyDrawAttributes(copy);
                    copy.CopyDrawAttributes(previous);
                }
            } else if (action == AtomicUndo::kAdded) {
                page.remove_if([&](const CQuorvantelixDraw& e) { return e.GetId() == copy.GetId(); });
            } else {
                page.emplace_back(copy);
            }
        }
        for (std::int32_t i = 0; i < step.Size(); ++i) {
            if (step.ActionAt(i) == AtomicUndo::kAdded) {
                step.SetAction(i, AtomicUndo::kRemoved);
            } else if (step.ActionAt(i) == AtomicUndo::kRemoved) {
                step.SetAction(i, AtomicUndo::kAdded);
            }
        }
        UndoRecordingEnabled = recording;
        if (whileApplying) {
            whileApplying();
        }
    }

    CQuorvantelixDraw* Find(std::int32_t id) {
        auto it = std::find_if(page.begin(), page.end(), [&](const CQuorvantelixDraw& e) { return e.GetId() == id; });
        return it == page.end() ? nullptr : &*it;
    }

    // An element with an id and a type name, on the page.
    CQuorvantelixDraw& Place(std::int32_t id, const std::wstring& typeName) {
        CQuorvantelixDraw& element = page.emplace_back();
        element.SetId(id, false);
        element.SetTypeName(typeName, false);
        element.SetPageIndex(0);
        return element;
    }

    std::vector<std::wstring> TypeNames() const {
        std::vector<std::wstring> names;
        for (const auto& e : page) {
            names.push_back(e.GetTypeName());
        }
        return names;
    }

    std::list<CQuorvantelixDraw> page;
    std::vector<std::int32_t> snapshots;
    std::vector<std::int32_t> changed;
    std::int32_t applied = 0;
    bool lockedWhileApplying = false;
    std::function<void()> whileApplying;
};

class ModelTest : public ::testing::Test {
protected:
    ModelTest() {
        ResetProjectGlobals();
        UndoManager::DestroyInstance();
        UndoRecordingSuspended = false;
        UndoRecordingEnabled = true;
    }
    ~ModelTest() override {
        UndoRecordingEnabled = false;
        UndoRecordingSuspended = false;
        UndoManager::DestroyInstance();
        ResetProjectGlobals();
    }

    UndoManager& History() { return *UndoManager::Instance(); }

    RecordingView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};
