#pragma once

// Index access to a page's element lists. Pages keep their elements by value
// in std::list, so that pointers into a list stay valid while other elements
// come and go; the view and the lookups still name an element by its index
// in its list. An index outside the list names nothing.

#include <cstdint>
#include <iterator>
#include <list>

// The element at an index, or nullptr.
template <typename T> T* ElementAt(std::list<T>& elements, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        return nullptr;
    }
    return &*std::next(elements.begin(), index);
}

template <typename T> const T* ElementAt(const std::list<T>& elements, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        return nullptr;
    }
    return &*std::next(elements.begin(), index);
}

// Removes the element at an index; false when there is none.
template <typename T> bool EraseAt(std::list<T>& elements, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        return false;
    }
    elements.erase(std::next(elements.begin(), index));
    return true;
}

// The index of the first element with that element id, or -1.
template <typename T> std::int32_t IndexOfId(const std::list<T>& elements, std::int32_t id) {
    std::int32_t index = 0;
    for (const T& element : elements) {
        if (element.GetId() == id) {
            return index;
        }
        ++index;
    }
    return -1;
}

// The index of the last element, as an add operation answers it.
template <typename T> std::int32_t LastIndex(const std::list<T>& elements) {
    return static_cast<std::int32_t>(elements.size()) - 1;
}

// Empties a list from its back, so that its elements go in the reverse of
// the order they were read in: the allocator then takes each element's room
// back beside the room it took back last, where freeing from the front
// scatters a page's thousands of small blocks over its free lists and makes
// it sort them all again before the next large request. Nothing but the
// order in which they end differs from clear().
template <typename T> void EmptyFromBack(std::list<T>& elements) {
    while (!elements.empty()) {
        elements.pop_back();
    }
}

// Makes the target a copy of the source, element by element copy-constructed,
// as a page copy takes over another page's lists.
template <typename T> void CopyList(std::list<T>& target, const std::list<T>& source) {
    target.clear();
    for (const T& element : source) {
        target.push_back(element);
    }
}

// Gives every element of the list the page's index.
template <typename T> void GivePageIndex(std::list<T>& elements, std::int32_t pageIndex) {
    for (T& element : elements) {
        element.SetPageIndex(pageIndex);
    }
}
