#pragma once

#include "widgets/aweasome/AweasomeLineEdit.h"

#include <QWidget>

class AweasomePushButton;
class CAppSettings;

// The quick search box: a magnifier button, a line edit, and a clear button that shows while there is text.
// Owners listen to lineEdit's textEdited and to the search button's clicked.
class AweasomeFastSearch : public QWidget
{
    Q_OBJECT

public:
    explicit AweasomeFastSearch(CAppSettings* settings, QWidget* parent = nullptr);

    [[nodiscard]] AweasomePushButton* searchButton() const { return m_searchButton; }

    AweasomeLineEdit* lineEdit = nullptr;

signals:
    // Reaches the listeners of lineEdit's textEdited as if the text had been typed; the edit keeps its own text.
    void update(const QString& str);

public slots:
    void OnClear();
    void OnTextEdited(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CAppSettings* settings;
    AweasomePushButton* m_searchButton = nullptr;
    AweasomePushButton* clearButton = nullptr;
};
