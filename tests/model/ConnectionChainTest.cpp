/*
 * Checks a list of element pointers that keeps up to kInline entries inside itself and moves to
 * the heap for more. The tests fill chains from two differing runs of the same eight elements, so
 * entries left over from an earlier assignment show up as wrong pointers. Sizes are chosen around
 * kInline to reach both kinds of storage, for assigning, copying and moving. The last test looks
 * at the chain as part of an element, where it is left behind when the element is copied.
 */
#include "model/ConnectionChain.h"

#include "model/PlacedSymbolFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

using Elements = std::vector<CSituatieschemaObject*>;

class ConnectionChainTest : public PlacedSymbolTest {
protected:
    ConnectionChainTest() {
        for (std::size_t i = 0; i < symbols_.size(); ++i) {
            // Ids run from 1 to 8, so no two elements share one.
            TestSymbol::Make(symbols_[i], 406, static_cast<std::int32_t>(i + 1));
        }
    }
    // The first n stand-in elements, in order.
    Elements First(std::size_t n) {
        Elements elements;
        for (std::size_t i = 0; i < n; ++i) {
            elements.push_back(&symbols_[i]);
        }
        return elements;
    }
    // The last n stand-in elements, so that a second chain differs from a first one.
    Elements Last(std::size_t n) {
        Elements elements;
        // The count must not exceed the number of elements: the subtraction is unsigned, and a
        // larger count would wrap and give an empty list.
        for (std::size_t i = symbols_.size() - n; i < symbols_.size(); ++i) {
            elements.push_back(&symbols_[i]);
        }
        return elements;
    }
    // Copies the entries into a vector, so that two chains can be compared whatever storage they
    // use.
    static Elements Read(const ConnectionChain& chain) { return {chain.begin(), chain.end()}; }

    // The longest list asked for is kInline + 4, so these eight elements are enough as long as
    // kInline is at most 4. Raising it means enlarging this array.
    std::array<TestSymbol, 8> symbols_;
};

TEST_F(ConnectionChainTest, AssigningKeepsTheEntriesAndTheRoomItHas) {
    constexpr std::size_t n = ConnectionChain::kInline;
    struct Case {
        const char* name;
        std::size_t first;  // entries assigned first
        std::size_t second; // entries assigned after them
        bool onHeap;        // where the second chain's entries lie
    };
    // Storage only grows: a chain that once went to the heap stays there, even when it is later
    // assigned two entries or none.
    const Case cases[] = {
        {"empty", 0, 0, false},
        {"exactly the inline room", 0, n, false},
        {"one more than the inline room", 0, n + 1, true},
        {"inline, then longer", 2, n + 2, true},
        {"long, then short: the heap room is kept", n + 2, 2, true},
        {"long, then longer still", n + 1, n + 4, true},
        {"long, then empty", n + 2, 0, true},
    };
    for (const Case& c : cases) {
        ConnectionChain chain;
        chain.Assign(First(c.first));
        EXPECT_EQ(Read(chain), First(c.first)) << c.name;
        chain.Assign(Last(c.second));
        EXPECT_EQ(Read(chain), Last(c.second)) << c.name;
        EXPECT_EQ(chain.size(), c.second) << c.name;
        EXPECT_EQ(chain.empty(), c.second == 0) << c.name;
        EXPECT_EQ(chain.OnHeap(), c.onHeap) << c.name;
        // The first and last entry exist only in a chain that has any.
        if (!chain.empty()) {
            EXPECT_EQ(chain.front(), Last(c.second).front()) << c.name;
            EXPECT_EQ(chain.back(), Last(c.second).back()) << c.name;
            EXPECT_EQ(chain[c.second - 1], chain.back()) << c.name;
        }
    }
}

