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
// (model/ElementGeneration.h). Making it costs about one walk, so the view
// makes it for the first question after a change. As the walk does, making it
// brings the chains of the stops the walk builds up to date (the view does
// that, in the walk's order, unless every chain stands as the last rebuild of
// all left it).

#include "pages/BoxData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"

#include <cstdint>
#include <list>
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
        CSituatieschemaObject* element = nullptr;
        Role role = Role::Component;
        // The box of a box stop, the plan of a plan stop, else -1.
        std::int32_t page = -1;
    };

    // Whether the index answers for the lists and texts as they are now.
    bool IsCurrent() const;
    // Made anew from the pages as they are now.
    void Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes, std::list<SELVData>& selvPages);
    // Every stop in the walk's order.
    const std::vector<Stop>& Stops() const { return stops_; }
    // The positions of the input modules in Stops(), ascending.
    const std::vector<std::int32_t>& Inputs() const { return inputs_; }
    // Positions in Stops(), ascending: the candidates for the id and the
    // stops read whatever is asked; only while IsCurrent.
    void Visit(std::int32_t id, std::vector<std::int32_t>& positions);

private:
    // An element whose switched-by text is read on the way up a chain.
    struct Node {
        std::int32_t id = -1;
        // Its position in Stops(), -1 for an element the walk does not read.
        std::int32_t stop = -1;
    };
    void AddNode(CSituatieschemaObject& element, std::int32_t stop);
    void AddStop(CSituatieschemaObject& element, Role role, std::int32_t page);
    void AddCompanions(std::int32_t a, std::int32_t b);
    // The tokens that name an element of the id: the id and its companions.
    void PushTokensOf(std::int32_t id);

    std::vector<Stop> stops_;
    std::vector<Node> nodes_;
    // The stops read whatever is asked, and the input modules, ascending.
    std::vector<std::int32_t> always_;
    std::vector<std::int32_t> inputs_;
    // Tokens and the nodes whose switched-by texts hold them, in token order.
    std::vector<std::pair<std::int32_t, std::int32_t>> holders_;
    // Ids and the ids of the contacts and components beside their elements, in id order.
    std::vector<std::pair<std::int32_t, std::int32_t>> companions_;
    // The search's own: the mark of the search that last met a node, the tokens still to follow.
    std::vector<std::uint32_t> met_;
    std::uint32_t search_ = 0;
    std::vector<std::int32_t> tokens_;
    bool made_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t linkGeneration_ = 0;
};
