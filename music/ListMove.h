#pragma once

#include <iterator>
#include <list>

// Moves the element one place up (step < 0) or down (step > 0) in its
// list; false at either end.
template <typename T>
bool moveOnePlace(std::list<T>& list, typename std::list<T>::iterator at, int step)
{
    if (step < 0) {
        if (at == list.begin())
            return false;
        list.splice(std::prev(at), list, at);
        return true;
    }
    auto after = std::next(at);
    if (after == list.end())
        return false;
    list.splice(at, list, after);
    return true;
}
