#include "model/ElementGeneration.h"

#include <atomic>

namespace {

// The pages and their elements live on the main thread, so the count needs
// no read-modify-write: an atomic only keeps a stray read elsewhere defined,
// and a plain load and store keep the cost of an element's life unchanged.
std::atomic<std::uint64_t> generation{0};
std::atomic<std::uint64_t> linkGeneration{0};

} // namespace

std::uint64_t ElementGeneration() {
    return generation.load(std::memory_order_relaxed);
}

void AdvanceElementGeneration() {
    generation.store(generation.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

std::uint64_t LinkGeneration() {
    return linkGeneration.load(std::memory_order_relaxed);
}

void AdvanceLinkGeneration() {
    linkGeneration.store(linkGeneration.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
