#include "database/model/Document.h"

#include <QDebug>

void sDocument::dump() const
{
    // The log is uploaded with crash reports, so the password stays out of it even in its enciphered form.
    const QString lines[] = {
        "accessMode" + QString::number(accessMode),
        "password: ",
        "cfuid: " + cfuid,
        "docName: " + docName,
        "docType: " + QString::number(docType),
        "curTempl: " + curTempl,
        "statVersion: " + statVersion,
        "fileName: ",
    };
    for (const QString& line : lines)
        qDebug().noquote() << line;
}
