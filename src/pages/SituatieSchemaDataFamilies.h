#pragma once

// Internal to the situation-plan page's sources: the visit of one family's
// list, so that an operation chosen by a symbol's kind is written once for
// all nine element classes.

#include "pages/SituatieSchemaData.h"

#include <utility>

template <typename Visit> auto SituatieSchemaData::VisitList(Family family, Visit&& visit) {
    switch (family) {
    case Family::Plugs:
        return visit(plugs_);
    case Family::LightPoints:
        return visit(lightPoints_);
    case Family::Machines:
        return visit(machines_);
    case Family::Switches:
        return visit(switches_);
    case Family::Telecoms:
        return visit(telecoms_);
    case Family::Accessories:
        return visit(accessories_);
    case Family::Inverters:
        return visit(inverters_);
    case Family::Alarms:
        return visit(alarms_);
    case Family::SolarPanels:
    case Family::None:
        break;
    }
    // Callers rule out None first.
    return visit(solarPanels_);
}
