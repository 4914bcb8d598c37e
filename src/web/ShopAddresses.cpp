#include "web/ShopAddresses.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QUrl>

QString queryWords(const QString& text, Qt::SplitBehavior emptyWords)
{
    QStringList words = text.split(' ', emptyWords);
    for (QString& word : words)
        word = QString::fromLatin1(QUrl::toPercentEncoding(word));
    return words.join('+');
}

QString eBaySearchAddress(Service site, const QString& words)
{
    const auto below = [](int limit) { return QString::number(QRandomGenerator::global()->bounded(limit)); };
    const QString tracking = "&_trksid=p" + below(9999) + ".c0.m" + below(999) + ".l" + below(9999);
    return serviceAddress(site, "/sch/i.html?_nkw=" + words + "&_sacat=See-All-Categories" + tracking);
}

QString delcampeSearchAddress(const QString& words, int category)
{
    const QString filter = category == 0 ? QString() : QString("categories[0]=%1&").arg(category);
    return serviceAddress(Service::Delcampe, "/en_US/collections/search?" + filter + "term=" + words);
}
