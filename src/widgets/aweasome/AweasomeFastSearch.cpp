#include "widgets/aweasome/AweasomeFastSearch.h"

#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QHBoxLayout>

namespace {

constexpr int kSearchGlyph = 0xF002;
constexpr int kClearGlyph = 0xF00D;
constexpr double kGlyphScale = 0.6;
constexpr QColor kGlyphColor(0x80, 0x80, 0x80);
constexpr QColor kClearHoverColor(0x99, 0x99, 0x99);

constexpr QSize kSearchButtonSize(30, 30);
constexpr QSize kClearButtonSize(20, 20);
constexpr int kClearButtonInset = 2;
constexpr int kEditHeight = 24;
// In fifths of the height: the line lies under the text.
constexpr double kLinePosition = 4.8;
constexpr double kLineWidth = 0.35;

} // namespace

AweasomeFastSearch::AweasomeFastSearch(CAppSettings* settings, QWidget* parent) : QWidget(parent), settings(settings)
{
    m_searchButton = new AweasomePushButton(this, kSearchGlyph, kGlyphColor, kGlyphScale, true, true);
    m_searchButton->resize(kSearchButtonSize);

    lineEdit = new AweasomeLineEdit(this);
    lineEdit->setFixedHeight(kEditHeight);
    lineEdit->setLineFactors(kLinePosition, kLineWidth);
    appendStyleSheet(lineEdit, " QWidget { padding: 0px 22px 0px 0px; }"); // room for the clear button

    clearButton = new AweasomePushButton(this, kClearGlyph, kGlyphColor, kGlyphScale, false, true);
    clearButton->setHoverColors(kClearHoverColor, kClearHoverColor);
    clearButton->setToolButtonPainting(false); // a background would cut the edit's line
    clearButton->resize(kClearButtonSize);
    clearButton->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_searchButton);
    layout->addWidget(lineEdit);

    // The edit has no frame to aim at, so a click just above or below it counts too.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(lineEdit);

    connect(lineEdit, &QLineEdit::textEdited, this, &AweasomeFastSearch::OnTextEdited);
    connect(clearButton, &QAbstractButton::clicked, this, &AweasomeFastSearch::OnClear);
    connect(this, &AweasomeFastSearch::update, lineEdit, &QLineEdit::textEdited);
}

void AweasomeFastSearch::OnClear()
{
    lineEdit->setText(QString());
    emit update(QString());
}

void AweasomeFastSearch::OnTextEdited(const QString& text)
{
    clearButton->setVisible(!text.isEmpty());
}

void AweasomeFastSearch::resizeEvent(QResizeEvent*)
{
    // The layout has placed the edit by now; the button lies inside its right end.
    clearButton->move(width() - clearButton->width() - kClearButtonInset, lineEdit->y() + kClearButtonInset);
}
