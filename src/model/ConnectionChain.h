#pragma once

// The stored connection chain of an element: the pointers to the element and
// to the elements through which it is fed. Nearly every chain of a real plan
// is three entries or fewer, so that many live inside the holder itself; only
// a longer chain takes a heap block of its own. Assigning copies into the
// room the chain has already (inline, or a heap block that is large enough)
// and keeps that room when the new chain is shorter, as a vector keeps its
// capacity. A copy owns its own room: it never points into the source's.
// Its few members are defined here, inline, as every rebuild sets the chain
// of every symbol; the heap block is held raw, in a union with the inline
// room, so that a short chain costs no more than the vector it replaced.

#include <cstdint>
#include <cstring>
#include <span>

class CSituatieschemaObject;

class ConnectionChain {
public:
    using Element = CSituatieschemaObject*;
    using View = std::span<Element const>;
    static constexpr std::uint32_t kInline = 3;

    ConnectionChain() noexcept {}
    ConnectionChain(const ConnectionChain& other) { Assign(other.Get()); }
    ConnectionChain(ConnectionChain&& other) noexcept { Take(other); }
    ConnectionChain& operator=(const ConnectionChain& other) {
        Assign(other.Get());
        return *this;
    }
    ConnectionChain& operator=(ConnectionChain&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~ConnectionChain() { Release(); }

    // Read like a vector of the pointers; a reference to the chain sees a
    // later assignment as a reference to a vector would.
    View Get() const noexcept { return {Data(), size_}; }
    operator View() const noexcept { return Get(); }
    const Element* data() const noexcept { return Data(); }
    const Element* begin() const noexcept { return Data(); }
    const Element* end() const noexcept { return Data() + size_; }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    Element operator[](std::size_t i) const noexcept { return Data()[i]; }
    Element front() const noexcept { return Data()[0]; }
    Element back() const noexcept { return Data()[size_ - 1]; }
    // Whether the entries lie in a heap block rather than inside the holder.
    bool OnHeap() const noexcept { return capacity_ > kInline; }

    // The entries become those of the view, which may lie in this chain's own room.
    void Assign(View elements) {
        const auto n = static_cast<std::uint32_t>(elements.size());
        if (n > capacity_) {
            // The old room is given back only after the copy, which may read from it.
            auto* block = new Element[n];
            std::memcpy(block, elements.data(), n * sizeof(Element));
            Release();
            heap_ = block;
            capacity_ = n;
        } else if (n != 0) {
            std::memmove(Data(), elements.data(), n * sizeof(Element));
        }
        size_ = n;
    }
    void Clear() noexcept { size_ = 0; }

private:
    Element* Data() noexcept { return OnHeap() ? heap_ : inline_; }
    const Element* Data() const noexcept { return OnHeap() ? heap_ : inline_; }
    void Release() noexcept {
        if (OnHeap()) {
            delete[] heap_;
            capacity_ = kInline;
        }
        size_ = 0;
    }
    // This chain is empty and inline; afterwards the other one is.
    void Take(ConnectionChain& other) noexcept {
        if (other.OnHeap()) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
            other.capacity_ = kInline;
        } else if (other.size_ != 0) {
            std::memcpy(inline_, other.inline_, other.size_ * sizeof(Element));
        }
        size_ = other.size_;
        other.size_ = 0;
    }

    // Zeroed, so that no compiler sees the unused member read uninitialized.
    union {
        Element inline_[kInline] = {};
        Element* heap_;
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
};
