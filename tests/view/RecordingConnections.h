/*
 * Lets a test see which connecting operations the view asked for, and in what order, while the
 * overrides themselves alter no element. They share one vector, so entries of different operations
 * keep their relative order. A test steers the outcome through two public members: the answer
 * ConnectElement gives, and a callback that stands for the effect of a series-order move.
 */
#pragma once

// A stand-in for the connecting operations that records each call as one
// line: its name and the ids of the elements it was given ("-" for none),
// then its other arguments.

#include "model/CProtectObject.h"
#include "model/CSituatieschemaObject.h"
#include "model/SELVElement.h"
#include "view/circuits/ViewConnections.h"

#include <functional>
#include <string>
#include <vector>

class RecordingConnections : public ViewConnections {
public:
    bool ConnectElement(CSituatieschemaObject* element, const std::wstring& text, bool updateDependants,
                        bool byName) override {
        (void)updateDependants;
        (void)byName;
        // The two flags are not part of the line, so a comparison cannot tell their values apart.
        // An empty text still leaves the space after the id.
        calls.push_back("ConnectElement " + Id(element) + " " + Narrow(text));
        return connectResult;
    }
    void RelinkConnectionChain(CSituatieschemaObject& element, const std::wstring& switchedBy) override {
        calls.push_back("RelinkConnectionChain " + Id(&element) + " " + Narrow(switchedBy));
    }
    void RelinkBoxOnPlans(CProtectObject& device, CSituatieschemaObject* newSupply) override {
        calls.push_back("RelinkBoxOnPlans " + Id(&device) + " " + Id(newSupply));
    }
    void DetachFromAllSwitchedBy(CSituatieschemaObject& element, bool includeBoxDevices) override {
        // The flag adds a last word only when set: "DetachFromAllSwitchedBy 12 boxes" against
        // "DetachFromAllSwitchedBy 12".
        calls.push_back("DetachFromAllSwitchedBy " + Id(&element) + (includeBoxDevices ? " boxes" : ""));
    }
    void DetachFromSwitchingModuleLinks(CSituatieschemaObject& element) override {
        calls.push_back("DetachFromSwitchingModuleLinks " + Id(&element));
    }
    void ReleaseCircuitNumber(const std::wstring& designation) override {
        calls.push_back("ReleaseCircuitNumber " + Narrow(designation));
    }
    void DisconnectElement(CSituatieschemaObject& element) override {
        calls.push_back("DisconnectElement " + Id(&element));
    }
    void UpdateModuleSupplyLinks(SELVElement& module, CSituatieschemaObject* feeding) override {
        calls.push_back("UpdateModuleSupplyLinks " + Id(&module) + " " + Id(feeding));
    }
    void ApplySeriesOrder(std::int32_t direction, CSituatieschemaObject& selected,
                          CSituatieschemaObject& chosen) override {
        calls.push_back("ApplySeriesOrder " + std::to_string(direction) + " " + Id(&selected) + " " + Id(&chosen));
        // Runs after the call is recorded, so calls made by the callback come later in the list.
        // Calling an empty std::function would throw.
        if (onSeriesOrder) {
            onSeriesOrder(chosen);
        }
    }

    std::vector<std::string> calls;
    // What ConnectElement answers.
    bool connectResult = true;
    // What the series-order move does to the chosen element, when set.
    std::function<void(CSituatieschemaObject&)> onSeriesOrder;

private:
    // Turns each wchar_t into one char, which keeps ASCII such as "105_" but not every other
    // character.
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
    static std::string Id(const CQuorvantelixDraw* element) { return element ? std::to_string(element->GetId()) : "-"; }
};
