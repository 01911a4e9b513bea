#pragma once

// The index behind CQuorvantelixView::FindSwitchingModule, which asks what is
// switched or fed through an element: the elements whose connection chain
// holds the element's id after its first entry. The walk reads every element
// the question lists (the stops, in its order: each box's other components
// and protection devices, the input modules, each plan's plugs, light points,
// appliances, accessories but meter cabinets, transformers and junction
// boxes, switches and solar panels) and builds its chain; the index answers
// with the few stops whose chain may hold the id, in the walk's order, and
// the stops the walk reads whatever it is asked (the controllers and the box
// dimmers).
//
// A chain reaches each entry after the first through an id token of the
// switched-by text of an earlier entry, and the element a token names has
// that id or is the contact or component beside an element of that id. So
// from the id, the elements whose texts hold such a token, and from each of
// them the elements whose texts name it in turn, are every element whose
// chain can hold the id: the stops among them are the candidates, and every
// stop whose chain holds the id is one of them.
//
// The index is made from the page lists and the switched-by texts and answers
// only while neither the element generation nor the link generation has moved
// (model/ElementGeneration.h), or once it is told of every change since
// (Leave, Enter, Relink, then Bless): the view reads them from the element
// notes (model/ElementJournal.h) after an edit. A stop that leaves is marked
// gone, an element that enters at the end (or the front) of its list takes
// a place in the walk's order there, and a text that changes adds its
// tokens; what the index cannot follow in place (an element entering in the
// middle of its list, an element whose role changes) leaves it unmade.
// Making it costs about one walk, so the view makes it for the first
// question after such a change. As the walk does, making it brings the
// chains of the stops the walk builds up to date (the view does that, in
// the walk's order, unless every chain stands as the last rebuild of all
// left it).

#include "model/ElementJournal.h"
#include "pages/BoxData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"

#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

class SwitchedThroughIndex {
public:
    // What a stop is in the walk: which loop reads it.
    enum class Role : std::uint8_t {
        Component,  // a box's other component but a controller
        Controller, // a box's controller, read whatever is asked
        Device,     // a box's protection device
        Dimmer,     // a box's internal dimmer control, read for a push button
        Input,      // an input module of a home-automation page
        Plug,
        LightPoint,
        Machine,
        Accessory,
        Switch,
        SolarPanel,
    };
    struct Stop {
        // Null for a stop that left its list.
        CSituatieschemaObject* element = nullptr;
        Role role = Role::Component;
        // The box of a box stop, the plan of a plan stop, else -1.
        std::int32_t page = -1;
        // Its place in the walk's order: stops compare by it.
        std::uint64_t order = 0;
    };

    // Whether the index answers for the lists and texts as they are now.
    bool IsCurrent() const;
    bool IsMade() const { return made_; }
    // Made anew from the pages as they are now.
    void Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes, std::list<SELVData>& selvPages);
    // Stops answering until it is made anew.
    void Drop() { made_ = false; }
    // Every stop, gone ones included; the positions the index answers with index it.
    const std::vector<Stop>& Stops() const { return stops_; }
    // The positions of the input modules in Stops(), in the walk's order.
    const std::vector<std::int32_t>& Inputs() const { return inputs_; }
    // Positions in Stops(), in the walk's order: the candidates for the id
    // and the stops read whatever is asked; only while IsCurrent.
    void Visit(std::int32_t id, std::vector<std::int32_t>& positions);

    // --- told of a change, while made; false: it cannot follow, and is unmade ---
    // The element left its list (it may have ended: it is not read).
    void Leave(const CQuorvantelixDraw* element);
    // The element stands in a list of the page of that index now, at its
    // front or its back (atBack); for any other place it is unmade.
    bool Enter(CSituatieschemaObject& element, ElementHome home, std::int32_t page, bool atBack);
    // The element's switched-by text, id or kind changed.
    bool Relink(CSituatieschemaObject& element, ElementHome home);
    // Answers for the lists and texts as they are now, having been told of every change.
    void Bless();

private:
    // An element whose switched-by text is read on the way up a chain.
    struct Node {
        std::int32_t id = -1;
        // Its position in Stops() as a candidate, -1 for an element the walk
        // does not read or reads whatever is asked.
        std::int32_t stop = -1;
        // Its own position in Stops(), -1 for an element the walk does not read.
        std::int32_t own = -1;
        bool gone = false;
    };
    // Where an element stands: the role it has as a stop (or none: a node
    // only), the list of the walk that holds it.
    struct Place {
        bool stop = false;
        Role role = Role::Component;
        std::uint64_t list = 0;
    };
    static bool PlaceOf(CSituatieschemaObject& element, ElementHome home, std::int32_t page, Place& place);
    void AddNode(CSituatieschemaObject& element, std::int32_t stop, std::int32_t own);
    void AddStop(CSituatieschemaObject& element, Role role, std::int32_t page, std::uint64_t order);
    void AddElement(CSituatieschemaObject& element, const Place& place, std::int32_t page, std::uint64_t order);
    void AddCompanions(std::int32_t a, std::int32_t b);
    void AddTokens(const CSituatieschemaObject& element, std::int32_t node);
    // The tokens that name an element of the id: the id and its companions.
    void PushTokensOf(std::int32_t id);
    void SortByOrder(std::vector<std::int32_t>& positions) const;

    std::vector<Stop> stops_;
    std::vector<Node> nodes_;
    std::unordered_map<const CQuorvantelixDraw*, std::int32_t> nodeOf_;
    // The stops read whatever is asked, and the input modules, in the walk's order.
    std::vector<std::int32_t> always_;
    std::vector<std::int32_t> inputs_;
    // The nodes whose switched-by texts hold a token, by token.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> holders_;
    // The ids of the contacts and components beside an id's element.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> companions_;
    // The first and last place taken in each list of the walk.
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> ends_;
    // The search's own: the mark of the search that last met a node, the tokens still to follow.
    std::vector<std::uint32_t> met_;
    std::uint32_t search_ = 0;
    std::vector<std::int32_t> tokens_;
    bool made_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t linkGeneration_ = 0;
};
