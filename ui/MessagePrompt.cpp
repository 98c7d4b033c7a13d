/*
 * Asks and tells through modal message boxes, each built for one call and gone when the call
 * returns. exec blocks until the user answers, so callers get the choice as a plain return value.
 * Both three-way questions go through askWithCancel and differ only in the pair of buttons they
 * hand it.
 */
#include "ui/MessagePrompt.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(Prompt::Icon icon)
{
    switch (icon) {
    case Prompt::Icon::Warning: return QMessageBox::Warning;
    case Prompt::Icon::Stop: return QMessageBox::Critical;
    case Prompt::Icon::Question: return QMessageBox::Question;
    default: return QMessageBox::Information;
    }
}

} // namespace

void MessagePrompt::message(const std::string& title, const std::string& text, Icon icon)
{
    QMessageBox box(boxIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

bool MessagePrompt::askYesNo(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, parent_);
    // Only the Yes button gives true; Esc or closing the box counts as No.
    return box.exec() == QMessageBox::Yes;
}

Prompt::Answer MessagePrompt::askWithCancel(const std::string& title, const std::string& text, int yes, int no)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::StandardButtons(yes | no | QMessageBox::Cancel), parent_);
    // Esc and the window's close button then end in Cancel, so dismissing the question is not
    // taken for either answer.
    box.setEscapeButton(QMessageBox::Cancel);
    const int chosen = box.exec();
    if (chosen == yes)
        return Answer::Yes;
    if (chosen == no)
        return Answer::No;
    return Answer::Cancel;
}

Prompt::Answer MessagePrompt::askYesNoCancel(const std::string& title, const std::string& text)
{
    return askWithCancel(title, text, QMessageBox::Yes, QMessageBox::No);
}

Prompt::Answer MessagePrompt::askSaveDiscardCancel(const std::string& title, const std::string& text)
{
    return askWithCancel(title, text, QMessageBox::Save, QMessageBox::Discard);
}
