#pragma once

#include "widgets/aweasome/AweasomePlainTextEdit.h"

class CDataFile;

// The editor of a Text field. A file dropped on it becomes a link, to the file itself or to a copy in the database.
class CTextEdit : public AweasomePlainTextEdit
{
    Q_OBJECT

public:
    CTextEdit(bool* controlFlag, const QString& styleId, QWidget* parent, CDataFile* database);

    // A text document rewrites line ends and no-break spaces. value() is exactly what setValue() was given for as
    // long as the user has not changed it.
    void setValue(const QString& text);
    [[nodiscard]] QString value() const;

    // Takes back the mass-edit mark that setting a text leaves. setValue() does so itself.
    void refreshMassEditStyle();

signals:
    void focusOut();

public slots:
    void slotEditText();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class DropAction { Copy, Link, Stop };

    void insertLinks(const QList<QUrl>& urls);
    [[nodiscard]] DropAction askCopyOrLink();
    void copyIntoDatabase(const QString& path);
    void insertLine(const QString& link);

    bool* m_controlFlag;
    CDataFile* m_database;
    QString m_loadedValue;
    QString m_loadedText; // m_loadedValue as the document holds it
};
