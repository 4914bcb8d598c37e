#pragma once

#include <QObject>
#include <QStringList>

class CWebPage;

// Loads the result page of a shop out of sight, and collects the addresses of its pictures. Deleting it stops it.
class ShopSearch : public QObject
{
    Q_OBJECT

public:
    enum class Kind { EBay, Amazon, Delcampe, Colnect };

    // `dataFolder` is the program's, with a final slash.
    ShopSearch(Kind kind, const QUrl& address, const QString& dataFolder, QObject* parent);
    ~ShopSearch() override;

signals:
    // One of these comes once, unless the page never ends.
    void found(const QStringList& pictures);
    void failed();

private:
    void pageFinished(bool ok);
    void readResults(const QVariant& reply);

    const Kind m_kind;
    const QString m_dataFolder;
    CWebPage* const m_page;
};

// The page that shows the first of the pictures, to be picked from.
[[nodiscard]] QString galleryHtml(const QStringList& pictures);
