#pragma once

#include <QStringList>
#include <QUrl>

// While it lives, collects what the program would open in the user's own programs, fully encoded.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QStringList urls;

public slots:
    void open(const QUrl& url) { urls.append(url.toString(QUrl::FullyEncoded)); }
};

// While it lives, the desktop opens nothing, as on a system without the programs for files and addresses.
class RefusingDesktop : public QObject
{
public:
    RefusingDesktop();
    ~RefusingDesktop() override;
};
