#include "model/ElementGeneration.h"

#include <atomic>

namespace {

// Elements live on the main thread; the atomic only keeps the count whole
// should one ever be made elsewhere. Nothing is ordered by it.
std::atomic<std::uint64_t> generation{0};

} // namespace

std::uint64_t ElementGeneration() {
    return generation.load(std::memory_order_relaxed);
}

void AdvanceElementGeneration() {
    generation.fetch_add(1, std::memory_order_relaxed);
}
