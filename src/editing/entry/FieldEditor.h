#pragma once

#include "settings/StyleKind.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class CAppSettings;
class CDataFile;
class CStorage;
class TagRenumbering;
struct sFieldDesc;
struct slinedata;

// Carries the value of one field between a record and the widget that edits it.
//
// Many values do not survive the way through their widget: a long number, a text over the limit, tags in an order of
// their own. So a value is written only when the widget's content has changed since it was loaded or last written.
class FieldEditor : public QObject
{
    Q_OBJECT

public:
    // What the editors of one form share.
    struct Context {
        CDataFile* data;
        CStorage* storage;
        CAppSettings* settings;
        QWidget* dialog;
        bool* controlHeld;
        double scale;
        const QHash<int, QStringList>* categoriesInUse; // by field; brought up to date before the editors load
    };

    // Null for a field without an editor. The widget belongs to the page.
    [[nodiscard]] static std::unique_ptr<FieldEditor> create(const Context& context, int fieldIndex, QWidget* page);
    // What the Category editors among these offer, for their context. One look at the items serves them all.
    [[nodiscard]] static QHash<int, QStringList>
    categoriesInUse(const CDataFile& data, const std::vector<std::unique_ptr<FieldEditor>>& editors);

    // Shows the record's value or, for a new item, the default, which the next store() writes in any case.
    void load(slinedata& record, bool isNew);
    // Does nothing when the record's slot is empty, or when the content is refused.
    void store(slinedata& record);
    // Why what the widget holds cannot be stored; empty when it can. The widget shows it as well.
    [[nodiscard]] virtual QString refusal() const { return {}; }
    // Brings up to date what is computed from the record.
    virtual void showResult(const slinedata&) {}
    // Lets go of what the editor and its widget hold for the record once the form has closed; the next load() fills
    // them again.
    void unload();

    [[nodiscard]] QWidget* widget() const { return m_widget; }
    [[nodiscard]] virtual bool isInKeyboardOrder() const { return true; }

    const int index;
    const int type;
    const QString key;

signals:
    // The user has left the editor, or completed a change in it.
    void finished();
    void formulaUpdated();
    void tagsRenumbered(const TagRenumbering& renumbering);

protected:
    FieldEditor(const Context& context, int fieldIndex, QWidget* widget, StyleKind kind);

    // `source` is the record itself unless that is new.
    virtual void show(const slinedata& source, slinedata& record) = 0;
    // Any texts that differ whenever the user has changed the value.
    [[nodiscard]] virtual QStringList content() const = 0;
    virtual void write(slinedata& record) const = 0;
    // What the widget lets go of at unload().
    virtual void empty() {}

    // Makes the next store() write even an unchanged content.
    void markPending() { m_pending = true; }
    [[nodiscard]] const sFieldDesc& field() const;
    [[nodiscard]] Qt::Alignment alignment() const;

    const Context context;

private:
    QWidget* const m_widget;
    QStringList m_storedContent;
    bool m_pending = false;
};
