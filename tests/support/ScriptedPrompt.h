#pragma once

#include "config/Prompt.h"

#include <string>

// Answers every question with a fixed reply and keeps the last message, for
// the tests and benchmarks.
class ScriptedPrompt : public Prompt {
public:
    explicit ScriptedPrompt(bool answer = true) : answer_(answer) {}
    void setAnswer(bool answer) { answer_ = answer; }
    void message(const std::string& title, const std::string& text, Icon icon) override
    {
        lastTitle = title;
        lastText = text;
        lastIcon = icon;
        ++messageCount;
    }
    bool askYesNo(const std::string& title, const std::string& text) override
    {
        lastTitle = title;
        lastText = text;
        ++questionCount;
        return answer_;
    }

    std::string lastTitle;
    std::string lastText;
    Icon lastIcon = Icon::Information;
    int messageCount = 0;
    int questionCount = 0;

private:
    bool answer_;
};
