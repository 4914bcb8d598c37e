#include "reports/quick/BrowserPrint.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QLatin1String kPageSeparator(R"(</div><div style="page-break-before:always; "></div>)");
const QLatin1String kPrintingBody(R"(<body onload=" setTimeout( function() { window.print(); }, 300);" )");
const QLatin1String kPrintingHeadEnd(R"(<style type="text/css">@page {margin: 0mm;}</style></head>)");

// The values in a page are escaped or filtered, so these tags can only be the template's.
QString selfPrinting(QString page)
{
    return page.replace(QLatin1String("<body"), kPrintingBody).replace(QLatin1String("</head>"), kPrintingHeadEnd);
}

// The viewport declaration however a template writes it: the built-in and the downloaded ones each differently.
QString withoutViewport(QString page)
{
    static const QRegularExpression viewport(R"(<meta\s[^>]*\bname\s*=\s*["']?viewport\b[^>]*>)",
                                             QRegularExpression::CaseInsensitiveOption);
    return page.remove(viewport);
}

} // namespace

QString browserPrintPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/fullreport.html";
}

bool writeBrowserPrint(const QVector<int>& records, const std::function<QString(int record)>& pageOf,
                       Viewports viewports, const ReportProgress& progress, FileFailure* failure)
{
    const auto writePages = [&](QIODevice& file) {
        for (int i = 0; i < records.size(); ++i) {
            QString page = selfPrinting(pageOf(records[i]));
            const bool isLast = i == records.size() - 1;
            if (!isLast && viewports == Viewports::LastOnly)
                page = withoutViewport(page);
            if (!isLast)
                page += kPageSeparator;
            if (!progress(double(i) / records.size()) || file.write(page.toUtf8()) < 0)
                return false;
        }
        return progress(1);
    };
    const QFileInfo target(browserPrintPath());
    if (!QDir().mkpath(target.path())) {
        if (failure)
            *failure = failureAt(target.path());
        return false;
    }
    return writeFileAtomically(target.filePath(), writePages, FileAccess::Default, failure);
}
