#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>

// The pages of a PDF file as an independent reader, pdftoppm, draws them. None when it cannot read the file.
QList<QImage> pdfPages(const QString& path, int dotsPerInch);
// Their texts as pdftotext reads them, line by line, with one blank for any white space.
QStringList pdfTexts(const QString& path);

// While it lives, notes the files that the program hands to the desktop, in place of opening them.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    OpenedFiles();
    ~OpenedFiles() override;

    QStringList paths;

private slots:
    void note(const QUrl& url) { paths.append(url.toLocalFile()); }
};
