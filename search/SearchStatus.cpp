/*
 * Writes a step's text from its key, otherwise returns the stored text.
 */
#include "search/SearchStatus.h"

#include "search/SearchTexts.h"

std::string SearchStatus::text() const
{
    return key_ ? searchingText(*key_, *definitionName_) : text_;
}
