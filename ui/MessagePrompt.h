#pragma once

#include "config/Prompt.h"

class QWidget;

// Questions and messages as modal message boxes over a parent window.
class MessagePrompt : public Prompt {
public:
    explicit MessagePrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const std::string& title, const std::string& text, Icon icon) override;
    bool askYesNo(const std::string& title, const std::string& text) override;
    Answer askYesNoCancel(const std::string& title, const std::string& text) override;
    Answer askSaveDiscardCancel(const std::string& title, const std::string& text) override;

private:
    // yes and no are the buttons that answer Yes and No.
    Answer askWithCancel(const std::string& title, const std::string& text, int yes, int no);

    QWidget* parent_;
};
