/*
 * Gathers the features' command rows into one list, feature by feature. It holds pointers into
 * their tables, not copies, so those tables must outlive the list.
 */
#include "commands/DocumentCommands.h"
#include "ui/frame/commands/FrameCommands.h"

std::vector<const CommandRow*> allCommands()
{
    std::vector<const CommandRow*> rows;
    for (std::span<const CommandRow> feature :
         {fileCommands(), customiseCommands(), displayCommands(), neckCommands(), namingCommands(), zoomCommands(),
          modeCommands(), searchCommands(), fingeringCommands(), playCommands(), toolsCommands(), helpCommands()}) {
        for (const CommandRow& row : feature)
            rows.push_back(&row);
    }
    return rows;
}
