#include "newcollection/DBCreatorManager.h"

#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "newcollection/CollectionTemplate.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/Styling.h"

#include <QToolButton>

namespace {

constexpr QSize kWindowSize(604, 180);
constexpr QRect kCaption(16, 5, 572, 25);
constexpr QRect kFirstButton(16, 35, 180, 128);
constexpr int kButtonStep = 196;
constexpr QSize kIconSize(64, 64);

} // namespace

CDBCreatorManager::CDBCreatorManager(sCollectionTemplate* collectionTemplate, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), m_template(collectionTemplate)
{
    onlineButton = addChoiceButton(0, translateText("Browse On-line Templates"), "new-web.png");
    standardButton = addChoiceButton(1, translateText("Generate standard Template"), "new-gen.png");
    existingButton = addChoiceButton(2, translateText("Use existing DB as Template"), "new-db.png");
    connect(onlineButton, &QToolButton::clicked, this, [this] { choose(Choice::OnlineTemplate); });
    connect(standardButton, &QToolButton::clicked, this, [this] { choose(Choice::StandardType); });
    connect(existingButton, &QToolButton::clicked, this, &CDBCreatorManager::slotOpenTemplate);
    setUpWindow(translateText("Create New"), kWindowSize);
    scaleFixedLayout();
}

void CDBCreatorManager::paintCaptions(QPainter& painter)
{
    drawCaption(painter, kCaption, "Choose Template for New Database:");
}

QToolButton* CDBCreatorManager::addChoiceButton(int place, const QString& text, const QString& icon)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setIcon(QIcon(settings->imagesFolder + icon));
    button->setIconSize(kIconSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(kFirstButton.translated(place * kButtonStep, 0));
    applyStyle(button, StyleKind::Button);
    appendStyleSheet(button, "QToolButton { padding-top: 16px; }");
    return button;
}

void CDBCreatorManager::choose(Choice choice)
{
    result = choice;
    closeWindow();
}

void CDBCreatorManager::slotOpenTemplate()
{
    const QString path = askOpenFileName(this, translateText("Add DataBase"), CAppSettings::getDocsFolder(),
                                         translateText("CuratorixSuite Files") + "(*.kz)");
    if (path.isEmpty())
        return;

    if (std::optional<sCollectionTemplate> chosen = readTemplate(path)) {
        *m_template = std::move(*chosen);
        choose(Choice::ExistingDatabase);
    } else {
        showInfoMessage(translateText("Error"), translateText("Template load ERROR!"), settings, this);
    }
}
