#include "settings/FieldStyle.h"

#include "settings/StyleSheets.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

constexpr char kDefaultFamily[] = "Arial";
constexpr int kDefaultSize = 12;

// The family may come from a database file, and must not be able to end its declaration.
QString plainFamily(const QFont& font)
{
    static const QRegularExpression syntax(R"([;:{}()\[\]"'\\/*!])");
    return font.family().remove(syntax);
}

QString declarationsOf(const QMap<QString, QString>& properties, const QString& prefix, double scale)
{
    const QString description = properties.value(prefix + "/Font");
    QFont font;
    if (!description.isEmpty())
        font.fromString(description);
    return fontToStyleSheet(font, QColor(properties.value(prefix + "/Color")), scale, description.isEmpty());
}

} // namespace

QString fontToStyleSheet(const QFont& font, const QColor& color, double scale, bool useDefault)
{
    const bool standard = useDefault || font.family().isEmpty();
    const QString family = standard ? kDefaultFamily : plainFamily(font);
    // A font that is sized in pixels has no point size.
    const int size = standard ? kDefaultSize : qMax(font.pointSize(), font.pixelSize());

    QString text = QString("color:%1; font-size:%2px; font-family:%3;")
                       .arg(color.name(), QString::number(static_cast<qint64>(size * scale)), family);
    if (font.bold())
        text += " font-weight: bold;";
    if (font.italic())
        text += " font-style: italic;";
    if (font.underline())
        text += " text-decoration: underline;";
    return text;
}

void applyTitleFont(QWidget* title, const QMap<QString, QString>& properties, double scale)
{
    title->setStyleSheet(declarationsOf(properties, "Title", scale));
}

void applyTitleEditFonts(QWidget* title, QWidget* editor, const QMap<QString, QString>& properties, double scale)
{
    if (title)
        applyTitleFont(title, properties, scale);
    editor->setStyleSheet(editor->styleSheet().replace(kFieldStyleMarker, declarationsOf(properties, "Edit", scale)));
}

Qt::Alignment alignmentFromSettings(const QMap<QString, QString>& properties, bool title)
{
    static const QMap<QString, Qt::Alignment> alignments = {
        {"left", Qt::AlignLeft}, {"right", Qt::AlignRight}, {"center", Qt::AlignHCenter}};
    return alignments.value(properties.value(title ? "Title/Align" : "Edit/Align"));
}
