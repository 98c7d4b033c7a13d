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
    return box.exec() == QMessageBox::Yes;
}
