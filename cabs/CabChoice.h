#pragma once

#include "cabs/CabNotes.h"

#include <QString>

// One cab view that the user can pick.
struct CabChoice
{
    QLatin1StringView label;  // its entry in the list, compared whole and case-sensitively
    QLatin1StringView script; // bare name of the script that switches the simulator to it
    CabNote note;
};
