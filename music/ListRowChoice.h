#pragma once

// The row an editor's list selects after it is rebuilt from its data set:
// the requested row, no lower than 0, no higher than the row count before
// the rebuild allows (so the old count selects a row just appended), and
// never past the last row after it (so deleting the last row selects the
// row above). -1 when the list is empty.
constexpr int listRowChoice(int requested, int rowsBefore, int rowsAfter)
{
    if (rowsAfter <= 0)
        return -1;
    int row = requested < 0 ? 0 : requested;
    if (row > rowsBefore)
        row = rowsBefore - 1;
    if (row >= rowsAfter)
        row = rowsAfter - 1;
    return row < 0 ? 0 : row;
}
