#pragma once

#include <string>

// How the core asks the user something or tells them something. The window
// program answers with message boxes; tests answer from a script.
class Prompt {
public:
    enum class Icon { Information, Warning, Stop, Question };

    virtual ~Prompt() = default;
    virtual void message(const std::string& title, const std::string& text, Icon icon) = 0;
    // True for Yes, false for No.
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
};
