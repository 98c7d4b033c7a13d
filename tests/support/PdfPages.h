#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

#include <string>

// The first page of a PDF file as poppler reads it: its text, and its
// picture at a resolution. Empty when poppler cannot read the file.
inline std::string pdfText(const std::string& pdf)
{
    QProcess text;
    text.start("pdftotext", {"-f", "1", "-l", "1", QString::fromStdString(pdf), "-"});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return {};
    return text.readAllStandardOutput().toStdString();
}

inline QImage pdfPicture(const std::string& pdf, int dpi)
{
    const QString prefix = QString::fromStdString(pdf) + "-page";
    if (QProcess::execute("pdftoppm", {"-f", "1", "-l", "1", "-singlefile", "-r", QString::number(dpi), "-png",
                                       QString::fromStdString(pdf), prefix})
        != 0)
        return {};
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}
