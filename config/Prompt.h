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

// Answers every question with a fixed reply and keeps the last message, for
// the tests and benchmarks (koramund-cli writes its messages to stderr).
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
