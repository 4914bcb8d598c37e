#pragma once

#include "dialogs/DialogWindow.h"

class QToolButton;
struct sCollectionTemplate;

// Offers the three ways to start a database. The caller takes the chosen one after the window has closed.
class CDBCreatorManager : public DialogPanel
{
    Q_OBJECT

public:
    enum class Choice { None, OnlineTemplate, StandardType, ExistingDatabase };

    // The choice of an existing database puts it into `collectionTemplate`.
    CDBCreatorManager(sCollectionTemplate* collectionTemplate, CAppSettings* settings, QWidget* window);

    QToolButton* onlineButton = nullptr;
    QToolButton* standardButton = nullptr;
    QToolButton* existingButton = nullptr;
    Choice result = Choice::None;

protected:
    void paintCaptions(QPainter& painter) override;

private:
    QToolButton* addChoiceButton(int place, const QString& text, const QString& icon);
    void choose(Choice choice);
    void slotOpenTemplate();

    sCollectionTemplate* m_template;
};

class CDBCreatorManagerWin : public DialogWindow
{
    Q_OBJECT

public:
    CDBCreatorManagerWin(sCollectionTemplate* collectionTemplate, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CDBCreatorManager(collectionTemplate, settings, this))
    {
    }

    CDBCreatorManager* const mainWidget;
};
