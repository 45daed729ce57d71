/*
 * Supplies the title and wording of each cab view's note and of the general one, built anew as a
 * pair of strings at every call.
 */
#include "cabs/CabNotes.h"

namespace {

// Where the Mogul cab view can be downloaded: a bare host name, the one place
// it is written.
constexpr auto MogulCabHost = "mogul-cabview.example.org";

} // namespace

NoteText noteText(CabNote note)
{
    // There is no default case, so a compiler that warns of unhandled enumerators can point out a
    // new note that has no text yet.
    switch (note) {
    case CabNote::Mogul:
        return {QStringLiteral("Mogul Cab"),
                QStringLiteral("This is the RailDriver Mogul (2-6-0) cab that can be downloaded from ")
                    + QLatin1StringView(MogulCabHost)
                    + QStringLiteral(". Make Sure the 260 CABVIEW is copied to the Trainset folder inside the "
                                     "trains folder that is inside your MSTS folder and rename this 260_CABVIEW.")};
    case CabNote::BigOne:
        return {QStringLiteral("483 Cab."), QStringLiteral("This is the Cab from Tamsk's K-36 #483")};
    case CabNote::BigTwo:
        return {QStringLiteral("487 Cab."), QStringLiteral("This is the Cab from Tamsk's K-36 #487")};
    case CabNote::Tulvane:
        return {QStringLiteral("Varlo Cab"),
                QStringLiteral("This is the unfinshed Varlo cab which comes with the Varlo as the default cab.")};
    case CabNote::Scotsman:
        return {QStringLiteral("Scotsman Cab"), QStringLiteral("This is the cab from the default Flying Scotsman.")};
    }
    // Every named note has returned by now. Any other value fails an assertion in a debug build
    // and is undefined behaviour in a release build, so callers must pass a named one.
    Q_UNREACHABLE();
    return {};
}

NoteText cabViewsNote()
{
    return {QStringLiteral("Information"),
            QStringLiteral("As The Varlo does not yet have a finshed cabview you can change it to simlar "
                           "cabviews from other locomotives")};
}
