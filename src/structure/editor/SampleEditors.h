#pragma once

#include <QMap>
#include <QWidget>

#include <memory>

class CAppSettings;
class CDataFile;

enum class SampleText {
    Shown,
    LeftOut, // the editors of texts and stars stay empty, for a picture that carries the field's name in their place
};

// An editor for a type of field, with sample content and in the style that the field's `properties` give it, its text
// at `scale` of the plain size. It has no parent and is meant to be rendered, not shown. Null for a type that the entry
// dialog has no editor for.
[[nodiscard]] std::unique_ptr<QWidget> createSampleEditor(int type, const QMap<QString, QString>& properties,
                                                          CDataFile* database, CAppSettings* settings,
                                                          SampleText text = SampleText::Shown, double scale = 1.0);
