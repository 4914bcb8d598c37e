#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// What the head of a database file says; filled by CDataFile::readFileHeader.
struct sDBFileInfo {
    int docType = 0;
    QString docName;
    QString fileName; // the full path
    QImage icon;
    QString cfuid;
    int accessMode = 0; // not 0 with a password
    int itemCount = 0;
    QString password; // enciphered
    QDateTime modified;
};
