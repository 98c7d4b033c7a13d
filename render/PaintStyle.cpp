/*
 * Builds both looks by value from the document's display settings; the paper look overrides fields
 * in its own copy, leaving the document's untouched.
 */
#include "render/PaintStyle.h"

#include "fretboard/FretboardDoc.h"

PaintStyle screenStyle(const FretboardDoc& doc)
{
    return {doc.display(), doc.app().colours.colour(ColourTable::FretboardBackground)};
}

PaintStyle paperStyle(const FretboardDoc& doc)
{
    PaintStyle style{doc.display(), makeColour(255, 255, 255)};
    style.display.inlays = 1;
    style.display.wood = 0;
    style.display.graphicalFrets = 0;
    style.display.graphicalStrings = 0;
    return style;
}
