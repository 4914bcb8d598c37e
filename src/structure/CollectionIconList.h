#pragma once

#include "widgets/aweasome/AweasomeItemViews.h"

// The choice of a collection's icon. The current item is the chosen one.
class CollectionIconList : public AweasomeListWidget
{
public:
    CollectionIconList(CAppSettings* settings, const QString& styleId, QWidget* parent);

    // With a word, the label is that word and the icon's place in the list.
    void addIcon(const QImage& image, const QString& word = {});
    // Appends those of the pictures in the images folder that can be read, and chooses the list's first icon.
    void addBuiltInIcons(const QStringList& names, const QString& word);
    // Asks for a picture file. One that can be read is appended and chosen.
    void askForCustomIcon(const QString& word = {});

    // Null when none is chosen.
    [[nodiscard]] QImage chosenIcon() const;

private:
    CAppSettings* const m_settings;
};
