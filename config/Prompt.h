#pragma once

#include <string>

// How the core asks the user something or tells them something. The window
// program answers with message boxes; tests answer from a script.
class Prompt {
public:
    enum class Icon { Information, Warning, Stop, Question };

    // Yes (or Save), No (or Discard), Cancel.
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompt() = default;
    virtual void message(const std::string& title, const std::string& text, Icon icon) = 0;
    // True for Yes, false for No.
    virtual bool askYesNo(const std::string& title, const std::string& text) = 0;
    // Yes, No or Cancel; a prompt that cannot offer Cancel asks Yes or No.
    virtual Answer askYesNoCancel(const std::string& title, const std::string& text)
    {
        return askYesNo(title, text) ? Answer::Yes : Answer::No;
    }
    // The same question with the buttons Save, Discard and Cancel.
    virtual Answer askSaveDiscardCancel(const std::string& title, const std::string& text)
    {
        return askYesNoCancel(title, text);
    }
};

// Keeps the messages of several steps (the board's images read together)
// and tells them as one: the first title, every text on its own line, the
// gravest icon. Questions are not gathered: they go on at once.
class GatheringPrompt : public Prompt {
public:
    explicit GatheringPrompt(Prompt& target) : target_(target) {}
    void message(const std::string& title, const std::string& text, Icon icon) override
    {
        if (text_.empty()) {
            title_ = title;
            icon_ = icon;
        } else {
            text_ += "\n";
        }
        text_ += text;
        if (icon == Icon::Stop)
            icon_ = Icon::Stop;
    }
    bool askYesNo(const std::string& title, const std::string& text) override
    {
        return target_.askYesNo(title, text);
    }
    // Tells what was gathered, if anything, and forgets it.
    void tell()
    {
        if (!text_.empty())
            target_.message(title_, text_, icon_);
        text_.clear();
    }

private:
    Prompt& target_;
    std::string title_;
    std::string text_;
    Icon icon_ = Icon::Information;
};