TEST_F(ConnectionChainTest, AssigningFromItsOwnEntries) {
    // Two entries lie inside the chain and kInline + 2 lie on the heap, so both storages are tried
    // with a source that is the chain's own memory.
    for (const std::size_t size : {std::size_t{2}, std::size_t{ConnectionChain::kInline + 2}}) {
        ConnectionChain chain;
        chain.Assign(First(size));
        chain.Assign(chain.Get());
        EXPECT_EQ(Read(chain), First(size)) << size << " entries, the whole chain";
        // Source and destination overlap here, one entry apart. The entries have to move forward
        // in an order that does not overwrite one before it is read.
        chain.Assign(chain.Get().subspan(1));
        Elements expected = First(size);
        expected.erase(expected.begin());
        EXPECT_EQ(Read(chain), expected) << size << " entries, all but the first";
        // A second name for the same chain keeps compilers from warning about a plain
        // self-assignment.
        ConnectionChain& same = chain;
        chain = same;
        EXPECT_EQ(Read(chain), expected) << size << " entries, copied onto itself";
        // A move normally empties its source, but here source and target are one, and the entries
        // must survive.
        chain = std::move(same);
        EXPECT_EQ(Read(chain), expected) << size << " entries, moved onto itself";
    }
}

TEST_F(ConnectionChainTest, CopiesOwnTheirRoomAndMovesLeaveTheSourceEmpty) {
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{ConnectionChain::kInline}, std::size_t{ConnectionChain::kInline + 1}}) {
        ConnectionChain source;
        source.Assign(First(size));

        ConnectionChain constructed(source);
        ConnectionChain assigned;
        // The target already holds more entries than it will receive, so the assignment has to
        // replace them and set the smaller size.
        assigned.Assign(Last(ConnectionChain::kInline + 3));
        assigned = source;
        for (const ConnectionChain* copy : {&constructed, &assigned}) {
            EXPECT_EQ(Read(*copy), First(size)) << size;
            if (size != 0) {
                EXPECT_NE(copy->data(), source.data()) << size << ": a copy never points into the source's room";
            }
        }
        // A later change of the source leaves the copies as they were.
        source.Assign(Last(size));
        // Had a copy shared the source's room, it would now show the last elements instead of the
        // first.
        EXPECT_EQ(Read(constructed), First(size)) << size;
        EXPECT_EQ(Read(assigned), First(size)) << size;

        ConnectionChain moved(std::move(constructed));
        EXPECT_EQ(Read(moved), First(size)) << size;
        // Reading a moved-from chain is intended: being empty and back on its inline room is part
        // of what the class promises, also after giving up a heap block.
        EXPECT_TRUE(constructed.empty()) << size;
        EXPECT_FALSE(constructed.OnHeap()) << size;
        ConnectionChain movedOnto;
        movedOnto.Assign(Last(ConnectionChain::kInline + 2));
        // The target has heap entries of its own to give up before it takes over the others.
        movedOnto = std::move(assigned);
        EXPECT_EQ(Read(movedOnto), First(size)) << size;
        EXPECT_TRUE(assigned.empty()) << size;
        // Both are usable again.
        constructed.Assign(Last(2));
        assigned.Assign(Last(ConnectionChain::kInline + 1));
        EXPECT_EQ(Read(constructed), Last(2)) << size;
        EXPECT_EQ(Read(assigned), Last(ConnectionChain::kInline + 1)) << size;
    }
}

TEST_F(ConnectionChainTest, AnElementsChainIsSetFromAnyListAndNeverCopiedWithTheElement) {
    TestSymbol& element = symbols_[0];
    element.SetConnectionChain(First(ConnectionChain::kInline + 2));
    EXPECT_EQ(Read(element.GetConnectionChain()), First(ConnectionChain::kInline + 2));
    // A reference to the stored chain reads what a later rebuild stores.
    const ConnectionChain& stored = element.GetConnectionChain();
    element.SetConnectionChain({&symbols_[0], &symbols_[7]});
    EXPECT_EQ(Read(stored), (Elements{&symbols_[0], &symbols_[7]}));
    // The setter takes another element's chain as readily as a list, and stores the entries for
    // itself.
    symbols_[1].SetConnectionChain(element.GetConnectionChain());
    EXPECT_EQ(Read(symbols_[1].GetConnectionChain()), (Elements{&symbols_[0], &symbols_[7]}));

    element.SetConnectionChain(First(ConnectionChain::kInline + 1));
    TestSymbol copy(element);
    EXPECT_TRUE(copy.GetConnectionChain().empty());
    // The target has two entries beforehand, so the empty result shows that CopyFrom clears the
    // old chain instead of keeping it.
    symbols_[2].SetConnectionChain(First(2));
    symbols_[2].CopyFrom(element);
    EXPECT_TRUE(symbols_[2].GetConnectionChain().empty());
    EXPECT_EQ(Read(element.GetConnectionChain()), First(ConnectionChain::kInline + 1));
}

} // namespace
