#pragma once

#include "web/Download.h"

#include <QStringList>

class CAppSettings;

// One update of the parser file and the preview templates from the maker's server. It runs in the background: parser
// index, parser file, template index, template files. A file is only ever replaced by one that arrived whole.
class AddOnUpdate : public QObject
{
    Q_OBJECT

public:
    // A forced update fetches also what the user has already, and moves to the trash the templates that come
    // neither from the server nor with the program.
    AddOnUpdate(const CAppSettings* settings, bool forced, QObject* parent);

    void start();
    // Drops the pending request. No signal follows.
    void cancel();

signals:
    // Only when there is something to download.
    void progressed(double percent);
    // However it ended.
    void finished();

private:
    using Step = void (AddOnUpdate::*)(const Download::Body& body);

    void request(const QString& address, const Download::Rules& rules, Step next);
    void slotRepFinPars(const Download::Body& index);
    void slotLoadParsersList(const Download::Body& parser);
    void requestTemplateIndex();
    void slotLoadItemTemplates(const Download::Body& index);
    void requestNextFile();
    void storeFile(const Download::Body& content);
    void removeOtherTemplates() const;

    const CAppSettings* const m_settings;
    const bool m_forced;
    const QString m_previewFolder;
    Download* m_download = nullptr;

    QStringList m_files; // relative to the preview folder, and to the server's
    int m_filesDone = 0;
    bool m_allStored = true;
    double m_percentBeforeFiles = 0;
};
