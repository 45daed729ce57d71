#pragma once

#include "cabs/CabNotes.h"

#include <QString>

// One cab view that the user can pick.
struct CabChoice
{
    QString label;  // its entry in the list, compared whole and case-sensitively
    QString script; // bare name of the script that switches the simulator to it
    CabNote note;
};
