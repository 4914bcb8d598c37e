#pragma once

#include <QStringList>
#include <QVector>

class CDataFile;
struct slinedata;

// Makes the item pages of an HTML site from a page template (see views/preview/ItemPage.h), which is parsed once.
// Unlike the preview, a page shows empty fields too, and finds its pictures in the folder "images" beside it.
class SitePageTemplate
{
public:
    struct Page {
        QString html;
        QStringList picturePaths; // the stored files that it shows
    };

    SitePageTemplate(const QString& pageTemplate, const CDataFile& database);

    [[nodiscard]] Page pageOf(const slinedata& record) const;

private:
    // A text that is the same on all pages, and then the value of a field.
    struct Part {
        QString text;
        int field = -1;
        QStringList parameters; // of the placeholder
    };

    void appendPiece(const QString& piece);
    [[nodiscard]] QString valueHtml(const slinedata& record, int field) const;
    void appendPictures(Page& page, const slinedata& record, const Part& part) const;

    const CDataFile& m_database;
    QVector<Part> m_parts; // the last has no field
};
