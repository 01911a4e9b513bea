#pragma once

// A stand-in for the connecting operations that records each call as one
// line: its name and the ids of the elements it was given ("-" for none),
// then its other arguments.

#include "model/CSituatieschemaObject.h"
#include "model/SELVElement.h"
#include "view/ViewConnections.h"

#include <functional>
#include <string>
#include <vector>

class RecordingConnections : public ViewConnections {
public:
    void DisconnectElement(CSituatieschemaObject& element) override {
        calls.push_back("DisconnectElement " + Id(&element));
    }
    void UpdateModuleSupplyLinks(SELVElement& module, CSituatieschemaObject* feeding) override {
        calls.push_back("UpdateModuleSupplyLinks " + Id(&module) + " " + Id(feeding));
    }
    void ApplySeriesOrder(std::int32_t direction, CSituatieschemaObject& selected,
                          CSituatieschemaObject& chosen) override {
        calls.push_back("ApplySeriesOrder " + std::to_string(direction) + " " + Id(&selected) + " " + Id(&chosen));
        if (onSeriesOrder) {
            onSeriesOrder(chosen);
        }
    }

    std::vector<std::string> calls;
    // What the series-order move does to the chosen element, when set.
    std::function<void(CSituatieschemaObject&)> onSeriesOrder;

private:
    static std::string Id(const CQuorvantelixDraw* element) { return element ? std::to_string(element->GetId()) : "-"; }
};
