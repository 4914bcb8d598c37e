#include "editing/fields/TextEdit.h"

#include "database/DataFile.h"
#include "database/ReadOnly.h"
#include "database/text/CustomFiles.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"
#include "widgets/MassEdit.h"
#include "widgets/ScrollBarStyle.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

namespace {

// Always as a copy: after a move the file manager would delete the file that the link leads to.
bool acceptUrls(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(event->mimeData()->hasUrls());
    return event->isAccepted();
}

} // namespace

CTextEdit::CTextEdit(bool* controlFlag, const QString& styleId, QWidget* parent, CDataFile* database)
    : AweasomePlainTextEdit(database->settings, styleId, parent), m_controlFlag(controlFlag), m_database(database)
{
    setAcceptDrops(true);
    setTabChangesFocus(true); // else tabbing through the form changes the text
    setScrollBarWidgetStyle(verticalScrollBar(), database->settings, "CTextEdit");
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CTextEdit::slotEditText);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { MassEdit::markEdited(this); });
}

void CTextEdit::setValue(const QString& text)
{
    setPlainText(text);
    m_loadedValue = text;
    m_loadedText = toPlainText();
    refreshMassEditStyle();
}

QString CTextEdit::value() const
{
    const QString text = toPlainText();
    return text == m_loadedText ? m_loadedValue : text;
}

void CTextEdit::refreshMassEditStyle()
{
    MassEdit::markUnchanged(this);
}

void CTextEdit::slotEditText()
{
    if (!MassEdit::isControlHeld(m_controlFlag))
        MassEdit::markEdited(this);
}

void CTextEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    AweasomePlainTextEdit::focusOutEvent(event);
}

void CTextEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && MassEdit::isControlHeld(m_controlFlag))
        MassEdit::markUnchanged(this);
    AweasomePlainTextEdit::mousePressEvent(event);
}

void CTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Erasing in an empty field edits no text, yet it is the way to empty that field in all the items.
    if (!isReadOnly() && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
        slotEditText();
    AweasomePlainTextEdit::keyPressEvent(event);
}

void CTextEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (m_controlFlag)
        *m_controlFlag = false;
    AweasomePlainTextEdit::keyReleaseEvent(event);
}

void CTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
    acceptUrls(event);
}

void CTextEdit::dragMoveEvent(QDragMoveEvent* event)
{
    acceptUrls(event);
}

void CTextEdit::dropEvent(QDropEvent* event)
{
    if (!acceptUrls(event))
        return;
    // The host saves when the focus leaves.
    setFocus();
    insertLinks(event->mimeData()->urls());
}

void CTextEdit::insertLinks(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            insertLine(url.toString(QUrl::FullyEncoded));
            continue;
        }
        const DropAction action = askCopyOrLink();
        if (action == DropAction::Stop)
            return;
        if (action == DropAction::Copy)
            copyIntoDatabase(url.toLocalFile());
        else
            insertLine(localFileLink(url.toLocalFile()));
    }
}

CTextEdit::DropAction CTextEdit::askCopyOrLink()
{
    CAppSettings* settings = m_database->settings;
    if (settings->copyFilesMode != CopyFilesMode::Ask)
        return settings->copyFilesMode == CopyFilesMode::Copy ? DropAction::Copy : DropAction::Link;

    const QString question = translateText("Copy file inside database") + '\n' + translateText("or add shortcut?");
    switch (askCopyOrShortcut(translateText("Question"), question, settings, window())) {
    case CInfoDlg::Middle + CInfoDlg::Remembered:
        settings->copyFilesMode = CopyFilesMode::Copy;
        [[fallthrough]];
    case CInfoDlg::Middle:
        return DropAction::Copy;
    case CInfoDlg::Accepted + CInfoDlg::Remembered:
        settings->copyFilesMode = CopyFilesMode::Shortcut;
        [[fallthrough]];
    case CInfoDlg::Accepted:
        return DropAction::Link;
    default:
        return DropAction::Stop;
    }
}

void CTextEdit::copyIntoDatabase(const QString& path)
{
    const QFileInfo source(path);
    const QString folder = customFilesFolder(*m_database);
    const QString target = folder + source.fileName();
    const auto report = [&](const QString& problem) {
        showInfoMessage(translateText("Error"), translateText(problem) + "\n\"" + source.fileName() + '"',
                        m_database->settings, window());
    };

    if (refusesReadOnly(*m_database, window(),
                        translateText("The file could not be copied") + "\n\"" + source.fileName() + '"'))
        return;
    // A link there, one that leads nowhere included, is a name taken: nothing is written through it.
    if (source.isFile() && holdsEntry(target))
        report("File already exist");
    else if (!source.isFile() || !QDir().mkpath(folder) || !copyToOwnedFile(path, target))
        report("The file could not be copied");
    else
        insertLine(customFileLink(source.fileName()));
}

void CTextEdit::insertLine(const QString& link)
{
    // Not the end of the line on screen: a wrapped paragraph, or an earlier link, would be cut in two.
    moveCursor(QTextCursor::EndOfBlock);
    insertPlainText('\n' + link);
}
