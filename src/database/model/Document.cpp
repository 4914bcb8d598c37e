#include "database/model/Document.h"

#include <QDebug>

namespace {

QString joined(const QString& first, const QString& separator, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + separator + second;
}

} // namespace

QString sPerson::firstNameFirst() const
{
    return joined(firstName, QStringLiteral(" "), lastName);
}

QString sPerson::lastNameFirst() const
{
    return joined(lastName, QStringLiteral(", "), firstName);
}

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
