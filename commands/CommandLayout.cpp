/*
 * Turns command rows that carry slot numbers into the ordered contents of one menu or toolbar.
 * Both layouts filter and sort the rows through inSlotOrder, then walk them with nextSlot, the
 * first slot not yet filled, adding a separator for each slot skipped. The results point at the
 * caller's rows, which must outlive them.
 */
#include "commands/CommandLayout.h"

#include <algorithm>

namespace {

// The rows to which slotOf gives a slot (below 0: none here), in slot order;
// rows sharing a slot keep their order.
template <class SlotOf>
std::vector<const CommandRow*> inSlotOrder(std::span<const CommandRow* const> rows, SlotOf slotOf)
{
    std::vector<const CommandRow*> found;
    for (const CommandRow* row : rows) {
        if (slotOf(*row) >= 0)
            found.push_back(row);
    }
    // A plain sort could shuffle the items of a sub-menu, which share one slot.
    std::stable_sort(found.begin(), found.end(), [&](const CommandRow* a, const CommandRow* b) {
        return slotOf(*a) < slotOf(*b);
    });
    return found;
}

} // namespace

std::vector<MenuEntry> menuLayout(std::span<const CommandRow* const> rows, MenuId menu)
{
    const std::vector<const CommandRow*> items = inSlotOrder(
        rows, [menu](const CommandRow& row) { return row.menu.menu == menu ? row.menu.slot : -1; });
    std::vector<MenuEntry> entries;
    int nextSlot = 0;
    for (const CommandRow* row : items) {
        const MenuPlace& place = row->menu;
        // A slot below nextSlot is already laid out, so the row joins the entry opened there.
        // Slots start at 0, so entries is not empty here.
        if (place.subMenu && place.slot < nextSlot) {
            entries.back().items.push_back(row);
            continue;
        }
        // Slots 0, 1 and 3 give two commands, a separator for slot 2, then a command.
        for (; nextSlot < place.slot; ++nextSlot)
            entries.push_back({});
        if (place.subMenu)
            entries.push_back({.subMenu = place.subMenu, .items = {row}});
        else
            entries.push_back({.command = row});
        nextSlot = place.slot + 1;
    }
    return entries;
}

std::vector<const CommandRow*> toolbarLayout(std::span<const CommandRow* const> rows,
                                             ToolbarKind toolbar)
{
    const std::vector<const CommandRow*> buttons = inSlotOrder(rows, [toolbar](const CommandRow& row) {
        return row.toolbar.toolbar == toolbar ? row.toolbar.slot : -1;
    });
    std::vector<const CommandRow*> layout;
    int nextSlot = 0;
    for (const CommandRow* row : buttons) {
        for (; nextSlot < row->toolbar.slot; ++nextSlot)
            layout.push_back(nullptr);
        layout.push_back(row);
        nextSlot = row->toolbar.slot + 1;
    }
    return layout;
}
