#pragma once

#include <QString>

// Which of the five notes on a cab view: one for each cab of the catalogue.
enum class CabNote { Mogul, Tulvane, BigOne, BigTwo, Scotsman };

struct NoteText
{
    QString title;
    QString text;
};

NoteText noteText(CabNote note);

// The general note on cab views.
NoteText cabViewsNote();
